#pragma once
#include <optional>
#include <QString>
#include <QStringList>

class QFileDialog;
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

  // The open dialog, proposing `current`; nothing when the user cancels. A name
  // of a file that does not exist is accepted.
  virtual std::optional<QString> GetOpenFileName(QWidget* owner, const QString& current) = 0;
  // The save dialog, proposing `current`; never asks before overwriting.
  virtual std::optional<QString> GetSaveFileName(QWidget* owner, const QString& current) = 0;
  // The save dialog of the schedule's CSV export, proposing `current`; asks
  // before overwriting. Nothing when the user cancels.
  virtual std::optional<QString> GetCsvFileName(QWidget* owner, const QString& current) = 0;
  // The save dialog of the chart export (PNG or SVG pictures), proposing
  // `current`; asks before overwriting. Nothing when the user cancels.
  virtual std::optional<QString> GetChartFileName(QWidget* owner, const QString& current) = 0;
  // The print dialog; false when the user cancels.
  virtual bool ChoosePrinter(QWidget* owner, QPrinter& printer) = 0;
  // Opens an address or document with its associated program; the result is
  // not examined.
  virtual void OpenUrl(const QUrl& url) = 0;
  // The standard error box: error icon, OK button.
  virtual void ShowError(QWidget* owner, const QString& title, const QString& message) = 0;
  // Ends the message loop.
  virtual void Quit() = 0;
};

// The real desktop: Qt's own file and print dialogs, QDesktopServices,
// QMessageBox.
class DesktopPlatform : public Platform {
public:
  std::optional<QString> GetOpenFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetSaveFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetCsvFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetChartFileName(QWidget* owner, const QString& current) override;
  bool ChoosePrinter(QWidget* owner, QPrinter& printer) override;
  void OpenUrl(const QUrl& url) override;
  void ShowError(QWidget* owner, const QString& title, const QString& message) override;
  void Quit() override;
};

// The one desktop platform of the process.
Platform& TheDesktopPlatform();

// Filter entries of both loan-file dialogs; the visible descriptions are
// "(*.kyr)" and "All files (*.*)".
QStringList LoanFileFilters();
// The settings both loan-file dialogs share, proposing `current`.
void SetUpLoanFileDialog(QFileDialog& dialog, bool save, const QString& current);
// The chart export's types, PNG and SVG: the one `current` names is chosen,
// and a name typed without an extension takes the chosen type's.
void SetUpChartDialog(QFileDialog& dialog, const QString& current);

} // namespace tarvelo
