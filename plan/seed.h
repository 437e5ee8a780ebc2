// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "calc/plan.h"
#include "calc/schedule.h"

namespace tarvelo {

// A plan seeded from the schedule worksheet's texts: its loan as the schedule
// reads it (the balance in whole units, none when it is the amount's text or
// empty), monthly from the first day of the month after `today`, lender
// rounding, and the worksheet's monthly extra (when above 0) paid from the
// first payment. A text too large to hold becomes a value the plan refuses.
Plan SeedPlan(const ScheduleInput& fields, char decimalSep, const Date& today);

} // namespace tarvelo
