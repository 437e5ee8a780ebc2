// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/offset.h"

#include <algorithm>

#include "calc/failure.h"

namespace tarvelo {

int64_t OffsetInterest(int64_t balance, int64_t rate, const std::vector<OffsetBalance>& offsets,
                       const Date& from, const Date& to, int daysInYear, Rounding rule) {
  constexpr int64_t kMaxCents = 100'000'000'000'000; // a trillion dollars
  if (balance < 0 || balance > kMaxCents || rate < 0 || rate > 100 * kRateUnitsPerPercent)
    throw Failure("The balance or the rate is out of range.");
  if (daysInYear != 360 && daysInYear != 365 && daysInYear != 366)
    throw Failure("A year counts 360, 365 or 366 days.");
  if (!from.IsValid() || !to.IsValid() || to < from)
    throw Failure("The interest period must end on or after its start.");
  if (offsets.size() > static_cast<size_t>(kMaxOffsetBalances))
    throw Failure("An offset account takes at most 100000 dated balances.");
  for (size_t k = 0; k < offsets.size(); ++k) {
    if (offsets[k].cents < 0 || offsets[k].cents > kMaxCents || !offsets[k].date.IsValid())
      throw Failure("An offset balance must be a date and an amount of 0 or more.");
    if (k > 0 && !(offsets[k - 1].date < offsets[k].date))
      throw Failure("The offset balances must be in date order, one a date.");
  }
  // Σ days × (balance − offset) over the stretches where the offset holds.
  __int128 balanceDays = 0;
  int64_t day = from.Days(), held = 0;
  size_t next = 0;
  for (; next < offsets.size() && offsets[next].date.Days() <= day; ++next)
    held = offsets[next].cents;
  while (day < to.Days()) {
    const int64_t until =
        next < offsets.size() ? std::min(offsets[next].date.Days(), to.Days()) : to.Days();
    balanceDays += static_cast<__int128>(until - day) * std::max<int64_t>(0, balance - held);
    day = until;
    if (next < offsets.size() && offsets[next].date.Days() == day)
      held = offsets[next++].cents;
  }
  return RoundQuotient(balanceDays * rate,
                       static_cast<__int128>(kRateUnitsPerPercent) * 100 * daysInYear, rule);
}

} // namespace tarvelo
