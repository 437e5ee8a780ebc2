// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startupplatform.h"

#include <QAction>
#include <QDir>
#include <utility>

#include "app/desktop/objectnames.h"
#include "app/mainwindow.h"

namespace names = tarvelo::names;

namespace tarvelo {

void StartupPlatform::AnswerNextOpen(const QString& fileName) {
  openAnswer_ = QDir::cleanPath(QDir::current().absoluteFilePath(fileName));
}

std::optional<QString> StartupPlatform::GetOpenFileName(QWidget* owner, const QString& current) {
  if (openAnswer_)
    return std::exchange(openAnswer_, std::nullopt);
  return desktop_.GetOpenFileName(owner, current);
}

std::optional<QString> StartupPlatform::GetSaveFileName(QWidget* owner, const QString& current) {
  return desktop_.GetSaveFileName(owner, current);
}

std::optional<QString> StartupPlatform::GetCsvFileName(QWidget* owner, const QString& current) {
  return desktop_.GetCsvFileName(owner, current);
}

std::optional<QString> StartupPlatform::GetChartFileName(QWidget* owner, const QString& current) {
  return desktop_.GetChartFileName(owner, current);
}

std::optional<QString> StartupPlatform::GetPlanFileName(QWidget* owner, const QString& current,
                                                        bool save) {
  return desktop_.GetPlanFileName(owner, current, save);
}

bool StartupPlatform::ChoosePrinter(QWidget* owner, QPrinter& printer, int pageCount) {
  return desktop_.ChoosePrinter(owner, printer, pageCount);
}

bool StartupPlatform::ConfirmReplace(QWidget* owner, const QString& file) {
  return desktop_.ConfirmReplace(owner, file);
}

bool StartupPlatform::OpenUrl(const QUrl& url) {
  return desktop_.OpenUrl(url);
}

void StartupPlatform::ShowError(QWidget* owner, const QString& title, const QString& message) {
  desktop_.ShowError(owner, title, message);
}

void StartupPlatform::Quit() {
  desktop_.Quit();
}

void OpenAtStart(MainWindow& window, StartupPlatform& platform, const QString& fileName) {
  platform.AnswerNextOpen(fileName);
  if (auto* open = window.findChild<QAction*>(QLatin1String(names::kOpen1)))
    open->trigger();
}

} // namespace tarvelo
