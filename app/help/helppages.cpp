// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/helppages.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tarvelo {

QString HelpPageLink(const QString& page, const QString& programDir) {
  const QString here = QStringLiteral("file:") + page;
  if (QFileInfo(page).isFile())
    return here;
  const QString installed =
      QDir::cleanPath(programDir + QStringLiteral("/../share/tarvelo/") + page);
  if (QFileInfo(installed).isFile())
    return QUrl::fromLocalFile(installed).toString();
  return here;
}

} // namespace tarvelo
