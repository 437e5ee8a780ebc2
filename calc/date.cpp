// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/date.h"

#include <cstdio>

namespace tarvelo {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12)
    return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool Date::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

// The civil-day conversions of H. Hinnant's "chrono-Compatible Low-Level Date
// Algorithms" (eras of 400 years, March-based years).
int64_t Date::Days() const {
  const int64_t y = int64_t(year) - (month <= 2);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Date Date::FromDays(int64_t days) {
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  Date d;
  d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2));
  return d;
}

Date Date::AddMonths(int64_t months) const {
  const int64_t index = int64_t(year) * 12 + (month - 1) + months;
  int64_t y = index / 12, m = index % 12;
  if (m < 0) {
    m += 12;
    --y;
  }
  Date d;
  d.year = static_cast<int>(y);
  d.month = static_cast<int>(m + 1);
  const int last = DaysInMonth(d.year, d.month);
  d.day = day < last ? day : last;
  return d;
}

std::string Date::Iso() const {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::optional<Date> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-')
    return std::nullopt;
  auto number = [&](size_t from, size_t count, int& out) {
    out = 0;
    for (size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9')
        return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  Date d;
  if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day) || !d.IsValid())
    return std::nullopt;
  return d;
}

int64_t MonthsUntil(const Date& from, const Date& to) {
  if (!(from < to))
    return 0;
  const int64_t m = (int64_t(to.year) * 12 + to.month) - (int64_t(from.year) * 12 + from.month);
  return from.AddMonths(m) >= to ? m : m + 1;
}

} // namespace tarvelo
