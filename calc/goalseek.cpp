// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/goalseek.h"

#include <algorithm>
#include <cmath>

#include "calc/failure.h"
#include "calc/format.h"

namespace tarvelo {

std::optional<int64_t> SmallestMeeting(int64_t lo, int64_t hi,
                                       const std::function<bool(int64_t)>& meets) {
  if (lo > hi || !meets(hi))
    return std::nullopt;
  // meets(hi) holds; find the first that does.
  while (lo < hi) {
    const int64_t mid = lo + (hi - lo) / 2;
    if (meets(mid))
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

PlanResult RunPlanTolerant(const Plan& plan) {
  if (plan.events.size() <= size_t(kMaxPlanEvents))
    return RunPlanLeavingOutLaterEvents(plan);
  // A goal's own event may take a full plan past the limit; the events past
  // it count only if the loan is not paid off before them.
  Plan kept = plan;
  kept.events.resize(size_t(kMaxPlanEvents));
  PlanResult r = RunPlanLeavingOutLaterEvents(kept);
  if (r.payoff < plan.events[size_t(kMaxPlanEvents)].date)
    return r;
  return RunPlan(plan); // throws the plan's own failure
}

namespace {

constexpr int64_t kMaxCents = static_cast<int64_t>(kMaxPlanAmount * 100);

} // namespace

std::vector<PlanEvent> WithExtraAdded(const Plan& plan, double add) {
  std::vector<PlanEvent> out;
  std::vector<PlanEvent> extras;
  for (const PlanEvent& e : plan.events)
    (e.kind == PlanEvent::Kind::ExtraChange ? extras : out).push_back(e);
  PlanEvent first;
  first.kind = PlanEvent::Kind::ExtraChange;
  first.date = plan.firstPayment;
  first.amount = add;
  if (extras.empty() || extras.front().date > plan.firstPayment)
    out.push_back(first);
  for (size_t k = 0; k < extras.size(); ++k) {
    PlanEvent e = extras[k];
    e.amount += add;
    e.until.reset();
    out.push_back(e);
    const std::optional<Date>& until = extras[k].until;
    if (until && (k + 1 == extras.size() || extras[k + 1].date > until->AddDays(1))) {
      PlanEvent back = first;
      back.date = until->AddDays(1);
      out.push_back(back);
    }
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const PlanEvent& a, const PlanEvent& b) { return a.date < b.date; });
  return out;
}

namespace {

GoalAnswer None(Fault::Kind why) {
  return GoalAnswer{std::nullopt, Fault(why)};
}
GoalAnswer Found(double v) {
  return GoalAnswer{v, {}};
}

void StopIfCancelled(const std::atomic<bool>* cancel) {
  if (cancel && cancel->load(std::memory_order_relaxed))
    throw GoalCancelled();
}

// Whether the plan runs and pays off by `target`; a plan that cannot run does
// not. Only a cancellation is thrown.
bool PaysOffBy(const Plan& plan, const Date& target, const std::atomic<bool>* cancel) {
  StopIfCancelled(cancel);
  try {
    return RunPlanTolerant(plan).payoff <= target;
  } catch (const GoalCancelled&) {
    throw;
  } catch (const Failure&) {
    return false;
  }
}

// How many cents below the smallest loan found to run a budget too small for
// it looks for one that runs too.
constexpr int64_t kSmallLoansSought = 1000;

// `subject` is a Fault's key.
void CheckAmount(double v, const char* subject) {
  if (!(v > 0 && v <= kMaxPlanAmount))
    throw Failure(Fault::Kind::GoalAmountOutOfRange,
                  {subject, FormatReal("%0.2f", kMaxPlanAmount)});
}

} // namespace

GoalAnswer ExtraToPayOffBy(const Plan& plan, const Date& target, const std::atomic<bool>* cancel) {
  if (!target.IsValid())
    throw Failure(Fault::Kind::DebtFreeDateNotReal);
  if (target < plan.firstPayment)
    return None(Fault::Kind::NoExtraBeforeFirstPayment);
  if (RunPlanTolerant(plan).payoff <= target)
    return Found(0);
  // Paying the whole balance with the first payment is always enough.
  const int64_t hi = std::llround(plan.loan.StartBalance() * 100);
  Plan tried = plan;
  const auto meets = [&](int64_t cents) {
    tried.events = WithExtraAdded(plan, static_cast<double>(cents) / 100);
    return PaysOffBy(tried, target, cancel);
  };
  const std::optional<int64_t> cents = SmallestMeeting(1, hi, meets);
  if (!cents)
    return None(Fault::Kind::NoExtraByDate);
  if (!meets(*cents))
    return None(Fault::Kind::Unconfirmed);
  return Found(static_cast<double>(*cents) / 100);
}

GoalAnswer LumpSumToPayOffBy(const Plan& plan, const Date& date, const Date& target,
                             const std::atomic<bool>* cancel) {
  if (!date.IsValid() || !target.IsValid())
    throw Failure(Fault::Kind::GoalDatesNotReal);
  if (date < plan.firstPayment)
    return None(Fault::Kind::LumpBeforeFirstPayment);
  const PlanResult base = RunPlanTolerant(plan);
  if (base.payoff <= target)
    return Found(0);
  if (date > target)
    return None(Fault::Kind::LumpTooLate);
  // Enough: the balance before the lump sum's payment.
  double before = plan.loan.StartBalance();
  for (const PlanRow& r : base.rows) {
    if (r.date >= date)
      break;
    before = r.balance;
  }
  Plan tried = plan;
  PlanEvent lump;
  lump.kind = PlanEvent::Kind::LumpSum;
  lump.date = date;
  lump.keepPayment = true;
  const auto at = std::upper_bound(plan.events.begin(), plan.events.end(), date,
                                   [](const Date& d, const PlanEvent& e) { return d < e.date; });
  const size_t index = size_t(at - plan.events.begin());
  tried.events.insert(tried.events.begin() + std::ptrdiff_t(index), lump);
  const auto meets = [&](int64_t cents) {
    tried.events[index].amount = static_cast<double>(cents) / 100;
    return PaysOffBy(tried, target, cancel);
  };
  const std::optional<int64_t> cents =
      SmallestMeeting(1, std::max<int64_t>(1, std::llround(before * 100)), meets);
  if (!cents)
    return None(Fault::Kind::NoLumpByDate);
  if (!meets(*cents))
    return None(Fault::Kind::Unconfirmed);
  return Found(static_cast<double>(*cents) / 100);
}

GoalAnswer LargestLoanFor(const Plan& plan, const OwnershipCosts& owning, double budget,
                          const std::atomic<bool>* cancel) {
  CheckAmount(budget, "budget");
  Plan tried = OriginalPlan(plan);
  tried.loan.balance.reset();
  // The true monthly cost of a loan of `cents`; none when its plan cannot run
  // (a payment that rounds to no more than the interest).
  const auto cost = [&](int64_t cents) -> std::optional<double> {
    StopIfCancelled(cancel);
    tried.loan.amount = static_cast<double>(cents) / 100;
    PlanResult run;
    try {
      run = RunPlan(tried);
    } catch (const Failure&) {
      return std::nullopt;
    }
    const MiSchedule mi = MortgageInsurance(tried, run, run, owning);
    return TrueMonthlyCost(tried, run, mi, owning);
  };
  tried.loan.amount = 1000;
  if (std::optional<Fault> problem = PlanInputProblem(tried))
    throw Failure(std::move(*problem));
  if (owning.EscrowMonthly() >= budget)
    return None(Fault::Kind::CostsTakeBudget);
  // Loans too small for their payment to cover the interest cannot run; nor,
  // at some rates and terms, can any. Find one that runs, then the smallest.
  int64_t runs = kMaxCents;
  while (runs >= 1 && !cost(runs))
    runs /= 10;
  if (runs < 1)
    return None(Fault::Kind::NoLoanRepaid);
  const int64_t smallest =
      *SmallestMeeting(1, runs, [&](int64_t c) { return cost(c).has_value(); });
  if (*cost(smallest) > budget) {
    // Below it, only a few cents' loans whose payment happens to round above
    // their interest run; the largest of them that fits, if any.
    for (int64_t c = smallest - 1; c >= std::max<int64_t>(1, smallest - kSmallLoansSought); --c)
      if (const std::optional<double> k = cost(c); k && *k <= budget)
        return Found(static_cast<double>(c) / 100);
    return None(Fault::Kind::SmallestLoanCostsMore);
  }
  // The largest amount that fits is one below the smallest above it that does not.
  const auto over = [&](int64_t cents) {
    const std::optional<double> c = cost(cents);
    return !c || *c > budget;
  };
  const std::optional<int64_t> first = SmallestMeeting(smallest, kMaxCents, over);
  const int64_t answer = first ? *first - 1 : kMaxCents;
  if (over(answer))
    return None(Fault::Kind::Unconfirmed);
  return Found(static_cast<double>(answer) / 100);
}

GoalAnswer RateForPayment(const Plan& plan, double payment, const std::atomic<bool>* cancel) {
  CheckAmount(payment, "payment");
  Plan tried = OriginalPlan(plan);
  // None where the rounded payment no longer covers the interest: no answer
  // lies at or above such a rate.
  const auto paymentAt = [&](int64_t thousandths) -> std::optional<double> {
    StopIfCancelled(cancel);
    tried.loan.annualRatePercent = static_cast<double>(thousandths) / 1000;
    try {
      return RunPlan(tried).payment;
    } catch (const Failure&) {
      return std::nullopt;
    }
  };
  if (std::optional<Fault> problem = PlanInputProblem(tried))
    throw Failure(std::move(*problem));
  const std::optional<double> atZero = paymentAt(0);
  if (!atZero || *atZero > payment)
    return None(Fault::Kind::NoRateThatLow);
  const int64_t top = static_cast<int64_t>(kMaxPlanRatePercent * 1000);
  const std::optional<int64_t> over = SmallestMeeting(0, top, [&](int64_t k) {
    const std::optional<double> p = paymentAt(k);
    return !p || *p > payment;
  });
  if (!over || !paymentAt(*over))
    return None(Fault::Kind::NoRateThatHigh);
  const std::optional<double> at = paymentAt(*over - 1);
  if (!at || *at > payment)
    return None(Fault::Kind::Unconfirmed);
  return Found(static_cast<double>(*over - 1) / 1000);
}

GoalAnswer TermForPaymentCap(const Plan& plan, double cap, bool wholeYears,
                             const std::atomic<bool>* cancel) {
  CheckAmount(cap, "payment-cap");
  Plan tried = OriginalPlan(plan);
  if (std::optional<Fault> problem = PlanInputProblem(tried))
    throw Failure(std::move(*problem));
  const int step = wholeYears ? 12 : 1;
  const auto set = [&](int64_t units) {
    tried.loan.termMonths = static_cast<int32_t>(units * step);
  };
  // Longer terms have lower payments; past some term the payment no longer
  // covers the interest and the plan is refused, which counts as under the
  // cap here and is told below.
  const auto fits = [&](int64_t units) {
    StopIfCancelled(cancel);
    set(units);
    try {
      return RunPlan(tried).payment <= cap;
    } catch (const Failure&) {
      return true;
    }
  };
  const std::optional<int64_t> units = SmallestMeeting(1, kMaxPlanTermMonths / step, fits);
  if (units) {
    set(*units);
    try {
      if (RunPlan(tried).payment > cap)
        return None(Fault::Kind::Unconfirmed);
      return Found(static_cast<double>(*units * step));
    } catch (const Failure&) {
    }
  }
  return None(Fault::Kind::NoTermUnderCap);
}

std::string GoalLine(const std::string& key, const GoalAnswer& answer, int decimals) {
  if (!answer.value)
    return key + "=none\n";
  std::string v = FormatReal("%0." + std::to_string(decimals) + "f", *answer.value);
  if (v.rfind("-0.", 0) == 0 && v.find_first_not_of("-0.") == std::string::npos)
    v.erase(0, 1);
  return key + "=" + v + "\n";
}

} // namespace tarvelo
