// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/viewer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include "calc/payment.h"
#include "calc/schedule.h"
#include "pdftext.h"
#include "report/pages.h"
#include "report/safedocument.h"
#include "report_support.h"
#include "tests/calc/loans.h"

#ifndef TARVELO_SCREENSHOT_DIR
#define TARVELO_SCREENSHOT_DIR "screenshots"
#endif

namespace tarvelo {
namespace {

using testing::ReadAll;
using testing::WriteAll;
using testsupport::PdfPageCount;
using testsupport::PdfPageText;

class Viewer : public testing::ScratchDir {
protected:
  void SetUp() override {
    ScratchDir::SetUp();
    viewer_.resize(640, 300);
    viewer_.show();
  }
  QImage Shot() { return viewer_.grab().toImage(); }
  // Loads and waits, the event loop running, until the page is in whole.
  bool LoadAndWait(const char* name) {
    if (!viewer_.LoadFromFile(QString::fromLatin1(name)))
      return false;
    QElapsedTimer clock;
    clock.start();
    while (viewer_.Loading() && clock.elapsed() < 10000)
      QApplication::processEvents();
    QApplication::processEvents();
    return !viewer_.Loading();
  }
  // The colour of the first character of `text` on the rich page shown.
  QColor TextColour(const char* text) {
    const QTextCursor c = viewer_.Document()->find(QString::fromUtf8(text));
    EXPECT_FALSE(c.isNull()) << text;
    return c.charFormat().foreground().color();
  }
  ReportViewer viewer_;
};

RefinanceFields Worked(const char* newPayment) {
  RefinanceFields f = WorkedRefinance();
  f.n_payment = newPayment;
  return f;
}

// A schedule as the calculator fills it: $ 200,000 at 6 %, by default with
// $ 50 extra a month.
Grid Schedule(const char* years, const char* extra = "50") {
  ScheduleInput in;
  in.term = years;
  in.rate = "6";
  in.amount = in.currBalance = "200000";
  in.extraMonthly = extra;
  in.extraAnnual = "0";
  in.plainPayment = LoanPayment(in.rate, false, in.term, in.amount);
  Grid g;
  FillSchedule(g, in);
  return g;
}

Grid RowsOfMonths(int months) {
  Grid g;
  g.SetRowCount(2 + months);
  for (int r = 2; r < g.RowCount(); ++r)
    g.SetCell(1, r, "m" + std::to_string(r - 1));
  return g;
}

bool HasColour(const QImage& img, QRgb rgb) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
        return true;
  return false;
}

const QColor kGrey(0xCC, 0xCC, 0xCC);

// A line of the heading band: grey across half the image at least (text
// smoothing alone leaves grey pixels here and there).
bool HasGreyBand(const QImage& img) {
  for (int y = 0; y < img.height(); ++y) {
    int run = 0;
    for (int x = 0; x < img.width() && run < img.width() / 2; ++x)
      run = img.pixelColor(x, y) == kGrey ? run + 1 : 0;
    if (run >= img.width() / 2)
      return true;
  }
  return false;
}

TEST_F(Viewer, SchedulePageShowsBlankSpacerCellsAndGreyHeadings) {
  WriteBlankSchedulePage();
  const std::string before = ReadAll(kSchedulePage);
  ASSERT_TRUE(viewer_.LoadFromFile(kSchedulePage));
  EXPECT_EQ(viewer_.LoadedFile(), QString(kSchedulePage));
  EXPECT_EQ(ReadAll(kSchedulePage), before); // normalised in memory only
  ASSERT_NE(viewer_.Table(), nullptr);

  const QString text = viewer_.PageText();
  EXPECT_FALSE(text.contains(QLatin1String("&nbsp"))) << text.toStdString();
  EXPECT_TRUE(text.startsWith(
      QLatin1String("\t\t\tAdditional\tCombined\t\t\tPrincipal\n"
                    "Year\tMonth\tPayment\tPayment\tPayment\tPrincipal\tInterest\tBalance\n")))
      << text.toStdString();
  const QImage shot = Shot();
  EXPECT_EQ(shot.pixelColor(20, 12), kGrey);                // upper heading row, first cell
  EXPECT_EQ(shot.pixelColor(shot.width() - 30, 30), kGrey); // lower heading row, last cell
  EXPECT_EQ(shot.pixelColor(4, 12), QColor(Qt::white));     // the page's margin
  EXPECT_EQ(shot.pixelColor(20, shot.height() - 20), QColor(Qt::white));
}

// Eight full-width columns fit the window's viewer: no horizontal scroll bar.
TEST_F(Viewer, FullWidthScheduleNeedsNoHorizontalScrolling) {
  Grid grid;
  grid.SetRowCount(4);
  const char* row[] = {" 1",       "12",       "$ 53.31", "$ 50.00",
                       "$ 103.31", "$ 100.26", "$ 6.00",  "$ 502.69"};
  for (int c = 0; c < 8; ++c)
    grid.SetCell(c, 2, row[c]);
  WriteSchedulePage(grid);
  viewer_.resize(658, 300); // the viewer of the window at its narrowest
  ASSERT_TRUE(LoadAndWait(kSchedulePage));
  EXPECT_EQ(viewer_.View()->horizontalScrollBar()->maximum(), 0);
}

TEST_F(Viewer, VerdictIsGreenOrRed) {
  struct Case {
    const char* newPayment;
    const char* verdict;
    QColor colour;
  };
  const Case cases[] = {{"50.00", "Yes!, go ahead and refinance", QColor(0x00, 0x99, 0x00)},
                        {"70.00", "Do not refinance at this time.", QColor(0x99, 0x00, 0x00)}};
  for (const Case& c : cases) {
    WriteRefinancePage(Worked(c.newPayment), '.');
    ASSERT_TRUE(viewer_.LoadFromFile(kRefinancePage));
    EXPECT_EQ(viewer_.Table(), nullptr); // not a schedule: rich text as it was
    EXPECT_EQ(TextColour(c.verdict), c.colour) << c.verdict;
    const QTextCursor at = viewer_.Document()->find(QString::fromUtf8(c.verdict));
    EXPECT_TRUE(at.charFormat().font().bold() || at.charFormat().fontWeight() >= QFont::Bold);
    EXPECT_TRUE(HasColour(Shot(), c.colour.rgb())) << c.verdict;
    EXPECT_FALSE(viewer_.PageText().contains(QLatin1String("&nbsp")));
  }
}

TEST_F(Viewer, FilesThatCannotBeReadKeepThePageShown) {
  WriteBlankSchedulePage();
  ASSERT_TRUE(viewer_.LoadFromFile(kSchedulePage));
  const QString shown = viewer_.PageText();
  ASSERT_EQ(::mkfifo("pipe.html", 0600), 0);
  ASSERT_EQ(::mkdir("folder.html", 0700), 0);
  for (const char* name : {"missing.html", "pipe.html", "folder.html", "/dev/zero"}) {
    EXPECT_FALSE(viewer_.LoadFromFile(QString::fromLatin1(name))) << name;
    EXPECT_EQ(viewer_.LoadedFile(), QString(kSchedulePage)) << name;
    EXPECT_EQ(viewer_.PageText(), shown) << name;
  }
}

// Each schedule run loads a page; the pages replaced must not pile up.
TEST_F(Viewer, AReplacedPageIsFreed) {
  WriteRefinancePage(Worked("50.00"), '.');
  ASSERT_TRUE(viewer_.LoadFromFile(kRefinancePage));
  const QPointer<QTextDocument> rich = viewer_.Document();
  ASSERT_TRUE(viewer_.LoadFromFile(kRefinancePage));
  EXPECT_NE(viewer_.Document(), rich.data());
  EXPECT_TRUE(rich.isNull());

  WriteSchedulePage(RowsOfMonths(24));
  ASSERT_TRUE(viewer_.LoadFromFile(kSchedulePage));
  const QPointer<QAbstractItemModel> rows = viewer_.Table()->model();
  ASSERT_TRUE(viewer_.LoadFromFile(kSchedulePage));
  EXPECT_TRUE(rows.isNull());
}

void SaveRed(const QString& name, int width = 40, int height = 30) {
  QImage logo(width, height, QImage::Format_RGB32);
  logo.fill(QColor(0xFF, 0x00, 0x00));
  ASSERT_TRUE(logo.save(name, "BMP"));
}

TEST_F(Viewer, LogosResolveInTheWorkingDirectory) {
  SaveRed(QStringLiteral("kyr1.bmp"));
  Grid g;
  g.SetRowCount(2);
  WriteScheduleReport(g, ScheduleInput{}, LogosPresent());
  ASSERT_TRUE(viewer_.LoadFromFile(kPrintableReport));
  EXPECT_TRUE(HasColour(Shot(), qRgb(0xFF, 0x00, 0x00)));
}

// A page shows only pictures that are regular files in its own folder; what
// it names elsewhere shows as a missing picture.
TEST_F(Viewer, OnlyPicturesInThePageFolderAreLoaded) {
  ASSERT_EQ(::mkdir("sub", 0700), 0);
  SaveRed(QStringLiteral("red.bmp"));
  SaveRed(QStringLiteral("sub/red.bmp"));
  ASSERT_EQ(::symlink((QDir::currentPath() + "/sub/red.bmp").toLocal8Bit().constData(), "link.bmp"),
            0);
  { std::ofstream big("big.bmp"); } // a picture file beyond the size cap
  ASSERT_EQ(::truncate("big.bmp", 17 * 1024 * 1024), 0);
  struct Case {
    std::string src;
    bool shown;
  };
  const Case cases[] = {
      {"red.bmp", true},
      {"sub/red.bmp", false},
      {(QDir::currentPath() + "/sub/red.bmp").toStdString(), false},
      {"link.bmp", false},
      {"big.bmp", false},
      {"http://localhost/red.bmp", false},
      {"data:image/bmp;base64," +
           QByteArray::fromStdString(ReadAll("red.bmp")).toBase64().toStdString(),
       false},
  };
  for (const Case& c : cases) {
    Grid g;
    g.SetRowCount(3);
    g.SetCell(7, 2, "$ 1<img src=" + c.src + ">");
    WriteSchedulePage(g);
    ASSERT_TRUE(LoadAndWait(kSchedulePage)) << c.src;
    EXPECT_EQ(HasColour(Shot(), qRgb(0xFF, 0x00, 0x00)), c.shown) << c.src;
  }
}

long ResidentKiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
      resident = 0;
    std::fclose(f);
  }
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// A loan field's text goes into the pages unescaped: a picture naming a
// device or a named pipe must neither fill the memory nor hang the window.
TEST_F(Viewer, PicturesNamingDevicesOrPipesShowAtOnce) {
  ASSERT_EQ(::mkfifo("pipe.bmp", 0600), 0);
  const std::string cells[] = {"$ 100000<img src=/dev/zero>", "$ 100000<img src=pipe.bmp>"};
  for (const std::string& cell : cells) {
    for (bool report : {false, true}) {
      Grid g = Schedule("30");
      g.SetCell(7, 2, cell);
      ScheduleInput banner;
      banner.currBalance = cell.substr(2);
      if (report)
        WriteScheduleReport(g, banner, {});
      else
        WriteSchedulePage(g);
      const long memoryBefore = ResidentKiB();
      QElapsedTimer clock;
      clock.start();
      ::alarm(20); // a hang ends the test run instead of blocking it for ever
      ASSERT_TRUE(LoadAndWait(report ? kPrintableReport : kSchedulePage)) << cell;
      Shot();
      ::alarm(0);
      EXPECT_LT(clock.elapsed(), 1000) << cell;
      EXPECT_LT(ResidentKiB() - memoryBefore, 64 * 1024) << cell;
      EXPECT_TRUE(viewer_.PageText().contains(QLatin1String("$ 100000"))) << cell;
    }
  }
}

