// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's handlers: each forwards to the worksheet, document, print
// commands or banner strip that does the work.
#include <QAbstractScrollArea>
#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QMenu>
#include <QRadioButton>
#include <QTextEdit>

#include "app/bannerstrip.h"
#include "app/book/bookwindow.h"
#include "app/desktop/commandguard.h"
#include "app/desktop/hourglass.h"
#include "app/desktop/links.h"
#include "app/desktop/platform.h"
#include "app/help/helppages.h"
#include "app/help/helpwindow.h"
#include "app/loandocument.h"
#include "app/mainwindow.h"
#include "app/pagecalculation.h"
#include "app/plan/planwindow.h"
#include "app/printcommands.h"
#include "app/recentplans.h"
#include "app/widgets/stalepagebar.h"
#include "app/worksheets/misreadline.h"
#include "app/worksheets/refinanceworksheet.h"
#include "app/worksheets/scheduleworksheet.h"
#include "app/worksheets/worksheetrows.h"
#include "plan/seed.h"
#include "print/labels.h"
#include "report/csv.h"
#include "report/pages.h"
#include "report/viewer.h"

namespace tarvelo {

namespace {

// The fields a computed page is made from: the schedule's or the comparison's.
std::vector<QWidget*> PageInputs(const QWidget& window, bool schedule) {
  std::vector<QWidget*> inputs;
  for (const tarvelo::ControlRow& row :
       schedule ? tarvelo::ScheduleRows() : tarvelo::RefinanceRows())
    if (tarvelo::IsField(row) && row.use != tarvelo::FieldUse::Result)
      inputs.push_back(window.findChild<QWidget*>(QLatin1String(row.name)));
  return inputs;
}

// Why a calculation stopped, for the message bar.
QString StoppedBecause(const tarvelo::Fault& failure) {
  if (failure.kind == tarvelo::Fault::Kind::TermTooLong)
    return QCoreApplication::translate("tarvelo::MainWindow", "the term is over 1,000 years.");
  return tarvelo::ErrorBoxMessage(QString::fromStdString(Sentence(failure)));
}

QUrl HelpPage(const char* page) {
  return tarvelo::LinkUrl(
      tarvelo::HelpPageLink(QLatin1String(page), QCoreApplication::applicationDirPath()));
}

} // namespace

// ---------------------------------------------------------------- fields

bool MainWindow::ScheduleMode() const {
  return scheduleModeButton_->isChecked();
}

tarvelo::ScheduleInput MainWindow::ScheduleFields() const {
  return schedule_->Fields(fullViewAction_->isChecked());
}
tarvelo::RefinanceFields MainWindow::RefinanceFieldsNow() const {
  return refinance_->Fields();
}

void MainWindow::CalcPayment() {
  schedule_->CalcPayment(decimalSep_);
}
void MainWindow::CalcOriginalPayment() {
  refinance_->CalcOriginalPayment(decimalSep_);
}
void MainWindow::CalcNewPayment() {
  refinance_->CalcNewPayment(decimalSep_);
}

void MainWindow::onTermChanged() {
  Quietly([this] { CalcPayment(); });
}
void MainWindow::onRateChanged() {
  CalcPayment();
}

void MainWindow::onAmountChanged() {
  CalcPayment();
  Quietly([this] { schedule_->BalanceFollowsAmount(); });
}

void MainWindow::onOriginalAmountChanged() {
  CalcOriginalPayment();
}
void MainWindow::onOriginalRateChanged() {
  CalcOriginalPayment();
}

void MainWindow::onOriginalTermChanged() {
  CalcOriginalPayment();
  Quietly([this] { refinance_->PaymentsMadeFollowTerm(); });
}

void MainWindow::onNewAmountChanged() {
  CalcNewPayment();
}
void MainWindow::onNewRateChanged() {
  CalcNewPayment();
}

void MainWindow::onNewTermChanged() {
  CalcNewPayment();
  refinance_->LengthFollowsNewTerm();
}

void MainWindow::ShowFailure(const QString& message) {
  tarvelo::ShowFailure(*platform_, this, message);
}

// ---------------------------------------------------------------- modes

void MainWindow::onScheduleModeChosen() {
  ApplyMode();
}
void MainWindow::onRefinanceModeChosen() {
  ApplyMode();
}

void MainWindow::ApplyMode() {
  calculation_->Supersede(); // the blank page is the one shown
  staleBar_->Clear();
  if (ScheduleMode()) {
    schedule_->show();
    if (refinance_)
      refinance_->hide();
    ShowBlankSchedule();
    SettleLayout();
    LayoutLoanPanel();
    schedule_->FocusFirstField();
  } else {
    Refinance().show();
    schedule_->hide();
    ShowBlankRefinance();
    SettleLayout();
    LayoutRefinancePanel();
    refinance_->FocusFirstField();
  }
  misread_->Update(); // the fields now in sight
}

// ---------------------------------------------------------------- pages

// The fill and the page run on the worker from the fields as they read now,
// into a copy of the grid: the window's grid and page change together when
// the page is complete, and a fill that fails part-way hands back its rows
// with no page written. The copy is taken on the worker: every command that
// changes the grid first waits for it or supersedes it.
void MainWindow::CalcAmortization() {
  const tarvelo::ScheduleInput fields = ScheduleFields();
  const char sep = decimalSep_;
  calculation_->Start(
      [fields, sep, rows = &grid](tarvelo::PageResult& result, const auto& stillWanted) {
        result.hasGrid = true;
        result.grid = *rows;
        try {
          tarvelo::FillSchedule(result.grid, fields, sep);
        } catch (const tarvelo::Failure& failure) {
          result.fillFailed = true;
          result.failure = failure.fault();
          return;
        }
        if (!stillWanted())
          return;
        tarvelo::WriteSchedulePage(result.grid);
        result.pageWritten = true;
        // Read back here too: a long page would hold the window while it is parsed.
        result.page = tarvelo::ReportViewer::ReadPage(QString::fromLatin1(tarvelo::kSchedulePage));
      },
      [this](tarvelo::PageResult& result) { ShowCalculated(result, true); });
}

void MainWindow::ShowCalculated(tarvelo::PageResult& result, bool schedule) {
  if (result.hasGrid) {
    grid = std::move(result.grid);
    // Rows that match neither the page nor the inputs.
    scheduleIncomplete_ = result.fillFailed;
    scheduleCleared_ = false;
  }
  if (result.fileFailed)
    tarvelo::ShowFileFailure(*platform_, this, tarvelo::FileAction::Write,
                             QString::fromLocal8Bit(result.file.c_str()),
                             QString::fromLocal8Bit(result.reason.c_str()));
  if (!result.pageWritten) {
    // Nothing else shows that Calculate did not get through.
    if (result.failure)
      TellInMessageBar(
          (schedule ? tr("The schedule was not calculated: %1") : tr("The comparison stopped: %1"))
              .arg(StoppedBecause(*result.failure)));
    return;
  }
  ClearToldMessage();
  ShowPage(schedule ? tarvelo::kSchedulePage : tarvelo::kRefinancePage, std::move(result.page));
  staleBar_->PageShown(PageInputs(*this, schedule));
}

bool MainWindow::Calculating() const {
  return calculation_->Running();
}

void MainWindow::WaitForCalculation() {
  calculation_->Wait();
}

// Loads a page into the viewer; a screen reader names the page shown.
void MainWindow::ShowPage(const char* file, std::shared_ptr<tarvelo::LoadedPage> page) {
  if (!page)
    page = tarvelo::ReportViewer::ReadPage(QString::fromLatin1(file));
  if (!reportViewer_->Show(std::move(page)))
    return;
  const QString name = QLatin1String(file) == QLatin1String(tarvelo::kSchedulePage)
                           ? tr("Report: amortization schedule")
                           : tr("Report: refinance comparison");
  reportViewer_->setAccessibleName(name);
  for (auto* view : reportViewer_->findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly))
    view->setAccessibleName(name);
}

