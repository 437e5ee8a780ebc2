// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/hourglass.h"

#include <QApplication>
#include <QWidget>

namespace tarvelo {

Hourglass::Hourglass(QWidget* window) : window_(window) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  window_->setCursor(Qt::WaitCursor);
}

void Hourglass::Restore() {
  if (on_) {
    window_->unsetCursor();
    QApplication::restoreOverrideCursor();
  }
  on_ = false;
}

} // namespace tarvelo
