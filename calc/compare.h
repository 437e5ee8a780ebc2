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

// The scripted summary, "NAME.key=value" lines per scenario (payment,
// monthly_cost, apr, finance_charge, amount_financed, total_of_payments, tip,
// total_interest, total_paid, payoff_date, mi_ends, cost_at_Ny per horizon,
// payback_months when there is one, prepaid_interest and odd_days when a
// closing date is given), then "cheapest_at_Ny=NAME" per horizon.
// Money with '.' and two decimals, percentages with three.
std::string CompareSummary(const Comparison& comparison);

} // namespace tarvelo
