// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/helppages.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tarvelo {

QString HelpPageLink(const QString& page, const QString& programDir) {
  const QString here = QStringLiteral("file:") + page;
  // Whatever stands there under the page's name, for the help window's
  // checks to refuse when it is no regular file of bounded size.
  if (QFileInfo(page).exists() || QFileInfo(page).isSymLink())
    return here;
  const QString installed =
      QDir::cleanPath(programDir + QStringLiteral("/../share/tarvelo/") + page);
  if (QFileInfo(installed).isFile())
    return QUrl::fromLocalFile(installed).toString();
  // The copy carried in the program: a run from the build tree has no other.
  if (QFileInfo(QStringLiteral(":/help/") + page).isFile())
    return QStringLiteral("qrc:/help/") + page;
  return here;
}

} // namespace tarvelo
