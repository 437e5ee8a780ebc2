// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/compare.h"

#include <algorithm>
#include <cmath>

#include "calc/failure.h"
#include "calc/format.h"
#include "calc/limits.h"

namespace tarvelo {

namespace {

void CheckName(const std::string& name) {
  if (!IsScenarioName(name))
    throw Failure(Fault::Kind::ScenarioName);
}

// The scenario with its per-diem interest counted among its prepaid finance charges.
Scenario WithClosing(const Scenario& in, PrepaidInterest& prepaid) {
  Scenario s = in;
  prepaid = PerDiemInterest(s.plan, s.costs);
  s.costs.upfront.prepaidInterest += prepaid.amount;
  return s;
}

ScenarioFigures Figures(const Scenario& s, const PrepaidInterest& prepaid,
                        const std::vector<int>& horizons) {
  ScenarioFigures f;
  f.name = s.name;
  f.closes = s.costs.closing.has_value();
  f.prepaidInterest = prepaid;
  f.run = RunPlan(s.plan);
  const Plan originalPlan = OriginalPlan(s.plan);
  f.original = s.plan.events.empty() ? f.run : RunPlan(originalPlan);
  f.mi = MortgageInsurance(s.plan, f.run, f.original, s.costs.owning);
  f.payment = f.run.payment;
  f.monthlyCost = TrueMonthlyCost(s.plan, f.run, f.mi, s.costs.owning);

  const MiSchedule originalMi =
      s.plan.events.empty()
          ? f.mi
          : MortgageInsurance(originalPlan, f.original, f.original, s.costs.owning);
  std::vector<double> stream(f.original.rows.size());
  for (size_t k = 0; k < stream.size(); ++k)
    stream[k] = f.original.rows[k].payment + f.original.rows[k].extra + originalMi.perRow[k];
  UpfrontCosts upfront = s.costs.upfront;
  upfront.pointsPercent = 0; // charged in cents below, by the plan's rule
  upfront.prepaid =
      s.costs.upfront.Points(s.plan.loan.StartBalance(), s.plan.rounding) + upfront.prepaid;
  f.disclosure =
      Disclose(s.plan.loan.StartBalance(), stream, f.original.totalInterest, upfront,
               PaymentsPerYear(s.plan.frequency), f.closes ? prepaid.first : FirstPeriod{});

  f.totalInterest = f.run.totalInterest;
  // In cents, as the cost if kept adds them, so that the two agree.
  f.totalPaid =
      static_cast<double>(
          std::llround(s.costs.UpfrontTotal(s.plan.loan.StartBalance(), s.plan.rounding) * 100) +
          std::llround(f.run.totalPaid * 100) + std::llround(f.mi.total * 100)) /
      100;
  f.payoff = f.run.payoff;
  for (int years : horizons)
    f.costIfKept.push_back(CostIfKept(s.plan, f.run, f.mi, s.costs, years));
  return f;
}

// A scenario's balance and cumulative cost at the end of each month from `start`.
struct Track {
  const ScenarioFigures* f;
  double balance, cost;
  size_t next = 0;
  void Advance(const Date& before) {
    const std::vector<PlanRow>& rows = f->run.rows;
    for (; next < rows.size() && rows[next].date < before; ++next) {
      cost += rows[next].payment + rows[next].extra + f->mi.perRow[next];
      balance = rows[next].balance;
    }
  }
};

void FindCrossovers(const std::vector<Scenario>& in, Comparison& c) {
  const size_t n = c.scenarios.size();
  std::vector<Track> tracks;
  Date start = in[0].plan.firstPayment, end = c.scenarios[0].payoff;
  for (size_t k = 0; k < n; ++k) {
    const double upfront =
        in[k].costs.UpfrontTotal(in[k].plan.loan.StartBalance(), in[k].plan.rounding);
    tracks.push_back({&c.scenarios[k], in[k].plan.loan.StartBalance(), upfront});
    start = std::min(start, in[k].plan.firstPayment);
    end = std::max(end, c.scenarios[k].payoff);
  }
  // The sign of a - b for each pair and figure, kept through ties.
  std::vector<int> sign(n * n * 2, 0);
  const int64_t months = MonthsUntil(start, end) + 1;
  for (int64_t m = 0; m <= months; ++m) {
    const Date monthStart = start.AddMonths(m);
    for (Track& t : tracks)
      t.Advance(monthStart.AddMonths(1));
    for (size_t a = 0; a < n; ++a)
      for (size_t b = a + 1; b < n; ++b)
        for (int what = 0; what < 2; ++what) {
          const double diff = what == Crossover::Balance ? tracks[a].balance - tracks[b].balance
                                                         : tracks[a].cost - tracks[b].cost;
          const int s = diff > 0.005 ? 1 : diff < -0.005 ? -1 : 0;
          int& last = sign[(a * n + b) * 2 + size_t(what)];
          if (s != 0 && last != 0 && s != last) {
            Crossover x;
            x.what = static_cast<Crossover::What>(what);
            x.date = monthStart;
            x.ahead = s < 0 ? int(a) : int(b);
            x.behind = s < 0 ? int(b) : int(a);
            c.crossovers.push_back(x);
          }
          if (s != 0)
            last = s;
        }
  }
}

std::string Money(double v) {
  std::string s = FormatReal("%0.2f", v);
  return s == "-0.00" ? "0.00" : s;
}

} // namespace

Comparison Compare(const std::vector<Scenario>& given, std::optional<int> pickedYears) {
  if (given.size() < size_t(kMinScenarios) || given.size() > size_t(kMaxScenarios))
    throw Failure(Fault::Kind::ScenarioCount,
                  {std::to_string(kMinScenarios), std::to_string(kMaxScenarios)});
  Comparison c;
  c.horizons = {5, 7, 10};
  if (pickedYears) {
    CheckYearsKept(*pickedYears);
    if (std::find(c.horizons.begin(), c.horizons.end(), *pickedYears) == c.horizons.end())
      c.horizons.push_back(*pickedYears);
  }
  std::vector<Scenario> scenarios;
  for (size_t k = 0; k < given.size(); ++k) {
    CheckName(given[k].name);
    for (size_t j = 0; j < k; ++j)
      if (given[j].name == given[k].name)
        throw Failure(Fault::Kind::ScenarioNamedTwice, {given[k].name});
    const std::string& name = given[k].name;
    try {
      PrepaidInterest prepaid;
      scenarios.push_back(WithClosing(given[k], prepaid));
      c.scenarios.push_back(Figures(scenarios.back(), prepaid, c.horizons));
    } catch (const Failure& e) {
      Fault fault = e.fault();
      fault.scenario = name;
      throw Failure(std::move(fault));
    }
  }
  for (size_t h = 0; h < c.horizons.size(); ++h) {
    int best = 0;
    for (size_t k = 1; k < c.scenarios.size(); ++k)
      if (std::llround(c.scenarios[k].costIfKept[h] * 100) <
          std::llround(c.scenarios[size_t(best)].costIfKept[h] * 100))
        best = int(k);
    c.cheapest.push_back(best);
  }
  const ScenarioFigures& base = c.scenarios[0];
  const auto upfrontOf = [&](const Scenario& s) {
    return s.costs.UpfrontTotal(s.plan.loan.StartBalance(), s.plan.rounding);
  };
  for (size_t k = 1; k < c.scenarios.size(); ++k) {
    const double more = upfrontOf(scenarios[k]) - upfrontOf(scenarios[0]);
    c.scenarios[k].paybackMonths =
        PaybackMonths(more, base.monthlyCost - c.scenarios[k].monthlyCost);
  }
  FindCrossovers(scenarios, c);
  return c;
}

std::string CompareSummary(const Comparison& c) {
  std::string out;
  for (const ScenarioFigures& f : c.scenarios) {
    const auto line = [&](const std::string& key, const std::string& value) {
      out.append(f.name).append(".").append(key).append("=").append(value).append("\n");
    };
    line("payment", Money(f.payment));
    line("monthly_cost", Money(f.monthlyCost));
    line("apr", FormatReal("%0.3f", f.disclosure.apr));
    line("finance_charge", Money(f.disclosure.financeCharge));
    line("amount_financed", Money(f.disclosure.amountFinanced));
    line("total_of_payments", Money(f.disclosure.totalOfPayments));
    line("tip", FormatReal("%0.3f", f.disclosure.tip));
    line("total_interest", Money(f.totalInterest));
    line("total_paid", Money(f.totalPaid));
    line("payoff_date", f.payoff.Iso());
    line("mi_ends", f.mi.lastRow > 0 ? f.mi.ends.Iso() : "none");
    for (size_t h = 0; h < c.horizons.size(); ++h)
      line("cost_at_" + std::to_string(c.horizons[h]) + "y", Money(f.costIfKept[h]));
    if (f.paybackMonths)
      line("payback_months", std::to_string(*f.paybackMonths));
    if (f.closes) {
      line("prepaid_interest", Money(f.prepaidInterest.amount));
      line("odd_days", std::to_string(f.prepaidInterest.days));
    }
  }
  for (size_t h = 0; h < c.horizons.size(); ++h)
    out.append("cheapest_at_")
        .append(std::to_string(c.horizons[h]))
        .append("y=")
        .append(c.scenarios[size_t(c.cheapest[h])].name)
        .append("\n");
  return out;
}

} // namespace tarvelo
