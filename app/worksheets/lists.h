// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

namespace tarvelo {

// The lists the program fills. A list never grows beyond this many entries,
// whatever term is typed.
inline constexpr int kMaxListEntries = 12000;
// Payments-made entries: first, first + 1, ... up to `last` (none when last < first).
QStringList CountingUp(int first, int last);
// Length entries: `from` down to 1 (none when from < 1).
QStringList CountingDown(int from);
// Twelve times a term in 32-bit whole-number arithmetic, wrapping like the
// platform's integers.
int MonthsOf(int years);

} // namespace tarvelo
