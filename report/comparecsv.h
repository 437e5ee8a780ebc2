// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "calc/compare.h"

namespace tarvelo {

// A comparison as CSV, as the other exports write it (RFC 4180, UTF-8 without
// a byte-order mark, CR LF line ends): a heading line "Scenario" and the
// names, then one line per item with one column per scenario: first the
// inputs (loan, dates, events, costs), then the comparison's lines
// (CompareLines) and the cheapest per horizon marked "yes").
// Amounts as plain numbers with '.' and two decimals, percentages with three;
// an empty cell where a scenario has no such figure. `scenarios` are the ones
// `comparison` was worked out from.
std::string CompareCsv(const std::vector<Scenario>& scenarios, const Comparison& comparison);

// One event as the comparison's inputs show it, such as
// "2030-06-01: lump sum 10000.00, payment kept".
std::string EventText(const PlanEvent& event);

} // namespace tarvelo