// The size a picture a document names was loaded at; 16 x 16 when missing.
QSize PictureSize(const QTextDocument& doc, const QString& src) {
  return doc.resource(QTextDocument::ImageResource, doc.baseUrl().resolved(QUrl(src)))
      .value<QImage>()
      .size();
}

// A small file can hold a huge picture: a picture is bounded by its pixels, each
// file is decoded once however it is named, and the pictures held together stay
// within their bound.
TEST_F(Viewer, PicturesAreBoundedByTheirDecodedSize) {
  QImage bomb(6000, 6000, QImage::Format_Mono); // 36 million pixels
  bomb.fill(0);
  ASSERT_TRUE(bomb.save(QStringLiteral("bomb.png")));
  ASSERT_LT(QFileInfo(QStringLiteral("bomb.png")).size(), 100 * 1024);
  QImage picture(1500, 1500, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QStringLiteral("fine.png")));
  ASSERT_EQ(DecodedPictureBytes(), 0);
  {
    QString markup;
    for (int i = 1; i <= 24; ++i)
      markup += QStringLiteral("<img src=bomb.png#%1><img src=\"fine.png?%1\">").arg(i);
    SafeDocument doc(QDir::current(), QFont());
    doc.setHtml(markup);
    doc.documentLayout()->documentSize(); // loads every picture
    for (int i : {1, 24}) {
      EXPECT_EQ(PictureSize(doc, QStringLiteral("bomb.png#%1").arg(i)), QSize(16, 16)) << i;
      EXPECT_EQ(PictureSize(doc, QStringLiteral("fine.png?%1").arg(i)), QSize(1500, 1500)) << i;
    }
    EXPECT_EQ(DecodedPictureBytes(), picture.sizeInBytes()); // one decode, shared
  }
  EXPECT_EQ(DecodedPictureBytes(), 0); // freed with the last document showing it

  // Pictures of 9 million pixels (36 MB decoded): as many as the bound holds.
  QImage large(3000, 3000, QImage::Format_RGB32);
  large.fill(Qt::blue);
  QString markup;
  const int files = int(kMaxDecodedPictureBytes / large.sizeInBytes()) + 2;
  ASSERT_TRUE(large.save(QStringLiteral("large0.png")));
  for (int i = 0; i < files; ++i) {
    if (i > 0) {
      ASSERT_TRUE(QFile::copy(QStringLiteral("large0.png"), QStringLiteral("large%1.png").arg(i)));
    }
    markup += QStringLiteral("<img src=large%1.png>").arg(i);
  }
  SafeDocument doc(QDir::current(), QFont());
  doc.setHtml(markup);
  doc.documentLayout()->documentSize();
  int shown = 0;
  for (int i = 0; i < files; ++i)
    shown += PictureSize(doc, QStringLiteral("large%1.png").arg(i)) == QSize(3000, 3000);
  EXPECT_EQ(shown, files - 2);
  EXPECT_EQ(DecodedPictureBytes(), shown * large.sizeInBytes());
  EXPECT_LE(DecodedPictureBytes(), kMaxDecodedPictureBytes);
}

