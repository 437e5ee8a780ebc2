// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/apr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/failure.h"
#include "calc/format.h"

namespace tarvelo {
namespace {

// The worked examples of Regulation Z, 12 CFR part 1026, Appendix J, paragraph
// (c)(1) "Single advance transaction, with or without an odd first period, and
// otherwise regular". The appendix shows each APR to two decimals.
struct AppendixJCase {
  std::string example;
  double advance, payment;
  int count;
  Date advanceDate, firstPayment;
  UnitPeriod unit;
  std::string apr;
};

class AppendixJTest : public ::testing::TestWithParam<AppendixJCase> {};

TEST_P(AppendixJTest, DatedExampleGivesThePublishedRate) {
  const AppendixJCase& c = GetParam();
  const FirstPeriod first = FirstPeriodBetween(c.advanceDate, c.firstPayment, c.unit);
  const double apr =
      ActuarialApr(c.advance, RegularPayments(c.payment, c.count, first), c.unit.PerYear());
  EXPECT_EQ(FormatReal("%.2f", apr), c.apr) << c.example;
}

INSTANTIATE_TEST_SUITE_P(
    RegulationZ, AppendixJTest,
    ::testing::Values(
        // (c)(1)(i) monthly payments, regular first period: 1-10-78 to 2-10-78.
        AppendixJCase{"(c)(1)(i)",
                      5000,
                      230,
                      24,
                      Date{1978, 1, 10},
                      Date{1978, 2, 10},
                      {UnitPeriod::Months, 1},
                      "9.69"},
        // (c)(1)(ii) monthly payments, long first period: 2-10-78 to 4-1-78.
        AppendixJCase{"(c)(1)(ii)",
                      6000,
                      200,
                      36,
                      Date{1978, 2, 10},
                      Date{1978, 4, 1},
                      {UnitPeriod::Months, 1},
                      "11.82"},
        // (c)(1)(iv) quarterly payments, long first period: 5-23-78 to 10-1-78.
        AppendixJCase{"(c)(1)(iv)",
                      10000,
                      385,
                      40,
                      Date{1978, 5, 23},
                      Date{1978, 10, 1},
                      {UnitPeriod::Months, 3},
                      "8.97"},
        // (c)(1)(v) weekly payments, long first period: 3-20-78 to 4-21-78.
        AppendixJCase{"(c)(1)(v)",
                      500,
                      17.60,
                      30,
                      Date{1978, 3, 20},
                      Date{1978, 4, 21},
                      {UnitPeriod::Weeks, 1},
                      "14.96"}));

// The odd first periods those examples work with: whole unit-periods counted
// back from the first payment, the rest in days at 30 a month or 7 a week.
TEST(FirstPeriodTest, CountsBackFromTheFirstPayment) {
  struct Case {
    Date start, first;
    UnitPeriod unit;
    int periods;
    std::string fraction;
  };
  const Case cases[] = {
      {Date{1978, 1, 10}, Date{1978, 2, 10}, {UnitPeriod::Months, 1}, 1, "0.0000"},
      {Date{1978, 2, 10}, Date{1978, 4, 1}, {UnitPeriod::Months, 1}, 1, "0.6333"}, // 19 days
      {Date{1978, 5, 23},
       Date{1978, 10, 1},
       {UnitPeriod::Months, 3},
       1,
       "0.4333"},                                                                  // 1 month 9 days
      {Date{1978, 3, 20}, Date{1978, 4, 21}, {UnitPeriod::Weeks, 1}, 4, "0.5714"}, // 4 days
      // The 31st steps back to the end of a shorter month.
      {Date{2024, 1, 31}, Date{2024, 3, 31}, {UnitPeriod::Months, 1}, 2, "0.0000"},
      {Date{2024, 2, 29}, Date{2024, 3, 31}, {UnitPeriod::Months, 1}, 1, "0.0000"},
      // Thirty odd days in a 31-day month make a whole period.
      {Date{2024, 1, 1}, Date{2024, 1, 31}, {UnitPeriod::Months, 1}, 1, "0.0000"},
  };
  for (const Case& c : cases) {
    const FirstPeriod f = FirstPeriodBetween(c.start, c.first, c.unit);
    EXPECT_EQ(f.periods, c.periods) << c.first.Iso();
    EXPECT_EQ(FormatReal("%.4f", f.fraction), c.fraction) << c.first.Iso();
  }
  EXPECT_THROW(FirstPeriodBetween(Date{2024, 3, 1}, Date{2024, 3, 1}, {}), Failure);
  EXPECT_THROW(FirstPeriodBetween(Date{2024, 3, 1}, Date{2024, 2, 1}, {}), Failure);
}

// (c)(1)(iii) semimonthly payments, short first period (2-23-78 to 3-1-78):
// the appendix counts the six odd days as 6/15 of a half month, no whole one.
TEST(ActuarialAprTest, SemimonthlyExampleWithItsOddPeriod) {
  const double apr = ActuarialApr(5000, RegularPayments(219.17, 24, {0, 6.0L / 15}), 24);
  EXPECT_EQ(FormatReal("%.2f", apr), "10.34");
}

TEST(ActuarialAprTest, EqualsTheNoteRateWithoutCharges) {
  // 200,000 at 6 % over 30 years is 1,199.10 a month; the APR of that stream
  // is the note rate, to the cent's rounding.
  const double apr = ActuarialApr(200000, RegularPayments(1199.101050304, 360), 12);
  EXPECT_NEAR(apr, 6.0, 1e-9);
}

TEST(ActuarialAprTest, RefusesStreamsWithoutARate) {
  EXPECT_THROW(ActuarialApr(0, RegularPayments(100, 12), 12), Failure);
  EXPECT_THROW(ActuarialApr(1000, {}, 12), Failure);
  EXPECT_THROW(ActuarialApr(1000, RegularPayments(0, 12), 12), Failure);
  EXPECT_THROW(ActuarialApr(1000, RegularPayments(-5, 12), 12), Failure);
  EXPECT_THROW(ActuarialApr(1000, {{1000, 0, 0}}, 12), Failure); // paid at the start
  // Paid back less than was lent: a negative rate, still a rate.
  EXPECT_LT(ActuarialApr(1000, RegularPayments(80, 12), 12), 0);
}

TEST(ActuarialAprTest, LongStreamsStayFinite) {
  // 1,000 years of monthly payments: powers of the discount factor underflow.
  const double apr = ActuarialApr(250000, RegularPayments(1700, 12000), 12);
  EXPECT_NEAR(apr, 1700.0 * 12 / 250000 * 100, 1e-6);
}

TEST(DisclosureTest, PointsAndFeesRaiseTheRateAboveTheNoteRate) {
  // 200,000 at 6 %, 30 years, 1 point and 1,500 of prepaid finance charges,
  // 800 of other closing costs (no finance charge).
  const std::vector<double> payments(360, 1199.10);
  const double interest = 1199.10 * 360 - 200000;
  UpfrontCosts costs;
  costs.pointsPercent = 1;
  costs.prepaid = 1500;
  costs.other = 800;
  const Disclosure d = Disclose(200000, payments, interest, costs);
  EXPECT_EQ(FormatReal("%.2f", d.amountFinanced), "196500.00");
  EXPECT_EQ(FormatReal("%.2f", d.totalOfPayments), "435176.00");
  EXPECT_EQ(FormatReal("%.2f", d.financeCharge), "235176.00");
  EXPECT_EQ(FormatReal("%.3f", d.tip), "115.838");
  EXPECT_GT(d.apr, 6.1);
  EXPECT_LT(d.apr, 6.2);
  // Appendix J's equation, summed term by term: the payments discounted at
  // the APR come to the amount financed.
  const long double i = d.apr / 1200;
  long double present = 0, discount = 1;
  for (int k = 1; k <= 360; ++k) {
    discount /= 1 + i;
    present += 1199.10L * discount;
  }
  EXPECT_NEAR(static_cast<double>(present), d.amountFinanced, 0.005);
}

} // namespace
} // namespace tarvelo
