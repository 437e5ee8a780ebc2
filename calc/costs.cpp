// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/costs.h"

#include <algorithm>
#include <cmath>

#include "calc/checked.h"
#include "calc/failure.h"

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

double OwnershipCosts::MiMonthly(double loanAmount) const {
  return miPerMonth > 0 ? miPerMonth : std::round(loanAmount * miRatePercent / 12) / 100;
}

double OwnershipCosts::OriginalValue(double loanAmount) const {
  return homePrice && *homePrice > 0 ? *homePrice : loanAmount;
}

Plan OriginalPlan(const Plan& plan) {
  Plan original = plan;
  original.events.clear();
  return original;
}

namespace {

void CheckOwning(const OwnershipCosts& o) {
  for (double v : {o.taxPerYear, o.insurancePerYear, o.hoaPerMonth, o.miPerMonth, o.miRatePercent,
                   o.homePrice.value_or(0)})
    if (!(v >= 0 && v <= kMaxPlanAmount))
      throw Failure("A cost is negative, too large or not a number");
  if (o.miRatePercent > 100)
    throw Failure("The mortgage insurance rate must be from 0 to 100 percent");
  if (o.miEnds.kind == MiEnd::AfterPayments && o.miEnds.payments < 0)
    throw Failure("Mortgage insurance cannot end after a negative number of payments");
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
  const double monthly = owning.MiMonthly(amount);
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
    const std::optional<Date> at78 = firstAtOrBelow(original.rows, 0.78 * value, start);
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
  const double insurance = mi.lastRow > 0 ? owning.MiMonthly(plan.loan.amount) : 0;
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

double CostIfKept(const Plan& plan, const PlanResult& run, const MiSchedule& mi,
                  const ScenarioCosts& costs, int years) {
  if (years < 1 || years > 1000)
    throw Failure("The years a loan is kept must be from 1 to 1000");
  const Date end = plan.firstPayment.AddMonths(int64_t(years) * 12);
  int64_t cents = std::llround(costs.UpfrontTotal(plan.loan.StartBalance()) * 100);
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
