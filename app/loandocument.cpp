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

namespace tarvelo {

namespace {
// The caption's name for a loan not yet saved.
constexpr char kUntitled[] = QT_TRANSLATE_NOOP("LoanDocument", "Untitled");
} // namespace

LoanDocument::LoanDocument(QWidget& window, ScheduleWorksheet& worksheet, Platform& platform)
    : window_(window), worksheet_(worksheet), platform_(platform) {}

void LoanDocument::Untitled() {
  MarkSaved();
  Rename(QString::fromLatin1(kUntitled));
}

void LoanDocument::UpdateCaption() {
  QString caption = QCoreApplication::translate("LoanDocument", "Loan Tarvelo - %1")
                        .arg(fileName_ == QLatin1String(kUntitled)
                                 ? QCoreApplication::translate("LoanDocument", kUntitled)
                                 : fileName_);
  // The placeholder only while marked: unmarked, the caption keeps its form.
  if (modified_)
    caption += QLatin1String("[*]");
  window_.setWindowTitle(caption);
  window_.setWindowModified(modified_);
}

void LoanDocument::MarkSaved() {
  saved_ = worksheet_.Texts();
  modified_ = false;
}

void LoanDocument::InputsChanged() {
  const bool modified = worksheet_.Texts() != saved_;
  if (modified == modified_)
    return;
  modified_ = modified;
  UpdateCaption();
}

bool LoanDocument::SettleUnsaved() {
  if (!modified_)
    return true;
  const QString shown = fileName_ == QLatin1String(kUntitled)
                            ? QCoreApplication::translate("LoanDocument", kUntitled)
                            : fileName_;
  switch (platform_.AskSaveChanges(&window_, shown)) {
  case Platform::SaveChoice::Save:
    Save();
    return !modified_;
  case Platform::SaveChoice::Discard:
    return true;
  case Platform::SaveChoice::Cancel:
    break;
  }
  return false;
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
    MarkSaved();
    return true;
  }
  if (reason.isEmpty()) {
    MarkSaved(); // a new file under that name: what is in the fields is what it holds
    return true;
  }
  ShowFileFailure(platform_, &window_, FileAction::Open, openDialogName_, reason);
  return false;
}

bool LoanDocument::WriteLoanFile() {
  QString reason;
  if (tarvelo::WriteLoanFile(saveDialogName_, worksheet_.Texts(), &reason)) {
    MarkSaved();
    UpdateCaption();
    return true;
  }
  ShowFileFailure(platform_, &window_, FileAction::Save, saveDialogName_, reason);
  return false;
}

// A file that cannot be read changes nothing: neither the fields nor the name.
bool LoanDocument::Open() {
  const std::optional<QString> name =
      platform_.GetFileName(&window_, Platform::FileKind::OpenLoan, openDialogName_);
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
  const std::optional<QString> name =
      platform_.GetFileName(&window_, Platform::FileKind::SaveLoan, saveDialogName_);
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

std::optional<QString> LoanDocument::AskCsvFileName() {
  const std::optional<QString> name =
      platform_.GetFileName(&window_, Platform::FileKind::Csv, csvDialogName_);
  if (name)
    csvDialogName_ = *name;
  return name;
}

} // namespace tarvelo
