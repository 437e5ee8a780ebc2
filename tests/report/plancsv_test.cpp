// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/plancsv.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// $600 at 12% over 3 months from 2026-01-31, 10.00 extra from the second
// payment: month ends clamp, the extra is not paid past what is owed.
TEST(PlanCsv, DatedScheduleByteForByte) {
  Plan p;
  p.loan.amount = 600;
  p.loan.annualRatePercent = 12;
  p.loan.termMonths = 3;
  p.firstPayment = *ParseIsoDate("2026-01-31");
  PlanEvent extra;
  extra.kind = PlanEvent::Kind::ExtraChange;
  extra.date = *ParseIsoDate("2026-02-28");
  extra.amount = 10;
  p.events.push_back(extra);
  EXPECT_EQ(PlanCsv(RunPlan(p)), "Payment Number,Date,Payment,Extra,Interest,Principal,Balance\r\n"
                                 "1,2026-01-31,204.01,0.00,6.00,198.01,401.99\r\n"
                                 "2,2026-02-28,204.01,10.00,4.02,209.99,192.00\r\n"
                                 "3,2026-03-31,193.92,0.00,1.92,192.00,0.00\r\n");
}

} // namespace
} // namespace tarvelo
