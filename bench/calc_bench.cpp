// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keystroke path and schedule fills, against their targets:
// keystroke < 1 us, 30-year schedule < 0.5 ms, 1,000-year schedule < 20 ms;
// telling how the three fields are read adds < 1 us to a keystroke.
// Comparing four 30-year offers with 20 events each < 16 ms (one frame);
// a goal-seek < 50 ms; on the longest plan with the most events < 1 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/longestplan.h"
#include "calc/compare.h"
#include "calc/format.h"
#include "calc/goalseek.h"
#include "calc/grid.h"
#include "calc/parse.h"
#include "calc/payment.h"
#include "calc/plan.h"
#include "calc/schedule.h"

namespace {

using namespace tarvelo;

void BM_Keystroke(benchmark::State& state) {
  const std::string rate = "8.000", term = "30", amount = "250000";
  for (auto _ : state) {
    const double p = LoanPayment(rate, false, term, amount);
    std::string shown = FormatReal("%2.2f", p, '.');
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_Keystroke);

void BM_KeystrokeCanadian(benchmark::State& state) {
  const std::string rate = "6.25", term = "25", amount = "412345.67";
  for (auto _ : state) {
    const double p = LoanPayment(rate, true, term, amount);
    std::string shown = FormatReal("%2.2f", p, '.');
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_KeystrokeCanadian);

// What the window asks for a loan's three fields, under a decimal comma.
void ReadBackFields(const std::string& rate, const std::string& term, const std::string& amount) {
  ReadBack r = ReadBackReal(rate, ',');
  benchmark::DoNotOptimize(r);
  r = ReadBackWhole(term);
  benchmark::DoNotOptimize(r);
  r = ReadBackReal(amount, ',');
  benchmark::DoNotOptimize(r);
}

// A keystroke under a decimal comma, without (0) or with (1) the read-back of
// its three fields that the window shows beside them.
void BM_KeystrokeReadBack(benchmark::State& state) {
  const bool readBack = state.range(0) != 0;
  const std::string rate = "6,250", term = "30", amount = "250000,00";
  for (auto _ : state) {
    const double p = LoanPayment(rate, false, term, amount, ',');
    std::string shown = FormatReal("%2.2f", p, ',');
    benchmark::DoNotOptimize(shown);
    if (readBack)
      ReadBackFields(rate, term, amount);
  }
}
BENCHMARK(BM_KeystrokeReadBack)->Arg(0)->Arg(1);

// The read-back alone on texts that fall back ("250.000" typed with a comma
// separator in mind, a percent sign, a trailing blank).
void BM_ReadBackFallback(benchmark::State& state) {
  const std::string rate = "6.5%", term = "30 ", amount = "250.000,00";
  for (auto _ : state)
    ReadBackFields(rate, term, amount);
}
BENCHMARK(BM_ReadBackFallback);

void BM_FormatMoney(benchmark::State& state) {
  double v = 1234.5678;
  for (auto _ : state) {
    std::string s = FormatReal("$ %2.2f", v, '.');
    benchmark::DoNotOptimize(s);
    v += 0.01;
  }
}
BENCHMARK(BM_FormatMoney);

// Arguments: term in years, full view (1) or summary (0).
void BM_Schedule(benchmark::State& state) {
  ScheduleInput in;
  in.term = std::to_string(state.range(0));
  in.rate = "8";
  in.amount = in.currBalance = "250000";
  in.fullView = state.range(1) != 0;
  // No extras: the loan runs its whole term, one row a month.
  in.plainPayment = LoanPayment(in.rate, false, in.term, in.amount);
  Grid grid;
  for (auto _ : state) {
    FillSchedule(grid, in);
    benchmark::DoNotOptimize(grid.Cell(7, 3));
  }
  state.counters["rows"] = grid.RowCount();
}
// With an extra payment: the run without extras is worked out as well.
void BM_ScheduleWithExtra(benchmark::State& state) {
  ScheduleInput in;
  in.term = "30";
  in.rate = "8";
  in.amount = "250000";
  in.currBalance = "249000"; // differs: the plain-payment run is simulated
  in.extraMonthly = "10";
  in.fullView = state.range(0) != 0;
  in.plainPayment = LoanPayment(in.rate, false, in.term, in.amount);
  Grid grid;
  for (auto _ : state) {
    FillSchedule(grid, in);
    benchmark::DoNotOptimize(grid.Cell(7, 3));
  }
  state.counters["rows"] = grid.RowCount();
}
BENCHMARK(BM_ScheduleWithExtra)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_Schedule)
    ->Args({30, 1})
    ->Args({30, 0})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMicrosecond);

// An offer with 20 yearly events: lump sums, extras (some with a last date)
// and rate changes.
Scenario BusyOffer(const std::string& name, double rate, int termYears) {
  Scenario s;
  s.name = name;
  s.plan.loan.amount = 400000;
  s.plan.loan.annualRatePercent = rate;
  s.plan.loan.termMonths = termYears * 12;
  s.plan.firstPayment = {2026, 1, 1};
  s.costs.upfront.pointsPercent = 1;
  s.costs.upfront.prepaid = 1500;
  s.costs.upfront.other = 3000;
  s.costs.owning.taxPerYear = 4800;
  s.costs.owning.insurancePerYear = 1500;
  s.costs.owning.hoaPerMonth = 50;
  s.costs.owning.miRatePercent = 0.5;
  s.costs.owning.homePrice = 440000;
  for (int k = 0; k < 20; ++k) {
    PlanEvent e;
    e.date = Date{2027 + k, 3, 1};
    switch (k % 5) {
    case 0:
    case 1:
      e.kind = PlanEvent::Kind::LumpSum;
      e.amount = 2000;
      break;
    case 2:
      e.kind = PlanEvent::Kind::ExtraChange;
      e.amount = 100;
      e.until = Date{2028 + k, 1, 1};
      break;
    case 3:
      e.kind = PlanEvent::Kind::RateChange;
      e.amount = rate + (k % 2 ? 0.5 : -0.25);
      break;
    default:
      e.kind = PlanEvent::Kind::ExtraChange;
      e.amount = 50;
      break;
    }
    s.plan.events.push_back(e);
  }
  return s;
}

void BM_Compare4Scenarios30Years20Events(benchmark::State& state) {
  const std::vector<Scenario> offers = {BusyOffer("A", 6.5, 30), BusyOffer("B", 6.0, 30),
                                        BusyOffer("C", 5.75, 30), BusyOffer("D", 6.25, 30)};
  for (auto _ : state) {
    Comparison c = Compare(offers, 15);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_Compare4Scenarios30Years20Events)->Unit(benchmark::kMillisecond);

// A 1,000-year offer beside a 30-year one (at a rate low enough that its
// rounded payment still repays).
void BM_Compare1000Years(benchmark::State& state) {
  Scenario longest = BusyOffer("long", 0.05, 30);
  longest.plan.loan.termMonths = kMaxPlanTermMonths;
  longest.plan.events.clear();
  const std::vector<Scenario> offers = {BusyOffer("A", 6.5, 30), longest};
  for (auto _ : state) {
    Comparison c = Compare(offers);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_Compare1000Years)->Unit(benchmark::kMillisecond);

// A 1,000-year monthly plan by each rounding: the lender rules charge every
// period's interest as an exact 128-bit product; exact keeps doubles.
void BM_Plan1000YearsByRounding(benchmark::State& state) {
  Plan p = BusyOffer("A", 0.05, 30).plan;
  p.events.clear();
  p.loan.termMonths = kMaxPlanTermMonths;
  p.rounding = kRoundings[state.range(0)];
  for (auto _ : state) {
    PlanResult r = RunPlan(p);
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(std::string(RoundingName(p.rounding)));
}
BENCHMARK(BM_Plan1000YearsByRounding)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_GoalSeekPayoffBy(benchmark::State& state) {
  const Scenario offer = BusyOffer("A", 6.5, 30);
  for (auto _ : state) {
    GoalAnswer a = ExtraToPayOffBy(offer.plan, Date{2040, 1, 1});
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_GoalSeekPayoffBy)->Unit(benchmark::kMillisecond);

void BM_GoalSeekBudget(benchmark::State& state) {
  const Scenario offer = BusyOffer("A", 6.5, 30);
  for (auto _ : state) {
    GoalAnswer a = LargestLoanFor(offer.plan, offer.costs.owning, 3500);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_GoalSeekBudget)->Unit(benchmark::kMillisecond);

void BM_GoalSeekRate(benchmark::State& state) {
  const Scenario offer = BusyOffer("A", 6.5, 30);
  for (auto _ : state) {
    GoalAnswer a = RateForPayment(offer.plan, 2400);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_GoalSeekRate)->Unit(benchmark::kMillisecond);

// The goal-seek's worst case: 1000 years of weekly payments of 1.00 on
// 60,000 at 0 % (the most payments a plan holds), 999 lump sums of 0.01 near
// the end that every extra tried leaves after the payoff.
Plan LongestPlanWithMostEvents() {
  return benchsupport::LongestWeeklyPlan(kMaxPlanEvents - 1);
}

void BM_GoalSeekWorstPayoffBy(benchmark::State& state) {
  const Plan p = LongestPlanWithMostEvents();
  GoalAnswer a;
  for (auto _ : state) {
    a = ExtraToPayOffBy(p, Date{3017, 1, 1});
    benchmark::DoNotOptimize(a);
  }
  state.SetLabel(GoalLine("extra_monthly", a) + Sentence(a.none));
}
BENCHMARK(BM_GoalSeekWorstPayoffBy)->Unit(benchmark::kMillisecond);

void BM_GoalSeekWorstLump(benchmark::State& state) {
  const Plan p = LongestPlanWithMostEvents();
  GoalAnswer a;
  for (auto _ : state) {
    a = LumpSumToPayOffBy(p, Date{2027, 1, 1}, Date{3100, 1, 1});
    benchmark::DoNotOptimize(a);
  }
  state.SetLabel(GoalLine("lump_sum", a) + Sentence(a.none));
}
BENCHMARK(BM_GoalSeekWorstLump)->Unit(benchmark::kMillisecond);

// A dated plan: 30 years with 20 events (target well under 1 ms), and the
// longest plan there is, 1000 years of weekly payments.
Plan BusyPlan(int32_t years, Frequency frequency, double rate) {
  Plan p;
  p.loan.amount = 400000;
  p.loan.annualRatePercent = rate;
  p.loan.termMonths = years * 12;
  p.loan.canadian = true;
  p.firstPayment = *ParseIsoDate("2026-01-15");
  p.frequency = frequency;
  for (int k = 0; k < 20; ++k) {
    PlanEvent e;
    e.date = p.firstPayment.AddMonths(6 + 15 * k);
    switch (k % 4) {
    case 0:
      e.kind = PlanEvent::Kind::LumpSum, e.amount = 2000, e.keepPayment = k % 8 == 0;
      break;
    case 1:
      e.kind = PlanEvent::Kind::RateChange, e.amount = rate + 0.25 * (k % 3), e.keepPayment = false;
      break;
    case 2:
      e.kind = PlanEvent::Kind::ExtraChange, e.amount = 50.0 * (k % 5);
      break;
    default:
      e.kind = PlanEvent::Kind::LumpSum, e.amount = 1000;
      break;
    }
    p.events.push_back(e);
  }
  return p;
}

void BM_Plan30Years20Events(benchmark::State& state) {
  const Plan p = BusyPlan(30, Frequency::Monthly, 5.5);
  for (auto _ : state) {
    PlanResult r = RunPlan(p);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Plan30Years20Events)->Unit(benchmark::kMicrosecond);

void BM_Plan1000YearsWeekly(benchmark::State& state) {
  // Over 1000 years the payment is the interest and a fraction of a cent:
  // to the cent it would never repay, so exactly, and at 1%.
  Plan p = BusyPlan(1000, Frequency::Weekly, 1);
  p.rounding = Rounding::Exact;
  p.events.clear(); // their extras would pay it off within decades
  for (auto _ : state) {
    PlanResult r = RunPlan(p);
    benchmark::DoNotOptimize(r);
  }
  state.counters["rows"] = static_cast<double>(RunPlan(p).payments);
}
BENCHMARK(BM_Plan1000YearsWeekly)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
