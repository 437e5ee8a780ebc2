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

namespace {

QString EventText(const std::string& key) {
  if (key == "lump")
    return Tr("Lump sum");
  if (key == "rate")
    return Tr("Rate change");
  if (key == "extra")
    return Tr("Extra payment change");
  if (key == "payment")
    return Tr("Payment change");
  return Tr("Event");
}

QString SubjectText(const std::string& key, const QString& date) {
  if (key == "amount")
    return FieldText("amount");
  if (key == "balance")
    return FieldText("balance");
  if (key == "rate")
    return FieldText("rate");
  if (key == "budget")
    return Tr("Monthly budget");
  if (key == "payment")
    return Tr("Target payment");
  if (key == "payment-cap")
    return Tr("Payment cap");
  if (key == "lump")
    return Tr("Lump sum on %1").arg(date);
  if (key == "new-rate")
    return Tr("New rate on %1").arg(date);
  if (key == "new-payment")
    return Tr("New payment on %1").arg(date);
  if (key == "extra")
    return Tr("Extra payment from %1").arg(date);
  return QString::fromStdString(key);
}

QString OptionsText(const std::string& event) {
  if (event == "lump")
    return Tr("shorten or lower");
  if (event == "rate")
    return Tr("keep-payment");
  if (event == "extra")
    return Tr("its last date as YYYY-MM-DD");
  return Tr("none");
}

QString FaultArg(const Fault& f, size_t i) {
  return i < f.args.size() ? QString::fromStdString(f.args[i]) : QString();
}

QString NeverRepaysText(const Fault& f) {
  const auto arg = [&](size_t i) { return FaultArg(f, i); };
  const QString payment =
      arg(0) == QLatin1String("new-rate")
          ? Tr("At the new rate of %1 from %2, the payment of %3").arg(arg(1), arg(2), arg(3))
      : arg(0) == QLatin1String("new-payment") ? Tr("The new payment of %1").arg(arg(3))
                                               : Tr("The payment of %1").arg(arg(3));
  const QString paid = arg(4).isEmpty() ? payment : Tr("%1 with an extra %2").arg(payment, arg(4));
  const QString never =
      Tr("%1 never repays the loan: the interest due on %2 alone is %3.").arg(paid, arg(5), arg(6));
  return never + QLatin1Char(' ') +
         (arg(7).isEmpty() ? Tr("A payment must be more than that.")
                           : Tr("A payment of %1 would repay it by %2.").arg(arg(7), arg(8)));
}

} // namespace

