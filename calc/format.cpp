// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/format.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "calc/failure.h"

namespace tarvelo {

namespace {

static_assert(LDBL_MANT_DIG == 64, "the fast path reads the 80-bit extended layout");

constexpr int kSigDigits = 18;
constexpr int kMaxField = 4096; // widths and precisions beyond this are not formats of ours

struct Directive {
  std::string_view prefix, suffix;
  int width = 0;
  int precision = -1; // -1: none given
  char type = 0;
};

[[noreturn]] [[gnu::cold, gnu::noinline]] void BadFormat(std::string_view format) {
  throw Failure("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

int ReadNumber(std::string_view format, size_t& i) {
  int out = 0;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    out = out * 10 + (format[i++] - '0');
    if (out > kMaxField)
      BadFormat(format);
  }
  return out;
}

Directive ParseDirective(std::string_view format) {
  Directive d;
  const size_t pct = format.find('%');
  if (pct == std::string_view::npos)
    BadFormat(format);
  d.prefix = format.substr(0, pct);
  size_t i = pct + 1;
  d.width = ReadNumber(format, i);
  if (i < format.size() && format[i] == '.') {
    ++i;
    d.precision = ReadNumber(format, i);
  }
  if (i >= format.size())
    BadFormat(format);
  d.type = format[i];
  d.suffix = format.substr(i + 1);
  return d;
}

// A positive finite value as decimal digits `digits` (no leading zero) times
// 10^(point - count): `point` digits stand before the decimal point.
struct Decimal {
  char digits[kSigDigits + 2];
  int count = 0;
  int point = 0;
};

// Rounds to kSigDigits significant digits, to nearest with ties to even, as
// the C library does, so that the fast and the general path agree.
bool FastDecimal(long double a, Decimal& out) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &a, sizeof bytes);
  uint64_t mant;
  std::memcpy(&mant, bytes, 8);
  const int biased = (bytes[8] | (bytes[9] << 8)) & 0x7fff;
  // a = mant * 2^-k; the fraction digits come nine at a time, so k + 30 <= 128.
  const int k = 16383 + 63 - biased;
  if (k < 0 || k > 98 || a >= 1e17L)
    return false;

  using u128 = unsigned __int128;
  uint64_t whole = k >= 64 ? 0 : (mant >> k);
  const u128 mask = (u128(1) << k) - 1;
  u128 frac = u128(mant) & mask;

  char buf[48];
  int n = 0; // digits in buf, leading zeros of a value below 1 left out
  int point = 0;
  if (whole) {
    char tmp[24];
    int t = 0;
    while (whole) {
      tmp[t++] = char('0' + whole % 10);
      whole /= 10;
    }
    while (t)
      buf[n++] = tmp[--t];
    point = n;
  }
  while (n < kSigDigits && frac) {
    frac *= 1000000000u;
    uint32_t chunk = static_cast<uint32_t>(frac >> k);
    frac &= mask;
    char nine[9];
    for (int i = 8; i >= 0; --i) {
      nine[i] = char('0' + chunk % 10);
      chunk /= 10;
    }
    int i = 0;
    if (n == 0)
      while (i < 9 && nine[i] == '0') {
        --point; // leading zero of a value below 1
        ++i;
      }
    for (; i < 9; ++i)
      buf[n++] = nine[i];
  }
  if (n > kSigDigits) {
    // Round on the digits beyond the 18th and the binary remainder.
    bool up;
    const char first = buf[kSigDigits];
    if (first != '5') {
      up = first > '5';
    } else {
      bool rest = frac != 0;
      for (int i = kSigDigits + 1; i < n && !rest; ++i)
        rest = buf[i] != '0';
      up = rest || ((buf[kSigDigits - 1] - '0') & 1);
    }
    n = kSigDigits;
    if (up) {
      int j = n - 1;
      while (j >= 0 && buf[j] == '9')
        buf[j--] = '0';
      if (j >= 0) {
        ++buf[j];
      } else {
        buf[0] = '1'; // 99..9 became 100..0
        ++point;
      }
    }
  } else if (frac) {
    const u128 half = u128(1) << (k - 1);
    if (frac > half || (frac == half && ((buf[n - 1] - '0') & 1))) {
      int j = n - 1;
      while (j >= 0 && buf[j] == '9')
        buf[j--] = '0';
      if (j >= 0) {
        ++buf[j];
      } else {
        buf[0] = '1';
        ++point;
      }
    }
  }
  while (n > 0 && buf[n - 1] == '0')
    --n;
  std::memcpy(out.digits, buf, n);
  out.count = n;
  out.point = point;
  return true;
}

// The common case straight to the shown digits: few decimals of a value well
// below 10^17. Gives `whole` and `shown` (prec decimals as one number), already
// taken to 18 significant digits and rounded half away; false when it does not apply.
bool FastFixed(long double a, int prec, uint64_t& whole, uint64_t& shown) {
  constexpr int kMaxPrec = 4;
  static constexpr uint64_t kPow10[] = {1,
                                        10,
                                        100,
                                        1000,
                                        10000,
                                        100000,
                                        1000000,
                                        10000000,
                                        100000000,
                                        1000000000,
                                        10000000000,
                                        100000000000,
                                        1000000000000,
                                        10000000000000,
                                        100000000000000,
                                        1000000000000000,
                                        10000000000000000,
                                        100000000000000000,
                                        1000000000000000000};
  if (prec > kMaxPrec)
    return false;
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &a, sizeof bytes);
  uint64_t mant;
  std::memcpy(&mant, bytes, 8);
  const int biased = (bytes[8] | (bytes[9] << 8)) & 0x7fff;
  const int k = 16383 + 63 - biased;
  if (k < 1 || k > 98)
    return false;

