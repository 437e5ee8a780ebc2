// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/parse.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "calc/checked.h"
#include "calc/failure.h"

namespace tarvelo {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Significant digits kept for the conversion; the rest only decide, through a
// trailing nonzero digit, which way a tie breaks.
constexpr size_t kKeptDigits = 120;
constexpr int64_t kExponentCap = 1000000000;

long double PowerOfTen(int e) {
  static const long double kPowers[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                        1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                        1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                        1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
  return kPowers[e];
}

// The digit run [first, last) (only '0'..'9', any length) times 10^exp10,
// correctly rounded; may be infinite.
long double DigitsToReal(const char* first, const char* last, int64_t exp10) {
  while (first != last && *first == '0')
    ++first;
  if (first == last)
    return 0;
  const size_t count = static_cast<size_t>(last - first);
  if (count <= 19 && exp10 >= -27 && exp10 <= 27) {
    // Below 10^19 every digit run is exact in the 64-bit mantissa and so is
    // 10^27, so one multiplication or division rounds once.
    uint64_t m = 0;
    for (const char* p = first; p != last; ++p)
      m = m * 10 + static_cast<uint64_t>(*p - '0');
    const long double v = static_cast<long double>(m);
    return exp10 >= 0 ? v * PowerOfTen(static_cast<int>(exp10))
                      : v / PowerOfTen(static_cast<int>(-exp10));
  }
  char buf[kKeptDigits + 40];
  size_t n = 0;
  const size_t kept = count < kKeptDigits ? count : kKeptDigits;
  for (size_t i = 0; i < kept; ++i)
    buf[n++] = first[i];
  if (count > kept) {
    for (const char* p = first + kept; p != last; ++p)
      if (*p != '0') {
        buf[n++] = '1';
        --exp10; // the sticky digit stands one place further right
        break;
      }
    exp10 += static_cast<int64_t>(count - kept);
  }
  // Far outside the extended range (about 10^-4951 to 10^4932).
  const int64_t magnitude = exp10 + static_cast<int64_t>(n);
  if (magnitude > 5000)
    return HUGE_VALL;
  if (magnitude < -5000)
    return 0;
  std::snprintf(buf + n, sizeof buf - n, "e%lld", static_cast<long long>(exp10));
  // The C locale: the program's locale may use another decimal point.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtold_l(buf, nullptr, cLocale);
}

struct WholeRead {
  int32_t value;
  bool whole;
};

WholeRead ReadWhole(std::string_view s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n && s[i] == ' ')
    ++i;
  bool negative = false, sign = false, hex = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    sign = true;
    negative = s[i] == '-';
    ++i;
  }
  if (!sign && i < n) {
    if (s[i] == '$' || s[i] == 'x' || s[i] == 'X') {
      hex = true;
      ++i;
    } else if (s[i] == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
      hex = true;
      i += 2;
    }
  }
  const int64_t base = hex ? 16 : 10;
  const int64_t limit = negative ? int64_t(INT32_MAX) + 1 : INT32_MAX;
  int64_t acc = 0;
  size_t digits = 0;
  for (; i < n; ++i) {
    const char c = s[i];
    int d;
    if (IsDigit(c))
      d = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      break;
    // The digit that would take the value out of range is the failing one.
    if (acc * base + d > limit)
      break;
    acc = acc * base + d;
    ++digits;
  }
  if (i == n && digits > 0)
    return {static_cast<int32_t>(negative ? -acc : acc), true};
  // Digits read so far, without the sign, taken modulo 2^32 like the rest of
  // the whole-number arithmetic: "-2147483648x" gives INT32_MIN.
  return {static_cast<int32_t>(static_cast<uint32_t>(acc)), false};
}

// Neither a digit nor a character the rules already give a meaning to.
bool UsableSeparator(char c) {
  return c > ' ' && c < 0x7f && !IsDigit(c) && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') &&
         c != '+' && c != '-';
}

// The number the text is read as (infinite when it cannot be held) and whether
// it was read whole.
ReadBack ReadReal(std::string_view s, char sep) {
  if (!UsableSeparator(sep))
    sep = '.';
  size_t i = 0;
  const size_t n = s.size();
  while (i < n && s[i] == ' ')
    ++i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  // Integer and fraction digits, kept apart by at most one point.
  const size_t intFirst = i;
  while (i < n && IsDigit(s[i]))
    ++i;
  const size_t intLast = i;
  size_t fracFirst = i, fracLast = i;
  if (i < n && (s[i] == '.' || s[i] == sep)) {
    fracFirst = ++i;
    while (i < n && IsDigit(s[i]))
      ++i;
    fracLast = i;
  }
  int64_t exponent = 0;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (j < n && (s[j] == '+' || s[j] == '-')) {
      expNegative = s[j] == '-';
      ++j;
    }
    if (j < n && IsDigit(s[j])) {
      for (; j < n && IsDigit(s[j]); ++j)
        if (exponent < kExponentCap)
          exponent = exponent * 10 + (s[j] - '0');
      if (expNegative)
        exponent = -exponent;
      i = j;
    }
  }

  // Both digit runs as one contiguous run (the point removed) when needed.
  const size_t intCount = intLast - intFirst, fracCount = fracLast - fracFirst;
  std::string joined;
  const char* first = s.data() + intFirst;
  const char* last = s.data() + intLast;
  if (fracCount > 0) {
    if (intCount == 0) {
      first = s.data() + fracFirst;
      last = s.data() + fracLast;
    } else {
      joined.reserve(intCount + fracCount);
      joined.append(s.data() + intFirst, intCount).append(s.data() + fracFirst, fracCount);
      first = joined.data();
      last = first + joined.size();
    }
  }

  if (i == n) {
    const long double v = DigitsToReal(first, last, exponent - static_cast<int64_t>(fracCount));
    return {negative && v != 0 ? -v : v, true};
  }
  return {DigitsToReal(first, last, 0), false};
}

} // namespace

long double ParseReal(std::string_view text, char decimalSep) {
  const long double v = ReadReal(text, decimalSep).value;
  if (std::isinf(v))
    ThrowOverflow();
  return v;
}

ReadBack ReadBackReal(std::string_view text, char decimalSep) {
  return ReadReal(text, decimalSep);
}

ReadBack ReadBackWhole(std::string_view text) {
  const WholeRead r = ReadWhole(text);
  return {static_cast<long double>(r.value), r.whole || text.empty()};
}

char DecimalSeparatorOf(std::string_view localeDecimalPoint) {
  return localeDecimalPoint.size() == 1 && UsableSeparator(localeDecimalPoint[0])
             ? localeDecimalPoint[0]
             : '.';
}

int32_t ParseWhole(std::string_view text) {
  return ReadWhole(text).value;
}

int32_t ParseWholeStrict(std::string_view text) {
  const WholeRead r = ReadWhole(text);
  if (!r.whole)
    throw Failure("'" + std::string(text) + "' is not a valid integer value");
  return r.value;
}

} // namespace tarvelo
