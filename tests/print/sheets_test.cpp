// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>

#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "calc/failure.h"
#include "pdftext.h"
#include "print/labels.h"
#include "print/sheets.h"
#include "qstringprint.h"
#include "scratchdir.h"
#include "workedexample.h"

namespace tarvelo {
namespace {

using testsupport::PdfImageCount;
using testsupport::PdfPages;

const QStringList kScheduleHeadings = {
    "Additional Combined Principal",
    "Year Month Payment Payment Payment Principal Interest Balance"};

// The worked example: 600 at 12 % over one year with 50 a month extra.
Grid WorkedExample() {
  Grid grid;
  const std::vector<std::pair<int, std::vector<std::string>>> rows = {
      {2, {"", "", "", "", "", "", "", "$ 600"}},
      {3, {"", " 1", "$ 53.31", "$ 50.00", "$ 103.31", "$ 97.31", "$ 6.00", "$ 502.69"}},
      {4, {"", " 2", "$ 53.31", "$ 50.00", "$ 103.31", "$ 98.28", "$ 5.03", "$ 404.41"}},
      {5, {"", " 3", "$ 53.31", "$ 50.00", "$ 103.31", "$ 99.27", "$ 4.04", "$ 305.14"}},
      {6, {"", " 4", "$ 53.31", "$ 50.00", "$ 103.31", "$ 100.26", "$ 3.05", "$ 204.89"}},
      {7, {"", " 5", "$ 53.31", "$ 50.00", "$ 103.31", "$ 101.26", "$ 2.05", "$ 103.62"}},
      {8, {"", " 6", "$ 53.31", "$ 50.00", "$ 103.31", "$ 102.27", "$ 1.04", "$ 1.35"}},
      {9, {"", " 7", "$ 1.37", "$ 50.00", "$ 1.37", "$ 1.35", "$ 0.01", "$ 0.00"}},
      {11, {"Totals", "7", "", "", "$ 621.22", "$ 600.00", "$ 21.22", ""}},
      {13, {"Without", "12", "", "", "$ 639.71", "$ 600.00", "$ 39.71", ""}},
      {14, {"Extra"}},
      {15, {"Savings", "05 Mths", "", "", "", "", "$ 18.49", ""}},
      {16, {"", "0.42 Yrs"}},
  };
  for (const auto& [row, cells] : rows)
    for (int c = 0; c < static_cast<int>(cells.size()); ++c)
      grid.SetCell(c, row, cells[c]);
  grid.SetRowCount(21);
  return grid;
}

ScheduleInput WorkedExampleInput() {
  return testsupport::WorkedScheduleInput();
}

// A schedule of `months` rows whose month column numbers the rows, so every
// body line of the printout can be told apart.
Grid NumberedRows(int months) {
  Grid grid;
  for (int m = 1; m <= months; ++m) {
    grid.SetCell(1, m + 1, std::to_string(m));
    grid.SetCell(7, m + 1, "$ " + std::to_string(1000 - m) + ".00");
  }
  grid.SetRowCount(months + 2);
  return grid;
}

QString NumberedLine(int m) {
  return QString("%1 $ %2.00").arg(m).arg(1000 - m);
}

RefinanceFields RefinanceExample() {
  RefinanceFields f;
  f.o_term = "2";
  f.o_rate = "6";
  f.o_amount = "1300";
  f.o_payment = "60.00";
  f.o_pmi = "0";
  f.o_payments_made = "12";
  f.n_term = "1";
  f.n_rate = "5";
  f.n_amount = "580";
  f.n_payment = "50.00";
  f.n_pmi = "";
  f.n_downpayment = "";
  f.n_closing = "30";
  f.n_length = "1";
  return f;
}

Grid RefinanceGrid(int rowCount = 5) {
  Grid grid;
  FillRefinanceSheetLabels(grid, "30", "15");
  grid.SetRowCount(rowCount);
  return grid;
}

class FailingPrinter : public QPrinter {
public:
  using QPrinter::QPrinter;
  bool newPage() override { return false; }
};

// Each test prints into, and reads logos from, its own scratch directory.
class SheetTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.Entered()); }

  QString NextPdf() { return dir_.FilePath(QString("sheet%1.pdf").arg(++printed_)); }

  static void SetUpPdf(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
  }

  QList<QStringList> Schedule(const Grid& grid, const ScheduleInput& in) {
    QPrinter printer(QPrinter::HighResolution);
    lastPdf_ = NextPdf();
    SetUpPdf(printer, lastPdf_);
    sheets_.PrintSchedule(printer, grid, in);
    return PdfPages(lastPdf_);
  }

  QList<QStringList> Refinance(const RefinanceFields& f, const Grid& grid = RefinanceGrid(),
                               char sep = '.') {
    QPrinter printer(QPrinter::HighResolution);
    lastPdf_ = NextPdf();
    SetUpPdf(printer, lastPdf_);
    sheets_.PrintRefinance(printer, grid, f, sep);
    return PdfPages(lastPdf_);
  }

  // The lines of a refinance sheet below its column headings.
  QStringList RefinanceBody(const RefinanceFields& f, const Grid& grid = RefinanceGrid(),
                            char sep = '.') {
    const auto pages = Refinance(f, grid, sep);
    if (pages.size() != 1)
      return {"unexpected page count " + QString::number(pages.size())};
    const qsizetype head = pages[0].indexOf("Loan Loan");
    if (head < 0)
      return {"no column headings"};
    return pages[0].mid(head + 1);
  }

  testsupport::ScratchWorkingDir dir_;
  QString lastPdf_;
  int printed_ = 0;
  SheetPrinter sheets_;
};