// The same through a loan field in the printable report: 24 names of the
// picture cost nothing.
TEST_F(Viewer, APictureBombInTheReportIsRefused) {
  QImage bomb(6000, 6000, QImage::Format_Mono);
  bomb.fill(1);
  ASSERT_TRUE(bomb.save(QStringLiteral("bomb.png")));
  std::string field = "1";
  for (int i = 1; i <= 24; ++i)
    field += "<img src=bomb.png#" + std::to_string(i) + ">";
  Grid g = Schedule("30");
  ScheduleInput banner;
  banner.currBalance = field;
  WriteScheduleReport(g, banner, {});
  const long memoryBefore = ResidentKiB();
  ASSERT_TRUE(LoadAndWait(kPrintableReport));
  Shot();
  EXPECT_EQ(DecodedPictureBytes(), 0);
  EXPECT_LT(ResidentKiB() - memoryBefore, 64 * 1024);
}

// A long page loads from the event loop, in slices, and is then whole.
TEST_F(Viewer, LongPageLoadsWholeFromTheEventLoop) {
  WriteSchedulePage(RowsOfMonths(12000));
  QSignalSpy complete(&viewer_, &ReportViewer::PageComplete);
  ASSERT_TRUE(LoadAndWait(kSchedulePage));
  EXPECT_EQ(complete.count(), 1);
  EXPECT_EQ(Shot().pixelColor(20, 12), kGrey);
  EXPECT_EQ(viewer_.Table()->model()->rowCount(), 1 + 2 + 1 + 12000 + 1);
  const QString text = viewer_.PageText();
  EXPECT_TRUE(text.contains(QLatin1String("\tm12000\t")));
  EXPECT_EQ(text.count(QLatin1String("\tm1")), 1 + 10 + 100 + 1000 + 2001); // m1, m1x ... m1xxxx
}

