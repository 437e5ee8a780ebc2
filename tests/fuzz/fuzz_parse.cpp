// The parse rules and the number formats: any text is read without failing
// (ParseWholeStrict fails only with Failure), and what is read formats or
// fails cleanly. Byte 0 picks the formats and the decimal separator.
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
constexpr std::string_view kRealFormats[] = {"%2.2f",    "$ %2.2f",      "( $ %2.2f )", "%0.3f",
                                             "%2.0f",    "%2.2f Yrs",    "%2.2f Months", "%2.2f Years"};
constexpr std::string_view kWholeFormats[] = {"%2d", "%d", "%2.2d Mths"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t pick = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const char sep = (pick & 0x80) ? ',' : '.';

  const long double real = ParseReal(text);
  const int32_t whole = ParseWhole(text);
  try {
    FormatReal(kRealFormats[pick % std::size(kRealFormats)], real, sep);
  } catch (const Failure&) {
    // An infinity read from a huge exponent is refused, never shown.
    if (std::isfinite(real)) __builtin_trap();
  }
  FormatWhole(kWholeFormats[pick % std::size(kWholeFormats)], whole);

  // Strict reading agrees with the lenient one wherever it succeeds.
  try {
    if (ParseWholeStrict(text) != whole) __builtin_trap();
  } catch (const Failure&) {
  }
  // What the program writes, it reads back.
  if (ParseWholeStrict(FormatWhole("%d", whole)) != whole) __builtin_trap();
  if (std::isfinite(real)) {
    const long double back = ParseReal(FormatReal("%0.3f", real));
    if (!(std::fabs(back - real) <= 0.0005L + std::fabs(real) * 1e-16L)) __builtin_trap();
  }
  return 0;
}