// ---- schedule sheet -------------------------------------------------------

struct SummaryCase {
  const char* name;
  friend void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }
  const char *amount, *currBalance, *extraMonthly, *extraAnnual;
  QStringList lines; // the summary block, in order
};

class ScheduleSummaryTest : public SheetTest, public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(ScheduleSummaryTest, PrintsTheFieldsAsTyped) {
  const SummaryCase& p = GetParam();
  ScheduleInput in = WorkedExampleInput();
  in.amount = p.amount;
  in.currBalance = p.currBalance;
  in.extraMonthly = p.extraMonthly;
  in.extraAnnual = p.extraAnnual;
  const auto pages = Schedule(Grid(), in);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(pages[0], p.lines + kScheduleHeadings) << pages[0].join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ScheduleSummaryTest,
    ::testing::Values(
        SummaryCase{"NewLoanNoExtras",
                    "600",
                    "600",
                    "",
                    "",
                    {"Loan Amount: 600", "Monthly Payment: 53.31",
                     "Additional Monthly Payment: none", "Additional Annual Payment: none"}},
        SummaryCase{"PartlyPaidWithExtras",
                    "600",
                    "450",
                    "50",
                    "100",
                    {"Loan Amount: 600", "Monthly Payment: 53.31", "Starting Balance: 450",
                     "Additional Monthly Payment: 50", "Additional Annual Payment: 100"}},
        SummaryCase{"BalanceDiffersByABlank",
                    "600",
                    "600 ",
                    "",
                    "25",
                    {"Loan Amount: 600", "Monthly Payment: 53.31", "Starting Balance: 600",
                     "Additional Monthly Payment: none", "Additional Annual Payment: 25"}},
        SummaryCase{"TextsNotReformatted",
                    "1,000.5",
                    "1,000.5",
                    "12.5%",
                    "-3",
                    {"Loan Amount: 1,000.5", "Monthly Payment: 53.31",
                     "Additional Monthly Payment: 12.5%", "Additional Annual Payment: -3"}}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return info.param.name; });

