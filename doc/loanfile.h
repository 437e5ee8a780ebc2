#pragma once
#include <array>
#include <QString>
#include <string>
#include <string_view>

namespace tarvelo {

// The six schedule-mode texts kept in a loan file, in file order:
// term, rate, amount, currBalance, extraMonthly, extraAnnual.
using LoanTexts = std::array<QString, 6>;

// Bytes <-> texts, one byte per character (Latin-1, so any file round-trips).
std::string FormatLoanFile(const LoanTexts& texts);
LoanTexts ParseLoanFile(std::string_view bytes);

// False when the file cannot be opened or read, or is a pipe or device that
// runs on without ending the data; `out` is then untouched.
bool ReadLoanFile(const QString& path, LoanTexts& out);
// Writes to a temporary file and replaces `path` atomically: on failure (false)
// the old file is left intact.
bool WriteLoanFile(const QString& path, const LoanTexts& texts);

} // namespace tarvelo
