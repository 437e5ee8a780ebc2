// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/money.h"

#include "calc/format.h"

namespace tarvelo {

std::string MoneyCell(long double value, char decimalSep) {
  return FormatReal("$ %2.2f", value, decimalSep);
}

std::string BracketedMoneyCell(long double value, char decimalSep) {
  return FormatReal("( $ %2.2f )", value, decimalSep);
}

std::string SavingCell(long double value, char decimalSep) {
  return value >= 0 ? MoneyCell(value, decimalSep) : BracketedMoneyCell(value, decimalSep);
}

} // namespace tarvelo
