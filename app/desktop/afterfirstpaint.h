// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that waits for a window's first paint: what is out of sight at
// start-up, and the start-up benchmark's "painted" line.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <iostream>
#include <utility>

namespace tarvelo {

// Runs `then` once, after the paint pass that the widget's first paint event
// starts. Owned by the widget: gone with it, or once it has run.
class AfterFirstPaint : public QObject {
public:
  AfterFirstPaint(QWidget& widget, std::function<void()> then)
      : QObject(&widget), then_(std::move(then)) {
    widget.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        const std::function<void()> then = std::move(then_);
        deleteLater();
        then();
      });
    }
    return false;
  }

private:
  std::function<void()> then_;
};

// For the start-up benchmark: prints "painted" once the window's first paint
// pass is done, then ends the event loop.
inline void QuitAfterFirstPaint(QWidget& window) {
  new AfterFirstPaint(window, [] {
    std::cout << "painted" << std::endl;
    QCoreApplication::quit();
  });
}

} // namespace tarvelo
