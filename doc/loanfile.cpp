#include "doc/loanfile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

namespace tarvelo {

namespace {
constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kEnd = 26;
constexpr qint64 kChunk = 64 * 1024;
// A pipe or device has no size to end the read; past this much data without
// six line ends or the end mark it is not taken as a loan file.
constexpr qsizetype kMaxSequentialBytes = qsizetype(64) << 20;
} // namespace

std::string FormatLoanFile(const LoanTexts& texts) {
  std::string bytes;
  for (const QString& text : texts) {
    // One byte per character; a character beyond Latin-1 becomes '?'.
    const QByteArray latin1 = text.toLatin1();
    bytes.append(latin1.constData(), static_cast<size_t>(latin1.size()));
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
    if (ended || pos >= bytes.size()) break;
    const size_t stop = bytes.find_first_of(std::string_view("\r\x1a", 2), pos);
    const size_t end = stop == std::string_view::npos ? bytes.size() : stop;
    text = QString::fromLatin1(bytes.data() + pos, static_cast<qsizetype>(end - pos));
    if (end == bytes.size()) {
      pos = end;
    } else if (bytes[end] == kEnd) {
      ended = true;
    } else {
      pos = end + 1; // past the CR, then one LF if it follows at once
      if (pos < bytes.size() && bytes[pos] == kLF) ++pos;
    }
  }
  return texts;
}

bool ReadLoanFile(const QString& path, LoanTexts& out) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Read no further than the data reaches: six line ends or the end mark.
  QByteArray data;
  int lineEnds = 0;
  for (;;) {
    const QByteArray chunk = file.read(kChunk);
    if (chunk.isEmpty()) {
      if (file.error() != QFileDevice::NoError) return false;
      break;
    }
    data.append(chunk);
    lineEnds += static_cast<int>(chunk.count(kCR));
    if (chunk.contains(kEnd) || lineEnds >= 6) break;
    if (file.isSequential() && data.size() > kMaxSequentialBytes) return false;
  }
  out = ParseLoanFile(std::string_view(data.constData(), static_cast<size_t>(data.size())));
  return true;
}

bool WriteLoanFile(const QString& path, const LoanTexts& texts) {
  const std::string bytes = FormatLoanFile(texts);
  QSaveFile file(path);
  // Unbuffered, so that a short write shows here rather than being lost in the
  // flush on commit, which would then put a cut file in place of the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
      file.error() != QFileDevice::NoError) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

} // namespace tarvelo
