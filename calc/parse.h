#pragma once
#include <cstdint>
#include <string_view>

namespace tarvelo {

// Field texts become numbers by these rules; the decimal point is always '.'.
// ParseReal and ParseWhole never fail: text they cannot read whole gives the
// digits read so far (see the tests for the exact fallback).
long double ParseReal(std::string_view text);
int32_t ParseWhole(std::string_view text);
// Throws Failure("'<text>' is not a valid integer value") for any text that
// ParseWhole would not read whole, the empty text included.
int32_t ParseWholeStrict(std::string_view text);

} // namespace tarvelo