void MainWindow::ShowBlankSchedule() {
  tarvelo::QuietlyTellingFiles(*platform_, this, [this] {
    tarvelo::WriteBlankSchedulePage();
    ShowPage(tarvelo::kSchedulePage);
  });
}

void MainWindow::ShowBlankRefinance() {
  tarvelo::QuietlyTellingFiles(*platform_, this, [this] {
    const tarvelo::RefinanceFields fields = RefinanceFieldsNow();
    tarvelo::WriteBlankRefinancePage(
        [&] { tarvelo::FillRefinanceSheetLabels(grid, fields.n_term, fields.n_length); });
    ShowPage(tarvelo::kRefinancePage);
  });
}

void MainWindow::calculate() {
  Quietly([this] {
    if (ScheduleMode()) {
      CalcAmortization();
      return;
    }
    const tarvelo::RefinanceFields fields = RefinanceFieldsNow();
    const char sep = decimalSep_;
    calculation_->Start(
        [fields, sep](tarvelo::PageResult& result, const auto&) {
          tarvelo::WriteRefinancePage(fields, sep);
          result.pageWritten = true;
          result.page =
              tarvelo::ReportViewer::ReadPage(QString::fromLatin1(tarvelo::kRefinancePage));
        },
        [this](tarvelo::PageResult& result) { ShowCalculated(result, false); });
  });
}

