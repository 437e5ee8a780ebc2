// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loans that several suites work with.
#include <optional>
#include <string>

#include "calc/payment.h"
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

} // namespace tarvelo
