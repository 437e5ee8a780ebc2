// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/compare.h"
#include "plan/problem.h"

namespace tarvelo {

// The numbers of a scenario a user types: its loan and its costs.
enum class PlanField {
  Amount,
  Balance,
  Rate,
  TermMonths,
  Points,
  Prepaid,
  Other,
  Tax,
  Insurance,
  Hoa,
  Mi,
  MiRate,
  HomePrice,
};

// What each takes. `key` names it in scripted steps and in plan files.
struct FieldRule {
  PlanField field;
  std::string_view key;
  double most;
  bool aboveZero = false; // 0 is refused
  bool whole = false;
  bool optional = false; // may be nothing (a home price of 0 is nothing too)
};

std::span<const FieldRule> LoanFieldRules();
std::span<const FieldRule> CostFieldRules();
const FieldRule& RuleOf(PlanField field);
// The rule named `key` among `rules`; null for none.
const FieldRule* FindRule(std::span<const FieldRule> rules, std::string_view key);

// The field's value in the scenario; nothing for an optional field not given.
std::optional<double> FieldValue(const Scenario& scenario, PlanField field);
// Nothing when `value` fits the field's rule; else why not.
std::optional<PlanProblem> CheckField(PlanField field, std::optional<double> value);
// Sets the field, checked first: nothing, or why it was refused (and the
// scenario left as it was).
std::optional<PlanProblem> SetField(Scenario& scenario, PlanField field,
                                    std::optional<double> value);

// The costs given as words: when the loan closes (YYYY-MM-DD, or nothing)
// and how its per-diem interest counts days. `key` names each as FieldRule's does.
enum class PlanWordField { ClosingDate, PerDiem };
struct WordRule {
  PlanWordField field;
  std::string_view key;
};
std::span<const WordRule> CostWordRules();
const WordRule* FindWordRule(std::string_view key);
// The field's word in the scenario; nothing for a closing date not given.
std::optional<std::string> WordValue(const Scenario& scenario, PlanWordField field);
// Sets the field from its word (nothing clears the closing date): nothing, or
// why it was refused (and the scenario left as it was).
std::optional<PlanProblem> SetWord(Scenario& scenario, PlanWordField field,
                                   std::optional<std::string_view> word);

// Whether insurance may end that way: a count of payments up to kMaxPlanRows.
bool IsMiEnd(const MiEnd& end);

} // namespace tarvelo
