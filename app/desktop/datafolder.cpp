// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tarvelo {

QString DataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void IgnoreRelativeXdgFolders() {
  for (const char* name :
       {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
    const QByteArray value = qgetenv(name);
    if (!value.isEmpty() && !value.startsWith('/'))
      qunsetenv(name);
  }
}

std::optional<QString> EnterDataFolder() {
  const QString folder = DataFolder();
  if (folder.isEmpty())
    return QCoreApplication::translate("DataFolder", "no data folder is known for this user");
  if (!QDir().mkpath(folder))
    return QCoreApplication::translate("DataFolder", "cannot make the data folder ") +
           QDir::toNativeSeparators(folder);
  if (!QDir::setCurrent(folder))
    return QCoreApplication::translate("DataFolder", "cannot work in the data folder ") +
           QDir::toNativeSeparators(folder);
  return std::nullopt;
}

} // namespace tarvelo
