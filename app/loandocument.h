// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <optional>

#include "loanfile/loanfile.h"

class QWidget;

namespace tarvelo {

class Platform;
class ScheduleWorksheet;

// The loan file behind the schedule worksheet: its name (shown in the window's
// caption), New, Open, Save, Save As and the CSV export's file, and the
// name each file dialog last held.
class LoanDocument {
public:
  LoanDocument(QWidget& window, ScheduleWorksheet& worksheet, Platform& platform);

  const QString& FileName() const { return fileName_; }
  const QString& OpenDialogName() const { return openDialogName_; }

  // An untitled loan; the worksheet's fields are the caller's.
  void Untitled();
  // True when a file was chosen and read (or does not exist yet).
  bool Open();
  void Save();
  void SaveAs();
  // The CSV file to export to, from its dialog; none when it was cancelled.
  std::optional<QString> AskCsvFileName();

  // The window's caption: the program's name and the file's, marked while the
  // worksheet's texts differ from the file's (or, untitled, from New's).
  void UpdateCaption();
  // The worksheet's texts may have changed: the caption follows.
  void InputsChanged();
  bool Modified() const { return modified_; }
  // Before New, Open or closing: unsaved texts are saved, discarded or kept
  // as the user chooses. False: the command stops (Cancel, or a save that
  // did not happen).
  bool SettleUnsaved();
  // The worksheet's texts from the file the open dialog named. False, after
  // the error box, when a file under that name cannot be read; true when it
  // was read or does not exist at all (a later Save creates it).
  bool ReadLoanFile();
  // The worksheet's texts into the file the save dialog named; false, after
  // the error box, when it cannot be written (the old file stays intact).
  bool WriteLoanFile();

private:
  // The name the document takes once its file is written or read.
  void Rename(const QString& fileName);
  // The worksheet's texts now match the file's.
  void MarkSaved();

  QWidget& window_;
  ScheduleWorksheet& worksheet_;
  Platform& platform_;
  QString fileName_;
  QString openDialogName_;
  QString saveDialogName_;
  QString csvDialogName_;
  LoanTexts saved_{};
  bool modified_ = false;
};

} // namespace tarvelo
