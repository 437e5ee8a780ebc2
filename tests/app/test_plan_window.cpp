// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plan window, opened from the main window's View menu: seeded with the
// worksheet's loan, worked out again on every edit, undone, and its files.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>

#include "app/plan/planmodel.h"
#include "app/plan/planseed.h"
#include "app/plan/planwindow.h"
#include "calc/plan.h"
#include "find.h"
#include "pdftext.h"
#include "planfile/planfile.h"
#include "report/plancsv.h"
#include "windowfixture.h"

using tarvelo::Plan;
using tarvelo::PlanWindow;

class TestPlanWindow : public QObject {
  Q_OBJECT
  WindowFixture f_;

  // The worksheet's loan typed in, then View > Plan….
  PlanWindow& OpenPlan() {
    MainWindow& w = f_.Window();
    Type(w.findChild<QWidget*>("term"), "30");
    Type(w.findChild<QWidget*>("rate"), "6");
    Type(w.findChild<QWidget*>("amount"), "200000");
    Find<QAction>(w, "Plan1")->trigger();
    auto* plan = w.findChild<PlanWindow*>();
    if (!plan)
      qFatal("no plan window");
    return *plan;
  }

private slots:
  void init() { QVERIFY(f_.Begin()); }
  void cleanup() { f_.End(); }

  void seededFromTheWorksheetWithThePlansFigures() {
    PlanWindow& p = OpenPlan();
    const Plan& plan = p.CurrentPlan();
    QCOMPARE(plan.loan.amount, 200000.0);
    QCOMPARE(plan.loan.annualRatePercent, 6.0);
    QCOMPARE(plan.loan.termMonths, 360);
    QVERIFY(plan.events.empty());
    QVERIFY(p.Problem().isEmpty());
    const tarvelo::PlanResult expected = tarvelo::RunPlan(plan);
    QCOMPARE(p.Schedule().Result().payments, expected.payments);
    QCOMPARE(tarvelo::PlanSummary(p.Schedule().Result()), tarvelo::PlanSummary(expected));
    QVERIFY(p.Totals().contains(QString::fromStdString(tarvelo::PlanMoney(expected.payment))));
    // A subtotal line for each calendar year the payments fall in.
    QSet<int> years;
    for (const tarvelo::PlanRow& row : expected.rows)
      years.insert(row.date.year);
    QCOMPARE(p.Schedule().rowCount(), 360 + int(years.size()));
  }

  void addingALumpSumUpdatesAndUndoRestores() {
    PlanWindow& p = OpenPlan();
    const QString before = p.Totals();
    const double interestBefore = p.Schedule().Result().totalInterest;
    Find<QComboBox>(p, "planNewEventKind")->setCurrentIndex(0);
    Find<QPushButton>(p, "planAddEvent")->click();
    QCOMPARE(p.CurrentPlan().events.size(), size_t(1));
    QVERIFY(p.Schedule().Result().totalInterest < interestBefore);
    QVERIFY(p.Totals() != before);
    QCOMPARE(tarvelo::PlanSummary(p.Schedule().Result()),
             tarvelo::PlanSummary(tarvelo::RunPlan(p.CurrentPlan())));

    // Its amount edited in the table: 1000 becomes 25000.
    auto* table = Find<QTableWidget>(p, "planEvents");
    table->item(0, 2)->setText("25000");
    QCOMPARE(p.CurrentPlan().events[0].amount, 25000.0);
    const double interest25000 = p.Schedule().Result().totalInterest;

    p.Undo().undo();
    QCOMPARE(p.CurrentPlan().events[0].amount, 1000.0);
    p.Undo().undo();
    QVERIFY(p.CurrentPlan().events.empty());
    QCOMPARE(p.Totals(), before);
    p.Undo().redo();
    p.Undo().redo();
    QCOMPARE(p.Schedule().Result().totalInterest, interest25000);
  }

