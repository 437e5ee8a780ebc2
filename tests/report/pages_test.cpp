// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/pages.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "calc/failure.h"
#include "filesizelimit.h"
#include "report_support.h"
#include "tests/calc/loans.h"
#include "workedexample.h"

namespace tarvelo {
namespace {

using testing::Exists;
using testing::ReadAll;
using testing::WriteAll;

const std::string kScheduleHead = "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY> \r\n";
const std::string kSpacedHead = "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY > \r\n";
const std::string kTableHead =
    "<table bgcolor=#FFFFFF border=0 cellspacing=0 cellpadding=0 width=100% height=90%>"
    "<tr bgcolor=#CCCCCC><th>&nbsp<th>&nbsp<td>&nbsp<th>Additional<th>Combined<th>&nbsp"
    "<th>&nbsp<th>Principal</tr>"
    "<tr bgcolor=#CCCCCC><th>Year<th>Month<th>Payment<th>Payment<th>Payment"
    "<th>Principal<th>Interest<th>Balance</tr>"
    "<tr height=100%><td>&nbsp";

std::string Row(const std::vector<std::string>& cells) {
  std::string s = "<tr>";
  for (size_t c = 0; c < 8; ++c)
    s += "<td align=center>" + (c < cells.size() ? cells[c] : "");
  return s + "\r\n";
}

// The grid of the worked example (full view, 600 at 12 % over a year, 50 extra a month).
Grid WorkedExampleGrid() {
  const std::vector<std::vector<std::string>> rows = {
      /*2*/ {"", "", "", "", "", "", "", "$ 600"},
      {"", " 1", "$ 53.31", "$ 50.00", "$ 103.31", "$ 97.31", "$ 6.00", "$ 502.69"},
      {"", " 2", "$ 53.31", "$ 50.00", "$ 103.31", "$ 98.28", "$ 5.03", "$ 404.41"},
      {"", " 3", "$ 53.31", "$ 50.00", "$ 103.31", "$ 99.27", "$ 4.04", "$ 305.14"},
      {"", " 4", "$ 53.31", "$ 50.00", "$ 103.31", "$ 100.26", "$ 3.05", "$ 204.89"},
      {"", " 5", "$ 53.31", "$ 50.00", "$ 103.31", "$ 101.26", "$ 2.05", "$ 103.62"},
      {"", " 6", "$ 53.31", "$ 50.00", "$ 103.31", "$ 102.27", "$ 1.04", "$ 1.35"},
      {"", " 7", "$ 1.37", "$ 50.00", "$ 1.37", "$ 1.35", "$ 0.01", "$ 0.00"},
      /*10*/ {},
      {"Totals", " 7", "", "", "$ 621.22", "$ 600.00", "$ 21.22", ""},
      {},
      {"Without", "12", "", "", "$ 639.71", "$ 600.00", "$ 39.71", ""},
      {"Extra"},
      {"Savings", "05 Mths", "", "", "", "", "$ 18.49", ""},
      /*16*/ {"", "0.42 Yrs"},
  };
  Grid g;
  g.SetRowCount(21);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      g.SetCell(int(c), int(r + 2), rows[r][c]);
  return g;
}

class SchedulePage : public testing::ScratchDir {};

TEST_F(SchedulePage, BlankPageIs361BytesEndingInTheSpacerCell) {
  WriteBlankSchedulePage();
  const std::string page = ReadAll(kSchedulePage);
  EXPECT_EQ(page, kScheduleHead + kTableHead);
  EXPECT_EQ(page.size(), 361u);
  EXPECT_TRUE(page.ends_with("<tr height=100%><td>&nbsp"));
}

TEST_F(SchedulePage, GridOfTwoRowsOrFewerWritesOnlyTheHeads) {
  for (int rows : {1, 2}) {
    Grid g;
    g.SetCell(0, 0, "row 0 text");
    g.SetCell(0, 1, "row 1 text");
    g.SetCell(0, 2, "beyond the count");
    g.SetRowCount(rows);
    WriteSchedulePage(g);
    EXPECT_EQ(ReadAll(kSchedulePage), kScheduleHead + kTableHead) << "row count " << rows;
  }
}

TEST_F(SchedulePage, EmptyRowIs142Bytes) {
  Grid g;
  g.SetRowCount(3);
  WriteSchedulePage(g);
  const std::string page = ReadAll(kSchedulePage);
  ASSERT_EQ(page.size(), 361u + 142u);
  EXPECT_EQ(page.substr(361),
            "<tr><td align=center><td align=center><td align=center><td align=center>"
            "<td align=center><td align=center><td align=center><td align=center>\r\n");
}

TEST_F(SchedulePage, WorkedExampleRowsFollowTheTableHeadOnItsLine) {
  const Grid g = WorkedExampleGrid();
  WriteSchedulePage(g);
  const std::string page = ReadAll(kSchedulePage);

  std::string expected = kScheduleHead + kTableHead;
  for (int r = 2; r < 21; ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < 8; ++c)
      cells.push_back(g.Cell(c, r));
    expected += Row(cells);
  }
  EXPECT_EQ(page, expected);

