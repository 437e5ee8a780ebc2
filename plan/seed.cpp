// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/seed.h"

#include <algorithm>
#include <cmath>

#include "calc/failure.h"
#include "calc/parse.h"

namespace tarvelo {

namespace {

// Turns the schedule worksheet's texts into a Plan. Failed numbers are sent out of range instead
// of throwing, so the plan's own checks refuse them later and say why. ReadNumber maps any Failure
// from ParseReal to HUGE_VAL, which no range check accepts.
double ReadNumber(const std::string& text, char decimalSep) {
  try {
    return static_cast<double>(ParseReal(text, decimalSep));
  } catch (const Failure&) {
    return HUGE_VAL; // refused by the plan's own range check, saying why
  }
}

} // namespace

Plan SeedPlan(const ScheduleInput& fields, char decimalSep, const Date& today) {
  Plan plan;
  PlanLoan& loan = plan.loan;
  loan.amount = ReadNumber(fields.amount, decimalSep);
  // A balance is kept only when its text differs from the amount's; equal texts leave the balance
  // unset.
  if (!fields.currBalance.empty() && fields.currBalance != fields.amount)
    loan.balance = ParseWhole(fields.currBalance);
  loan.annualRatePercent = ReadNumber(fields.rate, decimalSep);
  // Years become months, such as "30" giving 360. The product is clamped to one past each end of
  // the plan's range, so an out-of-range term stays out of range after the narrowing to int32_t.
  const int64_t months = int64_t(ParseWhole(fields.term)) * 12;
  loan.termMonths = int32_t(std::clamp<int64_t>(months, -1, kMaxPlanTermMonths + 1));
  loan.canadian = fields.canadian;
  // Always the 1st of the month after today, so the 17th of one month gives the 1st of the next.
  plan.firstPayment = Date{today.year, today.month, 1}.AddMonths(1);
  // A zero, negative or unreadable extra adds no event; HUGE_VAL passes this test and becomes an
  // event the plan refuses.
  if (const double extra = ReadNumber(fields.extraMonthly, decimalSep); extra > 0) {
    PlanEvent e;
    e.kind = PlanEvent::Kind::ExtraChange;
    e.date = plan.firstPayment;
    e.amount = extra;
    plan.events.push_back(e);
  }
  return plan;
}

} // namespace tarvelo
