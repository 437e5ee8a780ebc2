// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <array>
#include <string>
#include <string_view>

namespace tarvelo {

// The six schedule-mode texts kept in a loan file, in file order:
// term, rate, amount, currBalance, extraMonthly, extraAnnual.
using LoanTexts = std::array<QString, 6>;

// A field's text as the loan file and the report pages hold it: one byte per
// character (Latin-1), a character with no single-byte form as '?'.
std::string FieldBytes(const QString& text);

// Bytes <-> texts, one byte per character (Latin-1, so any file round-trips).
std::string FormatLoanFile(const LoanTexts& texts);
LoanTexts ParseLoanFile(std::string_view bytes);

// A loan file larger than this is refused unread.
constexpr qint64 kMaxLoanFileBytes = qint64(64) << 20;

// Reads only a regular file of at most kMaxLoanFileBytes, opened without
// blocking. False when it is anything else or cannot be read; `out` is then
// untouched and `reason` (when given) says why in the system's words, or is
// emptied when the name does not exist at all (not an error: a later save
// creates it).
bool ReadLoanFile(const QString& path, LoanTexts& out, QString* reason = nullptr);
// Writes to a temporary file and replaces `path` atomically: on failure (false)
// the old file is left intact and `reason` (when given) says why.
bool WriteLoanFile(const QString& path, const LoanTexts& texts, QString* reason = nullptr);

} // namespace tarvelo
