// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A 40-year loan book of 2,000 journal entries and 480 statements: replay,
// reconcile and where it stands on a date, together < 50 ms.
#include <benchmark/benchmark.h>

#include "book/book.h"
#include "book/reconcile.h"

namespace {

using namespace tarvelo;

// Every installment paid, some late or early; extras, escrow and fees between
// them to 2,000 entries; a statement every month as a lender on daily
// interest would print it, one in ten a few cents off.
Book FortyYears(Accrual accrual) {
  Book b;
  b.contract.noteDate = {2026, 1, 1};
  b.contract.plan.loan.amount = 400000;
  b.contract.plan.loan.annualRatePercent = 6.5;
  b.contract.plan.loan.termMonths = 480;
  b.contract.plan.firstPayment = {2026, 2, 1};
  b.contract.accrual = accrual;
  b.contract.escrowDue = 35000;
  const Cents payment = TermsOf(b.contract.plan).payment + b.contract.escrowDue;
  for (int i = 0; b.journal.size() < 2000; ++i) {
    const Date due = b.contract.plan.firstPayment.AddMonths(i);
    Entry e;
    e.date = due.AddDays(i % 7 - 2);
    e.amount = payment;
    b.Add(e);
    for (Entry::Kind k : {Entry::Kind::Extra, Entry::Kind::Escrow, Entry::Kind::Fee}) {
      if (b.journal.size() >= 2000 || i >= 479)
        break;
      Entry more;
      more.kind = k;
      more.date = due.AddDays(10);
      more.amount = k == Entry::Kind::Extra ? 1000 : 500;
      b.Add(more);
    }
  }
  std::vector<Date> dates;
  for (int i = 0; i < 480; ++i)
    dates.push_back(Date{2026, 2, 20}.AddMonths(i));
  const Replay lender = ReplayBook(b, Accrual::Actual365, dates);
  for (size_t i = 0; i < dates.size(); ++i) {
    Statement s;
    s.date = dates[i];
    s.balance = lender.checkpoints[i].balance + (i % 10 == 3 ? 7 : 0);
    b.statements.push_back(s);
  }
  return b;
}

void BM_BookReplayReconcileNow(benchmark::State& state) {
  const Book b = FortyYears(static_cast<Accrual>(state.range(0)));
  for (auto _ : state) {
    const Replay r = ReplayBook(b, b.contract.accrual, {});
    const std::vector<Check> checks = Reconcile(b);
    const Now n = NowOn(b, {2045, 6, 15});
    benchmark::DoNotOptimize(r.register_.data());
    benchmark::DoNotOptimize(checks.data());
    benchmark::DoNotOptimize(n.payoff);
  }
}
// The lender's own accrual, and one the statements do not fit (each a search).
BENCHMARK(BM_BookReplayReconcileNow)
    ->Arg(static_cast<int>(Accrual::Actual365))
    ->Arg(static_cast<int>(Accrual::Monthly30_360))
    ->Unit(benchmark::kMillisecond);

// Its parts alone.
void BM_BookReplay(benchmark::State& state) {
  const Book b = FortyYears(Accrual::Actual365);
  for (auto _ : state) {
    const Replay r = ReplayBook(b, b.contract.accrual, {});
    benchmark::DoNotOptimize(r.register_.data());
  }
}
BENCHMARK(BM_BookReplay)->Unit(benchmark::kMillisecond);

void BM_BookTerms(benchmark::State& state) {
  const Book b = FortyYears(Accrual::Actual365);
  for (auto _ : state)
    benchmark::DoNotOptimize(TermsOf(b.contract.plan));
}
BENCHMARK(BM_BookTerms)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
