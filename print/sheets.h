// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

#include <functional>
#include <memory>

#include "calc/grid.h"
#include "calc/refinance.h"
#include "calc/schedule.h"

class QPrinter;

namespace tarvelo {

// Told of each page before its rows are drawn (from 1, with the sheet's page count);
// returning false cancels the job.
using SheetProgress = std::function<bool(int page, int pageCount)>;

// First "Arial" from index 1 on, else "Black Arial", else "System".
QString ChoosePrinterFont(const QStringList& printerFonts);

// Draws the printed sheets on a printer the print dialog already set up (the
// caller shows the dialog and calls only when it was confirmed; the busy
// cursor is the caller's too). Each sheet sets the printer's resolution to
// 600 dpi before the job begins, so the printer must not be printing yet.
// Keeps, between sheets, what the printer service would keep: font name, size
// and colour, pen width, the printed column widths. Throws Failure on a
// printer error (the job is aborted, or ended where the printer cannot abort,
// never left open) and for a grid too long to print or whose column widths
// add up to nothing; reads the logos "kyr1.bmp" and "kyr2.bmp" from the
// current directory.
class SheetPrinter {
public:
  SheetPrinter();
  ~SheetPrinter();
  SheetPrinter(const SheetPrinter&) = delete;
  SheetPrinter& operator=(const SheetPrinter&) = delete;

  // Both return false when `progress` cancelled the job: it is then aborted
  // (a file the printer was writing is removed) and nothing is thrown.

  // The summary of `fields`, then all eight schedule columns of grid rows 2
  // onwards under the schedule's own two heading rows.
  bool PrintSchedule(QPrinter& printer, const Grid& grid, const ScheduleInput& fields,
                     const SheetProgress& progress = {});
  // The title block, then every refinance label with the comparison's figures
  // beside it, in columns scaled by `grid`'s column widths. `decimalSep` is the
  // regional separator for the figures.
  bool PrintRefinance(QPrinter& printer, const Grid& grid, const RefinanceFields& fields,
                      char decimalSep, const SheetProgress& progress = {});

private:
  struct State;
  std::unique_ptr<State> s_;
};

} // namespace tarvelo
