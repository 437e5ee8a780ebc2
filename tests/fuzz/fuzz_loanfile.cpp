// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The loan-file reader: any bytes give six texts, and writing those texts
// and reading them again gives the same six.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "loanfile/loanfile.h"

using namespace tarvelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const LoanTexts texts =
      ParseLoanFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (ParseLoanFile(FormatLoanFile(texts)) != texts)
    __builtin_trap();
  return 0;
}
