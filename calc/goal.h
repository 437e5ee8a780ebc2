// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "calc/costs.h"
#include "calc/date.h"
#include "calc/goalseek.h"
#include "calc/plan.h"

namespace tarvelo {

// What a goal-seek asks, whoever asks it (the goal box, a --goal step).
enum class GoalKind {
  ExtraToPayOffBy,   // the extra with every payment to be debt-free by `target`
  LumpSumToPayOffBy, // one lump sum on `date` to be debt-free by `target`
  LargestLoan,       // the largest loan whose true monthly cost fits `amount`
  RateForPayment,    // the rate whose payment is `amount`
  TermForPaymentCap, // the shortest term whose payment is at most `amount`
};
constexpr GoalKind kGoalKinds[] = {GoalKind::ExtraToPayOffBy, GoalKind::LumpSumToPayOffBy,
                                   GoalKind::LargestLoan, GoalKind::RateForPayment,
                                   GoalKind::TermForPaymentCap};

struct GoalQuestion {
  GoalKind kind = GoalKind::ExtraToPayOffBy;
  Date date, target;
  double amount = 0;
};

// The one entry to goal-seek. Throws Failure (GoalCancelled once `cancel` is
// raised) as the goal-seek functions do.
GoalAnswer SolveGoal(const Plan& plan, const OwnershipCosts& owning, const GoalQuestion& question,
                     const std::atomic<bool>* cancel = nullptr);

// The scripted answer's key (extra_monthly, lump_sum, max_amount, rate,
// term_months) and its decimals (2, 2, 2, 3, 0).
std::string_view GoalKey(GoalKind kind);
int GoalDecimals(GoalKind kind);

} // namespace tarvelo
