// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/replacement.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/safefile.h"

namespace tarvelo {

namespace {
bool Fail(QString* reason, const QString& text) {
  if (reason)
    *reason = text;
  return false;
}

bool Fail(QString* reason, int error) {
  return Fail(reason, QString::fromLocal8Bit(std::strerror(error)));
}
} // namespace

Replacement::Replacement(const QString& target, const QString& hiddenName)
    : target_(target), hiddenName_(hiddenName) {
  if (hiddenName_.isEmpty())
    hiddenName_ = QLatin1Char('.') + QFileInfo(target).fileName() + QStringLiteral(".tmp-") +
                  QString::number(::getpid()) + QStringLiteral("-%1");
}

Replacement::~Replacement() {
  Discard();
}

void Replacement::Discard() {
  if (fd_ < 0)
    return;
  ::unlink(QFile::encodeName(temp_).constData());
  ::close(fd_);
  fd_ = -1;
}

bool Replacement::Create(QString* reason) {
  const QString folder = QFileInfo(target_).absolutePath() + QLatin1Char('/');
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString temp = folder + hiddenName_.arg(QRandomGenerator::global()->generate(), 0, 36);
    fd_ = CreateNewFile(QFile::encodeName(temp).constData());
    if (fd_ >= 0) {
      temp_ = temp;
      return true;
    }
    if (errno != EEXIST)
      return Fail(reason, errno);
  }
  return Fail(reason, EEXIST);
}

bool Replacement::PutInPlace(QString* reason) {
  if (fd_ < 0)
    return Fail(reason, EBADF);
  const QByteArray temp = QFile::encodeName(temp_);
  const QByteArray target = QFile::encodeName(target_);
  const auto abandon = [&](const QString& why) {
    Discard();
    return Fail(reason, why);
  };
  const auto abandonWith = [&](int error) {
    return abandon(QString::fromLocal8Bit(std::strerror(error)));
  };
  if (::fsync(fd_) != 0)
    return abandonWith(errno);
  // Others (a printer) may write it by name: it must still be the file we made.
  struct stat mine {
  }, named{};
  if (::fstat(fd_, &mine) != 0 || ::lstat(temp.constData(), &named) != 0 ||
      mine.st_dev != named.st_dev || mine.st_ino != named.st_ino)
    return abandon(QStringLiteral("the file was removed or replaced while it was written"));
  // A file replaced keeps its permissions, as a save in place would.
  struct stat old {};
  if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode) &&
      ::fchmod(fd_, old.st_mode & 07777) != 0)
    return abandonWith(errno);
  if (::rename(temp.constData(), target.constData()) != 0)
    return abandonWith(errno);
  // Synced and in place: what close might still say changes nothing.
  ::close(fd_);
  fd_ = -1;
  // The rename itself outlives a crash only once the folder is synced.
  const int dir = ::open(QFile::encodeName(QFileInfo(target_).absolutePath()).constData(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

} // namespace tarvelo
