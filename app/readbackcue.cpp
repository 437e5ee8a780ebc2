#include "readbackcue.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

#include <cmath>

#include "calc/format.h"
#include "doc/loanfile.h"

namespace tarvelo {

namespace {

struct NumberField {
  const char* name;
  ReadRule rule;
};

// The rule each field's payment or schedule reads it by at the keystroke.
constexpr NumberField kNumberFields[] = {
    {"term", ReadRule::Whole},          {"rate", ReadRule::Real},
    {"amount", ReadRule::Real},         {"currBalance", ReadRule::Whole},
    {"extraMonthly", ReadRule::Real},   {"extraAnnual", ReadRule::Real},
    {"o_term", ReadRule::Whole},        {"o_rate", ReadRule::Real},
    {"o_amount", ReadRule::Real},       {"o_payment", ReadRule::Real},
    {"o_pmi", ReadRule::Real},          {"o_payments_made", ReadRule::Whole},
    {"n_term", ReadRule::Whole},        {"n_rate", ReadRule::Real},
    {"n_amount", ReadRule::Real},       {"n_payment", ReadRule::Real},
    {"n_pmi", ReadRule::Real},          {"n_downpayment", ReadRule::Real},
    {"n_closing", ReadRule::Real},
};

} // namespace

std::optional<ReadRule> ReadRuleOf(const QString& field) {
  for (const NumberField& f : kNumberFields)
    if (field == QLatin1String(f.name))
      return f.rule;
  return std::nullopt;
}

ReadBack ReadFieldText(const QString& text, ReadRule rule, char decimalSep) {
  const std::string bytes = FieldBytes(text);
  return rule == ReadRule::Real ? ReadBackReal(bytes, decimalSep) : ReadBackWhole(bytes);
}

QString ReadBackNote(const ReadBack& read, ReadRule rule, char decimalSep) {
  if (!std::isfinite(read.value))
    return QStringLiteral("Too large a number to hold \u2014 calculations with it stop; type a smaller number");
  if (read.whole)
    return QString();
  const QString number = QString::fromStdString(FormatReal("%0.0f", read.value, '.'));
  if (rule == ReadRule::Whole)
    return QStringLiteral("Read as %1 \u2014 type a whole number: digits only, no thousands separators, "
                          "no % or $")
        .arg(number);
  return QStringLiteral("Read as %1 \u2014 type digits with one '%2', no thousands separators, no % or $")
      .arg(number, QChar::fromLatin1(decimalSep));
}

ReadBackCue::ReadBackCue(QWidget* field, QLineEdit* edit, ReadRule rule, const char& decimalSep)
    : QObject(field), field_(field), edit_(edit), rule_(rule), decimalSep_(decimalSep) {
  warning_ = edit_->addAction(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning),
                              QLineEdit::TrailingPosition);
  warning_->setObjectName(field_->objectName() + QStringLiteral("_readback"));
  warning_->setText(QStringLiteral("Not read whole: ") + field_->objectName());
  warning_->setVisible(false);
  for (QObject* shown : warning_->associatedObjects())
    if (auto* button = qobject_cast<QWidget*>(shown); button && button != edit_) {
      button->setObjectName(warning_->objectName());
      button->setAccessibleName(warning_->text());
    }
  connect(edit_, &QLineEdit::textChanged, this, &ReadBackCue::Update);
  Update();
}

void ReadBackCue::Update() {
  const QString note = ReadBackNote(ReadFieldText(edit_->text(), rule_, decimalSep_), rule_, decimalSep_);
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
  for (const NumberField& f : kNumberFields) {
    auto* field = window.findChild<QWidget*>(QLatin1String(f.name));
    if (!field)
      continue;
    auto* combo = qobject_cast<QComboBox*>(field);
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
    if (edit)
      new ReadBackCue(field, edit, f.rule, decimalSep);
  }
}

} // namespace tarvelo
