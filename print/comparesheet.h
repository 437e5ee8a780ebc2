// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "calc/compare.h"
#include "print/figuretext.h"

class QPagedPaintDevice;

namespace tarvelo {

// Draws a comparison on `device` (a printer or a PDF writer that is not
// painting yet): each scenario's inputs and costs, the table with a column per
// scenario (the cheapest for each horizon marked), and a chart of the
// scenarios' balances over one another; the title and the scenarios' names
// head every page. `scenarios` are the ones `comparison` was worked out from.
// Figures are written as `text` writes them. Throws Failure when the device
// cannot be painted on.
void PrintCompareSheet(QPagedPaintDevice& device, const std::vector<Scenario>& scenarios,
                       const Comparison& comparison, const FigureText& text = {});

} // namespace tarvelo
