// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <iosfwd>
#include <optional>
#include <vector>

#include "app/desktop/platform.h"
#include "app/scripted/cli.h"

class QLineEdit;
class MainWindow;

namespace tarvelo {

// The desktop of a scripted run: a file or print dialog answers with the name
// the current step gives (once; any further dialog is cancelled), the print
// dialog choosing a PDF file; the error box becomes one line on `errors`.
class BatchPlatform : public Platform {
public:
  explicit BatchPlatform(std::ostream& errors);

  // Relative names are taken against the working directory, as a dialog would.
  void AnswerNextDialog(const QString& fileName);
  void ForgetAnswer();

  std::optional<QString> GetOpenFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetSaveFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetCsvFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetChartFileName(QWidget* owner, const QString& current) override;
  bool ChoosePrinter(QWidget* owner, QPrinter& printer, int pageCount) override;
  bool ConfirmReplace(QWidget* owner, const QString& file) override;
  bool OpenUrl(const QUrl& url) override;
  void ShowError(QWidget* owner, const QString& title, const QString& message) override;
  void Quit() override;

private:
  std::optional<QString> TakeAnswer();

  std::ostream& errors_;
  std::optional<QString> answer_;
};

// Runs `steps` in order through the window's own controls, as a user would.
// `window` must have been made with `platform`. --get lines go to `out`.
// Returns the exit status: 0, or kExitStepFailed when a --choose names an
// entry its list lacks (reported on `err`; the later steps do not run).
int RunBatch(MainWindow& window, BatchPlatform& platform, const std::vector<Step>& steps,
             std::ostream& out, std::ostream& err);

// Types `text` over the whole text of a line edit, one keystroke per
// character (an empty text erases it with Backspace).
void TypeOver(QLineEdit* edit, const QString& text);

} // namespace tarvelo
