// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/goal.h"

namespace tarvelo {

GoalAnswer SolveGoal(const Plan& plan, const OwnershipCosts& owning, const GoalQuestion& q,
                     const std::atomic<bool>* cancel) {
  switch (q.kind) {
  case GoalKind::ExtraToPayOffBy:
    return ExtraToPayOffBy(plan, q.target, cancel);
  case GoalKind::LumpSumToPayOffBy:
    return LumpSumToPayOffBy(plan, q.date, q.target, cancel);
  case GoalKind::LargestLoan:
    return LargestLoanFor(plan, owning, q.amount, cancel);
  case GoalKind::RateForPayment:
    return RateForPayment(plan, q.amount, cancel);
  case GoalKind::TermForPaymentCap:
    return TermForPaymentCap(plan, q.amount, false, cancel);
  }
  return {};
}

std::string_view GoalKey(GoalKind kind) {
  switch (kind) {
  case GoalKind::ExtraToPayOffBy:
    return "extra_monthly";
  case GoalKind::LumpSumToPayOffBy:
    return "lump_sum";
  case GoalKind::LargestLoan:
    return "max_amount";
  case GoalKind::RateForPayment:
    return "rate";
  case GoalKind::TermForPaymentCap:
    return "term_months";
  }
  return {};
}

int GoalDecimals(GoalKind kind) {
  return kind == GoalKind::RateForPayment ? 3 : kind == GoalKind::TermForPaymentCap ? 0 : 2;
}

} // namespace tarvelo
