// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/desktopplatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include "app/desktop/objectnames.h"

namespace names = tarvelo::names;

namespace tarvelo {

QStringList LoanFileFilters() {
  // Qt reads the patterns from the last bracket and, with the details hidden,
  // shows what stands before it.
  // Saves get ".mtg": a file just saved shows in the first filter too.
  return {QStringLiteral("(*.mtg *.kyr) (*.mtg *.kyr)"),
          QCoreApplication::translate("Platform", "All files (*.*) (*)")};
}

void SetUpLoanFileDialog(QFileDialog& dialog, bool save, const QString& current) {
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("mtg"));
  dialog.setNameFilters(LoanFileFilters());
  dialog.selectNameFilter(LoanFileFilters().first());
  dialog.setSizeGripEnabled(true);
  if (!current.isEmpty())
    dialog.selectFile(current);
}

namespace {

std::optional<QString> RunFileDialog(QWidget* owner, const QString& current, bool save,
                                     const QString& title = QString()) {
  QFileDialog dialog(owner);
  SetUpLoanFileDialog(dialog, save, current);
  if (!title.isEmpty())
    dialog.setWindowTitle(title);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty())
    return std::nullopt;
  return files.first();
}

// An export's save dialog, set up by the caller, under `title`, proposing `current`.
std::optional<QString> RunExportDialog(QFileDialog& dialog, const QString& title,
                                       const QString& current) {
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setWindowTitle(title);
  if (!current.isEmpty())
    dialog.selectFile(current);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> CsvFileName(QWidget* owner, const QString& current) {
  QFileDialog dialog(owner);
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  dialog.setNameFilters({QCoreApplication::translate("Platform", "CSV files (*.csv)"),
                         QCoreApplication::translate("Platform", "All files (*)")});
  return RunExportDialog(dialog, QCoreApplication::translate("Platform", "Export Schedule as CSV"),
                         current);
}

} // namespace

void SetUpChartDialog(QFileDialog& dialog, const QString& current) {
  const QStringList filters = {QCoreApplication::translate("Platform", "PNG picture (*.png)"),
                               QCoreApplication::translate("Platform", "SVG drawing (*.svg)")};
  dialog.setNameFilters(filters);
  const bool svg = current.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
  dialog.selectNameFilter(filters[svg ? 1 : 0]);
  dialog.setDefaultSuffix(QLatin1String(svg ? "svg" : "png"));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, filters](const QString& filter) {
                     dialog.setDefaultSuffix(QLatin1String(filter == filters[1] ? "svg" : "png"));
                   });
}

namespace {

std::optional<QString> ChartFileName(QWidget* owner, const QString& current) {
  QFileDialog dialog(owner);
  SetUpChartDialog(dialog, current);
  return RunExportDialog(dialog, QCoreApplication::translate("Platform", "Export Chart"), current);
}

// The open or save dialog of one kind of our own files.
std::optional<QString> RunFileDialog(QWidget* owner, const QString& current, bool save,
                                     const QString& filter, const char* suffix,
                                     const QString& saveTitle, const QString& openTitle) {
  QFileDialog dialog(owner);
  dialog.setNameFilters({filter, QCoreApplication::translate("Platform", "All files (*)")});
  dialog.setDefaultSuffix(QLatin1String(suffix));
  if (save) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    return RunExportDialog(dialog, saveTitle, current);
  }
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setWindowTitle(openTitle);
  if (!current.isEmpty())
    dialog.selectFile(current);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> PlanFileName(QWidget* owner, const QString& current, bool save) {
  return RunFileDialog(owner, current, save,
                       QCoreApplication::translate("Platform", "Loan plans (*.loanplan)"),
                       "loanplan", QCoreApplication::translate("Platform", "Save Plan"),
                       QCoreApplication::translate("Platform", "Open Plan"));
}

std::optional<QString> BookFileName(QWidget* owner, const QString& current, bool save) {
  return RunFileDialog(owner, current, save,
                       QCoreApplication::translate("Platform", "Loan books (*.loanbook)"),
                       "loanbook", QCoreApplication::translate("Platform", "Save Loan Book"),
                       QCoreApplication::translate("Platform", "Open Loan Book"));
}

std::optional<QString> StatementFileName(QWidget* owner, const QString& current) {
  QFileDialog dialog(owner);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setWindowTitle(QCoreApplication::translate("Platform", "Import Payments"));
  dialog.setNameFilters(
      {QCoreApplication::translate("Platform",
                                   "Bank statements (*.ofx *.qfx *.xml *.csv *.OFX *.QFX *.XML "
                                   "*.CSV)"),
       QCoreApplication::translate("Platform", "All files (*)")});
  if (!current.isEmpty())
    dialog.selectFile(current);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().first();
}

} // namespace

