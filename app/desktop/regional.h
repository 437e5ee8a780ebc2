// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLocale;

namespace tarvelo {

// The regional decimal separator as the formatter wants it: one byte, '.' when
// the locale's separator is not a single Latin-1 character.
char DecimalSeparator(const QLocale& locale);

} // namespace tarvelo
