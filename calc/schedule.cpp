#include "calc/schedule.h"

#include <cmath>

#include "calc/checked.h"
#include "calc/failure.h"
#include "calc/format.h"
#include "calc/parse.h"
#include "calc/payment.h"

namespace tarvelo {

namespace {

constexpr int32_t kMaxMonthsWithoutExtra = 1200000;

// Month-loop arithmetic stays in doubles; any infinity or NaN ends the run.
inline double Chk(double v) {
  if (!std::isfinite(v)) {
    if (std::isnan(v))
      ThrowInvalid();
    ThrowOverflow();
  }
  return v;
}

} // namespace

NoExtraRun InterestWithoutExtra(double balance, double payment, double monthlyRate,
                                const std::function<void(double)>& onBalance) {
  NoExtraRun run;
  double b = Chk(balance);
  while (b > 0) {
    // A balance that does not fall would never reach 0 (or grows until it overflows).
    if (run.months >= kMaxMonthsWithoutExtra)
      ThrowOverflow();
    ++run.months;
    const double interest = Chk(b * monthlyRate);
    run.interest = Chk(run.interest + interest);
    const double next = Chk(Chk(b + interest) - payment);
    if (!(next < b))
      ThrowOverflow();
    b = next;
    if (onBalance)
      onBalance(b);
  }
  return run;
}

PeriodStep ExactPeriod(double balance, double rate, double combined) {
  PeriodStep s;
  s.interest = Chk(balance * rate);
  s.balance = Chk(Chk(balance + s.interest) - combined);
  if (s.balance >= 0) {
    s.actual = combined;
  } else {
    // The last payment: only what is left.
    s.actual = Chk(balance + s.interest);
    s.balance = 0;
  }
  s.principal = Chk(s.actual - s.interest);
  return s;
}

int64_t ScheduleMonths(const ScheduleInput& in) {
  // In 64 bits: a huge negative term means no months, not a wrapped count.
  const int64_t months = int64_t(ParseWhole(in.term)) * 12;
  if (months > kMaxScheduleMonths)
    throw Failure("Term too long");
  return months;
}

ScheduleRun::ScheduleRun(const ScheduleInput& in, char decimalSep)
    : months_(ScheduleMonths(in)), startBalance_(ParseWhole(in.currBalance)) {
  const double yearly = Checked(ParseReal(in.rate, decimalSep));
  monthlyExtra_ = Checked(ParseReal(in.extraMonthly, decimalSep));
  annualExtra_ = Checked(ParseReal(in.extraAnnual, decimalSep));
  rate_ = ScheduleMonthlyRate(yearly, in.canadian);
  plain_ = Chk(in.plainPayment);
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
    mo.extra = m % 12 == 0 ? Chk(monthlyExtra_ + annualExtra_) : monthlyExtra_;
    const PeriodStep step = ExactPeriod(balance, rate_, Chk(plain_ + mo.extra));
    mo.interest = step.interest;
    mo.actual = step.actual;
    mo.principal = step.principal;
    mo.balance = step.balance;
    t.interest = Chk(t.interest + mo.interest);
    t.principal = Chk(t.principal + mo.principal);
    t.paid = Chk(t.paid + mo.actual);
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

ScheduleSavings ScheduleRun::Savings(const ScheduleTotals& t,
                                     const std::function<void(double)>& balanceWithout) const {
  // Run whichever way the figures are worked out: its failure ends the run.
  const NoExtraRun run = InterestWithoutExtra(startBalance_, plain_, rate_, balanceWithout);
  ScheduleSavings s;
  if (newLoan_) {
    // A new loan: the plain payment over the whole term.
    const double paidOverTerm = Chk(static_cast<double>(months_) * plain_);
    s.monthsWithout = months_;
    s.paidWithout = paidOverTerm;
    s.principalWithout = t.principal;
    s.interestWithout = Chk(paidOverTerm - startBalance_);
    s.interestSaved = Chk(s.interestWithout - t.interest);
    s.monthsSaved = months_ - t.payoff;
  } else {
    // A loan partly paid: its plain-payment course from the current balance.
    s.monthsWithout = run.months;
    s.paidWithout = Chk(startBalance_ + run.interest);
    s.principalWithout = startBalance_;
    s.interestWithout = run.interest;
    s.interestSaved = Chk(run.interest - t.interest);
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
                   money(Chk(plain + mo.extra) > mo.actual ? mo.extra : Chk(mo.actual - plain)));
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
