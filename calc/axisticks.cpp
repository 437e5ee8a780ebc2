// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/axisticks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tarvelo {

int AxisTicks::Intervals() const {
  return step > 0 ? static_cast<int>(std::lround((high - low) / step)) : 0;
}

double NiceStep(double x) {
  if (!(x > 0) || !std::isfinite(x))
    return 1;
  const double magnitude = std::pow(10.0, std::floor(std::log10(x)));
  const double f = x / magnitude;
  // A hair of slack: 0.3 / 3 must stay 0.1, not become 0.2.
  constexpr double kSlack = 1e-9;
  return (f <= 1 + kSlack ? 1 : f <= 2 + kSlack ? 2 : f <= 5 + kSlack ? 5 : 10) * magnitude;
}

namespace {

// `value` / `step`, rounded the way `round` does, except that a quotient a
// rounding error away from a whole number is that number: 0.3 / 0.1 is 3.
double Steps(double value, double step, double (*round)(double)) {
  const double whole = std::round(value / step);
  if (std::abs(value - whole * step) <= 1e-9 * std::abs(value))
    return whole;
  return round(value / step);
}

} // namespace

AxisTicks NiceTicks(double low, double high, int maxIntervals, double smallestStep) {
  if (!std::isfinite(low) || !std::isfinite(high))
    return {};
  if (low > high)
    std::swap(low, high);
  maxIntervals = std::max(1, maxIntervals);
  // Sums near the largest double would make the span infinite.
  constexpr double kLimit = std::numeric_limits<double>::max() / 16;
  low = std::clamp(low, -kLimit, kLimit);
  high = std::clamp(high, -kLimit, kLimit);
  double step = NiceStep(std::max((high - low) / maxIntervals, smallestStep));
  if (high == low)
    step = NiceStep(std::max(
        {std::abs(high) / maxIntervals, smallestStep, std::numeric_limits<double>::min()}));
  // The data's ends rounded out may need one more step than the span does:
  // take the next nice step until they fit (a few rounds at most).
  for (int round = 0; round < 8; ++round) {
    AxisTicks ticks{Steps(low, step, std::floor) * step, Steps(high, step, std::ceil) * step, step};
    if (ticks.high <= ticks.low)
      ticks.high = ticks.low + step;
    if (ticks.Intervals() <= maxIntervals)
      return ticks;
    step = NiceStep(step * 1.5);
  }
  return {low, high, high - low};
}

int StepDecimals(double step, int most) {
  int decimals = 0;
  // 0.25 needs 2; 0.1 needs 1; 5 needs none.
  while (decimals < most && std::abs(step - std::round(step)) > 1e-9 * std::max(1.0, step)) {
    step *= 10;
    ++decimals;
  }
  return decimals;
}

} // namespace tarvelo
