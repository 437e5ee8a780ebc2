// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/desktop/platform.h"

class QFileDialog;
class QMessageBox;

namespace tarvelo {

// The real desktop: Qt's own file and print dialogs, QDesktopServices,
// QMessageBox.
class DesktopPlatform : public Platform {
public:
  std::optional<QString> GetOpenFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetSaveFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetCsvFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetChartFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetPlanFileName(QWidget* owner, const QString& current,
                                         bool save) override;
  std::optional<QString> GetBookFileName(QWidget* owner, const QString& current,
                                         bool save) override;
  std::optional<QString> GetStatementFileName(QWidget* owner, const QString& current) override;
  bool ChoosePrinter(QWidget* owner, QPrinter& printer, int pageCount) override;
  bool ConfirmReplace(QWidget* owner, const QString& file) override;
  bool OpenUrl(const QUrl& url) override;
  void ShowError(QWidget* owner, const QString& title, const QString& message) override;
  SaveChoice AskSaveChanges(QWidget* owner, const QString& file) override;
  void Quit() override;
};

// The question Save As asks before replacing another file: Yes and No, No the
// default. Made apart from its showing so that it can be looked at.
std::unique_ptr<QMessageBox> ReplaceQuestion(QWidget* owner, const QString& file);
// The question before unsaved loan inputs would be lost: Save, Discard and
// Cancel, Save the default.
std::unique_ptr<QMessageBox> SaveChangesQuestion(QWidget* owner, const QString& file);

// The one desktop platform of the process.
Platform& TheDesktopPlatform();

// Filter entries of both loan-file dialogs; the visible descriptions are
// "(*.mtg *.kyr)" and "All files (*.*)".
QStringList LoanFileFilters();
// The settings both loan-file dialogs share, proposing `current`.
void SetUpLoanFileDialog(QFileDialog& dialog, bool save, const QString& current);
// The chart export's types, PNG and SVG: the one `current` names is chosen,
// and a name typed without an extension takes the chosen type's.
void SetUpChartDialog(QFileDialog& dialog, const QString& current);

} // namespace tarvelo