// A page loaded while a long one is still coming in replaces it for good.
TEST_F(Viewer, ALoadWhileLoadingReplacesThePageComing) {
  WriteSchedulePage(RowsOfMonths(12000));
  ASSERT_TRUE(viewer_.LoadFromFile(kSchedulePage));
  WriteRefinancePage(Worked("50.00"), '.');
  ASSERT_TRUE(LoadAndWait(kRefinancePage));
  for (int i = 0; i < 50; ++i)
    QApplication::processEvents();
  EXPECT_EQ(viewer_.LoadedFile(), QString(kRefinancePage));
  EXPECT_EQ(viewer_.Table(), nullptr);
  EXPECT_TRUE(viewer_.PageText().contains(QLatin1String("Yes!, go ahead and refinance")));
}

// By the keys or by the calls the window's menus make.
TEST_F(Viewer, SelectAllAndCopyGiveThePageWithRowsTabSeparated) {
  Grid g = Schedule("30");
  ScheduleInput banner;
  banner.term = "30";
  WriteScheduleReport(g, banner, {});
  ASSERT_TRUE(viewer_.LoadFromFile(kPrintableReport));
  QTest::keyClick(viewer_.Table(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(viewer_.Table(), Qt::Key_C, Qt::ControlModifier);
  const QString copied = QApplication::clipboard()->text();
  EXPECT_EQ(copied, viewer_.PageText());
  EXPECT_TRUE(copied.startsWith(QLatin1String("TARVELO"))) << copied.left(200).toStdString();
  EXPECT_TRUE(copied.contains(
      QLatin1String("\n\t1\t$ 1199.10\t$ 50.00\t$ 1249.10\t$ 249.10\t$ 1000.00\t$ 199750.90\n")))
      << copied.left(2000).toStdString();
  EXPECT_TRUE(copied.endsWith(QString::fromStdString("\t\t\t\t\t\t\t\n")));

  // One row selected: that row alone.
  viewer_.Table()->clearSelection();
  viewer_.Table()->selectRow(1 + 2 + 1 +
                             1); // past the banner, the two heading rows and the start row
  viewer_.Copy();
  EXPECT_EQ(
      QApplication::clipboard()->text(),
      QLatin1String("\t1\t$ 1199.10\t$ 50.00\t$ 1249.10\t$ 249.10\t$ 1000.00\t$ 199750.90\n"));
  viewer_.SelectAll();
  viewer_.Copy();
  EXPECT_EQ(QApplication::clipboard()->text(), copied);
}

// Pages are written one byte per character and read back the same way.
TEST_F(Viewer, PageBytesShowAsOneCharacterEach) {
  const std::string latin = "caf\xE9";
  const std::string utf8 = "caf\xC3\xA9";
  Grid g = RowsOfMonths(2);
  g.SetCell(0, 2, latin);
  g.SetCell(0, 3, utf8);
  WriteSchedulePage(g);
  ASSERT_TRUE(LoadAndWait(kSchedulePage));
  EXPECT_TRUE(viewer_.PageText().contains(QString::fromUtf8("\ncaf\xC3\xA9\tm1")));
  EXPECT_TRUE(viewer_.PageText().contains(QString::fromUtf8("\ncaf\xC3\x83\xC2\xA9\tm2")));

  RefinanceFields f = Worked("50.00");
  f.n_closing = latin;
  WriteRefinanceReport(f, {}, '.');
  ASSERT_TRUE(LoadAndWait(kPrintableReport));
  EXPECT_TRUE(viewer_.PageText().contains(QString::fromUtf8("caf\xC3\xA9")))
      << viewer_.PageText().toStdString();
}

// The 30- and 1,000-year pages as the window shows them, saved for a look
// beside the reference renderings.
TEST_F(Viewer, SchedulePagesKeepTheirLook) {
  QDir().mkpath(QStringLiteral(TARVELO_SCREENSHOT_DIR));
  struct Case {
    const char* years;
    const char* extra;
    const char* summary; // a row near the end
  };
  for (const Case& c :
       {Case{"30", "50", "Savings\t"}, Case{"1000", "0", "\n1000\t12000\t$ 1000.00\t"}}) {
    const char* years = c.years;
    WriteSchedulePage(Schedule(years, c.extra));
    ASSERT_TRUE(LoadAndWait(kSchedulePage));
    const QImage top = Shot();
    top.save(QStringLiteral(TARVELO_SCREENSHOT_DIR "/viewer-schedule-%1y.png").arg(years));
    // The heading band runs from margin to margin.
    const int right = viewer_.View()->viewport()->width() - 12;
    for (int x : {10, top.width() / 2, right})
      EXPECT_EQ(top.pixelColor(x, 12), kGrey) << years << " x " << x;
    EXPECT_EQ(top.pixelColor(4, 12), QColor(Qt::white)) << years;
    EXPECT_EQ(viewer_.View()->horizontalScrollBar()->maximum(), 0) << years;
    QScrollBar* bar = viewer_.View()->verticalScrollBar();
    bar->setValue(bar->maximum());
    const QImage end = Shot();
    end.save(QStringLiteral(TARVELO_SCREENSHOT_DIR "/viewer-schedule-%1y-end.png").arg(years));
    EXPECT_TRUE(HasGreyBand(top)) << years;
    EXPECT_FALSE(HasGreyBand(end)) << years; // scrolled away with the page
    EXPECT_TRUE(viewer_.PageText().contains(QLatin1String(c.summary))) << years;
  }
}

// ---- printing ------------------------------------------------------------

struct PdfPrinter {
  explicit PdfPrinter(const char* name = "out.pdf") : printer(QPrinter::HighResolution) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLatin1(name));
  }
  QPrinter printer;
};

