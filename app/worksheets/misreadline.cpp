// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheets/misreadline.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>

#include <cmath>

#include "app/desktop/objectnames.h"
#include "app/worksheets/readbackcue.h"

namespace tarvelo {

namespace {

// Thousands separators stand before groups of exactly three digits.
bool GroupsOfThree(const QString& s, QChar separator) {
  const QStringList groups = s.split(separator);
  if (groups.size() < 2 || groups.first().isEmpty() || groups.first().size() > 3)
    return false;
  for (qsizetype i = 1; i < groups.size(); ++i)
    if (groups[i].size() != 3)
      return false;
  return true;
}

QString Shown(long double value, char decimalSep) {
  return QString::number(static_cast<double>(value), 'g', 15)
      .replace(QLatin1Char('.'), QLatin1Char(decimalSep));
}

// A whole-number field reads "$", "x" and "0x" before digits as hexadecimal:
// read whole, but hardly what a person typing "$300000" means.
bool Hexadecimal(const QString& text) {
  const QString t = text.trimmed();
  return t.startsWith(QLatin1Char('$')) || t.startsWith(QLatin1Char('x'), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
}

// Longer terms are rare enough to be worth a word: more likely months typed.
constexpr long double kMostLikelyYears = 50;

QString Tr(const char* text) {
  return QCoreApplication::translate("MisreadLine", text);
}

} // namespace

std::optional<QString> PlausibleNumber(const QString& text, ReadRule rule, char decimalSep) {
  QString s;
  for (QChar c : text)
    if (c != QLatin1Char('$') && c != QLatin1Char('%') && !c.isSpace())
      s += c;
  if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+')))
    s.remove(0, 1);
  const QChar sep = QLatin1Char(decimalSep);
  const QChar other = QLatin1Char(decimalSep == ',' ? '.' : ',');
  // Which of the two marks is the decimal point: the later one when both
  // appear; a lone mark before three-digit groups separates thousands.
  QChar point;
  QChar thousands;
  const qsizetype lastSep = s.lastIndexOf(sep), lastOther = s.lastIndexOf(other);
  if (lastSep >= 0 && lastOther >= 0) {
    point = lastSep > lastOther ? sep : other;
    thousands = point == sep ? other : sep;
  } else if (lastSep >= 0 || lastOther >= 0) {
    const QChar mark = lastSep >= 0 ? sep : other;
    if (GroupsOfThree(s, mark) && (mark == other || s.count(mark) > 1))
      thousands = mark;
    else
      point = mark;
  }
  if (!thousands.isNull())
    s.remove(thousands);
  QString whole = s, fraction;
  if (!point.isNull()) {
    const qsizetype at = s.indexOf(point);
    if (s.indexOf(point, at + 1) >= 0)
      return std::nullopt; // two decimal points
    whole = s.left(at);
    fraction = s.mid(at + 1);
  }
  for (const QString& digits : {whole, fraction})
    for (QChar c : digits)
      if (!c.isDigit() || c.unicode() > '9')
        return std::nullopt;
  if (whole.isEmpty() && fraction.isEmpty())
    return std::nullopt;
  if (rule == ReadRule::Whole) {
    for (QChar c : fraction)
      if (c != QLatin1Char('0'))
        return std::nullopt; // a whole-number field cannot take it
    fraction.clear();
    if (whole.isEmpty())
      return std::nullopt;
  }
  const QString number =
      fraction.isEmpty() ? whole : (whole.isEmpty() ? QStringLiteral("0") : whole) + sep + fraction;
  const ReadBack read = ReadFieldText(number, rule, decimalSep);
  if (!read.whole || !std::isfinite(read.value) || number == text)
    return std::nullopt;
  return number;
}

std::optional<Misread> MisreadOf(const QString& spokenName, const QString& text, ReadRule rule,
                                 char decimalSep, bool isRate, const QString& pairedAmount,
                                 bool isTerm) {
  auto withUnit = [isRate](const QString& number) {
    return isRate ? Tr("%1 %").arg(number) : number;
  };
  if (text.isEmpty()) {
    if (!isRate || !(ReadFieldText(pairedAmount, ReadRule::Real, decimalSep).value > 0))
      return std::nullopt;
    return Misread{Tr("%1 is empty: read as 0 %").arg(spokenName), std::nullopt};
  }
  const ReadBack read = ReadFieldText(text, rule, decimalSep);
  if (!std::isfinite(read.value))
    return Misread{Tr("%1 is too large a number to hold").arg(spokenName), std::nullopt};
  if (!read.whole || (rule == ReadRule::Whole && Hexadecimal(text)))
    return Misread{Tr("%1 is read as %2").arg(spokenName, withUnit(Shown(read.value, decimalSep))),
                   PlausibleNumber(text, rule, decimalSep)};
  if (read.value < 0)
    return Misread{
        Tr("%1 is negative: read as %2").arg(spokenName, withUnit(Shown(read.value, decimalSep))),
        PlausibleNumber(text, rule, decimalSep)};
  // Where the region groups thousands with a point, "300.000" is read whole as
  // 300; a rate of 7.125 means what it says.
  if (!isRate && decimalSep != '.') {
    const std::optional<QString> meant = PlausibleNumber(text, rule, decimalSep);
    if (meant && ReadFieldText(*meant, rule, decimalSep).value != read.value)
      return Misread{Tr("%1 is read as %2").arg(spokenName, Shown(read.value, decimalSep)), meant};
  }
  // The worksheet counts years where the plan window counts months.
  if (isTerm && read.value > kMostLikelyYears) {
    const auto years = static_cast<qint64>(read.value);
    if (years % 12 == 0)
      return Misread{Tr("%1 is %2 years \u2014 did you mean %3 years?")
                         .arg(spokenName)
                         .arg(years)
                         .arg(years / 12),
                     QString::number(years / 12)};
    return Misread{Tr("%1 is %2 years: the term is counted in years").arg(spokenName).arg(years),
                   std::nullopt};
  }
  return std::nullopt;
}

void ReplaceFieldText(QWidget* field, const QString& text) {
  auto* combo = qobject_cast<QComboBox*>(field);
  QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
  if (!edit)
    return;
  // As typed over a selection: list fields follow only the user's edits.
  edit->selectAll();
  edit->insert(text);
}

MisreadLine::MisreadLine(const char& decimalSep, QWidget* parent)
    : QWidget(parent), decimalSep_(decimalSep) {
  setObjectName(QLatin1String(names::kMisreadLine));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  text_ = new QLabel(this);
  text_->setObjectName(QLatin1String(names::kMisreadText));
  // Long lines are cut, never widen the window; the whole line is the tooltip.
  text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  fix_ = new QToolButton(this);
  fix_->setObjectName(QLatin1String(names::kMisreadFix));
  fix_->setAutoRaise(false);
  fix_->setFixedHeight(18);
  row->addWidget(text_, 1);
  row->addWidget(fix_);
  connect(fix_, &QToolButton::clicked, this, &MisreadLine::Fix);
  hide();
}

void MisreadLine::Watch(QWidget& worksheet) {
  for (std::span<const ControlRow> rows : {ScheduleRows(), RefinanceRows()})
    for (const ControlRow& row : rows) {
      if (row.read == ReadRule::None)
        continue;
      auto* widget = worksheet.findChild<QWidget*>(QLatin1String(row.name));
      if (!widget)
        continue;
      auto* combo = qobject_cast<QComboBox*>(widget);
      QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(widget);
      if (!edit)
        continue;
      QLineEdit* paired = nullptr;
      const QString name = QLatin1String(row.name);
      if (name.endsWith(QLatin1String("rate")))
        paired = worksheet.findChild<QLineEdit*>(name.chopped(4) + QLatin1String("amount"));
      fields_.push_back({widget, edit, row.read, paired, name.endsWith(QLatin1String("term"))});
      connect(edit, &QLineEdit::textChanged, this, &MisreadLine::Update);
    }
  Update();
}

void MisreadLine::Update() {
  QStringList sentences;
  fixes_.clear();
  for (const Field& f : fields_) {
    if (!f.widget->isVisibleTo(f.widget->window()))
      continue; // the other mode's worksheet
    const std::optional<Misread> misread = MisreadOf(
        f.widget->accessibleName(), f.edit->text(), f.rule, decimalSep_, f.pairedAmount != nullptr,
        f.pairedAmount ? f.pairedAmount->text() : QString(), f.term);
    if (!misread)
      continue;
    sentences << misread->sentence;
    fixes_.emplace_back(f.widget, misread->fix);
  }
  const QString line = sentences.join(QStringLiteral("; "));
  text_->setText(line);
  text_->setToolTip(line);
  text_->setAccessibleName(line);
  int numbers = 0;
  QString only;
  for (const auto& [widget, fix] : fixes_)
    if (fix) {
      ++numbers;
      only = *fix;
    }
  fix_->setText(numbers == 0   ? Tr("Go to the field")
                : numbers == 1 ? Tr("Use %1").arg(only)
                               : Tr("Use the numbers meant"));
  fix_->setAccessibleName(fix_->text());
  fix_->setToolTip(numbers ? Tr("Sets each field named to the number its text most likely means")
                           : Tr("Moves the keyboard to the field named"));
  setVisible(!line.isEmpty());
}

QString MisreadLine::Text() const {
  return text_->text();
}

void MisreadLine::Fix() {
  // Copied: each replacement updates the line.
  const auto fixes = fixes_;
  QWidget* unfixed = nullptr;
  for (const auto& [widget, fix] : fixes) {
    if (fix)
      ReplaceFieldText(widget, *fix);
    else if (!unfixed)
      unfixed = widget;
  }
  if (unfixed)
    unfixed->setFocus(Qt::OtherFocusReason);
}

} // namespace tarvelo
