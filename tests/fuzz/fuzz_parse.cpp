// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parse rules and the number formats: any text is read or fails only with
// Failure (ParseReal for a number too large to hold, ParseWholeStrict for a
// text not read whole), and what is read formats or fails cleanly. Byte 0
// picks the formats and the decimal separator.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/failure.h"
#include "calc/format.h"
#include "calc/parse.h"

using namespace tarvelo;

namespace {
constexpr std::string_view kRealFormats[] = {"%2.2f", "$ %2.2f",   "( $ %2.2f )",  "%0.3f",
                                             "%2.0f", "%2.2f Yrs", "%2.2f Months", "%2.2f Years"};
constexpr std::string_view kWholeFormats[] = {"%2d", "%d", "%2.2d Mths"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const uint8_t pick = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const char sep = (pick & 0x80) ? ',' : '.';

  const int32_t whole = ParseWhole(text);
  long double real = 0;
  bool held = true;
  try {
    real = ParseReal(text, sep);
  } catch (const Failure&) {
    held = false; // only a number that cannot be held fails
    if (std::isfinite(ReadBackReal(text, sep).value))
      __builtin_trap();
  }
  if (held) {
    if (!std::isfinite(real))
      __builtin_trap();
    if (ReadBackReal(text, sep).value != real)
      __builtin_trap();
    FormatReal(kRealFormats[pick % std::size(kRealFormats)], real, sep);
  }
  FormatWhole(kWholeFormats[pick % std::size(kWholeFormats)], whole);

  // Strict reading agrees with the lenient one wherever it succeeds.
  try {
    if (ParseWholeStrict(text) != whole)
      __builtin_trap();
  } catch (const Failure&) {
  }
  // What the program writes, it reads back.
  if (ParseWholeStrict(FormatWhole("%d", whole)) != whole)
    __builtin_trap();
  if (held) {
    try {
      const long double back = ParseReal(FormatReal("%0.3f", real));
      if (!(std::fabs(back - real) <= 0.0005L + std::fabs(real) * 1e-16L))
        __builtin_trap();
    } catch (const Failure&) {
      // 18 digits rounded up may pass the largest value that can be held.
      if (std::fabs(real) < 1e4931L)
        __builtin_trap();
    }
  }

  return 0;
}
