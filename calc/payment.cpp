// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/payment.h"

#include <cmath>

#include "calc/checked.h"
#include "calc/failure.h"
#include "calc/parse.h"

namespace tarvelo {

namespace {

[[gnu::always_inline]] inline long double Finite(long double v) {
  return CheckedExtended(v);
}

// (1 + rate)^periods by repeated squaring on |periods|; an overflow on the way
// is a failure, a result that underflows to 0 for a negative power divides by 0.
long double GrowthPower(long double base, int32_t periods) {
  uint64_t n = periods < 0 ? uint64_t(0) - uint64_t(int64_t(periods)) : uint64_t(periods);
  long double result = 1;
  long double square = base;
  while (n) {
    if (n & 1)
      result = Finite(result * square);
    n >>= 1;
    if (n)
      square = Finite(square * square);
  }
  if (periods < 0) {
    if (result == 0)
      ThrowDivisionByZero();
    result = Finite(1 / result);
  }
  return result;
}

} // namespace

Annuity AnnuityFactor(long double rate, int32_t periods, int timing) {
  const long double n = periods;
  Annuity a;
  if (rate == 0) {
    a.G = 1;
    a.F = n;
    return a;
  }
  if (std::fabs(rate) < 6.1e-5L) {
    a.G = Finite(std::exp(n * std::log1p(rate)));
    a.F = Finite(n * (1 + (n - 1) * rate / 2));
  } else {
    a.G = GrowthPower(1 + rate, periods);
    a.F = Finite((a.G - 1) / rate);
  }
  if (timing == 1)
    a.F = Finite(a.F * (1 + rate));
  return a;
}

long double Payment(long double rate, int32_t periods, long double presentValue,
                    long double futureValue, int timing) {
  if (!(rate > -1))
    throw Failure(Fault::Kind::NoPayment); // NaN included
  const Annuity a = AnnuityFactor(rate, periods, timing);
  if (a.G > 1e16L)
    return Finite(-presentValue * rate / (1 + timing * rate));
  const long double num = Finite(Finite(-presentValue * a.G) - futureValue);
  if (a.F == 0) {
    if (num == 0)
      ThrowInvalid();
    ThrowDivisionByZero();
  }
  return Finite(num / a.F);
}

namespace {

// The sixth root of 1 + y/200 at extended precision, held as a double.
double SixthRoot(double yearlyPercent) {
  const long double base = 1 + static_cast<long double>(yearlyPercent) / 200;
  if (base == 0)
    return 0;
  if (base < 0)
    ThrowInvalid();
  return Checked(std::exp(std::log(base) * (1.0L / 6.0L)));
}

} // namespace

double MonthlyRate(long double yearlyPercent, bool canadian) {
  double y = Checked(yearlyPercent);
  const double s = SixthRoot(y);
  if (canadian) {
    const double growth = s - 1;
    y = Checked(1200 * static_cast<long double>(growth));
  }
  return y / 1200;
}

double ScheduleMonthlyRate(long double yearlyPercent, bool canadian) {
  const double s = SixthRoot(Checked(yearlyPercent));
  return canadian ? s - 1 : Checked(yearlyPercent) / 1200;
}

double LoanPayment(std::string_view rateText, bool canadian, std::string_view termText,
                   std::string_view amountText, char decimalSep) {
  const double r = MonthlyRate(ParseReal(rateText, decimalSep), canadian);
  // 32-bit product wrapping around, done unsigned to stay defined.
  const int32_t n = static_cast<int32_t>(static_cast<uint32_t>(ParseWhole(termText)) * 12u);
  const long double amount = ParseReal(amountText, decimalSep);
  return Checked(Payment(r, n, -amount, 0, 0));
}

} // namespace tarvelo