bool HavePopplerTools() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

TEST_F(Viewer, PrintsTheGivenRangeWithTwoCentimetreMargins) {
  Grid g;
  g.SetRowCount(2 + 360);
  for (int r = 2; r < g.RowCount(); ++r)
    g.SetCell(7, r, "$ 1000.00");
  WriteScheduleReport(g, ScheduleInput{}, {});
  ASSERT_TRUE(viewer_.LoadFromFile(kPrintableReport));
  if (!HavePopplerTools())
    GTEST_SKIP() << "pdfinfo not available";

  PdfPrinter counted;
  const int total = viewer_.PrintedPageCount(counted.printer);
  EXPECT_GT(total, 3);
  EXPECT_LT(total, 100);
  struct Case {
    int first, last, pages;
  };
  for (const Case& c :
       {Case{1, 100, total}, Case{1, 1, 1}, Case{2, 3, 2}, Case{total, total + 5, 1}}) {
    PdfPrinter pdf;
    EXPECT_TRUE(viewer_.PrintPages(pdf.printer, c.first, c.last)) << c.first << ".." << c.last;
    const QMarginsF m = pdf.printer.pageLayout().margins(QPageLayout::Millimeter);
    EXPECT_NEAR(m.left(), 20.0, 0.01);
    EXPECT_NEAR(m.top(), 20.0, 0.01);
    EXPECT_NEAR(m.right(), 20.0, 0.01);
    EXPECT_NEAR(m.bottom(), 20.0, 0.01);
    EXPECT_EQ(PdfPageCount(QStringLiteral("out.pdf")), c.pages) << c.first << ".." << c.last;
  }
  // A range the report does not reach prints nothing.
  PdfPrinter beyond("beyond.pdf");
  EXPECT_FALSE(viewer_.PrintPages(beyond.printer, total + 1, total + 3));
  EXPECT_FALSE(QFile::exists(QStringLiteral("beyond.pdf")));
}

