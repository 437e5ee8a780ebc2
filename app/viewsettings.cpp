// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/viewsettings.h"

#include <QSettings>

namespace tarvelo {

namespace {
constexpr char kVisibleKey[] = "glance/visible";
constexpr char kSplitterKey[] = "glance/splitter";
constexpr char kRecentPlansKey[] = "plans/recent";
} // namespace

ViewSettings ViewSettings::Read(const QSettings& settings) {
  ViewSettings view;
  view.glanceShown = settings.value(kVisibleKey, view.glanceShown).toBool();
  view.splitter = settings.value(kSplitterKey).toByteArray();
  view.recentPlans = settings.value(kRecentPlansKey).toStringList();
  return view;
}

void ViewSettings::Write(QSettings& settings) const {
  settings.setValue(kVisibleKey, glanceShown);
  if (!splitter.isEmpty())
    settings.setValue(kSplitterKey, splitter);
  settings.setValue(kRecentPlansKey, recentPlans);
}

} // namespace tarvelo
