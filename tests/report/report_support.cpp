// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_support.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tarvelo::testing {

void ScratchDir::SetUp() {
  scratch_.emplace();
  ASSERT_TRUE(scratch_->Entered());
  dir_ = scratch_->Path().toStdString();
}

void ScratchDir::TearDown() {
  ASSERT_TRUE(scratch_->Leave());
  // Tests lock the directory; it must open again to be removed.
  std::error_code ec;
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
  scratch_.reset();
}

std::string ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

bool Exists(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0;
}

} // namespace tarvelo::testing
