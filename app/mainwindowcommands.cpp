// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's handlers: each forwards to the worksheet, document, print
// commands or banner strip that does the work.
#include <QAbstractScrollArea>
#include <QAction>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTextEdit>

#include "app/bannerstrip.h"
#include "app/desktop/commandguard.h"
#include "app/desktop/links.h"
#include "app/desktop/platform.h"
#include "app/help/helppages.h"
#include "app/help/helpwindow.h"
#include "app/loandocument.h"
#include "app/mainwindow.h"
#include "app/printcommands.h"
#include "app/widgets/stalepagebar.h"
#include "app/worksheets/refinanceworksheet.h"
#include "app/worksheets/scheduleworksheet.h"
#include "app/worksheets/worksheetrows.h"
#include "print/labels.h"
#include "report/pages.h"
#include "report/viewer.h"

using tarvelo::Hourglass;
using tarvelo::Quietly;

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
}

// ---------------------------------------------------------------- pages

void MainWindow::CalcAmortization() {
  Hourglass cursor(this);
  const tarvelo::ScheduleInput fields = ScheduleFields();
  // A fill that fails part-way leaves rows that match neither the page nor the inputs.
  scheduleIncomplete_ = true;
  tarvelo::FillSchedule(grid, fields, decimalSep_);
  scheduleIncomplete_ = false;
  cursor.Restore();
  WriteSchedulePage();
  staleBar_->PageShown(PageInputs(*this, true));
}

// Loads a page into the viewer; a screen reader names the page shown.
void MainWindow::ShowPage(const char* file) {
  if (!reportViewer_->LoadFromFile(QString::fromLatin1(file)))
    return;
  const QString name = QLatin1String(file) == QLatin1String(tarvelo::kSchedulePage)
                           ? tr("Report: amortization schedule")
                           : tr("Report: refinance comparison");
  reportViewer_->setAccessibleName(name);
  for (auto* view : reportViewer_->findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly))
    view->setAccessibleName(name);
}

void MainWindow::WriteSchedulePage() {
  tarvelo::WriteSchedulePage(grid);
  ShowPage(tarvelo::kSchedulePage);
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
  tarvelo::QuietlyTellingFiles(*platform_, this, [this] {
    if (ScheduleMode()) {
      CalcAmortization();
      return;
    }
    {
      Hourglass cursor(this);
      tarvelo::WriteRefinancePage(RefinanceFieldsNow(), decimalSep_);
    }
    ShowPage(tarvelo::kRefinancePage);
    staleBar_->PageShown(PageInputs(*this, false));
  });
}

void MainWindow::calculateSchedule() {
  tarvelo::QuietlyTellingFiles(*platform_, this, [this] { CalcAmortization(); });
}

void MainWindow::showFullSchedule() {
  tarvelo::QuietlyTellingFiles(*platform_, this, [this] {
    fullViewAction_->setChecked(true);
    summaryViewAction_->setChecked(false);
    CalcAmortization();
  });
}

void MainWindow::showSummary() {
  tarvelo::QuietlyTellingFiles(*platform_, this, [this] {
    fullViewAction_->setChecked(false);
    summaryViewAction_->setChecked(true);
    CalcAmortization();
  });
}

// ---------------------------------------------------------------- printing

// A schedule that failed part-way is refused before any dialog: its rows match
// neither a page nor the inputs, and would print as pages of empty rows.
void MainWindow::printReport() {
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
  schedule_->Clear(decimalSep_);
  grid.ClearRows(2, 0, 7);
  document_->Untitled();
  staleBar_->Clear();
}

void MainWindow::newLoan() {
  Quietly([this] { NewLoan(); });
}
void MainWindow::openLoan() {
  Quietly([this] {
    if (document_->Open())
      staleBar_->Clear();
  });
}
void MainWindow::saveLoan() {
  Quietly([this] { document_->Save(); });
}
void MainWindow::saveLoanAs() {
  Quietly([this] { document_->SaveAs(); });
}
void MainWindow::exportCsv() {
  Quietly([this] {
    if (scheduleIncomplete_)
      ShowFailure(tr("There is no schedule to export: the last calculation did not complete."));
    else
      document_->ExportCsv(grid, decimalSep_);
  });
}

void MainWindow::quit() {
  Quietly([this] { platform_->Quit(); });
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
