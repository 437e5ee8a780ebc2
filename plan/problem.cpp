// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/problem.h"

namespace tarvelo {

// Builds the English sentence for a PlanProblem by switching on its kind and splicing its
// arguments, in order, into a fixed phrase. The four calculation kinds ignore the arguments and
// use the sentence of their cause instead.
std::string Describe(const PlanProblem& problem) {
  // A missing argument reads as empty text rather than going out of range, so a problem built with
  // too few arguments still gives a sentence.
  const auto arg = [&](size_t i) { return i < problem.args.size() ? problem.args[i] : ""; };
  using Kind = PlanProblem::Kind;
  switch (problem.kind) {
  case Kind::ScenarioName:
    return "'" + arg(0) + "' is not a name of 1 to 40 letters, digits, '-' or '_'";
  case Kind::ScenarioNameTaken:
    return "'" + arg(0) + "' names a scenario already";
  case Kind::TooManyScenarios:
    return "at most " + arg(0) + " scenarios";
  case Kind::OnlyScenario:
    return "the only scenario cannot be removed";
  case Kind::TooFewScenarios:
    return "two to four scenarios are needed";
  case Kind::NoSuchScenario:
    return "there is no scenario " + arg(0);
  case Kind::NotANumber:
    return arg(0) + " is not a number";
  case Kind::OutOfRange:
    return arg(0) + " must be from " + arg(1) + " to " + arg(2);
  case Kind::NotAboveZero:
    return arg(0) + " must be above 0";
  case Kind::NotWhole:
    return arg(0) + " must be a whole number";
  case Kind::NotADate:
    return arg(0) + " is not a date as YYYY-MM-DD";
  case Kind::NotOneOf:
    return arg(0) + " is not one of " + arg(1);
  case Kind::NoSuchEvent:
    return "there is no event " + arg(0);
  case Kind::BadEvent:
  // For PlanFailed the scenario in args is not in the text; only the cause is.
  case Kind::PlanFailed:
  case Kind::CompareFailed:
  case Kind::GoalFailed:
    return Sentence(problem.cause);
  }
  // Reached only for a value outside the named kinds, which gives empty text.
  return {};
}

} // namespace tarvelo
