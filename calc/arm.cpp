// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/arm.h"

#include <algorithm>

#include "calc/failure.h"

namespace tarvelo {
namespace {

constexpr int64_t kMaxRate = static_cast<int64_t>(kMaxPlanRatePercent) * kRateUnitsPerPercent;

int64_t RoundToStep(int64_t rate, const ArmTerms& t) {
  if (t.step <= 0)
    return rate;
  int64_t q = rate / t.step, r = rate % t.step; // rates here are never negative
  if (t.round == ArmTerms::Round::Up && r > 0)
    ++q;
  else if (t.round == ArmTerms::Round::Nearest && 2 * r >= t.step)
    ++q;
  return q * t.step;
}

void CheckTerms(const Plan& plan, const ArmTerms& t) {
  const auto inRange = [](int64_t v) { return v >= 0 && v <= kMaxRate; };
  if (!inRange(t.margin) || !inRange(t.initialCap) || !inRange(t.periodicCap) ||
      !inRange(t.lifetimeCap) || !inRange(t.floor) || !inRange(t.step))
    throw Failure("The margin, caps, floor and rounding step must be between 0 and 100 %.");
  if (t.firstChangeMonths < 1 || t.everyMonths < 1 || t.firstChangeMonths > kMaxPlanTermMonths ||
      t.everyMonths > kMaxPlanTermMonths)
    throw Failure("The first change and the adjustment interval must be 1 to 12000 months.");
  if (!plan.firstPayment.IsValid())
    throw Failure("An adjustable rate needs the first payment date.");
}

} // namespace

std::vector<ArmChange> ArmRates(const Plan& plan, const ArmTerms& t,
                                const std::vector<IndexValue>& index) {
  CheckTerms(plan, t);
  for (size_t k = 0; k < index.size(); ++k) {
    if (index[k].rate < 0 || index[k].rate > kMaxRate)
      throw Failure("An index value must be between 0 and 100 %.");
    if (k > 0 && !(index[k - 1].date < index[k].date))
      throw Failure("The index values must be in date order, one a date.");
  }
  const int64_t initial = RateUnits(plan.loan.annualRatePercent);
  const int64_t ceiling =
      t.lifetimeCap > 0 ? std::min(initial + t.lifetimeCap, kMaxRate) : kMaxRate;
  std::vector<ArmChange> out;
  int64_t rate = initial;
  for (int64_t m = t.firstChangeMonths; m < plan.loan.termMonths; m += t.everyMonths) {
    const Date date = plan.firstPayment.AddMonths(m);
    const int64_t cap = out.empty() ? t.initialCap : t.periodicCap;
    int64_t next;
    if (index.empty()) {
      next = cap > 0 ? rate + cap : ceiling;
    } else {
      auto it = std::upper_bound(index.begin(), index.end(), date,
                                 [](const Date& d, const IndexValue& v) { return d < v.date; });
      if (it == index.begin())
        throw Failure("The index path has no value on or before the adjustment of " + date.Iso() +
                      ".");
      next = RoundToStep(std::prev(it)->rate + t.margin, t);
      if (cap > 0)
        next = std::clamp(next, rate - cap, rate + cap);
    }
    rate = std::clamp(next, std::min(t.floor, ceiling), ceiling);
    out.push_back({date, rate});
  }
  return out;
}

Plan WithArm(const Plan& plan, const std::vector<ArmChange>& changes) {
  Plan p = plan;
  std::erase_if(p.events, [](const PlanEvent& e) { return e.kind == PlanEvent::Kind::RateChange; });
  int64_t rate = RateUnits(plan.loan.annualRatePercent);
  for (const ArmChange& c : changes) {
    // An adjustment that leaves the rate keeps the payment: worked again it
    // would move by the cents the rounding left.
    if (c.rate == rate)
      continue;
    rate = c.rate;
    PlanEvent e;
    e.kind = PlanEvent::Kind::RateChange;
    e.date = c.date;
    e.amount = static_cast<double>(c.rate) / kRateUnitsPerPercent;
    e.keepPayment = false;
    p.events.push_back(e);
  }
  std::stable_sort(p.events.begin(), p.events.end(),
                   [](const PlanEvent& a, const PlanEvent& b) { return a.date < b.date; });
  return p;
}

Disclosure ArmDisclosure(const Plan& plan, const ArmTerms& terms, int64_t indexAtConsummation,
                         const UpfrontCosts& costs) {
  const Plan arm = WithArm(plan, ArmRates(plan, terms, {{plan.firstPayment, indexAtConsummation}}));
  const PlanResult run = RunPlan(arm);
  std::vector<double> stream;
  stream.reserve(run.rows.size());
  for (const PlanRow& r : run.rows)
    stream.push_back(r.payment + r.extra);
  return Disclose(plan.loan.StartBalance(), stream, run.totalInterest, costs,
                  PaymentsPerYear(plan.frequency));
}

} // namespace tarvelo
