// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/csv.h"

#include <string>
#include <vector>

#include <QDir>

#include "calc/payment.h"
#include "calc/schedule.h"
#include "filesizelimit.h"
#include "report_support.h"
#include "workedexample.h"

namespace tarvelo {
namespace {

using testing::Exists;
using testing::ReadAll;
using testing::WriteAll;

const std::string kHeader =
    "Year,Month,Payment,Additional Payment,Combined Payment,Principal,Interest,"
    "Principal Balance,Payment (number),Additional Payment (number),"
    "Combined Payment (number),Principal (number),Interest (number),"
    "Principal Balance (number)\r\n";
const std::string kEmptyLine = ",,,,,,,,,,,,,\r\n";

// The worked example: a year at 12 %, 600 borrowed, 50 extra a month.
Grid WorkedExample(bool fullView = true) {
  ScheduleInput in = testsupport::WorkedScheduleInput();
  in.fullView = fullView;
  in.plainPayment = LoanPayment(in.rate, false, in.term, in.amount);
  Grid grid;
  FillSchedule(grid, in);
  return grid;
}

TEST(ScheduleCsv, WorkedExampleFullView) {
  const std::string expected =
      kHeader +
      ",,,,,,,$ 600,,,,,,600\r\n"
      ", 1,$ 53.31,$ 50.00,$ 103.31,$ 97.31,$ 6.00,$ "
      "502.69,53.31,50.00,103.31,97.31,6.00,502.69\r\n"
      ", 2,$ 53.31,$ 50.00,$ 103.31,$ 98.28,$ 5.03,$ "
      "404.41,53.31,50.00,103.31,98.28,5.03,404.41\r\n"
      ", 3,$ 53.31,$ 50.00,$ 103.31,$ 99.27,$ 4.04,$ "
      "305.14,53.31,50.00,103.31,99.27,4.04,305.14\r\n"
      ", 4,$ 53.31,$ 50.00,$ 103.31,$ 100.26,$ 3.05,$ "
      "204.89,53.31,50.00,103.31,100.26,3.05,204.89\r\n"
      ", 5,$ 53.31,$ 50.00,$ 103.31,$ 101.26,$ 2.05,$ "
      "103.62,53.31,50.00,103.31,101.26,2.05,103.62\r\n"
      ", 6,$ 53.31,$ 50.00,$ 103.31,$ 102.27,$ 1.04,$ 1.35,53.31,50.00,103.31,102.27,1.04,1.35\r\n"
      ", 7,$ 1.37,$ 50.00,$ 1.37,$ 1.35,$ 0.01,$ 0.00,1.37,50.00,1.37,1.35,0.01,0.00\r\n" +
      kEmptyLine + "Totals,7,,,$ 621.22,$ 600.00,$ 21.22,,,,621.22,600.00,21.22,\r\n" + kEmptyLine +
      "Without,12,,,$ 639.71,$ 600.00,$ 39.71,,,,639.71,600.00,39.71,\r\n"
      "Extra,,,,,,,,,,,,,\r\n"
      "Savings,05 Mths,,,,,$ 18.49,,,,,,18.49,\r\n"
      ",0.42 Yrs,,,,,,,,,,,,\r\n" +
      kEmptyLine + kEmptyLine + kEmptyLine + kEmptyLine;
  EXPECT_EQ(ScheduleCsv(WorkedExample()), expected);
}

TEST(ScheduleCsv, SummaryViewHasOnlyTheSummaryRows) {
  const std::string expected =
      kHeader + "Totals,7,,,$ 621.22,$ 600.00,$ 21.22,,,,621.22,600.00,21.22,\r\n" + kEmptyLine +
      "Without,12,,,$ 639.71,$ 600.00,$ 39.71,,,,639.71,600.00,39.71,\r\n"
      "Extra,,,,,,,,,,,,,\r\n"
      "Savings,05 Mths,,,,,$ 18.49,,,,,,18.49,\r\n"
      ",0.42 Yrs,,,,,,,,,,,,\r\n" +
      kEmptyLine + kEmptyLine + kEmptyLine + kEmptyLine;
  EXPECT_EQ(ScheduleCsv(WorkedExample(false)), expected);
}

TEST(ScheduleCsv, ReadsOnlyRowsTwoToTheRowCount) {
  Grid grid;
  grid.SetCell(0, 0, "label row 0");
  grid.SetCell(0, 1, "label row 1");
  grid.SetCell(7, 2, "$ 1.00");
  grid.SetCell(7, 3, "$ 2.00"); // beyond the row count: kept by the table, not read
  grid.SetRowCount(3);
  EXPECT_EQ(ScheduleCsv(grid), kHeader + ",,,,,,,$ 1.00,,,,,,1.00\r\n");
  grid.SetRowCount(1);
  EXPECT_EQ(ScheduleCsv(grid), kHeader);
}

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
  struct Case {
    std::string text, field;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"$ 53.31", "$ 53.31"},
      {" 1", " 1"},
      {"1,000", "\"1,000\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"a\rb", "\"a\rb\""},
      {"a\nb", "\"a\nb\""},
      {"tab\there", "tab\there"},
      {"caf\xc3\xa9", "caf\xc3\xa9"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

// Money cells become numbers only when they read as the schedule writes money;
// the text column always keeps the cell as shown.
TEST(ScheduleCsv, MoneyCellsAsNumbers) {
  struct Case {
    std::string cell;
    char decimalSep;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"$ 53.31", '.', ",,$ 53.31,,,,,,53.31,,,,,\r\n"},
      {"$ 53,31", ',', ",,\"$ 53,31\",,,,,,53.31,,,,,\r\n"},
      {"$ -5.00", '.', ",,$ -5.00,,,,,,-5.00,,,,,\r\n"},
      {"$ 600", '.', ",,$ 600,,,,,,600,,,,,\r\n"},
      {"$ 1,000", '.', ",,\"$ 1,000\",,,,,,,,,,,\r\n"},
      {"$ 12.", '.', ",,$ 12.,,,,,,,,,,,\r\n"},
      {"$ .5", '.', ",,$ .5,,,,,,,,,,,\r\n"},
      {"$ 600 ", '.', ",,$ 600 ,,,,,,,,,,,\r\n"},
      {"$ ", '.', ",,$ ,,,,,,,,,,,\r\n"},
      {"$ -", '.', ",,$ -,,,,,,,,,,,\r\n"},
      {"600", '.', ",,600,,,,,,,,,,,\r\n"},
      {"$ abc", '.', ",,$ abc,,,,,,,,,,,\r\n"},
      {"( $ 5.00 )", '.', ",,( $ 5.00 ),,,,,,,,,,,\r\n"},
  };
  for (const Case& c : cases) {
    Grid grid;
    grid.SetRowCount(3);
    grid.SetCell(2, 2, c.cell);
    EXPECT_EQ(ScheduleCsv(grid, c.decimalSep), kHeader + c.line) << c.cell;
  }
}

class CsvFile : public testing::ScratchDir {};

TEST_F(CsvFile, WritesTheBytesAndReplacesAnOldFile) {
  WriteAll("schedule.csv", "old contents that are longer than the new ones, by far, by far");
  Grid grid;
  grid.SetRowCount(3);
  grid.SetCell(7, 2, "$ 1.00");
  QString error;
  ASSERT_TRUE(WriteScheduleCsv(grid, "schedule.csv", '.', &error)) << error.toStdString();
  EXPECT_EQ(ReadAll("schedule.csv"), ScheduleCsv(grid));
  EXPECT_EQ(QDir(".").entryList(QDir::Files), QStringList{"schedule.csv"}); // no temporary left
}

TEST_F(CsvFile, FailureReportsAndLeavesNothingBehind) {
  QString error;
  EXPECT_FALSE(WriteScheduleCsv(WorkedExample(), "no/such/dir/schedule.csv", '.', &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QDir(".").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A write cut short (file size limit) keeps the old file whole.
TEST_F(CsvFile, WriteCutShortKeepsTheOldFile) {
  const std::string old = "the old schedule\r\n";
  WriteAll("schedule.csv", old);
  Grid grid;
  grid.SetRowCount(2000);
  for (int r = 2; r < 2000; ++r)
    grid.SetCell(7, r, "$ 100000.00");
  QString error;
  bool written = false;
  {
    const testsupport::FileSizeLimit disk(4096);
    written = WriteScheduleCsv(grid, "schedule.csv", '.', &error);
  }
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadAll("schedule.csv"), old);
  EXPECT_EQ(QDir(".").entryList(QDir::Files), QStringList{"schedule.csv"});
}

} // namespace
} // namespace tarvelo
