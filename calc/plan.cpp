// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/plan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "calc/checked.h"
#include "calc/failure.h"
#include "calc/format.h"
#include "calc/payment.h"
#include "calc/schedule.h"

namespace tarvelo {

namespace {

[[noreturn]] void Fail(const std::string& message) {
  throw Failure(message);
}

std::string_view KindName(PlanEvent::Kind kind) {
  switch (kind) {
  case PlanEvent::Kind::LumpSum:
    return "lump sum";
  case PlanEvent::Kind::RateChange:
    return "rate change";
  case PlanEvent::Kind::ExtraChange:
    return "extra payment change";
  case PlanEvent::Kind::PaymentChange:
    return "payment change";
  }
  return "event";
}

// "5.25%": up to four decimals, no trailing zeros.
std::string Percent(double rate) {
  std::string s = FormatReal("%0.4f", rate);
  while (s.back() == '0')
    s.pop_back();
  if (s.back() == '.')
    s.pop_back();
  return s + "%";
}

// How many periods `payment` takes to repay `balance` at periodic rate `i`;
// infinity when it never does.
double PeriodsToRepay(double i, double payment, double balance) {
  if (balance <= 0)
    return 0;
  if (payment <= 0)
    return std::numeric_limits<double>::infinity();
  if (i == 0)
    return balance / payment;
  const double x = 1 - i * balance / payment;
  if (!(x > 0))
    return std::numeric_limits<double>::infinity();
  return -std::log(x) / std::log1p(i);
}

// A count of periods as whole payments; the tolerance keeps a payment worked
// out for exactly n periods at n.
int64_t WholePeriods(double n) {
  if (!(n < kMaxPlanRows))
    return kMaxPlanRows;
  const auto k = static_cast<int64_t>(std::ceil(n - 1e-6));
  return k < 1 ? 1 : k;
}

int64_t TermPeriods(const PlanLoan& loan, Frequency f) {
  const int n = PaymentsPerYear(f);
  return n == 12 || n == 24 ? int64_t(loan.termMonths) * n / 12
                            : std::llround(loan.termMonths * n / 12.0);
}

// The monthly payment as the payment field works it out.
double MonthlyPayment(const PlanLoan& loan) {
  return Checked(Payment(MonthlyRate(loan.annualRatePercent, loan.canadian), loan.termMonths,
                         -loan.amount, 0, 0));
}

bool Accelerated(Frequency f) {
  return f == Frequency::AcceleratedBiweekly || f == Frequency::AcceleratedWeekly;
}

// Money in the run's unit: whole cents (as doubles) when rounding as lenders
// do, dollars when exact.
struct Money {
  bool lender;
  double unit() const { return lender ? 100.0 : 1.0; }
  double In(double dollars) const { return lender ? std::round(dollars * 100) : dollars; }
  double Round(double units) const { return lender ? std::round(units) : units; }
  double Dollars(double units) const { return units / unit(); }
};

// A running total: the schedule's own double sums when exact, whole cents when
// rounding as lenders do (so that totals stay exact to the cent).
struct Total {
  double exact = 0;
  int64_t cents = 0;
  void Add(double units, bool lender) {
    if (!lender) {
      exact = CheckedDouble(exact + units);
    } else if (__builtin_add_overflow(cents, static_cast<int64_t>(units), &cents)) {
      ThrowOverflow();
    }
  }
  double Dollars(bool lender) const { return lender ? static_cast<double>(cents) / 100 : exact; }
};

} // namespace

int PaymentsPerYear(Frequency f) {
  switch (f) {
  case Frequency::Monthly:
    return 12;
  case Frequency::SemiMonthly:
    return 24;
  case Frequency::Biweekly:
  case Frequency::AcceleratedBiweekly:
    return 26;
  case Frequency::Weekly:
  case Frequency::AcceleratedWeekly:
    return 52;
  }
  return 12;
}

namespace {
constexpr std::pair<Frequency, std::string_view> kFrequencyNames[] = {
    {Frequency::Monthly, "monthly"},
    {Frequency::SemiMonthly, "semi-monthly"},
    {Frequency::Biweekly, "biweekly"},
    {Frequency::Weekly, "weekly"},
    {Frequency::AcceleratedBiweekly, "accelerated-biweekly"},
    {Frequency::AcceleratedWeekly, "accelerated-weekly"},
};
} // namespace

std::string_view FrequencyName(Frequency f) {
  for (const auto& [value, name] : kFrequencyNames)
    if (value == f)
      return name;
  return "monthly";
}

std::optional<Frequency> ParseFrequency(std::string_view name) {
  for (const auto& [value, known] : kFrequencyNames)
    if (known == name)
      return value;
  return std::nullopt;
}

std::string_view RoundingName(Rounding r) {
  return r == Rounding::Lender ? "lender" : "exact";
}

std::optional<Rounding> ParseRounding(std::string_view name) {
  if (name == "lender")
    return Rounding::Lender;
  if (name == "exact")
    return Rounding::Exact;
  return std::nullopt;
}

double PlanPeriodicRate(double annualRatePercent, bool canadian, Frequency frequency) {
  // Monthly exactly as the schedule converts, so that the two agree to the cent.
  if (frequency == Frequency::Monthly)
    return ScheduleMonthlyRate(annualRatePercent, canadian);
  const int n = PaymentsPerYear(frequency);
  if (!canadian)
    return Checked(static_cast<long double>(annualRatePercent) / 100 / n);
  const long double base = static_cast<long double>(annualRatePercent) / 200;
  if (!(base > -1))
    ThrowInvalid();
  return Checked(std::expm1(std::log1p(base) * 2 / n));
}

Date PlanPaymentDate(const Date& first, Frequency frequency, int64_t index) {
  switch (frequency) {
  case Frequency::Monthly:
    return first.AddMonths(index);
  case Frequency::SemiMonthly: {
    const Date d = first.AddMonths(index / 2);
    return index % 2 ? d.AddDays(15) : d;
  }
  case Frequency::Biweekly:
  case Frequency::AcceleratedBiweekly:
    return first.AddDays(14 * index);
  case Frequency::Weekly:
  case Frequency::AcceleratedWeekly:
    return first.AddDays(7 * index);
  }
  return first;
}

PlanEvent ParsePlanEvent(PlanEvent::Kind kind, std::string_view text) {
  const std::string quoted = "'" + std::string(text) + "'";
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos)
    Fail("The " + std::string(KindName(kind)) + " " + quoted +
         " is not DATE=VALUE (DATE as YYYY-MM-DD)");
  PlanEvent e;
  e.kind = kind;
  const std::optional<Date> date = ParseIsoDate(text.substr(0, eq));
  if (!date)
    Fail("The " + std::string(KindName(kind)) + " " + quoted +
         " has no date as YYYY-MM-DD before '='");
  e.date = *date;
  std::string_view value = text.substr(eq + 1), option;
  if (const size_t colon = value.find(':'); colon != std::string_view::npos) {
    option = value.substr(colon + 1);
    value = value.substr(0, colon);
  }
  const bool plain = !value.empty() &&
                     value.find_first_not_of("0123456789.") == std::string_view::npos &&
                     value.find('.') == value.rfind('.') && value != ".";
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), e.amount);
  if (!plain || ec != std::errc() || end != value.data() + value.size() || !std::isfinite(e.amount))
    Fail("The " + std::string(KindName(kind)) + " " + quoted +
         " has no plain number after '=' (such as 1500.00)");
  const auto badOption = [&](std::string_view allowed) {
    Fail("The " + std::string(KindName(kind)) + " " + quoted + " has an unknown option '" +
         std::string(option) + "' (" + std::string(allowed) + ")");
  };
  const bool hasOption = value.size() + eq + 1 < text.size();
  switch (kind) {
  case PlanEvent::Kind::LumpSum:
    if (!hasOption || option == "shorten")
      e.keepPayment = true;
    else if (option == "lower")
      e.keepPayment = false;
    else
      badOption("shorten or lower");
    break;
  case PlanEvent::Kind::RateChange:
    if (!hasOption)
      e.keepPayment = false;
    else if (option == "keep-payment")
      e.keepPayment = true;
    else
      badOption("keep-payment");
    break;
  case PlanEvent::Kind::ExtraChange:
    if (hasOption) {
      e.until = ParseIsoDate(option);
      if (!e.until)
        badOption("its last date as YYYY-MM-DD");
    }
    break;
  case PlanEvent::Kind::PaymentChange:
    if (hasOption)
      badOption("none");
    break;
  }
  return e;
}

