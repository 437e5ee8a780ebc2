// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/stalepagebar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/desktop/objectnames.h"

namespace names = tarvelo::names;

namespace tarvelo {

StalePageBar::StalePageBar(QWidget* parent) : QFrame(parent) {
  setObjectName(QLatin1String(names::kStalePageBar));
  setAccessibleName(QCoreApplication::translate("StalePageBar", "Page out of date"));
  // The look of a desktop's inline warning: a tinted box with a border.
  setStyleSheet(QStringLiteral("#StalePageBar { background: #fdf1d6; border: 1px solid #e8b04b; "
                               "border-radius: 3px; }"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(6, 3, 6, 3);
  icon_ = new QLabel(this);
  icon_->setObjectName(QLatin1String(names::kStalePageIcon));
  icon_->setAccessibleName(QCoreApplication::translate("StalePageBar", "Warning"));
  icon_->setPixmap(
      QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
  text_ = new QLabel(
      QCoreApplication::translate("StalePageBar",
                                  "The inputs have changed since this page was calculated, so it "
                                  "no longer matches them."),
      this);
  text_->setObjectName(QLatin1String(names::kStalePageText));
  text_->setAccessibleName(QCoreApplication::translate("StalePageBar", "Page out of date message"));
  text_->setWordWrap(true);
  calculate_ = new QPushButton(QCoreApplication::translate("StalePageBar", "Calculate"), this);
  calculate_->setObjectName(QLatin1String(names::kStalePageCalculate));
  calculate_->setAccessibleName(
      QCoreApplication::translate("StalePageBar", "Calculate the page again"));
  row->addWidget(icon_);
  row->addWidget(text_, 1);
  row->addWidget(calculate_);
  connect(calculate_, &QPushButton::clicked, this, &StalePageBar::calculateClicked);
  hide();
}

QString StalePageBar::StateOf(const QWidget* input) {
  if (auto* combo = qobject_cast<const QComboBox*>(input))
    return combo->lineEdit() ? combo->lineEdit()->text() : combo->currentText();
  if (auto* edit = qobject_cast<const QLineEdit*>(input))
    return edit->text();
  if (auto* box = qobject_cast<const QAbstractButton*>(input))
    return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
  return QString();
}

void StalePageBar::Clear() {
  for (const QMetaObject::Connection& watch : watches_)
    disconnect(watch);
  watches_.clear();
  inputs_.clear();
  madeFrom_.clear();
  markedStale_ = false;
  hide();
}

void StalePageBar::MarkStale() {
  Clear();
  markedStale_ = true;
  show();
}

void StalePageBar::PageShown(const std::vector<QWidget*>& inputs) {
  Clear();
  inputs_ = inputs;
  for (QWidget* input : inputs_) {
    madeFrom_.push_back(StateOf(input));
    if (auto* combo = qobject_cast<QComboBox*>(input); combo && combo->lineEdit())
      watches_.push_back(
          connect(combo->lineEdit(), &QLineEdit::textChanged, this, &StalePageBar::Compare));
    else if (auto* edit = qobject_cast<QLineEdit*>(input))
      watches_.push_back(connect(edit, &QLineEdit::textChanged, this, &StalePageBar::Compare));
    else if (auto* box = qobject_cast<QAbstractButton*>(input))
      watches_.push_back(connect(box, &QAbstractButton::toggled, this, &StalePageBar::Compare));
  }
}

void StalePageBar::Compare() {
  bool same = true;
  for (std::size_t i = 0; same && i < inputs_.size(); ++i)
    same = StateOf(inputs_[i]) == madeFrom_[i];
  setVisible(!same);
}

} // namespace tarvelo