QString FaultText(const Fault& f) {
  const auto arg = [&](size_t i) { return FaultArg(f, i); };
  const auto key = [&](size_t i) { return i < f.args.size() ? f.args[i] : std::string(); };
  const auto event = [&](size_t i) { return Tr("%1 '%2'").arg(EventText(key(i)), arg(i + 1)); };
  const auto subject = [&] { return SubjectText(key(0), arg(1)); };
  using K = Fault::Kind;
  QString text;
  switch (f.kind) {
  case K::Said:
    text = arg(0);
    break;
  case K::Overflow:
  case K::InvalidOperation:
  case K::DivisionByZero:
  case K::NoPayment:
    text = Tr("The numbers are out of the range this program can work out.");
    break;
  case K::TermTooLong:
    text = Tr("The term is too long.");
    break;
  case K::FirstPaymentNotAfterStart:
  case K::UnitPeriodOutOfRange:
  case K::NothingFinanced:
  case K::PaymentOutOfRange:
  case K::NoPayments:
  case K::NoPaymentAfterStart:
  case K::NoApr:
    text = Tr("No annual percentage rate can be worked out for this loan.");
    break;
  case K::EventNotDateValue:
    text = Tr("%1 is not a date and a value.").arg(event(0));
    break;
  case K::EventNoDate:
    text = Tr("%1 has no date.").arg(event(0));
    break;
  case K::EventNoNumber:
    text = Tr("%1 has no number as its value.").arg(event(0));
    break;
  case K::EventUnknownOption:
    text = Tr("%1 has an unknown option '%2' (%3).").arg(event(0), arg(2), OptionsText(key(0)));
    break;
  case K::NotANumber:
    text = Tr("%1 is not a number.").arg(subject());
    break;
  case K::Negative:
    text = Tr("%1 cannot be negative.").arg(subject());
    break;
  case K::NotAboveZero:
    text = Tr("%1 must be more than 0.").arg(subject());
    break;
  case K::TooLarge:
    text = Tr("%1 is too large: at most %2.").arg(subject(), arg(2));
    break;
  case K::RateOutOfRange:
    text = Tr("%1 must be from 0 to 100 percent.").arg(subject());
    break;
  case K::TermTooShort:
    text = Tr("The term must be at least 1 month.");
    break;
  case K::PlanTermTooLong:
    text = Tr("The term is too long: at most %1 months (%2 years).").arg(arg(0), arg(1));
    break;
  case K::NoFirstPayment:
    text = Tr("The first payment date is missing or not a real day.");
    break;
  case K::TooManyEvents:
    text = Tr("A plan holds at most %1 events.").arg(arg(0));
    break;
  case K::EventNoRealDay:
    text = Tr("%1: the date is missing or not a real day.").arg(EventText(key(0)));
    break;
  case K::EventBeforeFirstPayment:
    text =
        Tr("%1 on %2 comes before the first payment on %3.").arg(EventText(key(0)), arg(1), arg(2));
    break;
  case K::EventOutOfOrder:
    text = Tr("%1 on %2 is listed after %3 on %4; events go in date order.")
               .arg(EventText(key(0)), arg(1), EventText(key(2)), arg(3));
    break;
  case K::ExtraEndsNoRealDay:
    text = Tr("The extra payment from %1 ends on no real day.").arg(arg(0));
    break;
  case K::ExtraEndsBeforeStart:
    text = Tr("The extra payment from %1 ends on %2, before it starts.").arg(arg(0), arg(1));
    break;
  case K::TooManyPayments:
    text = Tr("The plan runs past %1 payments.").arg(arg(0));
    break;
  case K::PastYear9999:
    text = Tr("The plan runs past the year 9999.");
    break;
  case K::NeverRepays:
    text = NeverRepaysText(f);
    break;
  case K::EventAfterPayoff:
    text = Tr("%1 on %2 comes after the loan is paid off on %3.")
               .arg(EventText(key(0)), arg(1), arg(2));
    break;
  case K::PlainNeverRepays:
    text = Tr("The monthly payment of %1 never repays the current balance.").arg(arg(0));
    break;
  case K::ClosingNotBeforeFirstPayment:
    text = Tr("The closing date must come before the first payment.");
    break;
  case K::ClosingTooFar:
    text = Tr("The closing date is more than a hundred years from the first payment.");
    break;
  case K::CostOutOfRange:
    text = Tr("A cost is negative, too large or not a number.");
    break;
  case K::MiRateOutOfRange:
    text = Tr("The mortgage insurance rate must be from 0 to 100 percent.");
    break;
  case K::MiEndsNegative:
    text = Tr("Mortgage insurance cannot end after a negative number of payments.");
    break;
  case K::YearsKeptOutOfRange:
    text = Tr("The years a loan is kept must be from %1 to %2.").arg(arg(0), arg(1));
    break;
  case K::ScenarioName:
    text = Tr("A scenario name is 1 to 40 letters, digits, '-' or '_'.");
    break;
  case K::ScenarioCount:
    text = Tr("Compare %1 to %2 scenarios.").arg(arg(0), arg(1));
    break;
  case K::ScenarioNamedTwice:
    text = Tr("Two scenarios are named %1.").arg(arg(0));
    break;
  case K::GoalAmountOutOfRange:
    text = Tr("%1 must be more than 0 and at most %2.").arg(SubjectText(key(0), {}), arg(1));
    break;
  case K::DebtFreeDateNotReal:
    text = Tr("The date to be debt-free by is not a real day.");
    break;
  case K::GoalDatesNotReal:
    text = Tr("The lump sum's date or the date to be debt-free by is not a real day.");
    break;
  case K::Cancelled:
    text = Tr("The goal-seek was cancelled.");
    break;
  case K::NoExtraBeforeFirstPayment:
    text = Tr("No extra payment pays it off before the first payment date.");
    break;
  case K::NoExtraByDate:
    text = Tr("No extra payment pays it off by that date.");
    break;
  case K::LumpBeforeFirstPayment:
    text = Tr("A lump sum cannot be paid before the first payment date.");
    break;
  case K::LumpTooLate:
    text = Tr("No lump sum on that date pays it off by the date asked: it comes too late.");
    break;
  case K::NoLumpByDate:
    text = Tr("No lump sum on that date pays it off by the date asked.");
    break;
  case K::CostsTakeBudget:
    text = Tr("No loan fits that budget: the costs beside the loan take all of it.");
    break;
  case K::NoLoanRepaid:
    text = Tr("No loan at this rate and term can be repaid.");
    break;
  case K::SmallestLoanCostsMore:
    text = Tr("No loan fits that budget: even the smallest loan that can be repaid costs more.");
    break;
  case K::NoRateThatLow:
    text = Tr("No rate gives a payment that low: even at 0 % it is higher.");
    break;
  case K::NoRateThatHigh:
    text = Tr("No rate up to 100 % gives a payment that high.");
    break;
  case K::NoTermUnderCap:
    text = Tr("No term repays the loan with a payment under that cap.");
    break;
  case K::Unconfirmed:
    text = Tr("The answer found did not hold when its loan was run.");
    break;
  }
  if (f.scenario.empty())
    return text;
  return Tr("%1: %2").arg(QString::fromStdString(f.scenario), text);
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
  case Kind::NotADate:
    return Tr("%1: type a date as YYYY-MM-DD.").arg(FieldText(Arg(p, 0).toStdString()));
  case Kind::NotOneOf:
    return Tr("%1: one of %2 is needed.").arg(FieldText(Arg(p, 0).toStdString()), Arg(p, 1));
  case Kind::NoSuchEvent:
    return Tr("There is no event %1.").arg(Arg(p, 0));
  case Kind::BadEvent:
    return Tr("The event is not taken: %1").arg(FaultText(p.cause));
  case Kind::PlanFailed:
    return Tr("%1 cannot be worked out: %2").arg(Arg(p, 0), FaultText(p.cause));
  case Kind::CompareFailed:
    return Tr("The scenarios cannot be compared: %1").arg(FaultText(p.cause));
  case Kind::GoalFailed:
    return Tr("The goal cannot be solved: %1").arg(FaultText(p.cause));
  }
  return {};
}

} // namespace tarvelo
