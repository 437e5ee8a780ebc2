// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <QString>

#include <optional>

#include "app/desktop/platform.h"

class QSettings;

namespace tarvelo {

class MainWindow;

// The real desktop, except that the next open dialog may be answered by the
// program itself: how `tarvelo FILE` opens its file through File > Open.
class StartupPlatform : public Platform {
public:
  explicit StartupPlatform(Platform& desktop) : desktop_(desktop) {}
  void AnswerNextOpen(const QString& fileName);

  std::optional<QString> GetFileName(QWidget* owner, FileKind kind,
                                     const QString& current) override;
  bool ChoosePrinter(QWidget* owner, QPrinter& printer, int pageCount) override;
  bool ConfirmReplace(QWidget* owner, const QString& file) override;
  bool OpenUrl(const QUrl& url) override;
  void ShowError(QWidget* owner, const QString& title, const QString& message) override;
  void TellInMessageBar(QWidget* owner, const QString& title, const QString& message) override {
    desktop_.TellInMessageBar(owner, title, message);
  }
  SaveChoice AskSaveChanges(QWidget* owner, const QString& file) override {
    return desktop_.AskSaveChanges(owner, file);
  }
  void Quit() override;
  int PrintProgressDelayMs() const override { return desktop_.PrintProgressDelayMs(); }

private:
  Platform& desktop_;
  std::optional<QString> openAnswer_;
};

// File > Open of `fileName` in a window made with `platform`.
void OpenAtStart(MainWindow& window, StartupPlatform& platform, const QString& fileName);

// Where the desktop start-up puts its window: where the user left it last
// (`settings`, null when they cannot be used), or else on its screen as
// FirstRunGeometry says. Scripted runs and tests keep the start-up place.
void PlaceAtStart(MainWindow& window, const QSettings* settings);
// Keeps the window's place for the next start.
void KeepPlace(const MainWindow& window, QSettings& settings);
// A first run's window in the screen's free area `room`: centred, and as wide
// as report and panel need side by side (`sideBySideWidth`) where the room
// allows; never smaller than the start-up size, nor taller than the room.
QRect FirstRunGeometry(const QRect& room, const QSize& startUp, int sideBySideWidth);

} // namespace tarvelo
