// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/refinance.h"
#include "calc/schedule.h"

namespace tarvelo {

// What a schedule run comes to, in a few figures and the series of its charts.
// The figures are the ones the schedule's Totals, Without and Savings rows show.
struct ScheduleGlance {
  double payment = 0; // the plain payment
  double monthlyExtra = 0, annualExtra = 0;
  double paymentWithExtras = 0; // the plain payment plus the monthly extra
  bool extras = false;          // without extras the "without" figures repeat the totals
  int64_t months = 0;           // the term in months
  int32_t payments = 0;         // the payoff month; 0 when the term ends first
  int64_t paymentsWithout = 0;
  double totalInterest = 0, totalPaid = 0;
  double interestWithout = 0, paidWithout = 0;
  double interestSaved = 0;
  int64_t monthsSaved = 0;
  // The balance at the start ([0]) and after each month; `balanceWithout` is
  // the plain payment's course, filled only when there are extras.
  std::vector<double> balance, balanceWithout;
  // Principal and interest paid in each year of the schedule, year 1 first.
  std::vector<double> principalPerYear, interestPerYear;
};

// Nothing when the schedule fails (a term too long, a rate it cannot convert,
// an overflow) or has nothing to amortise (no month, no starting balance).
// `decimalSep` is the regional separator the texts may use, as for FillSchedule.
std::optional<ScheduleGlance> GlanceAtSchedule(const ScheduleInput& in, char decimalSep = '.');

// The refinance comparison's own figures, and the running cost of either choice.
struct RefinanceGlance {
  double originalTotal = 0, newTotal = 0, closingCosts = 0, downPayment = 0;
  double newTotalWithDown = 0, netSaving = 0, monthlySaving = 0;
  bool refinance = false;    // the comparison's verdict: the net saving is above zero
  bool hasBreakEven = false; // the comparison gets as far as its break-even point
  double breakEvenMonths = 0, breakEvenYears = 0;
  // What has been paid after m months ([0] is the start): keeping the original
  // loan (its payments and insurance while they last), or refinancing (closing
  // costs and down payment at once, then the new payments and insurance).
  std::vector<double> keepCost, refinanceCost;
  std::string verdict; // one sentence
};

// Nothing when the comparison fails before its verdict, or its length is
// below one month or beyond kMaxScheduleMonths. `decimalSep` is the regional
// separator of the texts and of the verdict's figures.
std::optional<RefinanceGlance> GlanceAtRefinance(const RefinanceFields& fields,
                                                 char decimalSep = '.');

} // namespace tarvelo
