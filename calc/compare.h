// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/apr.h"
#include "calc/costs.h"
#include "calc/date.h"
#include "calc/plan.h"

namespace tarvelo {

constexpr int kMinScenarios = 2, kMaxScenarios = 4;

// One offer: a plan (loan, dates, frequency, events) and its costs. The name
// keys the scripted lines: letters, digits, '-' and '_'.
struct Scenario {
  std::string name;
  Plan plan;
  ScenarioCosts costs;
};

// Everything the comparison table shows of one scenario, and what its charts
// and cost columns are drawn from.
struct ScenarioFigures {
  std::string name;
  PlanResult run;         // with its events
  PlanResult original;    // as first scheduled, no events
  MiSchedule mi;          // with the run's rows
  double payment = 0;     // the first periodic payment
  double monthlyCost = 0; // the true monthly cost at the start
  // Per-diem interest paid at closing (a prepaid finance charge) and its
  // days; both 0 when no closing date is given.
  bool closes = false;
  PrepaidInterest prepaidInterest;
  // On the schedule as first set (no events, no extras), insurance included.
  Disclosure disclosure;
  double totalInterest = 0;
  double totalPaid = 0; // upfront costs, payments, extras and insurance
  Date payoff;
  std::vector<double> costIfKept; // one per Comparison::horizons
  // Months until a lower payment repays what this scenario pays upfront
  // beyond the first scenario; none when it saves nothing a month.
  std::optional<int32_t> paybackMonths;
};

// Where one scenario's line crosses another's: from `date` on, `ahead` has
// the lower balance (or cumulative cost) that `behind` had before.
struct Crossover {
  enum What { Balance, CumulativeCost } what = Balance;
  Date date;
  int ahead = 0, behind = 0;
};

struct Comparison {
  std::vector<int> horizons; // years: 5, 7, 10 and the one picked
  std::vector<ScenarioFigures> scenarios;
  std::vector<int> cheapest; // per horizon, the index of the cheapest scenario (the first on a tie)
  std::vector<Crossover> crossovers; // in date order
};

// Works out 2 to 4 scenarios. `pickedYears` adds a horizon (1 to 1000 years)
// beside 5, 7 and 10. Throws Failure naming the scenario at fault.
Comparison Compare(const std::vector<Scenario>& scenarios, std::optional<int> pickedYears = {});

// How a figure of the comparison is written: money with two decimals,
// percentages with three, a date, or a count of months or days.
enum class FigureUnit { Money, Percent, Date, Months, Days };

// A figure of one scenario: `number` or, for a date, `date`.
struct FigureValue {
  double number = 0;
  Date date;
};

// One figure of the comparison, as the scripted summary, the window's table,
// the printed sheet and the CSV all show it, in this order.
struct CompareFigure {
  const char* key;   // of the scripted lines; one a horizon adds "<years>y"
  const char* label; // in English, unit apart; the window translates it
  FigureUnit unit;
  // Of one scenario, at horizon `h` for a cost if kept; none where it has none.
  std::optional<FigureValue> (*value)(const ScenarioFigures& f, size_t h);
  // Said where a scenario has no such figure; the scripted line is then left
  // out unless `scriptedWhenMissing`.
  const char* missing = "";
  bool scriptedWhenMissing = false;
  bool perHorizon = false;
};

// One line of the comparison: a figure, and for a cost if kept its horizon.
struct CompareLine {
  const CompareFigure* figure;
  size_t horizon = 0; // into Comparison::horizons

  // "cost_at_5y", "payment".
  std::string Key(const Comparison& c) const;
  // The label as a file heads it: "APR (%)", "Cost if kept 5 years".
  std::string PlainLabel(const Comparison& c) const;
  // None where the scenario has no such figure.
  std::optional<FigureValue> Value(const Comparison& c, size_t scenario) const;
};

// Every line of `c`, in order: the figures, one line per horizon for a cost
// if kept.
std::vector<CompareLine> CompareLines(const Comparison& c);

// A figure as files and scripted runs write it: "1234.56", "6.500",
// "2050-01-01", "13".
std::string PlainFigure(FigureUnit unit, const FigureValue& value);

// The scripted summary, "NAME.key=value" lines per scenario (payment,
// monthly_cost, apr, finance_charge, amount_financed, total_of_payments, tip,
// total_interest, total_paid, payoff_date, mi_ends, cost_at_Ny per horizon,
// payback_months when there is one, prepaid_interest and odd_days when a
// closing date is given), then "cheapest_at_Ny=NAME" per horizon.
// Money with '.' and two decimals, percentages with three.
std::string CompareSummary(const Comparison& comparison);

} // namespace tarvelo
