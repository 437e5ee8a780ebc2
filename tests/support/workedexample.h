// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked example the report, print and window suites check against: a
// year at 12 %, 600 borrowed and still owed, 50 extra a month; the payment
// field shows 53.31.
#include "calc/schedule.h"

namespace testsupport {

inline tarvelo::ScheduleInput WorkedScheduleInput() {
  // Built whole: assigning short literals one by one makes GCC 12 at -O3 warn
  // of a maybe-uninitialized string.
  return {.term = "1",
          .rate = "12",
          .amount = "600",
          .currBalance = "600",
          .extraMonthly = "50",
          .extraAnnual = {},
          .paymentTxt = "53.31"};
}

} // namespace testsupport