  using u128 = unsigned __int128;
  const int q = prec + 1; // one decimal more than shown decides the rounding
  const u128 unit = u128(1) << k;
  const u128 mask = unit - 1;
  whole = k >= 64 ? 0 : (mant >> k);
  const u128 scaled = (u128(mant) & mask) * kPow10[q];
  uint64_t digits = static_cast<uint64_t>(scaled >> k); // q decimals
  const u128 rest = scaled & mask;                      // beyond them

  int sig; // significant digits up to decimal q
  if (whole) {
    sig = q;
    for (uint64_t w = whole; w; w /= 10)
      ++sig;
  } else {
    if (!digits)
      return false; // all significant digits lie further right
    sig = 0;
    for (uint64_t w = digits; w; w /= 10)
      ++sig;
  }
  const int beyond = kSigDigits - sig; // significant digits after decimal q
  if (beyond < 1)
    return false;
  // Taking 18 significant digits changes decimal q only by a carry out of an
  // all-nines tail: rest / unit >= 1 - 10^-beyond / 2 (a tie rounds up, onto the
  // odd 9). Written without overflow: unit - rest <= unit / (2 * 10^beyond).
  const u128 gap = unit - rest;
  if (gap <= (unit >> 4) && gap <= unit / (u128(2) * kPow10[beyond]))
    ++digits;
  // Half away from zero at the last decimal shown.
  shown = digits / 10 + (digits % 10 >= 5 ? 1 : 0);
  if (shown >= kPow10[prec]) {
    shown -= kPow10[prec];
    ++whole;
  }
  return true;
}

void GeneralDecimal(long double a, Decimal& out) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*Le", kSigDigits - 1, a);
  // d.ddddde[+-]x
  int n = 0;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9')
      out.digits[n++] = *p;
  const int exp10 = (*p == 'e') ? std::atoi(p + 1) : 0;
  while (n > 0 && out.digits[n - 1] == '0')
    --n;
  out.count = n;
  out.point = exp10 + 1;
}

void AppendPadded(std::string& out, const Directive& d, const char* body, size_t len) {
  out.reserve(d.prefix.size() + len + d.suffix.size() + (d.width > int(len) ? d.width - len : 0));
  out.append(d.prefix);
  if (d.width > static_cast<int>(len))
    out.append(d.width - len, ' ');
  out.append(body, len);
  out.append(d.suffix);
}

// Sizes `out` for the prefix, padding, sign, `digitsLen` characters of number
// and the suffix; writes all but the number and suffix and returns where the
// number goes.
char* StartOutput(std::string& out, const Directive& d, bool minus, size_t digitsLen) {
  const size_t bodyLen = (minus ? 1 : 0) + digitsLen;
  const size_t pad = d.width > static_cast<int>(bodyLen) ? d.width - bodyLen : 0;
  out.resize(d.prefix.size() + pad + bodyLen + d.suffix.size());
  char* w = out.data();
  std::memcpy(w, d.prefix.data(), d.prefix.size());
  w += d.prefix.size();
  std::memset(w, ' ', pad);
  w += pad;
  if (minus)
    *w++ = '-';
  return w;
}

} // namespace

