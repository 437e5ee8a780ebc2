// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startupplatform.h"

#include <QAction>
#include <QDir>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <utility>

#include "app/desktop/objectnames.h"
#include "app/mainwindow.h"
#include "app/reportarea.h"

namespace names = tarvelo::names;

namespace tarvelo {

void StartupPlatform::AnswerNextOpen(const QString& fileName) {
  openAnswer_ = QDir::cleanPath(QDir::current().absoluteFilePath(fileName));
}

std::optional<QString> StartupPlatform::GetFileName(QWidget* owner, FileKind kind,
                                                    const QString& current) {
  if (kind == FileKind::OpenLoan && openAnswer_)
    return std::exchange(openAnswer_, std::nullopt);
  desktop_.SetSaveDialogTitle(SaveDialogTitle());
  return desktop_.GetFileName(owner, kind, current);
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

namespace {
constexpr char kGeometryKey[] = "window/geometry";
// A first window this much taller than the start-up size shows more of the
// schedule, where the screen has the room.
constexpr int kFirstRunHeight = 640;
} // namespace

QRect FirstRunGeometry(const QRect& room, const QSize& startUp, int sideBySideWidth) {
  const int width = std::max(startUp.width(), std::min(sideBySideWidth, room.width()));
  const int height = std::max(startUp.height(), std::min(kFirstRunHeight, room.height()));
  QRect place(0, 0, width, height);
  place.moveCenter(room.center());
  // A room smaller than the start-up size: its top left corner, as before.
  place.moveLeft(std::max(place.left(), room.left()));
  place.moveTop(std::max(place.top(), room.top()));
  return place;
}

void PlaceAtStart(MainWindow& window, const QSettings* settings) {
  if (settings && window.restoreGeometry(settings->value(kGeometryKey).toByteArray()))
    return;
  const QScreen* screen = window.screen();
  const auto* area = window.findChild<ReportArea*>(QLatin1String(names::kReportArea));
  if (!screen || !area)
    return;
  // The window's frame is not known before it is shown: room is left for a usual one.
  constexpr int kFrame = 8, kTitleBar = 32;
  const QRect room = screen->availableGeometry().adjusted(kFrame, kTitleBar, -kFrame, -kFrame);
  // The report area spans the window's width.
  window.setGeometry(FirstRunGeometry(room, window.size(), area->SideBySideWidth()));
}

void KeepPlace(const MainWindow& window, QSettings& settings) {
  settings.setValue(kGeometryKey, window.saveGeometry());
}

} // namespace tarvelo
