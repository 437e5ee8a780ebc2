// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "calc/grid.h"

namespace tarvelo {

// Above this many months a schedule is refused before anything is written.
constexpr int64_t kMaxScheduleMonths = 12000;

// What a schedule run reads from the worksheet, as texts, plus the plain payment.
struct ScheduleInput {
  std::string term, rate, amount, currBalance, extraMonthly, extraAnnual;
  std::string paymentTxt; // the payment field's text, for the reports
  bool canadian = false;
  bool fullView = true;
  double plainPayment = 0; // CurrentPayment, used unchanged
};

// Fills columns 0..7 from row 2 and sets the row count. On a failure it throws
// Failure, leaving the cells written so far and the row count as last set.
// `decimalSep` is the regional separator: written in the formatted cells and
// accepted in the field texts.
void FillSchedule(Grid& grid, const ScheduleInput& in, char decimalSep = '.');

// One month of a run, as the table shows it.
struct ScheduleMonth {
  int32_t month = 0; // from 1
  double extra = 0;  // the monthly extra, plus the annual one in months 12, 24, ...
  double interest = 0, actual = 0, principal = 0;
  double balance = 0; // after the month
};

struct ScheduleTotals {
  int32_t payoff = 0; // the month the balance fell to 0.01 or less; 0 if it never did
  double paid = 0, principal = 0, interest = 0;
};

// The same loan at the plain payment alone, and what the extras save against it.
struct ScheduleSavings {
  int64_t monthsWithout = 0, monthsSaved = 0;
  double paidWithout = 0, principalWithout = 0, interestWithout = 0, interestSaved = 0;
};

// The term in months; throws Failure("Term too long") past kMaxScheduleMonths.
// Below 1 when no month is to be computed.
int64_t ScheduleMonths(const ScheduleInput& in);

struct NoExtraRun {
  int32_t months = 0;
  double interest = 0;
};

// The arithmetic of one schedule run, apart from where its figures are shown:
// the table and the glance figures both come from here.
class ScheduleRun {
public:
  // Reads every input, the texts possibly with the regional `decimalSep`;
  // throws Failure for a term too long, a yearly rate whose sixth root fails,
  // or a value out of range.
  explicit ScheduleRun(const ScheduleInput& in, char decimalSep = '.');

  int64_t Months() const { return months_; }
  double StartBalance() const { return startBalance_; }
  double Plain() const { return plain_; }
  double MonthlyRate() const { return rate_; }
  double MonthlyExtra() const { return monthlyExtra_; }
  double AnnualExtra() const { return annualExtra_; }
  // Negative extras count as none.
  bool Extras() const { return monthlyExtra_ > 0 || annualExtra_ > 0; }

  // Runs the months in order up to the payoff month. `begin` is told each
  // month before it is worked out, `end` after; either may be empty. Throws
  // Failure on overflow, leaving what the callbacks were told.
  ScheduleTotals RunMonths(const std::function<void(int32_t)>& begin,
                           const std::function<void(const ScheduleMonth&)>& end) const;
  // The figures without extras. `balanceWithout` (may be empty) is told the
  // plain-payment run's balance after each of its months. Throws Failure.
  ScheduleSavings Savings(const ScheduleTotals& totals,
                          const std::function<void(double)>& balanceWithout = {}) const;
  // The loan at the plain payment alone from the starting balance, as
  // InterestWithoutExtra runs it month by month. Where that run stops because
  // the principal part falls below the last place of the balance (very long
  // terms), the rest is worked out in closed form: the payment's own course
  // when its principal part is known to its precision, else the course to the
  // end of the term (always so for a new loan, whose figures come from the
  // term). Throws Failure where InterestWithoutExtra's overflow or bound does,
  // and for a loan partly paid whose payment does not cover the interest.
  NoExtraRun PlainPaymentCourse(const std::function<void(double)>& onBalance = {}) const;

private:
  int64_t months_;
  double startBalance_, rate_, plain_, monthlyExtra_, annualExtra_;
  bool newLoan_; // the amount text equals the current balance text
};

// One month of the schedule's arithmetic, shared with plans worked exactly:
// the interest on `balance` at `rate`, then `combined` paid, or only what is
// left when that is less. Throws Failure on overflow.
struct PeriodStep {
  double interest = 0, actual = 0, principal = 0;
  double balance = 0; // after the month
};
PeriodStep ExactPeriod(double balance, double rate, double combined);

// The loan paid at the plain payment alone from `balance`. Throws Failure on
// overflow, when a month's balance does not fall, or past 1,200,000 months.
// `onBalance` (may be empty) is told the balance after each month.
NoExtraRun InterestWithoutExtra(double balance, double payment, double monthlyRate,
                                const std::function<void(double)>& onBalance = {});

} // namespace tarvelo
