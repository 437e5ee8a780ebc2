// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>

namespace tarvelo {

// Floating-point failures end a computation: these throw Failure instead of
// yielding an infinity or NaN ("Floating point overflow", "Floating point
// division by zero", "Invalid floating point operation").
[[noreturn]] void ThrowOverflow();
[[noreturn]] void ThrowInvalid();
[[noreturn]] void ThrowDivisionByZero();

// Inline on purpose: an 80-bit value passed to a call goes through memory,
// and the keystroke path checks a dozen of them.
[[gnu::always_inline]] inline long double CheckedExtended(long double value) {
  if (std::isnan(value))
    ThrowInvalid();
  if (std::isinf(value))
    ThrowOverflow();
  return value;
}

[[gnu::always_inline]] inline double Checked(long double value) {
  const double narrowed = static_cast<double>(CheckedExtended(value));
  if (std::isinf(narrowed))
    ThrowOverflow();
  return narrowed;
}

double CheckedDiv(long double num, long double den);

// A double of a month-by-month loop: any infinity or NaN ends the run.
[[gnu::always_inline]] inline double CheckedDouble(double v) {
  if (!std::isfinite(v)) {
    if (std::isnan(v))
      ThrowInvalid();
    ThrowOverflow();
  }
  return v;
}

} // namespace tarvelo