TEST_F(SheetTest, SchedulePrintsAllEightColumnsOfEveryRow) {
  const auto pages = Schedule(WorkedExample(), WorkedExampleInput());
  ASSERT_EQ(pages.size(), 1);
  const QStringList expected =
      QStringList{"Loan Amount: 600", "Monthly Payment: 53.31", "Additional Monthly Payment: 50",
                  "Additional Annual Payment: none"} +
      kScheduleHeadings +
      QStringList{"$ 600",
                  "1 $ 53.31 $ 50.00 $ 103.31 $ 97.31 $ 6.00 $ 502.69",
                  "2 $ 53.31 $ 50.00 $ 103.31 $ 98.28 $ 5.03 $ 404.41",
                  "3 $ 53.31 $ 50.00 $ 103.31 $ 99.27 $ 4.04 $ 305.14",
                  "4 $ 53.31 $ 50.00 $ 103.31 $ 100.26 $ 3.05 $ 204.89",
                  "5 $ 53.31 $ 50.00 $ 103.31 $ 101.26 $ 2.05 $ 103.62",
                  "6 $ 53.31 $ 50.00 $ 103.31 $ 102.27 $ 1.04 $ 1.35",
                  "7 $ 1.37 $ 50.00 $ 1.37 $ 1.35 $ 0.01 $ 0.00",
                  "Totals 7 $ 621.22 $ 600.00 $ 21.22",
                  "Without 12 $ 639.71 $ 600.00 $ 39.71",
                  "Extra",
                  "Savings 05 Mths $ 18.49",
                  "0.42 Yrs"};
  EXPECT_EQ(pages[0], expected) << pages[0].join(" | ").toStdString();
}

TEST_F(SheetTest, ScheduleIgnoresTheGridsHeadingRows) {
  // Straight back from refinance mode: "Current"/"New" in rows 0 and 1, the
  // labels in the body rows.
  Grid grid;
  FillRefinanceSheetLabels(grid, "30", "30");
  const auto pages = Schedule(grid, WorkedExampleInput());
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(pages[0].mid(4), (kScheduleHeadings + QStringList{"Full Length of", "Loan Savings:"}));
}

TEST_F(SheetTest, LongScheduleRepeatsTheHeadingsOnEveryPage) {
  constexpr int kMonths = 240;
  const auto pages = Schedule(NumberedRows(kMonths), WorkedExampleInput());
  ASSERT_GE(pages.size(), 3);
  QStringList body;
  for (qsizetype p = 0; p < pages.size(); ++p) {
    const qsizetype head = pages[p].indexOf(kScheduleHeadings[1]);
    ASSERT_EQ(head, p == 0 ? 5 : 1) << "page " << p;
    EXPECT_EQ(pages[p][head - 1], kScheduleHeadings[0]) << "page " << p;
    EXPECT_FALSE(pages[p].mid(head + 1).isEmpty()) << "page " << p << " has no rows";
    body += pages[p].mid(head + 1);
  }
  QStringList expected;
  for (int m = 1; m <= kMonths; ++m)
    expected << NumberedLine(m);
  EXPECT_EQ(body, expected);
}

TEST_F(SheetTest, PageFilledByTheLastRowAddsAPageOfHeadingsOnly) {
  // How many rows fill the first page, found by printing a long schedule.
  const auto longRun = Schedule(NumberedRows(200), WorkedExampleInput());
  ASSERT_GE(longRun.size(), 2);
  const int firstPageRows = static_cast<int>(longRun[0].size()) - 6; // 4 summary lines, 2 headings
  ASSERT_EQ(longRun[0].back(), NumberedLine(firstPageRows));

  const auto exact = Schedule(NumberedRows(firstPageRows), WorkedExampleInput());
  ASSERT_EQ(exact.size(), 2);
  EXPECT_EQ(exact[0].back(), NumberedLine(firstPageRows));
  EXPECT_EQ(exact[1], kScheduleHeadings);

  const auto oneShort = Schedule(NumberedRows(firstPageRows - 1), WorkedExampleInput());
  ASSERT_EQ(oneShort.size(), 1);
  EXPECT_EQ(oneShort[0].back(), NumberedLine(firstPageRows - 1));
}

