// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "calc/failure.h"

namespace tarvelo {

// Why an edit was refused or a plan could not be worked out: a kind with its
// arguments, for each reader to put in its own words (the window in the
// user's language, a scripted run in English).
struct PlanProblem {
  enum class Kind {
    ScenarioName,      // [name]: not 1 to 40 letters, digits, '-' or '_'
    ScenarioNameTaken, // [name]
    TooManyScenarios,  // [most]
    OnlyScenario,      // the last scenario cannot go
    TooFewScenarios,   // [least]: nothing to compare
    NoSuchScenario,    // [index]
    NotANumber,        // [field key]
    OutOfRange,        // [field key, least, most]
    NotAboveZero,      // [field key]
    NotWhole,          // [field key]
    NotADate,          // [field key]
    NotOneOf,          // [field key, the words it takes]
    NoSuchEvent,       // [index]
    BadEvent,          // the cause
    PlanFailed,        // [scenario], the cause
    CompareFailed,     // the cause
    GoalFailed,        // the cause
  };
  PlanProblem() = default;
  PlanProblem(Kind kind, std::vector<std::string> args = {}, Fault cause = {})
      : kind(kind), args(std::move(args)), cause(std::move(cause)) {}

  Kind kind = Kind::ScenarioName;
  std::vector<std::string> args;
  Fault cause; // what the calculation found wrong, for the last four

  bool operator==(const PlanProblem&) const = default;
};

// The problem in English, one sentence without a final stop: what a scripted
// run prints.
std::string Describe(const PlanProblem& problem);

} // namespace tarvelo
