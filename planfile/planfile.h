// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

#include "calc/plan.h"

namespace tarvelo {

// A plan file (*.loanplan) is JSON: {"format": "tarvelo-plan", "version": 1,
// "loan": {...}, "firstPayment", "frequency", "rounding", "events": [...]}.
constexpr int kPlanFileVersion = 1;
constexpr qint64 kMaxPlanFileBytes = qint64(1) << 20;

QByteArray FormatPlanFile(const Plan& plan);
// False for anything but a plan file of a version we read holding a plan
// PlanInputProblem accepts; `reason` (when given) then begins "Damaged plan
// file: " or says the file was made by a newer version.
bool ParsePlanFile(const QByteArray& bytes, Plan& out, QString* reason = nullptr);

// Reads only a regular file of at most kMaxPlanFileBytes, opened without
// blocking; `out` is untouched on failure.
bool ReadPlanFile(const QString& path, Plan& out, QString* reason = nullptr);
// Atomic: on failure the old file is left as it was.
bool WritePlanFile(const QString& path, const Plan& plan, QString* reason = nullptr);

} // namespace tarvelo
