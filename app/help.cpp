#include "help.h"

#include "cli.h"
#include "icons.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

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

ThelpFrm::ThelpFrm(QWidget* parent) : QDialog(parent) {
  setObjectName("helpFrm");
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

  ProgramIcon = new QLabel(this);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setGeometry(QRect(QPoint(margin, margin), kPictureSize));
  ProgramIcon->setScaledContents(true);
  QPixmap picture = tarvelo::AboutPicture(kPictureSize * devicePixelRatioF());
  picture.setDevicePixelRatio(devicePixelRatioF());
  ProgramIcon->setPixmap(picture);

  ProductName = new QLabel("Loan Tarvelo", this);
  ProductName->setObjectName("ProductName");
  ProductName->setFont(TitleFont(font(), ProductName->text(), textWidth));
  ProductName->setGeometry(textLeft, margin + 8, textWidth,
                           QFontMetrics(ProductName->font()).height() + 4);

  Version = new QLabel(QStringLiteral("Version ") + QLatin1String(tarvelo::kVersion), this);
  Version->setObjectName("Version");
  Version->setGeometry(textLeft, ProductName->geometry().bottom() + 8, textWidth,
                       fontMetrics().height() + 4);

  // The credits sit midway between the picture and the rule above the button.
  const int lineHeight = fontMetrics().height() + 6;
  const int ruleTop = height() - margin - 25 - 14;
  const int creditsTop = (margin + kPictureSize.height() + ruleTop - 2 * lineHeight - 4) / 2;
  Copyright = new QLabel("Written by the Loan Tarvelo developers", this);
  Copyright->setObjectName("Copyright");
  Copyright->setGeometry(margin, creditsTop, fullWidth, lineHeight);

  Comments = new QLabel(tr("License GPLv3+: GNU GPL version 3 or later"), this);
  Comments->setObjectName("Comments");
  Comments->setGeometry(margin, Copyright->geometry().bottom() + 4, fullWidth, lineHeight);

  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(width() - margin - 75, height() - margin - 25, 75, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &ThelpFrm::Button1Click);

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Bevel1->setGeometry(margin, ruleTop, fullWidth, 2);
}

void ThelpFrm::Button1Click() {
  hide();
}

void ThelpFrm::closeEvent(QCloseEvent* event) {
  // The box lives for the whole run and is shown again from the menu bar.
  hide();
  event->accept();
}
