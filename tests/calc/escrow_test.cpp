// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The escrow account's aggregate analysis: the published example, the yearly
// analysis against a current balance, refusals, and random years checked
// against what the regulation asks of the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "calc/escrow.h"
#include "calc/failure.h"

namespace tarvelo {
namespace {

Date D(const char* iso) {
  return *ParseIsoDate(iso);
}

// Regulation X, 12 CFR part 1024, Appendix E, I. Example Illustrating
// Aggregate Analysis: 360 school taxes on September 20, county taxes 500 on
// July 25 and 700 on December 10, settlement May 15, first payment July 1.
EscrowInput AppendixE(int cushionMonths) {
  EscrowInput in;
  in.bills = {{D("2027-07-25"), 50000, "county"},
              {D("2027-09-20"), 36000, "school"},
              {D("2027-12-10"), 70000, "county"}};
  in.start = D("2027-05-15");
  in.firstPayment = D("2027-07-01");
  in.cushionMonths = cushionMonths;
  return in;
}

struct AppendixStep {
  const char* what;
  int cushionMonths;
  int64_t balances[13]; // June, then July to June, in dollars
};

class EscrowAppendixE : public ::testing::TestWithParam<AppendixStep> {};

TEST_P(EscrowAppendixE, PublishedBalances) {
  const AppendixStep& s = GetParam();
  const EscrowAnalysis a = AnalyseEscrow(AppendixE(s.cushionMonths));
  EXPECT_EQ(a.deposit, 13000);
  ASSERT_EQ(a.months.size(), 13u);
  EXPECT_EQ(a.months[0].year, 2027);
  EXPECT_EQ(a.months[0].month, 6);
  EXPECT_EQ(a.months[12].year, 2028);
  EXPECT_EQ(a.months[12].month, 6);
  for (int k = 0; k < 13; ++k)
    EXPECT_EQ(a.months[k].balance, s.balances[k] * 100) << s.what << " month " << k;
  EXPECT_EQ(a.initialBalance, s.balances[0] * 100);
  EXPECT_EQ(a.lowest, s.balances[6] * 100);
  EXPECT_EQ(a.lowestYear, 2027);
  EXPECT_EQ(a.lowestMonth, 12);
  EXPECT_EQ(a.shortage, a.initialBalance); // nothing held at settlement
  EXPECT_EQ(a.surplus, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, EscrowAppendixE,
                         ::testing::Values(AppendixStep{"step 2, adjusted trial balance",
                                                        0,
                                                        {780, 410, 540, 310, 440, 570, 0, 130, 260,
                                                         390, 520, 650, 780}},
                                           AppendixStep{"step 3, with the cushion",
                                                        2,
                                                        {1040, 670, 800, 570, 700, 830, 260, 390,
                                                         520, 650, 780, 910, 1040}}));

// The yearly analysis: what the account holds against what it needs. A
// shortage is spread over the next twelve deposits, rounded up to the cent.
struct YearCase {
  int64_t current, shortage, surplus, newDeposit;
};

class EscrowYear : public ::testing::TestWithParam<YearCase> {};

TEST_P(EscrowYear, ShortageOrSurplus) {
  EscrowInput in = AppendixE(2);
  in.currentBalance = GetParam().current;
  const EscrowAnalysis a = AnalyseEscrow(in);
  EXPECT_EQ(a.shortage, GetParam().shortage);
  EXPECT_EQ(a.surplus, GetParam().surplus);
  EXPECT_EQ(a.newDeposit, GetParam().newDeposit);
}

INSTANTIATE_TEST_SUITE_P(Balances, EscrowYear,
                         ::testing::Values(YearCase{104000, 0, 0, 13000},
                                           YearCase{90000, 14000, 0, 14167}, // 140 / 12 = 11.666…
                                           YearCase{103988, 12, 0, 13001},   // 0.12 / 12 = 0.01
                                           YearCase{103989, 11, 0, 13001},   // up, not to nearest
                                           YearCase{120000, 0, 16000, 13000}));

TEST(Escrow, BillsLateInTheYearNeedOnlyTheCushion) {
  EscrowInput in;
  in.bills = {{D("2028-06-20"), 120000, "insurance"}};
  in.start = D("2027-05-15");
  in.firstPayment = D("2027-07-01");
  const EscrowAnalysis a = AnalyseEscrow(in);
  EXPECT_EQ(a.deposit, 10000);
  EXPECT_EQ(a.initialBalance, 20000);
  EXPECT_EQ(a.lowest, 20000);
  EXPECT_EQ(a.lowestMonth, 6); // the month before the first deposit, and again at the end
  EXPECT_EQ(a.lowestYear, 2027);
}

TEST(Escrow, BillsBeforeTheFirstDepositComeFromTheInitialBalance) {
  EscrowInput in;
  in.bills = {{D("2027-05-20"), 60000, "tax"}, {D("2027-11-01"), 60000, "tax"}};
  in.start = D("2027-05-15");
  in.firstPayment = D("2027-07-01");
  const EscrowAnalysis a = AnalyseEscrow(in);
  EXPECT_EQ(a.months[0].paidOut, 60000);
  EXPECT_EQ(a.deposit, 10000);
  // Trial: June −600, +100 a month to −200 in October, November −700.
  EXPECT_EQ(a.initialBalance, 70000 + 20000);
  EXPECT_EQ(a.lowest, 20000);
  EXPECT_EQ(a.lowestMonth, 11);
}

TEST(Escrow, RefusesWhatCannotBeAnalysed) {
  const auto refused = [](auto change) {
    EscrowInput in = AppendixE(2);
    change(in);
    EXPECT_THROW(AnalyseEscrow(in), Failure);
  };
  refused([](EscrowInput& in) { in.cushionMonths = 3; });
  refused([](EscrowInput& in) { in.firstPayment = in.start; });
  refused([](EscrowInput& in) { in.bills.push_back({D("2028-07-01"), 100, "next year"}); });
  refused([](EscrowInput& in) { in.bills.push_back({D("2027-05-14"), 100, "before settlement"}); });
  refused([](EscrowInput& in) { in.bills[0].cents = -1; });
  refused([](EscrowInput& in) { in.bills.assign(kMaxEscrowBills + 1, in.bills[0]); });
}

// Random years: the projection must never fall below the cushion, must reach
// it (or start at it when nothing is owed early), must hold a sixth of the
// bills at most, and every month must be the last one plus its deposit less
// the bills dated in it, worked here from the bills themselves.
TEST(Escrow, RandomYearsKeepTheRegulationsRule) {
  std::mt19937_64 gen(1024);
  for (int trial = 0; trial < 500; ++trial) {
    EscrowInput in;
    in.start = Date{2027, 1 + static_cast<int>(gen() % 12), 1 + static_cast<int>(gen() % 28)};
    in.firstPayment = in.start.AddDays(1 + static_cast<int64_t>(gen() % 75));
    in.cushionMonths = static_cast<int>(gen() % 3);
    const int64_t span = in.firstPayment.AddMonths(12).Days() - in.start.Days();
    int64_t total = 0;
    for (int k = static_cast<int>(gen() % 8); k > 0; --k) {
      EscrowBill b{in.start.AddDays(static_cast<int64_t>(gen() % span)),
                   static_cast<int64_t>(gen() % 500'000), "bill"};
      total += b.cents;
      in.bills.push_back(b);
    }
    const EscrowAnalysis a = AnalyseEscrow(in);
    ASSERT_LE(std::abs(a.deposit * 12 - total), 6) << trial;
    ASSERT_LE(a.cushion * 6, total) << trial;
    int64_t low = a.initialBalance, balance = a.initialBalance;
    for (size_t m = 0; m < a.months.size(); ++m) {
      const EscrowMonth& row = a.months[m];
      int64_t out = 0;
      for (const EscrowBill& b : in.bills)
        if ((b.date.year == row.year && b.date.month == row.month) ||
            (m == 0 && b.date < Date{row.year, row.month, 1}))
          out += b.cents;
      balance = (m == 0 ? a.initialBalance : balance + a.deposit) - out;
      ASSERT_EQ(row.balance, balance) << trial << " month " << m;
      low = std::min(low, balance);
    }
    ASSERT_GE(low, a.cushion) << trial;
    ASSERT_EQ(a.lowest, low) << trial;
    ASSERT_TRUE(low == a.cushion || a.initialBalance - a.months[0].paidOut == a.cushion) << trial;
  }
}

} // namespace
} // namespace tarvelo
