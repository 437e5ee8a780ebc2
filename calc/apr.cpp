// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/apr.h"

#include <algorithm>
#include <cmath>

#include "calc/checked.h"
#include "calc/failure.h"

namespace tarvelo {

namespace {

// The most whole steps of `step` months back from `to` that stay on or after `from`.
int64_t WholeMonthSteps(const Date& from, const Date& to, int step) {
  int64_t n = std::max<int64_t>(0, MonthsUntil(from, to) / step);
  while (n > 0 && to.AddMonths(-n * step) < from)
    --n;
  while (to.AddMonths(-(n + 1) * step) >= from)
    ++n;
  return n;
}

} // namespace

FirstPeriod FirstPeriodBetween(const Date& start, const Date& firstPayment, UnitPeriod unit) {
  if (!start.IsValid() || !firstPayment.IsValid() || firstPayment <= start)
    throw Failure(Fault::Kind::FirstPaymentNotAfterStart);
  if (unit.count < 1 || unit.count > 12)
    throw Failure(Fault::Kind::UnitPeriodOutOfRange);
  FirstPeriod first;
  if (unit.kind == UnitPeriod::Weeks) {
    const int64_t span = firstPayment.Days() - start.Days();
    const int64_t step = 7 * unit.count;
    first.periods = static_cast<int32_t>(span / step);
    first.fraction = static_cast<long double>(span % step) / step;
    return first;
  }
  const int64_t whole = WholeMonthSteps(start, firstPayment, unit.count);
  if (whole > INT32_MAX)
    throw Failure(Fault::Kind::TermTooLong);
  const Date oddEnd = firstPayment.AddMonths(-whole * unit.count);
  // The odd part: whole months again, then days, at 30 days a month.
  const int64_t oddMonths = WholeMonthSteps(start, oddEnd, 1);
  const int64_t oddDays = oddEnd.AddMonths(-oddMonths).Days() - start.Days();
  first.periods = static_cast<int32_t>(whole);
  first.fraction = static_cast<long double>(oddMonths * 30 + oddDays) / (30 * unit.count);
  if (first.fraction >= 1) { // 30 odd days or more in a 31-day stretch
    first.fraction -= 1;
    ++first.periods;
  }
  return first;
}

std::vector<AprPayment> RegularPayments(long double amount, int32_t count, FirstPeriod first) {
  std::vector<AprPayment> out;
  if (count <= 0)
    return out;
  out.reserve(static_cast<size_t>(count));
  for (int32_t k = 0; k < count; ++k)
    out.push_back({amount, first.periods + k, first.fraction});
  return out;
}

namespace {

struct Discounted {
  long double value, slope; // sum of discounted payments, and its derivative in i
};

// Payments sorted by periods; the power of the discount factor is carried from
// one payment to the next, so a long stream costs one multiplication a payment.
Discounted Discount(const std::vector<AprPayment>& sorted, long double i) {
  const long double v = 1 / (1 + i);
  long double power = 1;
  int32_t at = 0;
  Discounted d{0, 0};
  for (const AprPayment& p : sorted) {
    if (p.periods != at) {
      const int32_t gap = p.periods - at;
      power *= gap == 1 ? v : std::pow(v, static_cast<long double>(gap));
      at = p.periods;
    }
    const long double odd = 1 + p.fraction * i;
    const long double term = p.amount * power / odd;
    d.value += term;
    d.slope -= term * (p.fraction / odd + p.periods * v);
  }
  return d;
}

} // namespace

double ActuarialApr(long double amountFinanced, const std::vector<AprPayment>& payments,
                    int unitPeriodsPerYear) {
  if (!(amountFinanced > 0) || !std::isfinite(amountFinanced))
    throw Failure(Fault::Kind::NothingFinanced);
  if (unitPeriodsPerYear < 1)
    throw Failure(Fault::Kind::UnitPeriodOutOfRange);
  std::vector<AprPayment> sorted;
  sorted.reserve(payments.size());
  for (const AprPayment& p : payments) {
    if (!std::isfinite(p.amount) || p.amount < 0 || p.periods < 0 || !(p.fraction >= 0) ||
        !(p.fraction < 1))
      throw Failure(Fault::Kind::PaymentOutOfRange);
    if (p.amount > 0)
      sorted.push_back(p);
  }
  if (sorted.empty())
    throw Failure(Fault::Kind::NoPayments);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const AprPayment& a, const AprPayment& b) { return a.periods < b.periods; });
  if (sorted.back().periods == 0 && sorted.back().fraction == 0)
    throw Failure(Fault::Kind::NoPaymentAfterStart);

  // The discounted sum falls as the rate rises: bracket the root, then Newton
  // steps that fall back to halving whenever they leave the bracket.
  auto excess = [&](long double i) { return Discount(sorted, i).value - amountFinanced; };
  long double lo = -0.99L, hi = 0.01L;
  if (!(excess(lo) > 0))
    throw Failure(Fault::Kind::NoApr);
  int grow = 0;
  while (excess(hi) > 0) {
    lo = hi;
    hi *= 2;
    if (++grow > 60)
      throw Failure(Fault::Kind::NoApr);
  }
  // Newton from the middle of the bracket; a step that leaves it, or that
  // shrinks the error less than halving would, is a halving instead.
  long double i = lo < 0 && hi > 0 ? 0 : (lo + hi) / 2;
  long double lastStep = hi - lo, step = lastStep;
  for (int n = 0; n < 400; ++n) {
    const Discounted d = Discount(sorted, i);
    const long double f = d.value - amountFinanced;
    if (f == 0)
      break;
    if (f > 0)
      lo = i;
    else
      hi = i;
    const long double newton = d.slope != 0 ? i - f / d.slope : lo;
    const bool halve =
        !(newton > lo && newton < hi) || std::fabs(2 * f) > std::fabs(lastStep * d.slope);
    lastStep = step;
    const long double next = halve ? lo + (hi - lo) / 2 : newton;
    step = next - i;
    if (next == i || hi - lo <= 1e-17L * (1 + std::fabs(i)))
      break;
    i = next;
  }
  return Checked(i * unitPeriodsPerYear * 100);
}

Disclosure Disclose(double loanAmount, const std::vector<double>& payments, double interest,
                    const UpfrontCosts& costs, int perYear, FirstPeriod first) {
  if (!(loanAmount > 0))
    throw Failure(Fault::Kind::NothingFinanced);
  const long double upfront = costs.FinanceCharges(loanAmount);
  Disclosure d;
  d.amountFinanced = Checked(loanAmount - upfront);
  long double paid = 0;
  std::vector<AprPayment> stream;
  stream.reserve(payments.size());
  for (size_t k = 0; k < payments.size(); ++k) {
    paid += payments[k];
    stream.push_back({payments[k], first.periods + static_cast<int32_t>(k), first.fraction});
  }
  d.totalOfPayments = Checked(paid + upfront);
  d.financeCharge = Checked(d.totalOfPayments - static_cast<long double>(loanAmount));
  d.apr = ActuarialApr(d.amountFinanced, stream, perYear);
  d.tip = Checked((static_cast<long double>(interest) + costs.prepaidInterest) * 100 / loanAmount);
  return d;
}

} // namespace tarvelo
