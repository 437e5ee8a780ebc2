// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loans that several suites work with.
#include <optional>
#include <string>

#include "calc/payment.h"
#include "calc/plan.h"
#include "calc/refinance.h"
#include "calc/schedule.h"

namespace tarvelo {

// Original: 60.00 a month, 2 years, 12 paid; new: 50.00 a month, 1 year, 30 closing.
inline RefinanceFields WorkedRefinance() {
  RefinanceFields f;
  f.o_payment = "60.00";
  f.o_term = "2";
  f.o_payments_made = "12";
  f.n_payment = "50.00";
  f.n_term = "1";
  f.n_closing = "30";
  return f;
}

// A schedule-mode worksheet from its texts; the plain payment is `payment`,
// or else what the payment calculator makes of the texts (written with `sep`).
inline ScheduleInput ScheduleLoan(const std::string& term, const std::string& rate, bool canadian,
                                  const std::string& amount, const std::string& currBalance,
                                  const std::string& extraMonthly, const std::string& extraAnnual,
                                  bool fullView = true,
                                  std::optional<double> payment = std::nullopt, char sep = '.') {
  ScheduleInput in;
  in.term = term;
  in.rate = rate;
  in.canadian = canadian;
  in.amount = amount;
  in.currBalance = currBalance;
  in.extraMonthly = extraMonthly;
  in.extraAnnual = extraAnnual;
  in.fullView = fullView;
  in.plainPayment = payment ? *payment : LoanPayment(rate, canadian, term, amount, sep);
  return in;
}

// The sample loan of the CFPB's Closing Disclosure form H-25(B) (12 CFR 1026
// appendix H): 162,000 at 3.875 % for 30 years, 761.78 a month; the form adds
// 82.35 a month of mortgage insurance, 206.13 of escrow (an estimated total
// monthly payment of 1,050.26), a sale price of 180,000 and 279.04 of prepaid
// interest.
inline Plan DisclosureSampleLoan() {
  Plan p;
  p.loan.amount = 162000;
  p.loan.annualRatePercent = 3.875;
  p.loan.termMonths = 360;
  p.firstPayment = {2013, 6, 1};
  return p;
}

} // namespace tarvelo
