#include "loandocument.h"

#include <QWidget>

#include <optional>

#include "commandguard.h"
#include "doc/loanfile.h"
#include "platform.h"
#include "report/csv.h"
#include "scheduleworksheet.h"

namespace tarvelo {

namespace {
const QString kUntitled = QStringLiteral("Untitled");
}

LoanDocument::LoanDocument(QWidget& window, ScheduleWorksheet& worksheet, Platform& platform)
    : window_(window), worksheet_(worksheet), platform_(platform) {}

void LoanDocument::Untitled() {
  fileName_ = kUntitled;
  UpdateCaption();
}

void LoanDocument::UpdateCaption() { window_.setWindowTitle(QStringLiteral("Loan Tarvelo - ") + fileName_); }

void LoanDocument::ReadLoanFile() {
  LoanTexts texts;
  if (tarvelo::ReadLoanFile(openDialogName_, texts))
    worksheet_.SetTexts(texts);
}

void LoanDocument::WriteLoanFile() { tarvelo::WriteLoanFile(saveDialogName_, worksheet_.Texts()); }

void LoanDocument::Open() {
  const std::optional<QString> name = platform_.GetOpenFileName(&window_, openDialogName_);
  if (!name)
    return;
  openDialogName_ = *name;
  ReadLoanFile();
  fileName_ = openDialogName_;
  UpdateCaption();
}

// An untitled loan is saved as Save As does, its dialog proposing "Untitled".
void LoanDocument::Save() {
  saveDialogName_ = fileName_;
  if (fileName_ == kUntitled) {
    SaveAs();
    return;
  }
  UpdateCaption();
  WriteLoanFile();
}

void LoanDocument::SaveAs() {
  const std::optional<QString> name = platform_.GetSaveFileName(&window_, saveDialogName_);
  if (!name)
    return;
  saveDialogName_ = *name;
  fileName_ = saveDialogName_;
  UpdateCaption();
  WriteLoanFile();
}

void LoanDocument::ExportCsv(const Grid& grid, char decimalSep) {
  const std::optional<QString> name = platform_.GetCsvFileName(&window_, csvDialogName_);
  if (!name)
    return;
  csvDialogName_ = *name;
  QString reason;
  // Unlike the loan file, a failed export is told: nothing else shows it.
  if (!WriteScheduleCsv(grid, csvDialogName_, decimalSep, &reason))
    ShowFailure(platform_, &window_, QStringLiteral("Could not write %1: %2").arg(csvDialogName_, reason));
}

} // namespace tarvelo
