// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "calc/plan.h"

namespace tarvelo {

// A plan's dated schedule as CSV, as the schedule export writes it (RFC 4180,
// UTF-8 without a byte-order mark, CR LF line ends): a heading line, then one
// line per payment: "Payment Number", "Date" (YYYY-MM-DD), "Payment", "Extra",
// "Interest", "Principal", "Balance", amounts as plain numbers with '.' and
// two decimals.
std::string PlanCsv(const PlanResult& result);

} // namespace tarvelo
