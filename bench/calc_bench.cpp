// The keystroke path and schedule fills, against their targets:
// keystroke < 1 us, 30-year schedule < 0.5 ms, 1,000-year schedule < 20 ms;
// telling how the three fields are read adds < 1 us to a keystroke.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/format.h"
#include "calc/grid.h"
#include "calc/parse.h"
#include "calc/payment.h"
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
    if (readBack) ReadBackFields(rate, term, amount);
  }
}
BENCHMARK(BM_KeystrokeReadBack)->Arg(0)->Arg(1);

// The read-back alone on texts that fall back ("250.000" typed with a comma
// separator in mind, a percent sign, a trailing blank).
void BM_ReadBackFallback(benchmark::State& state) {
  const std::string rate = "6.5%", term = "30 ", amount = "250.000,00";
  for (auto _ : state) ReadBackFields(rate, term, amount);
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

} // namespace

BENCHMARK_MAIN();
