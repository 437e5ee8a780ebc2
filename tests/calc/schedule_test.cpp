// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/schedule.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/failure.h"
#include "calc/format.h"
#include "calc/payment.h"

namespace tarvelo {
namespace {

using Row = std::array<const char*, 8>;

// term 1, rate 12, amount = currBalance = 600, 50 extra a month.
class ScheduleTest : public ::testing::Test {
protected:
  ScheduleTest() {
    in.term = "1";
    in.rate = "12";
    in.amount = "600";
    in.currBalance = "600";
    in.extraMonthly = "50";
    in.plainPayment = LoanPayment("12", false, "1", "600");
  }

  void ExpectRow(int row, const Row& cells) const {
    for (int c = 0; c < 8; ++c)
      EXPECT_EQ(grid.Cell(c, row), cells[c]) << "cell (" << c << ", " << row << ")";
  }
  void ExpectEmpty(int row) const { ExpectRow(row, Row{"", "", "", "", "", "", "", ""}); }

  ScheduleInput in;
  Grid grid;
};

TEST_F(ScheduleTest, WorkedExampleFullView) {
  FillSchedule(grid, in);
  const std::vector<std::pair<int, Row>> expected = {
      {2, {"", "", "", "", "", "", "", "$ 600"}},
      {3, {"", " 1", "$ 53.31", "$ 50.00", "$ 103.31", "$ 97.31", "$ 6.00", "$ 502.69"}},
      {4, {"", " 2", "$ 53.31", "$ 50.00", "$ 103.31", "$ 98.28", "$ 5.03", "$ 404.41"}},
      {5, {"", " 3", "$ 53.31", "$ 50.00", "$ 103.31", "$ 99.27", "$ 4.04", "$ 305.14"}},
      {6, {"", " 4", "$ 53.31", "$ 50.00", "$ 103.31", "$ 100.26", "$ 3.05", "$ 204.89"}},
      {7, {"", " 5", "$ 53.31", "$ 50.00", "$ 103.31", "$ 101.26", "$ 2.05", "$ 103.62"}},
      {8, {"", " 6", "$ 53.31", "$ 50.00", "$ 103.31", "$ 102.27", "$ 1.04", "$ 1.35"}},
      {9, {"", " 7", "$ 1.37", "$ 50.00", "$ 1.37", "$ 1.35", "$ 0.01", "$ 0.00"}},
      {10, {"", "", "", "", "", "", "", ""}},
      {11, {"Totals", "7", "", "", "$ 621.22", "$ 600.00", "$ 21.22", ""}},
      {12, {"", "", "", "", "", "", "", ""}},
      {13, {"Without", "12", "", "", "$ 639.71", "$ 600.00", "$ 39.71", ""}},
      {14, {"Extra", "", "", "", "", "", "", ""}},
      {15, {"Savings", "05 Mths", "", "", "", "", "$ 18.49", ""}},
      {16, {"", "0.42 Yrs", "", "", "", "", "", ""}},
  };
  for (const auto& [row, cells] : expected)
    ExpectRow(row, cells);
  for (int row = 17; row < 25; ++row)
    ExpectEmpty(row);
  EXPECT_EQ(grid.RowCount(), 21);
}

TEST_F(ScheduleTest, WorkedExampleSummaryView) {
  in.fullView = false;
  FillSchedule(grid, in);
  ExpectRow(2, {"Totals", "7", "", "", "$ 621.22", "$ 600.00", "$ 21.22", ""});
  ExpectEmpty(3);
  ExpectRow(4, {"Without", "12", "", "", "$ 639.71", "$ 600.00", "$ 39.71", ""});
  ExpectRow(5, {"Extra", "", "", "", "", "", "", ""});
  ExpectRow(6, {"Savings", "05 Mths", "", "", "", "", "$ 18.49", ""});
  ExpectRow(7, {"", "0.42 Yrs", "", "", "", "", "", ""});
  for (int row = 8; row < 22; ++row)
    ExpectEmpty(row);
  EXPECT_EQ(grid.RowCount(), 12);
}

TEST_F(ScheduleTest, NoExtrasRunsTheWholeTerm) {
  in.extraMonthly = "";
  FillSchedule(grid, in);
  ExpectRow(13, {"", "11", "$ 53.31", "$ 0.00", "$ 53.31", "$ 52.26", "$ 1.05", "$ 52.78"});
  ExpectRow(14, {" 1", "12", "$ 53.31", "$ 0.00", "$ 53.31", "$ 52.78", "$ 0.53", "$ 0.00"});
  ExpectEmpty(15);
  ExpectRow(16, {"Totals", "12", "", "", "$ 639.71", "$ 600.00", "$ 39.71", ""});
  for (int row = 17; row < 25; ++row)
    ExpectEmpty(row);
  EXPECT_EQ(grid.RowCount(), 21);
}

TEST_F(ScheduleTest, AnnualExtraFallsInEveryTwelfthMonth) {
  in.term = "2";
  in.extraMonthly = "";
  in.extraAnnual = "100";
  in.plainPayment = LoanPayment("12", false, "2", "600");
  FillSchedule(grid, in);
  for (int m = 1; m <= 11; ++m)
    EXPECT_EQ(grid.Cell(3, m + 2), "$ 0.00") << m;
  EXPECT_EQ(grid.Cell(0, 14), " 1");
  EXPECT_EQ(grid.Cell(3, 14), "$ 100.00");
  EXPECT_EQ(grid.Cell(3, 15), "$ 0.00");
  EXPECT_EQ(grid.Cell(1, 15), "13");
  // Paid off before month 24: the annual extra shortened the loan.
  int totalsRow = -1;
  for (int r = 2; r < grid.RowCount(); ++r)
    if (grid.Cell(0, r) == "Totals")
      totalsRow = r;
  ASSERT_GT(totalsRow, 0);
  EXPECT_EQ(grid.Cell(1, totalsRow), std::to_string(totalsRow - 4));
  EXPECT_LT(totalsRow - 4, 24);
  EXPECT_EQ(grid.Cell(0, totalsRow + 2), "Without");
  EXPECT_EQ(grid.Cell(1, totalsRow + 2), "24");
  EXPECT_EQ(grid.Cell(0, totalsRow + 4), "Savings");
  EXPECT_EQ(grid.RowCount(), totalsRow - 2 + 12);
}

struct NoSavingsCase {
  const char* name;
  std::string monthly, annual;
  const char* combined; // month 1
};

class ScheduleNoSavingsTest : public ScheduleTest,
                              public ::testing::WithParamInterface<NoSavingsCase> {};

TEST_P(ScheduleNoSavingsTest, ZeroOrNegativeExtrasCountAsNone) {
  in.extraMonthly = GetParam().monthly;
  in.extraAnnual = GetParam().annual;
  FillSchedule(grid, in);
  EXPECT_EQ(grid.Cell(4, 3), GetParam().combined);
  for (int r = 2; r < 40; ++r) {
    EXPECT_NE(grid.Cell(0, r), "Without");
    EXPECT_NE(grid.Cell(0, r), "Savings");
  }
  int totalsRow = -1;
  for (int r = 2; r < 40; ++r)
    if (grid.Cell(0, r) == "Totals")
      totalsRow = r;
  EXPECT_EQ(grid.RowCount(), totalsRow + 5);
}

INSTANTIATE_TEST_SUITE_P(Extras, ScheduleNoSavingsTest,
                         ::testing::Values(NoSavingsCase{"Zero", "0", "0", "$ 53.31"},
                                           NoSavingsCase{"NegativeMonthly", "-3", "", "$ 50.31"},
                                           NoSavingsCase{"NegativeAnnual", "", "-100", "$ 53.31"},
                                           NoSavingsCase{"Unreadable", "abc", "", "$ 53.31"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ScheduleTest, DifferentTextsSelectThePartlyPaidFigures) {
  // One trailing blank makes the texts differ; the balance is still 600.
  in.currBalance = "600 ";
  FillSchedule(grid, in);
  EXPECT_EQ(grid.Cell(7, 2), "$ 600 ");
  ExpectRow(11, {"Totals", "7", "", "", "$ 621.22", "$ 600.00", "$ 21.22", ""});
  // The plain-payment run from 600: 12 months, 39.711278 interest.
  ExpectRow(13, {"Without", "12", "", "", "$ 639.71", "$ 600.00", "$ 39.71", ""});
  ExpectRow(15, {"Savings", "05 Mths", "", "", "", "", "$ 18.49", ""});
  ExpectRow(16, {"", "0.42 Yrs", "", "", "", "", "", ""});
}

TEST_F(ScheduleTest, BalanceWithCentsStartsFromTheWholePart) {
  in.currBalance = "600.75";
  in.extraMonthly = "";
  FillSchedule(grid, in);
  EXPECT_EQ(grid.Cell(7, 2), "$ 600.75");
  EXPECT_EQ(grid.Cell(6, 3), "$ 6.00");
  EXPECT_EQ(grid.Cell(7, 3), "$ 552.69");
}

TEST_F(ScheduleTest, ZeroStartingBalancePaysOffInMonthOne) {
  in.currBalance = "0";
  FillSchedule(grid, in);
  ExpectRow(3, {"", " 1", "$ 0.00", "$ 50.00", "$ 0.00", "$ 0.00", "$ 0.00", "$ 0.00"});
  ExpectRow(5, {"Totals", "1", "", "", "$ 0.00", "$ 0.00", "$ 0.00", ""});
}

struct NoMonthCase {
  const char* name;
  std::string term;
  bool fullView;
  // Equal texts: the figures without extras are the plain payment over term x 12 months.
  Row without, savings, years;
};

class ScheduleNoMonthTest : public ScheduleTest,
                            public ::testing::WithParamInterface<NoMonthCase> {};

TEST_P(ScheduleNoMonthTest, TotalsShareRowTwo) {
  const NoMonthCase& c = GetParam();
  in.term = c.term;
  in.fullView = c.fullView;
  FillSchedule(grid, in);
  ExpectRow(2, {"Totals", "0", "", "", "$ 0.00", "$ 0.00", "$ 0.00", c.fullView ? "$ 600" : ""});
  ExpectEmpty(3);
  ExpectRow(4, c.without);
  ExpectRow(5, {"Extra", "", "", "", "", "", "", ""});
  ExpectRow(6, c.savings);
  ExpectRow(7, c.years);
  EXPECT_EQ(grid.RowCount(), 12);
}

INSTANTIATE_TEST_SUITE_P(
    Terms, ScheduleNoMonthTest,
    ::testing::Values(NoMonthCase{"ZeroFull",
                                  "0",
                                  true,
                                  {"Without", "0", "", "", "$ 0.00", "$ 0.00", "$ -600.00", ""},
                                  {"Savings", "00 Mths", "", "", "", "", "$ -600.00", ""},
                                  {"", "0.00 Yrs", "", "", "", "", "", ""}},
                      NoMonthCase{"ZeroSummary",
                                  "0",
                                  false,
                                  {"Without", "0", "", "", "$ 0.00", "$ 0.00", "$ -600.00", ""},
                                  {"Savings", "00 Mths", "", "", "", "", "$ -600.00", ""},
                                  {"", "0.00 Yrs", "", "", "", "", "", ""}},
                      NoMonthCase{"EmptyFull",
                                  "",
                                  true,
                                  {"Without", "0", "", "", "$ 0.00", "$ 0.00", "$ -600.00", ""},
                                  {"Savings", "00 Mths", "", "", "", "", "$ -600.00", ""},
                                  {"", "0.00 Yrs", "", "", "", "", "", ""}},
                      // -36 months of 53.309273 are -1919.13.
                      NoMonthCase{
                          "NegativeFull",
                          "-3",
                          true,
                          {"Without", "-36", "", "", "$ -1919.13", "$ 0.00", "$ -2519.13", ""},
                          {"Savings", "-36 Mths", "", "", "", "", "$ -2519.13", ""},
                          {"", "-3.00 Yrs", "", "", "", "", "", ""}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ScheduleTest, HugeNegativeTermComputesNoMonth) {
  // term x 12 is taken without wrapping around: far below 0, not a huge count.
  in.term = "-2147483648";
  in.extraMonthly = "";
  FillSchedule(grid, in);
  ExpectRow(2, {"Totals", "0", "", "", "$ 0.00", "$ 0.00", "$ 0.00", "$ 600"});
  EXPECT_EQ(grid.RowCount(), 7);
}

TEST_F(ScheduleTest, PaymentTooSmallLeavesPayoffAtZero) {
  in.plainPayment = 40;
  in.extraMonthly = "1";
  FillSchedule(grid, in);
  EXPECT_EQ(grid.Cell(7, 14), "$ 156.11");
  ExpectRow(16, {"Totals", "0", "", "", "$ 492.00", "$ 443.89", "$ 48.11", ""});
  ExpectRow(18, {"Without", "12", "", "", "$ 480.00", "$ 443.89", "$ -120.00", ""});
  ExpectRow(20, {"Savings", "12 Mths", "", "", "", "", "$ -168.11", ""});
  ExpectRow(21, {"", "1.00 Yrs", "", "", "", "", "", ""});
  EXPECT_EQ(grid.RowCount(), 26);
}

TEST_F(ScheduleTest, ThreeDigitMonthsSaved) {
  in.term = "30";
  in.rate = "8";
  in.amount = in.currBalance = "100000";
  in.extraMonthly = "1000";
  in.plainPayment = LoanPayment("8", false, "30", "100000");
  in.fullView = false;
  FillSchedule(grid, in);
  const int payoff = std::stoi(grid.Cell(1, 2));
  EXPECT_EQ(grid.Cell(1, 6), std::to_string(360 - payoff) + " Mths");
  EXPECT_GT(360 - payoff, 99);
}

TEST_F(ScheduleTest, PaymentBelowInterestOnAPartlyPaidLoanFails) {
  in.currBalance = "1000";
  in.plainPayment = 5; // the first month's interest is 10
  EXPECT_THROW(FillSchedule(grid, in), Failure);
  // The Totals row is written, the figures without extras are not.
  EXPECT_EQ(grid.Cell(0, 16), "Totals");
  for (int r = 17; r < 30; ++r)
    EXPECT_EQ(grid.Cell(0, r), "") << r;
  EXPECT_EQ(grid.RowCount(), 22);
}

// Far into a very long term the plain payment's principal part is below the last
// place of the balance, and the run at the plain payment stops falling.
TEST_F(ScheduleTest, VeryLongTermWithoutExtrasRunsToTheEndOfTheTerm) {
  in.term = "1000";
  in.rate = "6.5";
  in.amount = "250000";
  in.extraMonthly = "100";
  in.fullView = false;
  in.plainPayment = LoanPayment("6.5", false, "1000", "250000");
  for (const char* balance : {"250000", "250000.00"}) { // new; the same balance read as partly paid
    in.currBalance = balance;
    ASSERT_NO_THROW(FillSchedule(grid, in)) << balance;
    EXPECT_EQ(grid.Cell(1, 2), "496") << balance; // paid off in 41 years with the extra
    EXPECT_EQ(grid.Cell(0, 4), "Without") << balance;
    EXPECT_EQ(grid.Cell(1, 4), "12000") << balance;
    EXPECT_EQ(grid.Cell(1, 6), "11504 Mths") << balance;
    // The course clears the balance at the end of the term: it pays 12000
    // payments in all, of which 250000 is principal.
    EXPECT_EQ(grid.Cell(6, 4), FormatReal("$ %2.2f", 12000 * in.plainPayment - 250000)) << balance;
  }
}

TEST_F(ScheduleTest, VeryLongTermPartlyPaidFollowsThePaymentsOwnCourse) {
  in.term = "1000";
  in.rate = "6.5";
  in.amount = "";
  in.currBalance = "250000";
  in.extraMonthly = "100";
  in.fullView = false;
  const double rate = ScheduleMonthlyRate(6.5, false);
  // A payment eight units in its last place above the first month's interest:
  // its principal part (1.8e-12) is below half a unit in the last place of the
  // balance (1.5e-11), so the balance does not fall in 64-bit arithmetic.
  double payment = 250000 * rate;
  for (int i = 0; i < 8; ++i)
    payment = std::nextafter(payment, 2 * payment);
  in.plainPayment = payment;
  ASSERT_NO_THROW(FillSchedule(grid, in));

  // The same course month by month in 80-bit arithmetic, where the principal
  // part is some 60 units in the last place and the balance does fall.
  long double balance = 250000, interest = 0;
  int months = 0;
  while (balance > 0 && months < 20000) {
    ++months;
    interest += balance * rate;
    balance += balance * rate - payment;
  }
  ASSERT_LT(months, 12000); // not the term: the payment's own course
  EXPECT_EQ(grid.Cell(0, 4), "Without");
  EXPECT_NEAR(std::stod(grid.Cell(1, 4)), months, 0.005 * months);
  EXPECT_NEAR(std::stod(grid.Cell(6, 4).substr(2)), static_cast<double>(interest),
              0.005 * interest);
  // n payments pay the balance and the interest, the last one overpaying.
  const double paid = std::stod(grid.Cell(4, 4).substr(2));
  EXPECT_LE(paid, std::stod(grid.Cell(1, 4)) * payment + 0.01);
  EXPECT_GT(paid, (std::stod(grid.Cell(1, 4)) - 1) * payment);

  // Eight units below: the payment falls short of the interest by less than
  // the balance's last place, and the course never ends.
  payment = 250000 * rate;
  for (int i = 0; i < 8; ++i)
    payment = std::nextafter(payment, 0.0);
  in.plainPayment = payment;
  EXPECT_THROW(FillSchedule(grid, in), Failure);
}

TEST_F(ScheduleTest, TermBeyondTheLimitWritesNothing) {
  grid.SetCell(7, 2, "before");
  grid.SetCell(0, 50, "stale");
  grid.SetRowCount(9);
  for (const char* term : {"1001", "2147483647", "$7FFFFFFF"}) {
    in.term = term;
    EXPECT_THROW(FillSchedule(grid, in), Failure) << term;
    EXPECT_EQ(grid.Cell(7, 2), "before");
    EXPECT_EQ(grid.Cell(0, 50), "stale");
    EXPECT_EQ(grid.RowCount(), 9);
  }
  in.term = "1000";
  in.extraMonthly = "";
  in.fullView = false;
  EXPECT_NO_THROW(FillSchedule(grid, in));
}

TEST_F(ScheduleTest, LaterFailureKeepsTheClearedCellsAndRowCount) {
  grid.SetCell(0, 0, "heading");
  grid.SetCell(3, 1, "heading");
  grid.SetCell(5, 40, "stale");
  in.rate = "-300";
  EXPECT_THROW(FillSchedule(grid, in), Failure);
  EXPECT_EQ(grid.Cell(0, 0), "heading");
  EXPECT_EQ(grid.Cell(3, 1), "heading");
  EXPECT_EQ(grid.Cell(5, 40), "");
  EXPECT_EQ(grid.Cell(7, 2), "");
  EXPECT_EQ(grid.RowCount(), 22);
}

TEST_F(ScheduleTest, ARunReplacesEverythingFromRowTwo) {
  FillSchedule(grid, in); // full view, down to row 16
  in.fullView = false;
  in.extraMonthly = "";
  FillSchedule(grid, in);
  ExpectRow(2, {"Totals", "12", "", "", "$ 639.71", "$ 600.00", "$ 39.71", ""});
  for (int row = 3; row < 25; ++row)
    ExpectEmpty(row);
  EXPECT_EQ(grid.RowCount(), 7);
}

TEST_F(ScheduleTest, RegionalSeparator) {
  in.fullView = true;
  FillSchedule(grid, in, ',');
  ExpectRow(3, {"", " 1", "$ 53,31", "$ 50,00", "$ 103,31", "$ 97,31", "$ 6,00", "$ 502,69"});
  EXPECT_EQ(grid.Cell(1, 16), "0,42 Yrs");
  EXPECT_EQ(grid.Cell(7, 2), "$ 600");
}

TEST_F(ScheduleTest, RegionalSeparatorIsAcceptedInTheTexts) {
  in.rate = "12,0";
  in.extraMonthly = "50,00";
  in.fullView = true;
  FillSchedule(grid, in, ',');
  ExpectRow(3, {"", " 1", "$ 53,31", "$ 50,00", "$ 103,31", "$ 97,31", "$ 6,00", "$ 502,69"});
  ExpectRow(11, {"Totals", "7", "", "", "$ 621,22", "$ 600,00", "$ 21,22", ""});
}

TEST_F(ScheduleTest, CanadianRateUsesTheSixthRoot) {
  in.canadian = true;
  in.extraMonthly = "";
  in.plainPayment = LoanPayment("12", true, "1", "600");
  FillSchedule(grid, in);
  // (1.06)^(1/6) - 1 = 0.975879...% of 600
  EXPECT_EQ(grid.Cell(6, 3), "$ 5.86");
  EXPECT_EQ(grid.Cell(7, 14), "$ 0.00");
}

struct WithoutCase {
  const char* name;
  double balance, payment, rate;
  int32_t months;
  double interest;
};

class InterestWithoutExtraTest : public ::testing::TestWithParam<WithoutCase> {};

TEST_P(InterestWithoutExtraTest, RunsToZero) {
  const WithoutCase& c = GetParam();
  const NoExtraRun run = InterestWithoutExtra(c.balance, c.payment, c.rate);
  EXPECT_EQ(run.months, c.months);
  EXPECT_NEAR(run.interest, c.interest, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Loans, InterestWithoutExtraTest,
    ::testing::Values(WithoutCase{"ZeroBalance", 0, 10, 0.01, 0, 0},
                      WithoutCase{"NegativeBalance", -5, 10, 0.01, 0, 0},
                      WithoutCase{"ZeroRate", 100, 30, 0, 4, 0},
                      // No tolerance: the last month's interest counts in full.
                      WithoutCase{"LastMonthOverpays", 100, 60, 0.1, 2, 10 + 5},
                      WithoutCase{"NegativeRate", 100, 50, -0.5, 1, -50},
                      WithoutCase{"WorkedExample", 600, 53.309273207005027, 0.01, 12,
                                  39.71127848406028},
                      WithoutCase{"ExactlyTheBound", 1200000, 1, 0, 1200000, 0}),
    [](const auto& info) { return info.param.name; });

struct StuckCase {
  const char* name;
  double balance, payment, rate;
};

class InterestWithoutExtraStuckTest : public ::testing::TestWithParam<StuckCase> {};

TEST_P(InterestWithoutExtraStuckTest, FailsInsteadOfRunningForever) {
  const StuckCase& c = GetParam();
  EXPECT_THROW(InterestWithoutExtra(c.balance, c.payment, c.rate), Failure);
}

INSTANTIATE_TEST_SUITE_P(Loans, InterestWithoutExtraStuckTest,
                         ::testing::Values(StuckCase{"PaymentBelowInterest", 1000, 5, 0.01},
                                           StuckCase{"PaymentEqualsInterest", 1000, 10, 0.01},
                                           StuckCase{"ZeroRateZeroPayment", 1000, 0, 0},
                                           StuckCase{"NegativePayment", 1000, -1, 0},
                                           StuckCase{"PaymentLostInRounding", 1e20, 1, 0},
                                           StuckCase{"OneMonthPastTheBound", 1200001, 1, 0},
                                           StuckCase{"BalanceOverflows", 1e308, 0, 1}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tarvelo
