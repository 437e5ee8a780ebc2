// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Interest charged on the loan balance less an offset account.
#include <gtest/gtest.h>

#include <random>

#include "calc/failure.h"
#include "calc/offset.h"

namespace tarvelo {
namespace {

Date D(const char* iso) {
  return *ParseIsoDate(iso);
}

// 350,000 at 4.14 % for a 365-day year: 14,490 of interest; with 15,000 in
// the offset account it is charged on 335,000: 13,869 (worked by hand in
// decimal: 335,000 × 0.0414).
struct OffsetCase {
  const char* what;
  std::vector<OffsetBalance> offsets;
  const char *from, *to;
  int64_t expect;
};

class OffsetYear : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetYear, Interest) {
  const OffsetCase& c = GetParam();
  EXPECT_EQ(OffsetInterest(35'000'000, RateUnits(4.14), c.offsets, D(c.from), D(c.to)), c.expect)
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OffsetYear,
    ::testing::Values(
        OffsetCase{"no offset", {}, "2027-01-01", "2028-01-01", 1'449'000},
        OffsetCase{"15,000 all year",
                   {{D("2026-06-01"), 1'500'000}},
                   "2027-01-01",
                   "2028-01-01",
                   1'386'900},
        // Half the year (July 2 on, 183 of 365 days) with 15,000: 14,490 − 15,000 × 4.14 % ×
        // 183/365.
        OffsetCase{
            "from July 2", {{D("2027-07-02"), 1'500'000}}, "2027-01-01", "2028-01-01", 1'417'865},
        // The other 182 days: 14,490 − 15,000 × 4.14 % × 182/365.
        OffsetCase{"paid back out on July 2",
                   {{D("2027-01-01"), 1'500'000}, {D("2027-07-02"), 0}},
                   "2027-01-01",
                   "2028-01-01",
                   1'418'035},
        OffsetCase{
            "more than the loan", {{D("2027-01-01"), 50'000'000}}, "2027-01-01", "2028-01-01", 0},
        OffsetCase{"no days", {}, "2027-03-01", "2027-03-01", 0},
        // One day: 335,000 × 4.14 % / 365 = 37.9972…
        OffsetCase{"one day", {{D("2027-01-01"), 1'500'000}}, "2027-03-01", "2027-03-02", 3800}));

// Split anywhere, a period's interest is its parts' to a cent each; with
// every balance in the account it is the plain loan's.
TEST(Offset, RandomPeriodsSplitAndAddUp) {
  std::mt19937_64 gen(350);
  for (int trial = 0; trial < 300; ++trial) {
    const int64_t balance = static_cast<int64_t>(gen() % 100'000'000);
    const int64_t rate = static_cast<int64_t>(gen() % (15 * kRateUnitsPerPercent));
    const Date from = D("2027-01-01").AddDays(static_cast<int64_t>(gen() % 400));
    const Date to = from.AddDays(static_cast<int64_t>(gen() % 800));
    const Date mid = from.AddDays((to.Days() - from.Days()) / 2);
    std::vector<OffsetBalance> offsets;
    Date d = D("2026-12-01");
    for (int k = static_cast<int>(gen() % 6); k > 0; --k) {
      d = d.AddDays(1 + static_cast<int64_t>(gen() % 300));
      offsets.push_back({d, static_cast<int64_t>(gen() % 20'000'000)});
    }
    const int64_t whole = OffsetInterest(balance, rate, offsets, from, to);
    const int64_t parts = OffsetInterest(balance, rate, offsets, from, mid) +
                          OffsetInterest(balance, rate, offsets, mid, to);
    ASSERT_LE(std::abs(whole - parts), 1) << trial;
    const int64_t plain = OffsetInterest(balance, rate, {}, from, to);
    ASSERT_LE(whole, plain) << trial;
    const __int128 exact = static_cast<__int128>(balance) * rate * (to.Days() - from.Days());
    const __int128 den = static_cast<__int128>(kRateUnitsPerPercent) * 100 * 365;
    ASSERT_EQ(plain, static_cast<int64_t>((2 * exact + den) / (2 * den))) << trial;
  }
}

TEST(Offset, RefusesBadInput) {
  const Date a = D("2027-01-01"), b = D("2028-01-01");
  EXPECT_THROW(OffsetInterest(-1, 0, {}, a, b), Failure);
  EXPECT_THROW(OffsetInterest(100, RateUnits(101), {}, a, b), Failure);
  EXPECT_THROW(OffsetInterest(100, 0, {}, b, a), Failure);
  EXPECT_THROW(OffsetInterest(100, 0, {}, a, b, 364), Failure);
  EXPECT_THROW(OffsetInterest(100, 0, {{b, 1}, {a, 1}}, a, b), Failure);
  EXPECT_THROW(OffsetInterest(100, 0, {{a, -1}}, a, b), Failure);
}

} // namespace
} // namespace tarvelo
