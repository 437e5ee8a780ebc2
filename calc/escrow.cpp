// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/escrow.h"

#include <algorithm>

#include "calc/cents.h"
#include "calc/failure.h"

namespace tarvelo {
namespace {

constexpr int64_t kMaxBillCents = 100'000'000'000; // a billion dollars

int MonthIndex(const Date& d) {
  return d.year * 12 + d.month - 1;
}

} // namespace

EscrowAnalysis AnalyseEscrow(const EscrowInput& in) {
  if (!in.start.IsValid() || !in.firstPayment.IsValid() || !(in.start < in.firstPayment))
    throw Failure("The first escrow payment must come after the settlement date.");
  if (in.cushionMonths < 0 || in.cushionMonths > kMaxCushionMonths)
    throw Failure("The escrow cushion must be 0 to 2 months.");
  if (in.bills.size() > static_cast<size_t>(kMaxEscrowBills))
    throw Failure("An escrow account takes at most 1000 bills a year.");
  if (in.currentBalance < -kMaxBillCents || in.currentBalance > kMaxBillCents)
    throw Failure("The escrow balance is out of range.");
  const Date yearEnd = in.firstPayment.AddMonths(12);
  int64_t total = 0;
  for (const EscrowBill& b : in.bills) {
    if (b.cents < 0 || b.cents > kMaxBillCents)
      throw Failure("An escrow bill must be between 0 and 1,000,000,000.");
    if (!b.date.IsValid() || b.date < in.start || !(b.date < yearEnd))
      throw Failure("The escrow bill of " + b.date.Iso() +
                    " is outside the year from settlement to the twelfth payment.");
    total += b.cents;
  }

  EscrowAnalysis a;
  a.deposit = RoundQuotient(total, 12, Rounding::Lender);
  a.cushion = RoundQuotient(total * in.cushionMonths, 12, Rounding::LenderDown);
  // The month before the first deposit holds every bill since the start.
  const int first = MonthIndex(in.firstPayment);
  int64_t balance = 0, lowest = 0;
  for (int m = first - 1; m < first + 12; ++m) {
    EscrowMonth row{m / 12, m % 12 + 1, m < first ? 0 : a.deposit, 0, 0};
    for (const EscrowBill& b : in.bills)
      if (m == first - 1 ? MonthIndex(b.date) <= m : MonthIndex(b.date) == m)
        row.paidOut += b.cents;
    balance += row.deposit - row.paidOut;
    row.balance = balance;
    lowest = std::min(lowest, balance);
    a.months.push_back(row);
  }
  a.initialBalance = a.cushion - lowest;
  for (EscrowMonth& row : a.months)
    row.balance += a.initialBalance;
  const auto low = std::min_element(
      a.months.begin(), a.months.end(),
      [](const EscrowMonth& x, const EscrowMonth& y) { return x.balance < y.balance; });
  a.lowest = low->balance;
  a.lowestYear = low->year;
  a.lowestMonth = low->month;
  a.shortage = std::max<int64_t>(0, a.initialBalance - in.currentBalance);
  a.surplus = std::max<int64_t>(0, in.currentBalance - a.initialBalance);
  a.newDeposit = a.deposit + RoundQuotient(a.shortage + 11, 12, Rounding::LenderDown);
  return a;
}

} // namespace tarvelo
