// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/plandocument.h"

#include <algorithm>

#include "calc/failure.h"
#include "calc/limits.h"

namespace tarvelo {

namespace {

using Kind = PlanProblem::Kind;

bool HasOwningCosts(const OwnershipCosts& o) {
  return o.taxPerYear || o.insurancePerYear || o.hoaPerMonth || o.miPerMonth || o.miRatePercent;
}

PlanProblem Problem(Kind kind, std::vector<std::string> args = {}, Fault cause = {}) {
  return {kind, std::move(args), std::move(cause)};
}

} // namespace

Plan InDateOrder(Plan plan) {
  std::stable_sort(plan.events.begin(), plan.events.end(),
                   [](const PlanEvent& a, const PlanEvent& b) { return a.date < b.date; });
  return plan;
}

PlanDocument::PlanDocument(const Plan& seed)
    : scenarios_{Scenario{std::string(kFirstName), InDateOrder(seed), {}}} {}

std::optional<PlanDocument> PlanDocument::Make(std::vector<Scenario> scenarios, int current,
                                               std::optional<int> horizonYears) {
  if (scenarios.empty() || scenarios.size() > size_t(kMaxScenarios) || current < 0 ||
      current >= int(scenarios.size()))
    return std::nullopt;
  PlanDocument d;
  d.scenarios_.clear();
  for (Scenario& s : scenarios) {
    if (d.CheckNewName(s.name, -1) || s.plan.events.size() > size_t(kMaxPlanEvents) ||
        !IsMiEnd(s.costs.owning.miEnds))
      return std::nullopt;
    for (const auto& rules : {LoanFieldRules(), CostFieldRules()})
      for (const FieldRule& rule : rules)
        if (CheckField(rule.field, FieldValue(s, rule.field)))
          return std::nullopt;
    s.plan = InDateOrder(std::move(s.plan));
    d.scenarios_.push_back(std::move(s));
  }
  d.current_ = current;
  if (d.SetHorizon(horizonYears))
    return std::nullopt;
  return d;
}

PlanDocument::Refusal PlanDocument::CheckNewName(std::string_view name, int except) const {
  if (!IsScenarioName(name))
    return Problem(Kind::ScenarioName, {std::string(name)});
  for (int k = 0; k < int(scenarios_.size()); ++k)
    if (k != except && scenarios_[size_t(k)].name == name)
      return Problem(Kind::ScenarioNameTaken, {std::string(name)});
  return std::nullopt;
}

PlanDocument::Refusal PlanDocument::Choose(int index) {
  if (index < 0 || index >= int(scenarios_.size()))
    return Problem(Kind::NoSuchScenario, {std::to_string(index + 1)});
  current_ = index;
  return std::nullopt;
}

PlanDocument::Refusal PlanDocument::Rename(std::string_view name) {
  if (name == Current().name)
    return std::nullopt;
  if (auto problem = CheckNewName(name, current_))
    return problem;
  Edited().name = std::string(name);
  return std::nullopt;
}

PlanDocument::Refusal PlanDocument::SetNumber(PlanField field, std::optional<double> value) {
  return SetField(Edited(), field, value);
}

PlanDocument::Refusal PlanDocument::SetWord(PlanWordField field,
                                            std::optional<std::string_view> word) {
  return tarvelo::SetWord(Edited(), field, word);
}

void PlanDocument::SetCanadian(bool canadian) {
  Edited().plan.loan.canadian = canadian;
}

void PlanDocument::SetFrequency(Frequency frequency) {
  Edited().plan.frequency = frequency;
}

void PlanDocument::SetRounding(Rounding rounding) {
  Edited().plan.rounding = rounding;
}

void PlanDocument::SetFirstPayment(const Date& date) {
  Plan& plan = Edited().plan;
  for (PlanEvent& e : plan.events)
    if (e.kind == PlanEvent::Kind::ExtraChange && e.date == plan.firstPayment)
      e.date = date;
  plan.firstPayment = date;
  plan = InDateOrder(std::move(plan));
}

PlanDocument::Refusal PlanDocument::SetMiEnds(const MiEnd& end) {
  if (!IsMiEnd(end))
    return Problem(Kind::OutOfRange, {"mi-ends", "0", std::to_string(kMaxPlanRows)});
  Edited().costs.owning.miEnds = end;
  return std::nullopt;
}

PlanDocument::Refusal PlanDocument::AddEvent(const PlanEvent& event) {
  Plan& plan = Edited().plan;
  if (plan.events.size() >= size_t(kMaxPlanEvents))
    return Problem(Kind::OutOfRange, {"events", "0", std::to_string(kMaxPlanEvents)});
  plan.events.push_back(event);
  plan = InDateOrder(std::move(plan));
  return std::nullopt;
}

PlanDocument::Refusal PlanDocument::SetEvent(int index, const PlanEvent& event) {
  Plan& plan = Edited().plan;
  if (index < 0 || index >= int(plan.events.size()))
    return Problem(Kind::NoSuchEvent, {std::to_string(index + 1)});
  plan.events[size_t(index)] = event;
  plan = InDateOrder(std::move(plan));
  return std::nullopt;
}

PlanDocument::Refusal PlanDocument::RemoveEvent(int index) {
  Plan& plan = Edited().plan;
  if (index < 0 || index >= int(plan.events.size()))
    return Problem(Kind::NoSuchEvent, {std::to_string(index + 1)});
  plan.events.erase(plan.events.begin() + index);
  return std::nullopt;
}

void PlanDocument::ReplacePlan(const Plan& plan) {
  Edited().plan = InDateOrder(plan);
}

PlanDocument::Refusal PlanDocument::AddScenario(std::optional<std::string> name) {
  if (scenarios_.size() >= size_t(kMaxScenarios))
    return Problem(Kind::TooManyScenarios, {std::to_string(kMaxScenarios)});
  Scenario copy = Current();
  if (name) {
    if (auto problem = CheckNewName(*name, -1))
      return problem;
    copy.name = *name;
  } else {
    for (int n = int(scenarios_.size()) + 1; CheckNewName(copy.name, -1); ++n)
      copy.name = "Offer" + std::to_string(n);
  }
  scenarios_.push_back(std::move(copy));
  current_ = int(scenarios_.size()) - 1;
  return std::nullopt;
}

PlanDocument::Refusal PlanDocument::RemoveScenario() {
  if (scenarios_.size() <= 1)
    return Problem(Kind::OnlyScenario);
  scenarios_.erase(scenarios_.begin() + current_);
  current_ = std::min(current_, int(scenarios_.size()) - 1);
  return std::nullopt;
}

PlanDocument::Refusal PlanDocument::SetHorizon(std::optional<int> years) {
  if (years && (*years < kMinHorizonYears || *years > kMaxHorizonYears))
    return Problem(Kind::OutOfRange,
                   {"horizon", std::to_string(kMinHorizonYears), std::to_string(kMaxHorizonYears)});
  horizon_ = years;
  return std::nullopt;
}

PlanDocument::Refusal PlanDocument::ApplyGoal(const GoalQuestion& question, double answer) {
  Plan& plan = Edited().plan;
  switch (question.kind) {
  case GoalKind::ExtraToPayOffBy:
    plan.events = WithExtraAdded(plan, answer);
    if (plan.events.size() > size_t(kMaxPlanEvents))
      return Problem(Kind::OutOfRange, {"events", "0", std::to_string(kMaxPlanEvents)});
    return std::nullopt;
  case GoalKind::LumpSumToPayOffBy: {
    PlanEvent e;
    e.kind = PlanEvent::Kind::LumpSum;
    e.date = question.date;
    e.amount = answer;
    e.keepPayment = true;
    return AddEvent(e);
  }
  case GoalKind::LargestLoan:
    if (auto problem = SetNumber(PlanField::Amount, answer))
      return problem;
    plan.loan.balance.reset();
    return std::nullopt;
  case GoalKind::RateForPayment:
    return SetNumber(PlanField::Rate, answer);
  case GoalKind::TermForPaymentCap:
    return SetNumber(PlanField::TermMonths, answer);
  }
  return std::nullopt;
}

std::variant<PlanDocument::Worked, PlanProblem> PlanDocument::Work() const {
  const Scenario& s = Current();
  try {
    Worked w;
    w.run = RunPlan(s.plan);
    const PlanResult original = s.plan.events.empty() ? w.run : RunPlan(OriginalPlan(s.plan));
    w.mi = MortgageInsurance(s.plan, w.run, original, s.costs.owning);
    if (HasOwningCosts(s.costs.owning))
      w.costColumns = CostColumns(s.plan, w.run, w.mi, s.costs.owning);
    Plan plain = s.plan;
    plain.frequency = Frequency::Monthly;
    plain.events.clear();
    // The plain loan may not run where the plan does (a balance above the
    // amount): its line and figures are then left out, the plan still shown.
    try {
      w.plain = RunPlan(plain);
    } catch (const Failure&) {
      w.plain = {};
    }
    return w;
  } catch (const Failure& failure) {
    return Problem(Kind::PlanFailed, {s.name}, failure.fault());
  }
}

PlanDocument::EarlyEvents PlanDocument::WorkWithoutEarlyEvents() const {
  const Plan& plan = Current().plan;
  EarlyEvents shown;
  Plan kept = plan;
  kept.events.clear();
  for (size_t k = 0; k < plan.events.size(); ++k) {
    if (plan.firstPayment.IsValid() && plan.events[k].date < plan.firstPayment)
      shown.early.push_back(int(k));
    else
      kept.events.push_back(plan.events[k]);
  }
  if (shown.early.empty())
    return shown;
  PlanDocument without = *this;
  without.ReplacePlan(kept);
  if (auto rest = without.Work(); auto* w = std::get_if<Worked>(&rest))
    shown.rest = std::move(*w);
  return shown;
}

std::variant<Comparison, PlanProblem> PlanDocument::Compare() const {
  if (scenarios_.size() < size_t(kMinScenarios))
    return Problem(Kind::TooFewScenarios, {std::to_string(kMinScenarios)});
  try {
    return tarvelo::Compare(scenarios_, horizon_);
  } catch (const Failure& failure) {
    return Problem(Kind::CompareFailed, {}, failure.fault());
  }
}

std::variant<GoalAnswer, PlanProblem> PlanDocument::Solve(const GoalQuestion& question) const {
  try {
    return SolveGoal(Current().plan, Current().costs.owning, question);
  } catch (const Failure& failure) {
    return Problem(Kind::GoalFailed, {}, failure.fault());
  }
}

} // namespace tarvelo
