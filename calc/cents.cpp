// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/cents.h"

#include <cmath>

#include "calc/checked.h"
#include "calc/names.h"

namespace tarvelo {

namespace {
constexpr std::pair<Rounding, std::string_view> kRoundingNames[] = {
    {Rounding::Lender, "lender"},
    {Rounding::LenderHalfEven, "lender-half-even"},
    {Rounding::LenderDown, "lender-down"},
    {Rounding::Exact, "exact"},
};
} // namespace

std::string_view RoundingName(Rounding r) {
  return NameIn(kRoundingNames, r);
}

std::optional<Rounding> ParseRounding(std::string_view name) {
  return ValueIn(kRoundingNames, name);
}

int64_t RateUnits(double percent) {
  const long double units = std::round(static_cast<long double>(percent) * kRateUnitsPerPercent);
  if (!(std::fabs(units) < 9e18L))
    ThrowOverflow();
  return static_cast<int64_t>(units);
}

int64_t RoundQuotient(__int128 num, __int128 den, Rounding rule) {
  const bool negative = num < 0;
  const __int128 n = negative ? -num : num;
  __int128 q = n / den;
  const __int128 twice = 2 * (n % den);
  switch (rule) {
  case Rounding::LenderDown:
    break;
  case Rounding::LenderHalfEven:
    if (twice > den || (twice == den && (q & 1)))
      ++q;
    break;
  case Rounding::Lender:
  case Rounding::Exact:
    if (twice >= den)
      ++q;
    break;
  }
  if (q > INT64_MAX)
    ThrowOverflow();
  return negative ? -static_cast<int64_t>(q) : static_cast<int64_t>(q);
}

int64_t RoundCents(long double cents, Rounding rule) {
  CheckedExtended(cents);
  long double whole;
  switch (rule) {
  case Rounding::LenderDown:
    whole = std::trunc(cents);
    break;
  case Rounding::LenderHalfEven: {
    const long double down = std::floor(cents);
    const long double rest = cents - down;
    whole = rest > 0.5L || (rest == 0.5L && std::fmod(down, 2.0L) != 0) ? down + 1 : down;
    break;
  }
  default:
    whole = std::round(cents);
    break;
  }
  if (!(std::fabs(whole) < 9e18L))
    ThrowOverflow();
  return static_cast<int64_t>(whole);
}

int64_t WholeCents(double dollars) {
  // Through hundredths of a cent first, so that a typed 0.125 held a hair
  // below itself in binary still rounds as the decimal typed.
  const long double units = std::round(static_cast<long double>(dollars) * 10000);
  if (!(std::fabs(units) < 9e18L))
    ThrowOverflow();
  return RoundQuotient(static_cast<int64_t>(units), 100, Rounding::Lender);
}

int64_t PercentOf(int64_t cents, double percent, Rounding rule) {
  return RoundQuotient(static_cast<__int128>(cents) * RateUnits(percent),
                       static_cast<__int128>(kRateUnitsPerPercent) * 100, rule);
}

} // namespace tarvelo
