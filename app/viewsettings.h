// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QStringList>

class QSettings;

namespace tarvelo {

// What the main window keeps between runs of the desktop program: whether
// "At a Glance" is shown, the report splitter's state and the recent plans.
struct ViewSettings {
  bool glanceShown = true;
  QByteArray splitter; // empty: as laid out
  QStringList recentPlans;

  // Missing entries read as the defaults above.
  static ViewSettings Read(const QSettings& settings);
  // An empty splitter state (never laid out) leaves the one kept before.
  void Write(QSettings& settings) const;
};

} // namespace tarvelo
