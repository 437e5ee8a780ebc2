// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Calculate off the event loop: the page and grid it hands back are those a
// waited run makes, a newer press supersedes an older one, Esc drops it, and
// the commands that read the grid or replace the page never race with it.
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "app/mainwindow.h"
#include "app/pagecalculation.h"
#include "drive.h"
#include "fake_platform.h"
#include "report/viewer.h"
#include "windowfixture.h"

using tarvelo::MainWindow;

namespace {

// The grid's rows as the page and the CSV read them.
QStringList GridRows(const MainWindow& w) {
  const tarvelo::Grid& grid = w.AmortizationGrid();
  QStringList rows;
  for (int row = 0; row < grid.RowCount(); ++row) {
    QStringList cells;
    for (int col = 0; col < 8; ++col)
      cells << QString::fromStdString(grid.Cell(col, row));
    rows << cells.join('|');
  }
  return rows;
}

void TypeLoan(MainWindow& w, const QString& term, const QString& rate, const QString& amount,
              const QString& balance) {
  Type(Find<EditCombo>(w, "term"), term);
  Type(Find<EditCombo>(w, "rate"), rate);
  Type(Find<QLineEdit>(w, "amount"), amount);
  Type(Find<QLineEdit>(w, "currBalance"), balance);
}

void PressCalculate(MainWindow& w) {
  QTest::mouseClick(Find<QToolButton>(w, "ToolButton8"), Qt::LeftButton);
}

// Lets the event loop run until the window's calculation hands back its page.
bool AwaitPage(MainWindow& w) {
  QSignalSpy done(&w.Calculation(), &tarvelo::PageCalculation::finished);
  return !w.Calculating() || done.wait(20000);
}

} // namespace

class TestCalculation : public QObject {
  Q_OBJECT
  WindowFixture fixture_;
  MainWindow& W() { return fixture_.Window(WindowFixture::Shown::Exposed); }
  tarvelo::ReportViewer& Viewer() { return *Find<tarvelo::ReportViewer>(W(), "HTMLGrid"); }
  void OffTheLoop() { W().Calculation().SetWaitForEach(false); }
  void Waited() { W().Calculation().SetWaitForEach(true); }

private slots:
  void init() { QVERIFY(fixture_.Begin()); }
  void cleanup() { fixture_.End(); }

  // The page and the grid handed back are byte for byte those of a run the
  // press waits for, and only appear once the event loop has run.
  void theResultIsTheWaitedRunsOwn_data() {
    QTest::addColumn<bool>("refinance");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("extraMonthly");
    QTest::newRow("30 years") << false << "30"
                              << "";
    QTest::newRow("1000 years, the longest") << false << "1000"
                                             << "";
    QTest::newRow("extras paying it off early") << false << "30"
                                                << "500";
    QTest::newRow("refinance comparison") << true << ""
                                          << "";
  }
  void theResultIsTheWaitedRunsOwn() {
    QFETCH(bool, refinance);
    QFETCH(QString, term);
    QFETCH(QString, extraMonthly);
    MainWindow& w = W();
    const QString page = refinance ? "refi.html" : "tarvelo.html";
    if (refinance) {
      QTest::mouseClick(Find<QRadioButton>(w, "radio_refinance"), Qt::LeftButton);
      TypeRefinanceExample(w);
    } else {
      TypeLoan(w, term, "8", "250000", "250000");
      Type(Find<QLineEdit>(w, "extraMonthly"), extraMonthly);
    }
    Waited();
    PressCalculate(w);
    const QByteArray waitedPage = FileBytes(page);
    const QStringList waitedRows = GridRows(w);
    QVERIFY(waitedPage.size() > 100);
    QVERIFY(QFile::remove(page));

    OffTheLoop();
    PressCalculate(w);
    QVERIFY(w.Calculating()); // handed back through the event loop only
    QVERIFY(AwaitPage(w));
    QVERIFY(!w.Calculating());
    QCOMPARE(FileBytes(page), waitedPage);
    QCOMPARE(GridRows(w), waitedRows);
    QCOMPARE(Viewer().LoadedFile(), page);
    QVERIFY(!Find<QWidget>(w, "StalePageBar")->isVisible());
  }

  // A press while an older calculation runs: only the newer one is handed
  // back, and its page is the one left on disk.
  void aNewerPressSupersedesAnOlderOne() {
    MainWindow& w = W();
    TypeLoan(w, "5", "8", "250000", "250000");
    Waited();
    PressCalculate(w);
    const QByteArray shortPage = FileBytes("tarvelo.html");
    const QStringList shortRows = GridRows(w);

    OffTheLoop();
    Type(Find<EditCombo>(w, "term"), "1000");
    PressCalculate(w);
    Type(Find<EditCombo>(w, "term"), "5");
    QSignalSpy done(&w.Calculation(), &tarvelo::PageCalculation::finished);
    PressCalculate(w);
    QVERIFY(AwaitPage(w));
    w.WaitForCalculation();
    QCoreApplication::processEvents();
    QCOMPARE(done.count(), 1);
    QCOMPARE(GridRows(w), shortRows);
    QCOMPARE(FileBytes("tarvelo.html"), shortPage);
  }

