// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/failure.h"

namespace tarvelo {

namespace {

std::string EventName(const std::string& key) {
  if (key == "lump")
    return "lump sum";
  if (key == "rate")
    return "rate change";
  if (key == "extra")
    return "extra payment change";
  if (key == "payment")
    return "payment change";
  return "event";
}

std::string Subject(const std::string& key, const std::string& date) {
  if (key == "amount")
    return "The loan amount";
  if (key == "balance")
    return "The current balance";
  if (key == "rate")
    return "The rate";
  if (key == "budget")
    return "The budget";
  if (key == "payment")
    return "The payment";
  if (key == "payment-cap")
    return "The payment cap";
  if (key == "lump")
    return "The lump sum on " + date;
  if (key == "new-rate")
    return "The new rate on " + date;
  if (key == "new-payment")
    return "The new payment on " + date;
  if (key == "extra")
    return "The extra payment from " + date;
  return key;
}

std::string Allowed(const std::string& event) {
  if (event == "lump")
    return "shorten or lower";
  if (event == "rate")
    return "keep-payment";
  if (event == "extra")
    return "its last date as YYYY-MM-DD";
  return "none";
}

std::string Body(const Fault& f) {
  const auto arg = [&](size_t i) { return i < f.args.size() ? f.args[i] : std::string(); };
  const auto event = [&](size_t i) { return "The " + EventName(arg(i)) + " '" + arg(i + 1) + "'"; };
  using Kind = Fault::Kind;
  switch (f.kind) {
  case Kind::Said:
    return arg(0);
  case Kind::Overflow:
    return "Floating point overflow";
  case Kind::InvalidOperation:
    return "Invalid floating point operation";
  case Kind::DivisionByZero:
    return "Floating point division by zero";
  case Kind::NoPayment:
    return "Payment";
  case Kind::TermTooLong:
    return "Term too long";
  case Kind::FirstPaymentNotAfterStart:
    return "The first payment must come after the start";
  case Kind::UnitPeriodOutOfRange:
    return "Unit period out of range";
  case Kind::NothingFinanced:
    return "Nothing is financed";
  case Kind::PaymentOutOfRange:
    return "Payment out of range";
  case Kind::NoPayments:
    return "No payments";
  case Kind::NoPaymentAfterStart:
    return "No payment after the start";
  case Kind::NoApr:
    return "No annual percentage rate";
  case Kind::EventNotDateValue:
    return event(0) + " is not DATE=VALUE (DATE as YYYY-MM-DD)";
  case Kind::EventNoDate:
    return event(0) + " has no date as YYYY-MM-DD before '='";
  case Kind::EventNoNumber:
    return event(0) + " has no plain number after '=' (such as 1500.00)";
  case Kind::EventUnknownOption:
    return event(0) + " has an unknown option '" + arg(2) + "' (" + Allowed(arg(0)) + ")";
  case Kind::NotANumber:
    return Subject(arg(0), arg(1)) + " is not a number";
  case Kind::Negative:
    return Subject(arg(0), arg(1)) + " cannot be negative";
  case Kind::NotAboveZero:
    return Subject(arg(0), arg(1)) + " must be more than 0";
  case Kind::TooLarge:
    return Subject(arg(0), arg(1)) + " is too large: at most " + arg(2);
  case Kind::RateOutOfRange:
    return Subject(arg(0), arg(1)) + " must be from 0 to 100 percent";
  case Kind::TermTooShort:
    return "The term must be at least 1 month";
  case Kind::PlanTermTooLong:
    return "The term is too long: at most " + arg(0) + " months (" + arg(1) + " years)";
  case Kind::NoFirstPayment:
    return "The first payment date is missing or not a real day";
  case Kind::TooManyEvents:
    return "A plan holds at most " + arg(0) + " events";
  case Kind::EventNoRealDay:
    return "A " + EventName(arg(0)) + " has no date or one that is not a real day";
  case Kind::EventBeforeFirstPayment:
    return "The " + EventName(arg(0)) + " on " + arg(1) + " comes before the first payment on " +
           arg(2);
  case Kind::EventOutOfOrder:
    return "The " + EventName(arg(0)) + " on " + arg(1) +
           " is out of order: it is listed after the " + EventName(arg(2)) + " on " + arg(3) +
           " (events go in date order)";
  case Kind::ExtraEndsNoRealDay:
    return "The extra payment from " + arg(0) + " ends on no real day";
  case Kind::ExtraEndsBeforeStart:
    return "The extra payment from " + arg(0) + " ends on " + arg(1) + ", before it starts";
  case Kind::TooManyPayments:
    return "The plan runs past " + arg(0) + " payments";
  case Kind::PastYear9999:
    return "The plan runs past the year 9999";
  case Kind::NeverRepays: {
    std::string s = arg(0) == "new-rate"
                        ? "At the new rate of " + arg(1) + " from " + arg(2) + " the payment of "
                    : arg(0) == "new-payment" ? "The new payment of "
                                              : "The payment of ";
    s += arg(3);
    if (!arg(4).empty())
      s += " with an extra " + arg(4);
    s += " never repays the loan: the interest due on " + arg(5) + " alone is " + arg(6);
    if (!arg(7).empty())
      return s + "; a payment of " + arg(7) + " would repay it by " + arg(8);
    return s + "; a payment must be more than that";
  }
  case Kind::EventAfterPayoff:
    return "The " + EventName(arg(0)) + " on " + arg(1) + " comes after the loan is paid off on " +
           arg(2);
  case Kind::PlainNeverRepays:
    return "The monthly payment of " + arg(0) + " never repays the current balance";
  case Kind::ClosingNotBeforeFirstPayment:
    return "The closing date must come before the first payment";
  case Kind::ClosingTooFar:
    return "The closing date is more than a hundred years from the first payment";
  case Kind::CostOutOfRange:
    return "A cost is negative, too large or not a number";
  case Kind::MiRateOutOfRange:
    return "The mortgage insurance rate must be from 0 to 100 percent";
  case Kind::MiEndsNegative:
    return "Mortgage insurance cannot end after a negative number of payments";
  case Kind::YearsKeptOutOfRange:
    return "The years a loan is kept must be from " + arg(0) + " to " + arg(1);
  case Kind::ScenarioName:
    return "A scenario name must be 1 to 40 letters, digits, '-' or '_'";
  case Kind::ScenarioCount:
    return "Compare " + arg(0) + " to " + arg(1) + " scenarios";
  case Kind::ScenarioNamedTwice:
    return "Two scenarios are named " + arg(0);
  case Kind::GoalAmountOutOfRange:
    return Subject(arg(0), {}) + " must be more than 0 and at most " + arg(1);
  case Kind::DebtFreeDateNotReal:
    return "The date to be debt-free by is not a real day";
  case Kind::GoalDatesNotReal:
    return "The lump sum's date or the date to be debt-free by is not a real day";
  case Kind::Cancelled:
    return "The goal-seek was cancelled";
  case Kind::NoExtraBeforeFirstPayment:
    return "No extra payment pays it off before the first payment date";
  case Kind::NoExtraByDate:
    return "No extra payment pays it off by that date";
  case Kind::LumpBeforeFirstPayment:
    return "A lump sum cannot be paid before the first payment date";
  case Kind::LumpTooLate:
    return "No lump sum on that date pays it off by the date asked: it comes too late";
  case Kind::NoLumpByDate:
    return "No lump sum on that date pays it off by the date asked";
  case Kind::CostsTakeBudget:
    return "No loan fits that budget: the costs beside the loan take all of it";
  case Kind::NoLoanRepaid:
    return "No loan at this rate and term can be repaid";
  case Kind::SmallestLoanCostsMore:
    return "No loan fits that budget: even the smallest loan that can be repaid costs more";
  case Kind::NoRateThatLow:
    return "No rate gives a payment that low: even at 0 % it is higher";
  case Kind::NoRateThatHigh:
    return "No rate up to 100 % gives a payment that high";
  case Kind::NoTermUnderCap:
    return "No term repays the loan with a payment under that cap";
  case Kind::Unconfirmed:
    return "The answer found did not hold when its loan was run";
  }
  return arg(0);
}

} // namespace

std::string Sentence(const Fault& fault) {
  const std::string body = Body(fault);
  return fault.scenario.empty() ? body : fault.scenario + ": " + body;
}

} // namespace tarvelo
