#include "support.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "calc/parse.h"

#include <cstdint>

namespace tarvelo {

QString ApplicationTitle(const QString& programFile) {
  QString name = QFileInfo(programFile).fileName();
  const qsizetype dot = name.indexOf(u'.');
  if (dot >= 0)
    name.truncate(dot);
  if (name.isEmpty())
    return name;
  return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ErrorBoxMessage(const QString& failureMessage) {
  if (failureMessage.endsWith(u'.'))
    return failureMessage;
  return failureMessage + u'.';
}

char DecimalSeparator(const QLocale& locale) {
  return DecimalSeparatorOf(locale.decimalPoint().toStdString());
}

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

QStringList CountingUp(int first, int last) {
  QStringList entries;
  if (last < first)
    return entries;
  const int64_t count = std::min<int64_t>(int64_t(last) - first + 1, kMaxListEntries);
  entries.reserve(count);
  for (int64_t i = 0; i < count; ++i)
    entries.append(QString::number(first + i));
  return entries;
}

QStringList CountingDown(int from) {
  QStringList entries;
  if (from < 1)
    return entries;
  const int count = std::min(from, kMaxListEntries);
  entries.reserve(count);
  for (int i = 0; i < count; ++i)
    entries.append(QString::number(from - i));
  return entries;
}

int MonthsOf(int years) {
  return static_cast<int32_t>(static_cast<uint32_t>(years) * 12u);
}

} // namespace tarvelo
