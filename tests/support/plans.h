// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plans and events the suites work with, built one way. Plain C++.
#include <cstdint>
#include <cstdlib>

#include "calc/date.h"
#include "calc/plan.h"

namespace testsupport {

// A date the test writes as YYYY-MM-DD; a typing slip ends the test run.
inline tarvelo::Date Day(const char* iso) {
  const auto date = tarvelo::ParseIsoDate(iso);
  if (!date)
    std::abort();
  return *date;
}

// `amount` at `rate` percent a year over `months`, first paid on `first`.
inline tarvelo::Plan MakePlan(double amount, double rate, int32_t months,
                              const char* first = "2027-01-01",
                              tarvelo::Frequency frequency = tarvelo::Frequency::Monthly,
                              bool canadian = false,
                              tarvelo::Rounding rounding = tarvelo::Rounding::Lender) {
  tarvelo::Plan p;
  p.loan.amount = amount;
  p.loan.annualRatePercent = rate;
  p.loan.termMonths = months;
  p.loan.canadian = canadian;
  p.firstPayment = Day(first);
  p.frequency = frequency;
  p.rounding = rounding;
  return p;
}

inline tarvelo::PlanEvent MakeEvent(tarvelo::PlanEvent::Kind kind, const char* date, double amount,
                                    bool keepPayment = true) {
  tarvelo::PlanEvent e;
  e.kind = kind;
  e.date = Day(date);
  e.amount = amount;
  e.keepPayment = keepPayment;
  return e;
}

} // namespace testsupport
