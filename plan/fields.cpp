// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/fields.h"

#include <cmath>

#include "calc/format.h"
#include "calc/limits.h"

namespace tarvelo {

namespace {

constexpr FieldRule kLoanRules[] = {
    {PlanField::Amount, "amount", kMaxPlanAmount, true},
    {PlanField::Balance, "balance", kMaxPlanAmount, false, false, true},
    {PlanField::Rate, "rate", kMaxPlanRatePercent},
    {PlanField::TermMonths, "term-months", kMaxPlanTermMonths, true, true},
};
constexpr FieldRule kCostRules[] = {
    {PlanField::Points, "points", kMaxPercent},
    {PlanField::Prepaid, "prepaid", kMaxPlanAmount},
    {PlanField::Other, "other", kMaxPlanAmount},
    {PlanField::Tax, "tax", kMaxPlanAmount},
    {PlanField::Insurance, "insurance", kMaxPlanAmount},
    {PlanField::Hoa, "hoa", kMaxPlanAmount},
    {PlanField::Mi, "mi", kMaxPlanAmount},
    {PlanField::MiRate, "mi-rate", kMaxPercent},
    {PlanField::HomePrice, "home-price", kMaxPlanAmount, false, false, true},
};

// The number the field is kept in; null for the optional ones.
double* Slot(Scenario& s, PlanField field) {
  PlanLoan& loan = s.plan.loan;
  UpfrontCosts& up = s.costs.upfront;
  OwnershipCosts& own = s.costs.owning;
  switch (field) {
  case PlanField::Amount:
    return &loan.amount;
  case PlanField::Rate:
    return &loan.annualRatePercent;
  case PlanField::Points:
    return &up.pointsPercent;
  case PlanField::Prepaid:
    return &up.prepaid;
  case PlanField::Other:
    return &up.other;
  case PlanField::Tax:
    return &own.taxPerYear;
  case PlanField::Insurance:
    return &own.insurancePerYear;
  case PlanField::Hoa:
    return &own.hoaPerMonth;
  case PlanField::Mi:
    return &own.miPerMonth;
  case PlanField::MiRate:
    return &own.miRatePercent;
  case PlanField::Balance:
  case PlanField::TermMonths:
  case PlanField::HomePrice:
    break;
  }
  return nullptr;
}

std::string Plain(double v) {
  return FormatReal("%0.0f", v, '.');
}

} // namespace

std::span<const FieldRule> LoanFieldRules() {
  return kLoanRules;
}
std::span<const FieldRule> CostFieldRules() {
  return kCostRules;
}

const FieldRule& RuleOf(PlanField field) {
  for (std::span<const FieldRule> rules : {LoanFieldRules(), CostFieldRules()})
    for (const FieldRule& rule : rules)
      if (rule.field == field)
        return rule;
  return kLoanRules[0]; // every field has its rule above
}

const FieldRule* FindRule(std::span<const FieldRule> rules, std::string_view key) {
  for (const FieldRule& rule : rules)
    if (rule.key == key)
      return &rule;
  return nullptr;
}

std::optional<double> FieldValue(const Scenario& scenario, PlanField field) {
  switch (field) {
  case PlanField::Balance:
    return scenario.plan.loan.balance;
  case PlanField::TermMonths:
    return double(scenario.plan.loan.termMonths);
  case PlanField::HomePrice:
    return scenario.costs.owning.homePrice;
  default:
    return *Slot(const_cast<Scenario&>(scenario), field);
  }
}

std::optional<PlanProblem> CheckField(PlanField field, std::optional<double> value) {
  const FieldRule& rule = RuleOf(field);
  const std::string key(rule.key);
  if (!value)
    return rule.optional ? std::nullopt
                         : std::optional(PlanProblem{PlanProblem::Kind::NotANumber, {key}});
  if (!std::isfinite(*value))
    return PlanProblem{PlanProblem::Kind::NotANumber, {key}};
  if (*value < 0 || *value > rule.most)
    return PlanProblem{PlanProblem::Kind::OutOfRange, {key, "0", Plain(rule.most)}};
  if (rule.aboveZero && *value == 0)
    return PlanProblem{PlanProblem::Kind::NotAboveZero, {key}};
  if (rule.whole && std::floor(*value) != *value)
    return PlanProblem{PlanProblem::Kind::NotWhole, {key}};
  return std::nullopt;
}

std::optional<PlanProblem> SetField(Scenario& scenario, PlanField field,
                                    std::optional<double> value) {
  if (auto problem = CheckField(field, value))
    return problem;
  switch (field) {
  case PlanField::Balance:
    scenario.plan.loan.balance = value;
    break;
  case PlanField::TermMonths:
    scenario.plan.loan.termMonths = int32_t(*value);
    break;
  case PlanField::HomePrice:
    scenario.costs.owning.homePrice = value && *value > 0 ? value : std::nullopt;
    break;
  default:
    *Slot(scenario, field) = *value;
  }
  return std::nullopt;
}

std::span<const WordRule> CostWordRules() {
  static constexpr WordRule kWords[] = {{PlanWordField::ClosingDate, "closing-date"},
                                        {PlanWordField::PerDiem, "per-diem"}};
  return kWords;
}

const WordRule* FindWordRule(std::string_view key) {
  for (const WordRule& rule : CostWordRules())
    if (rule.key == key)
      return &rule;
  return nullptr;
}

std::optional<std::string> WordValue(const Scenario& scenario, PlanWordField field) {
  const ScenarioCosts& costs = scenario.costs;
  if (field == PlanWordField::PerDiem)
    return std::string(DayCountName(costs.perDiem));
  if (!costs.closing)
    return std::nullopt;
  return costs.closing->Iso();
}

std::optional<PlanProblem> SetWord(Scenario& scenario, PlanWordField field,
                                   std::optional<std::string_view> word) {
  ScenarioCosts& costs = scenario.costs;
  if (field == PlanWordField::ClosingDate) {
    if (!word) {
      costs.closing.reset();
      return std::nullopt;
    }
    const std::optional<Date> date = ParseIsoDate(*word);
    if (!date)
      return PlanProblem{PlanProblem::Kind::NotADate, {"closing-date"}};
    costs.closing = *date;
    return std::nullopt;
  }
  const std::optional<DayCount> count = word ? ParseDayCount(*word) : std::nullopt;
  if (!count) {
    std::string words;
    for (DayCount each : kDayCounts)
      words += (words.empty() ? "" : ", ") + std::string(DayCountName(each));
    return PlanProblem{PlanProblem::Kind::NotOneOf, {"per-diem", words}};
  }
  costs.perDiem = *count;
  return std::nullopt;
}

bool IsMiEnd(const MiEnd& end) {
  return end.kind != MiEnd::AfterPayments || (end.payments >= 0 && end.payments <= kMaxPlanRows);
}

} // namespace tarvelo
