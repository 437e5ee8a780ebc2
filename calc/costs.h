// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/apr.h"
#include "calc/date.h"
#include "calc/plan.h"

namespace tarvelo {

// When mortgage insurance stops. The two rules of the US Homeowners
// Protection Act also stop it at the latest after the payment at the
// midpoint of the term.
struct MiEnd {
  enum Kind {
    Automatic78, // the balance on the original schedule (by date, extras ignored) reaches 78 %
    Request80,   // the actual balance reaches 80 % (extras count), or the 78 % date
    Never,
    AfterPayments // after `payments` payments
  } kind = Automatic78;
  int32_t payments = 0;
};
// The scripted forms "78", "80", "never" or a count of payments.
std::optional<MiEnd> ParseMiEnd(std::string_view text);

// What owning the home costs beside the loan payment.
struct OwnershipCosts {
  double taxPerYear = 0, insurancePerYear = 0, hoaPerMonth = 0;
  double miPerMonth = 0;
  double miRatePercent = 0; // a year, of the original amount; used when miPerMonth is 0
  std::optional<double> homePrice;
  MiEnd miEnds;

  // The premium a month: the amount given, else the rate's one exact product
  // rounded once by the rule (435,000 at 1.162 % is 421.225, charged 421.23).
  double MiMonthly(double loanAmount, Rounding rule = Rounding::Lender) const;
  // The value the insurance rules measure against: the home price, else the
  // loan amount (as if nothing was put down, so insurance runs its longest).
  double OriginalValue(double loanAmount) const;
  // Tax, insurance and dues, a month.
  double EscrowMonthly() const { return taxPerYear / 12 + insurancePerYear / 12 + hoaPerMonth; }
};

// How per-diem interest counts days and the year: actual days over 365 or
// over 360, or 30-day months over 360.
enum class DayCount { Actual365, Actual360, Thirty360 };
constexpr DayCount kDayCounts[] = {DayCount::Actual365, DayCount::Actual360, DayCount::Thirty360};
// actual/365, actual/360, 30/360.
std::string_view DayCountName(DayCount d);
std::optional<DayCount> ParseDayCount(std::string_view name);

struct ScenarioCosts {
  UpfrontCosts upfront;
  OwnershipCosts owning;
  // When the loan closes; none when the first period starts at closing.
  std::optional<Date> closing;
  DayCount perDiem = DayCount::Actual365;
  // Everything paid at closing: points, prepaid finance charges, prepaid
  // interest and the other closing costs, in cents by the rule.
  double UpfrontTotal(double loanAmount, Rounding rule = Rounding::Lender) const {
    return static_cast<double>(WholeCents(upfront.FinanceCharges(loanAmount, rule)) +
                               WholeCents(upfront.other)) /
           100;
  }
};

// The interest from closing to the start of the first payment's period (one
// period before the first payment), paid at closing: the amount × the rate ×
// the days / the days of the year, one product rounded once by the plan's
// rule (100,000 at 6 % for 30 days on actual/365 is 493.15). Days are
// negative when the loan closes after that start: interest credited.
struct PrepaidInterest {
  double amount = 0;
  int64_t days = 0;
  FirstPeriod first; // the first payment from closing, in unit periods
};
// Nothing when there is no closing date. Throws Failure when the loan closes
// on or after its first payment.
PrepaidInterest PerDiemInterest(const Plan& plan, const ScenarioCosts& costs);

// Insurance with each row of a run.
struct MiSchedule {
  std::vector<double> perRow; // 0 once it has ended
  int32_t lastRow = 0;        // the last row that pays it (from 1); 0 when none does
  Date ends;                  // that row's date; no date when none does
  double total = 0;
};

// The plan as first scheduled: its loan, dates and frequency, no events.
Plan OriginalPlan(const Plan& plan);
// The amortization schedule in effect: the plan as first scheduled, re-worked
// at each rate change over the rest of its term (extras, lump sums and
// payment changes left out).
Plan ScheduleInEffect(const Plan& plan);

// `run` is the plan's run, `original` the run of OriginalPlan(plan). Insurance
// is paid with every payment up to and including the one that brings the
// balance to the rule's threshold; the 78 % date is that of the schedule in
// effect (worked out again here when the rate changes). Throws Failure on a
// value out of range.
MiSchedule MortgageInsurance(const Plan& plan, const PlanResult& run, const PlanResult& original,
                             const OwnershipCosts& owning);

// The true monthly cost at the start: the payment a month (a non-monthly
// payment times payments a year / 12), tax, insurance, dues, and mortgage
// insurance when the first payment carries it. Extras are left out.
double TrueMonthlyCost(const Plan& plan, const PlanResult& run, const MiSchedule& mi,
                       const OwnershipCosts& owning);

// One row's costs beside the loan, for the schedule's cost columns.
struct CostRow {
  double mi = 0, tax = 0, insurance = 0, hoa = 0;
  double total = 0; // the row's payment and extra plus the above
};
std::vector<CostRow> CostColumns(const Plan& plan, const PlanResult& run, const MiSchedule& mi,
                                 const OwnershipCosts& owning);

// Throws Failure unless `years` is a number of years a loan can be kept
// (kMinHorizonYears to kMaxHorizonYears).
void CheckYearsKept(int years);

// The cost of keeping the loan `years` years: everything paid at closing,
// then the payments, extras and mortgage insurance dated before the first
// payment's date `years` years on, plus the balance still owed after them.
// Tax, home insurance and dues are left out: they are the home's, not the loan's.
double CostIfKept(const Plan& plan, const PlanResult& run, const MiSchedule& mi,
                  const ScenarioCosts& costs, int years);

// Whole months until a monthly saving repays what was paid upfront for it;
// 0 when nothing more was paid, none when nothing is saved.
std::optional<int32_t> PaybackMonths(double paidUpfront, double monthlySaving);

} // namespace tarvelo
