// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "book/book.h"

namespace tarvelo {

// The register as CSV: a heading line, then one line an entry in the order
// the engine applied them, with its split; money as plain numbers with '.'.
std::string RegisterCsv(const Book& book);

} // namespace tarvelo
