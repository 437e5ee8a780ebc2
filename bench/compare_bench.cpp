// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison against its targets: four 30-year offers with 20 events each
// worked out within one frame (16 ms), a goal-seek answer within 50 ms, and a
// 1,000-year offer beside a 30-year one still answering.
#include <benchmark/benchmark.h>

#include "calc/compare.h"
#include "calc/goalseek.h"

namespace {

tarvelo::Plan ThirtyYears(double rate, int events) {
  tarvelo::Plan p;
  p.loan.amount = 400000;
  p.loan.annualRatePercent = rate;
  p.loan.termMonths = 360;
  p.firstPayment = {2027, 1, 1};
  for (int i = 0; i < events; ++i) {
    tarvelo::PlanEvent e;
    e.kind = i % 2 ? tarvelo::PlanEvent::Kind::LumpSum : tarvelo::PlanEvent::Kind::ExtraChange;
    e.date = tarvelo::Date{2028 + i, 3, 1};
    e.amount = i % 2 ? 2000 : 50 + i;
    p.events.push_back(e);
  }
  return p;
}

tarvelo::ScenarioCosts Costs(double points) {
  tarvelo::ScenarioCosts costs;
  costs.upfront.pointsPercent = points;
  costs.upfront.prepaid = 1500;
  costs.upfront.other = 3000;
  costs.owning.taxPerYear = 4800;
  costs.owning.insurancePerYear = 1200;
  costs.owning.miRatePercent = 0.5;
  costs.owning.homePrice = 440000;
  return costs;
}

void BM_CompareFourScenarios(benchmark::State& state) {
  std::vector<tarvelo::Scenario> scenarios;
  for (int k = 0; k < 4; ++k)
    scenarios.push_back({"offer" + std::to_string(k), ThirtyYears(6.5 - 0.25 * k, 20), Costs(k)});
  for (auto _ : state) {
    const tarvelo::Comparison c = tarvelo::Compare(scenarios, 15);
    benchmark::DoNotOptimize(c.cheapest.data());
  }
}
BENCHMARK(BM_CompareFourScenarios)->Unit(benchmark::kMillisecond);

void BM_GoalSeekExtra(benchmark::State& state) {
  const tarvelo::Plan plan = ThirtyYears(6, 20);
  for (auto _ : state) {
    const tarvelo::GoalAnswer a = tarvelo::ExtraToPayOffBy(plan, {2040, 1, 1});
    benchmark::DoNotOptimize(a.value);
  }
}
BENCHMARK(BM_GoalSeekExtra)->Unit(benchmark::kMillisecond);

void BM_GoalSeekBudget(benchmark::State& state) {
  const tarvelo::Plan plan = ThirtyYears(6, 0);
  const tarvelo::OwnershipCosts owning = Costs(0).owning;
  for (auto _ : state) {
    const tarvelo::GoalAnswer a = tarvelo::LargestLoanFor(plan, owning, 3500);
    benchmark::DoNotOptimize(a.value);
  }
}
BENCHMARK(BM_GoalSeekBudget)->Unit(benchmark::kMillisecond);

void BM_GoalSeekRate(benchmark::State& state) {
  const tarvelo::Plan plan = ThirtyYears(6, 0);
  for (auto _ : state) {
    const tarvelo::GoalAnswer a = tarvelo::RateForPayment(plan, 2200);
    benchmark::DoNotOptimize(a.value);
  }
}
BENCHMARK(BM_GoalSeekRate)->Unit(benchmark::kMillisecond);

void BM_Compare1000Years(benchmark::State& state) {
  // At 6 % a 1,000-year payment would be the interest alone, to the cent.
  tarvelo::Plan millennium = ThirtyYears(0.5, 0);
  millennium.loan.termMonths = 12000;
  const std::vector<tarvelo::Scenario> scenarios = {{"millennium", millennium, Costs(0)},
                                                    {"thirty", ThirtyYears(6, 20), Costs(1)}};
  for (auto _ : state) {
    const tarvelo::Comparison c = tarvelo::Compare(scenarios);
    benchmark::DoNotOptimize(c.cheapest.data());
  }
}
BENCHMARK(BM_Compare1000Years)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
