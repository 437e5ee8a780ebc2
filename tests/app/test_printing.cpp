// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two print commands driven from the window: the toolbar Print writes
// "payrep.html" and prints it, File > Print draws the sheets. The print dialog
// is answered with a PDF file, which is read back with poppler's tools.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "app/desktop/objectnames.h"
#include "app/mainwindow.h"
#include "app/printcommands.h"
#include "drive.h"
#include "fake_platform.h"
#include "filesizelimit.h"
#include "pdftext.h"
#include "report/viewer.h"
#include "windowfixture.h"

using tarvelo::MainWindow;

namespace names = tarvelo::names;

using testsupport::FileSizeLimit;
using testsupport::PdfPageCount;
using testsupport::PdfPages;
using testsupport::PdfText;

namespace {

const QByteArray kReportHead = "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY > \r\n";
const int kSchedulePageHead = 34; // "<HTML>" … "<BODY> " with their line ends

// The temporaries print jobs make beside their files (hidden).
QStringList PrintTemporaries() {
  return QDir::current().entryList({".tarvelo-print-*"}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestPrinting : public QObject {
  Q_OBJECT

  WindowFixture fixture_;

  MainWindow& W() { return fixture_.Window(WindowFixture::Shown::No); }
  FakePlatform& P() { return fixture_.Platform(); }

  // The worked loan of the schedule, calculated in the full view.
  void CalculateWorkedLoan() {
    MainWindow& w = W();
    Type(Find<EditCombo>(w, names::kTerm), "1");
    Type(Find<EditCombo>(w, names::kRate), "12");
    Type(Find<QLineEdit>(w, names::kAmount), "600");
    Type(Find<QLineEdit>(w, names::kExtraMonthly), "50");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
  }

  // A 30-year loan of 100,000 at 12 %: some eight printed pages.
  void CalculateThirtyYears() {
    MainWindow& w = W();
    Type(Find<EditCombo>(w, names::kTerm), "30");
    Type(Find<EditCombo>(w, names::kRate), "12");
    Type(Find<QLineEdit>(w, names::kAmount), "100000");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
  }

  // The toolbar button or the menu command of that name.
  void Click(const QString& command) {
    if (auto* button = W().findChild<QToolButton*>(command))
      QTest::mouseClick(button, Qt::LeftButton);
    else
      Find<QAction>(W(), qPrintable(command))->trigger();
  }

  void EnterRefinanceExample() {
    MainWindow& w = W();
    QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
    TypeRefinanceExample(w);
  }

private slots:
  void init() { QVERIFY(fixture_.Begin()); }
  void cleanup() { fixture_.End(); }

  void scheduleReportIsWrittenAndPrinted() {
    CalculateWorkedLoan();
    MainWindow& w = W();
    const QByteArray page = FileBytes("tarvelo.html");
    // Marked as unsaved ("[*]"): the loan typed was never saved.
    const QString caption = w.windowTitle();
    QCOMPARE(caption, QString("Loan Tarvelo - Untitled[*]"));
    P().printAnswers.push_back(QDir::current().absoluteFilePath("report.pdf"));
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton5), Qt::LeftButton);

    const QByteArray banner =
        "<table width=100%</table><center><h2>TARVELO</h2><table width=100% border=1><tr>"
        "<th>Term of Loan<th>Interest Rate<th>Loan Amount<th>Current Balance<th>Payment"
        "<th>Additional Monthly Payment<th>Additional Annual Payment</tr>"
        "<tr><td align=center>1<td align=center>12 %<td align=center>$600<td align=center>$600"
        "<td align=center>$53.31<td align=center>$50<td align=center>$</table><br></h3><br><br>";
    // The report carries the same table head and rows as the schedule page.
    QCOMPARE(FileBytes("payrep.html"), kReportHead + banner + page.mid(kSchedulePageHead));
    QCOMPARE(Find<tarvelo::ReportViewer>(w, names::kHTMLReport)->LoadedFile(),
             QString("payrep.html"));
    QVERIFY(!Find<tarvelo::ReportViewer>(w, names::kHTMLReport)->isVisible());
    // Whole money figures on one line: the table spans the page, not a part of it.
    QVERIFY(PdfText("report.pdf").contains("$ 502.69"));
    QCOMPARE(w.windowTitle(), caption); // the printed file names no document
    QCOMPARE(Find<tarvelo::ReportViewer>(w, names::kHTMLGrid)->LoadedFile(),
             QString("tarvelo.html"));
  }

  void scheduleReportShowsTheLogosThatExist() {
    WriteBanner("kyr2.bmp", QSize(40, 20));
    CalculateWorkedLoan();
    P().printAnswers.push_back(QDir::current().absoluteFilePath("report.pdf"));
    QTest::mouseClick(Find<QToolButton>(W(), names::kToolButton5), Qt::LeftButton);
    QVERIFY(FileBytes("payrep.html")
                .contains("<table width=100%<td align=right><img src=kyr2.bmp></td></table>"));
  }

  void refinanceReportIsWrittenAndPrinted() {
    EnterRefinanceExample();
    MainWindow& w = W();
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    const QByteArray analysis = FileBytes("refi.html").mid(kReportHead.size());
    P().printAnswers.push_back(QDir::current().absoluteFilePath("report.pdf"));
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton5), Qt::LeftButton);

