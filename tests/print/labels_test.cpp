// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "print/labels.h"

namespace tarvelo {
namespace {

using Cells = std::map<std::pair<int, int>, std::string>; // (col, row) -> text

constexpr int kRows = 40;       // row count of the fixture
constexpr int kStoredRows = 45; // cells are stored beyond the row count too
constexpr int kStoredCols = 8;

// Every cell holds "old" before the labels are written, so a cell that should
// have been cleared, or kept, shows it.
Grid FilledGrid(int rowCount) {
  Grid grid;
  for (int c = 0; c < kStoredCols; ++c)
    for (int r = 0; r < kStoredRows; ++r)
      grid.SetCell(c, r, "old");
  grid.SetRowCount(rowCount);
  return grid;
}

const Cells kHeadings = {{{0, 1}, ""},    {{1, 0}, "Current"}, {{1, 1}, "Loan"},
                         {{2, 0}, "New"}, {{2, 1}, "Loan"},    {{3, 0}, "Savings/Loss"},
                         {{3, 1}, ""},    {{4, 0}, ""},        {{4, 1}, ""},
                         {{5, 1}, ""},    {{6, 1}, ""},        {{7, 0}, ""},
                         {{7, 1}, ""}};

const Cells kFullLengthLabels = {{{0, 3}, "Full Length of"},   {{0, 4}, "Loan Savings:"},
                                 {{0, 6}, "Total Payments"},   {{0, 8}, "PMI Costs"},
                                 {{0, 10}, "Payoff Amount"},   {{0, 12}, "Amount put down"},
                                 {{0, 13}, "+ Closing Costs"}, {{0, 15}, "Totals"}};

const Cells kShortTermLabels = {{{0, 19}, "Possible Short Term"}, {{0, 20}, "Savings:"},
                                {{0, 22}, "Total Payments"},      {{0, 24}, "PMI Costs"},
                                {{0, 26}, "Payoff Amount"},       {{0, 28}, "Amount put down"},
                                {{0, 29}, "+ Closing Costs"},     {{0, 31}, "Totals"},
                                {{0, 35}, "Break Even Point:"},   {{0, 37}, "Monthly Savings"}};

const Cells kSameTermLabels = {{{0, 19}, "Break Even Point:"}, {{0, 21}, "Monthly Savings"}};

// What every stored cell must read after the labels are written on FilledGrid.
std::string Expected(const Cells& labels, int col, int row, int rowCount) {
  if (auto it = kHeadings.find({col, row}); it != kHeadings.end())
    return it->second;
  if (auto it = labels.find({col, row}); it != labels.end())
    return it->second;
  if (row < 2)
    return "old"; // (0,0), (5,0), (6,0)
  if (col >= Grid::kColCount)
    return "old";
  if (row >= rowCount)
    return "old";
  return "";
}

struct LabelCase {
  const char* name;
  friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }
  const char* nTerm;
  const char* nLength;
  int rowCount;
  bool shortTerm;
};

class FillRefinanceSheetLabelsTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(FillRefinanceSheetLabelsTest, WritesEveryCellAsLaidOut) {
  const LabelCase& p = GetParam();
  Grid grid = FilledGrid(p.rowCount);
  FillRefinanceSheetLabels(grid, p.nTerm, p.nLength);

  Cells labels = kFullLengthLabels;
  labels.merge(Cells(p.shortTerm ? kShortTermLabels : kSameTermLabels));
  for (int c = 0; c < kStoredCols; ++c)
    for (int r = 0; r < kStoredRows; ++r)
      EXPECT_EQ(grid.Cell(c, r), Expected(labels, c, r, p.rowCount))
          << "cell (" << c << ", " << r << ")";
  EXPECT_EQ(grid.RowCount(), p.rowCount) << "the row count is left alone";
}

INSTANTIATE_TEST_SUITE_P(
    Terms, FillRefinanceSheetLabelsTest,
    ::testing::Values(LabelCase{"TermsDiffer", "30", "15", kRows, true},
                      LabelCase{"TermsEqual", "30", "30", kRows, false},
                      LabelCase{"TrailingBlankDiffers", "30", "30 ", kRows, true},
                      LabelCase{"BothEmpty", "", "", kRows, false},
                      // Labels past a short row count are still written; the
                      // old cells past it are not cleared.
                      LabelCase{"ShortRowCount", "30", "15", 5, true},
                      LabelCase{"RowCountOne", "20", "20", 1, false}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return info.param.name; });

TEST(FillRefinanceSheetLabelsWidths, SetsFirstFourColumnsAndKeepsTheFifth) {
  Grid grid;
  grid.SetColWidth(4, 77);
  FillRefinanceSheetLabels(grid, "30", "15");
  EXPECT_EQ(grid.ColWidth(0), 120);
  EXPECT_EQ(grid.ColWidth(1), 100);
  EXPECT_EQ(grid.ColWidth(2), 100);
  EXPECT_EQ(grid.ColWidth(3), 100);
  EXPECT_EQ(grid.ColWidth(4), 77);
}

TEST(FillRefinanceSheetLabelsWidths, SwitchingTheShortTermBlockOffLeavesNoStaleLabels) {
  Grid grid;
  grid.SetRowCount(40);
  FillRefinanceSheetLabels(grid, "30", "15");
  FillRefinanceSheetLabels(grid, "30", "30");
  EXPECT_EQ(grid.Cell(0, 19), "Break Even Point:");
  EXPECT_EQ(grid.Cell(0, 21), "Monthly Savings");
  for (int row : {20, 22, 24, 26, 28, 29, 31, 35, 37})
    EXPECT_EQ(grid.Cell(0, row), "") << "row " << row;
}

} // namespace
} // namespace tarvelo
