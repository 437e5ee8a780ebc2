// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/safefile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/replacement.h"

namespace tarvelo {

namespace {
QString SystemReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

void Tell(QString* reason, const QString& text) {
  if (reason)
    *reason = text;
}

bool Fail(QString* reason, int error) {
  Tell(reason, SystemReason(error));
  return false;
}

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0)
      ::close(fd);
  }
};
} // namespace

bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& out, QString* reason) {
  const QByteArray name = QFile::encodeName(path);
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  Fd file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) {
    Tell(reason, SystemReason(errno));
    return false;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    Tell(reason, SystemReason(errno));
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    Tell(reason,
         S_ISDIR(info.st_mode) ? SystemReason(EISDIR) : QStringLiteral("Not a regular file"));
    return false;
  }
  if (info.st_size > maxBytes) {
    Tell(reason, QStringLiteral("File too large (more than %1 bytes)").arg(maxBytes));
    return false;
  }
  // The file may grow while we read: never take more than the cap.
  QByteArray data(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
  qsizetype filled = 0;
  char spare[4096];
  for (;;) {
    const bool inBuffer = filled < data.size();
    char* const into = inBuffer ? data.data() + filled : spare;
    const size_t room = inBuffer ? static_cast<size_t>(data.size() - filled) : sizeof spare;
    const ssize_t got = ::read(file.fd, into, room);
    if (got < 0) {
      if (errno == EINTR)
        continue;
      Tell(reason, SystemReason(errno));
      return false;
    }
    if (got == 0)
      break;
    if (!inBuffer) {
      if (filled + got > maxBytes) {
        Tell(reason, QStringLiteral("File too large (more than %1 bytes)").arg(maxBytes));
        return false;
      }
      data.append(spare, static_cast<qsizetype>(got));
    }
    filled += static_cast<qsizetype>(got);
  }
  data.truncate(filled); // shrank while we read
  out = std::move(data);
  return true;
}

bool IsRegularFileWithin(const QString& path, qint64 maxBytes) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
         info.st_size <= maxBytes;
}

int CreateNewFile(const char* name) {
  return ::open(name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

bool IsAbsentOrPlainFileWithin(const QString& path, qint64 maxBytes, QString* reason) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
    return errno == ENOENT || Fail(reason, errno);
  if (S_ISLNK(info.st_mode)) {
    Tell(reason, QStringLiteral("The name is a link"));
    return false;
  }
  if (S_ISDIR(info.st_mode))
    return Fail(reason, EISDIR);
  if (!S_ISREG(info.st_mode)) {
    Tell(reason, QStringLiteral("Not a regular file"));
    return false;
  }
  if (info.st_size > maxBytes) {
    Tell(reason, QStringLiteral("File too large (more than %1 bytes)").arg(maxBytes));
    return false;
  }
  return true;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* reason) {
  Replacement replacement(path);
  if (!replacement.Create(reason))
    return false;
  const int fd = replacement.Descriptor();
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t put =
        ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (put < 0) {
      if (errno == EINTR)
        continue;
      return Fail(reason, errno);
    }
    done += static_cast<qsizetype>(put);
  }
  return replacement.PutInPlace(reason);
}

} // namespace tarvelo
