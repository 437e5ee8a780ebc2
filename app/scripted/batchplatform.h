// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/desktop/platform.h"

namespace tarvelo {

// A file name as a dialog gives it: relative names taken against the working directory.
QString AbsoluteName(const QString& fileName);
// A message on one line of standard error: its line breaks become blanks.
std::string OneLine(QString text);

// The desktop of a scripted run: a file or print dialog answers with the name
// the current step gives (once; any further dialog is cancelled), the print
// dialog choosing a PDF file; the error box becomes one line on `errors`.
class BatchPlatform : public Platform {
public:
  explicit BatchPlatform(std::ostream& errors);

  // Relative names are taken against the working directory, as a dialog would.
  void AnswerNextDialog(const QString& fileName);
  void ForgetAnswer();

  std::optional<QString> GetFileName(QWidget* owner, FileKind kind,
                                     const QString& current) override;
  bool ChoosePrinter(QWidget* owner, QPrinter& printer, int pageCount) override;
  bool ConfirmReplace(QWidget* owner, const QString& file) override;
  bool OpenUrl(const QUrl& url) override;
  void ShowError(QWidget* owner, const QString& title, const QString& message) override;
  void TellInMessageBar(QWidget* owner, const QString& title, const QString& message) override;
  SaveChoice AskSaveChanges(QWidget* owner, const QString& file) override;
  void Quit() override;

private:
  std::optional<QString> TakeAnswer();

  std::ostream& errors_;
  std::optional<QString> answer_;
};

} // namespace tarvelo
