// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window of one test, on a fake desktop, in a scratch working folder of
// its own: created on first use, after the test has laid out its files.
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QtTest>

#include <memory>

#include "app/mainwindow.h"
#include "app/pagecalculation.h"
#include "drive.h"
#include "fake_platform.h"

class WindowFixture {
public:
  enum class Shown { No, Exposed, Active };

  // For a test's init(): a fresh folder and desktop; false when the folder
  // could not be entered.
  bool Begin() {
    dir_ = std::make_unique<ScratchWorkingDir>();
    platform_ = std::make_unique<FakePlatform>();
    return dir_->Entered();
  }
  // For a test's cleanup(); a test may have switched the default locale.
  void End() {
    window_.reset();
    dir_.reset();
    QLocale::setDefault(QLocale::c());
  }

  // `width`: widened after it is shown, since a window shown wider than the
  // (offscreen) screen is fitted to it.
  tarvelo::MainWindow& Window(Shown shown = Shown::Exposed, int width = 0) {
    if (window_)
      return *window_;
    window_ = std::make_unique<tarvelo::MainWindow>(platform_.get());
    // A click on Calculate returns with its page shown, as the checks that
    // follow a click expect; the suites of the worker itself turn this off.
    window_->Calculation().SetWaitForEach(true);
    if (shown == Shown::No)
      return *window_;
    window_->show();
    if (shown == Shown::Active) {
      window_->activateWindow();
      if (!QTest::qWaitForWindowActive(window_.get()))
        qWarning("window not active");
    } else if (!QTest::qWaitForWindowExposed(window_.get())) {
      qWarning("window not exposed");
    }
    if (width) {
      window_->resize(width, window_->height());
      QCoreApplication::processEvents(); // the new width laid out
    }
    return *window_;
  }
  // Closes the window; the next Window() makes a new one in the same folder.
  void CloseWindow() { window_.reset(); }

  FakePlatform& Platform() { return *platform_; }
  static QString Here(const QString& name) { return QDir::current().absoluteFilePath(name); }

private:
  std::unique_ptr<ScratchWorkingDir> dir_;
  std::unique_ptr<FakePlatform> platform_;
  std::unique_ptr<tarvelo::MainWindow> window_;
};
