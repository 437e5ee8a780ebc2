// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvelo {

// The fixed formats of the program: exactly one directive "%[width][.prec]f"
// or "%[width][.prec]d" with literal text around it ("$ %2.2f", "%2.2d Mths").
// A real is taken to 18 significant digits, then rounded half away from zero at
// the last decimal shown; `decimalSep` replaces the '.'; no thousands separators.
// A negative real gets a leading minus sign, also when it shows as zero
// ("-0.00"; the sign bit decides, so -0.0 too); "f" without a precision shows 2
// decimals. Infinity, NaN or a directive of the wrong type throw Failure.
std::string FormatReal(std::string_view format, long double value, char decimalSep = '.');
std::string FormatWhole(std::string_view format, int64_t value);

} // namespace tarvelo
