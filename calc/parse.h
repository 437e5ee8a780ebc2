// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string_view>

namespace tarvelo {

// Field texts become numbers by these rules. The decimal point is '.'; where
// the regional separator `decimalSep` is another character, it is accepted in
// the place of '.' as well (one point at most, either of them). Text the rules
// cannot read whole gives the digits read so far (see the tests for the exact
// fallback). ParseReal throws Failure("Floating point overflow") for a number
// that cannot be held, read whole or as fallback digits; ParseWhole never fails.
long double ParseReal(std::string_view text, char decimalSep = '.');
int32_t ParseWhole(std::string_view text);
// Throws Failure("'<text>' is not a valid integer value") for any text that
// ParseWhole would not read whole, the empty text included.
int32_t ParseWholeStrict(std::string_view text);

// How a number field's text is read, for telling the user: the number and
// whether the text was read whole (false: fallback digits were used). The empty
// text counts as whole. These never fail: a number that cannot be held gives an
// infinite value (a calculation on it fails). A fallback value is always a
// whole number of digits, shown plainly by FormatReal("%0.0f", value).
struct ReadBack {
  long double value;
  bool whole;
};
ReadBack ReadBackReal(std::string_view text, char decimalSep = '.');
ReadBack ReadBackWhole(std::string_view text);

// The regional decimal separator as the formatter writes it and the parse rules
// accept it, from the locale's decimal-point text (UTF-8): that character when
// it is a single ASCII punctuation character other than a sign, else '.'.
char DecimalSeparatorOf(std::string_view localeDecimalPoint);

} // namespace tarvelo
