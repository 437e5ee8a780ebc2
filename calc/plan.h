// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/cents.h"
#include "calc/date.h"
#include "calc/failure.h"

namespace tarvelo {

// A dated loan plan: a loan, a first payment date, a payment frequency and
// events at dates (lump sums, rate changes, changes of the recurring extra or
// of the payment itself). Plain C++; every failure is a Failure whose fault
// tells what is wrong.
//
// Conventions (the README's "Plans" section says the same):
// - The periodic rate for n payments a year: a US-style loan's nominal annual
//   rate / n; a Canadian loan's semi-annual rate converted to the period,
//   (1 + rate/200)^(2/n) - 1. Monthly uses the schedule's own conversion.
// - The payment is that of the amount over the term at the frequency (monthly
//   exactly as the payment field works it out, but the true annuity at
//   periodic rates below 0.0061 %, where the field approximates); a current
//   balance below the amount is a loan partly paid, paid on at that payment.
//   Accelerated biweekly / weekly pay the monthly payment (in cents when
//   rounding as lenders do) / 2 or / 4 every 14 / 7 days; biweekly / weekly
//   from monthly pay it × 12 / 26 or × 12 / 52.
// - Dates: monthly on the first payment's day of the month (the month's last
//   day when it is shorter); semi-monthly that date and 15 days after it;
//   biweekly every 14 days; weekly every 7.
// - An event takes effect at the first payment dated on or after its date: a
//   lump sum is paid with it, a new rate is that period's rate, a new payment
//   or extra is paid from it.
// - Lender rounding: balances in whole cents, rates the exact decimals typed;
//   each period's interest is one exact product rounded once by the rule
//   (half away from zero, half to even, or down), the payment the annuity
//   rounded by it, raised a cent at a time until it covers the first
//   period's interest; the final payment is the balance plus its interest
//   (when a payment was worked out for a number of periods, its last period
//   pays off whatever the cent rounding left). Exact: doubles, as the
//   schedule page works them (paid off once 0.01 or less is left).
// - A lump sum that lowers the payment re-amortises over the periods the
//   present course still takes, never past the end of the term.
// - The plan without changes, for what the changes save: the same loan paid
//   monthly at its monthly payment, no events, no extras. Months saved count
//   whole months between the two payoff dates.

// Above these a plan is refused.
constexpr int32_t kMaxPlanTermMonths = 12000; // the schedule's limit, 1000 years
constexpr int32_t kMaxPlanRows = 60000;       // 1000 years of weekly payments fit
constexpr int32_t kMaxPlanEvents = 1000;
constexpr double kMaxPlanAmount = 1e12; // balances stay exact to the cent below this
constexpr double kMaxPlanRatePercent = 100;

enum class Frequency {
  Monthly,
  SemiMonthly,
  Biweekly,
  Weekly,
  AcceleratedBiweekly,
  AcceleratedWeekly,
  BiweeklyFromMonthly,
  WeeklyFromMonthly
};
constexpr Frequency kFrequencies[] = {Frequency::Monthly,
                                      Frequency::SemiMonthly,
                                      Frequency::Biweekly,
                                      Frequency::Weekly,
                                      Frequency::AcceleratedBiweekly,
                                      Frequency::AcceleratedWeekly,
                                      Frequency::BiweeklyFromMonthly,
                                      Frequency::WeeklyFromMonthly};

struct PlanLoan {
  double amount = 0;             // the loan amount the payment is worked out from
  std::optional<double> balance; // the current balance; the amount when not given
  double annualRatePercent = 0;
  int32_t termMonths = 0;
  bool canadian = false; // semi-annual compounding
  double StartBalance() const { return balance.value_or(amount); }
  bool operator==(const PlanLoan&) const = default;
};

struct PlanEvent {
  enum class Kind { LumpSum, RateChange, ExtraChange, PaymentChange };
  Kind kind = Kind::LumpSum;
  Date date;
  double amount =
      0; // the lump sum, the new extra per payment, the new payment, or the new rate in percent
  // LumpSum: keep the payment (the term shortens) or lower it (the payoff date stays).
  // RateChange: recompute the payment over the payoff date's remaining periods, or keep it.
  bool keepPayment = true;
  std::optional<Date> until; // ExtraChange: the last date the extra is paid (none after it)
  bool operator==(const PlanEvent&) const = default;
};

struct Plan {
  PlanLoan loan;
  Date firstPayment;
  Frequency frequency = Frequency::Monthly;
  Rounding rounding = Rounding::Lender;
  std::vector<PlanEvent> events; // in date order
  bool operator==(const Plan&) const = default;
};

struct PlanRow {
  int32_t number = 0; // from 1
  Date date;
  double payment = 0, extra = 0; // the scheduled payment paid, and what was paid above it
  double interest = 0, principal = 0;
  double balance = 0;     // after this payment
  double ratePercent = 0; // the annual rate this period's interest was worked at
};

struct PlanResult {
  std::vector<PlanRow> rows;
  double payment = 0;      // the first periodic payment
  double periodicRate = 0; // at the start
  int32_t payments = 0;    // rows.size()
  Date firstPayment, payoff;
  double totalPaid = 0, totalPrincipal = 0, totalInterest = 0, totalExtra = 0;
  // The plain monthly loan (see above), and what the plan saves against it;
  // when that loan cannot be worked out (it never repays) these are unknown.
  bool withoutKnown = true;
  int64_t monthsWithout = 0;
  Date payoffWithout;
  double paidWithout = 0, interestWithout = 0;
  double interestSaved = 0;
  int64_t monthsSaved = 0; // months from the plan's payoff to the plain loan's, the way months step
};

// Payments a year: 12, 24, 26, 52, 26, 52, 26, 52.
int PaymentsPerYear(Frequency f);
// The scripted names: monthly, semi-monthly, biweekly, weekly,
// accelerated-biweekly, accelerated-weekly, biweekly-from-monthly,
// weekly-from-monthly.
std::string_view FrequencyName(Frequency f);
std::optional<Frequency> ParseFrequency(std::string_view name);

// The level payment that repays `amount` over `periods` at periodic rate `i`:
// the payment field's formula, but the true annuity (expm1/log1p) at rates
// below 0.0061 % a period, where the field approximates to first order.
long double AnnuityPayment(long double i, int64_t periods, long double amount);

// The periodic rate of `frequency` for a yearly rate, as the plan uses it.
double PlanPeriodicRate(double annualRatePercent, bool canadian, Frequency frequency);

// The date of payment `index` (0 is the first payment).
Date PlanPaymentDate(const Date& first, Frequency frequency, int64_t index);

// A scripted event argument, "DATE=VALUE[:OPTION]": lump "2030-06-01=10000",
// "...=10000:shorten" or ":lower"; rate "2030-06-01=5.5" or ":keep-payment";
// extra "2030-06-01=100" or "...=100:2032-06-01" (its last date); payment
// "2030-06-01=1500". Plain numbers with '.'. Throws Failure naming the fault.
PlanEvent ParsePlanEvent(PlanEvent::Kind kind, std::string_view text);

// The faults that can be told without running the plan: nothing when none.
std::optional<Fault> PlanInputProblem(const Plan& plan);

// Runs the plan. Throws Failure for any input fault (PlanInputProblem's, an
// event after the payoff, a payment that never repays, a plan past
// kMaxPlanRows payments or the year 9999, an overflow). Never loops forever.
PlanResult RunPlan(const Plan& plan);
// The same, except that events dated after the payoff are left out instead of
// refused (one run, however many there are).
PlanResult RunPlanLeavingOutLaterEvents(const Plan& plan);

// A plain number with '.' and two decimals, half away from zero: "1264.14".
std::string PlanMoney(double value);
// The summary lines, "name=value\n" each: payment, payments, first_payment,
// payoff_date, total_paid, total_interest, interest_saved, months_saved
// (the last two "none" when the plain loan cannot be worked out).
std::string PlanSummary(const PlanResult& result);

} // namespace tarvelo
