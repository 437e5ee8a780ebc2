#include "report/viewer.h"

#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <cstdio>
#include <string>

#include "report/pages.h"
#include "report_support.h"

namespace tarvelo {
namespace {

using testing::ReadAll;

class Viewer : public testing::ScratchDir {
protected:
  void SetUp() override {
    ScratchDir::SetUp();
    viewer_.resize(640, 300);
    viewer_.show();
  }
  QImage Shot() { return viewer_.grab().toImage(); }
  // The colour of the first character of `text` on the page shown.
  QColor TextColour(const char* text) {
    const QTextCursor c = viewer_.Document()->find(QString::fromUtf8(text));
    EXPECT_FALSE(c.isNull()) << text;
    return c.charFormat().foreground().color();
  }
  ReportViewer viewer_;
};

RefinanceFields Worked(const char* newPayment) {
  RefinanceFields f;
  f.o_term = "2";
  f.o_payment = "60.00";
  f.o_payments_made = "12";
  f.n_term = "1";
  f.n_payment = newPayment;
  f.n_closing = "30";
  return f;
}

bool HasColour(const QImage& img, QRgb rgb) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) return true;
  return false;
}

TEST_F(Viewer, SchedulePageShowsBlankSpacerCellsAndGreyHeadings) {
  WriteBlankSchedulePage();
  const std::string before = ReadAll(kSchedulePage);
  ASSERT_TRUE(viewer_.LoadFromFile(kSchedulePage));
  EXPECT_EQ(viewer_.LoadedFile(), QString(kSchedulePage));
  EXPECT_EQ(ReadAll(kSchedulePage), before); // normalised in memory only

  const QString text = viewer_.Document()->toPlainText();
  EXPECT_FALSE(text.contains(QLatin1String("&nbsp"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("Additional")));
  EXPECT_TRUE(viewer_.Document()->toRawText().contains(QChar(0xA0)));
  const QImage shot = Shot();
  EXPECT_EQ(shot.pixelColor(20, 12), QColor(0xCC, 0xCC, 0xCC)); // upper heading row, first cell
  EXPECT_EQ(shot.pixelColor(20, shot.height() - 20), QColor(Qt::white));
}

// Eight full-width columns fit the window's viewer: no horizontal scroll bar.
TEST_F(Viewer, FullWidthScheduleNeedsNoHorizontalScrolling) {
  Grid grid;
  grid.SetRowCount(4);
  const char* row[] = {" 1", "12", "$ 53.31", "$ 50.00", "$ 103.31", "$ 100.26", "$ 6.00", "$ 502.69"};
  for (int c = 0; c < 8; ++c) grid.SetCell(c, 2, row[c]);
  WriteSchedulePage(grid);
  viewer_.resize(658, 300); // the viewer of the window at its narrowest
  ASSERT_TRUE(viewer_.LoadFromFile(kSchedulePage));
  viewer_.Document();
  QApplication::processEvents();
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
    EXPECT_EQ(TextColour(c.verdict), c.colour) << c.verdict;
    const QTextCursor at = viewer_.Document()->find(QString::fromUtf8(c.verdict));
    EXPECT_TRUE(at.charFormat().font().bold() || at.charFormat().fontWeight() >= QFont::Bold);
    EXPECT_TRUE(HasColour(Shot(), c.colour.rgb())) << c.verdict;
    EXPECT_FALSE(viewer_.Document()->toPlainText().contains(QLatin1String("&nbsp")));
  }
}

TEST_F(Viewer, UnreadableFileKeepsThePageShown) {
  WriteBlankSchedulePage();
  ASSERT_TRUE(viewer_.LoadFromFile(kSchedulePage));
  const QString shown = viewer_.Document()->toPlainText();
  EXPECT_FALSE(viewer_.LoadFromFile(QStringLiteral("missing.html")));
  EXPECT_EQ(viewer_.LoadedFile(), QString(kSchedulePage));
  EXPECT_EQ(viewer_.Document()->toPlainText(), shown);
}

// Each schedule run loads a page; the pages replaced must not pile up.
TEST_F(Viewer, AReplacedPageIsFreed) {
  WriteBlankSchedulePage();
  ASSERT_TRUE(viewer_.LoadFromFile(kSchedulePage));
  const QPointer<QTextDocument> first = viewer_.Document();
  ASSERT_TRUE(viewer_.LoadFromFile(kSchedulePage));
  EXPECT_NE(viewer_.Document(), first.data());
  EXPECT_TRUE(first.isNull());
}

TEST_F(Viewer, LogosResolveInTheWorkingDirectory) {
  QImage logo(40, 30, QImage::Format_RGB32);
  logo.fill(QColor(0xFF, 0x00, 0x00));
  ASSERT_TRUE(logo.save(QStringLiteral("kyr1.bmp"), "BMP"));
  Grid g;
  g.SetRowCount(2);
  WriteScheduleReport(g, ScheduleInput{}, LogosPresent());
  ASSERT_TRUE(viewer_.LoadFromFile(kPrintableReport));
  EXPECT_TRUE(HasColour(Shot(), qRgb(0xFF, 0x00, 0x00)));
}

TEST_F(Viewer, LongPageIsCompleteWhenAskedFor) {
  Grid g;
  g.SetRowCount(2 + 1200);
  for (int r = 2; r < g.RowCount(); ++r) g.SetCell(1, r, "m" + std::to_string(r - 1));
  WriteSchedulePage(g);
  ASSERT_TRUE(viewer_.LoadFromFile(kSchedulePage));
  EXPECT_TRUE(Shot().pixelColor(20, 12) == QColor(0xCC, 0xCC, 0xCC));
  const QString text = viewer_.Document()->toPlainText();
  EXPECT_TRUE(text.contains(QLatin1String("m1200")));
  EXPECT_EQ(text.count(QLatin1String("m1")), 1 + 10 + 100 + 201); // m1, m1x, m1xx, m1xxx
}

int PdfPages(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {file});
  if (!p.waitForFinished(10000)) return -1;
  for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

TEST_F(Viewer, PrintsTheGivenRangeWithTwoCentimetreMargins) {
  Grid g;
  g.SetRowCount(2 + 360);
  for (int r = 2; r < g.RowCount(); ++r) g.SetCell(7, r, "$ 1000.00");
  WriteScheduleReport(g, ScheduleInput{}, {});
  ASSERT_TRUE(viewer_.LoadFromFile(kPrintableReport));

  struct Case {
    int first, last;
    bool whole; // expect every page of the report
  };
  int wholeCount = 0;
  for (const Case& c : {Case{1, 100, true}, Case{1, 1, false}, Case{2, 3, false}}) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("out.pdf"));
    viewer_.PrintPages(printer, c.first, c.last);
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    EXPECT_NEAR(m.left(), 20.0, 0.01);
    EXPECT_NEAR(m.top(), 20.0, 0.01);
    EXPECT_NEAR(m.right(), 20.0, 0.01);
    EXPECT_NEAR(m.bottom(), 20.0, 0.01);
    const int pages = PdfPages(QStringLiteral("out.pdf"));
    if (pages < 0) GTEST_SKIP() << "pdfinfo not available";
    if (c.whole) {
      wholeCount = pages;
      EXPECT_GT(pages, 3);
    } else {
      EXPECT_EQ(pages, c.last - c.first + 1);
    }
  }
  EXPECT_LT(wholeCount, 100);
}

} // namespace
} // namespace tarvelo

int main(int argc, char** argv) {
  // Test discovery runs this program too, without the test's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