  // Fifth line: the whole table head, then the start row with its balance.
  size_t lineStart = 0;
  for (int i = 0; i < 4; ++i)
    lineStart = page.find("\r\n", lineStart) + 2;
  EXPECT_EQ(page.substr(lineStart, kTableHead.size() + 4), kTableHead + "<tr>");
  EXPECT_NE(page.find("<td align=center><td align=center>$ 600\r\n"), std::string::npos);
  EXPECT_NE(page.find("<tr><td align=center>Savings<td align=center>05 Mths<td align=center>"
                      "<td align=center><td align=center><td align=center><td align=center>$ 18.49"
                      "<td align=center>\r\n"),
            std::string::npos);
  // 19 rows: one line each, only the head's four lines besides.
  size_t lines = 0;
  for (size_t p = page.find("\r\n"); p != std::string::npos; p = page.find("\r\n", p + 2))
    ++lines;
  EXPECT_EQ(lines, 4u + 19u);
}

TEST_F(SchedulePage, ReadsOnlyColumnsZeroToSeven) {
  Grid g;
  g.SetRowCount(3);
  for (int c = 0; c < 10; ++c)
    g.SetCell(c, 2, "c" + std::to_string(c));
  WriteSchedulePage(g);
  EXPECT_EQ(ReadAll(kSchedulePage).substr(361),
            Row({"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7"}));
}

TEST_F(SchedulePage, MarkupInCellsGoesInUnchanged) {
  Grid g;
  g.SetRowCount(3);
  const std::string raw = "<b>1 & 2</b> &nbsp; \"q\" 'a' \xC3\xA9 \xE9";
  g.SetCell(7, 2, "$ " + raw);
  WriteSchedulePage(g);
  EXPECT_EQ(ReadAll(kSchedulePage).substr(361), Row({"", "", "", "", "", "", "", "$ " + raw}));
}

TEST_F(SchedulePage, ReplacesALongerEarlierFile) {
  WriteAll(kSchedulePage, std::string(5000, 'x'));
  chmod(kSchedulePage, 0444);
  WriteBlankSchedulePage();
  EXPECT_EQ(ReadAll(kSchedulePage).size(), 361u);
}

TEST_F(SchedulePage, ADirectoryInTheWayFailsAndLeavesIt) {
  ASSERT_EQ(mkdir(kSchedulePage, 0755), 0);
  WriteAll(std::string(kSchedulePage) + "/inside", "keep");
  EXPECT_THROW(WriteBlankSchedulePage(), Failure);
  EXPECT_THROW(WriteSchedulePage(WorkedExampleGrid()), Failure);
  EXPECT_EQ(ReadAll(std::string(kSchedulePage) + "/inside"), "keep");
}

TEST_F(SchedulePage, ADirectoryThatCannotBeWrittenFails) {
  if (geteuid() == 0)
    GTEST_SKIP() << "permissions do not bind root";
  ASSERT_EQ(chmod(".", 0555), 0);
  EXPECT_THROW(WriteBlankSchedulePage(), Failure);
  EXPECT_THROW(WriteBlankRefinancePage(), Failure);
  chmod(".", 0755);
}

using testsupport::FileSizeLimit;

TEST_F(SchedulePage, FullDiskFailsAndKeepsWhatWasWritten) {
  Grid g;
  g.SetRowCount(400);
  for (int r = 2; r < 400; ++r)
    g.SetCell(7, r, "$ 1000.00");
  {
    FileSizeLimit limit(1000);
    EXPECT_THROW(WriteSchedulePage(g), Failure);
  }
  const std::string page = ReadAll(kSchedulePage);
  EXPECT_EQ(page.size(), 1000u);
  EXPECT_EQ(page.substr(0, 361), kScheduleHead + kTableHead);
}

class RefinancePage : public testing::ScratchDir {};

TEST_F(RefinancePage, BlankPageIs35BytesAndRunsTheStepWhileOpen) {
  bool ran = false;
  WriteBlankRefinancePage([&] {
    ran = true;
    EXPECT_TRUE(Exists(kRefinancePage));
  });
  EXPECT_TRUE(ran);
  const std::string page = ReadAll(kRefinancePage);
  EXPECT_EQ(page, kSpacedHead);
  EXPECT_EQ(page.size(), 35u);
}

TEST_F(RefinancePage, AFailingStepBetweenIsPassedOnWithTheFileClosed) {
  EXPECT_THROW(WriteBlankRefinancePage([] { throw Failure("labels"); }), Failure);
  EXPECT_EQ(ReadAll(kRefinancePage), kSpacedHead);
  WriteBlankRefinancePage(); // the report file is usable again
  EXPECT_EQ(ReadAll(kRefinancePage), kSpacedHead);
}

// The comparison fragment in three parts: the full-term savings table with its
// verdict, the break-even costs and savings, and the tail (break-even point, PMI hint).
struct Fragment {
  std::string fullTerm, breakEven, tail;
};

std::string FullTerm(const std::string& orig, const std::string& neu, const std::string& saving,
                     const std::string& closing, const std::string& closingLoss,
                     const std::string& down, const std::string& downLoss,
                     const std::string& newWithDown, const std::string& totalsCell, bool yes) {
  std::string s = "<center><b>Full Term Loan Savings</b><table width=80%>"
                  "<tr><th>&nbsp<th>Original Loan<th>New Loan<th>Savings/Loss</tr>"
                  "<tr><th>Total Payments<td align=center>" +
                  orig + "<td align=center>" + neu + "<td align=center>" + saving +
                  "<tr><th>Closing Costs<td align=center>&nbsp<td align=center>" + closing +
                  "<td align=center>" + closingLoss +
                  "<tr><th>Amount Put Down<td align=center>&nbsp<td align=center>" + down +
                  "<td align=center>" + downLoss + "<tr><th>Totals<td align=center>" + orig +
                  "<td align=center>" + newWithDown + "<td align=center>" + totalsCell +
                  "</table><table width=80%>";
  if (yes)
    s += "<tr><td><font color=#009900><b>Yes!, go ahead and refinance";
  else
    s +=
        "<tr><td><font color=#990000><b>Do not refinance at this time. If you still want to, try a "
        "shorter loan term (20yr or 15yr) or a better interest rate to see if that will save you "
        "more "
        "money.";
  return s + "</table>";
}

std::string BreakEven(const std::string& closing, const std::string& monthly) {
  return "<br><center><b>Break Even Calculation</b><br><table width=80%><tr><td><b>Closing Costs: "
         "$ " +
         closing + "<tr><td><b>Monthly Savings: $ " + monthly;
}

std::string Tail(const std::string& months, const std::string& years, bool hint) {
  std::string s = "<tr><td><b>Break Even Point: " + months + " or <b>" + years + "<tr><td>&nbsp";
  if (hint)
    s += "<tr><td><font color=#000000><b>HINT: The lending institution should drop PMI once you "
         "have 20 % "
         "equity in your home.  Use the Loan Tarvelo amoritization to calculate when you have 20 % "
         "equity.";
  return s + "</table>";
}

// The worked comparison, with the rates and amounts filled in too.
RefinanceFields Worked() {
  RefinanceFields f = WorkedRefinance();
  f.o_rate = "6";
  f.o_amount = "1000";
  f.n_rate = "5";
  f.n_amount = "600";
  return f;
}

struct AnalysisCase {
  const char* name;
  RefinanceFields fields;
  char sep;
  std::string expected;
};

std::vector<AnalysisCase> AnalysisCases() {
  std::vector<AnalysisCase> cases;
  const std::string workedTable =
      FullTerm("$ 720.00", "$ 600.00", "$ 120.00", "$ 30.00", "( $ -30.00 )", "$ 0.00",
               "( $ 0.00 )", "$ 600.00", "<font color=#009900><b>$ 120.00", true);
  cases.push_back(
      {"worked example", Worked(), '.',
       workedTable + BreakEven("30.00", "10.00") + Tail("3.00 Months", "0.25 Years", false)});
  {
    // A cost that cannot be read ends the page before its row starts.
    RefinanceFields f = Worked();
    f.n_closing = "1e400";
    cases.push_back({"closing costs beyond a double: cut before their row", f, '.',
                     workedTable.substr(0, workedTable.find("<tr><th>Closing Costs"))});
    f = Worked();
    f.n_downpayment = "1e5000";
    cases.push_back({"down payment beyond the extended range: cut before its row", f, '.',
                     workedTable.substr(0, workedTable.find("<tr><th>Amount Put Down"))});
  }
  {
    RefinanceFields f = Worked();
    f.o_pmi = "5";
    f.n_pmi = "2";
    cases.push_back(
        {"both PMI, hint written", f, '.',
         workedTable + BreakEven("30.00", "13.00") + Tail("2.31 Months", "0.19 Years", true)});
    f.o_pmi = "0";
    f.n_pmi = "0.01";
    cases.push_back(
        {"new PMI alone gives the hint", f, '.',
         workedTable + BreakEven("30.00", "9.99") + Tail("3.00 Months", "0.25 Years", true)});
    f.o_pmi = "-5";
    f.n_pmi = "0";
    cases.push_back(
        {"a negative PMI gives no hint", f, '.',
         workedTable + BreakEven("30.00", "5.00") + Tail("6.00 Months", "0.50 Years", false)});
  }
  {
    RefinanceFields f = Worked();
    f.n_payment = "70.00";
    cases.push_back(
        {"loss: bracketed saving, red totals, three-part verdict", f, '.',
         FullTerm("$ 720.00", "$ 840.00", "( $ -120.00 )", "$ 30.00", "( $ -30.00 )", "$ 0.00",
                  "( $ 0.00 )", "$ 840.00", "<font color=#990000><b>( $ -120.00 )", false) +
             BreakEven("30.00", "-10.00") + Tail("-3.00 Months", "-0.25 Years", false)});
  }
  {
    RefinanceFields f = Worked();
    f.n_downpayment = "120";
    cases.push_back(
        {"net saving exactly zero: green $ 0.00 and do not refinance", f, '.',
         FullTerm("$ 720.00", "$ 600.00", "$ 120.00", "$ 30.00", "( $ -30.00 )", "$ 120.00",
                  "( $ -120.00 )", "$ 720.00", "<font color=#009900><b>$ 0.00", false) +
             BreakEven("30.00", "10.00") + Tail("3.00 Months", "0.25 Years", false)});
  }
  {
    RefinanceFields f = Worked();
    f.n_closing = "100000";
    cases.push_back(
        {"closing costs never touch the totals or the verdict", f, '.',
         FullTerm("$ 720.00", "$ 600.00", "$ 120.00", "$ 100000.00", "( $ -100000.00 )", "$ 0.00",
                  "( $ 0.00 )", "$ 600.00", "<font color=#009900><b>$ 120.00", true) +
             BreakEven("100000.00", "10.00") + Tail("10000.00 Months", "833.33 Years", false)});
  }
  {
    RefinanceFields f;
    f.o_term = "1";
    f.o_payments_made = "20";
    f.o_payment = "60";
    f.n_term = "1";
    cases.push_back(
        {"more payments made than the term holds", f, '.',
         FullTerm("$ -480.00", "$ 0.00", "( $ -480.00 )", "$ 0.00", "( $ 0.00 )", "$ 0.00",
                  "( $ 0.00 )", "$ 0.00", "<font color=#990000><b>( $ -480.00 )", false) +
             BreakEven("0.00", "60.00") + Tail("0.00 Months", "0.00 Years", false)});
  }
  {
    RefinanceFields f;
    f.o_term = "30";
    f.o_payments_made = "0";
    f.n_term = "30";
    cases.push_back({"fresh worksheet: stops after the monthly saving", f, '.',
                     FullTerm("$ 0.00", "$ 0.00", "$ 0.00", "$ 0.00", "( $ 0.00 )", "$ 0.00",
                              "( $ 0.00 )", "$ 0.00", "<font color=#009900><b>$ 0.00", false) +
                         BreakEven("0.00", "0.00")});
  }
  {
    RefinanceFields f = Worked();
    f.n_payment = "60.00"; // same payment: no monthly saving
    f.n_term = "2";
    cases.push_back(
        {"zero monthly saving ends after item 31", f, '.',
         FullTerm("$ 720.00", "$ 1440.00", "( $ -720.00 )", "$ 30.00", "( $ -30.00 )", "$ 0.00",
                  "( $ 0.00 )", "$ 1440.00", "<font color=#990000><b>( $ -720.00 )", false) +
             BreakEven("30.00", "0.00")});
  }
  for (const char* made : {"12.5", "", "12 ", "x"}) {
    RefinanceFields f = Worked();
    f.o_payments_made = made;
    cases.push_back({"payments made not whole: empty fragment", f, '.', ""});
  }
  for (const char* term : {"1.5", "", "one"}) {
    RefinanceFields f = Worked();
    f.n_term = term;
    const bool real = std::string(term) == "1.5";
    cases.push_back(
        {"new term not whole: ends after the verdict table", f, '.',
         real ? FullTerm("$ 720.00", "$ 900.00", "( $ -180.00 )", "$ 30.00", "( $ -30.00 )",
                         "$ 0.00", "( $ 0.00 )", "$ 900.00", "<font color=#990000><b>( $ -180.00 )",
                         false)
              : FullTerm("$ 720.00", "$ 0.00", "$ 720.00", "$ 30.00", "( $ -30.00 )", "$ 0.00",
                         "( $ 0.00 )", "$ 0.00", "<font color=#009900><b>$ 720.00", true)});
  }
  {
    const std::string commaTable =
        FullTerm("$ 720,00", "$ 600,00", "$ 120,00", "$ 30,00", "( $ -30,00 )", "$ 0,00",
                 "( $ 0,00 )", "$ 600,00", "<font color=#009900><b>$ 120,00", true);
    cases.push_back(
        {"regional decimal comma", Worked(), ',',
         commaTable + BreakEven("30,00", "10,00") + Tail("3,00 Months", "0,25 Years", false)});
    // The payment fields as the calculators write them under a decimal comma.
    RefinanceFields f = Worked();
    f.o_payment = "60,00";
    f.n_payment = "50,00";
    cases.push_back(
        {"payment fields with a decimal comma read back whole", f, ',',
         commaTable + BreakEven("30,00", "10,00") + Tail("3,00 Months", "0,25 Years", false)});
  }
  return cases;
}

TEST_F(RefinancePage, AnalysisCasesByteForByte) {
  for (const AnalysisCase& c : AnalysisCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_THROW(WriteRefinancePage(c.fields, c.sep));
    EXPECT_EQ(ReadAll(kRefinancePage), kSpacedHead + c.expected);
  }
}

TEST_F(RefinancePage, AnalysisIntoAFileNotOpenWritesNothingAndDoesNotThrow) {
  ReportFile f;
  EXPECT_NO_THROW(WriteRefinanceAnalysis(f, Worked(), '.'));
  EXPECT_FALSE(f.IsOpen());
}

TEST_F(RefinancePage, AnalysisLeavesTheFileOpenForTheCaller) {
  ReportFile f;
  f.Open("part.html");
  RefinanceFields bad = Worked();
  bad.o_payments_made = "1.5";
  WriteRefinanceAnalysis(f, bad, '.');
  ASSERT_TRUE(f.IsOpen());
  f.Write("after");
  f.Close();
  EXPECT_EQ(ReadAll("part.html"), "after");
}

class PrintableReport : public testing::ScratchDir {};

ScheduleInput BannerFields() {
  return testsupport::WorkedScheduleInput();
}

const std::string kBannerAfterLogos =
    "</table><center><h2>TARVELO</h2><table width=100% border=1><tr><th>Term of Loan<th>Interest "
    "Rate"
    "<th>Loan Amount<th>Current Balance<th>Payment<th>Additional Monthly Payment"
    "<th>Additional Annual Payment</tr><tr><td align=center>1<td align=center>12 %<td "
    "align=center>$600"
    "<td align=center>$600<td align=center>$53.31<td align=center>$50<td "
    "align=center>$</table><br></h3>"
    "<br><br>";

struct LogoCase {
  Logos logos;
  std::string row; // between "<table width=100%" and "</table>"
};
const LogoCase kLogoCases[] = {
    {{false, false}, ""},
    {{true, false}, "<tr><td align=left><img src=kyr1.bmp></td>"},
    {{false, true}, "<td align=right><img src=kyr2.bmp></td>"},
    {{true, true},
     "<tr><td align=left><img src=kyr1.bmp></td><td align=right><img src=kyr2.bmp></td>"},
};

TEST_F(PrintableReport, ScheduleModeWithEachLogoSet) {
  const Grid g = WorkedExampleGrid();
  std::string rows;
  for (int r = 2; r < 21; ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < 8; ++c)
      cells.push_back(g.Cell(c, r));
    rows += Row(cells);
  }
  for (const LogoCase& c : kLogoCases) {
    WriteScheduleReport(g, BannerFields(), c.logos);
    EXPECT_EQ(ReadAll(kPrintableReport),
              kSpacedHead + "<table width=100%" + c.row + kBannerAfterLogos + kTableHead + rows)
        << c.logos.left << c.logos.right;
  }
}