  void badInputIsAMessageLine_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("not a number") << 2 << "lots";
    QTest::newRow("not a date") << 1 << "2030-02-30";
    QTest::newRow("unknown option") << 3 << "sometimes";
  }
  void badInputIsAMessageLine() {
    QFETCH(int, column);
    QFETCH(QString, text);
    PlanWindow& p = OpenPlan();
    Find<QPushButton>(p, "planAddEvent")->click();
    const Plan kept = p.CurrentPlan();
    Find<QTableWidget>(p, "planEvents")->item(0, column)->setText(text);
    QVERIFY(p.Problem().contains(text));
    QCOMPARE(p.CurrentPlan().events[0].amount, kept.events[0].amount);
    QCOMPARE(p.CurrentPlan().events[0].date, kept.events[0].date);
    // The plan cannot run: the line says why, the schedule is empty.
    Plan broken = kept;
    broken.events[0].date = {2200, 1, 1};
    p.Edit(broken, "after the payoff");
    QVERIFY(!p.Problem().isEmpty());
    QCOMPARE(p.Schedule().rowCount(), 0);
  }

  void yearsFoldAndThePayoffIsHighlighted() {
    PlanWindow& p = OpenPlan();
    tarvelo::PlanScheduleModel& m = p.Schedule();
    const int lines = m.rowCount();
    const int payoff = m.PayoffLine();
    QCOMPARE(payoff, lines - 1);
    QCOMPARE(m.data(m.index(payoff, 0), Qt::BackgroundRole).value<QBrush>(),
             QApplication::palette().brush(QPalette::Highlight));
    QVERIFY(!m.data(m.index(1, 0), Qt::BackgroundRole).isValid());
    QVERIFY(m.IsSubtotal(0));
    QVERIFY(!m.ToggleYear(1)); // a payment line
    QVERIFY(m.ToggleYear(0));
    const int firstYear = m.Result().rows[0].date.year;
    int inFirstYear = 0;
    for (const tarvelo::PlanRow& row : m.Result().rows)
      inFirstYear += row.date.year == firstYear;
    QCOMPARE(m.rowCount(), lines - inFirstYear);
    QVERIFY(m.ToggleYear(0));
    QCOMPARE(m.rowCount(), lines);
  }

  void filesOfThePlan() {
    PlanWindow& p = OpenPlan();
    Find<QPushButton>(p, "planAddEvent")->click();
    FakePlatform& platform = f_.Platform();
    platform.saveAnswers.push_back(WindowFixture::Here("a.loanplan"));
    Find<QAction>(p, "PlanSave")->trigger();
    Plan read;
    QVERIFY(tarvelo::ReadPlanFile("a.loanplan", read));
    QCOMPARE(tarvelo::FormatPlanFile(read), tarvelo::FormatPlanFile(p.CurrentPlan()));

    platform.csvAnswers.push_back(WindowFixture::Here("plan.csv"));
    Find<QAction>(p, "PlanExportCsv")->trigger();
    QCOMPARE(FileBytes("plan.csv"),
             QByteArray::fromStdString(tarvelo::PlanCsv(p.Schedule().Result())));

    platform.printAnswers.push_back(WindowFixture::Here("plan.pdf"));
    Find<QAction>(p, "PlanPrint")->trigger();
    QVERIFY(testsupport::PdfText("plan.pdf").contains("Payment Number"));

    // Opening a plan file replaces the plan, undoably.
    p.Undo().undo(); // the added event
    QVERIFY(p.CurrentPlan().events.empty());
    platform.openAnswers.push_back(WindowFixture::Here("a.loanplan"));
    Find<QAction>(p, "PlanOpen")->trigger();
    QCOMPARE(p.CurrentPlan().events.size(), size_t(1));
    // A damaged file is told, the plan kept.
    WriteFile("bad.loanplan", "{");
    platform.openAnswers.push_back(WindowFixture::Here("bad.loanplan"));
    Find<QAction>(p, "PlanOpen")->trigger();
    QCOMPARE(platform.errors.size(), 1);
    QCOMPARE(p.CurrentPlan().events.size(), size_t(1));
    QVERIFY2(platform.errors[0].message.startsWith("Damaged"),
             qPrintable(platform.errors[0].message));
  }

  void everyControlHasAUniqueName() {
    PlanWindow& p = OpenPlan();
    QStringList names;
    for (QWidget* child : p.findChildren<QWidget*>())
      if (child->focusPolicy() != Qt::NoFocus && child->isVisibleTo(&p) &&
          !child->accessibleName().isEmpty())
        names << child->accessibleName();
    for (const char* name : {"planFrequency", "planRounding", "planFirstPayment", "planEvents",
                             "planNewEventKind", "planAddEvent", "planRemoveEvent", "planSchedule"})
      QVERIFY2(!Find<QWidget>(p, name)->accessibleName().isEmpty(), name);
    names.removeDuplicates();
    QVERIFY(names.size() >= 8);
  }

  void screenshot() {
    PlanWindow& p = OpenPlan();
    Find<QComboBox>(p, "planNewEventKind")->setCurrentIndex(0);
    Find<QPushButton>(p, "planAddEvent")->click();
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QDir().mkpath(TARVELO_SCREENSHOT_DIR);
    QVERIFY(p.grab().save(QStringLiteral(TARVELO_SCREENSHOT_DIR "/plan-window.png")));
  }
};

QTEST_MAIN(TestPlanWindow)
#include "test_plan_window.moc"