std::optional<std::string> PlanInputProblem(const Plan& plan) {
  const PlanLoan& loan = plan.loan;
  const std::string maxAmount = FormatReal("%0.2f", kMaxPlanAmount);
  const auto amountProblem = [&](double v, const std::string& what,
                                 bool zeroAllowed) -> std::optional<std::string> {
    if (!std::isfinite(v))
      return what + " is not a number";
    if (v < 0 || (!zeroAllowed && v == 0))
      return what + (zeroAllowed ? " cannot be negative" : " must be more than 0");
    if (v > kMaxPlanAmount)
      return what + " is too large: at most " + maxAmount;
    return std::nullopt;
  };
  const auto rateProblem = [&](double v, const std::string& what) -> std::optional<std::string> {
    if (!(v >= 0 && v <= kMaxPlanRatePercent))
      return what + " must be from 0 to 100 percent";
    return std::nullopt;
  };
  if (auto p = amountProblem(loan.amount, "The loan amount", false))
    return p;
  if (loan.balance)
    if (auto p = amountProblem(*loan.balance, "The current balance", false))
      return p;
  if (auto p = rateProblem(loan.annualRatePercent, "The rate"))
    return p;
  if (loan.termMonths < 1)
    return "The term must be at least 1 month";
  if (loan.termMonths > kMaxPlanTermMonths)
    return "The term is too long: at most " + std::to_string(kMaxPlanTermMonths) +
           " months (1000 years)";
  if (!plan.firstPayment.IsValid())
    return "The first payment date is missing or not a real day";
  if (plan.events.size() > size_t(kMaxPlanEvents))
    return "A plan holds at most " + std::to_string(kMaxPlanEvents) + " events";
  const PlanEvent* previous = nullptr;
  for (const PlanEvent& e : plan.events) {
    const std::string name(KindName(e.kind));
    if (!e.date.IsValid())
      return "A " + name + " has no date or one that is not a real day";
    const std::string what = "The " + name + " on " + e.date.Iso();
    if (e.date < plan.firstPayment)
      return what + " comes before the first payment on " + plan.firstPayment.Iso();
    if (previous && e.date < previous->date)
      return what + " is out of order: it is listed after the " +
             std::string(KindName(previous->kind)) + " on " + previous->date.Iso() +
             " (events go in date order)";
    previous = &e;
    std::optional<std::string> p;
    switch (e.kind) {
    case PlanEvent::Kind::LumpSum:
      p = amountProblem(e.amount, what, false);
      break;
    case PlanEvent::Kind::RateChange:
      p = rateProblem(e.amount, "The new rate on " + e.date.Iso());
      break;
    case PlanEvent::Kind::PaymentChange:
      p = amountProblem(e.amount, "The new payment on " + e.date.Iso(), false);
      break;
    case PlanEvent::Kind::ExtraChange:
      p = amountProblem(e.amount, "The extra payment from " + e.date.Iso(), true);
      if (!p && e.until && !e.until->IsValid())
        p = "The extra payment from " + e.date.Iso() + " ends on no real day";
      if (!p && e.until && *e.until < e.date)
        p = "The extra payment from " + e.date.Iso() + " ends on " + e.until->Iso() +
            ", before it starts";
      break;
    }
    if (p)
      return p;
  }
  return std::nullopt;
}

