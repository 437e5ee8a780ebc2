// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/jobprinter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "calc/failure.h"
#include "filesizelimit.h"
#include "pdftext.h"
#include "print/plansheet.h"
#include "print/sheets.h"
#include "qstringprint.h"

namespace tarvelo {
namespace {

Grid Rows(int months) {
  Grid grid;
  for (int m = 1; m <= months; ++m)
    grid.SetCell(1, m + 1, std::to_string(m));
  grid.SetRowCount(months + 2);
  return grid;
}

// Prints `months` schedule rows through `job`; returns Finish's result.
bool PrintThrough(SheetPrinter& sheets, PrintJob& job, int months,
                  const SheetProgress& progress = {}) {
  bool completed = false;
  try {
    completed = sheets.PrintSchedule(job.Printer(), Rows(months), ScheduleInput(), progress);
  } catch (const Failure&) {
  }
  return job.Finish(completed);
}

class PrintJobTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QStringList Entries() const {
    return QDir(dir_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  void WritePrevious(const QString& path) const {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("previous");
  }
  static QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
  }
  // The printer the print dialog would hand over for a PDF file.
  const QPrinter& PdfTo(const QString& file) {
    chosen_.setOutputFormat(QPrinter::PdfFormat);
    chosen_.setOutputFileName(file);
    return chosen_;
  }
  bool PrintThrough(PrintJob& job, int months, const SheetProgress& progress = {}) {
    return tarvelo::PrintThrough(sheets_, job, months, progress);
  }

