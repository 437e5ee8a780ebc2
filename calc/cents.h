// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvelo {

// How a plan rounds. The lender rules work in decimal: money in whole cents,
// rates as the exact decimals typed, each charge one exact product rounded
// once by the rule. Exact keeps the schedule page's doubles.
enum class Rounding { Lender, LenderHalfEven, LenderDown, Exact };
constexpr Rounding kRoundings[] = {Rounding::Lender, Rounding::LenderHalfEven, Rounding::LenderDown,
                                   Rounding::Exact};
// lender, lender-half-even, lender-down, exact.
std::string_view RoundingName(Rounding r);
std::optional<Rounding> ParseRounding(std::string_view name);

// A rate in percent as an exact decimal, in units of 10^-8 percent: the
// typed 4.241 is 424,100,000 units. Rates are at most 100 percent.
constexpr int64_t kRateUnitsPerPercent = 100'000'000;
int64_t RateUnits(double percent);

// The whole number nearest num / den by the rule (den > 0; Exact rounds half
// away from zero, as the lender rule does). Throws Failure when it does not fit.
int64_t RoundQuotient(__int128 num, __int128 den, Rounding rule);
// A value already in cents (a binary double) to a whole number of cents by
// the rule; the schedule's doubles are never exact ties.
int64_t RoundCents(long double cents, Rounding rule);

// Dollars as typed, to whole cents (half away from zero).
int64_t WholeCents(double dollars);
// `percent` of `cents`, one product rounded once: 2 % of 1,925,625.25 is 38,512.51.
int64_t PercentOf(int64_t cents, double percent, Rounding rule);

} // namespace tarvelo