// The geometry is in 600 dpi units whatever resolution the caller's printer
// was made with: the same sheet breaks its pages at the same rows.
TEST_F(SheetTest, SheetLayoutDoesNotDependOnThePrintersResolution) {
  QList<QList<QStringList>> runs;
  for (auto mode :
       {QPrinter::ScreenResolution, QPrinter::PrinterResolution, QPrinter::HighResolution}) {
    QPrinter printer(mode);
    lastPdf_ = NextPdf();
    SetUpPdf(printer, lastPdf_);
    sheets_.PrintSchedule(printer, NumberedRows(150), WorkedExampleInput());
    EXPECT_EQ(printer.resolution(), 600);
    runs << PdfPages(lastPdf_);
  }
  ASSERT_GE(runs[0].size(), 2);
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_EQ(runs[0], runs[2]);
}

// What lies under the left logo's name.
enum class LeftLogo { None, Picture, Corrupt, Fifo, Device, Oversized };

struct LogoCase {
  const char* name;
  friend void PrintTo(const LogoCase& c, std::ostream* os) { *os << c.name; }
  LeftLogo left;
  bool right;
  int images;
};

class ScheduleLogoTest : public SheetTest, public ::testing::WithParamInterface<LogoCase> {};

// Only regular files of bounded size are read as logos: a pipe with no writer
// would hang the print, a device would be read without end.
TEST_P(ScheduleLogoTest, DrawsTheLogosThatLoad) {
  const LogoCase& p = GetParam();
  QImage picture(60, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  if (p.right) {
    ASSERT_TRUE(picture.save("kyr2.bmp", "BMP"));
  }
  switch (p.left) {
  case LeftLogo::None:
    break;
  case LeftLogo::Picture:
    ASSERT_TRUE(picture.save("kyr1.bmp", "BMP"));
    break;
  case LeftLogo::Corrupt: {
    QFile bad("kyr1.bmp");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("BM this is not a picture");
    break;
  }
  case LeftLogo::Fifo:
    ASSERT_EQ(::mkfifo("kyr1.bmp", 0600), 0);
    break;
  case LeftLogo::Device:
    ASSERT_EQ(::symlink("/dev/zero", "kyr1.bmp"), 0);
    break;
  case LeftLogo::Oversized: {
    // A good picture with trailing bytes past the cap (sparse, no disk used).
    ASSERT_TRUE(picture.save("kyr1.bmp", "BMP"));
    QFile big("kyr1.bmp");
    ASSERT_TRUE(big.resize((qint64(16) << 20) + 1));
    break;
  }
  }
  const auto pages = Schedule(WorkedExample(), WorkedExampleInput());
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(pages[0].front(), "Loan Amount: 600");
  EXPECT_EQ(pages[0].back(), "0.42 Yrs");
  EXPECT_EQ(PdfImageCount(lastPdf_), p.images);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ScheduleLogoTest,
    ::testing::Values(LogoCase{"None", LeftLogo::None, false, 0},
                      LogoCase{"LeftOnly", LeftLogo::Picture, false, 1},
                      LogoCase{"RightOnly", LeftLogo::None, true, 1},
                      LogoCase{"Both", LeftLogo::Picture, true, 2},
                      LogoCase{"UnreadableLeft", LeftLogo::Corrupt, true, 1},
                      LogoCase{"LeftIsANamedPipe", LeftLogo::Fifo, true, 1},
                      LogoCase{"LeftIsADevice", LeftLogo::Device, true, 1},
                      LogoCase{"LeftOverTheCap", LeftLogo::Oversized, true, 1}),
    [](const ::testing::TestParamInfo<LogoCase>& info) { return info.param.name; });

TEST_F(SheetTest, EmptyScheduleHasHeadingsAndNoRows) {
  const auto pages = Schedule(Grid(), WorkedExampleInput());
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(pages[0].mid(4), kScheduleHeadings);
}

// ---- failures -------------------------------------------------------------

TEST_F(SheetTest, PrinterThatCannotStartThrows) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPdf(printer, dir_.FilePath("no/such/dir/out.pdf"));
  EXPECT_THROW(sheets_.PrintSchedule(printer, WorkedExample(), WorkedExampleInput()), Failure);
  EXPECT_THROW(sheets_.PrintRefinance(printer, RefinanceGrid(), RefinanceExample(), '.'), Failure);
}

