// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <string_view>

namespace tarvelo {

// The limits of what a user may type for a plan or an offer, beside the
// plan's own (calc/plan.h: term, payments, events, amounts, rates).
constexpr double kMaxPercent = 100;    // points, an insurance rate
constexpr int kMinHorizonYears = 1;    // the years a loan is kept, picked
constexpr int kMaxHorizonYears = 1000; //   for the comparison
constexpr size_t kMaxScenarioNameSize = 40;

// A scenario's name keys scripted lines and file entries: 1 to 40 ASCII
// letters, digits, '-' or '_'.
constexpr bool IsScenarioName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxScenarioNameSize &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '_';
         });
}

} // namespace tarvelo
