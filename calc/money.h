// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tarvelo {

// The cells of the refinance comparison, as its page and its printed sheet
// show them: "$ 12.34", a loss "( $ -12.34 )", and a saving that is either.
std::string MoneyCell(long double value, char decimalSep);
std::string BracketedMoneyCell(long double value, char decimalSep);
std::string SavingCell(long double value, char decimalSep);

} // namespace tarvelo
