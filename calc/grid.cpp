// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/grid.h"

#include <algorithm>

namespace tarvelo {

namespace {
const std::string kEmpty;
}

const std::string& Grid::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= static_cast<int>(cols_.size()))
    return kEmpty;
  const auto& column = cols_[col];
  return row < static_cast<int>(column.size()) ? column[row] : kEmpty;
}

void Grid::SetCell(int col, int row, std::string text) {
  // Negative addresses name no cell; writing there is a no-op, reading gives empty.
  if (col < 0 || row < 0)
    return;
  if (col >= static_cast<int>(cols_.size())) {
    if (text.empty())
      return; // an empty cell needs no storage
    cols_.resize(col + 1);
  }
  auto& column = cols_[col];
  if (row >= static_cast<int>(column.size())) {
    if (text.empty())
      return;
    column.resize(row + 1);
  }
  column[row] = std::move(text);
}

int Grid::ColWidth(int col) const {
  if (col < 0 || col >= static_cast<int>(widths_.size()))
    return 64;
  return widths_[col];
}

void Grid::SetColWidth(int col, int width) {
  if (col < 0)
    return;
  if (col >= static_cast<int>(widths_.size()))
    widths_.resize(col + 1, 64);
  widths_[col] = width;
}

void Grid::ClearRows(int firstRow, int firstCol, int lastCol) {
  ClearCells(firstRow, rowCount_, firstCol, lastCol);
}

void Grid::ClearFrom(int firstRow, int firstCol, int lastCol) {
  if (firstRow < 0)
    firstRow = 0;
  if (firstCol < 0)
    firstCol = 0;
  for (int c = firstCol; c <= lastCol && c < static_cast<int>(cols_.size()); ++c) {
    auto& column = cols_[c];
    // Dropping the stored tail empties it and keeps the capacity for the next run.
    if (static_cast<int>(column.size()) > firstRow)
      column.resize(firstRow);
  }
}

void Grid::ClearCells(int firstRow, int endRow, int firstCol, int lastCol) {
  if (firstRow < 0)
    firstRow = 0;
  if (firstCol < 0)
    firstCol = 0;
  for (int c = firstCol; c <= lastCol && c < static_cast<int>(cols_.size()); ++c) {
    auto& column = cols_[c];
    const int end = std::min<int>(endRow, static_cast<int>(column.size()));
    for (int r = firstRow; r < end; ++r)
      column[r].clear();
  }
}

} // namespace tarvelo
