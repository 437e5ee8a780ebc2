// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/loandocument.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

#include <optional>

#include "app/desktop/commandguard.h"
#include "app/desktop/platform.h"
#include "app/worksheets/scheduleworksheet.h"
#include "loanfile/loanfile.h"
#include "report/csv.h"

namespace tarvelo {

namespace {
// The caption's name for a loan not yet saved.
constexpr char kUntitled[] = QT_TRANSLATE_NOOP("LoanDocument", "Untitled");
} // namespace

LoanDocument::LoanDocument(QWidget& window, ScheduleWorksheet& worksheet, Platform& platform)
    : window_(window), worksheet_(worksheet), platform_(platform) {}

void LoanDocument::Untitled() {
  Rename(QString::fromLatin1(kUntitled));
}

void LoanDocument::UpdateCaption() {
  window_.setWindowTitle(QCoreApplication::translate("LoanDocument", "Loan Tarvelo - %1")
                             .arg(fileName_ == QLatin1String(kUntitled)
                                      ? QCoreApplication::translate("LoanDocument", kUntitled)
                                      : fileName_));
}

void LoanDocument::Rename(const QString& fileName) {
  fileName_ = fileName;
  UpdateCaption();
}

bool LoanDocument::ReadLoanFile() {
  LoanTexts texts;
  QString reason;
  if (tarvelo::ReadLoanFile(openDialogName_, texts, &reason)) {
    worksheet_.SetTexts(texts);
    return true;
  }
  if (reason.isEmpty())
    return true;
  ShowFileFailure(platform_, &window_, FileAction::Open, openDialogName_, reason);
  return false;
}

bool LoanDocument::WriteLoanFile() {
  QString reason;
  if (tarvelo::WriteLoanFile(saveDialogName_, worksheet_.Texts(), &reason))
    return true;
  ShowFileFailure(platform_, &window_, FileAction::Save, saveDialogName_, reason);
  return false;
}

// A file that cannot be read changes nothing: neither the fields nor the name.
bool LoanDocument::Open() {
  const std::optional<QString> name = platform_.GetOpenFileName(&window_, openDialogName_);
  if (!name)
    return false;
  openDialogName_ = *name;
  if (!ReadLoanFile())
    return false;
  Rename(openDialogName_);
  return true;
}

// An untitled loan is saved as Save As does, its dialog proposing "Untitled".
// The caption names a file only once it has been written.
void LoanDocument::Save() {
  saveDialogName_ = fileName_;
  if (fileName_ == QLatin1String(kUntitled)) {
    SaveAs();
    return;
  }
  WriteLoanFile();
}

// Replacing the document's own file asks nothing; replacing another one asks.
void LoanDocument::SaveAs() {
  const std::optional<QString> name = platform_.GetSaveFileName(&window_, saveDialogName_);
  if (!name)
    return;
  saveDialogName_ = *name;
  const QFileInfo target(saveDialogName_);
  const bool ownFile = fileName_ != QLatin1String(kUntitled) && target == QFileInfo(fileName_);
  if (target.exists() && !target.isDir() && !ownFile &&
      !platform_.ConfirmReplace(&window_, saveDialogName_))
    return;
  if (WriteLoanFile())
    Rename(saveDialogName_);
}

void LoanDocument::ExportCsv(const Grid& grid, char decimalSep) {
  const std::optional<QString> name = platform_.GetCsvFileName(&window_, csvDialogName_);
  if (!name)
    return;
  csvDialogName_ = *name;
  QString reason;
  // Unlike the loan file, a failed export is told: nothing else shows it.
  if (!WriteScheduleCsv(grid, csvDialogName_, decimalSep, &reason))
    ShowFileFailure(platform_, &window_, FileAction::Write, csvDialogName_, reason);
}

} // namespace tarvelo
