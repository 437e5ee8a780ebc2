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
#include "calc/names.h"
#include "calc/payment.h"
#include "calc/schedule.h"

namespace tarvelo {

namespace {

[[noreturn]] void Fail(Fault::Kind kind, std::vector<std::string> args = {}) {
  throw Failure(kind, std::move(args));
}

// The event's key in a Fault.
std::string EventKey(PlanEvent::Kind kind) {
  switch (kind) {
  case PlanEvent::Kind::LumpSum:
    return "lump";
  case PlanEvent::Kind::RateChange:
    return "rate";
  case PlanEvent::Kind::ExtraChange:
    return "extra";
  case PlanEvent::Kind::PaymentChange:
    return "payment";
  }
  return {};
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

// The monthly payment as the payment field works it out (the true annuity
// where the field approximates).
double MonthlyPayment(const PlanLoan& loan) {
  return Checked(AnnuityPayment(MonthlyRate(loan.annualRatePercent, loan.canadian), loan.termMonths,
                                loan.amount));
}

// Paid from the monthly payment rather than worked out for their own periods.
bool FromMonthly(Frequency f) {
  return f == Frequency::AcceleratedBiweekly || f == Frequency::AcceleratedWeekly ||
         f == Frequency::BiweeklyFromMonthly || f == Frequency::WeeklyFromMonthly;
}

// The monthly payment's share each payment: a fraction num / den.
std::pair<int, int> MonthlyShare(Frequency f) {
  switch (f) {
  case Frequency::AcceleratedBiweekly:
    return {1, 2};
  case Frequency::AcceleratedWeekly:
    return {1, 4};
  case Frequency::BiweeklyFromMonthly:
    return {12, 26};
  case Frequency::WeeklyFromMonthly:
    return {12, 52};
  default:
    return {1, 1};
  }
}

// A periodic rate as a run charges it: when rounding as lenders do, interest
// is balance × num / den exactly (the typed rate over the payments a year, or
// a converted Canadian rate to 18 places); `value` is it in binary.
struct PeriodRate {
  double value = 0;
  __int128 num = 0, den = 1;
};

PeriodRate RunRate(double annualRatePercent, bool canadian, Frequency f) {
  PeriodRate r;
  r.value = PlanPeriodicRate(annualRatePercent, canadian, f);
  if (canadian) {
    constexpr long double kScale = 1e18L;
    r.num = static_cast<int64_t>(std::round(static_cast<long double>(r.value) * kScale));
    r.den = static_cast<__int128>(1'000'000'000'000'000'000LL);
  } else {
    r.num = RateUnits(annualRatePercent);
    r.den = static_cast<__int128>(kRateUnitsPerPercent) * 100 * PaymentsPerYear(f);
  }
  return r;
}

// Money in the run's unit: whole cents (as doubles, exact below 2^53) when
// rounding as lenders do, dollars when exact.
struct Money {
  Rounding rule;
  bool lender() const { return rule != Rounding::Exact; }
  double unit() const { return lender() ? 100.0 : 1.0; }
  double In(double dollars) const {
    return lender() ? static_cast<double>(WholeCents(dollars)) : dollars;
  }
  double Dollars(double units) const { return units / unit(); }
  // A period's interest on `balance`.
  double Interest(double balance, const PeriodRate& i) const {
    if (!lender())
      return CheckedDouble(balance * i.value);
    return static_cast<double>(
        RoundQuotient(static_cast<__int128>(static_cast<int64_t>(balance)) * i.num, i.den, rule));
  }
  // The level payment over `periods` (at least 1); when rounding as lenders
  // do it is raised a cent at a time until it covers the first period's
  // interest, so that a payment worked out to repay does repay.
  // `annuityRate` is the rate the annuity is worked at, when not i's own
  // (the payment field's monthly conversion).
  double Level(const PeriodRate& i, int64_t periods, double balance,
               std::optional<double> annuityRate = {}) const {
    const double rate = annuityRate.value_or(i.value);
    if (!lender())
      return Checked(AnnuityPayment(rate, periods, balance));
    double payment =
        rate == 0 ? static_cast<double>(RoundQuotient(static_cast<int64_t>(balance), periods, rule))
                  : static_cast<double>(RoundCents(AnnuityPayment(rate, periods, balance), rule));
    const double interest = Interest(balance, i);
    if (balance > 0 && payment <= interest)
      payment = interest + 1;
    return payment;
  }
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
  case Frequency::BiweeklyFromMonthly:
    return 26;
  case Frequency::Weekly:
  case Frequency::AcceleratedWeekly:
  case Frequency::WeeklyFromMonthly:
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
    {Frequency::BiweeklyFromMonthly, "biweekly-from-monthly"},
    {Frequency::WeeklyFromMonthly, "weekly-from-monthly"},
};
} // namespace

std::string_view FrequencyName(Frequency f) {
  return NameIn(kFrequencyNames, f);
}

std::optional<Frequency> ParseFrequency(std::string_view name) {
  return ValueIn(kFrequencyNames, name);
}

long double AnnuityPayment(long double i, int64_t periods, long double amount) {
  if (periods < 1)
    ThrowInvalid();
  if (i == 0)
    return amount / static_cast<long double>(periods);
  // Above this the field's formula is the annuity itself; keep it, so that
  // plans equal the schedule page to the cent.
  if (std::fabs(i) >= 6.1e-5L && periods <= INT32_MAX)
    return Payment(i, static_cast<int32_t>(periods), -amount, 0, 0);
  return CheckedExtended(amount * i /
                         -std::expm1(-static_cast<long double>(periods) * std::log1p(i)));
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
  case Frequency::BiweeklyFromMonthly:
    return first.AddDays(14 * index);
  case Frequency::Weekly:
  case Frequency::AcceleratedWeekly:
  case Frequency::WeeklyFromMonthly:
    return first.AddDays(7 * index);
  }
  return first;
}

PlanEvent ParsePlanEvent(PlanEvent::Kind kind, std::string_view text) {
  const std::string key = EventKey(kind);
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos)
    Fail(Fault::Kind::EventNotDateValue, {key, std::string(text)});
  PlanEvent e;
  e.kind = kind;
  const std::optional<Date> date = ParseIsoDate(text.substr(0, eq));
  if (!date)
    Fail(Fault::Kind::EventNoDate, {key, std::string(text)});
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
    Fail(Fault::Kind::EventNoNumber, {key, std::string(text)});
  const auto badOption = [&] {
    Fail(Fault::Kind::EventUnknownOption, {key, std::string(text), std::string(option)});
  };
  const bool hasOption = value.size() + eq + 1 < text.size();
  switch (kind) {
  case PlanEvent::Kind::LumpSum:
    if (!hasOption || option == "shorten")
      e.keepPayment = true;
    else if (option == "lower")
      e.keepPayment = false;
    else
      badOption();
    break;
  case PlanEvent::Kind::RateChange:
    if (!hasOption)
      e.keepPayment = false;
    else if (option == "keep-payment")
      e.keepPayment = true;
    else
      badOption();
    break;
  case PlanEvent::Kind::ExtraChange:
    if (hasOption) {
      e.until = ParseIsoDate(option);
      if (!e.until)
        badOption();
    }
    break;
  case PlanEvent::Kind::PaymentChange:
    if (hasOption)
      badOption();
    break;
  }
  return e;
}