    const QByteArray inputs =
        "<table width=100%</table><br><center><h3>Should I Refinance?</h3></center><br><br>"
        "<center><table width=100% cellspacing=0 border=1 noshade=1 >"
        "<tr><th colspan=6 align=center bgcolor=#CCCCCC><h3>Original Loan "
        "Information</h3></th></tr>"
        "<tr bgcolor=#CCCCCC><th>Loan Term<th>Interest Rate<th>Loan Amount<th>Payment"
        "<th>PMI Payment<th>Payments Made</tr>"
        "<tr><td align=center>2<td align=center>8.000 %<td align=center>"
        "<td align=center>60.00<td align=center><td align=center>12</tr></table><br><br>"
        "<center><table width=100% cellspacing=0 border=1 noshade=1 >"
        "<tr><th colspan=8 align=center bgcolor=#CCCCCC><h3>New Loan Information</h3></th></tr>"
        "<tr bgcolor=#CCCCCC><th>Loan Term<th>Interest Rate<th>Loan Amount<th>Payment<th>PMI "
        "Payment"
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
    MainWindow& w = W();
    Type(Find<EditCombo>(w, names::kOPaymentsMade), "12x");
    P().printAnswers.push_back(QDir::current().absoluteFilePath("report.pdf"));
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton5), Qt::LeftButton);
    const QByteArray report = FileBytes("payrep.html");
    QVERIFY(report.endsWith("<td align=center>30</tr></table></center><br><br>"));
    QVERIFY(QFile::exists("report.pdf"));
  }

  void cancellingThePrintDialogWritesAndPrintsNothing() {
    CalculateWorkedLoan();
    WriteFile("payrep.html", "earlier report");
    P().printAnswers.push_back(std::nullopt);
    QTest::mouseClick(Find<QToolButton>(W(), names::kToolButton5), Qt::LeftButton);
    P().printAnswers.push_back(std::nullopt);
    Find<QAction>(W(), names::kPrint1)->trigger();
    QCOMPARE(P().printDialogs, 2);
    QCOMPARE(FileBytes("payrep.html"), QByteArray("earlier report"));
    QCOMPARE(QDir::current().entryList({"*.pdf"}), QStringList());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // The report is written before the dialog, to count its pages: nothing of
    // it stays, and without an earlier report none is left.
    QCOMPARE(QDir::current().entryList({".payrep*"}, QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(QFile::remove("payrep.html"));
    P().printAnswers.push_back(std::nullopt);
    QTest::mouseClick(Find<QToolButton>(W(), names::kToolButton5), Qt::LeftButton);
    QCOMPARE(P().offeredPageCounts.last(), 1);
    QVERIFY(!QFile::exists("payrep.html"));
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList{"tarvelo.html"});
  }

  // The earlier report that a cancelled dialog cannot put back is not lost
  // without a word: the error box says where it is.
  void anEarlierReportThatCannotBePutBackIsTold() {
    CalculateWorkedLoan();
    WriteFile("payrep.html", "earlier report");
    P().whilePrintDialogShows = [] {
      // A folder in the report's place: nothing, root included, can rename a file over it.
      QVERIFY(QFile::remove("payrep.html"));
      QVERIFY(QDir().mkpath("payrep.html/taken"));
    };
    P().printAnswers.push_back(std::nullopt);
    QTest::mouseClick(Find<QToolButton>(W(), names::kToolButton5), Qt::LeftButton);
    const QStringList kept = QDir::current().entryList({".payrep*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(FileBytes(kept.first()), QByteArray("earlier report"));
    QCOMPARE(P().errors.size(), 1);
    QVERIFY2(
        P().errors.first().message.startsWith("Could not put back the earlier payrep.html: ") &&
            P().errors.first().message.endsWith("It is kept as " + kept.first() + "."),
        qPrintable(P().errors.first().message));
  }

  // A report longer than a hundred pages prints its first hundred only.
  void theReportPrintsPagesOneToAHundred() {
    MainWindow& w = W();
    Type(Find<EditCombo>(w, names::kTerm), "500");
    Type(Find<QLineEdit>(w, names::kAmount), "1000");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    P().printAnswers.push_back(QDir::current().absoluteFilePath("long.pdf"));
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton5), Qt::LeftButton);
    QCOMPARE(PdfPageCount("long.pdf"), 100);
    QVERIFY(FileBytes("payrep.html").contains("<tr><td align=center>500<td align=center>6000<td"));
  }

  void printedScheduleSheet() {
    CalculateWorkedLoan();
    P().printAnswers.push_back(QDir::current().absoluteFilePath("sheet.pdf"));
    Find<QAction>(W(), names::kPrint1)->trigger();
    const QString text = PdfText("sheet.pdf");
    for (const char* line :
         {"Loan Amount: 600", "Monthly Payment: 53.31", "Additional Monthly Payment: 50",
          "Additional Annual Payment: none", "Totals", "$ 621.22"})
      QVERIFY2(text.contains(line), line);
    QVERIFY(!text.contains("Starting Balance"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(!QFile::exists("payrep.html"));
  }

  // The chosen printer serves one job after another, whatever the last drew.
  void aSheetAfterAReportKeepsItsText() {
    CalculateWorkedLoan();
    P().printAnswers.push_back(QDir::current().absoluteFilePath("report.pdf"));
    QTest::mouseClick(Find<QToolButton>(W(), names::kToolButton5), Qt::LeftButton);
    P().printAnswers.push_back(QDir::current().absoluteFilePath("sheet.pdf"));
    Find<QAction>(W(), names::kPrint1)->trigger();
    P().printAnswers.push_back(QDir::current().absoluteFilePath("again.pdf"));
    QTest::mouseClick(Find<QToolButton>(W(), names::kToolButton5), Qt::LeftButton);
    QVERIFY(PdfText("sheet.pdf").contains("Loan Amount: 600"));
    QVERIFY(PdfText("again.pdf").contains("$ 502.69"));
  }

  void printedRefinanceSheet() {
    EnterRefinanceExample();
    P().printAnswers.push_back(QDir::current().absoluteFilePath("sheet.pdf"));
    Find<QAction>(W(), names::kPrint1)->trigger();
    const QString text = PdfText("sheet.pdf");
    for (const char* line : {"Should I Refinance?", "Original Loan Information", "Total Payments",
                             "$ 720.00", "$ 600.00", "Break Even Point:"})
      QVERIFY2(text.contains(line), line);
  }

  // A printout that cannot be delivered is told, and the cursor comes back.
  void aPrinterFailureIsToldAndGivesTheCursorBack() {
    CalculateWorkedLoan();
    QDir().mkdir("blocked.pdf");
    P().printAnswers.push_back(QDir::current().absoluteFilePath("blocked.pdf"));
    Find<QAction>(W(), names::kPrint1)->trigger();
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(QFileInfo("blocked.pdf").isDir());
    QCOMPARE(P().errors.size(), 1);
    QVERIFY(P().errors[0].message.startsWith("Cannot write " +
                                             QDir::current().absoluteFilePath("blocked.pdf")));
  }

  // ------------------------------------------------------------ jobs, progress, page ranges

  // Printing into a file on a full disk leaves the earlier file as it was,
  // no temporary behind, and tells the failure naming the file.
  void aJobThatCannotBeWrittenIsToldAndKeepsTheEarlierFile_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("toolbar Print, report") << "ToolButton5";
    QTest::newRow("File Print, sheet") << "Print1";
  }
  void aJobThatCannotBeWrittenIsToldAndKeepsTheEarlierFile() {
    QFETCH(QString, command);
    CalculateWorkedLoan();
    WriteFile("out.pdf", "earlier print");
    P().printAnswers.push_back(QDir::current().absoluteFilePath("out.pdf"));
    {
      // The report (2 KB) still fits; neither printout (12 KB and more) does.
      FileSizeLimit disk(8 * 1024);
      QVERIFY(disk.Set());
      Click(command);
    }
    QCOMPARE(FileBytes("out.pdf"), QByteArray("earlier print"));
    QCOMPARE(PrintTemporaries(), QStringList());
    QCOMPARE(P().errors.size(), 1);
    const QString message = P().errors[0].message;
    QVERIFY2(
        message.startsWith("Cannot write " + QDir::current().absoluteFilePath("out.pdf") + ": "),
        qPrintable(message));
    QVERIFY(message.endsWith("."));
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // With room again, the same command prints.
    P().printAnswers.push_back(QDir::current().absoluteFilePath("out.pdf"));
    Click(command);
    QVERIFY(PdfText("out.pdf").contains("600"));
    QCOMPARE(P().errors.size(), 1);
  }

  // A job that runs long shows its progress page by page, keeps the window
  // painting, and its Cancel ends the job leaving the earlier file intact.
  void cancellingTheProgressDialogKeepsTheEarlierFile_data() {
    aJobThatCannotBeWrittenIsToldAndKeepsTheEarlierFile_data();
  }
  void cancellingTheProgressDialogKeepsTheEarlierFile() {
    QFETCH(QString, command);
    MainWindow& w = W();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    CalculateThirtyYears();
    WriteFile("out.pdf", "earlier print");
    P().progressDelayMs = 0;

    struct Watch : QObject {
      QStringList labels;
      int paints = 0;
      bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
      }
    } watch;
    w.installEventFilter(&watch);
    QTimer poll;
    poll.setInterval(0);
    connect(&poll, &QTimer::timeout, &w, [&] {
      auto* dialog = w.findChild<QProgressDialog*>(QLatin1String(names::kPrintProgress));
      if (!dialog || !dialog->isVisible())
        return;
      QVERIFY(dialog->isModal());
      watch.labels << dialog->labelText();
      if (watch.labels.size() == 1) {
        w.update(); // the window must repaint while the job runs
        return;
      }
      QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    });
    poll.start();
    P().printAnswers.push_back(QDir::current().absoluteFilePath("out.pdf"));
    watch.paints = 0;
    Click(command);
    poll.stop();
    w.removeEventFilter(&watch);
    P().progressDelayMs = 500;

    QVERIFY2(watch.labels.size() >= 2, qPrintable(watch.labels.join(" | ")));
    QVERIFY2(QRegularExpression(R"(^Printing page 1 of \d+$)").match(watch.labels[0]).hasMatch(),
             qPrintable(watch.labels[0]));
    QVERIFY(watch.paints > 0);
    QCOMPARE(FileBytes("out.pdf"), QByteArray("earlier print"));
    QCOMPARE(PrintTemporaries(), QStringList());
    QCOMPARE(P().errors.size(), 0); // the user's own Cancel is no failure
    QVERIFY(w.findChild<QProgressDialog*>(QLatin1String(names::kPrintProgress)) == nullptr);
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // Not cancelled, the dialog shows and the job completes.
    P().progressDelayMs = 0;
    P().printAnswers.push_back(QDir::current().absoluteFilePath("out.pdf"));
    Click(command);
    P().progressDelayMs = 500;
    QVERIFY(PdfPageCount("out.pdf") > 5);
    QCOMPARE(P().errors.size(), 0);
  }

  // The report's print dialog offers its real pages; with nothing chosen all
  // of them print (up to 100); each page of the schedule starts with the
  // table's heading rows.
  void theReportsPrintDialogOffersItsPages() {
    CalculateThirtyYears();
    P().printAnswers.push_back(QDir::current().absoluteFilePath("all.pdf"));
    Click(names::kToolButton5);
    P().printAnswers.push_back(QDir::current().absoluteFilePath("sheet.pdf"));
    Click(names::kPrint1);
    const int pages = PdfPageCount("all.pdf");
    QVERIFY(pages > 5);
    QCOMPARE(P().offeredPageCounts, (QList<int>{pages, 0})); // the sheets offer no range

    const QList<QStringList> printed = PdfPages("all.pdf");
    QCOMPARE(printed.size(), pages);
    QCOMPARE(printed[0].value(0), QString("TARVELO"));
    for (int p = 1; p < pages; ++p) {
      QCOMPARE(printed[p].value(0), QString("Additional Combined Principal"));
      QCOMPARE(printed[p].value(1),
               QString("Year Month Payment Payment Payment Principal Interest Balance"));
    }
  }

  void theReportPrintsThePageRangeChosen() {
    CalculateThirtyYears();
    P().printAnswers.push_back(QDir::current().absoluteFilePath("all.pdf"));
    Click(names::kToolButton5);
    P().printAnswers.push_back(QDir::current().absoluteFilePath("some.pdf"));
    P().pageRanges.push_back({3, 5});
    Click(names::kToolButton5);
    QCOMPARE(PdfPageCount("some.pdf"), 3);
    QCOMPARE(PdfText("some.pdf"), PdfText("all.pdf", {"-layout", "-f", "3", "-l", "5"}));
    // A range reaching beyond the report prints what there is.
    P().printAnswers.push_back(QDir::current().absoluteFilePath("end.pdf"));
    P().pageRanges.push_back({PdfPageCount("all.pdf"), 500});
    Click(names::kToolButton5);
    QCOMPARE(PdfPageCount("end.pdf"), 1);
  }
};

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
