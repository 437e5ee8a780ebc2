// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo {

// A day of the proleptic Gregorian calendar, years 1 to 9999 (what ISO
// YYYY-MM-DD writes). The default value is no date at all (IsValid false).
struct Date {
  int year = 0, month = 0, day = 0;

  bool IsValid() const;
  // Days since 1970-01-01 (negative before it).
  int64_t Days() const;
  static Date FromDays(int64_t days);

  // `months` later (or earlier), on the same day of the month or, when that
  // month is shorter, its last day: 2024-01-31 + 1 month is 2024-02-29.
  Date AddMonths(int64_t months) const;
  Date AddDays(int64_t days) const { return FromDays(Days() + days); }

  // "YYYY-MM-DD".
  std::string Iso() const;

  friend auto operator<=>(const Date&, const Date&) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Strictly "YYYY-MM-DD" naming a real day of the years 1 to 9999; nothing else.
std::optional<Date> ParseIsoDate(std::string_view text);

// Whole months from `from` to `to` counted the way AddMonths steps: the
// smallest m with from.AddMonths(m) >= to (0 when `to` is not after `from`).
int64_t MonthsUntil(const Date& from, const Date& to);

} // namespace tarvelo
