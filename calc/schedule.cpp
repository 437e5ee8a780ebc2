// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/schedule.h"

#include <algorithm>
#include <cmath>

#include "calc/checked.h"
#include "calc/failure.h"
#include "calc/format.h"
#include "calc/parse.h"
#include "calc/payment.h"

namespace tarvelo {

namespace {

constexpr int32_t kMaxMonthsWithoutExtra = 1200000;

// How far the plain-payment course got by month-by-month arithmetic: to 0, or
// to the month where the balance stopped falling in floating point although the
// payment still covers the month's interest to within the balance's precision.
struct PlainCourse {
  NoExtraRun run; // the months that did lower the balance
  double balance = 0;
  bool stalled = false;
};

// Throws Failure on overflow, past kMaxMonthsWithoutExtra months, or when the
// balance grows by more than its rounding (the payment is below the interest).
PlainCourse RunPlainCourse(double balance, double payment, double monthlyRate,
                           const std::function<void(double)>& onBalance) {
  PlainCourse c;
  double b = CheckedDouble(balance);
  while (b > 0) {
    if (c.run.months >= kMaxMonthsWithoutExtra)
      ThrowOverflow();
    const double interest = CheckedDouble(b * monthlyRate);
    const double next = CheckedDouble(CheckedDouble(b + interest) - payment);
    if (!(next < b)) {
      // The principal part in extended precision tells a balance that truly
      // grows from one whose fall is below the last place.
      const long double principal =
          static_cast<long double>(payment) - static_cast<long double>(b) * monthlyRate;
      if (principal < -static_cast<long double>(std::nextafter(b, HUGE_VAL) - b))
        ThrowOverflow();
      c.stalled = true;
      break;
    }
    ++c.run.months;
    c.run.interest = CheckedDouble(c.run.interest + interest);
    b = next;
    if (onBalance)
      onBalance(b);
  }
  c.balance = b;
  return c;
}

// The course from `b` paid off in exactly `months` months at the rate `r` > 0:
// the balance after each month to `onBalance`; gives the interest paid.
double AmortiseOver(double b, int64_t months, double r,
                    const std::function<void(double)>& onBalance) {
  const long double growth = std::log1p(static_cast<long double>(r));
  const long double whole = std::expm1(growth * months); // (1+r)^n - 1
  const long double payment = CheckedExtended(b * (whole + 1) * r / whole);
  if (onBalance)
    for (int64_t j = 1; j <= months; ++j)
      onBalance(Checked(b * (whole - std::expm1(growth * j)) / whole));
  return Checked(payment * months - b);
}

} // namespace

NoExtraRun InterestWithoutExtra(double balance, double payment, double monthlyRate,
                                const std::function<void(double)>& onBalance) {
  const PlainCourse c = RunPlainCourse(balance, payment, monthlyRate, onBalance);
  // A balance that does not fall would never reach 0.
  if (c.stalled)
    ThrowOverflow();
  return c.run;
}

PeriodStep ExactPeriod(double balance, double rate, double combined) {
  PeriodStep s;
  s.interest = CheckedDouble(balance * rate);
  s.balance = CheckedDouble(CheckedDouble(balance + s.interest) - combined);
  if (s.balance >= 0) {
    s.actual = combined;
  } else {
    // The last payment: only what is left.
    s.actual = CheckedDouble(balance + s.interest);
    s.balance = 0;
  }
  s.principal = CheckedDouble(s.actual - s.interest);
  return s;
}

int64_t ScheduleMonths(const ScheduleInput& in) {
  // In 64 bits: a huge negative term means no months, not a wrapped count.
  const int64_t months = int64_t(ParseWhole(in.term)) * 12;
  if (months > kMaxScheduleMonths)
    throw Failure(Fault::Kind::TermTooLong);
  return months;
}

ScheduleRun::ScheduleRun(const ScheduleInput& in, char decimalSep)
    : months_(ScheduleMonths(in)), startBalance_(ParseWhole(in.currBalance)) {
  const double yearly = Checked(ParseReal(in.rate, decimalSep));
  monthlyExtra_ = Checked(ParseReal(in.extraMonthly, decimalSep));
  annualExtra_ = Checked(ParseReal(in.extraAnnual, decimalSep));
  rate_ = ScheduleMonthlyRate(yearly, in.canadian);
  plain_ = CheckedDouble(in.plainPayment);
  newLoan_ = in.amount == in.currBalance;
}

ScheduleTotals ScheduleRun::RunMonths(const std::function<void(int32_t)>& begin,
                                      const std::function<void(const ScheduleMonth&)>& end) const {
  ScheduleTotals t;
  double balance = startBalance_;
  for (int32_t m = 1; m <= months_; ++m) {
    if (begin)
      begin(m);
    ScheduleMonth mo;
    mo.month = m;
    mo.extra = m % 12 == 0 ? CheckedDouble(monthlyExtra_ + annualExtra_) : monthlyExtra_;
    const PeriodStep step = ExactPeriod(balance, rate_, CheckedDouble(plain_ + mo.extra));
    mo.interest = step.interest;
    mo.actual = step.actual;
    mo.principal = step.principal;
    mo.balance = step.balance;
    t.interest = CheckedDouble(t.interest + mo.interest);
    t.principal = CheckedDouble(t.principal + mo.principal);
    t.paid = CheckedDouble(t.paid + mo.actual);
    if (end)
      end(mo);
    balance = mo.balance;
    if (balance <= 0.01) {
      t.payoff = m;
      break;
    }
  }
  return t;
}

NoExtraRun ScheduleRun::PlainPaymentCourse(const std::function<void(double)>& onBalance) const {
  PlainCourse c = RunPlainCourse(startBalance_, plain_, rate_, onBalance);
  if (!c.stalled)
    return c.run;
  // Far into a long term the principal part of the plain payment is below the
  // last place of the balance; the month-by-month run cannot go on, and the rest
  // of the course is worked out in closed form instead.
  const double b = c.balance, r = rate_, p = plain_;
  const int64_t left = months_ - c.run.months; // months of the term still to run
  const long double principal = static_cast<long double>(p) - static_cast<long double>(b) * r;
  const long double precision = std::nextafter(p, HUGE_VAL) - p;
  int64_t n = 0;
  double interest = 0;
  if (r > 0 && p > 0 && !newLoan_ && principal > precision) {
    // The payment's own course, in extended precision:
    // n = ln(1 + b r / principal) / ln(1 + r), balance b - principal ((1+r)^j - 1) / r.
    const long double growth = std::log1p(static_cast<long double>(r));
    const long double months =
        std::ceil(std::log1p(static_cast<long double>(b) * r / principal) / growth);
    if (!(months <= kMaxMonthsWithoutExtra - c.run.months))
      ThrowOverflow();
    n = static_cast<int64_t>(months);
    auto after = [&](int64_t j) { return b - principal * std::expm1(growth * j) / r; };
    if (onBalance)
      for (int64_t j = 1; j <= n; ++j)
        onBalance(Checked(after(j)));
    // Sum of the interest = n p - b + what the last month overpays.
    interest = Checked(static_cast<long double>(p) * n - b + std::min(after(n), 0.0L));
  } else if (r > 0 && p > 0 && left >= 1 && (newLoan_ || principal >= -precision)) {
    // A new loan's figures are the plain payment over the whole term, and a
    // payment equal to the month's interest to its own precision is the one set
    // to clear the loan at the end of the term: the course runs that long.
    n = left;
    interest = AmortiseOver(b, n, r, onBalance);
  } else if (newLoan_) {
    return c.run; // its figures come from the term alone
  } else {
    ThrowOverflow(); // never paid off
  }
  c.run.months = static_cast<int32_t>(c.run.months + n);
  c.run.interest = CheckedDouble(c.run.interest + interest);
  return c.run;
}

ScheduleSavings ScheduleRun::Savings(const ScheduleTotals& t,
                                     const std::function<void(double)>& balanceWithout) const {
  // Run whichever way the figures are worked out: its failure ends the run.
  const NoExtraRun run = PlainPaymentCourse(balanceWithout);
  ScheduleSavings s;
  if (newLoan_) {
    // A new loan: the plain payment over the whole term.
    const double paidOverTerm = CheckedDouble(static_cast<double>(months_) * plain_);
    s.monthsWithout = months_;
    s.paidWithout = paidOverTerm;
    s.principalWithout = t.principal;
    s.interestWithout = CheckedDouble(paidOverTerm - startBalance_);
    s.interestSaved = CheckedDouble(s.interestWithout - t.interest);
    s.monthsSaved = months_ - t.payoff;
  } else {
    // A loan partly paid: its plain-payment course from the current balance.
    s.monthsWithout = run.months;
    s.paidWithout = CheckedDouble(startBalance_ + run.interest);
    s.principalWithout = startBalance_;
    s.interestWithout = run.interest;
    s.interestSaved = CheckedDouble(run.interest - t.interest);
    s.monthsSaved = int64_t(run.months) - t.payoff;
  }
  return s;
}

void FillSchedule(Grid& grid, const ScheduleInput& in, char decimalSep) {
  const int64_t months = ScheduleMonths(in);
  grid.ClearFrom(2, 0, 7);
  const int64_t rows = months + 10;
  grid.SetRowCount(rows < 1 ? 1 : static_cast<int>(rows));
  const ScheduleRun run(in, decimalSep);
  const double plain = run.Plain();

  auto money = [decimalSep](double v) { return FormatReal("$ %2.2f", v, decimalSep); };

  if (in.fullView)
    grid.SetCell(7, 2, "$ " + in.currBalance);

  int B = 0;
  std::function<void(int32_t)> begin;
  std::function<void(const ScheduleMonth&)> end;
  if (in.fullView) {
    begin = [&](int32_t m) {
      B = m + 2;
      if (m % 12 == 0)
        grid.SetCell(0, B, FormatReal("%2.0f", m / 12.0, decimalSep));
      grid.SetCell(1, B, FormatWhole("%2d", m));
    };
    end = [&](const ScheduleMonth& mo) {
      grid.SetCell(2, B, money(mo.actual > plain ? plain : mo.actual));
      grid.SetCell(3, B,
                   money(CheckedDouble(plain + mo.extra) > mo.actual
                             ? mo.extra
                             : CheckedDouble(mo.actual - plain)));
      grid.SetCell(4, B, money(mo.actual));
      grid.SetCell(5, B, money(mo.principal));
      grid.SetCell(6, B, money(mo.interest));
      grid.SetCell(7, B, money(mo.balance));
    };
  }
  const ScheduleTotals t = run.RunMonths(begin, end);

  const int totals = B + 2;
  grid.SetCell(0, totals, "Totals");
  grid.SetCell(1, totals, FormatWhole("%d", t.payoff));
  grid.SetCell(4, totals, money(t.paid));
  grid.SetCell(5, totals, money(t.principal));
  grid.SetCell(6, totals, money(t.interest));

  if (run.Extras()) {
    const ScheduleSavings s = run.Savings(t);
    grid.SetCell(0, B + 4, "Without");
    grid.SetCell(1, B + 4, FormatWhole("%d", s.monthsWithout));
    grid.SetCell(4, B + 4, money(s.paidWithout));
    grid.SetCell(5, B + 4, money(s.principalWithout));
    grid.SetCell(6, B + 4, money(s.interestWithout));
    grid.SetCell(0, B + 5, "Extra");
    grid.SetCell(0, B + 6, "Savings");
    grid.SetCell(1, B + 6, FormatWhole("%2.2d Mths", s.monthsSaved));
    grid.SetCell(6, B + 6, money(s.interestSaved));
    grid.SetCell(1, B + 7,
                 FormatReal("%2.2f Yrs", static_cast<double>(s.monthsSaved) / 12, decimalSep));
  }
  grid.SetRowCount(B + (run.Extras() ? 12 : 7));
}

} // namespace tarvelo
