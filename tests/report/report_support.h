// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scratchdir.h"

namespace tarvelo::testing {

// Runs each test in a fresh empty directory, the working directory the
// writers put their reports in; removed again afterwards.
class ScratchDir : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  std::string dir_;

private:
  std::optional<testsupport::ScratchWorkingDir> scratch_;
};

std::string ReadAll(const std::string& name);
void WriteAll(const std::string& name, const std::string& bytes);
bool Exists(const std::string& name);

} // namespace tarvelo::testing
