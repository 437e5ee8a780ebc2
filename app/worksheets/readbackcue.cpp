// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheets/readbackcue.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <cmath>

#include "calc/format.h"
#include "loanfile/loanfile.h"

namespace tarvelo {

std::optional<ReadRule> ReadRuleOf(const QString& field) {
  const ControlRow* row = FieldRow(field);
  if (!row || row->read == ReadRule::None)
    return std::nullopt;
  return row->read;
}

ReadBack ReadFieldText(const QString& text, ReadRule rule, char decimalSep) {
  const std::string bytes = FieldBytes(text);
  return rule == ReadRule::Real ? ReadBackReal(bytes, decimalSep) : ReadBackWhole(bytes);
}

QString ReadBackNote(const ReadBack& read, ReadRule rule, char decimalSep) {
  if (!std::isfinite(read.value))
    return QCoreApplication::translate(
        "ReadBackCue",
        "Too large a number to hold \u2014 calculations with it stop; type a smaller number");
  if (read.whole)
    return QString();
  const QString number = QString::fromStdString(FormatReal("%0.0f", read.value, '.'));
  if (rule == ReadRule::Whole)
    return QCoreApplication::translate(
               "ReadBackCue",
               "Read as %1 \u2014 type a whole number: digits only, no thousands separators, "
               "no % or $")
        .arg(number);
  return QCoreApplication::translate(
             "ReadBackCue",
             "Read as %1 \u2014 type digits with one '%2', no thousands separators, no % or $")
      .arg(number, QChar::fromLatin1(decimalSep));
}

ReadBackCue::ReadBackCue(QWidget* field, QLineEdit* edit, ReadRule rule, const char& decimalSep)
    : QObject(field), field_(field), edit_(edit), rule_(rule), decimalSep_(decimalSep) {
  // Not drawn in the edit: an icon there covered the end of the text of the
  // narrow fields. The message bar's line shows the cue; this keeps its state.
  warning_ = new QAction(this);
  warning_->setObjectName(field_->objectName() + QStringLiteral("_readback"));
  warning_->setText(QCoreApplication::translate("ReadBackCue", "Not read whole: ") +
                    field_->objectName());
  warning_->setVisible(false);
  connect(edit_, &QLineEdit::textChanged, this, &ReadBackCue::Update);
  Update();
}

void ReadBackCue::Update() {
  const QString note =
      ReadBackNote(ReadFieldText(edit_->text(), rule_, decimalSep_), rule_, decimalSep_);
  if (note == note_)
    return;
  if (note_.isEmpty())
    ownTip_ = field_->toolTip();
  note_ = note;
  warning_->setToolTip(note_);
  warning_->setVisible(!note_.isEmpty());
  field_->setToolTip(note_.isEmpty() ? ownTip_ : note_);
  edit_->setAccessibleDescription(note_);
}

void AttachReadBackCues(QWidget& window, const char& decimalSep) {
  for (std::span<const ControlRow> rows : {ScheduleRows(), RefinanceRows()})
    for (const ControlRow& row : rows) {
      if (row.read == ReadRule::None)
        continue;
      auto* field = window.findChild<QWidget*>(QLatin1String(row.name));
      if (!field)
        continue;
      auto* combo = qobject_cast<QComboBox*>(field);
      QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
      if (edit)
        new ReadBackCue(field, edit, row.read, decimalSep);
    }
}

} // namespace tarvelo