TEST_F(PrintableReport, ScheduleModeWithoutRowsKeepsBannerAndHeads) {
  Grid g;
  g.SetRowCount(2);
  WriteScheduleReport(g, BannerFields(), {});
  EXPECT_EQ(ReadAll(kPrintableReport),
            kSpacedHead + "<table width=100%" + kBannerAfterLogos + kTableHead);
}

TEST_F(PrintableReport, FieldTextsGoInUnchanged) {
  ScheduleInput in = BannerFields();
  in.currBalance = "<600> & more";
  in.rate = "12&nbsp";
  Grid g;
  g.SetRowCount(2);
  WriteScheduleReport(g, in, {});
  const std::string page = ReadAll(kPrintableReport);
  EXPECT_NE(
      page.find("<td align=center>12&nbsp %<td align=center>$600<td align=center>$<600> & more<td"),
      std::string::npos);
}

std::string RefinanceInputs(const std::string& logoRow) {
  return kSpacedHead + "<table width=100%" + logoRow +
         "</table><br><center><h3>Should I Refinance?</h3></center><br><br><center>"
         "<table width=100% cellspacing=0 border=1 noshade=1 >"
         "<tr><th colspan=6 align=center bgcolor=#CCCCCC><h3>Original Loan "
         "Information</h3></th></tr>"
         "<tr bgcolor=#CCCCCC><th>Loan Term<th>Interest Rate<th>Loan Amount<th>Payment<th>PMI "
         "Payment"
         "<th>Payments Made</tr>"
         "<tr><td align=center>2<td align=center>6 %<td align=center>1000<td align=center>60.00"
         "<td align=center><td align=center>12</tr></table><br><br><center>"
         "<table width=100% cellspacing=0 border=1 noshade=1 >"
         "<tr><th colspan=8 align=center bgcolor=#CCCCCC><h3>New Loan Information</h3></th></tr>"
         "<tr bgcolor=#CCCCCC><th>Loan Term<th>Interest Rate<th>Loan Amount<th>Payment<th>PMI "
         "Payment"
         "<th>Down Payment<th>Closing Costs</tr>"
         "<tr><td align=center>1<td align=center>5 %<td align=center>600<td align=center>50.00"
         "<td align=center><td align=center><td align=center>30</tr></table></center><br><br>";
}

