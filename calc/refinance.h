// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

namespace tarvelo {

// Every text of the refinance worksheet.
struct RefinanceFields {
  std::string o_term, o_rate, o_amount, o_payment, o_pmi, o_payments_made;
  bool o_canadian = false;
  std::string n_term, n_rate, n_amount, n_payment, n_pmi, n_downpayment, n_closing, n_length;
  bool n_canadian = false;
};

// The refinance comparison, worked out step by step so that a page writer can
// interleave it with its writes: each figure is computed (and may throw
// Failure) only when it is asked for, so a failure cuts the page right there.
class RefinanceAnalysis {
public:
  // Reads the payments, terms, payments made (strict) and both PMIs and works
  // out both totals; `decimalSep` is the regional separator the texts may use
  // (the payment fields are written with it). Throws Failure: then nothing of
  // the analysis is written.
  explicit RefinanceAnalysis(const RefinanceFields& fields, char decimalSep = '.');

  double OriginalTotal() const { return originalTotal_; }
  double NewTotal() const { return newTotal_; }
  double PaymentSaving() const; // original total - new total
  double ClosingCosts() const;  // n_closing, read when asked
  double DownPayment() const;   // n_downpayment, read when asked
  double NewTotalWithDown() const;
  double NetSaving() const;       // original total - new total with down payment
  void CheckNewTermWhole() const; // ParseWholeStrict of n_term; throws
  double MonthlySaving() const;   // o_payment + o_pmi - n_payment - n_pmi
  double BreakEvenMonths() const; // closing costs / monthly saving; throws on 0
  double BreakEvenYears() const;  // break-even months / 12
  bool HasPmi() const { return originalPmi_ > 0 || newPmi_ > 0; }

  // The figures the totals are made of.
  double OriginalPayment() const { return originalPayment_; }
  double NewPayment() const { return newPayment_; }
  double OriginalPmi() const { return originalPmi_; }
  double NewPmi() const { return newPmi_; }
  double RemainingMonths() const { return remaining_; } // original term x 12 - payments made
  double NewMonths() const;                             // new term x 12; throws on overflow

private:
  double Real(const std::string& text) const;

  const RefinanceFields& f_;
  char sep_;
  double originalPayment_, remaining_, originalTotal_, newPayment_, newTerm_, newTotal_;
  double originalPmi_, newPmi_;
};

} // namespace tarvelo
