// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/problemtext.h"

#include <QCoreApplication>
#include <QLocale>

#include "app/widgets/fieldtext.h"
#include "app/worksheets/misreadline.h"

namespace tarvelo {

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("PlanProblem", text);
}

QString Arg(const PlanProblem& p, size_t i) {
  return i < p.args.size() ? QString::fromStdString(p.args[i]) : QString();
}

} // namespace

std::optional<ReadOtherwise> ReadTypedOtherwise(const QString& field, const QString& typed,
                                                bool whole) {
  const QString text = typed.trimmed();
  if (text.isEmpty() || ReadNumberText(text))
    return std::nullopt;
  const char point = char(QLocale().decimalPoint().front().unicode());
  const std::optional<QString> meant =
      PlausibleNumber(text, whole ? ReadRule::Whole : ReadRule::Real, point);
  if (!meant)
    return std::nullopt;
  return ReadOtherwise{
      *meant,
      Tr("%1 \u201c%2\u201d is read as %3.").arg(field, WithLongWordsShortened(text, 20), *meant)};
}

QString FieldText(const std::string& key) {
  static const struct {
    const char* key;
    const char* text;
  } kFields[] = {
      {"amount", QT_TRANSLATE_NOOP("PlanProblem", "Loan amount")},
      {"balance", QT_TRANSLATE_NOOP("PlanProblem", "Current balance")},
      {"rate", QT_TRANSLATE_NOOP("PlanProblem", "Annual interest rate")},
      {"term-months", QT_TRANSLATE_NOOP("PlanProblem", "Term in months")},
      {"points", QT_TRANSLATE_NOOP("PlanProblem", "Points in percent")},
      {"prepaid", QT_TRANSLATE_NOOP("PlanProblem", "Prepaid finance charges")},
      {"other", QT_TRANSLATE_NOOP("PlanProblem", "Other closing costs")},
      {"tax", QT_TRANSLATE_NOOP("PlanProblem", "Property tax a year")},
      {"insurance", QT_TRANSLATE_NOOP("PlanProblem", "Home insurance a year")},
      {"hoa", QT_TRANSLATE_NOOP("PlanProblem", "HOA dues a month")},
      {"mi", QT_TRANSLATE_NOOP("PlanProblem", "Mortgage insurance a month")},
      {"mi-rate", QT_TRANSLATE_NOOP("PlanProblem", "Mortgage insurance yearly rate in percent")},
      {"home-price", QT_TRANSLATE_NOOP("PlanProblem", "Home price")},
      {"closing-date", QT_TRANSLATE_NOOP("PlanProblem", "Closing date")},
      {"per-diem", QT_TRANSLATE_NOOP("PlanProblem", "Per-diem interest days")},
      {"mi-ends", QT_TRANSLATE_NOOP("PlanProblem", "Mortgage insurance payments")},
      {"events", QT_TRANSLATE_NOOP("PlanProblem", "Events")},
      {"horizon", QT_TRANSLATE_NOOP("PlanProblem", "Years the loan is kept")},
  };
  for (const auto& f : kFields)
    if (key == f.key)
      return Tr(f.text);
  return QString::fromStdString(key);
}

QString ProblemText(const PlanProblem& p) {
  using Kind = PlanProblem::Kind;
  switch (p.kind) {
  case Kind::ScenarioName:
    return Tr("A scenario name is 1 to 40 letters, digits, '-' or '_'.");
  case Kind::ScenarioNameTaken:
    return Tr("Another scenario is named %1.").arg(Arg(p, 0));
  case Kind::TooManyScenarios:
    return Tr("At most %1 scenarios can be compared.").arg(Arg(p, 0));
  case Kind::OnlyScenario:
    return Tr("The only scenario cannot be removed.");
  case Kind::TooFewScenarios:
    return Tr("Add a scenario to compare offers side by side.");
  case Kind::NoSuchScenario:
    return Tr("There is no scenario %1.").arg(Arg(p, 0));
  case Kind::NotANumber:
    return Tr("%1: type a number.").arg(FieldText(Arg(p, 0).toStdString()));
  case Kind::OutOfRange:
    return Tr("%1: type a number from %2 to %3.")
        .arg(FieldText(Arg(p, 0).toStdString()), Arg(p, 1), Arg(p, 2));
  case Kind::NotAboveZero:
    return Tr("%1: type a number above 0.").arg(FieldText(Arg(p, 0).toStdString()));
  case Kind::NotWhole:
    return Tr("%1: type a whole number.").arg(FieldText(Arg(p, 0).toStdString()));
  case Kind::NotAWord:
    return Tr("%1: %2 is needed.").arg(FieldText(Arg(p, 0).toStdString()), Arg(p, 1));
  case Kind::NoSuchEvent:
    return Tr("There is no event %1.").arg(Arg(p, 0));
  case Kind::BadEvent:
    return Tr("The event is not taken: %1").arg(Arg(p, 0));
  case Kind::PlanFailed:
    return Tr("%1 cannot be worked out: %2").arg(Arg(p, 0), Arg(p, 1));
  case Kind::CompareFailed:
    return Tr("The scenarios cannot be compared: %1").arg(Arg(p, 0));
  case Kind::GoalFailed:
    return Tr("The goal cannot be solved: %1").arg(Arg(p, 0));
  }
  return {};
}

} // namespace tarvelo
