// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/labels.h"

#include "calc/failure.h"

#include <exception>
#include <utility>

namespace tarvelo {

void FillRefinanceSheetLabels(Grid& grid, std::string_view n_term, std::string_view n_length) {
  try {
    grid.ClearRows(2, 0, grid.ColCount() - 1);

    grid.SetColWidth(0, 120);
    for (int col = 1; col <= 3; ++col)
      grid.SetColWidth(col, 100);

    // (0,0), (5,0) and (6,0) are left as they are on purpose.
    grid.SetCell(0, 1, "");
    grid.SetCell(1, 0, "Current");
    grid.SetCell(1, 1, "Loan");
    grid.SetCell(2, 0, "New");
    grid.SetCell(2, 1, "Loan");
    grid.SetCell(3, 0, "Savings/Loss");
    constexpr std::pair<int, int> kBlank[] = {{3, 1}, {4, 1}, {4, 0}, {5, 1},
                                              {6, 1}, {7, 0}, {7, 1}};
    for (auto [col, row] : kBlank)
      grid.SetCell(col, row, "");

    grid.SetCell(0, 3, "Full Length of");
    grid.SetCell(0, 4, "Loan Savings:");
    grid.SetCell(0, 6, "Total Payments");
    grid.SetCell(0, 8, "PMI Costs");
    grid.SetCell(0, 10, "Payoff Amount");
    grid.SetCell(0, 12, "Amount put down");
    grid.SetCell(0, 13, "+ Closing Costs");
    grid.SetCell(0, 15, "Totals");

    if (n_term != n_length) {
      grid.SetCell(0, 19, "Possible Short Term");
      grid.SetCell(0, 20, "Savings:");
      grid.SetCell(0, 22, "Total Payments");
      grid.SetCell(0, 24, "PMI Costs");
      grid.SetCell(0, 26, "Payoff Amount");
      grid.SetCell(0, 28, "Amount put down");
      grid.SetCell(0, 29, "+ Closing Costs");
      grid.SetCell(0, 31, "Totals");
      grid.SetCell(0, 35, "Break Even Point:");
      grid.SetCell(0, 37, "Monthly Savings");
    } else {
      grid.SetCell(0, 19, "Break Even Point:");
      grid.SetCell(0, 21, "Monthly Savings");
    }
  } catch (const Failure&) {
    // The labels written so far stay; the caller goes on without the rest.
  }
}

} // namespace tarvelo