TEST_F(PrintableReport, RefinanceModeWithEachLogoSet) {
  const std::string analysis = AnalysisCases().front().expected;
  for (const LogoCase& c : kLogoCases) {
    WriteRefinanceReport(Worked(), c.logos, '.');
    EXPECT_EQ(ReadAll(kPrintableReport), RefinanceInputs(c.row) + analysis)
        << c.logos.left << c.logos.right;
  }
}

TEST_F(PrintableReport, RefinanceModeWithBadPaymentsMadeHoldsTheInputsOnly) {
  RefinanceFields f = Worked();
  f.o_payments_made = "12x";
  WriteRefinanceReport(f, {}, '.');
  std::string expected = RefinanceInputs("");
  expected.replace(expected.find("<td align=center>12</tr>"), 24, "<td align=center>12x</tr>");
  EXPECT_EQ(ReadAll(kPrintableReport), expected);
}

TEST_F(PrintableReport, LogosPresentLooksInTheWorkingDirectory) {
  EXPECT_FALSE(LogosPresent().left);
  EXPECT_FALSE(LogosPresent().right);
  WriteAll("kyr2.bmp", "BM");
  EXPECT_FALSE(LogosPresent().left);
  EXPECT_TRUE(LogosPresent().right);
  WriteAll("kyr1.bmp", "BM");
  EXPECT_TRUE(LogosPresent().left);
}

