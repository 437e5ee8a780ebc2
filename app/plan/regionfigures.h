// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLocale>

#include "print/figuretext.h"

namespace tarvelo {

// Figures as `locale` writes them, money as the main window's panel does.
FigureText RegionFigures(const QLocale& locale = QLocale());

} // namespace tarvelo
