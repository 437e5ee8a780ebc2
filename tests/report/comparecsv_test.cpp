// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/comparecsv.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// $600 over 3 months from 2026-01-31 at 12 % (1 % a month: payments 204.01,
// 204.01, 204.02; interest 6.00 + 4.02 + 2.02 = 12.04, so the APR is the note
// rate) against the same loan at 0 % (three payments of 200.00) with 50.00 of
// closing costs that are not finance charges, and an event whose text holds a
// comma.
std::vector<Scenario> TwoSmallOffers() {
  Plan p;
  p.loan.amount = 600;
  p.loan.annualRatePercent = 12;
  p.loan.termMonths = 3;
  p.firstPayment = *ParseIsoDate("2026-01-31");
  Scenario a{"twelve", p, {}};
  p.loan.annualRatePercent = 0;
  PlanEvent rate;
  rate.kind = PlanEvent::Kind::RateChange;
  rate.date = *ParseIsoDate("2026-02-28");
  rate.amount = 0;
  rate.keepPayment = true;
  p.events = {rate};
  Scenario b{"zero", p, {}};
  b.costs.upfront.other = 50;
  return {a, b};
}

const char* const kExpected = "Scenario,twelve,zero\r\n"
                              "Loan amount,600.00,600.00\r\n"
                              "Balance,600.00,600.00\r\n"
                              "Rate (%),12,0\r\n"
                              "Term (months),3,3\r\n"
                              "Compounding,monthly,monthly\r\n"
                              "First payment,2026-01-31,2026-01-31\r\n"
                              "Frequency,monthly,monthly\r\n"
                              "Rounding,lender,lender\r\n"
                              "Events,,\"2026-02-28: rate 0%, payment kept\"\r\n"
                              "Points (%),0.000,0.000\r\n"
                              "Prepaid finance charges,0.00,0.00\r\n"
                              "Prepaid interest,0.00,0.00\r\n"
                              "Other closing costs,0.00,50.00\r\n"
                              "Property tax a year,0.00,0.00\r\n"
                              "Home insurance a year,0.00,0.00\r\n"
                              "HOA dues a month,0.00,0.00\r\n"
                              "Mortgage insurance a month,0.00,0.00\r\n"
                              "Mortgage insurance (% a year),0.000,0.000\r\n"
                              "Home price,,\r\n"
                              "Mortgage insurance ends,78,78\r\n"
                              "Payment,204.01,200.00\r\n"
                              "True monthly cost,204.01,200.00\r\n"
                              "APR (%),12.000,0.000\r\n"
                              "Finance charge,12.04,0.00\r\n"
                              "Amount financed,600.00,600.00\r\n"
                              "Total of payments,612.04,600.00\r\n"
                              "Total interest percentage (%),2.007,0.000\r\n"
                              "Total interest,12.04,0.00\r\n"
                              "Total paid,612.04,650.00\r\n"
                              "Payoff date,2026-03-31,2026-03-31\r\n"
                              "Mortgage insurance last paid,,\r\n"
                              "Cost if kept 5 years,612.04,650.00\r\n"
                              "Cost if kept 7 years,612.04,650.00\r\n"
                              "Cost if kept 10 years,612.04,650.00\r\n"
                              // 50.00 more upfront, 4.01 a month less: 12.47 months, so the 13th.
                              "Points pay back after (months),,13\r\n"
                              "Interest due at closing,,\r\n"
                              "Days of interest due at closing (days),,\r\n"
                              "Cheapest if kept 5 years,yes,\r\n"
                              "Cheapest if kept 7 years,yes,\r\n"
                              "Cheapest if kept 10 years,yes,\r\n";

TEST(CompareCsv, TwoOffersByteForByte) {
  const std::vector<Scenario> offers = TwoSmallOffers();
  EXPECT_EQ(CompareCsv(offers, Compare(offers)), kExpected);
}

// A locale with a decimal comma changes nothing: the file is read by programs.
TEST(CompareCsv, DecimalPointWhateverTheLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma installed";
  const std::vector<Scenario> offers = TwoSmallOffers();
  const std::string csv = CompareCsv(offers, Compare(offers));
  std::setlocale(LC_ALL, before.c_str());
  EXPECT_EQ(csv, kExpected);
}

// A picked horizon adds its lines; insurance, a home price and the other
// ways it ends show as given.
TEST(CompareCsv, PickedHorizonAndInsurance) {
  std::vector<Scenario> offers = TwoSmallOffers();
  offers[0].costs.owning.miPerMonth = 10;
  offers[0].costs.owning.homePrice = 650;
  offers[1].costs.owning.miEnds = {MiEnd::AfterPayments, 2};
  offers[1].costs.owning.miPerMonth = 5;
  const std::string csv = CompareCsv(offers, Compare(offers, 1));
  for (const char* line :
       {"Home price,650.00,\r\n", "Mortgage insurance a month,10.00,5.00\r\n",
        "Mortgage insurance ends,78,after 2 payments\r\n",
        // The 78 % of 650.00 is 507.00: the first payment brings the balance
        // below it. The other pays for two payments.
        "Mortgage insurance last paid,2026-01-31,2026-02-28\r\n",
        "Cost if kept 1 years,622.04,660.00\r\n", "Cheapest if kept 1 years,yes,\r\n"})
    EXPECT_NE(csv.find(line), std::string::npos) << line << "\n" << csv;
}

// A closing date 10 days before the first payment's period (which starts
// 2025-12-31): 600.00 at 12 % for 10 of 365 days is 1.97, beside the
// scenario without one.
TEST(CompareCsv, InterestDueAtClosing) {
  std::vector<Scenario> offers = TwoSmallOffers();
  offers[0].costs.closing = *ParseIsoDate("2025-12-21");
  const std::string csv = CompareCsv(offers, Compare(offers));
  for (const char* line :
       {"Interest due at closing,1.97,\r\n", "Days of interest due at closing (days),10,\r\n"})
    EXPECT_NE(csv.find(line), std::string::npos) << line << "\n" << csv;
}

} // namespace
} // namespace tarvelo
