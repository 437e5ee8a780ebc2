// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One edit in the loan book window of a 30-year loan with 360 payments and
// 60 statements to its register, checks, Now page and chart: < 16 ms (a frame).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <sstream>

#include "app/book/bookwindow.h"
#include "app/scripted/batchplatform.h"

namespace {

using namespace tarvelo;

Book ThirtyYears() {
  Book b;
  b.contract.noteDate = {2026, 1, 1};
  b.contract.plan.loan.amount = 300000;
  b.contract.plan.loan.annualRatePercent = 6;
  b.contract.plan.loan.termMonths = 360;
  b.contract.plan.firstPayment = {2026, 2, 1};
  const Cents payment = TermsOf(b.contract.plan).payment;
  std::vector<Date> dates;
  for (int i = 0; i < 360; ++i) {
    Entry e;
    e.date = b.contract.plan.firstPayment.AddMonths(i);
    e.amount = payment;
    b.Add(e);
    if (i % 6 == 0)
      dates.push_back(e.date.AddDays(19));
  }
  const Replay r = ReplayBook(b, b.contract.accrual, dates);
  for (const Position& p : r.checkpoints) {
    Statement s;
    s.date = p.date;
    s.balance = p.balance;
    b.statements.push_back(s);
  }
  return b;
}

void BM_BookWindowEdit(benchmark::State& state) {
  std::ostringstream errors;
  BatchPlatform platform(errors);
  BookWindow window(ThirtyYears(), platform);
  window.show();
  QApplication::processEvents();
  Entry extra;
  extra.kind = Entry::Kind::Extra;
  extra.date = {2035, 6, 10};
  extra.amount = 100000;
  for (auto _ : state) {
    Book next = window.CurrentBook();
    next.Add(extra);
    window.Edit(next);
    window.repaint(); // the edit as the user sees it
    state.PauseTiming();
    window.undo();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BookWindowEdit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