std::optional<Fault> PlanInputProblem(const Plan& plan) {
  const PlanLoan& loan = plan.loan;
  using Kind = Fault::Kind;
  const auto amountProblem = [](double v, const std::string& subject, const std::string& date,
                                bool zeroAllowed) -> std::optional<Fault> {
    if (!std::isfinite(v))
      return Fault{Kind::NotANumber, {subject, date}};
    if (v < 0 || (!zeroAllowed && v == 0))
      return Fault{zeroAllowed ? Kind::Negative : Kind::NotAboveZero, {subject, date}};
    if (v > kMaxPlanAmount)
      return Fault{Kind::TooLarge, {subject, date, FormatReal("%0.2f", kMaxPlanAmount)}};
    return std::nullopt;
  };
  const auto rateProblem = [](double v, const std::string& subject,
                              const std::string& date) -> std::optional<Fault> {
    if (!(v >= 0 && v <= kMaxPlanRatePercent))
      return Fault{Kind::RateOutOfRange, {subject, date}};
    return std::nullopt;
  };
  if (auto p = amountProblem(loan.amount, "amount", {}, false))
    return p;
  if (loan.balance)
    if (auto p = amountProblem(*loan.balance, "balance", {}, false))
      return p;
  if (auto p = rateProblem(loan.annualRatePercent, "rate", {}))
    return p;
  if (loan.termMonths < 1)
    return Fault{Kind::TermTooShort};
  if (loan.termMonths > kMaxPlanTermMonths)
    return Fault{Kind::PlanTermTooLong,
                 {std::to_string(kMaxPlanTermMonths), std::to_string(kMaxPlanTermMonths / 12)}};
  if (!plan.firstPayment.IsValid())
    return Fault{Kind::NoFirstPayment};
  if (plan.events.size() > size_t(kMaxPlanEvents))
    return Fault{Kind::TooManyEvents, {std::to_string(kMaxPlanEvents)}};
  const PlanEvent* previous = nullptr;
  for (const PlanEvent& e : plan.events) {
    const std::string key = EventKey(e.kind);
    if (!e.date.IsValid())
      return Fault{Kind::EventNoRealDay, {key}};
    const std::string date = e.date.Iso();
    if (e.date < plan.firstPayment)
      return Fault{Kind::EventBeforeFirstPayment, {key, date, plan.firstPayment.Iso()}};
    if (previous && e.date < previous->date)
      return Fault{Kind::EventOutOfOrder,
                   {key, date, EventKey(previous->kind), previous->date.Iso()}};
    previous = &e;
    std::optional<Fault> p;
    switch (e.kind) {
    case PlanEvent::Kind::LumpSum:
      p = amountProblem(e.amount, "lump", date, false);
      break;
    case PlanEvent::Kind::RateChange:
      p = rateProblem(e.amount, "new-rate", date);
      break;
    case PlanEvent::Kind::PaymentChange:
      p = amountProblem(e.amount, "new-payment", date, false);
      break;
    case PlanEvent::Kind::ExtraChange:
      p = amountProblem(e.amount, "extra", date, true);
      if (!p && e.until && !e.until->IsValid())
        p = Fault{Kind::ExtraEndsNoRealDay, {date}};
      if (!p && e.until && *e.until < e.date)
        p = Fault{Kind::ExtraEndsBeforeStart, {date, e.until->Iso()}};
      break;
    }
    if (p)
      return p;
  }
  return std::nullopt;
}

