// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <optional>

#include "plan/problem.h"

namespace tarvelo {

// A plan's problem in the user's language, the calculation's cause included.
QString ProblemText(const PlanProblem& problem);
// What the calculation found wrong, in the user's language (a fault told in
// English only stays so).
QString FaultText(const Fault& fault);
// The name of a field as the window shows it, from its key ("amount", "points").
QString FieldText(const std::string& key);

// A number typed in a form the region does not read ("6.5%", "300,000"),
// read by the main window's rule for what it most plausibly means: the text
// of that number, and the sentence that tells the user, naming the field.
struct ReadOtherwise {
  QString meant;
  QString told;
};
std::optional<ReadOtherwise> ReadTypedOtherwise(const QString& field, const QString& typed,
                                                bool whole);

} // namespace tarvelo
