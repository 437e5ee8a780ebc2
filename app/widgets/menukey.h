// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenuBar;

namespace tarvelo {

// F10 opens the first menu of `bar`, as in the desktop's other applications;
// the arrow keys go on from there.
void OpenOnF10(QMenuBar* bar);

} // namespace tarvelo
