// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/planoutputs.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <functional>

#include "app/desktop/commandguard.h"
#include "app/desktop/platform.h"
#include "app/desktop/printprogress.h"
#include "app/plan/regionfigures.h"
#include "calc/failure.h"
#include "files/safefile.h"
#include "print/comparesheet.h"
#include "print/jobprinter.h"
#include "print/plansheet.h"
#include "report/comparecsv.h"
#include "report/plancsv.h"

namespace tarvelo {

// Writes the shown schedule or comparison to a CSV file or to a printer. Each command first checks
// that there is something to write, and otherwise shows the reason kept in the ShownPlan. The
// ShownPlan and the plan's file name are both held by reference, so every command reads whatever
// the window last put there. File choice, the printer dialog and error boxes all go through
// Platform. Printing runs inside PrintAsJob, and any error it returns is shown under a Print
// title.
PlanOutputs::PlanOutputs(QWidget& window, const ShownPlan& shown, const QString& planFile,
                         Platform& platform)
    : QObject(&window), window_(window), shown_(shown), planFile_(planFile), platform_(platform) {}

// The job's name is the plan file's complete base name plus `suffix`, so "home.plan" gives "home".
// While the plan has no file, the current scenario's name is used instead.
void PlanOutputs::NameTheJob(QPrinter& printer, const QString& suffix) const {
  const QFileInfo file(planFile_);
  const QString name = (planFile_.isEmpty() ? QString::fromStdString(shown_.document.Current().name)
                                            : file.completeBaseName()) +
                       suffix;
  printer.setDocName(name);
  // With no printer the dialog prints to a file: beside the plan's, not
  // print.pdf in the home folder. A real printer stays the first choice.
  if (QPrinterInfo::availablePrinters().isEmpty())
    printer.setOutputFileName(
        QDir(planFile_.isEmpty() ? QDir::homePath() : file.absolutePath()).filePath(name + ".pdf"));
}

// A schedule needs a worked result with at least one row. Otherwise the plan's problem text is
// shown under `title` and the command stops.
bool PlanOutputs::HasSchedule(const QString& title) {
  if (shown_.worked && !shown_.worked->run.rows.empty())
    return true;
  platform_.ShowError(&window_, title, tr("The plan has no schedule: %1").arg(shown_.planProblem));
  return false;
}

bool PlanOutputs::HasComparison() {
  if (shown_.comparison)
    return true;
  platform_.ShowError(&window_, tr("Comparison"),
                      tr("There is no comparison to write: %1").arg(shown_.compareProblem));
  return false;
}

void PlanOutputs::ExportSchedule() {
  const QString title = tr("Export Schedule as CSV");
  if (!HasSchedule(title))
    return;
  // A cancelled file dialog gives no name, and the command ends without a message.
  const std::optional<QString> file = platform_.GetFileName(&window_, Platform::FileKind::Csv, {});
  if (!file)
    return;
  QString reason;
  // The CSV text goes to WriteFileAtomically as one block. On failure, the reason it reports
  // becomes part of the error text.
  if (!WriteFileAtomically(*file, QByteArray::fromStdString(PlanCsv(shown_.worked->run)), &reason))
    platform_.ShowError(&window_, title, FileFailureText(FileAction::Write, *file, reason));
}

void PlanOutputs::PrintSchedule() {
  if (!HasSchedule(tr("Print")))
    return;
  QPrinter printer(QPrinter::HighResolution);
  NameTheJob(printer, {});
  if (!platform_.ChoosePrinter(&window_, printer, 0))
    return;
  // The progress object is passed by std::ref, so the sheet reports to this same object, and its
  // Cancelled state can be read after the job.
  PrintProgress progress(window_, platform_.PrintProgressDelayMs());
  const auto error = PrintAsJob(printer, [&](QPrinter& job) {
    if (!PrintPlanSheet(job, shown_.document.Current().plan, shown_.worked->run, shown_.worked->mi,
                        std::ref(progress), RegionFigures(window_.locale())))
      throw Failure("Cancelled"); // the job is dropped, and nothing is told
  });
  // When the user cancelled, the error from the dropped job is not shown; only other errors reach
  // the user.
  if (error && !progress.Cancelled())
    platform_.ShowError(&window_, tr("Print"), *error);
}

void PlanOutputs::ExportComparison() {
  if (!HasComparison())
    return;
  const std::optional<QString> file = platform_.GetFileName(&window_, Platform::FileKind::Csv, {});
  if (!file)
    return;
  QString reason;
  if (!WriteFileAtomically(
          *file,
          QByteArray::fromStdString(CompareCsv(shown_.document.Scenarios(), *shown_.comparison)),
          &reason))
    platform_.ShowError(&window_, tr("Export Comparison as CSV"),
                        FileFailureText(FileAction::Write, *file, reason));
}

void PlanOutputs::PrintComparison() {
  if (!HasComparison())
    return;
  QPrinter printer(QPrinter::HighResolution);
  // The comparison's job name gets "-comparison" appended, e.g. "home-comparison".
  NameTheJob(printer, tr("-comparison"));
  if (!platform_.ChoosePrinter(&window_, printer, 0))
    return;
  // Unlike schedule printing, there is no progress window and no cancel check; the sheet is drawn
  // with the window locale's figures.
  if (const auto error = PrintAsJob(printer, [this](QPrinter& job) {
        PrintCompareSheet(job, shown_.document.Scenarios(), *shown_.comparison,
                          RegionFigures(window_.locale()));
      }))
    platform_.ShowError(&window_, tr("Print"), *error);
}

} // namespace tarvelo
