// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/refinance.h"

#include "calc/checked.h"
#include "calc/parse.h"

namespace tarvelo {

double RefinanceAnalysis::Real(const std::string& text) const {
  return Checked(ParseReal(text, sep_));
}

RefinanceAnalysis::RefinanceAnalysis(const RefinanceFields& fields, char decimalSep)
    : f_(fields), sep_(decimalSep) {
  originalPayment_ = Real(f_.o_payment);
  const double originalTerm = Real(f_.o_term);
  const int32_t paymentsMade = ParseWholeStrict(f_.o_payments_made);
  remaining_ = Checked(Checked(originalTerm * 12.0L) - static_cast<long double>(paymentsMade));
  originalTotal_ = Checked(static_cast<long double>(remaining_) * originalPayment_);
  newPayment_ = Real(f_.n_payment);
  newTerm_ = Real(f_.n_term);
  newTotal_ = Checked(
      static_cast<long double>(Checked(static_cast<long double>(newPayment_) * newTerm_)) * 12);
  originalPmi_ = Real(f_.o_pmi);
  newPmi_ = Real(f_.n_pmi);
}

double RefinanceAnalysis::NewMonths() const {
  return Checked(newTerm_ * 12.0L);
}

double RefinanceAnalysis::PaymentSaving() const {
  return Checked(static_cast<long double>(originalTotal_) - newTotal_);
}

double RefinanceAnalysis::ClosingCosts() const {
  return Real(f_.n_closing);
}

double RefinanceAnalysis::DownPayment() const {
  return Real(f_.n_downpayment);
}

double RefinanceAnalysis::NewTotalWithDown() const {
  return Checked(static_cast<long double>(newTotal_) + DownPayment());
}

double RefinanceAnalysis::NetSaving() const {
  return Checked(static_cast<long double>(originalTotal_) - NewTotalWithDown());
}

void RefinanceAnalysis::CheckNewTermWhole() const {
  ParseWholeStrict(f_.n_term);
}

double RefinanceAnalysis::MonthlySaving() const {
  const double withPmi = Checked(static_cast<long double>(originalPayment_) + originalPmi_);
  const double lessNew = Checked(static_cast<long double>(withPmi) - newPayment_);
  return Checked(static_cast<long double>(lessNew) - newPmi_);
}

double RefinanceAnalysis::BreakEvenMonths() const {
  const double closing = ClosingCosts();
  return CheckedDiv(closing, MonthlySaving());
}

double RefinanceAnalysis::BreakEvenYears() const {
  return Checked(static_cast<long double>(BreakEvenMonths()) / 12);
}

} // namespace tarvelo
