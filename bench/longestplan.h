// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "calc/plan.h"

namespace benchsupport {

// The longest plan there is: 1000 years of weekly payments of 1.00 on 60,000
// at 0 %, then `lumps` lump sums of 0.01 on consecutive days from 3150 on.
inline tarvelo::Plan LongestWeeklyPlan(int lumps) {
  using namespace tarvelo;
  Plan p;
  p.loan.amount = 60000;
  p.loan.termMonths = kMaxPlanTermMonths;
  p.firstPayment = Date{2017, 1, 1};
  p.frequency = Frequency::Weekly;
  PlanEvent pay;
  pay.kind = PlanEvent::Kind::PaymentChange;
  pay.date = p.firstPayment;
  pay.amount = 1;
  p.events = {pay};
  for (int k = 0; k < lumps; ++k) {
    PlanEvent lump;
    lump.date = Date{3150, 1, 1}.AddDays(k);
    lump.amount = 0.01;
    p.events.push_back(lump);
  }
  return p;
}

} // namespace benchsupport
