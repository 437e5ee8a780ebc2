// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

#include "calc/grid.h"
#include "calc/refinance.h"
#include "calc/schedule.h"
#include "report/reportfile.h"

namespace tarvelo {

inline constexpr const char* kSchedulePage = "tarvelo.html";
inline constexpr const char* kRefinancePage = "refi.html";
inline constexpr const char* kPrintableReport = "payrep.html";

// Which logo files exist beside the program ("kyr1.bmp", "kyr2.bmp").
struct Logos {
  bool left = false;
  bool right = false;
};
Logos LogosPresent(); // looks in the working directory now

// Pieces: each writes into an open ReportFile and lets Failure through.
enum class BodyTag { Schedule, Refinance }; // "<BODY> " and "<BODY > "
void WritePageHead(ReportFile& f, BodyTag tag);
void WriteScheduleTableHead(ReportFile& f);
void WriteScheduleRows(ReportFile& f, const Grid& grid);
// Never throws: a failure part-way leaves the fragment cut at that point.
void WriteRefinanceAnalysis(ReportFile& f, const RefinanceFields& fields, char decimalSep);
void WriteReportBanner(ReportFile& f, const ScheduleInput& fields, Logos logos);
void WriteRefinanceInputs(ReportFile& f, const RefinanceFields& fields, Logos logos);

// Whole pages in the working directory. Each throws Failure when the page
// could not be written completely (the file is closed; what was written stays),
// so the caller shows or prints nothing.
void WriteBlankSchedulePage();            // tarvelo.html
void WriteSchedulePage(const Grid& grid); // tarvelo.html
// refi.html with no body; `between` runs after the head is written and
// before the file is closed (the window fills the sheet labels there).
void WriteBlankRefinancePage(const std::function<void()>& between = {});
void WriteRefinancePage(const RefinanceFields& fields, char decimalSep);              // refi.html
void WriteScheduleReport(const Grid& grid, const ScheduleInput& fields, Logos logos); // payrep.html
void WriteRefinanceReport(const RefinanceFields& fields, Logos logos,
                          char decimalSep); // payrep.html

} // namespace tarvelo
