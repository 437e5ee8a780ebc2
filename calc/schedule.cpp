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
    if (std::isnan(v)) ThrowInvalid();
    ThrowOverflow();
  }
  return v;
}

} // namespace

NoExtraRun InterestWithoutExtra(double balance, double payment, double monthlyRate) {
  NoExtraRun run;
  double b = Chk(balance);
  while (b > 0) {
    // A balance that does not fall would never reach 0 (or grows until it overflows).
    if (run.months >= kMaxMonthsWithoutExtra) ThrowOverflow();
    ++run.months;
    const double interest = Chk(b * monthlyRate);
    run.interest = Chk(run.interest + interest);
    const double next = Chk(Chk(b + interest) - payment);
    if (!(next < b)) ThrowOverflow();
    b = next;
  }
  return run;
}

void FillSchedule(Grid& grid, const ScheduleInput& in, char decimalSep) {
  const int32_t termYears = ParseWhole(in.term);
  // In 64 bits: a huge negative term means no months, not a wrapped count.
  const int64_t months = int64_t(termYears) * 12;
  if (months > kMaxScheduleMonths) throw Failure("Term too long");

  grid.ClearFrom(2, 0, 7);
  const double startBalance = ParseWhole(in.currBalance);
  const int64_t rows = months + 10;
  grid.SetRowCount(rows < 1 ? 1 : static_cast<int>(rows));
  const double yearly = Checked(ParseReal(in.rate, decimalSep));
  const double monthlyExtra = Checked(ParseReal(in.extraMonthly, decimalSep));
  const double annualExtra = Checked(ParseReal(in.extraAnnual, decimalSep));
  const double rate = ScheduleMonthlyRate(yearly, in.canadian);
  const double plain = Chk(in.plainPayment);

  auto money = [decimalSep](double v) { return FormatReal("$ %2.2f", v, decimalSep); };

  if (in.fullView) grid.SetCell(7, 2, "$ " + in.currBalance);

  double balance = startBalance;
  double totalPaid = 0, totalPrincipal = 0, totalInterest = 0;
  int32_t payoff = 0;
  int B = 0;
  for (int32_t m = 1; m <= months; ++m) {
    const bool yearEnd = m % 12 == 0;
    if (in.fullView) {
      B = m + 2;
      if (yearEnd) grid.SetCell(0, B, FormatReal("%2.0f", m / 12.0, decimalSep));
      grid.SetCell(1, B, FormatWhole("%2d", m));
    }
    const double extra = yearEnd ? Chk(monthlyExtra + annualExtra) : monthlyExtra;
    const double combined = Chk(plain + extra);
    const double interest = Chk(balance * rate);
    totalInterest = Chk(totalInterest + interest);
    double newBalance = Chk(Chk(balance + interest) - combined);
    double actual;
    if (newBalance >= 0) {
      actual = combined;
    } else {
      actual = Chk(balance + interest);
      newBalance = 0;
    }
    const double principal = Chk(actual - interest);
    totalPrincipal = Chk(totalPrincipal + principal);
    totalPaid = Chk(totalPaid + actual);
    if (in.fullView) {
      grid.SetCell(2, B, money(actual > plain ? plain : actual));
      grid.SetCell(3, B, money(Chk(plain + extra) > actual ? extra : Chk(actual - plain)));
      grid.SetCell(4, B, money(actual));
      grid.SetCell(5, B, money(principal));
      grid.SetCell(6, B, money(interest));
      grid.SetCell(7, B, money(newBalance));
    }
    balance = newBalance;
    if (newBalance <= 0.01) {
      payoff = m;
      break;
    }
  }

  const int totals = B + 2;
  grid.SetCell(0, totals, "Totals");
  grid.SetCell(1, totals, FormatWhole("%d", payoff));
  grid.SetCell(4, totals, money(totalPaid));
  grid.SetCell(5, totals, money(totalPrincipal));
  grid.SetCell(6, totals, money(totalInterest));

  const bool extras = monthlyExtra > 0 || annualExtra > 0;
  if (extras) {
    const NoExtraRun run = InterestWithoutExtra(startBalance, plain, rate);
    int64_t monthsWithout, monthsSaved;
    double paidWithout, principalWithout, interestWithout, interestSaved;
    if (in.amount == in.currBalance) {
      // A new loan: the plain payment over the whole term.
      const double paidOverTerm = Chk(static_cast<double>(months) * plain);
      monthsWithout = months;
      paidWithout = paidOverTerm;
      principalWithout = totalPrincipal;
      interestWithout = Chk(paidOverTerm - startBalance);
      interestSaved = Chk(interestWithout - totalInterest);
      monthsSaved = months - payoff;
    } else {
      // A loan partly paid: its plain-payment course from the current balance.
      monthsWithout = run.months;
      paidWithout = Chk(startBalance + run.interest);
      principalWithout = startBalance;
      interestWithout = run.interest;
      interestSaved = Chk(run.interest - totalInterest);
      monthsSaved = int64_t(run.months) - payoff;
    }
    grid.SetCell(0, B + 4, "Without");
    grid.SetCell(1, B + 4, FormatWhole("%d", monthsWithout));
    grid.SetCell(4, B + 4, money(paidWithout));
    grid.SetCell(5, B + 4, money(principalWithout));
    grid.SetCell(6, B + 4, money(interestWithout));
    grid.SetCell(0, B + 5, "Extra");
    grid.SetCell(0, B + 6, "Savings");
    grid.SetCell(1, B + 6, FormatWhole("%2.2d Mths", monthsSaved));
    grid.SetCell(6, B + 6, money(interestSaved));
    grid.SetCell(1, B + 7, FormatReal("%2.2f Yrs", static_cast<double>(monthsSaved) / 12, decimalSep));
  }
  grid.SetRowCount(B + (extras ? 12 : 7));
}

} // namespace tarvelo
