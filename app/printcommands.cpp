#include "printcommands.h"

#include <QPrinter>

#include "commandguard.h"
#include "platform.h"
#include "print/jobprinter.h"
#include "print/sheets.h"
#include "report/pages.h"
#include "report/viewer.h"

namespace tarvelo {

PrintCommands::PrintCommands(QWidget& window, Platform& platform)
    : window_(window), platform_(platform), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      sheets_(std::make_unique<SheetPrinter>()), reportPrinter_(new ReportViewer(&window)) {
  reportPrinter_->setObjectName(QStringLiteral("HTMLReport"));
  reportPrinter_->hide();
}

PrintCommands::~PrintCommands() = default;

bool PrintCommands::ChoosePrinter() { return platform_.ChoosePrinter(&window_, *printer_); }

void PrintCommands::PrintReport() {
  if (reportPrinter_->LoadFromFile(QString::fromLatin1(kPrintableReport)))
    reportPrinter_->PrintPages(*JobPrinter(*printer_), 1, 100);
}

void PrintCommands::PrintSchedule(const Grid& grid, const ScheduleInput& fields) {
  Hourglass cursor(&window_);
  if (!ChoosePrinter())
    return;
  sheets_->PrintSchedule(*JobPrinter(*printer_), grid, fields);
}

void PrintCommands::PrintRefinance(const Grid& grid, const RefinanceFields& fields, char decimalSep) {
  Hourglass cursor(&window_);
  if (!ChoosePrinter())
    return;
  sheets_->PrintRefinance(*JobPrinter(*printer_), grid, fields, decimalSep);
}

} // namespace tarvelo