// The schedule's two heading rows start every printed page of the report;
// a range printed alone gives the same pages as in the whole.
TEST_F(Viewer, HeadingRowsStartEveryPrintedPage) {
  ScheduleInput banner;
  banner.term = "30";
  WriteScheduleReport(Schedule("30"), banner, {});
  ASSERT_TRUE(viewer_.LoadFromFile(kPrintableReport));
  if (!HavePopplerTools())
    GTEST_SKIP() << "pdftotext not available";
  PdfPrinter whole;
  ASSERT_TRUE(viewer_.PrintPages(whole.printer, 1, 100));
  const int pages = PdfPageCount(QStringLiteral("out.pdf"));
  ASSERT_GT(pages, 3);
  EXPECT_TRUE(
      PdfPageText(QStringLiteral("out.pdf"), 1).trimmed().startsWith(QLatin1String("TARVELO")));
  for (int p = 2; p <= pages; ++p) {
    const QStringList lines = PdfPageText(QStringLiteral("out.pdf"), p, {QStringLiteral("-layout")})
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2) << "page " << p;
    EXPECT_EQ(lines[0].simplified(), QLatin1String("Additional Combined Principal"))
        << "page " << p;
    EXPECT_EQ(lines[1].simplified(),
              QLatin1String("Year Month Payment Payment Payment Principal Interest Balance"))
        << "page " << p;
  }
  PdfPrinter part("part.pdf");
  ASSERT_TRUE(viewer_.PrintPages(part.printer, 3, 4));
  EXPECT_EQ(PdfPageText(QStringLiteral("part.pdf"), 1), PdfPageText(QStringLiteral("out.pdf"), 3));
  EXPECT_EQ(PdfPageText(QStringLiteral("part.pdf"), 2), PdfPageText(QStringLiteral("out.pdf"), 4));
}

