// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/checked.h"

#include "calc/failure.h"

namespace tarvelo {

void ThrowOverflow() {
  throw Failure(Fault::Kind::Overflow);
}
void ThrowInvalid() {
  throw Failure(Fault::Kind::InvalidOperation);
}
void ThrowDivisionByZero() {
  throw Failure(Fault::Kind::DivisionByZero);
}

double CheckedDiv(long double num, long double den) {
  if (std::isnan(num) || std::isnan(den))
    ThrowInvalid();
  if (den == 0) {
    if (num == 0)
      ThrowInvalid();
    ThrowDivisionByZero();
  }
  return Checked(num / den);
}

} // namespace tarvelo
