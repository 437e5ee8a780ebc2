// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/grid.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(GridTest, FreshTable) {
  const Grid g;
  EXPECT_EQ(g.ColCount(), 5);
  EXPECT_EQ(g.RowCount(), 5);
  for (int c = 0; c < 10; ++c)
    EXPECT_EQ(g.ColWidth(c), 64);
  EXPECT_EQ(g.Cell(0, 0), "");
  EXPECT_EQ(g.Cell(7, 10000), "");
  EXPECT_EQ(g.Cell(-1, -1), "");
}

TEST(GridTest, CellsBeyondTheCountsAreKept) {
  Grid g;
  g.SetCell(7, 40, "$ 1.00");
  g.SetCell(0, 2, "Totals");
  EXPECT_EQ(g.Cell(7, 40), "$ 1.00");
  EXPECT_EQ(g.Cell(6, 40), "");
  EXPECT_EQ(g.Cell(7, 39), "");
  EXPECT_EQ(g.ColCount(), 5);
  g.SetRowCount(3);
  EXPECT_EQ(g.Cell(7, 40), "$ 1.00");
  g.SetRowCount(50);
  EXPECT_EQ(g.Cell(7, 40), "$ 1.00");
}

TEST(GridTest, RowCountNeverBelowOne) {
  Grid g;
  for (int rows : {0, -1, -2147483647 - 1}) {
    g.SetRowCount(rows);
    EXPECT_EQ(g.RowCount(), 1) << rows;
  }
  g.SetRowCount(12014);
  EXPECT_EQ(g.RowCount(), 12014);
}

TEST(GridTest, NegativeAddressesAreIgnored) {
  Grid g;
  g.SetCell(-1, 0, "x");
  g.SetCell(0, -1, "x");
  EXPECT_EQ(g.Cell(-1, 0), "");
  EXPECT_EQ(g.Cell(0, -1), "");
  EXPECT_EQ(g.Cell(0, 0), "");
}

TEST(GridTest, ColumnWidths) {
  Grid g;
  g.SetColWidth(0, 120);
  g.SetColWidth(3, 100);
  EXPECT_EQ(g.ColWidth(0), 120);
  EXPECT_EQ(g.ColWidth(1), 64);
  EXPECT_EQ(g.ColWidth(3), 100);
}

class GridClearTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (int c = 0; c < 8; ++c)
      for (int r = 0; r < 30; ++r)
        g.SetCell(c, r, std::to_string(c) + "," + std::to_string(r));
    g.SetRowCount(20);
  }
  Grid g;
};

TEST_F(GridClearTest, ClearRowsStopsAtTheRowCount) {
  g.ClearRows(2, 0, 7);
  EXPECT_EQ(g.Cell(0, 1), "0,1");
  EXPECT_EQ(g.Cell(7, 1), "7,1");
  EXPECT_EQ(g.Cell(0, 2), "");
  EXPECT_EQ(g.Cell(7, 19), "");
  EXPECT_EQ(g.Cell(7, 20), "7,20");
  EXPECT_EQ(g.RowCount(), 20);
}

TEST_F(GridClearTest, ClearFromEmptiesEveryStoredRow) {
  g.ClearFrom(2, 0, 6);
  EXPECT_EQ(g.Cell(3, 1), "3,1");
  EXPECT_EQ(g.Cell(3, 2), "");
  EXPECT_EQ(g.Cell(6, 29), "");
  EXPECT_EQ(g.Cell(7, 29), "7,29");
  EXPECT_EQ(g.RowCount(), 20);
  g.SetCell(3, 25, "again");
  EXPECT_EQ(g.Cell(3, 25), "again");
  EXPECT_EQ(g.Cell(3, 24), "");
}

} // namespace
} // namespace tarvelo
