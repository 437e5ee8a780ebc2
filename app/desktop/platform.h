// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

class QPrinter;
class QUrl;
class QWidget;

namespace tarvelo {

// Everything the main window asks of the desktop: the modal dialogs, the shell,
// the error box and ending the message loop. Tests answer these without
// showing anything.
class Platform {
public:
  virtual ~Platform() = default;

  // What a file dialog is for.
  enum class FileKind {
    OpenLoan, // a loan file; a name of a file that does not exist is accepted
    SaveLoan, // never asks before overwriting; titled SaveDialogTitle() when set
    Csv,      // the schedule's CSV export; asks before overwriting
    Chart,    // the chart export (PNG or SVG pictures); asks before overwriting
    OpenPlan, // plan files (*.loanplan); the save dialog never asks before overwriting
    SavePlan,
    OpenBook, // loan books (*.loanbook), as the plan files
    SaveBook,
    Statement, // a bank statement to import (OFX/QFX, CAMT.053 XML, CSV)
  };
  // The file dialog of `kind`, proposing `current`; nothing when the user cancels.
  virtual std::optional<QString> GetFileName(QWidget* owner, FileKind kind,
                                             const QString& current) = 0;
  // The print dialog; false when the user cancels. A `pageCount` above 0 is
  // the document's number of pages, offered as the range to print from; the
  // range chosen is left in the printer (QPrinter::PageRange).
  virtual bool ChoosePrinter(QWidget* owner, QPrinter& printer, int pageCount) = 0;
  // Asks before Save As replaces `file`, another existing file; true: replace.
  virtual bool ConfirmReplace(QWidget* owner, const QString& file) = 0;
  // Opens an address or document with its associated program; false when the
  // desktop could not (no program for it, no browser installed).
  virtual bool OpenUrl(const QUrl& url) = 0;
  // The standard error box: error icon, OK button.
  virtual void ShowError(QWidget* owner, const QString& title, const QString& message) = 0;
  // A line the window shows in its message bar (a failure while typing, a
  // Calculate refused or stopped part-way), never in a box; a desktop nobody
  // watches (a scripted run) tells it its own way too.
  virtual void TellInMessageBar(QWidget* /*owner*/, const QString& /*title*/,
                                const QString& /*message*/) {}
  // What to do with unsaved changes to `file` before they would be lost.
  enum class SaveChoice { Save, Discard, Cancel };
  virtual SaveChoice AskSaveChanges(QWidget* owner, const QString& file) = 0;
  // The title of the loan file's save dialog ("Save Schedule Inputs" where the
  // refinance worksheet is in sight); empty: the dialog's own.
  void SetSaveDialogTitle(const QString& title) { saveDialogTitle_ = title; }
  const QString& SaveDialogTitle() const { return saveDialogTitle_; }
  // Ends the message loop.
  virtual void Quit() = 0;
  // How long a print job runs before its progress dialog shows.
  virtual int PrintProgressDelayMs() const { return 500; }

private:
  QString saveDialogTitle_;
};

} // namespace tarvelo
