// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/aboutbox.h"

#include "app/desktop/objectnames.h"
#include "app/pictures/icons.h"
#include "version.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace names = tarvelo::names;

namespace {

const QSize kPictureSize(113, 89);

// The title font is a narrow one where the system has it; elsewhere the nearest condensed
// face, made smaller only if the title would otherwise not fit its line.
QFont TitleFont(const QFont& base, const QString& title, int width) {
  QFont font(base);
  font.setFamilies({"Arial Narrow", "Liberation Sans Narrow", "Nimbus Sans Narrow",
                    "DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans"});
  font.setPointSize(18);
  while (font.pointSize() > 10 && QFontMetrics(font).horizontalAdvance(title) > width)
    font.setPointSize(font.pointSize() - 1);
  return font;
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QLatin1String(names::kHelpFrm));
  setWindowTitle("About Loan Tarvelo");
  setWindowIcon(tarvelo::WindowIcon());
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(350, 247);
  move(198, 106);

  constexpr int margin = 10;
  constexpr int textLeft = margin + 113 + 14;
  const int textWidth = width() - textLeft - margin;
  const int fullWidth = width() - 2 * margin;

  programIcon_ = new QLabel(this);
  programIcon_->setObjectName(QLatin1String(names::kProgramIcon));
  programIcon_->setGeometry(QRect(QPoint(margin, margin), kPictureSize));
  programIcon_->setScaledContents(true);
  QPixmap picture = tarvelo::AboutPicture(kPictureSize * devicePixelRatioF());
  picture.setDevicePixelRatio(devicePixelRatioF());
  programIcon_->setPixmap(picture);

  productName_ = new QLabel("Loan Tarvelo", this);
  productName_->setObjectName(QLatin1String(names::kProductName));
  productName_->setFont(TitleFont(font(), productName_->text(), textWidth));
  productName_->setGeometry(textLeft, margin + 8, textWidth,
                            QFontMetrics(productName_->font()).height() + 4);

  version_ = new QLabel(
      QCoreApplication::translate("AboutBox", "Version ") + QLatin1String(tarvelo::kVersion), this);
  version_->setObjectName(QLatin1String(names::kVersion));
  version_->setGeometry(textLeft, productName_->geometry().bottom() + 8, textWidth,
                        fontMetrics().height() + 4);

  // The credits sit midway between the picture and the rule above the button.
  const int lineHeight = fontMetrics().height() + 6;
  const int ruleTop = height() - margin - 25 - 14;
  const int creditsTop = (margin + kPictureSize.height() + ruleTop - 2 * lineHeight - 4) / 2;
  copyright_ = new QLabel(tr("Written by the Loan Tarvelo developers"), this);
  copyright_->setObjectName(QLatin1String(names::kCopyright));
  copyright_->setGeometry(margin, creditsTop, fullWidth, lineHeight);

  comments_ = new QLabel(tr("License GPLv3+: GNU GPL version 3 or later"), this);
  comments_->setObjectName(QLatin1String(names::kComments));
  comments_->setGeometry(margin, copyright_->geometry().bottom() + 4, fullWidth, lineHeight);

  okButton_ = new QPushButton("OK", this);
  okButton_->setObjectName(QLatin1String(names::kButton1));
  okButton_->setGeometry(width() - margin - 75, height() - margin - 25, 75, 25);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &AboutBox::hideBox);

  rule_ = new QFrame(this);
  rule_->setObjectName(QLatin1String(names::kBevel1));
  rule_->setFrameShape(QFrame::HLine);
  rule_->setFrameShadow(QFrame::Sunken);
  rule_->setGeometry(margin, ruleTop, fullWidth, 2);
}

void AboutBox::hideBox() {
  hide();
}

void AboutBox::closeEvent(QCloseEvent* event) {
  // The box lives for the whole run and is shown again from the menu bar.
  hide();
  event->accept();
}
