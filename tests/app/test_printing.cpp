// The two print commands driven from the window: the toolbar Print writes
// "payrep.html" and prints it, File > Print draws the sheets. The print dialog
// is answered with a PDF file, which is read back with poppler's tools.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "drive.h"
#include "fake_platform.h"
#include "mainwindow.h"
#include "report/viewer.h"

namespace {

const QByteArray kReportHead = "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY > \r\n";
const int kSchedulePageHead = 34; // "<HTML>" … "<BODY> " with their line ends

QString Poppler(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0)
    return QStringLiteral("<%1 failed>").arg(tool);
  return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString& pdf) {
  const QString info = Poppler("pdfinfo", {pdf});
  const QRegularExpressionMatch m = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Ligatures the fonts draw ("fi") read back as their letters.
QString PdfText(const QString& pdf) {
  return Poppler("pdftotext", {"-layout", pdf, "-"}).normalized(QString::NormalizationForm_KC);
}

} // namespace

class TestPrinting : public QObject {
  Q_OBJECT

  std::unique_ptr<ScratchWorkingDir> dir_;
  std::unique_ptr<FakePlatform> platform_;
  std::unique_ptr<TForm1> window_;

  TForm1& W() {
    if (!window_)
      window_ = std::make_unique<TForm1>(platform_.get());
    return *window_;
  }
  FakePlatform& P() { return *platform_; }

  // The worked loan of the schedule, calculated in the full view.
  void CalculateWorkedLoan() {
    TForm1& w = W();
    Type(Find<EditCombo>(w, "term"), "1");
    Type(Find<EditCombo>(w, "rate"), "12");
    Type(Find<QLineEdit>(w, "amount"), "600");
    Type(Find<QLineEdit>(w, "extraMonthly"), "50");
    QTest::mouseClick(Find<QToolButton>(w, "ToolButton8"), Qt::LeftButton);
  }

  void EnterRefinanceExample() {
    TForm1& w = W();
    QTest::mouseClick(Find<QRadioButton>(w, "radio_refinance"), Qt::LeftButton);
    TypeRefinanceExample(w);
  }

private slots:
  void init() {
    dir_ = std::make_unique<ScratchWorkingDir>();
    QVERIFY(dir_->Entered());
    platform_ = std::make_unique<FakePlatform>();
  }
  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  void scheduleReportIsWrittenAndPrinted() {
    CalculateWorkedLoan();
    TForm1& w = W();
    const QByteArray page = FileBytes("tarvelo.html");
    P().printAnswers.push_back(QDir::current().absoluteFilePath("report.pdf"));
    QTest::mouseClick(Find<QToolButton>(w, "ToolButton5"), Qt::LeftButton);

    const QByteArray banner =
        "<table width=100%</table><center><h2>TARVELO</h2><table width=100% border=1><tr>"
        "<th>Term of Loan<th>Interest Rate<th>Loan Amount<th>Current Balance<th>Payment"
        "<th>Additional Monthly Payment<th>Additional Annual Payment</tr>"
        "<tr><td align=center>1<td align=center>12 %<td align=center>$600<td align=center>$600"
        "<td align=center>$53.31<td align=center>$50<td align=center>$</table><br></h3><br><br>";
    // The report carries the same table head and rows as the schedule page.
    QCOMPARE(FileBytes("payrep.html"), kReportHead + banner + page.mid(kSchedulePageHead));
    QCOMPARE(Find<tarvelo::ReportViewer>(w, "HTMLReport")->LoadedFile(), QString("payrep.html"));
    QVERIFY(!Find<tarvelo::ReportViewer>(w, "HTMLReport")->isVisible());
    // Whole money figures on one line: the table spans the page, not a part of it.
    QVERIFY(PdfText("report.pdf").contains("$ 502.69"));
    QCOMPARE(w.windowTitle(), QString("Loan Tarvelo - Untitled"));
    QCOMPARE(Find<tarvelo::ReportViewer>(w, "HTMLGrid")->LoadedFile(), QString("tarvelo.html"));
  }

  void scheduleReportShowsTheLogosThatExist() {
    WriteBanner("kyr2.bmp", QSize(40, 20));
    CalculateWorkedLoan();
    P().printAnswers.push_back(QDir::current().absoluteFilePath("report.pdf"));
    QTest::mouseClick(Find<QToolButton>(W(), "ToolButton5"), Qt::LeftButton);
    QVERIFY(FileBytes("payrep.html")
                .contains("<table width=100%<td align=right><img src=kyr2.bmp></td></table>"));
  }

  void refinanceReportIsWrittenAndPrinted() {
    EnterRefinanceExample();
    TForm1& w = W();
    QTest::mouseClick(Find<QToolButton>(w, "ToolButton8"), Qt::LeftButton);
    const QByteArray analysis = FileBytes("refi.html").mid(kReportHead.size());
    P().printAnswers.push_back(QDir::current().absoluteFilePath("report.pdf"));
    QTest::mouseClick(Find<QToolButton>(w, "ToolButton5"), Qt::LeftButton);

    const QByteArray inputs =
        "<table width=100%</table><br><center><h3>Should I Refinance?</h3></center><br><br>"
        "<center><table width=100% cellspacing=0 border=1 noshade=1 >"
        "<tr><th colspan=6 align=center bgcolor=#CCCCCC><h3>Original Loan Information</h3></th></tr>"
        "<tr bgcolor=#CCCCCC><th>Loan Term<th>Interest Rate<th>Loan Amount<th>Payment"
        "<th>PMI Payment<th>Payments Made</tr>"
        "<tr><td align=center>2<td align=center>8.000 %<td align=center>"
        "<td align=center>60.00<td align=center><td align=center>12</tr></table><br><br>"
        "<center><table width=100% cellspacing=0 border=1 noshade=1 >"
        "<tr><th colspan=8 align=center bgcolor=#CCCCCC><h3>New Loan Information</h3></th></tr>"
        "<tr bgcolor=#CCCCCC><th>Loan Term<th>Interest Rate<th>Loan Amount<th>Payment<th>PMI Payment"
        "<th>Down Payment<th>Closing Costs</tr>"
        "<tr><td align=center>1<td align=center>8.000 %<td align=center>"
        "<td align=center>50.00<td align=center><td align=center><td align=center>30"
        "</tr></table></center><br><br>";
    QCOMPARE(FileBytes("payrep.html"), kReportHead + inputs + analysis);
    const QString text = PdfText("report.pdf");
    QVERIFY2(text.contains("Yes!, go ahead and refinance"), qPrintable(text));
  }