void MainWindow::calculateSchedule() {
  Quietly([this] { CalcAmortization(); });
}

void MainWindow::showFullSchedule() {
  Quietly([this] {
    fullViewAction_->setChecked(true);
    summaryViewAction_->setChecked(false);
    CalcAmortization();
  });
}

void MainWindow::showSummary() {
  Quietly([this] {
    fullViewAction_->setChecked(false);
    summaryViewAction_->setChecked(true);
    CalcAmortization();
  });
}

// ---------------------------------------------------------------- printing

// A schedule that failed part-way is refused before any dialog: its rows match
// neither a page nor the inputs, and would print as pages of empty rows.
void MainWindow::printReport() {
  calculation_->Wait(); // the report is made from the newest calculation
  tarvelo::QuietlyTellingFiles(*platform_, this, [this] {
    if (ScheduleMode() && scheduleIncomplete_)
      ShowFailure(tr("The report was not printed: the last calculation did not complete."));
    else
      writeAndPrintReport();
  });
}

// The report is written whole before the print dialog, which offers its pages;
// a report whose writing failed is never printed, a cut-short refinance
// analysis still prints.
void MainWindow::writeAndPrintReport() {
  print_->PrintReport([this] { WriteReport(); });
}

void MainWindow::WriteReport() {
  const tarvelo::Logos logos = tarvelo::LogosPresent();
  if (ScheduleMode()) {
    tarvelo::WriteScheduleReport(grid, ScheduleFields(), logos);
  } else {
    Hourglass cursor(this); // the refinance analysis is a long command
    tarvelo::WriteRefinanceReport(RefinanceFieldsNow(), logos, decimalSep_);
  }
}

void MainWindow::printSheet() {
  calculation_->Wait();
  Quietly([this] {
    if (!ScheduleMode())
      PrintRefinance();
    else if (scheduleIncomplete_)
      ShowFailure(tr("The schedule was not printed: the last calculation did not complete."));
    else
      PrintSchedule();
  });
}
void MainWindow::PrintSchedule() {
  print_->PrintSchedule(grid, ScheduleFields());
}
void MainWindow::PrintRefinance() {
  print_->PrintRefinance(grid, RefinanceFieldsNow(), decimalSep_);
}

// ---------------------------------------------------------------- documents

void MainWindow::NewLoan() {
  calculation_->Supersede();
  schedule_->Clear(decimalSep_);
  grid.ClearRows(2, 0, 7);
  document_->Untitled();
  staleBar_->Clear();
}

// The schedule shown was made from the inputs New clears: it stays in view,
// marked as no longer matching them, and is no longer there to export.
void MainWindow::newLoan() {
  Quietly([this] {
    if (!document_->SettleUnsaved() || !SettlePlan())
      return;
    const bool pageComputed = ScheduleMode() && staleBar_->PageComputed();
    NewLoan();
    scheduleCleared_ = true;
    ClearToldMessage();
    if (pageComputed)
      staleBar_->MarkStale();
  });
}
void MainWindow::openLoan() {
  Quietly([this] {
    if (document_->SettleUnsaved() && SettlePlan() && document_->Open())
      staleBar_->Clear();
  });
}
// In refinance mode Save keeps the schedule's fields all the same: the
// dialog's title says so.
void MainWindow::saveLoan() {
  Quietly([this] {
    platform_->SetSaveDialogTitle(ScheduleMode() ? QString() : tr("Save Schedule Inputs"));
    document_->Save();
  });
}
void MainWindow::saveLoanAs() {
  Quietly([this] {
    platform_->SetSaveDialogTitle(ScheduleMode() ? QString() : tr("Save Schedule Inputs"));
    document_->SaveAs();
  });
}
void MainWindow::exportCsv() {
  calculation_->Wait();
  Quietly([this] {
    if (scheduleCleared_)
      ShowFailure(tr("There is no schedule to export: File > New cleared it; calculate first."));
    else if (scheduleIncomplete_)
      ShowFailure(tr("There is no schedule to export: the last calculation did not complete."));
    else if (const std::optional<QString> file = document_->AskCsvFileName())
      ExportCsvTo(*file);
  });
}

