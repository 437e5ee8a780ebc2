// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace tarvelo {

class Grid;
class Hourglass;
class Platform;
class ReportViewer;
class SheetPrinter;
struct RefinanceFields;
struct ScheduleInput;

// Printing: the printer the print dialog last chose (kept between prints), the
// printed sheets of File > Print, and the hidden viewer the toolbar's
// printable report goes through. Every job prints through a PrintJob, with a
// progress dialog (Cancel) once it has run for the platform's delay; a job that fails is
// told in the error box, naming the file and the reason.
class PrintCommands {
public:
  PrintCommands(QWidget& window, Platform& platform);
  ~PrintCommands();
  PrintCommands(const PrintCommands&) = delete;
  PrintCommands& operator=(const PrintCommands&) = delete;

  // Toolbar Print: `write` writes the printable report; the print dialog then
  // offers its printed pages, and the range chosen is printed (pages 1 to 100
  // when none is chosen). Until the dialog is confirmed, an earlier report
  // file is kept: cancelling puts it back as it was.
  void PrintReport(const std::function<void()>& write);
  // File > Print: the dialog under the hourglass, then the sheet.
  void PrintSchedule(const Grid& grid, const ScheduleInput& fields);
  void PrintRefinance(const Grid& grid, const RefinanceFields& fields, char decimalSep);

private:
  using PageHook = std::function<bool(int page, int pageCount)>;
  using Job = std::function<bool(QPrinter& printer, const PageHook& progress)>;

  // Both made on first use: a printer asks the print service, and neither
  // need hold up the window's first paint.
  QPrinter& Printer();
  ReportViewer& ReportPrinter();
  bool ChoosePrinter(int pageCount);
  // Runs `job` on a PrintJob of the chosen printer; a failure other than the
  // user's Cancel is told, after the hourglass (when given) is restored.
  void RunJob(const Job& job, Hourglass* cursor);

  QWidget& window_;
  Platform& platform_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<SheetPrinter> sheets_;
  ReportViewer* reportPrinter_ = nullptr; // hidden, a child of the window
};

} // namespace tarvelo
