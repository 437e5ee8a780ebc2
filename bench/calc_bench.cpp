// The keystroke path and schedule fills, against their targets:
// keystroke < 1 us, 30-year schedule < 0.5 ms, 1,000-year schedule < 20 ms.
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
