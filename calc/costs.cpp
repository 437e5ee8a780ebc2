// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/costs.h"

#include <algorithm>
#include <cmath>

#include "calc/checked.h"
#include "calc/failure.h"
#include "calc/limits.h"
#include "calc/names.h"

namespace tarvelo {

std::optional<MiEnd> ParseMiEnd(std::string_view text) {
  MiEnd end;
  if (text == "78")
    end.kind = MiEnd::Automatic78;
  else if (text == "80")
    end.kind = MiEnd::Request80;
  else if (text == "never")
    end.kind = MiEnd::Never;
  else {
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    end.kind = MiEnd::AfterPayments;
    end.payments = static_cast<int32_t>(std::stol(std::string(text)));
  }
  return end;
}

double OwnershipCosts::MiMonthly(double loanAmount, Rounding rule) const {
  if (miPerMonth > 0)
    return miPerMonth;
  return static_cast<double>(
             RoundQuotient(static_cast<__int128>(WholeCents(loanAmount)) * RateUnits(miRatePercent),
                           static_cast<__int128>(kRateUnitsPerPercent) * 1200, rule)) /
         100;
}

namespace {
constexpr std::pair<DayCount, std::string_view> kDayCountNames[] = {
    {DayCount::Actual365, "actual/365"},
    {DayCount::Actual360, "actual/360"},
    {DayCount::Thirty360, "30/360"},
};

// Days from `a` to `b` in 30-day months (the 31st counts as the 30th; the
// end's 31st only when the start is the 30th or 31st).
int64_t Days30360(const Date& a, const Date& b) {
  const int d1 = std::min(a.day, 30);
  const int d2 = b.day == 31 && d1 == 30 ? 30 : b.day;
  return 360 * int64_t(b.year - a.year) + 30 * (b.month - a.month) + (d2 - d1);
}
} // namespace

std::string_view DayCountName(DayCount d) {
  return NameIn(kDayCountNames, d);
}

std::optional<DayCount> ParseDayCount(std::string_view name) {
  return ValueIn(kDayCountNames, name);
}

PrepaidInterest PerDiemInterest(const Plan& plan, const ScenarioCosts& costs) {
  PrepaidInterest p;
  if (!costs.closing)
    return p;
  const Date& closing = *costs.closing;
  const Date& first = plan.firstPayment;
  if (!closing.IsValid() || !first.IsValid() || !(closing < first))
    throw Failure(Fault::Kind::ClosingNotBeforeFirstPayment);
  const Frequency f = plan.frequency;
  const int perYear = PaymentsPerYear(f);
  const Date periodStart = perYear == 12   ? first.AddMonths(-1)
                           : perYear == 24 ? first.AddDays(-15)
                                           : first.AddDays(-7 * 52 / perYear);
  const bool thirty = costs.perDiem == DayCount::Thirty360;
  p.days = thirty ? Days30360(closing, periodStart) : periodStart.Days() - closing.Days();
  if (!(std::abs(p.days) <= 36600))
    throw Failure(Fault::Kind::ClosingTooFar);
  const int yearDays = costs.perDiem == DayCount::Actual365 ? 365 : 360;
  p.amount = static_cast<double>(RoundQuotient(
                 static_cast<__int128>(WholeCents(plan.loan.amount)) *
                     RateUnits(plan.loan.annualRatePercent) * p.days,
                 static_cast<__int128>(kRateUnitsPerPercent) * 100 * yearDays, plan.rounding)) /
             100;
  // The first period as the annual percentage rate counts it from closing.
  if (perYear == 24) {
    const int64_t span = first.Days() - closing.Days();
    p.first.periods = static_cast<int32_t>(span / 15);
    p.first.fraction = static_cast<long double>(span % 15) / 15;
  } else {
    const UnitPeriod unit = perYear == 12   ? UnitPeriod{UnitPeriod::Months, 1}
                            : perYear == 26 ? UnitPeriod{UnitPeriod::Weeks, 2}
                                            : UnitPeriod{UnitPeriod::Weeks, 1};
    p.first = FirstPeriodBetween(closing, first, unit);
  }
  return p;
}

double OwnershipCosts::OriginalValue(double loanAmount) const {
  return homePrice && *homePrice > 0 ? *homePrice : loanAmount;
}

Plan OriginalPlan(const Plan& plan) {
  Plan original = plan;
  original.events.clear();
  return original;
}

Plan ScheduleInEffect(const Plan& plan) {
  Plan schedule = OriginalPlan(plan);
  for (const PlanEvent& e : plan.events)
    if (e.kind == PlanEvent::Kind::RateChange) {
      schedule.events.push_back(e);
      schedule.events.back().keepPayment = false;
    }
  return schedule;
}

namespace {

void CheckOwning(const OwnershipCosts& o) {
  for (double v : {o.taxPerYear, o.insurancePerYear, o.hoaPerMonth, o.miPerMonth, o.miRatePercent,
                   o.homePrice.value_or(0)})
    if (!(v >= 0 && v <= kMaxPlanAmount))
      throw Failure(Fault::Kind::CostOutOfRange);
  if (o.miRatePercent > 100)
    throw Failure(Fault::Kind::MiRateOutOfRange);
  if (o.miEnds.kind == MiEnd::AfterPayments && o.miEnds.payments < 0)
    throw Failure(Fault::Kind::MiEndsNegative);
}

// Per row of a run at `perYear` payments, of an amount due each month.
double PerRow(double monthly, int perYear) {
  return perYear == 12 ? monthly : std::round(monthly * 1200 / perYear) / 100;
}

} // namespace

MiSchedule MortgageInsurance(const Plan& plan, const PlanResult& run, const PlanResult& original,
                             const OwnershipCosts& owning) {
  CheckOwning(owning);
  const double amount = plan.loan.amount;
  const double monthly = owning.MiMonthly(amount, plan.rounding);
  MiSchedule mi;
  mi.perRow.assign(run.rows.size(), 0.0);
  if (monthly <= 0 || run.rows.empty())
    return mi;

  // The last date a payment carries insurance; rows are in date order.
  std::optional<Date> lastDate;
  int32_t lastRow = static_cast<int32_t>(run.rows.size());
  const double value = owning.OriginalValue(amount);
  const auto firstAtOrBelow = [](const std::vector<PlanRow>& rows, double threshold,
                                 double start) -> std::optional<Date> {
    if (start <= threshold)
      return Date{}; // before the first payment: none pays it
    for (const PlanRow& r : rows)
      if (r.balance <= threshold)
        return r.date;
    return std::nullopt;
  };
  switch (owning.miEnds.kind) {
  case MiEnd::Never:
    break;
  case MiEnd::AfterPayments:
    lastRow = std::min(lastRow, owning.miEnds.payments);
    break;
  case MiEnd::Automatic78:
  case MiEnd::Request80: {
    const double start = plan.loan.StartBalance();
    // A schedule re-worked at each rate change is the one in effect; a
    // schedule that cannot run then (its rate never repays) leaves the first.
    const Plan inEffect = ScheduleInEffect(plan);
    std::optional<PlanResult> reworked;
    if (!inEffect.events.empty()) {
      try {
        reworked = RunPlan(inEffect);
      } catch (const Failure&) {
      }
    }
    const std::optional<Date> at78 =
        firstAtOrBelow(reworked ? reworked->rows : original.rows, 0.78 * value, start);
    const Date midpoint = plan.firstPayment.AddMonths((plan.loan.termMonths + 1) / 2 - 1);
    Date last = midpoint;
    if (at78 && *at78 < last)
      last = *at78;
    if (owning.miEnds.kind == MiEnd::Request80) {
      const std::optional<Date> at80 = firstAtOrBelow(run.rows, 0.80 * value, start);
      if (at80 && *at80 < last)
        last = *at80;
    }
    lastDate = last;
    break;
  }
  }
  const double perRow = PerRow(monthly, PaymentsPerYear(plan.frequency));
  long double total = 0;
  for (int32_t k = 0; k < lastRow; ++k) {
    if (lastDate && run.rows[size_t(k)].date > *lastDate)
      break;
    mi.perRow[size_t(k)] = perRow;
    total += perRow;
    mi.lastRow = k + 1;
  }
  if (mi.lastRow > 0)
    mi.ends = run.rows[size_t(mi.lastRow - 1)].date;
  mi.total = Checked(std::round(total * 100) / 100);
  return mi;
}

double TrueMonthlyCost(const Plan& plan, const PlanResult& run, const MiSchedule& mi,
                       const OwnershipCosts& owning) {
  CheckOwning(owning);
  const int perYear = PaymentsPerYear(plan.frequency);
  const double payment = perYear == 12 ? run.payment : run.payment * perYear / 12;
  const double insurance = mi.lastRow > 0 ? owning.MiMonthly(plan.loan.amount, plan.rounding) : 0;
  return Checked(
      std::round((static_cast<long double>(payment) + owning.EscrowMonthly() + insurance) * 100) /
      100);
}

std::vector<CostRow> CostColumns(const Plan& plan, const PlanResult& run, const MiSchedule& mi,
                                 const OwnershipCosts& owning) {
  CheckOwning(owning);
  const int perYear = PaymentsPerYear(plan.frequency);
  const double tax = std::round(owning.taxPerYear * 100 / perYear) / 100;
  const double insurance = std::round(owning.insurancePerYear * 100 / perYear) / 100;
  const double hoa = PerRow(owning.hoaPerMonth, perYear);
  std::vector<CostRow> rows(run.rows.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    CostRow& c = rows[k];
    c.mi = k < mi.perRow.size() ? mi.perRow[k] : 0;
    c.tax = tax;
    c.insurance = insurance;
    c.hoa = hoa;
    c.total = Checked(std::round((static_cast<long double>(run.rows[k].payment) +
                                  run.rows[k].extra + c.mi + tax + insurance + hoa) *
                                 100) /
                      100);
  }
  return rows;
}

void CheckYearsKept(int years) {
  if (years < kMinHorizonYears || years > kMaxHorizonYears)
    throw Failure(Fault::Kind::YearsKeptOutOfRange,
                  {std::to_string(kMinHorizonYears), std::to_string(kMaxHorizonYears)});
}

double CostIfKept(const Plan& plan, const PlanResult& run, const MiSchedule& mi,
                  const ScenarioCosts& costs, int years) {
  CheckYearsKept(years);
  const Date end = plan.firstPayment.AddMonths(int64_t(years) * 12);
  int64_t cents = std::llround(costs.UpfrontTotal(plan.loan.StartBalance(), plan.rounding) * 100);
  double balance = plan.loan.StartBalance();
  for (size_t k = 0; k < run.rows.size() && run.rows[k].date < end; ++k) {
    const PlanRow& r = run.rows[k];
    cents += std::llround((r.payment + r.extra) * 100);
    if (k < mi.perRow.size())
      cents += std::llround(mi.perRow[k] * 100);
    balance = r.balance;
  }
  cents += std::llround(balance * 100);
  return static_cast<double>(cents) / 100;
}

std::optional<int32_t> PaybackMonths(double paidUpfront, double monthlySaving) {
  if (!(paidUpfront > 0))
    return 0;
  if (!(monthlySaving > 0))
    return std::nullopt;
  const double months = std::ceil(paidUpfront / monthlySaving - 1e-9);
  if (!(months < 1e9))
    return std::nullopt;
  return static_cast<int32_t>(months);
}

} // namespace tarvelo
