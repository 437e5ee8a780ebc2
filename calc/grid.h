// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace tarvelo {

// The hidden table of text cells, addressed (column, row) from 0. Any cell can
// be read and written whatever the counts; a cell never written reads empty, and
// lowering the row count keeps the cells beyond it.
class Grid {
public:
  static constexpr int kColCount = 5;

  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::string text);

  int ColCount() const { return kColCount; }
  int RowCount() const { return rowCount_; }
  void SetRowCount(int rows) { rowCount_ = rows < 1 ? 1 : rows; }

  int ColWidth(int col) const;
  void SetColWidth(int col, int width);

  // Empties columns [firstCol, lastCol] of rows [firstRow, RowCount()).
  void ClearRows(int firstRow, int firstCol, int lastCol);
  // Empties columns [firstCol, lastCol] of every row from firstRow on, also the
  // rows at or beyond RowCount() that still hold text.
  void ClearFrom(int firstRow, int firstCol, int lastCol);

private:
  void ClearCells(int firstRow, int endRow, int firstCol, int lastCol);

  int rowCount_ = 5;
  std::vector<std::vector<std::string>> cols_; // [col][row], grown on write
  std::vector<int> widths_ = std::vector<int>(kColCount, 64);
};

} // namespace tarvelo