std::string FormatReal(std::string_view format, long double value, char decimalSep) {
  const Directive d = ParseDirective(format);
  if (d.type != 'f')
    BadFormat(format);
  if (!std::isfinite(value))
    throw Failure(Fault::Kind::InvalidOperation);
  const int prec = d.precision < 0 ? 2 : d.precision;
  // Exact zero has no sign to show, whatever its sign bit; anything below zero does.
  const bool negative = value < 0;
  const long double a = std::fabs(value);

  uint64_t fastWhole, fastShown;
  if (a != 0 && FastFixed(a, prec, fastWhole, fastShown)) {
    char digits[48];
    int n = 0;
    char tmp[24];
    int t = 0;
    do {
      tmp[t++] = char('0' + fastWhole % 10);
      fastWhole /= 10;
    } while (fastWhole);
    while (t)
      digits[n++] = tmp[--t];
    if (prec > 0) {
      digits[n++] = decimalSep;
      for (int i = prec - 1; i >= 0; --i) {
        digits[n + i] = char('0' + fastShown % 10);
        fastShown /= 10;
      }
      n += prec;
    }
    std::string out;
    char* w = StartOutput(out, d, negative, n);
    std::memcpy(w, digits, n);
    std::memcpy(w + n, d.suffix.data(), d.suffix.size());
    return out;
  }

  Decimal dec;
  if (a == 0) {
    dec.count = 0;
    dec.point = 1;
  } else if (!FastDecimal(a, dec)) {
    GeneralDecimal(a, dec);
  }

  // Round half away from zero at the last decimal shown: keep `keep` digits.
  const int keep = dec.point + prec;
  char* digits = dec.digits;
  int n = dec.count;
  int point = dec.point;
  if (keep < 0) {
    n = 0; // the first dropped digit is a leading zero
  } else if (keep < n) {
    const bool up = digits[keep] >= '5';
    n = keep;
    if (up) {
      int j = n - 1;
      while (j >= 0 && digits[j] == '9')
        digits[j--] = '0';
      if (j >= 0) {
        ++digits[j];
      } else {
        digits[0] = '1'; // all nines (or none) became a one in front
        n = n > 0 ? n : 1;
        ++point;
      }
    }
  }
  // Integer part, separator, prec decimals; a negative value keeps its minus
  // sign even when it shows as zero ("-0.00").
  const int intLen = point > 0 ? point : 1;
  std::string out;
  char* w = StartOutput(out, d, negative, intLen + (prec > 0 ? 1 + prec : 0));
  if (point <= 0) {
    *w++ = '0';
  } else {
    for (int i = 0; i < point; ++i)
      *w++ = i < n ? digits[i] : '0';
  }
  if (prec > 0) {
    *w++ = decimalSep;
    for (int i = 0; i < prec; ++i) {
      const int idx = point + i;
      *w++ = (idx >= 0 && idx < n) ? digits[idx] : '0';
    }
  }
  std::memcpy(w, d.suffix.data(), d.suffix.size());
  return out;
}

std::string FormatWhole(std::string_view format, int64_t value) {
  const Directive d = ParseDirective(format);
  if (d.type != 'd')
    BadFormat(format);
  // Magnitude as unsigned so that INT64_MIN has one.
  uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char tmp[24];
  int t = 0;
  do {
    tmp[t++] = char('0' + mag % 10);
    mag /= 10;
  } while (mag);
  const int prec = d.precision < 0 ? 0 : d.precision;
  const int zeros = prec > t ? prec - t : 0;
  const size_t bodyLen = (value < 0 ? 1 : 0) + zeros + t;
  std::string body;
  body.reserve(bodyLen);
  if (value < 0)
    body.push_back('-');
  body.append(zeros, '0');
  while (t)
    body.push_back(tmp[--t]);
  std::string out;
  AppendPadded(out, d, body.data(), body.size());
  return out;
}

} // namespace tarvelo
