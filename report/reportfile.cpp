// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/safefile.h"

namespace tarvelo {

namespace {

// The system's words for `err`; a stream error that left no errno behind is
// an input/output error.
std::string Reason(int err) {
  return std::strerror(err != 0 ? err : EIO);
}

// '*' stands for any run of characters, '?' for exactly one; every other
// character, '[' and '\\' included, only for itself.
bool Matches(const char* pattern, const char* name) {
  const char* star = nullptr; // the last '*' seen, to retry from
  const char* resume = nullptr;
  while (*name) {
    if (*pattern == '*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == '?' || *pattern == *name) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*')
    ++pattern;
  return *pattern == 0;
}

} // namespace

void DeleteReportFile(const std::string& name) {
  // Every matching entry goes, hidden ones included, as far as unlink allows
  // (a directory stays and later blocks the open).
  if (name.find_first_of("*?") == std::string::npos) {
    ::unlink(name.c_str());
    return;
  }
  DIR* dir = ::opendir(".");
  if (!dir)
    return;
  while (dirent* e = ::readdir(dir)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
      continue;
    if (Matches(name.c_str(), e->d_name))
      ::unlink(e->d_name);
  }
  ::closedir(dir);
}

FileFailure::FileFailure(const std::string& file, const std::string& reason)
    : Failure("Cannot write " + file + ": " + reason), file_(file), reason_(reason) {}

ReportFile::~ReportFile() {
  if (file_)
    std::fclose(file_);
}

void ReportFile::Open(const std::string& name) {
  Close();
  DeleteReportFile(name);
  Create(name);
}

void ReportFile::Create(const std::string& name) {
  Close();
  const int fd = CreateNewFile(name.c_str());
  if (fd < 0) {
    int err = errno;
    // "Is a directory" tells the user more than "File exists".
    struct stat st {};
    if (err == EEXIST && ::lstat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
      err = EISDIR;
    throw FileFailure(name, Reason(err));
  }
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    const int err = errno;
    ::close(fd);
    throw FileFailure(name, Reason(err));
  }
  name_ = name;
  struct stat made {};
  if (::fstat(fd, &made) == 0) {
    device_ = made.st_dev;
    inode_ = made.st_ino;
  }
  // Large buffer: a 1,000-year schedule is a few hundred thousand pieces.
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
}

void ReportFile::Write(std::string_view piece) {
  if (!file_)
    throw Failure("File not open");
  if (piece.empty())
    return;
  errno = 0;
  if (std::fwrite(piece.data(), 1, piece.size(), file_) != piece.size() || std::ferror(file_))
    Abandon(errno);
}

void ReportFile::Abandon(int err) {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  std::string reason = Reason(err);
  // Nothing of the page reached the disk: an empty file would show as a blank
  // report, so ours goes. What did reach it is kept, as far as it got.
  struct stat named {};
  if (::lstat(name_.c_str(), &named) == 0 && named.st_dev == device_ && named.st_ino == inode_ &&
      named.st_size == 0 && ::unlink(name_.c_str()) == 0)
    reason += " (the empty file was removed)";
  throw FileFailure(name_, reason);
}

void ReportFile::Close() {
  if (!file_)
    return;
  std::FILE* f = file_;
  file_ = nullptr;
  const bool bad = std::ferror(f) != 0;
  errno = 0;
  if (std::fclose(f) != 0 || bad)
    Abandon(errno);
}

} // namespace tarvelo
