// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/date.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

Date D(const char* iso) {
  return *ParseIsoDate(iso);
}

TEST(Date, CivilArithmetic) {
  EXPECT_EQ(D("1970-01-01").Days(), 0);
  EXPECT_EQ(D("2000-03-01").Days() - D("2000-02-28").Days(), 2); // 2000 is a leap year
  EXPECT_EQ(D("1900-03-01").Days() - D("1900-02-28").Days(), 1); // 1900 is not
  for (const char* iso : {"0001-01-01", "1969-12-31", "2024-02-29", "9999-12-31"})
    EXPECT_EQ(Date::FromDays(D(iso).Days()).Iso(), iso);
  EXPECT_EQ(D("2024-12-25").AddDays(7).Iso(), "2025-01-01");
}

TEST(Date, MonthsClampToTheMonthEnd) {
  EXPECT_EQ(D("2024-01-31").AddMonths(1).Iso(), "2024-02-29");
  EXPECT_EQ(D("2025-01-31").AddMonths(1).Iso(), "2025-02-28");
  EXPECT_EQ(D("2025-01-31").AddMonths(2).Iso(),
            "2025-03-31"); // from the first date, not the clamped one
  EXPECT_EQ(D("2025-03-31").AddMonths(-1).Iso(), "2025-02-28");
  EXPECT_EQ(D("2025-11-15").AddMonths(14).Iso(), "2027-01-15");
  EXPECT_EQ(MonthsUntil(D("2025-01-31"), D("2025-02-28")), 1);
  EXPECT_EQ(MonthsUntil(D("2025-01-15"), D("2025-03-16")), 3);
  EXPECT_EQ(MonthsUntil(D("2025-01-15"), D("2025-01-15")), 0);
}

TEST(Date, OnlyStrictIsoDatesOfRealDays) {
  for (const char* bad : {"", "2025-02-29", "2025-13-01", "2025-00-10", "2025-1-01", "2025/01/01",
                          "0000-01-01", "20250101", "2025-01-01 ", "+025-01-01", "2025-04-31"})
    EXPECT_FALSE(ParseIsoDate(bad)) << bad;
  EXPECT_TRUE(ParseIsoDate("2024-02-29"));
}

} // namespace
} // namespace tarvelo
