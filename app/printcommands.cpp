// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/printcommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPrinter>

#include <optional>

#include "app/desktop/commandguard.h"
#include "app/desktop/hourglass.h"
#include "app/desktop/objectnames.h"
#include "app/desktop/platform.h"
#include "app/desktop/printprogress.h"
#include "calc/failure.h"
#include "files/keptfile.h"
#include "print/jobprinter.h"
#include "print/sheets.h"
#include "report/pages.h"
#include "report/viewer.h"

namespace names = tarvelo::names;

namespace tarvelo {

PrintCommands::PrintCommands(QWidget& window, Platform& platform)
    : window_(window), platform_(platform), sheets_(std::make_unique<SheetPrinter>()) {}

PrintCommands::~PrintCommands() = default;

ReportViewer& PrintCommands::ReportPrinter() {
  if (!reportPrinter_) {
    reportPrinter_ = new ReportViewer(&window_);
    reportPrinter_->setObjectName(QLatin1String(names::kHTMLReport));
    reportPrinter_->setAccessibleName(
        QCoreApplication::translate("PrintCommands", "Printable report"));
    reportPrinter_->hide();
  }
  return *reportPrinter_;
}

QPrinter& PrintCommands::Printer() {
  if (!printer_)
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool PrintCommands::ChoosePrinter(int pageCount) {
  QPrinter& printer = Printer();
  // Each dialog starts from all pages: a range belongs to the document it was chosen for.
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(0, 0);
  return platform_.ChoosePrinter(&window_, printer, pageCount);
}

void PrintCommands::RunJob(const Job& job, Hourglass* cursor) {
  PrintJob print(Printer());
  bool completed = false;
  bool cancelled = false;
  if (print.Ready()) {
    PrintProgress progress(window_, platform_.PrintProgressDelayMs());
    try {
      completed = job(print.Printer(), std::ref(progress));
    } catch (const Failure&) {
      completed = false;
    }
    cancelled = progress.Cancelled();
  }
  // A cancelled job leaves nothing behind and is not a failure to tell.
  if (print.Finish(completed) || cancelled)
    return;
  if (cursor)
    cursor->Restore();
  ShowFailure(platform_, &window_, print.Error());
}

void PrintCommands::PrintReport(const std::function<void()>& write) {
  const QString name = QString::fromLatin1(kPrintableReport);
  KeptFile::RemoveStale(kPrintableReport);
  KeptFile earlier(name);
  write();
  ReportViewer& viewer = ReportPrinter();
  if (!viewer.LoadFromFile(name) || !ChoosePrinter(viewer.PrintedPageCount(Printer()))) {
    if (const std::optional<KeptFile::Stranded> stranded = earlier.PutBack())
      ShowFailure(platform_, &window_,
                  QCoreApplication::translate(
                      "PrintCommands", "Could not put back the earlier %1: %2. It is kept as %3.")
                      .arg(name, stranded->reason, stranded->keptAs));
    return;
  }
  earlier.Accept();
  const QPrinter& chosen = Printer();
  const bool range = chosen.printRange() == QPrinter::PageRange && chosen.fromPage() > 0;
  const int first = range ? chosen.fromPage() : 1;
  const int last = range ? chosen.toPage() : 100;
  RunJob(
      [&](QPrinter& printer, const PageHook& progress) {
        return viewer.PrintPages(printer, first, last, progress);
      },
      nullptr);
}

void PrintCommands::PrintSchedule(const Grid& grid, const ScheduleInput& fields) {
  Hourglass cursor(&window_);
  if (!ChoosePrinter(0))
    return;
  RunJob(
      [&](QPrinter& printer, const PageHook& progress) {
        return sheets_->PrintSchedule(printer, grid, fields, progress);
      },
      &cursor);
}

void PrintCommands::PrintRefinance(const Grid& grid, const RefinanceFields& fields,
                                   char decimalSep) {
  Hourglass cursor(&window_);
  if (!ChoosePrinter(0))
    return;
  RunJob(
      [&](QPrinter& printer, const PageHook& progress) {
        return sheets_->PrintRefinance(printer, grid, fields, decimalSep, progress);
      },
      &cursor);
}

} // namespace tarvelo
