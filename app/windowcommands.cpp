// The main window's handlers: each forwards to the worksheet, document, print
// commands or banner strip that does the work.
#include <QAbstractScrollArea>
#include <QAction>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTextEdit>

#include "bannerstrip.h"
#include "commandguard.h"
#include "helppages.h"
#include "helpwindow.h"
#include "loandocument.h"
#include "messagebar.h"
#include "mainwindow.h"
#include "platform.h"
#include "print/labels.h"
#include "printcommands.h"
#include "refinanceworksheet.h"
#include "report/pages.h"
#include "report/viewer.h"
#include "scheduleworksheet.h"
#include "support.h"

using tarvelo::Hourglass;
using tarvelo::Quietly;

namespace {

// The fields a computed page is made from: the schedule's or the comparison's.
std::vector<QWidget*> PageInputs(const QWidget& window, bool schedule) {
  static const char* const kSchedule[] = {"term", "rate", "canadian", "amount", "currBalance", "extraMonthly",
                                          "extraAnnual"};
  static const char* const kRefinance[] = {"o_term",   "o_rate",     "o_canadian",      "o_amount",
                                           "o_payment", "o_pmi",     "o_payments_made", "n_term",
                                           "n_rate",   "n_canadian", "n_amount",        "n_payment",
                                           "n_pmi",    "n_downpayment", "n_closing",     "n_length"};
  std::vector<QWidget*> inputs;
  auto add = [&](const auto& names) {
    for (const char* name : names)
      inputs.push_back(window.findChild<QWidget*>(QLatin1String(name)));
  };
  schedule ? add(kSchedule) : add(kRefinance);
  return inputs;
}

QUrl HelpPage(const char* page) {
  return tarvelo::LinkUrl(tarvelo::HelpPageLink(QLatin1String(page), QCoreApplication::applicationDirPath()));
}

} // namespace

// ---------------------------------------------------------------- fields

bool TForm1::ScheduleMode() const { return scheduleModeButton_->isChecked(); }

tarvelo::ScheduleInput TForm1::ScheduleFields() const { return schedule_->Fields(fullViewAction_->isChecked()); }
tarvelo::RefinanceFields TForm1::RefinanceFieldsNow() const { return refinance_->Fields(); }

void TForm1::CalcPayment() { schedule_->CalcPayment(decimalSep_); }
void TForm1::CalcOriginalPayment() { refinance_->CalcOriginalPayment(decimalSep_); }
void TForm1::CalcNewPayment() { refinance_->CalcNewPayment(decimalSep_); }

void TForm1::termChange() { Quietly([this] { CalcPayment(); }); }
void TForm1::OnRateChange() { CalcPayment(); }

void TForm1::amountChange() {
  CalcPayment();
  Quietly([this] { schedule_->BalanceFollowsAmount(); });
}

void TForm1::canadianClick(QObject* Sender) {
  const QString name = Sender->objectName();
  if (name == QLatin1String("canadian"))
    CalcPayment();
  else if (name == QLatin1String("o_canadian"))
    CalcOriginalPayment();
  else if (name == QLatin1String("n_canadian"))
    CalcNewPayment();
}

void TForm1::o_amountChange() { CalcOriginalPayment(); }
void TForm1::o_rateChange() { CalcOriginalPayment(); }

void TForm1::o_termChange() {
  CalcOriginalPayment();
  Quietly([this] { refinance_->PaymentsMadeFollowTerm(); });
}

void TForm1::n_amountChange() { CalcNewPayment(); }
void TForm1::n_rateChange() { CalcNewPayment(); }

void TForm1::n_termChange() {
  CalcNewPayment();
  refinance_->LengthFollowsNewTerm();
}

void TForm1::ShowFailure(const QString& message) { tarvelo::ShowFailure(*platform_, this, message); }

// ---------------------------------------------------------------- modes

void TForm1::radio_tarveloClick() { ApplyMode(); }
void TForm1::radio_refinanceClick() { ApplyMode(); }

