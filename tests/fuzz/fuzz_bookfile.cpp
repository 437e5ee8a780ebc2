// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The loan book reader and engine: any bytes are refused or give a book that
// writes back to itself, replays within its bounds, reconciles one check a
// statement and answers for a date.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "book/book.h"
#include "book/reconcile.h"
#include "bookfile/bookfile.h"
#include "calc/failure.h"

using namespace tarvelo;

namespace {

void Must(bool ok) {
  if (!ok)
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Book book;
  QString why;
  if (!ParseBookFile(bytes, book, &why)) {
    Must(!why.isEmpty());
    return 0;
  }
  Book again;
  const QByteArray written = FormatBookFile(book);
  Must(ParseBookFile(written, again) && FormatBookFile(again) == written);
  try {
    const Replay r = ReplayBook(book, book.contract.accrual, {});
    Cents previous = r.terms.principal;
    for (const Applied& a : r.register_) {
      // Principal only ever goes down, never below nothing; funds never run short.
      Must(a.balanceAfter >= 0 && a.balanceAfter <= previous && a.unappliedAfter >= 0);
      Must(a.interest >= 0 && a.principal >= 0);
      previous = a.balanceAfter;
    }
    const std::vector<Check> checks = Reconcile(book);
    Must(checks.size() == book.statements.size());
    for (const tarvelo::Check& c : checks)
      Must(c.tolerance >= 1 && (c.why != Check::Why::Matches || c.balanceDiff == 0));
    const Date last = book.journal.empty() ? book.contract.noteDate : book.journal.back().date;
    for (const Date& d : {book.contract.noteDate, last, last.AddDays(45)}) {
      if (!d.IsValid())
        continue;
      const Now n = NowOn(book, d);
      Must(n.at.balance >= 0 && n.at.unapplied >= 0 && n.at.accrued >= 0);
      Must(n.payoff == n.at.balance + n.at.accrued + n.at.feesOwed - n.at.unapplied);
    }
  } catch (const Failure&) {
    // A plan that never repays, a date past 9999: told, not a fault.
  }
  return 0;
}
