// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scenarios from any bytes, up to the 1,000-event limit, through the
// comparison and every goal-seek. Each may refuse its input with Failure;
// an answer it gives must hold when the loan it names is run.
// Bytes: a header (amount, balance, rate, term, first payment, frequency and
// rounding, the goals' targets, costs), then 8 bytes per event.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/compare.h"
#include "calc/failure.h"
#include "calc/goalseek.h"
#include "calc/plan.h"

using namespace tarvelo;

namespace {

class Bytes {
public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  uint32_t Next(int count) {
    uint32_t v = 0;
    for (int k = 0; k < count; ++k)
      v = (v << 8) | (at_ < size_ ? data_[at_++] : 0);
    return v;
  }
  // Money from a cent to about 42 million, or the edges of what a plan takes.
  double Money() {
    const uint32_t v = Next(4);
    switch (v >> 30) {
    case 0:
      return 1e12;
    case 1:
      return double(v & 0xffff) / 100;
    default:
      return double(v & 0x3fffffff) / 100 + 0.01;
    }
  }
  double Rate() { return double(Next(3) % 100001) / 1000; } // 0 to 100 %, 0.001 apart

private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

[[noreturn]] void Wrong(const char* what) {
  __builtin_trap(); // an answer that does not hold: `what` in the debugger
  (void)what;
}

// A goal's answer; an input it refuses is no answer.
template <class Goal> GoalAnswer Answer(Goal goal) {
  try {
    return goal();
  } catch (const Failure&) {
    return {};
  }
}

bool PaysOffBy(const Plan& plan, const Date& target) {
  try {
    return RunPlanTolerant(plan).payoff <= target;
  } catch (const Failure&) {
    return false;
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in(data, size);
  Plan plan;
  plan.loan.amount = in.Money();
  const uint32_t shape = in.Next(1);
  if (shape & 1)
    plan.loan.balance = in.Money();
  plan.loan.annualRatePercent = in.Rate();
  plan.loan.termMonths = int32_t(in.Next(2) % (kMaxPlanTermMonths + 2));
  plan.loan.canadian = shape & 2;
  plan.frequency = Frequency((shape >> 2) % 6);
  plan.rounding = (shape & 32) ? Rounding::Exact : Rounding::Lender;
  plan.firstPayment = Date::FromDays(Date{2000, 1, 1}.Days() + int64_t(in.Next(2)));
  const Date target = plan.firstPayment.AddDays(int64_t(in.Next(3) % 400000));
  const Date lumpOn = plan.firstPayment.AddDays(int64_t(in.Next(2)) * 7);
  const double budget = in.Money(), payment = in.Money();
  ScenarioCosts costs;
  costs.owning.taxPerYear = double(in.Next(2)) * 10;
  costs.owning.miPerMonth = double(in.Next(1));
  costs.owning.miRatePercent = double(in.Next(1)) / 100;
  costs.upfront.pointsPercent = double(in.Next(1) % 101) / 10;
  Date last = plan.firstPayment;
  while (!in.Empty() && plan.events.size() < size_t(kMaxPlanEvents)) {
    PlanEvent e;
    const uint32_t kind = in.Next(1);
    e.kind = PlanEvent::Kind(kind % 4);
    e.keepPayment = kind & 4;
    last = last.AddDays(int64_t(in.Next(2)) % 3650);
    e.date = last;
    e.amount = e.kind == PlanEvent::Kind::RateChange ? in.Rate() : in.Money();
    if (e.kind == PlanEvent::Kind::ExtraChange && (kind & 8))
      e.until = e.date.AddDays(int64_t(in.Next(1)) * 30);
    plan.events.push_back(e);
  }

  // The comparison: with the same loan at another rate, it runs or refuses.
  Scenario a{"a", plan, costs}, b{"b", plan, costs};
  b.plan.loan.annualRatePercent = std::min(100.0, plan.loan.annualRatePercent + 0.5);
  try {
    const Comparison c = Compare({a, b});
    if (c.scenarios.size() != 2)
      Wrong("the comparison lost a scenario");
  } catch (const Failure&) {
  }

  const bool ownExtras =
      std::any_of(plan.events.begin(), plan.events.end(),
                  [](const PlanEvent& e) { return e.kind == PlanEvent::Kind::ExtraChange; });
  if (const GoalAnswer extra = Answer([&] { return ExtraToPayOffBy(plan, target); });
      extra.value && *extra.value > 0 && !ownExtras) {
    Plan tried = plan;
    PlanEvent e;
    e.kind = PlanEvent::Kind::ExtraChange;
    e.date = plan.firstPayment;
    e.amount = *extra.value;
    tried.events.insert(tried.events.begin(), e);
    if (!PaysOffBy(tried, target))
      Wrong("the extra does not pay it off by the date");
  }
  if (const GoalAnswer lump = Answer([&] { return LumpSumToPayOffBy(plan, lumpOn, target); });
      lump.value && *lump.value > 0) {
    Plan tried = plan;
    PlanEvent e;
    e.kind = PlanEvent::Kind::LumpSum;
    e.date = lumpOn;
    e.amount = *lump.value;
    const auto at = std::upper_bound(tried.events.begin(), tried.events.end(), lumpOn,
                                     [](const Date& d, const PlanEvent& x) { return d < x.date; });
    tried.events.insert(at, e);
    if (!PaysOffBy(tried, target))
      Wrong("the lump sum does not pay it off by the date");
  }
  // The goals that name a loan of their own: its plan must run.
  const auto runs = [](const Plan& tried) -> PlanResult {
    try {
      return RunPlan(tried);
    } catch (const Failure&) {
      Wrong("the answer's loan is refused");
    }
  };
  if (const GoalAnswer most = Answer([&] { return LargestLoanFor(plan, costs.owning, budget); });
      most.value) {
    Plan tried = OriginalPlan(plan);
    tried.loan.balance.reset();
    tried.loan.amount = *most.value;
    const PlanResult run = runs(tried);
    const MiSchedule mi = MortgageInsurance(tried, run, run, costs.owning);
    if (TrueMonthlyCost(tried, run, mi, costs.owning) > budget)
      Wrong("the largest loan does not fit the budget");
  }
  if (const GoalAnswer rate = Answer([&] { return RateForPayment(plan, payment); }); rate.value) {
    Plan tried = OriginalPlan(plan);
    tried.loan.annualRatePercent = *rate.value;
    if (runs(tried).payment > payment)
      Wrong("the payment at the rate found is over the amount asked");
  }
  if (const GoalAnswer term = Answer([&] { return TermForPaymentCap(plan, payment); });
      term.value) {
    Plan tried = OriginalPlan(plan);
    tried.loan.termMonths = int32_t(*term.value);
    if (runs(tried).payment > payment)
      Wrong("the payment over the term found is over the cap");
  }
  return 0;
}