std::optional<QString> DesktopPlatform::GetFileName(QWidget* owner, FileKind kind,
                                                    const QString& current) {
  switch (kind) {
  case FileKind::OpenLoan:
    return RunFileDialog(owner, current, false);
  case FileKind::SaveLoan:
    return RunFileDialog(owner, current, true, SaveDialogTitle());
  case FileKind::Csv:
    return CsvFileName(owner, current);
  case FileKind::Chart:
    return ChartFileName(owner, current);
  case FileKind::OpenPlan:
  case FileKind::SavePlan:
    return PlanFileName(owner, current, kind == FileKind::SavePlan);
  case FileKind::OpenBook:
  case FileKind::SaveBook:
    return BookFileName(owner, current, kind == FileKind::SaveBook);
  case FileKind::Statement:
    return StatementFileName(owner, current);
  }
  return std::nullopt;
}

bool DesktopPlatform::ChoosePrinter(QWidget* owner, QPrinter& printer, int pageCount) {
  QPrintDialog dialog(&printer, owner);
  if (pageCount > 0) {
    // Offered, not chosen: "All" stays the choice unless the user picks pages.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, pageCount);
    printer.setFromTo(1, pageCount);
  }
  return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<QMessageBox> ReplaceQuestion(QWidget* owner, const QString& file) {
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::Warning, QCoreApplication::applicationName(),
      QCoreApplication::translate("Platform", "%1 already exists.\nDo you want to replace it?")
          .arg(file),
      QMessageBox::Yes | QMessageBox::No, owner);
  box->setObjectName(QLatin1String(names::kReplaceQuestion));
  box->setAccessibleName(QCoreApplication::translate("Platform", "Replace the existing file?"));
  box->setDefaultButton(QMessageBox::No);
  return box;
}

bool DesktopPlatform::ConfirmReplace(QWidget* owner, const QString& file) {
  return ReplaceQuestion(owner, file)->exec() == QMessageBox::Yes;
}

bool DesktopPlatform::OpenUrl(const QUrl& url) {
  return url.isValid() && !url.isEmpty() && QDesktopServices::openUrl(url);
}

void DesktopPlatform::ShowError(QWidget* owner, const QString& title, const QString& message) {
  QMessageBox::critical(owner, title, message, QMessageBox::Ok);
}

std::unique_ptr<QMessageBox> SaveChangesQuestion(QWidget* owner, const QString& file) {
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::Warning, QCoreApplication::applicationName(),
      QCoreApplication::translate("Platform", "The loan inputs of %1 have changed.\n"
                                              "Do you want to save them?")
          .arg(file),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
  box->setObjectName(QStringLiteral("SaveChangesQuestion"));
  box->setAccessibleName(QCoreApplication::translate("Platform", "Save the changed loan inputs?"));
  box->setDefaultButton(QMessageBox::Save);
  box->setEscapeButton(QMessageBox::Cancel);
  // Qt's own texts carry no access keys for these two; Cancel has Esc.
  box->button(QMessageBox::Save)->setText(QCoreApplication::translate("Platform", "&Save"));
  box->button(QMessageBox::Discard)->setText(QCoreApplication::translate("Platform", "&Discard"));
  return box;
}

Platform::SaveChoice DesktopPlatform::AskSaveChanges(QWidget* owner, const QString& file) {
  const auto box = SaveChangesQuestion(owner, file);
  switch (box->exec()) {
  case QMessageBox::Save:
    return SaveChoice::Save;
  case QMessageBox::Discard:
    return SaveChoice::Discard;
  default:
    return SaveChoice::Cancel;
  }
}

void DesktopPlatform::Quit() {
  QCoreApplication::quit();
}

Platform& TheDesktopPlatform() {
  static DesktopPlatform platform;
  return platform;
}

} // namespace tarvelo