// A long schedule's CSV takes longer than a frame to make and sync: it is
// written off the event loop, as a calculation is, from a copy of the rows.
void MainWindow::ExportCsvTo(const QString& file) {
  calculation_->Start(
      [rows = grid, file, sep = decimalSep_](tarvelo::PageResult& result, const auto&) {
        QString reason;
        // Unlike the loan file, a failed export is told: nothing else shows it.
        if (!tarvelo::WriteScheduleCsv(rows, file, sep, &reason)) {
          result.fileFailed = true;
          result.file = file.toLocal8Bit().toStdString();
          result.reason = reason.toLocal8Bit().toStdString();
        }
      },
      [this](tarvelo::PageResult& result) {
        if (result.fileFailed)
          tarvelo::ShowFileFailure(*platform_, this, tarvelo::FileAction::Write,
                                   QString::fromLocal8Bit(result.file.c_str()),
                                   QString::fromLocal8Bit(result.reason.c_str()));
      },
      true);
}

void MainWindow::quit() {
  Quietly([this] {
    if (document_->SettleUnsaved() && SettlePlan()) {
      quitAsked_ = true;
      platform_->Quit();
    }
  });
}

void MainWindow::showAbout() {
  if (!aboutBox_)
    return;
  aboutBox_->show();
  aboutBox_->raise();
  aboutBox_->activateWindow();
}

// ---------------------------------------------------------------- banners and links

void MainWindow::ShowBanner1() {
  Quietly([this] { banners_->ShowBanner(0); });
}
void MainWindow::ShowBanner2() {
  Quietly([this] { banners_->ShowBanner(1); });
}

// A banner's link comes from a file beside the program: only web and mail
// addresses are opened; anything else is refused and told, and so is an address
// the desktop cannot open. An empty link opens nothing.
void MainWindow::OpenBannerLink(const QString& link) {
  Quietly([&] {
    if (link.isEmpty())
      return;
    const QUrl url(link, QUrl::TolerantMode);
    if (tarvelo::IsWebOrMailAddress(url))
      tarvelo::OpenWithDesktop(*platform_, this, url); // told when the desktop cannot
    else
      ShowFailure(tr("The banner's link \"%1\" was not opened: only http, https and mailto "
                     "addresses are opened")
                      .arg(link));
  });
}

void MainWindow::showTerms() {
  Quietly([this] { tarvelo::OpenHelpPage(*platform_, *this, HelpPage("terms.html")); });
}
void MainWindow::showQuestions() {
  Quietly([this] { tarvelo::OpenHelpPage(*platform_, *this, HelpPage("help.html")); });
}

// ---------------------------------------------------------------- the plan

void MainWindow::showPlan() {
  if (!planWindow_) {
    const QDate today = QDate::currentDate();
    planWindow_ =
        new tarvelo::PlanWindow(tarvelo::SeedPlan(ScheduleFields(), decimalSep_,
                                                  {today.year(), today.month(), today.day()}),
                                *platform_, this);
    planWindow_->setAttribute(Qt::WA_DeleteOnClose);
    connect(planWindow_, &tarvelo::PlanWindow::planFileUsed, recentPlans_,
            &RecentPlanFiles::Remember);
  }
  planWindow_->show();
  planWindow_->raise();
  planWindow_->activateWindow();
}

void MainWindow::showBook() {
  if (!bookWindow_) {
    const QDate today = QDate::currentDate();
    tarvelo::Book book;
    book.contract.plan = tarvelo::SeedPlan(ScheduleFields(), decimalSep_,
                                           {today.year(), today.month(), today.day()});
    book.contract.noteDate = book.contract.plan.firstPayment.AddMonths(-1);
    bookWindow_ = new tarvelo::BookWindow(book, *platform_, this);
    bookWindow_->setAttribute(Qt::WA_DeleteOnClose);
  }
  bookWindow_->show();
  bookWindow_->raise();
  bookWindow_->activateWindow();
}

void MainWindow::OpenBook(const QString& file) {
  showBook();
  bookWindow_->OpenBookFile(file);
}

bool MainWindow::SettlePlan() {
  return !planWindow_ || planWindow_->SettleUnsaved();
}

void MainWindow::OpenPlan(const QString& file) {
  showPlan();
  if (planWindow_->OpenPlanFile(file))
    return;
  recentPlans_->Forget(file);
}

} // namespace tarvelo
