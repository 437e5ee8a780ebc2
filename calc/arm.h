// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "calc/apr.h"
#include "calc/date.h"
#include "calc/plan.h"

namespace tarvelo {

// An adjustable rate as a note writes it. Rates are exact decimals in rate
// units (calc/cents.h); the plan's own rate is the initial rate.
struct ArmTerms {
  int64_t margin = 0;
  int32_t firstChangeMonths = 60; // after the first payment: the first payment at the new rate
  int32_t everyMonths = 12;
  int64_t initialCap = 0, periodicCap = 0, lifetimeCap = 0; // a cap of 0 is none
  int64_t floor = 0;                                        // the rate never goes below it
  enum class Round { Nearest, Up, Down } round = Round::Nearest;
  int64_t step = kRateUnitsPerPercent / 8; // 0: not rounded
};

// An index value from a date on (the latest dated on or before an
// adjustment applies at it).
struct IndexValue {
  Date date;
  int64_t rate = 0;
};

struct ArmChange {
  Date date; // the first payment at this rate
  int64_t rate = 0;
};

// The rate at each adjustment while the term runs. With no index path it is
// the worst case Regulation Z discloses: the largest increase the caps allow
// at every adjustment. Throws Failure for terms out of range, or an index
// path that is empty at the first adjustment, out of date order, or above
// 100 %.
std::vector<ArmChange> ArmRates(const Plan& plan, const ArmTerms& terms,
                                const std::vector<IndexValue>& index);

// The plan with its rate changes replaced by the adjustments that change the
// rate, each re-amortising over the remaining term.
Plan WithArm(const Plan& plan, const std::vector<ArmChange>& changes);

// The disclosure of a variable-rate offer: as Regulation Z asks, the index
// at consummation holds for the whole term (the initial rate, then the fully
// indexed rate as the caps reach it).
Disclosure ArmDisclosure(const Plan& plan, const ArmTerms& terms, int64_t indexAtConsummation,
                         const UpfrontCosts& costs);

} // namespace tarvelo