TEST_F(SheetTest, FailedPageEndsTheJobAndLeavesNoHalfFile) {
  FailingPrinter printer(QPrinter::HighResolution);
  const QString file = NextPdf();
  SetUpPdf(printer, file);
  EXPECT_THROW(sheets_.PrintSchedule(printer, NumberedRows(300), WorkedExampleInput()), Failure);
  EXPECT_NE(printer.printerState(), QPrinter::Active);
  EXPECT_FALSE(QFile::exists(file));

  // The same printer object takes the next job.
  QPrinter good(QPrinter::HighResolution);
  SetUpPdf(good, file);
  sheets_.PrintSchedule(good, WorkedExample(), WorkedExampleInput());
  EXPECT_EQ(PdfPages(file).size(), 1);
}

// The hook hears of every page in order, each time with the count the sheet
// then prints, including a last page of headings only.
TEST_F(SheetTest, ProgressCountsThePagesAsPrinted) {
  const int firstPageRows =
      static_cast<int>(Schedule(NumberedRows(200), WorkedExampleInput())[0].size()) - 6;
  for (int months : {0, 1, firstPageRows - 1, firstPageRows, 240, 1000}) {
    std::vector<std::pair<int, int>> calls;
    QPrinter printer(QPrinter::HighResolution);
    lastPdf_ = NextPdf();
    SetUpPdf(printer, lastPdf_);
    EXPECT_TRUE(sheets_.PrintSchedule(printer, NumberedRows(months), WorkedExampleInput(),
                                      [&](int page, int count) {
                                        calls.emplace_back(page, count);
                                        return true;
                                      }));
    const int pages = static_cast<int>(PdfPages(lastPdf_).size());
    ASSERT_EQ(static_cast<int>(calls.size()), pages) << months << " months";
    for (int i = 0; i < pages; ++i)
      EXPECT_EQ(calls[i], std::make_pair(i + 1, pages)) << months << " months";
  }
  std::vector<int> refinancePages;
  QPrinter printer(QPrinter::HighResolution);
  SetUpPdf(printer, NextPdf());
  EXPECT_TRUE(sheets_.PrintRefinance(printer, RefinanceGrid(), RefinanceExample(), '.',
                                     [&](int page, int count) {
                                       refinancePages.push_back(page * 100 + count);
                                       return true;
                                     }));
  EXPECT_EQ(refinancePages, std::vector<int>{101});
}

TEST_F(SheetTest, CancelledSheetEndsTheJobAndLeavesNoFile) {
  QPrinter printer(QPrinter::HighResolution);
  const QString file = NextPdf();
  SetUpPdf(printer, file);
  int asked = 0;
  EXPECT_FALSE(
      sheets_.PrintSchedule(printer, NumberedRows(1000), WorkedExampleInput(), [&](int page, int) {
        ++asked;
        return page < 3;
      }));
  EXPECT_EQ(asked, 3);
  EXPECT_NE(printer.printerState(), QPrinter::Active);
  EXPECT_FALSE(QFile::exists(file));
  // The next sheet prints as usual.
  EXPECT_EQ(Schedule(WorkedExample(), WorkedExampleInput()).size(), 1);
}

