// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/safefile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  return ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
  const QByteArray name = QFile::encodeName(path);
  struct stat old {};
  const bool exists = ::lstat(name.constData(), &old) == 0;
  if (!exists && errno != ENOENT)
    return Fail(reason, errno);
  // Any link is refused, ours or not: a link planted in a shared folder would
  // otherwise send our bytes over a file of someone else's choosing.
  if (exists && S_ISLNK(old.st_mode)) {
    Tell(reason, QStringLiteral("The name is a link: nothing is written through it"));
    return false;
  }
  if (exists && S_ISDIR(old.st_mode))
    return Fail(reason, EISDIR);
  if (exists && !S_ISREG(old.st_mode)) {
    Tell(reason, QStringLiteral("Not a regular file"));
    return false;
  }
  const int slash = name.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : name.left(slash + 1);
  const QByteArray base = slash < 0 ? name : name.mid(slash + 1);
  // Beside the target, so that the rename stays on one file system; a name
  // of our own making, created here and now, never an existing one.
  QByteArray temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = folder + (slash < 0 ? "/" : "") + '.' + base + ".tmp-" +
           QByteArray::number(static_cast<qint64>(::getpid())) + '-' +
           QByteArray::number(QRandomGenerator::global()->generate(), 36);
    fd = CreateNewFile(temp.constData());
    if (fd < 0 && errno != EEXIST)
      return Fail(reason, errno);
  }
  if (fd < 0)
    return Fail(reason, EEXIST);
  const auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(temp.constData());
    return Fail(reason, error);
  };
  // The old file's permissions carry over, as a save in place would keep them.
  if (exists && ::fchmod(fd, old.st_mode & 07777) != 0)
    return abandon(errno);
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t put =
        ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (put < 0) {
      if (errno == EINTR)
        continue;
      return abandon(errno);
    }
    done += static_cast<qsizetype>(put);
  }
  if (::fsync(fd) != 0)
    return abandon(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.constData());
    return Fail(reason, error);
  }
  if (::rename(temp.constData(), name.constData()) != 0) {
    const int error = errno;
    ::unlink(temp.constData());
    return Fail(reason, error);
  }
  // The rename itself outlives a crash only once the folder is synced.
  Fd dir{::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0)
    ::fsync(dir.fd);
  return true;
}

} // namespace tarvelo
