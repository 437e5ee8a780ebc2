// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <optional>

#include "app/desktop/platform.h"

class MainWindow;

namespace tarvelo {

// The real desktop, except that the next open dialog may be answered by the
// program itself: how `tarvelo FILE` opens its file through File > Open.
class StartupPlatform : public Platform {
public:
  explicit StartupPlatform(Platform& desktop) : desktop_(desktop) {}
  void AnswerNextOpen(const QString& fileName);

  std::optional<QString> GetOpenFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetSaveFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetCsvFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetChartFileName(QWidget* owner, const QString& current) override;
  std::optional<QString> GetPlanFileName(QWidget* owner, const QString& current,
                                         bool save) override;
  bool ChoosePrinter(QWidget* owner, QPrinter& printer, int pageCount) override;
  bool ConfirmReplace(QWidget* owner, const QString& file) override;
  bool OpenUrl(const QUrl& url) override;
  void ShowError(QWidget* owner, const QString& title, const QString& message) override;
  void Quit() override;
  int PrintProgressDelayMs() const override { return desktop_.PrintProgressDelayMs(); }

private:
  Platform& desktop_;
  std::optional<QString> openAnswer_;
};

// File > Open of `fileName` in a window made with `platform`.
void OpenAtStart(MainWindow& window, StartupPlatform& platform, const QString& fileName);

} // namespace tarvelo
