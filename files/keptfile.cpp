// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/keptfile.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <utility>

namespace tarvelo {

namespace {
// When this run started: a kept file linked before then was left by a run that
// was ended while it wrote.
const timespec runStart = [] {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}();
} // namespace

KeptFile::KeptFile(const QString& name) : name_(QFile::encodeName(name)) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const QByteArray kept =
        "." + name_ + ".kept-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    if (::link(name_.constData(), kept.constData()) == 0) {
      kept_ = kept;
      state_ = State::Kept;
      return;
    }
    if (errno == ENOENT) {
      state_ = State::None;
      return;
    }
    if (errno != EEXIST)
      return; // cannot be kept; left to the writer as before
  }
}

std::optional<KeptFile::Stranded> KeptFile::PutBack() {
  const State state = std::exchange(state_, State::Unknown);
  if (state == State::None)
    ::unlink(name_.constData());
  if (state != State::Kept || ::rename(kept_.constData(), name_.constData()) == 0)
    return std::nullopt;
  return Stranded{QString::fromLocal8Bit(std::strerror(errno)), QFile::decodeName(kept_)};
}

void KeptFile::Accept() {
  if (state_ == State::Kept)
    ::unlink(kept_.constData());
  state_ = State::Unknown;
}

void KeptFile::RemoveStale(const QByteArray& name) {
  const QByteArray prefix = "." + name + ".kept-";
  DIR* dir = ::opendir(".");
  if (!dir)
    return;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray file(entry->d_name);
    if (!file.startsWith(prefix) || file.size() == prefix.size())
      continue;
    if (!std::all_of(file.begin() + prefix.size(), file.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }))
      continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode))
      continue;
    // Linking a name changes the status time: it tells when the copy was kept.
    if (st.st_ctim.tv_sec < runStart.tv_sec ||
        (st.st_ctim.tv_sec == runStart.tv_sec && st.st_ctim.tv_nsec < runStart.tv_nsec))
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

} // namespace tarvelo
