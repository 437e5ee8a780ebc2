// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>

#include "app/scripted/cli.h"
#include "book/book.h"

namespace tarvelo {

bool IsBookStep(StepKind kind);

// Throws Failure naming the fault of a --book-terms, --pay, --recast or
// --statement argument; the other steps' arguments are checked as the plan's.
void CheckBookArgument(StepKind kind, const std::string& argument);

// Runs one book step of a scripted run. The book follows the run's current
// plan: `plan` as the run keeps it (first-due sets its first payment; --book
// replaces it, and then true is returned), `effective` as it is paid. A step
// that cannot be done is one line on `err`.
bool RunBookStep(Book& book, Plan& plan, const Plan& effective, const Step& step, std::ostream& out,
                 std::ostream& err);

} // namespace tarvelo