namespace {

PlanResult Run(const Plan& plan, bool laterEventsLeftOut) {
  if (std::optional<std::string> problem = PlanInputProblem(plan))
    Fail(*problem);
  const PlanLoan& loan = plan.loan;
  const Frequency freq = plan.frequency;
  const bool lender = plan.rounding == Rounding::Lender;
  const Money money{lender};
  const double startBalance = loan.StartBalance();
  const int64_t termPeriods = TermPeriods(loan, freq);

  PlanResult r;
  r.firstPayment = plan.firstPayment;
  double ratePercent = loan.annualRatePercent;
  double i = PlanPeriodicRate(ratePercent, loan.canadian, freq);
  r.periodicRate = i;

  // The payment, in the run's unit.
  // Accelerated: the monthly payment before rounding, halved or quartered.
  const double monthly = lender ? MonthlyPayment(loan) * 100 : MonthlyPayment(loan);
  double payment;
  if (freq == Frequency::Monthly)
    payment = money.Round(monthly);
  else if (Accelerated(freq))
    payment = money.Round(monthly / (freq == Frequency::AcceleratedBiweekly ? 2 : 4));
  else
    payment = money.Round(
        money.In(Checked(Payment(i, static_cast<int32_t>(termPeriods), -loan.amount, 0, 0))));
  r.payment = money.Dollars(payment);

  // The row whose payment settles what cent rounding left, when the payment
  // was worked out for a number of periods from this balance; else 0.
  int64_t lastScheduled =
      lender && !Accelerated(freq) && startBalance == loan.amount ? termPeriods : 0;
  double balance = money.In(startBalance);
  double extra = 0;
  std::optional<Date> extraUntil;
  std::string cause = "The payment of ";
  Total paid, principal, interest, extras;
  size_t next = 0; // the first event not yet applied
  r.rows.reserve(
      static_cast<size_t>(std::min<int64_t>(std::max<int64_t>(termPeriods, 1) + 1, kMaxPlanRows)));

  // The periods from row `row` on that the present course takes, that row included.
  const auto remaining = [&](int64_t row) {
    if (lastScheduled >= row)
      return lastScheduled - row + 1;
    return WholePeriods(PeriodsToRepay(i, payment, balance));
  };
  const auto newPayment = [&](int64_t periods) {
    return money.Round(money.In(
        Checked(Payment(i, static_cast<int32_t>(periods), -money.Dollars(balance), 0, 0))));
  };

  for (int64_t row = 1;; ++row) {
    if (row > kMaxPlanRows)
      Fail("The plan runs past " + std::to_string(kMaxPlanRows) + " payments");
    const Date date = PlanPaymentDate(plan.firstPayment, freq, row - 1);
    if (!date.IsValid())
      Fail("The plan runs past the year 9999");

    double lump = 0;
    int64_t lowerOver = 0; // periods left after this row when a lump sum lowers the payment
    for (; next < plan.events.size() && plan.events[next].date <= date; ++next) {
      const PlanEvent& e = plan.events[next];
      switch (e.kind) {
      case PlanEvent::Kind::LumpSum:
        lump = CheckedDouble(lump + money.In(e.amount));
        if (!e.keepPayment && lowerOver == 0)
          lowerOver = remaining(row) - 1;
        break;
      case PlanEvent::Kind::RateChange: {
        const int64_t periods = e.keepPayment ? 0 : remaining(row);
        ratePercent = e.amount;
        i = PlanPeriodicRate(ratePercent, loan.canadian, freq);
        if (e.keepPayment) {
          lastScheduled = 0;
          cause = "At the new rate of " + Percent(ratePercent) + " from " + e.date.Iso() +
                  " the payment of ";
        } else {
          payment = newPayment(periods);
          lastScheduled = row + periods - 1;
        }
        break;
      }
      case PlanEvent::Kind::ExtraChange:
        extra = money.In(e.amount);
        extraUntil = e.until;
        break;
      case PlanEvent::Kind::PaymentChange:
        payment = money.In(e.amount);
        lastScheduled = 0;
        cause = "The new payment of ";
        break;
      }
    }
    if (extraUntil && date > *extraUntil) {
      extra = 0;
      extraUntil.reset();
    }

    const double due = CheckedDouble(payment + CheckedDouble(extra + lump));
    PlanRow pr;
    pr.number = static_cast<int32_t>(row);
    pr.date = date;
    pr.ratePercent = ratePercent;
    double actual, periodInterest;
    if (lender) {
      periodInterest = std::round(CheckedDouble(balance * i));
      const double owed = balance + periodInterest;
      if (owed <= due || row == lastScheduled) {
        actual = owed;
        balance = 0;
      } else {
        if (due <= periodInterest)
          break; // never repays: told below
        actual = due;
        balance = owed - due;
      }
    } else {
      const PeriodStep step = ExactPeriod(balance, i, due);
      if (step.balance > 0 && due <= step.interest)
        break; // never repays: told below
      periodInterest = step.interest;
      actual = step.actual;
      balance = step.balance;
    }
    const double extraPaid =
        std::min(CheckedDouble(extra + lump), std::max(0.0, CheckedDouble(actual - payment)));
    pr.extra = money.Dollars(extraPaid);
    pr.payment = money.Dollars(CheckedDouble(actual - extraPaid));
    pr.interest = money.Dollars(periodInterest);
    pr.principal = money.Dollars(CheckedDouble(actual - periodInterest));
    pr.balance = money.Dollars(balance);
    // Totals in the schedule's order, so that exact plans agree with it.
    interest.Add(periodInterest, lender);
    principal.Add(CheckedDouble(actual - periodInterest), lender);
    paid.Add(actual, lender);
    extras.Add(extraPaid, lender);
    r.rows.push_back(pr);

    if (lender ? balance <= 0 : balance <= 0.01)
      break;
    if (lowerOver > 0) {
      payment = newPayment(lowerOver);
      lastScheduled = row + lowerOver;
    }
  }

  if (r.rows.empty() || r.rows.back().balance > (lender ? 0 : 0.01)) {
    // The loop stopped at a payment that does not cover its period's interest.
    const int64_t row = static_cast<int64_t>(r.rows.size()) + 1;
    const Date date = PlanPaymentDate(plan.firstPayment, freq, row - 1);
    const double periodInterest = money.Round(CheckedDouble(balance * i));
    std::string message = cause + PlanMoney(money.Dollars(payment));
    if (extra > 0)
      message += " with an extra " + PlanMoney(money.Dollars(extra));
    message += " never repays the loan: the interest due on " + date.Iso() + " alone is " +
               PlanMoney(money.Dollars(periodInterest));
    const int64_t left = termPeriods - (row - 1);
    const double needed = left >= 1 ? newPayment(left) : 0;
    if (needed > periodInterest)
      message += "; a payment of " + PlanMoney(money.Dollars(needed)) + " would repay it by " +
                 PlanPaymentDate(plan.firstPayment, freq, termPeriods - 1).Iso();
    else
      message += "; a payment must be more than that";
    Fail(message);
  }
  if (next < plan.events.size() && !laterEventsLeftOut) {
    const PlanEvent& e = plan.events[next];
    Fail("The " + std::string(KindName(e.kind)) + " on " + e.date.Iso() +
         " comes after the loan is paid off on " + r.rows.back().date.Iso());
  }

  r.payments = static_cast<int32_t>(r.rows.size());
  r.payoff = r.rows.back().date;
  r.totalPaid = paid.Dollars(lender);
  r.totalPrincipal = principal.Dollars(lender);
  r.totalInterest = interest.Dollars(lender);
  r.totalExtra = extras.Dollars(lender);
  const int64_t monthsTaken =
      freq == Frequency::Monthly ? r.payments : MonthsUntil(plan.firstPayment, r.payoff) + 1;

  // The plain monthly loan.
  if (freq == Frequency::Monthly && plan.events.empty()) {
    r.monthsWithout = r.payments;
    r.paidWithout = r.totalPaid;
    r.interestWithout = r.totalInterest;
  } else if (lender) {
    Plan plain;
    plain.loan = loan;
    plain.firstPayment = plan.firstPayment;
    plain.rounding = plan.rounding;
    const PlanResult without = RunPlan(plain);
    r.monthsWithout = without.payments;
    r.paidWithout = without.totalPaid;
    r.interestWithout = without.totalInterest;
  } else {
    // As the schedule's Without row: a new loan pays its payment for the whole
    // term; a loan partly paid runs its course from the current balance.
    const double plainPayment = MonthlyPayment(loan);
    if (startBalance == loan.amount) {
      r.monthsWithout = loan.termMonths;
      r.paidWithout = CheckedDouble(static_cast<double>(loan.termMonths) * plainPayment);
      r.interestWithout = CheckedDouble(r.paidWithout - startBalance);
    } else {
      const double rate =
          PlanPeriodicRate(loan.annualRatePercent, loan.canadian, Frequency::Monthly);
      if (CheckedDouble(startBalance * rate) >= plainPayment)
        Fail("The monthly payment of " + PlanMoney(plainPayment) +
             " never repays the current balance");
      const NoExtraRun run = InterestWithoutExtra(startBalance, plainPayment, rate);
      r.monthsWithout = run.months;
      r.paidWithout = CheckedDouble(startBalance + run.interest);
      r.interestWithout = run.interest;
    }
  }
  r.payoffWithout = plan.firstPayment.AddMonths(r.monthsWithout - 1);
  if (lender)
    r.interestSaved = static_cast<double>(std::llround(r.interestWithout * 100) -
                                          std::llround(r.totalInterest * 100)) /
                      100;
  else
    r.interestSaved = CheckedDouble(r.interestWithout - r.totalInterest);
  r.monthsSaved = r.monthsWithout - monthsTaken;
  return r;
}

} // namespace

PlanResult RunPlan(const Plan& plan) {
  return Run(plan, false);
}

PlanResult RunPlanLeavingOutLaterEvents(const Plan& plan) {
  return Run(plan, true);
}

std::string PlanMoney(double value) {
  std::string s = FormatReal("%0.2f", value);
  return s == "-0.00" ? "0.00" : s;
}

std::string PlanSummary(const PlanResult& r) {
  std::string s;
  const auto line = [&s](std::string_view name, const std::string& value) {
    s.append(name).append("=").append(value).append("\n");
  };
  line("payment", PlanMoney(r.payment));
  line("payments", std::to_string(r.payments));
  line("first_payment", r.firstPayment.Iso());
  line("payoff_date", r.payoff.Iso());
  line("total_paid", PlanMoney(r.totalPaid));
  line("total_interest", PlanMoney(r.totalInterest));
  line("interest_saved", PlanMoney(r.interestSaved));
  line("months_saved", std::to_string(r.monthsSaved));
  return s;
}

} // namespace tarvelo
