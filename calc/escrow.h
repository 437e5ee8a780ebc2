// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "calc/date.h"

namespace tarvelo {

// A tax or insurance bill the escrow account pays, in whole cents.
struct EscrowBill {
  Date date;
  int64_t cents = 0;
  std::string name;
};

constexpr int kMaxEscrowBills = 1000;
constexpr int kMaxCushionMonths = 2; // Regulation X: at most one sixth of the year

struct EscrowInput {
  std::vector<EscrowBill> bills; // those of the computation year
  Date start;                    // settlement, or the day the account is analysed
  Date firstPayment;             // the first deposit of the computation year
  int cushionMonths = kMaxCushionMonths;
  int64_t currentBalance = 0; // what the account holds at `start` (nothing at settlement)
};

struct EscrowMonth {
  int year = 0, month = 0;
  int64_t deposit = 0, paidOut = 0, balance = 0; // the balance at the month's end
};

struct EscrowAnalysis {
  int64_t deposit = 0;        // a twelfth of the year's bills, to the nearest cent
  int64_t cushion = 0;        // deposits of cushionMonths, at most a sixth of the bills
  int64_t initialBalance = 0; // what the account needs at the start
  // From the initial balance: the month before the first deposit, then the
  // twelve months of deposits.
  std::vector<EscrowMonth> months;
  int64_t lowest = 0;
  int lowestYear = 0, lowestMonth = 0; // the first month at the lowest
  int64_t shortage = 0, surplus = 0;   // the current balance against the initial one
  int64_t newDeposit = 0;              // the deposit with the shortage spread over 12 months
};

// The aggregate analysis of Regulation X (12 CFR 1024.17(c) and (d)): the
// trial balance month by month from nothing, raised by just enough that its
// lowest month holds the cushion. Each month takes its deposit and then its
// bills, as Appendix E counts them. Throws Failure for bills outside the
// computation year, negative or too many, a first payment not after the
// start, or a cushion over two months.
EscrowAnalysis AnalyseEscrow(const EscrowInput& input);

} // namespace tarvelo
