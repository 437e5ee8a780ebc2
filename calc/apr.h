// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "calc/cents.h"
#include "calc/date.h"

namespace tarvelo {

// One payment of a closed-end loan, timed from the start of the term as whole
// unit-periods plus a fraction of one (the odd part of the first period).
struct AprPayment {
  long double amount = 0;
  int32_t periods = 0;
  long double fraction = 0;
};

// The unit-period a payment stream is measured in.
struct UnitPeriod {
  enum Kind { Months, Weeks } kind = Months;
  int count = 1; // 1 month, 3 months, 2 weeks, ...
  int PerYear() const { return kind == Months ? 12 / count : 52 / count; }
};

// Where the first payment falls from the start of the term: whole unit-periods
// counted back from the payment date, the rest in days over 30 a month or
// 7 a week (every month counts as equal).
struct FirstPeriod {
  int32_t periods = 1;
  long double fraction = 0;
};
// Throws Failure when the first payment is not after the start.
FirstPeriod FirstPeriodBetween(const Date& start, const Date& firstPayment, UnitPeriod unit);

// `count` payments of `amount`, one a unit-period, the first at `first`.
std::vector<AprPayment> RegularPayments(long double amount, int32_t count, FirstPeriod first = {});

// The actuarial annual percentage rate, in percent: the unit-period rate i at
// which the payments, each discounted by (1 + f i)(1 + i)^t, add up to the
// amount financed, times the unit-periods in a year. Exact far below 0.0001
// percentage point. Throws Failure when no rate above -100 % does it (nothing
// financed, no payments, or payments that never come back to it).
double ActuarialApr(long double amountFinanced, const std::vector<AprPayment>& payments,
                    int unitPeriodsPerYear);

// What is paid upfront. Points and prepaid finance charges (origination and
// the like) are finance charges; `other` closing costs are not.
struct UpfrontCosts {
  double pointsPercent = 0; // of the loan amount
  double prepaid = 0;
  double other = 0;
  double prepaidInterest = 0; // interest paid at closing: a prepaid finance charge too
  // Charged in cents: one exact product rounded once by the rule.
  double Points(double loanAmount, Rounding rule = Rounding::Lender) const {
    return static_cast<double>(PercentOf(WholeCents(loanAmount), pointsPercent, rule)) / 100;
  }
  // Points, prepaid finance charges and prepaid interest.
  double FinanceCharges(double loanAmount, Rounding rule = Rounding::Lender) const {
    return static_cast<double>(PercentOf(WholeCents(loanAmount), pointsPercent, rule) +
                               WholeCents(prepaid) + WholeCents(prepaidInterest)) /
           100;
  }
};

// The figures of a mortgage disclosure.
struct Disclosure {
  double amountFinanced = 0;  // loan amount - upfront finance charges
  double financeCharge = 0;   // interest + mortgage insurance + upfront finance charges
  double totalOfPayments = 0; // scheduled payments (insurance included) + upfront finance charges
  double apr = 0;             // percent
  double tip = 0;             // interest over the term incl. prepaid interest, % of the loan
};

// `payments` are the scheduled payments, principal, interest and mortgage
// insurance together, `perYear` a year, the first one unit-period after the
// start (`first` times it otherwise); `interest` is their interest. Throws
// Failure.
Disclosure Disclose(double loanAmount, const std::vector<double>& payments, double interest,
                    const UpfrontCosts& costs, int perYear = 12, FirstPeriod first = {});

} // namespace tarvelo
