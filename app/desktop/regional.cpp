// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/regional.h"

#include <QLocale>

#include "calc/parse.h"

namespace tarvelo {

char DecimalSeparator(const QLocale& locale) {
  return DecimalSeparatorOf(locale.decimalPoint().toStdString());
}

} // namespace tarvelo
