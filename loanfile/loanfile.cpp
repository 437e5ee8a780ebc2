// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "loanfile/loanfile.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

#include "files/safefile.h"

namespace tarvelo {

namespace {
constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kEnd = 26;
} // namespace

std::string FieldBytes(const QString& text) {
  const QByteArray latin1 = text.toLatin1();
  return std::string(latin1.constData(), static_cast<size_t>(latin1.size()));
}

std::string FormatLoanFile(const LoanTexts& texts) {
  std::string bytes;
  for (const QString& text : texts) {
    bytes += FieldBytes(text);
    bytes += kCR;
    bytes += kLF;
  }
  bytes += kEnd;
  return bytes;
}

LoanTexts ParseLoanFile(std::string_view bytes) {
  LoanTexts texts;
  size_t pos = 0;
  bool ended = false; // byte 26 seen: every further line is empty
  for (QString& text : texts) {
    if (ended || pos >= bytes.size())
      break;
    const size_t stop = bytes.find_first_of(std::string_view("\r\x1a", 2), pos);
    const size_t end = stop == std::string_view::npos ? bytes.size() : stop;
    text = QString::fromLatin1(bytes.data() + pos, static_cast<qsizetype>(end - pos));
    if (end == bytes.size()) {
      pos = end;
    } else if (bytes[end] == kEnd) {
      ended = true;
    } else {
      pos = end + 1; // past the CR, then one LF if it follows at once
      if (pos < bytes.size() && bytes[pos] == kLF)
        ++pos;
    }
  }
  return texts;
}

bool ReadLoanFile(const QString& path, LoanTexts& out, QString* reason) {
  QByteArray data;
  QString why;
  if (!ReadRegularFile(path, kMaxLoanFileBytes, data, &why)) {
    struct stat info {};
    // Links followed: a dangling link names no file either.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT)
      why.clear();
    if (reason)
      *reason = why;
    return false;
  }
  out = ParseLoanFile(std::string_view(data.constData(), static_cast<size_t>(data.size())));
  return true;
}

bool WriteLoanFile(const QString& path, const LoanTexts& texts, QString* reason) {
  const std::string bytes = FormatLoanFile(texts);
  return WriteFileAtomically(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                             reason);
}

} // namespace tarvelo