TEST_F(SheetTest, ImpossibleRowCountIsRefusedBeforeAnyPage) {
  Grid grid;
  grid.SetRowCount(2'000'000'000);
  QPrinter printer(QPrinter::HighResolution);
  const QString file = NextPdf();
  SetUpPdf(printer, file);
  EXPECT_THROW(sheets_.PrintSchedule(printer, grid, WorkedExampleInput()), Failure);
  EXPECT_FALSE(QFile::exists(file));
}

TEST_F(SheetTest, ColumnWidthsAddingUpToNothingAreRefused) {
  Grid grid;
  for (int c = 0; c < grid.ColCount(); ++c)
    grid.SetColWidth(c, 0);
  QPrinter printer(QPrinter::HighResolution);
  SetUpPdf(printer, NextPdf());
  EXPECT_THROW(sheets_.PrintRefinance(printer, grid, RefinanceExample(), '.'), Failure);
}

// ---- refinance sheet ------------------------------------------------------

TEST_F(SheetTest, RefinanceTitleBlockAndHeadings) {
  RefinanceFields f = RefinanceExample();
  f.o_term = "30";
  f.o_rate = "6.5";
  f.o_amount = "100000";
  f.o_payment = "599.55";
  const auto pages = Refinance(f);
  ASSERT_EQ(pages.size(), 1);
  ASSERT_GE(pages[0].size(), 6);
  EXPECT_EQ(pages[0].mid(0, 6),
            (QStringList{"Should I Refinance?", "Original Loan Information",
                         "Term Interest Rate Loan Amount Payment PMI Payment Payments made to Date",
                         // PMI "0" and payments made "12" run together.
                         "30Yrs. 6.5 % $ 100000 $ 599.55 $ 012", "Current New Savings/Loss",
                         "Loan Loan"}));
}

TEST_F(SheetTest, RefinanceFiguresBesideTheirLabels) {
  EXPECT_EQ(
      RefinanceBody(RefinanceExample()),
      (QStringList{"Full Length of", "Loan Savings:", "Total Payments $ 720.00 $ 600.00 $ 120.00",
                   "PMI Costs", "Payoff Amount", "Amount put down $ 0.00 ( $ 0.00 )",
                   "+ Closing Costs $ 30.00 ( $ -30.00 )", "Totals $ 720.00 $ 600.00 $ 120.00",
                   "Break Even Point: 3.00 Months or 0.25 Years", "Monthly Savings $ 10.00"}));
}

struct FigureCase {
  const char* name;
  friend void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }
  void (*change)(RefinanceFields&);
  QStringList present; // whole lines of the body
  QStringList absent;  // texts found on no line
};

