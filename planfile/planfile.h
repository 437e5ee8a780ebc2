// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

#include "plan/plandocument.h"

namespace tarvelo {

// A plan file (*.loanplan) is JSON: {"format": "tarvelo-plan", "version": 2,
// "scenarios": [{"name", "loan": {...}, "firstPayment", "frequency",
// "rounding", "events": [...], "costs": {...}}], "shown", "horizonYears"}.
// Version 1 held one plan's fields at the top ("loan" ... "events"); such a
// file reads as one scenario named "Plan" without costs.
constexpr int kPlanFileVersion = 2;
constexpr qint64 kMaxPlanFileBytes = qint64(1) << 20;

QByteArray FormatPlanFile(const PlanDocument& document);
// One plan alone in the version-1 layout: how a loan book keeps the plan it
// follows (read back with ParsePlanFile, as one scenario).
QByteArray FormatSinglePlan(const Plan& plan);
// False for anything but a plan file of a version we read whose plans
// PlanInputProblem accepts and whose scenarios keep the document's rules;
// `reason` (when given) then begins "Damaged plan file: " or says the file was
// made by a newer version. `version`, when given, is set to the file's.
bool ParsePlanFile(const QByteArray& bytes, PlanDocument& out, QString* reason = nullptr,
                   int* version = nullptr);

// Reads only a regular file of at most kMaxPlanFileBytes, opened without
// blocking; `out` is untouched on failure.
bool ReadPlanFile(const QString& path, PlanDocument& out, QString* reason = nullptr,
                  int* version = nullptr);
// Atomic: on failure the old file is left as it was. A plan that cannot run
// is not saved: the file would not load.
bool WritePlanFile(const QString& path, const PlanDocument& document, QString* reason = nullptr);

} // namespace tarvelo
