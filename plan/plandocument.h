// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/compare.h"
#include "calc/goal.h"
#include "plan/fields.h"
#include "plan/problem.h"

namespace tarvelo {

// The scenarios a user plans and compares, the one shown, and the years
// picked for the cost if kept: what the plan window edits, what a scripted
// run's plan steps change and what a plan file keeps. Every edit is checked
// by the same rules and either made whole or refused with the problem, the
// document then left as it was. Events stay in date order (those of one date
// in the order given). Copies are cheap enough to keep one per undo step.
class PlanDocument {
public:
  static constexpr std::string_view kFirstName = "Plan";
  static constexpr int kDefaultHorizonYears = 15;

  // One scenario, named "Plan", with this plan and no costs.
  explicit PlanDocument(const Plan& seed = {});
  // As read from a file; false (and nothing made) when they break a rule.
  static std::optional<PlanDocument> Make(std::vector<Scenario> scenarios, int current,
                                          std::optional<int> horizonYears);

  const std::vector<Scenario>& Scenarios() const { return scenarios_; }
  int CurrentIndex() const { return current_; }
  const Scenario& Current() const { return scenarios_[size_t(current_)]; }
  // The years picked beside 5, 7 and 10; nothing when none was.
  std::optional<int> HorizonYears() const { return horizon_; }

  using Refusal = std::optional<PlanProblem>;
  // The scenario shown and edited.
  Refusal Choose(int index);
  Refusal Rename(std::string_view name);
  Refusal SetNumber(PlanField field, std::optional<double> value);
  Refusal SetWord(PlanWordField field, std::optional<std::string_view> word);
  void SetCanadian(bool canadian);
  void SetFrequency(Frequency frequency);
  void SetRounding(Rounding rounding);
  // Extras dated on the first payment stay on it: they are the extra paid
  // from the start (the worksheet's extra is seeded so).
  void SetFirstPayment(const Date& date);
  Refusal SetMiEnds(const MiEnd& end);
  Refusal AddEvent(const PlanEvent& event);
  Refusal SetEvent(int index, const PlanEvent& event);
  Refusal RemoveEvent(int index);
  // The current scenario's plan becomes `plan` (its name and costs stay).
  void ReplacePlan(const Plan& plan);
  // A copy of the current scenario, named `name` or the first "OfferN" free;
  // it becomes the current one.
  Refusal AddScenario(std::optional<std::string> name = std::nullopt);
  Refusal RemoveScenario();
  Refusal SetHorizon(std::optional<int> years);
  // Makes a goal's answer part of the current scenario: the extra on top of
  // its own extras, a lump sum event, or its amount, rate or term.
  Refusal ApplyGoal(const GoalQuestion& question, double answer);

  // The current scenario worked out.
  struct Worked {
    PlanResult run;
    PlanResult plain; // the plain monthly loan, no events
    MiSchedule mi;
    std::vector<CostRow> costColumns; // empty when it has no costs beside the loan
  };
  std::variant<Worked, PlanProblem> Work() const;
  // The current scenario's events dated before its first payment (by index),
  // and the scenario worked out without them: what is shown of a plan those
  // events alone stop, rather than nothing. No events, nothing worked, when
  // none is early; nothing worked when the rest fails too.
  struct EarlyEvents {
    std::vector<int> early;
    std::optional<Worked> rest;
  };
  EarlyEvents WorkWithoutEarlyEvents() const;
  std::variant<Comparison, PlanProblem> Compare() const;
  std::variant<GoalAnswer, PlanProblem> Solve(const GoalQuestion& question) const;

private:
  Scenario& Edited() { return scenarios_[size_t(current_)]; }
  Refusal CheckNewName(std::string_view name, int except) const;

  std::vector<Scenario> scenarios_;
  int current_ = 0;
  std::optional<int> horizon_;
};

// The plan with its events in date order, those of one date in the order given.
Plan InDateOrder(Plan plan);

} // namespace tarvelo
