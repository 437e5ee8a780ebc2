// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "calc/failure.h"

namespace tarvelo {

// A report file that cannot be created, written or closed. Unlike a failed
// calculation it is worth telling the user: it names the file and gives the
// system's reason.
class FileFailure : public Failure {
public:
  FileFailure(const std::string& file, const std::string& reason);
  const std::string& File() const { return file_; }
  const std::string& Reason() const { return reason_; }

private:
  std::string file_;
  std::string reason_;
};

// Removes every directory entry in the working directory that `name` matches
// ('*' any run of characters, '?' one character, all else literal), hidden
// ones included, as far as the file system allows; a delete that fails is not
// a failure.
void DeleteReportFile(const std::string& name);

// The one text file through which every report is written, piece by piece,
// with nothing added between pieces.
class ReportFile {
public:
  ReportFile() = default;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  // Closes without throwing; a failed flush is lost (use Close to see it).
  ~ReportFile();

  // DeleteReportFile(name), then Create(name).
  void Open(const std::string& name);
  // Creates `name` anew and empty, exclusively: any entry still under that
  // name (one the delete could not remove, a link planted by someone else)
  // makes it throw FileFailure rather than write through it.
  void Create(const std::string& name);
  // Throws FileFailure when the write fails, Failure when the file is not open.
  // A write or close that fails (a full disk) before a byte reached the disk
  // removes the empty file it made, and the failure says so.
  void Write(std::string_view piece);
  // Closes the file; throws FileFailure when buffered bytes cannot be flushed.
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

private:
  [[noreturn]] void Abandon(int err);

  std::FILE* file_ = nullptr;
  std::string name_;
  dev_t device_ = 0; // of the file made, so that only it is removed
  ino_t inode_ = 0;
};

} // namespace tarvelo
