// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

#include "calc/goal.h"
#include "calc/plan.h"
#include "plan/plandocument.h"
#include "version.h"

namespace tarvelo {

// Exit statuses of the command line.
inline constexpr int kExitUsage = 2;      // bad command line; nothing ran
inline constexpr int kExitStepFailed = 1; // a scripted run stopped at a step

// What a worksheet field is, as far as a scripted run cares.
enum class FieldKind {
  Edit,     // typed into
  Combo,    // typed into, or an entry of its list chosen
  Check,    // clicked on or off
  ReadOnly, // read by --get only (the hidden length of the new loan)
};
// The kind of the worksheet field with this objectName; nothing when there is none.
std::optional<FieldKind> KindOfField(const QString& name);
// Every field name a scripted run knows, in worksheet order.
QStringList FieldNames();

enum class StepKind {
  Open,          // --open FILE
  Save,          // --save FILE (Save As)
  New,           // --new
  Set,           // --set FIELD=TEXT
  Check,         // --check FIELD=on|off
  Choose,        // --choose FIELD=TEXT
  Mode,          // --mode schedule|refinance
  View,          // --view full|summary
  Calculate,     // --calculate (toolbar)
  CalculateMenu, // --calculate-menu (Edit menu)
  PrintReport,   // --print-report PDF (toolbar Print)
  PrintSheet,    // --print-sheet PDF (File > Print)
  ExportCsv,     // --export-csv FILE
  ExportChart,   // --export-chart FILE (PNG or SVG by the extension)
  Glance,        // --glance
  Get,           // --get FIELD
  ReadBack,      // --readback FIELD
  // The dated plan, seeded from the schedule worksheet at the first of these.
  PlanOpen,      // --plan FILE
  PlanSave,      // --plan-save FILE
  PlanStart,     // --plan-start YYYY-MM-DD
  PlanFrequency, // --plan-frequency NAME
  PlanRounding,  // --plan-rounding lender|exact
  PlanLump,      // --plan-lump DATE=AMOUNT[:shorten|:lower]
  PlanRate,      // --plan-rate DATE=RATE[:keep-payment]
  PlanExtra,     // --plan-extra DATE=AMOUNT[:UNTIL]
  PlanPayment,   // --plan-payment DATE=AMOUNT
  PlanSummary,   // --plan-summary
  PlanCsv,       // --plan-csv FILE
  PlanPdf,       // --plan-pdf FILE
  // Offers side by side: each scenario is a plan of its own with its costs.
  PlanLoan,       // --plan-loan KEY=VALUE
  PlanCosts,      // --plan-costs KEY=VALUE
  Scenario,       // --scenario NAME
  CompareSummary, // --compare-summary
  CompareCsv,     // --compare-csv FILE
  ComparePdf,     // --compare-pdf FILE
  Goal,           // --goal KIND=VALUE
  // The loan book, which follows the current plan.
  BookOpen,  // --book FILE
  BookSave,  // --book-save FILE
  BookTerms, // --book-terms KEY=VALUE
  Pay,       // --pay DATE=AMOUNT[:extra=X][:escrow=Y][:fee=Z]
  Recast,    // --recast DATE=LUMP[:fee=F]
  Statement, // --statement DATE:balance=B[:interest=I][:escrow=E]
  Reconcile, // --reconcile
  Now,       // --now DATE
  WhatIf,    // --whatif DATE
  BookCsv,   // --book-csv FILE
  Offset,    // --offset DATE=BALANCE
  // Statements into the book (app/scripted/bookimport.h).
  Import,        // --import FILE[:ofx|:camt|:csv]
  ImportColumns, // --import-columns date=N,amount=N[,...]
  ImportWindow,  // --import-window DAYS
  // Adjustable rates and the escrow account (app/scripted/armescrow.h).
  PlanArm,          // --plan-arm KEY=VALUE
  PlanArmPath,      // --plan-arm-path DATE=INDEX
  PlanArmWorstCase, // --plan-arm-worst-case
  EscrowBill,       // --escrow-bill DATE=AMOUNT[:NAME]
  EscrowSettlement, // --escrow-settlement DATE
  EscrowAnalysis,   // --escrow-analysis
};

struct Step {
  StepKind kind;
  QString field; // Set, Check, Choose, Get
  QString value; // the file, the text, "on"/"off", "schedule"/"refinance", "full"/"summary"
  bool operator==(const Step&) const = default;
};

// The plan event a --plan-lump, --plan-rate, --plan-extra or --plan-payment step adds.
PlanEvent::Kind EventKindOf(StepKind kind);

// Sets one term of the current scenario's loan (a --plan-loan step, "KEY=VALUE":
// amount, balance, rate, term-months as plain numbers with '.', or
// canadian=on|off) or its costs (a --plan-costs step: points, prepaid, other,
// tax, insurance, hoa, mi, mi-rate, home-price, mi-ends=78|80|never|N,
// closing-date=YYYY-MM-DD or per-diem=actual/365|actual/360|30/360), by
// the document's rules. An error text, or nothing.
std::optional<QString> SetScenarioTerm(PlanDocument& document, StepKind kind,
                                       const QString& argument);

// Reads a --goal argument; the error text otherwise.
// payoff-by=DATE, lump=DATE@TARGET, budget=AMOUNT, payment=AMOUNT or
// payment-cap=AMOUNT.
std::variant<GoalQuestion, QString> ParseGoal(const QString& argument);

struct CommandLine {
  enum class Action { Window, Help, Version, Batch };
  Action action = Action::Window;
  bool dataFolder = false; // --data-folder: work in the data folder, not the current one
  QString file;            // Window: a loan file to open at start (empty: none)
  std::vector<Step> steps; // Batch
};

// Reads the arguments that follow the program name. The whole line is checked
// before anything runs; an error is one line without the program's name.
// --data-folder may stand anywhere before "--" in a window's line, and in front
// of --batch.
std::variant<CommandLine, QString> ParseCommandLine(const QStringList& arguments);
// Whether the arguments ask for a scripted run (whatever else is wrong with them).
bool AsksForBatch(const QStringList& arguments);

QString HelpText();    // several lines, ends in a line end
QString VersionText(); // "Loan Tarvelo ", kVersion and a line end

} // namespace tarvelo
