// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A full disk, as far as this process sees it: while a FileSizeLimit lives no
// file may grow past `limit` bytes; a write beyond fails with "File too large"
// (the signal that would end the process is ignored).
#include <sys/resource.h>

#include <csignal>

namespace testsupport {

class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t limit) {
    const bool got = getrlimit(RLIMIT_FSIZE, &old_) == 0;
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old_;
    lim.rlim_cur = limit;
    set_ = got && setrlimit(RLIMIT_FSIZE, &lim) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  // Whether the limit is in force (a test that relies on it checks this).
  bool Set() const { return set_; }

private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
  bool set_ = false;
};

} // namespace testsupport