  // Esc drops a running calculation: the grid and the page shown stay those
  // of the last one handed back, and Esc is the fields' own again.
  void escDropsTheRunningCalculation() {
    MainWindow& w = W();
    TypeLoan(w, "1", "12", "600", "600");
    Waited();
    PressCalculate(w);
    const QStringList rows = GridRows(w);
    auto* cancel = Find<QAction>(w, "CancelCalculation");
    QVERIFY(!cancel->isEnabled());

    OffTheLoop();
    Type(Find<EditCombo>(w, "term"), "1000");
    PressCalculate(w);
    QVERIFY(cancel->isEnabled());
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.Calculating());
    QVERIFY(!cancel->isEnabled());
    w.WaitForCalculation();
    QCoreApplication::processEvents();
    QCOMPARE(GridRows(w), rows);
    QCOMPARE(Viewer().LoadedFile(), QString("tarvelo.html"));
  }

  // CSV export reads the grid: it takes the calculation just pressed, whole.
  void exportWaitsForThePressedCalculation() {
    MainWindow& w = W();
    OffTheLoop();
    TypeLoan(w, "1000", "8", "250000", "250000");
    PressCalculate(w);
    fixture_.Platform().csvAnswers.push_back(WindowFixture::Here("long.csv"));
    Find<QAction>(w, "ExportCsv1")->trigger();
    // The file is written off the event loop too.
    QVERIFY(w.Calculating());
    w.WaitForCalculation();
    QVERIFY(!w.Calculating());
    QVERIFY(fixture_.Platform().errors.isEmpty());
    QVERIFY(w.AmortizationGrid().RowCount() > 6000);
    // Exported again with nothing running: the same bytes.
    fixture_.Platform().csvAnswers.push_back(WindowFixture::Here("again.csv"));
    Find<QAction>(w, "ExportCsv1")->trigger();
    w.WaitForCalculation();
    QCOMPARE(FileBytes("long.csv"), FileBytes("again.csv"));
    QVERIFY(FileBytes("long.csv").count("\r\n") >= w.AmortizationGrid().RowCount() - 1);
  }

  // An export is the user's file, not a page to supersede: cancelled or
  // overtaken by a newer Calculate, it is still written, and its failure told.
  void exportOvertakenIsStillWrittenAndTold() {
    MainWindow& w = W();
    TypeLoan(w, "30", "8", "250000", "250000");
    PressCalculate(w);
    OffTheLoop();
    FakePlatform& platform = fixture_.Platform();
    platform.csvAnswers.push_back(WindowFixture::Here("no/such/folder/x.csv"));
    Find<QAction>(w, "ExportCsv1")->trigger();
    QTest::keyClick(&w, Qt::Key_Escape);
    w.WaitForCalculation();
    QCOMPARE(platform.errors.size(), 1);
    platform.csvAnswers.push_back(WindowFixture::Here("kept.csv"));
    Find<QAction>(w, "ExportCsv1")->trigger();
    PressCalculate(w);
    w.WaitForCalculation();
    QVERIFY(FileBytes("kept.csv").startsWith("Year,Month,"));
    QCOMPARE(platform.errors.size(), 1);
  }

  // Leaving the mode drops the running calculation: its page never replaces
  // the blank one shown, nor its rows the grid.
  void leavingTheModeDropsTheRunningCalculation() {
    MainWindow& w = W();
    OffTheLoop();
    TypeLoan(w, "1000", "8", "250000", "250000");
    PressCalculate(w);
    QTest::mouseClick(Find<QRadioButton>(w, "radio_refinance"), Qt::LeftButton);
    QVERIFY(!w.Calculating());
    // Every job has ended and whatever it handed back has been delivered.
    w.Calculation().Wait();
    QCoreApplication::processEvents();
    QCOMPARE(Viewer().LoadedFile(), QString("refi.html"));
    QVERIFY(w.AmortizationGrid().Cell(1, 2 + 8000).empty()); // the long fill never arrived
  }

  // A fill that fails part-way (the balance overflows thousands of rows in)
  // hands back its rows but no page: the page on disk stays the last good one
  // and the schedule is refused for export, as when the press waited.
  void aFillFailingPartWayWritesNoPage() {
    MainWindow& w = W();
    TypeLoan(w, "30", "12", "1000", "1000");
    Waited();
    PressCalculate(w);
    const QByteArray goodPage = FileBytes("tarvelo.html");

    OffTheLoop();
    TypeLoan(w, "1000", "99", "1", "2000000000");
    PressCalculate(w);
    QVERIFY(AwaitPage(w));
    QVERIFY(!w.AmortizationGrid().Cell(7, 2 + 8000).empty());
    QCOMPARE(FileBytes("tarvelo.html"), goodPage);
    fixture_.Platform().csvAnswers.push_back(WindowFixture::Here("failed.csv"));
    Find<QAction>(w, "ExportCsv1")->trigger();
    QVERIFY(!QFile::exists("failed.csv"));
    QCOMPARE(fixture_.Platform().errors.size(), 1);
    QCOMPARE(fixture_.Platform().errors[0].message,
             QString("There is no schedule to export: the last calculation did not complete."));
  }
};

QTEST_MAIN(TestCalculation)
#include "test_calculation.moc"
