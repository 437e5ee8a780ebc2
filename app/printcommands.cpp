// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/printcommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProgressDialog>

#include <optional>

#include "app/desktop/commandguard.h"
#include "app/desktop/hourglass.h"
#include "app/desktop/objectnames.h"
#include "app/desktop/platform.h"
#include "calc/failure.h"
#include "files/keptfile.h"
#include "print/jobprinter.h"
#include "print/sheets.h"
#include "report/pages.h"
#include "report/viewer.h"

namespace names = tarvelo::names;

namespace tarvelo {

namespace {

// The progress dialog, shown at once: from then on its setValue handles the
// events, from the first page on.
class ProgressDialog : public QProgressDialog {
public:
  using QProgressDialog::forceShow;
  using QProgressDialog::QProgressDialog;
};

// Tells a job's progress page by page. Once the job has run for the delay, a
// dialog shows "page n of m" with Cancel, modal to the window; while it shows,
// its own setValue handles the events between pages, so the window keeps
// painting (and its input stays blocked by the dialog).
class PrintProgress {
public:
  PrintProgress(QWidget& window, int delayMs) : window_(window), delayMs_(delayMs) {
    started_.start();
  }
  ~PrintProgress() {
    if (dialog_) {
      QApplication::restoreOverrideCursor();
      // A child of the window, gone with the job.
      delete dialog_;
    }
  }
  PrintProgress(const PrintProgress&) = delete;
  PrintProgress& operator=(const PrintProgress&) = delete;

  // Before page `page` of `pageCount`: false once the user cancelled.
  bool operator()(int page, int pageCount) {
    if (!dialog_ && started_.elapsed() >= delayMs_)
      Show();
    if (!dialog_)
      return true;
    dialog_->setMaximum(pageCount);
    dialog_->setLabelText(QCoreApplication::translate("PrintCommands", "Printing page %1 of %2")
                              .arg(page)
                              .arg(pageCount));
    dialog_->setValue(page - 1);
    return !dialog_->wasCanceled();
  }
  bool Cancelled() const { return dialog_ && dialog_->wasCanceled(); }

private:
  void Show() {
    dialog_ = new ProgressDialog(QString(), QCoreApplication::translate("PrintCommands", "Cancel"),
                                 0, 1, &window_);
    dialog_->setObjectName(QLatin1String(names::kPrintProgress));
    dialog_->setWindowTitle(QCoreApplication::applicationName());
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setMinimumDuration(0);
    // The hourglass of the command would hide that Cancel can be clicked.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    dialog_->forceShow();
  }

  QWidget& window_;
  const int delayMs_;
  QElapsedTimer started_;
  ProgressDialog* dialog_ = nullptr;
};

} // namespace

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