  // An analysis cut short still prints: the inputs, and no analysis.
  void refinanceReportWithoutAWholePaymentCountPrintsTheInputs() {
    EnterRefinanceExample();
    TForm1& w = W();
    Type(Find<EditCombo>(w, "o_payments_made"), "12x");
    P().printAnswers.push_back(QDir::current().absoluteFilePath("report.pdf"));
    QTest::mouseClick(Find<QToolButton>(w, "ToolButton5"), Qt::LeftButton);
    const QByteArray report = FileBytes("payrep.html");
    QVERIFY(report.endsWith("<td align=center>30</tr></table></center><br><br>"));
    QVERIFY(QFile::exists("report.pdf"));
  }

  void cancellingThePrintDialogWritesAndPrintsNothing() {
    CalculateWorkedLoan();
    WriteFile("payrep.html", "earlier report");
    P().printAnswers.push_back(std::nullopt);
    QTest::mouseClick(Find<QToolButton>(W(), "ToolButton5"), Qt::LeftButton);
    P().printAnswers.push_back(std::nullopt);
    Find<QAction>(W(), "Print1")->trigger();
    QCOMPARE(P().printDialogs, 2);
    QCOMPARE(FileBytes("payrep.html"), QByteArray("earlier report"));
    QCOMPARE(QDir::current().entryList({"*.pdf"}), QStringList());
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  // A report longer than a hundred pages prints its first hundred only.
  void theReportPrintsPagesOneToAHundred() {
    TForm1& w = W();
    Type(Find<EditCombo>(w, "term"), "500");
    Type(Find<QLineEdit>(w, "amount"), "1000");
    QTest::mouseClick(Find<QToolButton>(w, "ToolButton8"), Qt::LeftButton);
    P().printAnswers.push_back(QDir::current().absoluteFilePath("long.pdf"));
    QTest::mouseClick(Find<QToolButton>(w, "ToolButton5"), Qt::LeftButton);
    QCOMPARE(PdfPages("long.pdf"), 100);
    QVERIFY(FileBytes("payrep.html").contains("<tr><td align=center>500<td align=center>6000<td"));
  }

  void printedScheduleSheet() {
    CalculateWorkedLoan();
    P().printAnswers.push_back(QDir::current().absoluteFilePath("sheet.pdf"));
    Find<QAction>(W(), "Print1")->trigger();
    const QString text = PdfText("sheet.pdf");
    for (const char* line : {"Loan Amount: 600", "Monthly Payment: 53.31",
                             "Additional Monthly Payment: 50", "Additional Annual Payment: none",
                             "Totals", "$ 621.22"})
      QVERIFY2(text.contains(line), line);
    QVERIFY(!text.contains("Starting Balance"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(!QFile::exists("payrep.html"));
  }

  // The chosen printer serves one job after another, whatever the last drew.
  void aSheetAfterAReportKeepsItsText() {
    CalculateWorkedLoan();
    P().printAnswers.push_back(QDir::current().absoluteFilePath("report.pdf"));
    QTest::mouseClick(Find<QToolButton>(W(), "ToolButton5"), Qt::LeftButton);
    P().printAnswers.push_back(QDir::current().absoluteFilePath("sheet.pdf"));
    Find<QAction>(W(), "Print1")->trigger();
    P().printAnswers.push_back(QDir::current().absoluteFilePath("again.pdf"));
    QTest::mouseClick(Find<QToolButton>(W(), "ToolButton5"), Qt::LeftButton);
    QVERIFY(PdfText("sheet.pdf").contains("Loan Amount: 600"));
    QVERIFY(PdfText("again.pdf").contains("$ 502.69"));
  }

  void printedRefinanceSheet() {
    EnterRefinanceExample();
    P().printAnswers.push_back(QDir::current().absoluteFilePath("sheet.pdf"));
    Find<QAction>(W(), "Print1")->trigger();
    const QString text = PdfText("sheet.pdf");
    for (const char* line : {"Should I Refinance?", "Original Loan Information", "Total Payments",
                             "$ 720.00", "$ 600.00", "Break Even Point:"})
      QVERIFY2(text.contains(line), line);
  }

  // A printer that cannot be written ends the command quietly and gives the
  // cursor back.
  void aPrinterFailureEndsQuietly() {
    CalculateWorkedLoan();
    QDir().mkdir("blocked.pdf");
    P().printAnswers.push_back(QDir::current().absoluteFilePath("blocked.pdf"));
    Find<QAction>(W(), "Print1")->trigger();
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(QFileInfo("blocked.pdf").isDir());
  }
};

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
