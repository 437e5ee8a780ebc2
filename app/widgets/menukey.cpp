// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/menukey.h"

#include <QMenuBar>
#include <QShortcut>

namespace tarvelo {

void OpenOnF10(QMenuBar* bar) {
  // On the window, so that it works from every field of it.
  auto* key = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
  QObject::connect(key, &QShortcut::activated, bar, [bar] {
    if (!bar->actions().isEmpty())
      bar->setActiveAction(bar->actions().first());
  });
}

} // namespace tarvelo
