// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recentplans.h"

#include <QFileInfo>
#include <QMenu>

namespace tarvelo {

RecentPlanFiles::RecentPlanFiles(QMenu* menu) : QObject(menu), menu_(menu) {
  Fill();
}

void RecentPlanFiles::Remember(const QString& file) {
  if (file.isEmpty())
    return;
  const QString path = QFileInfo(file).absoluteFilePath();
  files_.removeAll(path);
  files_.prepend(path);
  while (files_.size() > kKept)
    files_.removeLast();
  Fill();
}

void RecentPlanFiles::Forget(const QString& file) {
  files_.removeAll(QFileInfo(file).absoluteFilePath());
  Fill();
}

void RecentPlanFiles::SetFiles(const QStringList& files) {
  files_.clear();
  for (auto it = files.rbegin(); it != files.rend(); ++it)
    Remember(*it);
  Fill();
}

void RecentPlanFiles::Fill() {
  menu_->clear();
  menu_->setEnabled(!files_.isEmpty());
  for (int i = 0; i < files_.size(); ++i) {
    const QString file = files_[i];
    QAction* item =
        menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(file).fileName()), this,
                         [this, file] { emit openRequested(file); });
    item->setObjectName(QStringLiteral("RecentPlan%1").arg(i + 1));
    item->setToolTip(file);
    item->setStatusTip(file);
  }
}

} // namespace tarvelo
