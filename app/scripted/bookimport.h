// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <iosfwd>
#include <optional>

#include "app/scripted/cli.h"
#include "book/book.h"

namespace tarvelo {

// The import steps of a scripted run, which add a statement's payments to
// the loan book:
//   --import FILE[:ofx|:camt|:csv]  (by the extension when not given)
//   --import-columns date=N,amount=N[,text=N][,...]  the CSV profile
//   --import-window DAYS
// The profile and the window are kept in the book, so a saved book imports
// its bank's files again as it did.
bool IsImportStep(StepKind kind);

// The fault of a step's argument, or nothing.
std::optional<QString> ImportArgumentError(StepKind kind, const QString& argument);

// Runs one import step on `book`; `current` is the book on the run's plan,
// whose due dates the rows are matched to. --import prints added=,
// already_imported= and to_place=; a payment left to place, a file that
// cannot be read and a book that would be refused are each one line on `err`.
void RunImportStep(Book& book, const Book& current, const Step& step, std::ostream& out,
                   std::ostream& err);

} // namespace tarvelo
