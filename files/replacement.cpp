// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/replacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <ctime>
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

// Whether `target` may be replaced: absent, or a regular file.
bool TargetAllowed(const QByteArray& target, QString* reason) {
  struct stat old {};
  if (::lstat(target.constData(), &old) != 0)
    return errno == ENOENT || Fail(reason, errno);
  // Any link is refused, ours or not: a link planted in a shared folder would
  // otherwise send our bytes over a file of someone else's choosing.
  if (S_ISLNK(old.st_mode))
    return Fail(reason, QStringLiteral("The name is a link: nothing is written through it"));
  if (S_ISDIR(old.st_mode))
    return Fail(reason, EISDIR);
  if (!S_ISREG(old.st_mode))
    return Fail(reason, QStringLiteral("Not a regular file"));
  return true;
}

constexpr time_t kStaleSeconds = 24 * 60 * 60;
} // namespace

Replacement::Replacement(const QString& target, const QString& hiddenName)
    : target_(target), hiddenName_(hiddenName) {
  const QString random = QStringLiteral("[0-9a-z]+");
  if (hiddenName_.isEmpty()) {
    const QString head = QLatin1Char('.') + QFileInfo(target).fileName() + QStringLiteral(".tmp-");
    hiddenName_ = head + QString::number(::getpid()) + QStringLiteral("-%1");
    stalePattern_ = QRegularExpression::escape(head) + QStringLiteral("[0-9]+-") + random;
  } else {
    const qsizetype at = hiddenName_.indexOf(QStringLiteral("%1"));
    stalePattern_ = QRegularExpression::escape(hiddenName_.left(at)) + random +
                    QRegularExpression::escape(hiddenName_.mid(at + 2));
  }
}

void Replacement::RemoveStale() const {
  const QRegularExpression ours(QRegularExpression::anchoredPattern(stalePattern_));
  const QDir folder = QFileInfo(target_).absoluteDir();
  const time_t now = ::time(nullptr);
  for (const QString& name : folder.entryList(QDir::Hidden | QDir::Files | QDir::System)) {
    if (!ours.match(name).hasMatch())
      continue;
    const QByteArray path = QFile::encodeName(folder.filePath(name));
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        now - st.st_mtime > kStaleSeconds)
      ::unlink(path.constData());
  }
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
  if (!TargetAllowed(QFile::encodeName(target_), reason))
    return false;
  RemoveStale();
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
  // Something planted under the name while we wrote is refused too.
  QString refused;
  if (!TargetAllowed(target, &refused))
    return abandon(refused);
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
