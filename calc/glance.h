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

  // The panel's own advice, unlike the comparison page, counts the closing
  // costs: what refinancing saves once everything paid is counted (below
  // zero: what it costs more), the last month of the running costs.
  double savingCounted = 0;
  bool refinanceCounted = false;
  // How the break-even point reads: in months only when the new payment is
  // lower and pays the closing costs back within the new loan's term.
  enum class BreakEven { Months, NotLower, NotWithinTerm, Unknown };
  BreakEven breakEven = BreakEven::Unknown;
  // No new loan to compare with: its payment and amount both read as 0.
  bool newAmountMissing = false;
  // The original loan's balance after the payments made, at its calculated
  // payment; shown as the amount a new loan would have to cover.
  std::optional<double> remainingBalance;

  std::string verdict; // one sentence: the advice, counting the closing costs
  std::string note;    // one sentence when the page's verdict differs, else empty
};

// The balance of a loan (yearly `rate` percent, `term` years, `amount`) after
// `paid` monthly payments of its calculated payment; 0 once it is paid off.
// Nothing when the loan has no payment or cannot be worked out.
std::optional<double> BalanceAfter(const std::string& rate, bool canadian, const std::string& term,
                                   const std::string& amount, int64_t paid, char decimalSep = '.');

// Nothing when the comparison fails before its verdict, or its length is
// below one month or beyond kMaxScheduleMonths. `decimalSep` is the regional
// separator of the texts and of the verdict's figures.
std::optional<RefinanceGlance> GlanceAtRefinance(const RefinanceFields& fields,
                                                 char decimalSep = '.');

} // namespace tarvelo
