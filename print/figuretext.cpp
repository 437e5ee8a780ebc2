// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/figuretext.h"

#include <QCoreApplication>

#include "calc/format.h"

namespace tarvelo {

FigureText::FigureText(std::function<QString(double)> money, const QLocale& locale)
    : money_(std::move(money)), locale_(locale) {}

QString FigureText::Money(double value) const {
  return money_ ? money_(value) : QString::fromStdString(PlanMoney(value));
}

QString FigureText::Number(double value, int decimals) const {
  const std::string format = "%0." + std::to_string(decimals < 0 ? 6 : decimals) + "f";
  QString text = QString::fromStdString(decimals != 0 ? FormatReal(format, value)
                                                      : FormatWhole("%d", std::llround(value)));
  if (decimals < 0) {
    while (text.endsWith(QLatin1Char('0')))
      text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
      text.chop(1);
  }
  if (!locale_ || locale_->language() == QLocale::C)
    return text;
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  if (point >= 0)
    text.replace(point, 1, locale_->decimalPoint());
  if (locale_->numberOptions() & QLocale::OmitGroupSeparator)
    return text;
  const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
  for (qsizetype at = (point >= 0 ? point : text.size()) - 3; at > start; at -= 3)
    text.insert(at, locale_->groupSeparator());
  return text;
}

QString FigureText::Label(const CompareLine& line, const Comparison& c) {
  return line.figure->perHorizon
             ? QCoreApplication::translate("tarvelo::CompareFigures", line.figure->label, nullptr,
                                           c.horizons.at(line.horizon))
             : QCoreApplication::translate("tarvelo::CompareFigures", line.figure->label);
}

QString FigureText::Cell(const CompareLine& line, const Comparison& c, size_t scenario) const {
  const std::optional<FigureValue> value = line.Value(c, scenario);
  // Nothing to pay back is none, not "0 months".
  if (!value || (line.figure->unit == FigureUnit::Months && value->number == 0))
    return QCoreApplication::translate("tarvelo::CompareFigures", line.figure->missing);
  switch (line.figure->unit) {
  case FigureUnit::Money:
    return Money(value->number);
  case FigureUnit::Percent:
    return QCoreApplication::translate("tarvelo::CompareFigures", "%1 %")
        .arg(Number(value->number, 3));
  case FigureUnit::Date:
    return QString::fromStdString(value->date.Iso());
  case FigureUnit::Months:
    return QCoreApplication::translate("tarvelo::CompareFigures", "%n month(s)", nullptr,
                                       int(value->number));
  case FigureUnit::Days:
    return QCoreApplication::translate("tarvelo::CompareFigures", "%n day(s)", nullptr,
                                       int(value->number));
  }
  return {};
}

} // namespace tarvelo
