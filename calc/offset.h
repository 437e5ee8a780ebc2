// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "calc/cents.h"
#include "calc/date.h"

namespace tarvelo {

// What an offset account holds from a date on (until the next dated balance).
struct OffsetBalance {
  Date date;
  int64_t cents = 0;
};

constexpr int kMaxOffsetBalances = 100000;

// The interest on a loan balance for the days from `from` up to `to` when the
// lender charges it on the balance less the offset account (never below
// nothing), day by day on actual/`daysInYear`, summed exactly and rounded
// once by the rule. Offsets must be in date order; before the first one the
// account holds nothing. Throws Failure for bad input.
int64_t OffsetInterest(int64_t balanceCents, int64_t rateUnits,
                       const std::vector<OffsetBalance>& offsets, const Date& from, const Date& to,
                       int daysInYear = 365, Rounding rule = Rounding::Lender);

} // namespace tarvelo