class RefinanceFigureTest : public SheetTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(RefinanceFigureTest, ShowsWhatTheComparisonWorksOut) {
  RefinanceFields f = RefinanceExample();
  GetParam().change(f);
  const QStringList body = RefinanceBody(f);
  for (const QString& line : GetParam().present)
    EXPECT_TRUE(body.contains(line))
        << line.toStdString() << " not in: " << body.join(" | ").toStdString();
  for (const QString& text : GetParam().absent)
    EXPECT_FALSE(body.join("\n").contains(text))
        << text.toStdString() << " in: " << body.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RefinanceFigureTest,
    ::testing::Values(
        FigureCase{"WithPmi",
                   [](RefinanceFields& f) { f.o_pmi = "5", f.n_pmi = "2"; },
                   {"Break Even Point: 2.31 Months or 0.19 Years", "Monthly Savings $ 13.00"},
                   {}},
        FigureCase{"Loss",
                   [](RefinanceFields& f) { f.n_payment = "70.00"; },
                   {"Total Payments $ 720.00 $ 840.00 ( $ -120.00 )",
                    "Totals $ 720.00 $ 840.00 ( $ -120.00 )",
                    "Break Even Point: -3.00 Months or -0.25 Years",
                    "Monthly Savings ( $ -10.00 )"},
                   {}},
        FigureCase{"DownPaymentLowersTheTotals",
                   [](RefinanceFields& f) { f.n_downpayment = "100"; },
                   {"Amount put down $ 100.00 ( $ -100.00 )", "Totals $ 720.00 $ 700.00 $ 20.00",
                    "Total Payments $ 720.00 $ 600.00 $ 120.00"},
                   {}},
        FigureCase{
            "PaymentsMadeNotWhole",
            [](RefinanceFields& f) { f.o_payments_made = "12x"; },
            {"Total Payments", "Totals", "Amount put down", "Break Even Point:", "Monthly Savings"},
            {"$"}},
        FigureCase{"NewTermNotWhole",
                   [](RefinanceFields& f) {
                     f.n_term = "1.5";
                     f.n_length = "1.5";
                   },
                   {"Total Payments $ 720.00 $ 900.00 ( $ -180.00 )",
                    "Break Even Point:", "Monthly Savings"},
                   {"Months", "$ 10.00"}},
        FigureCase{"NoMonthlySaving",
                   [](RefinanceFields& f) { f.n_payment = "60.00"; },
                   {"Break Even Point:", "Monthly Savings $ 0.00"},
                   {"Months"}}),
    [](const ::testing::TestParamInfo<FigureCase>& info) { return info.param.name; });

TEST_F(SheetTest, RefinanceFiguresUseTheRegionalSeparator) {
  const QStringList body = RefinanceBody(RefinanceExample(), RefinanceGrid(), ',');
  EXPECT_TRUE(body.contains("Total Payments $ 720,00 $ 600,00 $ 120,00"))
      << body.join(" | ").toStdString();
  EXPECT_TRUE(body.contains("Break Even Point: 3,00 Months or 0,25 Years"))
      << body.join(" | ").toStdString();
}

// Every label is printed once, however many rows the last schedule left.
TEST_F(SheetTest, RefinanceShortTermBlockPrintedWhateverTheRowCount) {
  RefinanceFields f = RefinanceExample();
  f.n_length = "15";
  for (int rowCount : {1, 5, 500}) {
    const QStringList body = RefinanceBody(f, RefinanceGrid(rowCount));
    ASSERT_GE(body.size(), 18) << "row count " << rowCount << ": "
                               << body.join(" | ").toStdString();
    EXPECT_EQ(body.front(), "Full Length of") << "row count " << rowCount;
    EXPECT_EQ(body.mid(8, 8),
              (QStringList{"Possible Short Term", "Savings:", "Total Payments", "PMI Costs",
                           "Payoff Amount", "Amount put down", "+ Closing Costs", "Totals"}))
        << "row count " << rowCount;
    EXPECT_EQ(body.back(), "Monthly Savings $ 10.00") << "row count " << rowCount;
    EXPECT_EQ(body[body.size() - 2], "Break Even Point: 3.00 Months or 0.25 Years")
        << "row count " << rowCount;
    EXPECT_EQ(body.count("Totals $ 720.00 $ 600.00 $ 120.00"), 1);
  }
}

TEST_F(SheetTest, RefinanceIgnoresScheduleCellsLeftInTheGrid) {
  Grid grid = WorkedExample();
  FillRefinanceSheetLabels(grid, "1", "1");
  grid.SetCell(0, 6, "Totals 999"); // a later schedule run overwrote the labels
  grid.SetCell(4, 9, "$ 1.37");
  const QStringList body = RefinanceBody(RefinanceExample(), grid);
  EXPECT_FALSE(body.join("\n").contains("999"));
  EXPECT_FALSE(body.join("\n").contains("$ 1.37"));
  EXPECT_TRUE(body.contains("Total Payments $ 720.00 $ 600.00 $ 120.00"));
}

} // namespace
} // namespace tarvelo
