// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvelo {

// A chart axis's range and tick step: the step is 1, 2 or 5 times a power of
// ten, and the range runs from a multiple of it at or below the data's lowest
// value to the first multiple at or above its highest, in at most
// `maxIntervals` steps. A $300k loan gets 0, 100k, 200k, 300k.
struct AxisTicks {
  double low = 0;
  double high = 1;
  double step = 1;
  int Intervals() const;
};

// The ticks for data from `low` to `high` (in either order). The step is never
// below `smallestStep` (a cent, for money); data that does not span a step
// gets one step. Non-finite data gives 0 to 1.
AxisTicks NiceTicks(double low, double high, int maxIntervals = 5, double smallestStep = 0);

// 1, 2 or 5 times a power of ten, at least `x` (1 for what is not a positive number).
double NiceStep(double x);

// How many decimals a tick label needs to show multiples of `step` exactly
// (0 for whole steps), at most `most`.
int StepDecimals(double step, int most = 6);

} // namespace tarvelo