TEST_F(Viewer, ProgressIsToldBeforeEachPageAndCanCancel) {
  WriteScheduleReport(Schedule("30"), ScheduleInput{}, {});
  ASSERT_TRUE(viewer_.LoadFromFile(kPrintableReport));
  PdfPrinter pdf;
  std::vector<std::pair<int, int>> told;
  EXPECT_TRUE(viewer_.PrintPages(pdf.printer, 2, 4, [&](int page, int count) {
    told.emplace_back(page, count);
    return true;
  }));
  EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));

  told.clear();
  PdfPrinter cancelled("cancelled.pdf");
  EXPECT_FALSE(viewer_.PrintPages(cancelled.printer, 1, 100, [&](int page, int count) {
    told.emplace_back(page, count);
    return page < 2;
  }));
  ASSERT_EQ(told.size(), 2u);
  EXPECT_GT(told[1].second, 3);
}

TEST_F(Viewer, NonSchedulePagesPrintAsRichText) {
  struct Case {
    const char* name;
    std::function<void()> write;
    const char* file;
    const char* text; // on the printed page
  };
  const Case cases[] = {
      {"refinance page", [] { WriteRefinancePage(Worked("50.00"), '.'); }, kRefinancePage,
       "Yes!, go ahead and refinance"},
      {"empty refinance page", [] { WriteBlankRefinancePage(); }, kRefinancePage, ""},
      {"refinance report", [] { WriteRefinanceReport(Worked("50.00"), {}, '.'); }, kPrintableReport,
       "Should I Refinance?"},
  };
  if (!HavePopplerTools())
    GTEST_SKIP() << "pdftotext not available";
  for (const Case& c : cases) {
    c.write();
    ASSERT_TRUE(viewer_.LoadFromFile(c.file)) << c.name;
    PdfPrinter pdf;
    EXPECT_EQ(viewer_.PrintedPageCount(pdf.printer), 1) << c.name;
    EXPECT_TRUE(viewer_.PrintPages(pdf.printer, 1, 100)) << c.name;
    EXPECT_EQ(PdfPageCount(QStringLiteral("out.pdf")), 1) << c.name;
    EXPECT_TRUE(PdfPageText(QStringLiteral("out.pdf"), 1).contains(QLatin1String(c.text)))
        << c.name;
  }
}

} // namespace
} // namespace tarvelo

int main(int argc, char** argv) {
  // Test discovery runs this program too, without the test's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
