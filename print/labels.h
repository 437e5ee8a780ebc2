// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "calc/grid.h"

namespace tarvelo {

// Clears the table body and writes the refinance sheet's headings and labels
// (the short-term block only when the two texts differ); sets column widths.
void FillRefinanceSheetLabels(Grid& grid, std::string_view n_term, std::string_view n_length);

} // namespace tarvelo
