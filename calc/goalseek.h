// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/costs.h"
#include "calc/date.h"
#include "calc/failure.h"
#include "calc/plan.h"

namespace tarvelo {

// What a goal-seek found: the value, or why there is none.
struct GoalAnswer {
  std::optional<double> value;
  Fault none;
};

// Thrown by a goal-seek whose `cancel` flag was raised while it ran.
class GoalCancelled : public Failure {
public:
  GoalCancelled() : Failure(Fault::Kind::Cancelled) {}
};

// The smallest whole number in [lo, hi] for which `meets` holds, given that
// it holds for every number above one it holds for; none when it fails at hi.
// At most 64 calls of `meets`.
std::optional<int64_t> SmallestMeeting(int64_t lo, int64_t hi,
                                       const std::function<bool(int64_t)>& meets);

// Runs a plan as RunPlan does, except that events dated after the payoff are
// left out instead of refused (extras tried by a goal-seek pay loans off
// early), and do not count against the limit on events. Throws Failure as
// RunPlan does otherwise.
PlanResult RunPlanTolerant(const Plan& plan);

// The plan's events with `add` more extra with every payment: its extra
// changes (and the ends of those with a last date) made into plain changes.
std::vector<PlanEvent> WithExtraAdded(const Plan& plan, double add);

// Each goal-seek below runs the plan at most twice per bisection step (about
// 50 steps at most), and every answer is confirmed by running the loan it
// names before it is returned. `cancel`, when given and raised, stops it
// between runs with GoalCancelled.

// The smallest extra with every payment (to the cent, on top of the plan's own
// extras) that pays the loan off on or before `target`.
GoalAnswer ExtraToPayOffBy(const Plan& plan, const Date& target,
                           const std::atomic<bool>* cancel = nullptr);
// The smallest lump sum on `date` (to the cent) that pays it off by `target`.
GoalAnswer LumpSumToPayOffBy(const Plan& plan, const Date& date, const Date& target,
                             const std::atomic<bool>* cancel = nullptr);
// The largest loan amount (to the cent) whose plan runs and whose true monthly
// cost fits `budget`: the plan's rate, term, frequency and dates, no events,
// these costs.
GoalAnswer LargestLoanFor(const Plan& plan, const OwnershipCosts& owning, double budget,
                          const std::atomic<bool>* cancel = nullptr);
// The rate in percent, to 0.001, at which the plan's first payment is
// `payment`: the highest rate whose payment does not exceed it.
GoalAnswer RateForPayment(const Plan& plan, double payment,
                          const std::atomic<bool>* cancel = nullptr);
// The shortest term in whole months (or whole years when `wholeYears`) whose
// payment is at most `cap`; the value is in months.
GoalAnswer TermForPaymentCap(const Plan& plan, double cap, bool wholeYears = false,
                             const std::atomic<bool>* cancel = nullptr);

// A scripted answer line, "key=value\n": money with two decimals, a rate
// with three, a term as whole months; "key=none\n" when there is no answer.
std::string GoalLine(const std::string& key, const GoalAnswer& answer, int decimals = 2);

} // namespace tarvelo
