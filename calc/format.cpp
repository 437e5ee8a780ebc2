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

Directive ParseDirective(std::string_view format) {
  Directive d;
  const size_t pct = format.find('%');
  if (pct == std::string_view::npos) throw Failure("Format '" + std::string(format) + "' invalid");
  d.prefix = format.substr(0, pct);
  size_t i = pct + 1;
  auto number = [&](int& out) {
    out = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      out = out * 10 + (format[i++] - '0');
      if (out > kMaxField) throw Failure("Format '" + std::string(format) + "' invalid");
    }
  };
  number(d.width);
  if (i < format.size() && format[i] == '.') {
    ++i;
    number(d.precision);
  }
  if (i >= format.size()) throw Failure("Format '" + std::string(format) + "' invalid");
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
  // a = mant * 2^-k
  const int k = 16383 + 63 - biased;
  if (k < 0 || k > 123 || a >= 1e17L) return false;

  using u128 = unsigned __int128;
  uint64_t whole = k >= 64 ? 0 : (mant >> k);
  u128 frac = k >= 64 ? u128(mant) : u128(mant & ((k == 0) ? 0 : ((uint64_t(1) << k) - 1)));
  const u128 mask = (u128(1) << k) - 1;

  char buf[64];
  int n = 0;
  if (whole) {
    char tmp[24];
    int t = 0;
    while (whole) {
      tmp[t++] = char('0' + whole % 10);
      whole /= 10;
    }
    while (t) buf[n++] = tmp[--t];
    out.point = n;
  } else {
    out.point = 0;
  }
  while (n < kSigDigits && frac) {
    frac *= 10;
    const char digit = char('0' + int(frac >> k));
    frac &= mask;
    if (n == 0 && digit == '0') {
      --out.point; // leading zero of a value below 1
      continue;
    }
    buf[n++] = digit;
  }
  if (frac) {
    const u128 half = u128(1) << (k - 1);
    if (frac > half || (frac == half && ((buf[n - 1] - '0') & 1))) {
      int j = n - 1;
      while (j >= 0 && buf[j] == '9') buf[j--] = '0';
      if (j >= 0) {
        ++buf[j];
      } else {
        std::memmove(buf + 1, buf, n);
        buf[0] = '1';
        ++out.point;
        if (n < kSigDigits) ++n; // else the last digit is a dropped 0
      }
    }
  }
  while (n > 0 && buf[n - 1] == '0') --n;
  std::memcpy(out.digits, buf, n);
  out.count = n;
  return true;
}

void GeneralDecimal(long double a, Decimal& out) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*Le", kSigDigits - 1, a);
  // d.ddddde[+-]x
  int n = 0;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') out.digits[n++] = *p;
  const int exp10 = (*p == 'e') ? std::atoi(p + 1) : 0;
  while (n > 0 && out.digits[n - 1] == '0') --n;
  out.count = n;
  out.point = exp10 + 1;
}

void AppendPadded(std::string& out, const Directive& d, const char* body, size_t len) {
  out.reserve(d.prefix.size() + len + d.suffix.size() + (d.width > int(len) ? d.width - len : 0));
  out.append(d.prefix);
  if (d.width > static_cast<int>(len)) out.append(d.width - len, ' ');
  out.append(body, len);
  out.append(d.suffix);
}

} // namespace

std::string FormatReal(std::string_view format, long double value, char decimalSep) {
  const Directive d = ParseDirective(format);
  if (d.type != 'f') throw Failure("Format '" + std::string(format) + "' invalid or incompatible with argument");
  if (!std::isfinite(value)) throw Failure("Invalid floating point operation");
  const int prec = d.precision < 0 ? 2 : d.precision;
  const bool negative = std::signbit(value);
  const long double a = std::fabs(value);

  Decimal dec;
  if (a == 0) {
    dec.count = 0;
    dec.point = 1;
  } else if (!FastDecimal(a, dec)) {
    GeneralDecimal(a, dec);
  }

  // Round half away from zero at the last decimal shown: keep `keep` digits.
  int keep = dec.point + prec;
  std::string digits; // kept significant digits
  int point = dec.point;
  if (keep >= dec.count) {
    digits.assign(dec.digits, dec.count);
  } else if (keep < 0) {
    // the first dropped digit is a leading zero: rounds to nothing
  } else {
    digits.assign(dec.digits, keep);
    if (dec.digits[keep] >= '5') {
      int j = keep - 1;
      while (j >= 0 && digits[j] == '9') digits[j--] = '0';
      if (j >= 0) {
        ++digits[j];
      } else {
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
  }
  bool zero = true;
  for (char c : digits)
    if (c != '0') zero = false;

  // Assemble: integer part, separator, prec decimals.
  const int intLen = point > 0 ? point : 1;
  const size_t bodyLen = (negative && !zero ? 1 : 0) + intLen + (prec > 0 ? 1 + prec : 0);
  char small[128];
  std::string large;
  char* body = small;
  if (bodyLen > sizeof small) {
    large.resize(bodyLen);
    body = large.data();
  }
  char* w = body;
  // A value that shows as zero carries no minus sign ("0.00", not "-0.00").
  if (negative && !zero) *w++ = '-';
  const int n = static_cast<int>(digits.size());
  if (point <= 0) {
    *w++ = '0';
  } else {
    for (int i = 0; i < point; ++i) *w++ = i < n ? digits[i] : '0';
  }
  if (prec > 0) {
    *w++ = decimalSep;
    for (int i = 0; i < prec; ++i) {
      const int idx = point + i;
      *w++ = (idx >= 0 && idx < n) ? digits[idx] : '0';
    }
  }
  std::string out;
  AppendPadded(out, d, body, bodyLen);
  return out;
}

std::string FormatWhole(std::string_view format, int64_t value) {
  const Directive d = ParseDirective(format);
  if (d.type != 'd') throw Failure("Format '" + std::string(format) + "' invalid or incompatible with argument");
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
  if (value < 0) body.push_back('-');
  body.append(zeros, '0');
  while (t) body.push_back(tmp[--t]);
  std::string out;
  AppendPadded(out, d, body.data(), body.size());
  return out;
}

} // namespace tarvelo
