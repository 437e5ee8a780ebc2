// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/links.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "calc/parse.h"

#include <cstdint>

namespace tarvelo {

QUrl LinkUrl(const QString& link) {
  if (link.isEmpty())
    return QUrl();
  const QUrl url(link, QUrl::TolerantMode);
  // A one-letter scheme is a drive letter, not an address.
  if (url.isValid() && url.scheme().size() > 1) {
    if (url.isLocalFile() && QDir::isRelativePath(url.path()))
      return QUrl::fromLocalFile(QDir::current().absoluteFilePath(url.path()));
    return url;
  }
  return QUrl::fromLocalFile(QDir::current().absoluteFilePath(link));
}

bool IsWebOrMailAddress(const QUrl& url) {
  if (!url.isValid())
    return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
    return !url.host().isEmpty();
  return scheme == QLatin1String("mailto") && !url.path().isEmpty();
}

QString FirstLine(const QByteArray& bytes) {
  qsizetype end = 0;
  while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
    ++end;
  return QString::fromLocal8Bit(bytes.left(end));
}

} // namespace tarvelo