TEST_F(PrintableReport, OnlyARegularFileNamedLikeALogoIsALogo) {
  // A directory, a named pipe (which the viewer could block on) or a device is no picture.
  ASSERT_EQ(mkdir("kyr1.bmp", 0755), 0);
  ASSERT_EQ(mkfifo("kyr2.bmp", 0600), 0);
  EXPECT_FALSE(LogosPresent().left);
  EXPECT_FALSE(LogosPresent().right);
  ASSERT_EQ(unlink("kyr2.bmp"), 0);
  ASSERT_EQ(symlink("/dev/zero", "kyr2.bmp"), 0);
  EXPECT_FALSE(LogosPresent().right);
}

TEST_F(PrintableReport, UnwritableReportThrowsAndLeavesOtherPagesAlone) {
  WriteBlankSchedulePage();
  ASSERT_EQ(mkdir(kPrintableReport, 0755), 0);
  WriteAll(std::string(kPrintableReport) + "/x", "x");
  EXPECT_THROW(WriteScheduleReport(WorkedExampleGrid(), BannerFields(), {}), Failure);
  EXPECT_THROW(WriteRefinanceReport(Worked(), {}, '.'), Failure);
  EXPECT_EQ(ReadAll(kSchedulePage).size(), 361u);
}

} // namespace
} // namespace tarvelo