namespace {

// Months from `from` to `to` as whole months count, negative when `to` is
// earlier: a payoff half a month later saves no month and costs none.
int64_t WholeMonthsBetween(const Date& from, const Date& to) {
  if (to < from)
    return -WholeMonthsBetween(to, from);
  const int64_t m = MonthsUntil(from, to);
  return from.AddMonths(m) > to ? m - 1 : m;
}

// Fills in the plain monthly loan and what the plan saves against it.
void PlainLoan(const Plan& plan, PlanResult& r) {
  const PlanLoan& loan = plan.loan;
  const bool lender = plan.rounding != Rounding::Exact;
  const double startBalance = loan.StartBalance();
  if (plan.frequency == Frequency::Monthly && plan.events.empty()) {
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
        Fail(Fault::Kind::PlainNeverRepays, {PlanMoney(plainPayment)});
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
  r.monthsSaved = plan.frequency == Frequency::Monthly
                      ? r.monthsWithout - r.payments
                      : WholeMonthsBetween(r.payoff, r.payoffWithout);
}

PlanResult Run(const Plan& plan, bool laterEventsLeftOut) {
  if (std::optional<Fault> problem = PlanInputProblem(plan))
    throw Failure(std::move(*problem));
  const PlanLoan& loan = plan.loan;
  const Frequency freq = plan.frequency;
  const Money money{plan.rounding};
  const bool lender = money.lender();
  const double startBalance = loan.StartBalance();
  const int64_t termPeriods = TermPeriods(loan, freq);

  PlanResult r;
  r.firstPayment = plan.firstPayment;
  double ratePercent = loan.annualRatePercent;
  PeriodRate i = RunRate(ratePercent, loan.canadian, freq);
  r.periodicRate = i.value;

  // The payment, in the run's unit. From the monthly payment: the monthly
  // payment as disclosed (in cents when rounding as lenders do), shared out.
  double payment;
  if (FromMonthly(freq) || freq == Frequency::Monthly) {
    double monthly = MonthlyPayment(loan);
    if (lender)
      monthly = money.Level(RunRate(loan.annualRatePercent, loan.canadian, Frequency::Monthly),
                            loan.termMonths, money.In(loan.amount),
                            MonthlyRate(loan.annualRatePercent, loan.canadian));
    const auto [num, den] = MonthlyShare(freq);
    payment = lender ? static_cast<double>(
                           RoundQuotient(static_cast<__int128>(static_cast<int64_t>(monthly)) * num,
                                         den, plan.rounding))
                     : monthly * num / den;
  } else {
    payment = money.Level(i, termPeriods, money.In(loan.amount));
  }
  r.payment = money.Dollars(payment);

  // The row whose payment settles what cent rounding left, when the payment
  // was worked out for a number of periods from this balance; else 0.
  int64_t lastScheduled =
      lender && !FromMonthly(freq) && startBalance == loan.amount ? termPeriods : 0;
  double balance = money.In(startBalance);
  double extra = 0;
  std::optional<Date> extraUntil;
  // What the payment that never repays is: [cause, new rate, its date].
  std::vector<std::string> cause = {"payment", "", ""};
  Total paid, principal, interest, extras;
  size_t next = 0; // the first event not yet applied
  r.rows.reserve(
      static_cast<size_t>(std::min<int64_t>(std::max<int64_t>(termPeriods, 1) + 1, kMaxPlanRows)));

  // The periods from row `row` on that the present course takes, that row included.
  const auto remaining = [&](int64_t row) {
    if (lastScheduled >= row)
      return lastScheduled - row + 1;
    return WholePeriods(PeriodsToRepay(i.value, payment, balance));
  };
  const auto newPayment = [&](int64_t periods) { return money.Level(i, periods, balance); };

  for (int64_t row = 1;; ++row) {
    if (row > kMaxPlanRows)
      Fail(Fault::Kind::TooManyPayments, {std::to_string(kMaxPlanRows)});
    const Date date = PlanPaymentDate(plan.firstPayment, freq, row - 1);
    if (!date.IsValid())
      Fail(Fault::Kind::PastYear9999);

    double lump = 0;
    int64_t lowerOver = 0; // periods left after this row when a lump sum lowers the payment
    for (; next < plan.events.size() && plan.events[next].date <= date; ++next) {
      const PlanEvent& e = plan.events[next];
      switch (e.kind) {
      case PlanEvent::Kind::LumpSum:
        lump = CheckedDouble(lump + money.In(e.amount));
        if (!e.keepPayment && lowerOver == 0) {
          // Over the present course, but never past the term: a course that
          // never ends would make the lowered payment interest only.
          lowerOver = remaining(row) - 1;
          if (termPeriods - row >= 1)
            lowerOver = std::min(lowerOver, termPeriods - row);
        }
        break;
      case PlanEvent::Kind::RateChange: {
        const int64_t periods = e.keepPayment ? 0 : remaining(row);
        ratePercent = e.amount;
        i = RunRate(ratePercent, loan.canadian, freq);
        if (e.keepPayment) {
          lastScheduled = 0;
          cause = {"new-rate", Percent(ratePercent), e.date.Iso()};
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
        cause = {"new-payment", "", ""};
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
      periodInterest = money.Interest(balance, i);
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
      const PeriodStep step = ExactPeriod(balance, i.value, due);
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
    const double periodInterest = money.Interest(balance, i);
    std::vector<std::string> args = cause;
    args.push_back(PlanMoney(money.Dollars(payment)));
    args.push_back(extra > 0 ? PlanMoney(money.Dollars(extra)) : "");
    args.push_back(date.Iso());
    args.push_back(PlanMoney(money.Dollars(periodInterest)));
    const int64_t left = termPeriods - (row - 1);
    const double needed = left >= 1 ? newPayment(left) : 0;
    const bool repays = needed > periodInterest;
    args.push_back(repays ? PlanMoney(money.Dollars(needed)) : "");
    args.push_back(repays ? PlanPaymentDate(plan.firstPayment, freq, termPeriods - 1).Iso() : "");
    Fail(Fault::Kind::NeverRepays, std::move(args));
  }
  if (next < plan.events.size() && !laterEventsLeftOut) {
    const PlanEvent& e = plan.events[next];
    Fail(Fault::Kind::EventAfterPayoff, {EventKey(e.kind), e.date.Iso(), r.rows.back().date.Iso()});
  }

  r.payments = static_cast<int32_t>(r.rows.size());
  r.payoff = r.rows.back().date;
  r.totalPaid = paid.Dollars(lender);
  r.totalPrincipal = principal.Dollars(lender);
  r.totalInterest = interest.Dollars(lender);
  r.totalExtra = extras.Dollars(lender);

  // The plain monthly loan; a plan that repays is never failed for it.
  try {
    PlainLoan(plan, r);
  } catch (const Failure&) {
    r.withoutKnown = false;
    r.monthsWithout = 0;
    r.payoffWithout = Date{};
    r.paidWithout = r.interestWithout = r.interestSaved = 0;
    r.monthsSaved = 0;
  }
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
  line("interest_saved", r.withoutKnown ? PlanMoney(r.interestSaved) : "none");
  line("months_saved", r.withoutKnown ? std::to_string(r.monthsSaved) : "none");
  return s;
}

} // namespace tarvelo
