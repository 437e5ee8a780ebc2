// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <optional>
#include <ostream>
#include <vector>

#include "app/scripted/cli.h"
#include "calc/arm.h"
#include "calc/escrow.h"

namespace tarvelo {

// The adjustable-rate and escrow steps of a scripted run:
//   --plan-arm KEY=VALUE     margin, index (from the first payment on),
//                            first-change and every (months), caps=I/P/L,
//                            floor, rounding=nearest|up|down[/STEP]
//   --plan-arm-path DATE=INDEX
//   --plan-arm-worst-case
//   --escrow-bill DATE=AMOUNT[:NAME], --escrow-settlement DATE, --escrow-analysis
bool IsArmEscrowStep(StepKind kind);

// Checks a step's argument before anything runs: an error text, or nothing.
std::optional<QString> ArmEscrowArgumentError(StepKind kind, const QString& argument);

struct ArmEscrowState {
  ArmTerms terms;
  std::vector<IndexValue> path;
  std::optional<int64_t> index; // one value for the whole term
  bool worstCase = false;
  std::vector<EscrowBill> bills;
  std::optional<Date> settlement;
  // From the loan book: its note date settles the loan (unless
  // --escrow-settlement says otherwise), and its cushion.
  std::optional<Date> noteDate;
  int cushionMonths = kMaxCushionMonths;
};

// Runs one step on the current plan. Once a path, an index or the worst case
// is given, every ARM step turns the terms into the plan's rate changes again
// (so the loan's terms come first). A failure is one line on `err`.
void RunArmEscrowStep(Plan& plan, ArmEscrowState& state, const Step& step, std::ostream& out,
                      std::ostream& err);

} // namespace tarvelo