  QTemporaryDir dir_;
  QPrinter chosen_;
  SheetPrinter sheets_;
};

TEST_F(PrintJobTest, CompletedJobReplacesTheFileKeepingItsPermissions) {
  const QString out = Path("out.pdf");
  WritePrevious(out);
  ASSERT_EQ(::chmod(QFile::encodeName(out).constData(), 0640), 0);
  PrintJob job(PdfTo(out));
  ASSERT_TRUE(job.Ready());
  EXPECT_NE(job.Printer().outputFileName(), out); // never printed in place
  ASSERT_TRUE(PrintThrough(job, 100)) << job.Error().toStdString();
  EXPECT_TRUE(job.Error().isEmpty());
  EXPECT_GE(testsupport::PdfPages(out).size(), 2);
  EXPECT_EQ(Entries(), QStringList{"out.pdf"});
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(PrintJobTest, NewFileGetsTheUsualModeUnderTheUmask) {
  const mode_t mask = ::umask(022);
  PrintJob job(PdfTo(Path("new.pdf")));
  const bool ok = PrintThrough(job, 3);
  ::umask(mask);
  ASSERT_TRUE(ok) << job.Error().toStdString();
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(Path("new.pdf")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// A link or a pipe at the chosen name is refused, as the CSV and plan writers
// refuse it: neither written through nor replaced, and the file named.
TEST_F(PrintJobTest, LinkOrPipeAtTheTargetIsRefused) {
  WritePrevious(Path("precious.txt"));
  ASSERT_EQ(::symlink("precious.txt", QFile::encodeName(Path("out.pdf")).constData()), 0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.pdf")).constData(), 0600), 0);
  for (const char* name : {"out.pdf", "pipe.pdf"}) {
    // Refused before printing: nothing is drawn (a pipe would block the drawing).
    PrintJob job(PdfTo(Path(name)));
    EXPECT_FALSE(job.Ready()) << name;
    EXPECT_FALSE(job.Finish(true)) << name;
    EXPECT_TRUE(job.Error().contains(Path(name))) << job.Error().toStdString();
  }
  EXPECT_EQ(Contents(Path("precious.txt")), QByteArray("previous"));
  EXPECT_TRUE(QFileInfo(Path("out.pdf")).isSymLink());
  struct stat st {};
  ASSERT_EQ(::lstat(QFile::encodeName(Path("pipe.pdf")).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(Entries(), QStringList({"out.pdf", "pipe.pdf", "precious.txt"}));
}

// The plan's printout tells every page it begins, and stops when told to:
// the job then delivers nothing and the earlier file stays.
TEST_F(PrintJobTest, APlanPrintoutTellsItsPagesAndStopsWhenCancelled) {
  Plan plan;
  plan.loan.amount = 200000;
  plan.loan.annualRatePercent = 6;
  plan.loan.termMonths = 360;
  plan.firstPayment = Date{2027, 1, 1};
  const PlanResult result = RunPlan(plan);
  std::vector<std::pair<int, int>> told;
  {
    PrintJob job(PdfTo(Path("plan.pdf")));
    ASSERT_TRUE(job.Ready());
    EXPECT_TRUE(PrintPlanSheet(job.Printer(), plan, result, {}, [&](int page, int count) {
      told.emplace_back(page, count);
      return true;
    }));
    ASSERT_TRUE(job.Finish(true)) << job.Error().toStdString();
  }
  const int pages = int(testsupport::PdfPages(Path("plan.pdf")).size());
  ASSERT_EQ(int(told.size()), pages);
  for (int k = 0; k < pages; ++k) {
    EXPECT_EQ(told[size_t(k)].first, k + 1);
    EXPECT_GE(told[size_t(k)].second, told[size_t(k)].first);
  }
  const QByteArray whole = Contents(Path("plan.pdf"));
  PrintJob job(PdfTo(Path("plan.pdf")));
  ASSERT_TRUE(job.Ready());
  EXPECT_FALSE(
      PrintPlanSheet(job.Printer(), plan, result, {}, [](int page, int) { return page < 2; }));
  EXPECT_FALSE(job.Finish(false));
  EXPECT_EQ(Contents(Path("plan.pdf")), whole);
  EXPECT_EQ(Entries(), QStringList({"plan.pdf"}));
}

// A job that does not deliver leaves no half-written file, keeps the previous
// one, and says so naming the file.
struct UndeliveredCase {
  const char* name;
  friend void PrintTo(const UndeliveredCase& c, std::ostream* os) { *os << c.name; }
  std::function<bool(SheetPrinter&, PrintJob&)> run; // returns Finish's result
};

class UndeliveredJobTest : public PrintJobTest,
                           public ::testing::WithParamInterface<UndeliveredCase> {};

TEST_P(UndeliveredJobTest, KeepsThePreviousFileAndSaysWhy) {
  const QString out = Path("out.pdf");
  WritePrevious(out);
  {
    PrintJob job(PdfTo(out));
    ASSERT_TRUE(job.Ready());
    EXPECT_FALSE(GetParam().run(sheets_, job));
    EXPECT_TRUE(job.Error().contains(out)) << job.Error().toStdString();
  }
  EXPECT_EQ(Contents(out), QByteArray("previous"));
  EXPECT_EQ(Entries(), QStringList{"out.pdf"});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UndeliveredJobTest,
    ::testing::Values(UndeliveredCase{"CancelledOnPageTwo",
                                      [](SheetPrinter& sheets, PrintJob& job) {
                                        return PrintThrough(sheets, job, 300,
                                                            [](int page, int) { return page < 2; });
                                      }},
                      UndeliveredCase{"CancelledBeforeTheFirstPage",
                                      [](SheetPrinter& sheets, PrintJob& job) {
                                        return PrintThrough(sheets, job, 300,
                                                            [](int, int) { return false; });
                                      }},
                      // A full disk, as a file size limit: the printer's end does not see it.
                      UndeliveredCase{"DiskFull",
                                      [](SheetPrinter& sheets, PrintJob& job) {
                                        const testsupport::FileSizeLimit disk(8192);
                                        return PrintThrough(sheets, job, 300);
                                      }},
                      UndeliveredCase{
                          "FailedElsewhere",
                          [](SheetPrinter&, PrintJob& job) { return job.Finish(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A drawing that fails part-way through a PDF file: the earlier file stays,
// nothing is left beside it, and the drawing's own reason is what is told.
TEST_F(PrintJobTest, PdfFileDrawingThatFailsKeepsThePreviousFile) {
  const QString out = Path("out.pdf");
  WritePrevious(out);
  const std::optional<QString> error = PrintPdfFile(out, [](QPrinter& printer) {
    QPainter painter(&printer);
    painter.drawText(10, 10, QStringLiteral("half"));
    printer.newPage();
    throw Failure("stopped on page two");
  });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, QStringLiteral("stopped on page two"));
  EXPECT_EQ(Contents(out), QByteArray("previous"));
  EXPECT_EQ(Entries(), QStringList{"out.pdf"});

  EXPECT_EQ(PrintPdfFile(out,
                         [](QPrinter& printer) {
                           QPainter painter(&printer);
                           painter.drawText(10, 10, QStringLiteral("whole"));
                         }),
            std::nullopt);
  EXPECT_TRUE(Contents(out).startsWith("%PDF"));
  EXPECT_EQ(Entries(), QStringList{"out.pdf"});
}

// Only a printout whose trailer points at its own index is delivered: bytes
// lost on the way shift the index away from where the writer counted it.
TEST_F(PrintJobTest, OnlyAWholePdfIsDelivered) {
  const std::string body = "%PDF-1.4\n" + std::string(100, 'x') + "\n";
  const std::string index = "xref\n0 1\n0000000000 65535 f \ntrailer\n<< >>\n";
  const std::string at = std::to_string(body.size());
  const auto trailer = [](const std::string& offset) {
    return "startxref\n" + offset + "\n%%EOF\n";
  };
  struct Case {
    const char* name;
    std::string bytes;
    bool whole;
  };
  const Case cases[] = {
      {"whole", body + index + trailer(at), true},
      {"cut short", body + index + "startxref\n" + at, false},
      {"bytes lost before the index", body.substr(3) + index + trailer(at), false},
      {"index past the end", body + index + trailer("99999"), false},
      {"offset beyond any number", body + index + trailer(std::string(40, '9')), false},
      {"no offset", body + index + "startxref\n%%EOF\n", false},
  };
  for (const Case& c : cases) {
    const QString out = Path("out.pdf");
    WritePrevious(out);
    PrintJob job(PdfTo(out));
    ASSERT_TRUE(sheets_.PrintSchedule(job.Printer(), Rows(1), ScheduleInput())) << c.name;
    {
      QFile printed(job.Printer().outputFileName()); // as if the printer had written these
      ASSERT_TRUE(printed.open(QIODevice::WriteOnly | QIODevice::Truncate)) << c.name;
      printed.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
    }
    EXPECT_EQ(job.Finish(true), c.whole) << c.name;
    EXPECT_EQ(Contents(out), c.whole ? QByteArray::fromStdString(c.bytes) : QByteArray("previous"))
        << c.name;
    EXPECT_EQ(Entries(), QStringList{"out.pdf"}) << c.name;
  }
}

// Printed whole, then abandoned: the temporary goes with the job.
TEST_F(PrintJobTest, UnfinishedJobLeavesNothingBehind) {
  const QString out = Path("out.pdf");
  WritePrevious(out);
  {
    PrintJob job(PdfTo(out));
    ASSERT_TRUE(sheets_.PrintSchedule(job.Printer(), Rows(3), ScheduleInput()));
  }
  EXPECT_EQ(Contents(out), QByteArray("previous"));
  EXPECT_EQ(Entries(), QStringList{"out.pdf"});
}

TEST_F(PrintJobTest, FolderThatCannotTakeTheFileIsToldBeforePrinting) {
  PrintJob job(PdfTo(Path("missing/out.pdf")));
  EXPECT_FALSE(job.Ready());
  EXPECT_FALSE(job.Finish(false));
  EXPECT_TRUE(job.Error().contains("missing/out.pdf")) << job.Error().toStdString();
  EXPECT_TRUE(job.Error().contains("No such file or directory")) << job.Error().toStdString();
}

} // namespace
} // namespace tarvelo
