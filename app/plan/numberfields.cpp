// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/numberfields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "app/plan/problemtext.h"
#include "app/widgets/fieldtext.h"

namespace tarvelo {

namespace {

// A number as typed (see ReadNumberText); nothing when empty, a value that is
// not finite when it is no number.
std::optional<double> ReadNumber(const QString& typed) {
  if (typed.trimmed().isEmpty())
    return std::nullopt;
  return ReadNumberText(typed).value_or(NAN);
}

} // namespace

NumberFields::NumberFields(PlanHistory& history, MakeEdit edit, QWidget* parent)
    : QObject(parent), history_(history), edit_(std::move(edit)) {
  told_ = new QLabel(parent);
  told_->setObjectName(QStringLiteral("planTold"));
  told_->setWordWrap(true);
  undoReading_ = new QPushButton(tr("&Undo"), parent);
  undoReading_->setObjectName(QStringLiteral("planUndoReading"));
  undoReading_->setAccessibleName(tr("Undo that reading"));
  undoReading_->hide();
  connect(undoReading_, &QPushButton::clicked, this, [this] { history_.undo(); });
  toldRow_ = new QHBoxLayout;
  toldRow_->addWidget(told_, 1);
  toldRow_->addWidget(undoReading_);
}

void NumberFields::ClearTold() {
  ShowAndSay(told_, {}, {});
  undoReading_->hide();
}

void NumberFields::Watch(QLineEdit* field, PlanField which) {
  connect(field, &QLineEdit::editingFinished, this,
          [this, field, which] { Finished(field, which); });
  connect(field, &QLineEdit::textEdited, this, [this, field, which](const QString& text) {
    if (field != refusedField_)
      return;
    const std::optional<double> value = ReadNumber(text);
    if (value && std::isfinite(*value) && !CheckField(which, value)) {
      refusedField_ = nullptr;
      emit refusalMended();
    }
  });
}

void NumberFields::Finished(QLineEdit* field, PlanField which) {
  const QString typed = field->text().trimmed();
  std::optional<double> value = ReadNumber(typed);
  QString told;
  if (value && !std::isfinite(*value)) {
    // What else the text most plausibly means, by the main window's rule:
    // "6.5%" is 6.5, "300,000" under a decimal point 300000; it is used and told.
    if (const auto read = ReadTypedOtherwise(field->accessibleName(), typed, RuleOf(which).whole)) {
      value = ReadNumberText(read->meant);
      told = read->told;
    }
  }
  if (value == FieldValue(history_.Document().Current(), which)) {
    if (!told.isEmpty())
      emit showAgain();
    return;
  }
  if (!edit_([&](PlanDocument& d) { return d.SetNumber(which, value); }, field->accessibleName()))
    refusedField_ = field;
  else if (!told.isEmpty())
    ShowAndSay(told_, told, {});
  undoReading_->setVisible(!told_->text().isEmpty());
}

} // namespace tarvelo