void TForm1::ApplyMode() {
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

void TForm1::CalcAmortization() {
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
void TForm1::ShowPage(const char* file) {
  if (!reportViewer_->LoadFromFile(QString::fromLatin1(file)))
    return;
  const QString name = QLatin1String(file) == QLatin1String(tarvelo::kSchedulePage)
                           ? QStringLiteral("Report: amortization schedule")
                           : QStringLiteral("Report: refinance comparison");
  reportViewer_->setAccessibleName(name);
  for (auto* view : reportViewer_->findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly))
    view->setAccessibleName(name);
}

void TForm1::WriteSchedulePage() {
  tarvelo::WriteSchedulePage(grid);
  ShowPage(tarvelo::kSchedulePage);
}

void TForm1::ShowBlankSchedule() {
  tarvelo::QuietlyTellingFiles(*platform_, this, [this] {
    tarvelo::WriteBlankSchedulePage();
    ShowPage(tarvelo::kSchedulePage);
  });
}

void TForm1::ShowBlankRefinance() {
  tarvelo::QuietlyTellingFiles(*platform_, this, [this] {
    const tarvelo::RefinanceFields fields = RefinanceFieldsNow();
    tarvelo::WriteBlankRefinancePage([&] { tarvelo::FillRefinanceSheetLabels(grid, fields.n_term, fields.n_length); });
    ShowPage(tarvelo::kRefinancePage);
  });
}

void TForm1::ToolButton8Click() {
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

void TForm1::CalculateAmorization1Click() {
  tarvelo::QuietlyTellingFiles(*platform_, this, [this] { CalcAmortization(); });
}

void TForm1::FullAmorization1Click() {
  tarvelo::QuietlyTellingFiles(*platform_, this, [this] {
    fullViewAction_->setChecked(true);
    summaryViewAction_->setChecked(false);
    CalcAmortization();
  });
}

void TForm1::Summary1Click() {
  tarvelo::QuietlyTellingFiles(*platform_, this, [this] {
    fullViewAction_->setChecked(false);
    summaryViewAction_->setChecked(true);
    CalcAmortization();
  });
}

// ---------------------------------------------------------------- printing

// A schedule that failed part-way is refused before any dialog: its rows match
// neither a page nor the inputs, and would print as pages of empty rows.
void TForm1::ToolButton5Click() {
  tarvelo::QuietlyTellingFiles(*platform_, this, [this] {
    if (ScheduleMode() && scheduleIncomplete_)
      ShowFailure(tr("The report was not printed: the last calculation did not complete."));
    else
      PrintReport();
  });
}

// The report is written whole before the print dialog, which offers its pages;
// a report whose writing failed is never printed, a cut-short refinance
// analysis still prints.
void TForm1::PrintReport() { print_->PrintReport([this] { WriteReport(); }); }

void TForm1::WriteReport() {
  const tarvelo::Logos logos = tarvelo::LogosPresent();
  if (ScheduleMode()) {
    tarvelo::WriteScheduleReport(grid, ScheduleFields(), logos);
  } else {
    Hourglass cursor(this); // the refinance analysis is a long command
    tarvelo::WriteRefinanceReport(RefinanceFieldsNow(), logos, decimalSep_);
  }
}

void TForm1::Print1Click() {
  Quietly([this] {
    if (!ScheduleMode())
      PrintRefinance();
    else if (scheduleIncomplete_)
      ShowFailure(tr("The schedule was not printed: the last calculation did not complete."));
    else
      PrintSchedule();
  });
}
void TForm1::PrintSchedule() { print_->PrintSchedule(grid, ScheduleFields()); }
void TForm1::PrintRefinance() { print_->PrintRefinance(grid, RefinanceFieldsNow(), decimalSep_); }

// ---------------------------------------------------------------- documents

void TForm1::NewLoan() {
  schedule_->Clear(decimalSep_);
  grid.ClearRows(2, 0, 7);
  document_->Untitled();
  staleBar_->Clear();
}

void TForm1::ToolButton1Click() { Quietly([this] { NewLoan(); }); }
void TForm1::New1Click() { Quietly([this] { NewLoan(); }); }
void TForm1::ToolButton2Click() { Open1Click(); }
void TForm1::Open1Click() {
  Quietly([this] {
    if (document_->Open())
      staleBar_->Clear();
  });
}
void TForm1::ToolButton3Click() { Quietly([this] { document_->Save(); }); }
void TForm1::Save1Click() { Quietly([this] { document_->Save(); }); }
void TForm1::SaveAs1Click() { Quietly([this] { document_->SaveAs(); }); }
void TForm1::ExportCsv1Click() {
  Quietly([this] {
    if (scheduleIncomplete_)
      ShowFailure(QStringLiteral("There is no schedule to export: the last calculation did not complete."));
    else
      document_->ExportCsv(grid, decimalSep_);
  });
}

void TForm1::Exit1Click() { Quietly([this] { platform_->Quit(); }); }

void TForm1::AboutClick() {
  if (!aboutBox_)
    return;
  aboutBox_->show();
  aboutBox_->raise();
  aboutBox_->activateWindow();
}

// ---------------------------------------------------------------- banners and links

void TForm1::ShowBanner1() { Quietly([this] { banners_->ShowBanner(0); }); }
void TForm1::ShowBanner2() { Quietly([this] { banners_->ShowBanner(1); }); }

// A banner's link comes from a file beside the program: only web and mail
// addresses are opened; anything else is refused and told, and so is an address
// the desktop cannot open. An empty link opens nothing.
void TForm1::OpenBannerLink(const QString& link) {
  Quietly([&] {
    if (link.isEmpty())
      return;
    const QUrl url(link, QUrl::TolerantMode);
    if (tarvelo::IsWebOrMailAddress(url))
      tarvelo::OpenWithDesktop(*platform_, this, url); // told when the desktop cannot
    else
      ShowFailure(QStringLiteral("The banner's link \"%1\" was not opened: only http, https and mailto "
                                 "addresses are opened")
                      .arg(link));
  });
}

void TForm1::pictureFrame1Click() { OpenBannerLink(banners_->Link(0)); }
void TForm1::Image1Click() { OpenBannerLink(banners_->Link(0)); }
void TForm1::pictureFrame2Click() { OpenBannerLink(banners_->Link(1)); }
void TForm1::Image2Click() { OpenBannerLink(banners_->Link(1)); }

void TForm1::TD1Click() {
  Quietly([this] { tarvelo::OpenHelpPage(*platform_, *this, HelpPage("terms.html")); });
}
void TForm1::QA1Click() {
  Quietly([this] { tarvelo::OpenHelpPage(*platform_, *this, HelpPage("help.html")); });
}
