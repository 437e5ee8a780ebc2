// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/importer.h"

#include <QCryptographicHash>

#include "files/safefile.h"

namespace tarvelo {

// Returns false so that a Parse can end with return RefuseImport(...).
bool RefuseImport(QString* reason, const QString& why) {
  if (reason)
    *reason = why;
  return false;
}

std::optional<QString> ImportSizeProblem(const QByteArray& bytes) {
  if (bytes.size() > kMaxImportBytes)
    return QStringLiteral("The statement is larger than 16 MiB.");
  return std::nullopt;
}

// The same bytes always give the same id, which is how MatchRows skips every row of a file the
// journal already holds.
QString ImportFileId(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool ImportFile(const QString& path, const Importer& importer, ImportedStatement& out,
                QString* reason) {
  QByteArray bytes;
  if (!ReadRegularFile(path, kMaxImportBytes, bytes, reason))
    return false;
  return importer.Parse(bytes, ImportFileId(bytes), out, reason);
}

// The thousands separator is skipped only after a digit and before the decimal point. With ',' as
// decimal, "-1.234,5": the sign is taken, 1, the '.' is skipped, 234 gives 1234, ',' opens the
// decimals, 5 gives 12345, one missing decimal scales it to 123450, returned as −123450.
std::optional<int64_t> ParseImportAmount(QStringView text, QChar decimal) {
  const QChar group = decimal == u'.' ? u',' : u'.';
  text = text.trimmed();
  bool negative = false;
  if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
    negative = text.front() == u'-';
    text = text.mid(1);
  }
  constexpr int64_t kMaxCents = 100'000'000'000'000; // a trillion
  int64_t cents = 0;
  int decimals = -1, digits = 0;
  for (QChar c : text) {
    if (c == u' ' || c == QChar(0xa0) || (c == group && decimals < 0 && digits > 0))
      continue;
    if (c == decimal && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (c < u'0' || c > u'9')
      return std::nullopt;
    ++digits;
    const int d = c.unicode() - u'0';
    // A third or later decimal digit must be zero: "1.230" gives 123 cents, "1.235" nothing.
    if (decimals >= 0 && ++decimals > 2) {
      if (d != 0)
        return std::nullopt;
      continue;
    }
    cents = cents * 10 + d;
    // The cap applies to the digits read before the final scaling, so the result stays within 100
    // times it, far inside int64.
    if (cents > kMaxCents)
      return std::nullopt;
  }
  // Rejects text with no digit at all, such as "", "-" or ".".
  if (digits == 0)
    return std::nullopt;
  for (int k = decimals < 0 ? 0 : std::min(decimals, 2); k < 2; ++k)
    cents *= 10;
  return negative ? -cents : cents;
}

} // namespace tarvelo
