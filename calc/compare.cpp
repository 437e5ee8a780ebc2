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

namespace {

// Marks a text for the window's translations; here it stays English.
#define QT_TRANSLATE_NOOP(context, text) text

using Value = std::optional<FigureValue>;

Value Number(double v) {
  return FigureValue{v, {}};
}

const CompareFigure kFigures[] = {
    {"payment", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "Payment"), FigureUnit::Money,
     [](const ScenarioFigures& f, size_t) { return Number(f.payment); }},
    {"monthly_cost", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "True monthly cost"),
     FigureUnit::Money, [](const ScenarioFigures& f, size_t) { return Number(f.monthlyCost); }},
    {"apr", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "APR"), FigureUnit::Percent,
     [](const ScenarioFigures& f, size_t) { return Number(f.disclosure.apr); }},
    {"finance_charge", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "Finance charge"),
     FigureUnit::Money,
     [](const ScenarioFigures& f, size_t) { return Number(f.disclosure.financeCharge); }},
    {"amount_financed", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "Amount financed"),
     FigureUnit::Money,
     [](const ScenarioFigures& f, size_t) { return Number(f.disclosure.amountFinanced); }},
    {"total_of_payments", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "Total of payments"),
     FigureUnit::Money,
     [](const ScenarioFigures& f, size_t) { return Number(f.disclosure.totalOfPayments); }},
    {"tip", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "Total interest percentage"),
     FigureUnit::Percent,
     [](const ScenarioFigures& f, size_t) { return Number(f.disclosure.tip); }},
    {"total_interest", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "Total interest"),
     FigureUnit::Money, [](const ScenarioFigures& f, size_t) { return Number(f.totalInterest); }},
    {"total_paid", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "Total paid"), FigureUnit::Money,
     [](const ScenarioFigures& f, size_t) { return Number(f.totalPaid); }},
    {"payoff_date", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "Payoff date"), FigureUnit::Date,
     [](const ScenarioFigures& f, size_t) {
       return Value(FigureValue{0, f.payoff});
     }},
    {"mi_ends", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "Mortgage insurance last paid"),
     FigureUnit::Date,
     [](const ScenarioFigures& f, size_t) {
       return f.mi.lastRow > 0 ? Value(FigureValue{0, f.mi.ends}) : Value();
     },
     QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "none"), true},
    {"cost_at_", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "Cost if kept %n year(s)"),
     FigureUnit::Money,
     [](const ScenarioFigures& f, size_t h) { return Number(f.costIfKept.at(h)); }, "", false,
     true},
    {"payback_months", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "Points pay back after"),
     FigureUnit::Months,
     [](const ScenarioFigures& f, size_t) {
       return f.paybackMonths ? Number(double(*f.paybackMonths)) : Value();
     },
     QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "none")},
    {"prepaid_interest", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "Interest due at closing"),
     FigureUnit::Money,
     [](const ScenarioFigures& f, size_t) {
       return f.closes ? Number(f.prepaidInterest.amount) : Value();
     },
     QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "no closing date")},
    {"odd_days", QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "Days of interest due at closing"),
     FigureUnit::Days,
     [](const ScenarioFigures& f, size_t) {
       return f.closes ? Number(double(f.prepaidInterest.days)) : Value();
     },
     QT_TRANSLATE_NOOP("tarvelo::CompareFigures", "no closing date")},
};

#undef QT_TRANSLATE_NOOP

} // namespace

std::string CompareLine::Key(const Comparison& c) const {
  return figure->perHorizon ? figure->key + std::to_string(c.horizons.at(horizon)) + "y"
                            : figure->key;
}

std::string CompareLine::PlainLabel(const Comparison& c) const {
  std::string label = figure->label;
  if (const size_t n = label.find("%n"); n != std::string::npos)
    label.replace(n, 2, std::to_string(c.horizons.at(horizon)));
  if (const size_t s = label.find("(s)"); s != std::string::npos)
    label.replace(s, 3, "s");
  switch (figure->unit) {
  case FigureUnit::Percent:
    return label + " (%)";
  case FigureUnit::Months:
    return label + " (months)";
  case FigureUnit::Days:
    return label + " (days)";
  case FigureUnit::Money:
  case FigureUnit::Date:
    break;
  }
  return label;
}

std::optional<FigureValue> CompareLine::Value(const Comparison& c, size_t scenario) const {
  return figure->value(c.scenarios.at(scenario), horizon);
}

std::vector<CompareLine> CompareLines(const Comparison& c) {
  std::vector<CompareLine> lines;
  for (const CompareFigure& figure : kFigures) {
    if (!figure.perHorizon)
      lines.push_back({&figure});
    for (size_t h = 0; figure.perHorizon && h < c.horizons.size(); ++h)
      lines.push_back({&figure, h});
  }
  return lines;
}

std::string PlainFigure(FigureUnit unit, const FigureValue& v) {
  switch (unit) {
  case FigureUnit::Money:
    return PlanMoney(v.number);
  case FigureUnit::Percent:
    return FormatReal("%0.3f", v.number);
  case FigureUnit::Date:
    return v.date.Iso();
  case FigureUnit::Months:
  case FigureUnit::Days:
    break;
  }
  return std::to_string(std::llround(v.number));
}

std::string CompareSummary(const Comparison& c) {
  std::string out;
  const std::vector<CompareLine> lines = CompareLines(c);
  for (size_t k = 0; k < c.scenarios.size(); ++k)
    for (const CompareLine& line : lines) {
      const std::optional<FigureValue> value = line.Value(c, k);
      if (!value && !line.figure->scriptedWhenMissing)
        continue;
      out.append(c.scenarios[k].name)
          .append(".")
          .append(line.Key(c))
          .append("=")
          .append(value ? PlainFigure(line.figure->unit, *value) : line.figure->missing)
          .append("\n");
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
