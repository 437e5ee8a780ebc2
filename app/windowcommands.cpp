// The main window's handlers: each forwards to the worksheet, document, print
// commands or banner strip that does the work.
#include <QAction>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTextEdit>

#include "bannerstrip.h"
#include "commandguard.h"
#include "helppages.h"
#include "loandocument.h"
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
  if (ScheduleMode()) {
    schedule_->show();
    refinance_->hide();
    ShowBlankSchedule();
    SettleLayout();
    LayoutLoanPanel();
    schedule_->FocusFirstField();
  } else {
    refinance_->show();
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
  tarvelo::FillSchedule(grid, ScheduleFields(), decimalSep_);
  cursor.Restore();
  WriteSchedulePage();
}

// Loads a page into the viewer; a screen reader names the page shown.
void TForm1::ShowPage(const char* file) {
  if (!reportViewer_->LoadFromFile(QString::fromLatin1(file)))
    return;
  const QString name = QLatin1String(file) == QLatin1String(tarvelo::kSchedulePage)
                           ? QStringLiteral("Report: amortization schedule")
                           : QStringLiteral("Report: refinance comparison");
  reportViewer_->setAccessibleName(name);
  reportViewer_->View()->setAccessibleName(name);
}

void TForm1::WriteSchedulePage() {
  tarvelo::WriteSchedulePage(grid);
  ShowPage(tarvelo::kSchedulePage);
}

void TForm1::ShowBlankSchedule() {
  Quietly([this] {
    tarvelo::WriteBlankSchedulePage();
    ShowPage(tarvelo::kSchedulePage);
  });
}

void TForm1::ShowBlankRefinance() {
  Quietly([this] {
    const tarvelo::RefinanceFields fields = RefinanceFieldsNow();
    tarvelo::WriteBlankRefinancePage([&] { tarvelo::FillRefinanceSheetLabels(grid, fields.n_term, fields.n_length); });
    ShowPage(tarvelo::kRefinancePage);
  });
}

void TForm1::ToolButton8Click() {
  Quietly([this] {
    if (ScheduleMode()) {
      CalcAmortization();
      return;
    }
    {
      Hourglass cursor(this);
      tarvelo::WriteRefinancePage(RefinanceFieldsNow(), decimalSep_);
    }
    ShowPage(tarvelo::kRefinancePage);
  });
}

void TForm1::CalculateAmorization1Click() { Quietly([this] { CalcAmortization(); }); }

void TForm1::FullAmorization1Click() {
  Quietly([this] {
    fullViewAction_->setChecked(true);
    summaryViewAction_->setChecked(false);
    CalcAmortization();
  });
}

void TForm1::Summary1Click() {
  Quietly([this] {
    fullViewAction_->setChecked(false);
    summaryViewAction_->setChecked(true);
    CalcAmortization();
  });
}

// ---------------------------------------------------------------- printing

// The printable report: written whole first, so a report whose writing failed
// is never printed; a cut-short refinance analysis still prints.
void TForm1::ToolButton5Click() {
  Quietly([this] {
    if (!print_->ChoosePrinter())
      return;
    const tarvelo::Logos logos = tarvelo::LogosPresent();
    if (ScheduleMode()) {
      tarvelo::WriteScheduleReport(grid, ScheduleFields(), logos);
    } else {
      Hourglass cursor(this); // the refinance analysis is a long command
      tarvelo::WriteRefinanceReport(RefinanceFieldsNow(), logos, decimalSep_);
    }
    PrintReport();
  });
}

void TForm1::PrintReport() { print_->PrintReport(); }

void TForm1::Print1Click() { Quietly([this] { ScheduleMode() ? PrintSchedule() : PrintRefinance(); }); }
void TForm1::PrintSchedule() { print_->PrintSchedule(grid, ScheduleFields()); }
void TForm1::PrintRefinance() { print_->PrintRefinance(grid, RefinanceFieldsNow(), decimalSep_); }

// ---------------------------------------------------------------- documents

void TForm1::NewLoan() {
  schedule_->Clear(decimalSep_);
  grid.ClearRows(2, 0, 7);
  document_->Untitled();
}

void TForm1::ToolButton1Click() { Quietly([this] { NewLoan(); }); }
void TForm1::New1Click() { Quietly([this] { NewLoan(); }); }
void TForm1::ToolButton2Click() { Quietly([this] { document_->Open(); }); }
void TForm1::Open1Click() { Quietly([this] { document_->Open(); }); }
void TForm1::ToolButton3Click() { Quietly([this] { document_->Save(); }); }
void TForm1::Save1Click() { Quietly([this] { document_->Save(); }); }
void TForm1::SaveAs1Click() { Quietly([this] { document_->SaveAs(); }); }
void TForm1::ExportCsv1Click() { Quietly([this] { document_->ExportCsv(grid, decimalSep_); }); }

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

void TForm1::OpenLink(const QString& link) {
  Quietly([&] {
    const QUrl url = tarvelo::LinkUrl(link);
    if (!url.isEmpty())
      platform_->OpenUrl(url);
  });
}

void TForm1::pictureFrame1Click() { OpenLink(banners_->Link(0)); }
void TForm1::Image1Click() { OpenLink(banners_->Link(0)); }
void TForm1::pictureFrame2Click() { OpenLink(banners_->Link(1)); }
void TForm1::Image2Click() { OpenLink(banners_->Link(1)); }

void TForm1::TD1Click() {
  OpenLink(tarvelo::HelpPageLink(QStringLiteral("terms.html"), QCoreApplication::applicationDirPath()));
}
void TForm1::QA1Click() {
  OpenLink(tarvelo::HelpPageLink(QStringLiteral("help.html"), QCoreApplication::applicationDirPath()));
}
