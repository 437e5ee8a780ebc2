// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plan window, opened from the main window's View menu: seeded with the
// worksheet's loan, worked out again on every edit, undone, and its files;
// its scenarios compared side by side, and its goal-seek.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QThreadPool>
#include <QTranslator>
#include <QUndoStack>
#include <QtTest>

#include "app/desktop/regional.h"
#include "app/glance/glancechart.h"
#include "app/plan/comparemodel.h"
#include "app/plan/eventtable.h"
#include "app/plan/goalbox.h"
#include "app/plan/planmodel.h"
#include "app/plan/planwindow.h"
#include "app/plan/problemtext.h"
#include "app/widgets/datefield.h"
#include "calc/compare.h"
#include "calc/format.h"
#include "calc/goalseek.h"
#include "calc/plan.h"
#include "find.h"
#include "pdftext.h"
#include "plan/seed.h"
#include "planfile/planfile.h"
#include "report/comparecsv.h"
#include "report/plancsv.h"
#include "scriptedrun.h"
#include "windowfixture.h"

using tarvelo::MainWindow;

using tarvelo::ComparisonModel;
using tarvelo::Frequency;
using tarvelo::GoalBox;
using tarvelo::Plan;
using tarvelo::PlanEvent;
using tarvelo::PlanWindow;
using testsupport::Outcome;
using testsupport::RunInProcess;

Q_DECLARE_METATYPE(GoalBox::Goal)

namespace {

// A field of the plan window typed into, then Enter.
void Enter(PlanWindow& p, const char* field, const QString& text) {
  auto* edit = Find<QLineEdit>(p, field);
  Type(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// A cell of the events table edited as its editor commits it.
void EditEvent(PlanWindow& p, int row, int column, const QString& text) {
  tarvelo::EventTableModel& events = p.Events();
  events.setData(events.index(row, column), text, Qt::EditRole);
}

// The figure the plan window's dues, rate or amount field sets.
double Figure(const PlanWindow& p, const QString& field) {
  const tarvelo::Scenario& s = p.Scenarios()[size_t(p.CurrentScenario())];
  return field == "planHoa"    ? s.costs.owning.hoaPerMonth
         : field == "planRate" ? s.plan.loan.annualRatePercent
                               : s.plan.loan.amount;
}

// A plan as a file holds it alone: the plainest way to compare two plans.
QByteArray PlanBytes(const Plan& plan) {
  return tarvelo::FormatPlanFile(tarvelo::PlanDocument(plan));
}

QString Cell(const ComparisonModel& m, int line, int column) {
  return m.data(m.index(line, column), Qt::DisplayRole).toString();
}

// Every cost of a scenario, to see that none changed.
QString CostsText(const tarvelo::ScenarioCosts& c) {
  QStringList values;
  for (double v :
       {c.upfront.pointsPercent, c.upfront.prepaid, c.upfront.other, c.upfront.prepaidInterest,
        c.owning.taxPerYear, c.owning.insurancePerYear, c.owning.hoaPerMonth, c.owning.miPerMonth,
        c.owning.miRatePercent, c.owning.homePrice.value_or(-1), double(c.owning.miEnds.kind),
        double(c.owning.miEnds.payments)})
    values << QString::number(v, 'g', 17);
  return values.join(' ');
}

// Money as the main window's panel writes it in the region.
QString Money(double v) {
  return tarvelo::PanelMoney(v, tarvelo::DecimalSeparator(QLocale()), QLocale());
}

// The region for one test, the one before restored however the test ends.
struct Region {
  QLocale before;
  explicit Region(const QLocale& region) { QLocale::setDefault(region); }
  ~Region() { QLocale::setDefault(before); }
};

QStringList AxisLabels(QWidget& window, const char* chart, Qt::Orientation orientation) {
  const auto axes = Find<QChartView>(window, chart)->chart()->axes(orientation);
  auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.first());
  return axis ? axis->categoriesLabels() : QStringList{"no such axis"};
}

// Stands in for a translation (German, say): every text it is asked for comes
// back in capitals, so that any lower-case word left in a sentence shown is
// one that never went through a translation.
class CapitalsTranslator : public QTranslator {
public:
  QString translate(const char*, const char* source, const char*, int) const override {
    return QString::fromUtf8(source).toUpper();
  }
  bool isEmpty() const override { return false; }
};

// WCAG's contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestPlanWindow : public QObject {
  Q_OBJECT
  WindowFixture f_;

  static void Languages() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QString("de");
    QTest::newRow("French") << QString("fr");
  }
  // The window's texts and the region of a language, for one test.
  struct Language {
    Region region;
    QTranslator translator;
    explicit Language(const QString& language)
        : region(language.isEmpty() ? QLocale() : QLocale(language)) {
      if (language.isEmpty())
        return;
      if (!translator.load("tarvelo_" + language, TARVELO_TRANSLATIONS_DIR))
        qFatal("no translations for %s", qPrintable(language));
      QCoreApplication::installTranslator(&translator);
    }
    ~Language() { QCoreApplication::removeTranslator(&translator); }
  };
  static QString ScreenshotName(const QString& stage, const QString& language) {
    QDir().mkpath(TARVELO_SCREENSHOT_DIR);
    return QStringLiteral(TARVELO_SCREENSHOT_DIR "/") + stage +
           (language.isEmpty() ? QString() : "-" + language) + ".png";
  }
  static void CheckNothingCut(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>())
      if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty())
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
    for (QTableView* table : window.findChildren<QTableView*>()) {
      if (!table->isVisible())
        continue;
      QHeaderView* header = table->horizontalHeader();
      for (int k = 0; k < header->count(); ++k) {
        const QString heading = table->model()->headerData(k, Qt::Horizontal).toString();
        QVERIFY2(header->sectionSize(k) >=
                     QFontMetrics(header->font()).horizontalAdvance(heading) + 4,
                 qPrintable(table->objectName() + ": " + heading));
      }
      if (table->verticalHeader()->isVisible())
        for (int k = 0; k < table->model()->rowCount(); ++k) {
          const QString heading = table->model()->headerData(k, Qt::Vertical).toString();
          QVERIFY2(table->verticalHeader()->width() >=
                       QFontMetrics(header->font()).horizontalAdvance(heading) + 4,
                   qPrintable(table->objectName() + ": " + heading));
        }
    }
  }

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

  // The plan window shown and active, for keys that go by the active window.
  PlanWindow& ShowPlan() {
    PlanWindow& p = OpenPlan();
    p.show();
    QApplication::setActiveWindow(&p);
    if (!QTest::qWaitForWindowActive(&p))
      qWarning("plan window not active");
    return p;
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
    QVERIFY(p.Totals().contains(Money(expected.payment)));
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
    EditEvent(p, 0, 2, "25000");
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
    EditEvent(p, 0, column, text);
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

  // What the calculation finds wrong reaches the window as a kind with its
  // arguments, worded by the window: nothing of it stays in English.
  void calculationFailuresAreWordedInTheUsersLanguage_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("date");
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("keepPayment");
    QTest::newRow("a new payment that never repays")
        << int(PlanEvent::Kind::PaymentChange) << "2030-01-01" << 100.0 << false;
    QTest::newRow("a new rate that never repays")
        << int(PlanEvent::Kind::RateChange) << "2030-01-01" << 100.0 << true;
    QTest::newRow("an extra that never repays")
        << int(PlanEvent::Kind::ExtraChange) << "2030-01-01" << 5.0 << false;
    QTest::newRow("a lump sum after the payoff")
        << int(PlanEvent::Kind::LumpSum) << "2200-01-01" << 1000.0 << true;
  }
  void calculationFailuresAreWordedInTheUsersLanguage() {
    QFETCH(int, kind);
    QFETCH(QString, date);
    QFETCH(double, amount);
    QFETCH(bool, keepPayment);
    CapitalsTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    PlanWindow& p = OpenPlan();
    Plan broken = p.CurrentPlan();
    if (kind == int(PlanEvent::Kind::ExtraChange))
      broken.events.push_back({PlanEvent::Kind::PaymentChange, {2030, 1, 1}, 100, true, {}});
    broken.events.push_back({PlanEvent::Kind(kind), *tarvelo::ParseIsoDate(date.toStdString()),
                             amount, keepPayment, std::nullopt});
    p.Edit(broken, "broken");
    // The scenario's own name is the user's, and stays as typed.
    const QString told = p.Problem().remove(QStringLiteral("Plan"));
    QVERIFY2(!told.isEmpty(), "no problem told");
    QVERIFY2(told == told.toUpper(), qPrintable(told));
  }

  // A goal without an answer, and the comparison's failure, are worded by the window too.
  void goalAndComparisonFailuresAreWordedInTheUsersLanguage() {
    CapitalsTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    PlanWindow& p = OpenPlan();
    Find<QComboBox>(p, "planGoalKind")->setCurrentIndex(int(GoalBox::RateForPayment));
    Find<QLineEdit>(p, "planGoalAmount")->setText("100");
    Find<QPushButton>(p, "planGoalSolve")->click();
    p.Goal().WaitForAnswer();
    QVERIFY(!p.Goal().Answer().value);
    const QString answer = p.Goal().AnswerText();
    QVERIFY2(!answer.isEmpty() && answer == answer.toUpper(), qPrintable(answer));

    p.AddScenario();
    Enter(p, "planClosingDate", "2200-01-01");
    const QString told =
        p.Problem().remove(QStringLiteral("Offer2")).remove(QStringLiteral("Plan"));
    QVERIFY2(told.contains(QStringLiteral("CLOSING")), qPrintable(told));
    QVERIFY2(told == told.toUpper(), qPrintable(told));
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
    tarvelo::PlanDocument read;
    QVERIFY(tarvelo::ReadPlanFile("a.loanplan", read));
    QCOMPARE(tarvelo::FormatPlanFile(read), tarvelo::FormatPlanFile(p.Document()));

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
    // Each box names the file it is about, then why.
    const QString bad = WindowFixture::Here("bad.loanplan");
    QVERIFY2(platform.errors[0].message.startsWith("Could not open " + bad + ": Damaged"),
             qPrintable(platform.errors[0].message));
    const QString missing = WindowFixture::Here("missing/b.loanplan");
    platform.saveAnswers.push_back(missing);
    Find<QAction>(p, "PlanSave")->trigger();
    platform.csvAnswers.push_back(WindowFixture::Here("missing/plan.csv"));
    Find<QAction>(p, "PlanExportCsv")->trigger();
    QCOMPARE(platform.errors.size(), 3);
    QVERIFY2(platform.errors[1].message.startsWith("Could not save " + missing + ": "),
             qPrintable(platform.errors[1].message));
    QVERIFY2(platform.errors[2].message.startsWith("Could not write " +
                                                   WindowFixture::Here("missing/plan.csv") + ": "),
             qPrintable(platform.errors[2].message));
  }

  // The caption names the plan's file, and printing offers the plan's name
  // beside it (the test machine has no printer, so the dialog prints to a file).
  void theCaptionAndThePrintoutNameTheFile() {
    PlanWindow& p = OpenPlan();
    FakePlatform& platform = f_.Platform();
    QVERIFY(!p.windowTitle().contains("loanplan"));
    platform.printAnswers.push_back(std::nullopt);
    Find<QAction>(p, "PlanPrint")->trigger();
    QCOMPARE(platform.offeredPdfNames.last(),
             QDir::home().filePath(QString::fromStdString(p.Scenarios()[0].name) + ".pdf"));
    QVERIFY(QDir().mkdir("plans"));
    platform.saveAnswers.push_back(WindowFixture::Here("plans/house.loanplan"));
    Find<QAction>(p, "PlanSave")->trigger();
    QVERIFY2(p.windowTitle().startsWith("house.loanplan"), qPrintable(p.windowTitle()));
    platform.printAnswers.push_back(std::nullopt);
    Find<QAction>(p, "PlanPrint")->trigger();
    QCOMPARE(platform.offeredPdfNames.last(), WindowFixture::Here("plans/house.pdf"));
    Find<QPushButton>(p, "planAddScenario")->click();
    platform.printAnswers.push_back(std::nullopt);
    Find<QAction>(p, "PlanPrintComparison")->trigger();
    QCOMPARE(platform.offeredPdfNames.last(), WindowFixture::Here("plans/house-comparison.pdf"));
  }

  // An event dated before the first payment is marked on its row; the
  // schedule is the plan's without it, not empty.
  void anEventBeforeTheFirstPaymentIsMarked() {
    PlanWindow& p = OpenPlan();
    Find<QComboBox>(p, "planNewEventKind")->setCurrentIndex(0);
    Find<QPushButton>(p, "planAddEvent")->click();
    Find<QPushButton>(p, "planAddEvent")->click();
    const Plan two = p.CurrentPlan();
    QCOMPARE(two.events.size(), size_t(2));
    const tarvelo::Date early = two.firstPayment.AddMonths(-2);
    EditEvent(p, 0, tarvelo::EventTableModel::Date, QString::fromStdString(early.Iso()));
    QCOMPARE(p.CurrentPlan().events[0].date, early);
    QVERIFY2(p.Problem().contains("before the first payment"), qPrintable(p.Problem()));
    Plan without = p.CurrentPlan();
    without.events.erase(without.events.begin());
    QCOMPARE(tarvelo::PlanSummary(p.Schedule().Result()),
             tarvelo::PlanSummary(tarvelo::RunPlan(without)));
    const tarvelo::EventTableModel& events = p.Events();
    const auto marked = [&](int row) {
      return events.data(events.index(row, 0), Qt::DecorationRole).isValid() &&
             events.data(events.index(row, 1), Qt::ToolTipRole)
                 .toString()
                 .contains("first payment");
    };
    QVERIFY(marked(0));
    QVERIFY(!marked(1));
    p.Undo().undo();
    QVERIFY(p.Problem().isEmpty());
    QVERIFY(!marked(0));
  }

  // Under a region with a decimal comma a number typed is read as the
  // region reads it, shown back in it, and read again as the same number when
  // the field is left; a group separator is refused, never taken as a
  // thousands mark. '.' as a decimal point still reads where the region does
  // not group with it.
  void numberFieldsReadAndShowTheRegionsNumbers_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // empty: refused
    QTest::addColumn<double>("value");
    QTest::newRow("German dues") << "de_DE"
                                 << "planHoa"
                                 << "87,125"
                                 << "87,125" << 87.125;
    QTest::newRow("Turkish rate") << "tr_TR"
                                  << "planRate"
                                  << "6,125"
                                  << "6,125" << 6.125;
    QTest::newRow("German amount") << "de_DE"
                                   << "planAmount"
                                   << "250000,5"
                                   << "250000,50" << 250000.5;
    QTest::newRow("French point") << "fr_FR"
                                  << "planHoa"
                                  << "87.5"
                                  << "87,5" << 87.5;
    QTest::newRow("US dues") << "en_US"
                             << "planHoa"
                             << "87.125"
                             << "87.125" << 87.125;
    QTest::newRow("German letters") << "de_DE"
                                    << "planHoa"
                                    << "87x"
                                    << "" << 0.0;
  }
  void numberFieldsReadAndShowTheRegionsNumbers() {
    QFETCH(QString, region);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, value);
    const QLocale before;
    QLocale::setDefault(QLocale(region));
    PlanWindow& p = OpenPlan();
    const auto current = [&] { return Figure(p, field); };
    const double was = current();
    auto* edit = Find<QLineEdit>(p, qPrintable(field));
    Enter(p, qPrintable(field), typed);
    if (shown.isEmpty()) {
      QVERIFY2(!p.Problem().isEmpty(), qPrintable(typed));
      QCOMPARE(current(), was);
    } else {
      QVERIFY2(p.Problem().isEmpty(), qPrintable(p.Problem()));
      QCOMPARE(edit->text(), shown);
      QCOMPARE(current(), value);
      // Left, the field is read again: the same number, no complaint.
      emit edit->editingFinished();
      QCOMPARE(current(), value);
      QCOMPARE(edit->text(), shown);
      QVERIFY2(p.Problem().isEmpty(), qPrintable(p.Problem()));
    }
    QLocale::setDefault(before);
  }

  // A number typed otherwise is read by the main window's rule, used, and
  // told with a one-click undo: a unit, or thousands grouped.
  void numbersTypedOtherwiseAreReadAndTold_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::newRow("rate with a percent sign") << "en_US"
                                              << "planRate"
                                              << "6.5%" << 6.5;
    QTest::newRow("German rate with a percent sign") << "de_DE"
                                                     << "planRate"
                                                     << "6,5 %" << 6.5;
    QTest::newRow("US grouped amount") << "en_US"
                                       << "planAmount"
                                       << "300,000" << 300000.0;
    QTest::newRow("US grouped dues") << "en_US"
                                     << "planHoa"
                                     << "87,125" << 87125.0;
    QTest::newRow("German grouped amount") << "de_DE"
                                           << "planAmount"
                                           << "300.000" << 300000.0;
    QTest::newRow("amount with a dollar sign") << "en_US"
                                               << "planAmount"
                                               << "$250000" << 250000.0;
  }
  void numbersTypedOtherwiseAreReadAndTold() {
    QFETCH(QString, region);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(region));
    PlanWindow& p = OpenPlan();
    const auto current = [&] { return Figure(p, field); };
    const double was = current();
    Enter(p, qPrintable(field), typed);
    QCOMPARE(current(), value);
    QVERIFY2(p.Problem().isEmpty(), qPrintable(p.Problem()));
    auto* told = Find<QLabel>(p, "planTold");
    QVERIFY2(told->text().contains(typed) && told->text().contains("read as"),
             qPrintable(told->text()));
    QCOMPARE(told->accessibleName(), told->text());
    auto* undo = Find<QPushButton>(p, "planUndoReading");
    QVERIFY(undo->isVisibleTo(&p));
    undo->click();
    QCOMPARE(current(), was);
    QVERIFY(told->text().isEmpty());
    QVERIFY(!undo->isVisibleTo(&p));
  }

  // A refusal names the field's own range, and goes once the field is mended.
  void anErrorLineNamesTheRangeAndGoesWhenMended() {
    PlanWindow& p = OpenPlan();
    Enter(p, "planRate", "250");
    QVERIFY2(p.Problem().contains("100") && !p.Problem().contains("1000000"),
             qPrintable(p.Problem()));
    auto* rate = Find<QLineEdit>(p, "planRate");
    Type(rate, "");
    QVERIFY(!p.Problem().isEmpty()); // no rate yet
    Type(rate, "7");
    QVERIFY2(p.Problem().isEmpty(), qPrintable(p.Problem()));
    QTest::keyClick(rate, Qt::Key_Return);
    QCOMPARE(p.CurrentPlan().loan.annualRatePercent, 7.0);
  }

  // What a screen reader hears follows what is shown: a totals line blanked
  // by an edit that fails is named as empty, not by the figures it had; the
  // goal's answer is named "Solving…" while it is worked out, then the
  // answer. (The change events themselves reach only a running screen
  // reader, which the offscreen platform has not.)
  void screenReadersHearWhatIsShown() {
    PlanWindow& p = OpenPlan();
    auto* totals = Find<QLabel>(p, "planTotals");
    QCOMPARE(totals->accessibleName(), totals->text());
    QVERIFY(totals->text().contains("Payment"));
    // A lump sum dated long after the payoff: the plan cannot run.
    Find<QComboBox>(p, "planNewEventKind")->setCurrentIndex(0);
    Find<QPushButton>(p, "planAddEvent")->click();
    EditEvent(p, 0, tarvelo::EventTableModel::Date, "2300-01-01");
    QVERIFY(!p.Problem().isEmpty());
    QVERIFY(totals->text().isEmpty());
    QCOMPARE(totals->accessibleName(), QString("No totals"));
    QCOMPARE(Find<QLabel>(p, "planProblem")->accessibleName(), p.Problem());
    p.Undo().undo();
    QVERIFY(p.Problem().isEmpty());
    QCOMPARE(Find<QLabel>(p, "planProblem")->accessibleName(), QString("No problem"));
    QCOMPARE(totals->accessibleName(), totals->text());
    auto* answer = Find<QLabel>(p, "planGoalAnswer");
    Find<QComboBox>(p, "planGoalKind")->setCurrentIndex(int(GoalBox::RateForPayment));
    Find<QLineEdit>(p, "planGoalAmount")->setText("1100");
    Find<QPushButton>(p, "planGoalSolve")->click();
    QCOMPARE(answer->accessibleName(), QString("Solving…"));
    p.Goal().WaitForAnswer();
    QVERIFY(p.Goal().Answer().value);
    QCOMPARE(answer->accessibleName(), p.Goal().AnswerText());
  }

  // A long text typed into an event cell is quoted back shortened, so that
  // the problem line wraps within the window instead of widening it.
  void aLongEventTextDoesNotWidenTheWindow() {
    PlanWindow& p = OpenPlan();
    Find<QPushButton>(p, "planAddEvent")->click();
    p.show();
    QApplication::processEvents();
    const int wide = p.minimumSizeHint().width();
    EditEvent(p, 0, 2, QString(2000, QLatin1Char('9')) + "x");
    QApplication::processEvents();
    QVERIFY(!p.Problem().isEmpty());
    QVERIFY2(p.Problem().size() < 400, qPrintable(p.Problem()));
    QVERIFY(p.Problem().contains(QChar(0x2026)));
    QVERIFY2(p.minimumSizeHint().width() <= wide,
             qPrintable(QString::number(p.minimumSizeHint().width())));
    QVERIFY(p.width() < 2000);
  }

  // A date typed as the field shows it, or in the region's short format, is
  // that date; one that is not whole is said under its field and not used.
  void datesAreReadAsTyped_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read"); // ISO; empty: refused; "none": no date
    QTest::newRow("as shown") << "en_US"
                              << "planFirstPayment"
                              << "2027-06-15"
                              << "2027-06-15";
    QTest::newRow("as shown, goal") << "en_US"
                                    << "planGoalBy"
                                    << "2045-06-15"
                                    << "2045-06-15";
    QTest::newRow("US short, year in full") << "en_US"
                                            << "planFirstPayment"
                                            << "6/15/2027"
                                            << "2027-06-15";
    QTest::newRow("US short, two-digit year") << "en_US"
                                              << "planGoalBy"
                                              << "6/15/45"
                                              << "2045-06-15";
    QTest::newRow("German short") << "de_DE"
                                  << "planGoalLumpDate"
                                  << "15.06.2031"
                                  << "2031-06-15";
    QTest::newRow("as shown, German") << "de_DE"
                                      << "planClosingDate"
                                      << "2026-05-20"
                                      << "2026-05-20";
    QTest::newRow("no closing date") << "en_US"
                                     << "planClosingDate"
                                     << ""
                                     << "none";
    QTest::newRow("partial") << "en_US"
                             << "planFirstPayment"
                             << "2027-06"
                             << "";
    QTest::newRow("impossible") << "en_US"
                                << "planGoalBy"
                                << "2045-02-30"
                                << "";
    QTest::newRow("impossible, German short") << "de_DE"
                                              << "planFirstPayment"
                                              << "31.04.2027"
                                              << "";
    QTest::newRow("no first payment") << "en_US"
                                      << "planFirstPayment"
                                      << ""
                                      << "";
  }
  void datesAreReadAsTyped() {
    QFETCH(QString, region);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    QLocale::setDefault(QLocale(region));
    PlanWindow& p = OpenPlan();
    auto* date = Find<tarvelo::DateField>(p, qPrintable(field));
    const auto used = [&]() -> QString {
      const tarvelo::Scenario& s = p.Scenarios()[0];
      if (field == "planFirstPayment")
        return QString::fromStdString(s.plan.firstPayment.Iso());
      if (field == "planClosingDate")
        return QString::fromStdString(
            tarvelo::WordValue(s, tarvelo::PlanWordField::ClosingDate).value_or("none"));
      return date->date().toString(Qt::ISODate);
    };
    Enter(p, qPrintable(field), "2029-01-01");
    const QString was = used();
    QCOMPARE(was, QString("2029-01-01"));
    const int edits = p.Undo().count();
    Enter(p, qPrintable(field), typed);
    if (!read.isEmpty()) {
      QCOMPARE(used(), read);
      QCOMPARE(date->Note(), QString());
      QCOMPARE(date->text(), read == "none" ? QString() : read);
      return;
    }
    // Said under the field, kept for mending, and the plan not worked out on it.
    QCOMPARE(used(), was);
    QCOMPARE(p.Undo().count(), edits);
    QVERIFY2(date->Note().contains(was), qPrintable(date->Note()));
    QCOMPARE(Find<QLabel>(p, qPrintable(field + "Note"))->isVisibleTo(date->parentWidget()),
             date->isVisibleTo(date->parentWidget()));
    QCOMPARE(date->text(), typed);
    // Mended, the note goes as the text becomes whole.
    Type(date, "2030-03-01");
    QCOMPARE(date->Note(), QString());
    QTest::keyClick(date, Qt::Key_Return);
    QCOMPARE(used(), QString("2030-03-01"));
  }

  // A calendar is one key away, and a day chosen in it is the field's date.
  void theCalendarIsOneKeyAway_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
  }
  void theCalendarIsOneKeyAway() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    PlanWindow& p = OpenPlan();
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto* date = Find<tarvelo::DateField>(p, "planFirstPayment");
    Enter(p, "planFirstPayment", "2027-06-15");
    QTest::keyClick(date, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    auto* calendar = p.findChild<QCalendarWidget*>("planFirstPaymentCalendar");
    QVERIFY(calendar && calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), QDate(2027, 6, 15));
    QWidget* keys = QApplication::focusWidget();
    QVERIFY(keys && calendar->isAncestorOf(keys));
    QTest::keyClick(keys, Qt::Key_Down); // a week later
    QTest::keyClick(keys, Qt::Key_Return);
    QVERIFY(!calendar->isVisible());
    QCOMPARE(p.CurrentPlan().firstPayment, (tarvelo::Date{2027, 6, 22}));
    QCOMPARE(QApplication::focusWidget(), date);
  }

  // An event's date cell is edited as the date fields are.
  void anEventsDateIsReadAsTyped() {
    QLocale::setDefault(QLocale("en_US"));
    PlanWindow& p = OpenPlan();
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    Find<QComboBox>(p, "planNewEventKind")->setCurrentIndex(0);
    Find<QPushButton>(p, "planAddEvent")->click();
    auto* view = Find<QTableView>(p, "planEvents");
    const auto typeInCell = [&](const QString& text) {
      const QModelIndex cell = p.Events().index(0, tarvelo::EventTableModel::Date);
      view->setCurrentIndex(cell);
      view->edit(cell);
      auto* editor = view->findChild<tarvelo::DateField*>();
      QVERIFY(editor);
      Type(editor, text);
      QTest::keyClick(editor, Qt::Key_Return);
      QTRY_VERIFY(!view->findChild<tarvelo::DateField*>()); // committed after the key
    };
    typeInCell("7/1/2031");
    QCOMPARE(p.CurrentPlan().events[0].date, (tarvelo::Date{2031, 7, 1}));
    typeInCell("2031-02-30");
    QCOMPARE(p.CurrentPlan().events[0].date, (tarvelo::Date{2031, 7, 1}));
    QVERIFY2(p.Problem().contains("2031-02-30"), qPrintable(p.Problem()));
  }

  // ------------------------------------------------------------ keyboard

  // Alt+F and F10 open the File menu, from any field; Ctrl+Tab and
  // Ctrl+Shift+Tab turn the input tabs from a date field too.
  void menusAndTabsByKey_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("tab"); // the input tab shown after; -1: the File menu opens
    QTest::newRow("Alt+F from the first payment")
        << "planFirstPayment" << int(Qt::Key_F) << int(Qt::AltModifier) << -1;
    QTest::newRow("F10 from the amount") << "planAmount" << int(Qt::Key_F10) << 0 << -1;
    QTest::newRow("Ctrl+Tab from the first payment")
        << "planFirstPayment" << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+Shift+Tab from the closing date")
        << "planClosingDate" << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier)
        << 0;
    QTest::newRow("Ctrl+Tab from the goal's date")
        << "planGoalBy" << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 0;
  }
  void menusAndTabsByKey() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, tab);
    PlanWindow& p = ShowPlan();
    auto* inputs = Find<QTabWidget>(p, "planInputs");
    QWidget* field = Find<QWidget>(p, qPrintable(from));
    for (int page = 0; page < inputs->count(); ++page)
      if (inputs->widget(page)->isAncestorOf(field))
        inputs->setCurrentIndex(page);
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (tab >= 0) {
      QCOMPARE(inputs->currentIndex(), tab);
      return;
    }
    auto* file = qobject_cast<QMenu*>(Find<QAction>(p, "PlanOpen")->parent());
    QVERIFY(file);
    QTRY_VERIFY(file->isVisible());
    QVERIFY(QApplication::focusWidget() != Find<QWidget>(p, "planFrequency"));
    file->hide();
  }

  // Tab goes as the window reads: a tab's own fields, top to bottom, before
  // the schedule on the right.
  void tabFollowsTheScreen() {
    PlanWindow& p = ShowPlan();
    Find<QWidget>(p, "planScenarioName")->setFocus();
    QStringList order;
    for (int k = 0; k < 40 && !order.contains("planSchedule"); ++k) {
      order << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QStringList screen = {
        "planScenarioName", "planAmount",       "planRate",     "planTerm",   "planCanadian",
        "planFrequency",    "planFirstPayment", "planRounding", "planEvents", "planNewEventKind",
        "planAddEvent",     "planRemoveEvent",  "planSchedule"};
    qsizetype last = -1;
    for (const QString& name : screen) {
      const qsizetype at = order.indexOf(name);
      QVERIFY2(at > last, qPrintable(name + " in " + order.join(' ')));
      last = at;
    }
  }

  // Each access key of an input tab reaches its field; no key is owned twice
  // on a tab, the menu bar's included.
  void accessKeysOfTheInputs_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("field");
    const auto row = [](int tab, char key, const char* field) {
      QTest::addRow("tab %d Alt+%c", tab, key) << tab << key << QString(field);
    };
    row(0, 'Q', "planFrequency");
    row(0, 'P', "planFirstPayment");
    row(0, 'R', "planRounding");
    row(0, 'W', "planNewEventKind");
    row(1, 'P', "planPoints");
    row(1, 'G', "planPrepaid");
    row(1, 'O', "planOtherCosts");
    row(1, 'T', "planTax");
    row(1, 'N', "planInsurance");
    row(1, 'H', "planHoa");
    row(1, 'M', "planMi");
    row(1, 'A', "planMiRate");
    row(1, 'R', "planHomePrice");
    row(1, 'W', "planMiEnds");
    row(1, 'L', "planClosingDate");
    row(1, 'D', "planPerDiem");
    row(2, 'G', "planGoalKind");
    row(2, 'B', "planGoalBy");
  }
  void accessKeysOfTheInputs() {
    QFETCH(int, tab);
    QFETCH(char, key);
    QFETCH(QString, field);
    PlanWindow& p = ShowPlan();
    auto* inputs = Find<QTabWidget>(p, "planInputs");
    inputs->setCurrentIndex(tab);
    Find<QWidget>(p, "planScenarios")->setFocus();
    QTest::keyClick(&p, Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(p, qPrintable(field)));
    std::map<QChar, QString> owners;
    for (QObject* o : p.findChildren<QObject*>()) {
      QString caption;
      if (auto* label = qobject_cast<QLabel*>(o); label && label->isVisible())
        caption = label->text();
      else if (auto* button = qobject_cast<QAbstractButton*>(o); button && button->isVisible())
        caption = button->text();
      else if (auto* item = qobject_cast<QAction*>(o);
               item && item->parent() == p.findChild<QMenuBar*>())
        caption = item->text();
      const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
      if (mnemonic.isEmpty())
        continue;
      const QChar letter(mnemonic[0].key());
      QVERIFY2(!owners.count(letter), qPrintable(owners[letter] + " and " + caption));
      owners[letter] = caption;
    }
  }

  // Add leaves the keyboard in the new event's date, so that it is typed
  // next; the goal is solved and applied by its keys.
  void eventsAndTheGoalByKeys() {
    PlanWindow& p = ShowPlan();
    Find<QWidget>(p, "planAmount")->setFocus();
    QTest::keyClick(&p, Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(p, "planNewEventKind"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // a rate change
    QTest::keyClick(&p, Qt::Key_D, Qt::AltModifier); // a button's key clicks it after a moment
    QTRY_COMPARE(p.CurrentPlan().events.size(), size_t(1));
    QCOMPARE(p.CurrentPlan().events[0].kind, PlanEvent::Kind::RateChange);
    auto* view = Find<QTableView>(p, "planEvents");
    QTRY_COMPARE(QApplication::focusWidget(), view);
    QCOMPARE(view->currentIndex(), p.Events().index(0, tarvelo::EventTableModel::Date));
    QTest::keyClick(view, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<tarvelo::DateField*>(editor));
    Type(editor, "2030-04-01");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(p.CurrentPlan().events[0].date, (tarvelo::Date{2030, 4, 1}));

    Find<QTabWidget>(p, "planInputs")->setCurrentIndex(2);
    Find<QComboBox>(p, "planGoalKind")->setCurrentIndex(int(GoalBox::RateForPayment));
    Type(Find<QLineEdit>(p, "planGoalAmount"), "1100");
    QTest::keyClick(&p, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(p.Goal().Answer().value);
    const double rate = *p.Goal().Answer().value;
    QTest::keyClick(&p, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(p.CurrentPlan().loan.annualRatePercent, rate);
  }

  // The goal's dates start from the plan shown, one opened from a file
  // included, until the user picks dates of their own.
  void goalDatesFollowThePlanOpened() {
    PlanWindow& p = OpenPlan();
    Plan other = p.CurrentPlan();
    other.firstPayment = tarvelo::Date{2040, 3, 1};
    other.loan.termMonths = 180;
    QVERIFY(tarvelo::WritePlanFile("other.loanplan", tarvelo::PlanDocument(other)));
    FakePlatform& platform = f_.Platform();
    platform.openAnswers.push_back(WindowFixture::Here("other.loanplan"));
    Find<QAction>(p, "PlanOpen")->trigger();
    QCOMPARE(Find<tarvelo::DateField>(p, "planGoalBy")->date(), QDate(2045, 3, 1));
    QCOMPARE(Find<tarvelo::DateField>(p, "planGoalLumpDate")->date(), QDate(2041, 3, 1));
    Find<tarvelo::DateField>(p, "planGoalBy")->setDate(QDate(2050, 1, 1));
    Find<QSpinBox>(p, "planTerm")->setValue(240);
    QCOMPARE(Find<tarvelo::DateField>(p, "planGoalBy")->date(), QDate(2050, 1, 1));
  }

  // Faults the window once had of its own.

  // The worksheet's extra is paid from the first payment: moving the first
  // payment moves it, and the plan still runs.
  void theSeededExtraMovesWithTheFirstPayment() {
    Type(f_.Window().findChild<QWidget*>("extraMonthly"), "100");
    PlanWindow& p = OpenPlan();
    QCOMPARE(p.CurrentPlan().events.size(), size_t(1));
    const tarvelo::Date later = p.CurrentPlan().firstPayment.AddMonths(3);
    Find<tarvelo::DateField>(p, "planFirstPayment")
        ->setDate(QDate(later.year, later.month, later.day));
    QCOMPARE(p.CurrentPlan().firstPayment, later);
    QCOMPARE(p.CurrentPlan().events[0].date, later);
    QVERIFY2(p.Problem().isEmpty(), qPrintable(p.Problem()));
  }

  // Export and Print go by whether there is a schedule, not by the line
  // under the totals: a refused edit says so there and the schedule stays.
  void exportGoesByTheScheduleNotTheProblemLine() {
    PlanWindow& p = OpenPlan();
    Enter(p, "planRate", "lots");
    QVERIFY(!p.Problem().isEmpty());
    FakePlatform& platform = f_.Platform();
    platform.csvAnswers.push_back(WindowFixture::Here("plan.csv"));
    Find<QAction>(p, "PlanExportCsv")->trigger();
    QVERIFY(platform.errors.isEmpty());
    QCOMPARE(FileBytes("plan.csv"),
             QByteArray::fromStdString(tarvelo::PlanCsv(p.Schedule().Result())));
    // A plan that cannot run has nothing to export, and says why.
    Plan broken = p.CurrentPlan();
    broken.events.push_back({PlanEvent::Kind::LumpSum, {2200, 1, 1}, 10, true, std::nullopt});
    p.Edit(broken, "after the payoff");
    Find<QAction>(p, "PlanExportCsv")->trigger();
    QCOMPARE(platform.errors.size(), 1);
  }

  // Goal-seek answers on top of the plan's own extras; Apply adds it to them.
  void anExtraGoalAppliesToAPlanWithExtras() {
    Type(f_.Window().findChild<QWidget*>("extraMonthly"), "100");
    PlanWindow& p = OpenPlan();
    const tarvelo::Date by = p.CurrentPlan().firstPayment.AddMonths(20 * 12);
    Find<QComboBox>(p, "planGoalKind")->setCurrentIndex(int(GoalBox::ExtraMonthly));
    Find<tarvelo::DateField>(p, "planGoalBy")->setDate(QDate(by.year, by.month, by.day));
    Find<QPushButton>(p, "planGoalSolve")->click();
    p.Goal().WaitForAnswer();
    const std::optional<double> more = p.Goal().Answer().value;
    QVERIFY(more && *more > 0);
    Find<QPushButton>(p, "planGoalApply")->click();
    QVERIFY2(p.Problem().isEmpty(), qPrintable(p.Problem()));
    QCOMPARE(p.CurrentPlan().events[0].amount, 100 + *more);
    QVERIFY(p.Schedule().Result().payoff <= by);
  }

  // ------------------------------------------------------------ nothing lost

  void unsavedWorkShowsAndIsAskedAbout() {
    PlanWindow& p = OpenPlan();
    p.show();
    QVERIFY(p.windowTitle().contains("Untitled"));
    QVERIFY(!p.isWindowModified());
    Find<QPushButton>(p, "planAddEvent")->click();
    QVERIFY(p.isWindowModified());
    // Escape does not close it.
    QTest::keyClick(&p, Qt::Key_Escape);
    QVERIFY(p.isVisible());
    // Closing asks; Cancel keeps the window and its work.
    FakePlatform& platform = f_.Platform();
    platform.saveChoices.push_back(FakePlatform::SaveChoice::Cancel);
    QVERIFY(!p.close());
    QCOMPARE(platform.saveChangesAsked.size(), 1);
    QVERIFY(p.isVisible());
    // Saved, the caption names the file and nothing is asked.
    platform.saveAnswers.push_back(WindowFixture::Here("kept.loanplan"));
    Find<QAction>(p, "PlanSave")->trigger();
    QVERIFY(p.windowTitle().contains("kept.loanplan"));
    QVERIFY(!p.isWindowModified());
    Find<QPushButton>(p, "planAddEvent")->click();
    // Quitting the main window with unsaved plan work asks too.
    platform.saveChoices.push_back(FakePlatform::SaveChoice::Cancel);
    Find<QAction>(f_.Window(), "Exit1")->trigger();
    QCOMPARE(platform.saveChangesAsked.size(), 2);
    QVERIFY(p.isVisible());
  }

  // Three scenarios with costs saved in the window: a scripted run that loads
  // the file prints the figures of the window's table.
  void threeScenariosSavedReloadInAScriptedRun() {
    PlanWindow& p = OpenPlan();
    Enter(p, "planPrepaid", "1500");
    p.AddScenario();
    Enter(p, "planRate", "5.5");
    Enter(p, "planPoints", "1");
    p.AddScenario();
    Enter(p, "planTax", "3600");
    Find<QComboBox>(p, "planFrequency")->setCurrentIndex(2);
    QVERIFY2(p.Problem().isEmpty(), qPrintable(p.Problem()));
    FakePlatform& platform = f_.Platform();
    platform.saveAnswers.push_back(WindowFixture::Here("three.loanplan"));
    Find<QAction>(p, "PlanSave")->trigger();
    const QByteArray shown =
        QByteArray::fromStdString(tarvelo::CompareSummary(p.ComparisonTable().Figures()));
    QVERIFY(shown.contains("Offer3.cost_at_15y="));
    const Outcome run = RunInProcess({"--plan", "three.loanplan", "--compare-summary"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, shown);
  }

  void everyControlHasAUniqueName() {
    PlanWindow& p = OpenPlan();
    QStringList names;
    for (QWidget* child : p.findChildren<QWidget*>())
      if (child->focusPolicy() != Qt::NoFocus && child->isVisibleTo(&p) &&
          !child->accessibleName().isEmpty())
        names << child->accessibleName();
    for (const char* name : {"planFrequency",
                             "planRounding",
                             "planFirstPayment",
                             "planEvents",
                             "planNewEventKind",
                             "planAddEvent",
                             "planRemoveEvent",
                             "planSchedule",
                             "planScenarios",
                             "planAddScenario",
                             "planRemoveScenario",
                             "planScenarioName",
                             "planAmount",
                             "planRate",
                             "planTerm",
                             "planCanadian",
                             "planPoints",
                             "planPrepaid",
                             "planOtherCosts",
                             "planTax",
                             "planInsurance",
                             "planHoa",
                             "planMi",
                             "planMiRate",
                             "planHomePrice",
                             "planMiEnds",
                             "planMiPayments",
                             "planClosingDate",
                             "planPerDiem",
                             "planHorizon",
                             "planComparison",
                             "planGoalKind",
                             "planGoalBy",
                             "planGoalLumpDate",
                             "planGoalAmount",
                             "planGoalSolve",
                             "planGoalApply"}) {
      const QWidget* control = Find<QWidget>(p, name);
      QVERIFY2(!control->accessibleName().isEmpty(), name);
      // Each one the keyboard reaches now is told apart from every other.
      if (control->focusPolicy() != Qt::NoFocus && control->isVisibleTo(&p))
        QVERIFY2(names.count(control->accessibleName()) == 1, name);
    }
    const QStringList all = names;
    names.removeDuplicates();
    QCOMPARE(names.size(), all.size());
  }

  // A German region: every figure of the window, its charts' axes and its
  // printouts are written the German way, money as the main window's panel
  // writes it; the CSV stays plain. 200,000 at 6 % over 30 years pays 1,199.10.
  void figuresFollowTheRegion() {
    const Region german(QLocale(QLocale::German, QLocale::Germany));
    PlanWindow& p = OpenPlan();
    QVERIFY2(p.Totals().startsWith("Payment $ 1.199,10, 360 payments"), qPrintable(p.Totals()));
    const tarvelo::PlanScheduleModel& schedule = p.Schedule();
    QCOMPARE(schedule.data(schedule.index(1, tarvelo::PlanScheduleModel::Payment), Qt::DisplayRole)
                 .toString(),
             QString("$ 1.199,10"));
    QCOMPARE(AxisLabels(p, "planChart", Qt::Vertical), QStringList({"0", "100.000", "200.000"}));
    for (const QString& year : AxisLabels(p, "planChart", Qt::Horizontal))
      QVERIFY2(year.size() == 4 && year.toInt() >= 2020, qPrintable(year));

    FakePlatform& platform = f_.Platform();
    platform.printAnswers.push_back(WindowFixture::Here("plan.pdf"));
    Find<QAction>(p, "PlanPrint")->trigger();
    const QString sheet = testsupport::PdfText("plan.pdf");
    QVERIFY2(sheet.contains("$ 200.000,00") && sheet.contains("$ 1.199,10"),
             qPrintable(sheet.left(600)));
    QVERIFY(!sheet.contains("1199.10"));
    platform.csvAnswers.push_back(WindowFixture::Here("plan.csv"));
    Find<QAction>(p, "PlanExportCsv")->trigger();
    QCOMPARE(FileBytes("plan.csv"), QByteArray::fromStdString(tarvelo::PlanCsv(schedule.Result())));

    Find<QPushButton>(p, "planAddScenario")->click();
    Enter(p, "planRate", "5,5");
    const ComparisonModel& m = p.ComparisonTable();
    const tarvelo::Comparison c = tarvelo::Compare(p.Scenarios(), 10);
    QCOMPARE(Cell(m, m.LineOf("payment"), 0), QString("$ 1.199,10"));
    QCOMPARE(Cell(m, m.LineOf("apr"), 1), QString::fromStdString(tarvelo::FormatReal(
                                              "%0.3f", c.scenarios[1].disclosure.apr, ',')) +
                                              " %");
    QCOMPARE(AxisLabels(p, "planCompareBalance", Qt::Vertical),
             QStringList({"0", "100.000", "200.000"}));
    // One legend entry a scenario, by its name, and one for the crossovers
    // only when there are some.
    Find<QTabWidget>(p, "planViews")->setCurrentIndex(1);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    for (const char* chart : {"planCompareBalance", "planCompareCost"}) {
      QStringList legend;
      QChart* drawn = Find<QChartView>(p, chart)->chart();
      for (QLegendMarker* marker : drawn->legend()->markers())
        if (marker->isVisible())
          legend << marker->label();
      QStringList expected;
      for (const tarvelo::Scenario& s : p.Scenarios())
        expected << QString::fromStdString(s.name);
      const auto what = QString(chart) == "planCompareBalance" ? tarvelo::Crossover::Balance
                                                               : tarvelo::Crossover::CumulativeCost;
      if (std::any_of(c.crossovers.begin(), c.crossovers.end(),
                      [&](const tarvelo::Crossover& x) { return x.what == what; }))
        expected << "Crossover";
      QCOMPARE(legend, expected);
    }
  }

  // Figures that need a word: the rounding shown is named; a new rate
  // change does nothing until its rate is typed, and a rise then reads as a
  // cost, not a negative saving; points that pay nothing back read "none".
  void figuresThatNeedAWord() {
    PlanWindow& p = OpenPlan();
    QVERIFY2(p.Totals().contains("Figures rounded: As lenders do (to the cent, half away from "
                                 "zero)."),
             qPrintable(p.Totals()));
    const QString plain = p.Totals();
    auto* kind = Find<QComboBox>(p, "planNewEventKind");
    kind->setCurrentIndex(kind->findData(int(tarvelo::PlanEvent::Kind::RateChange)));
    Find<QPushButton>(p, "planAddEvent")->click();
    QCOMPARE(p.CurrentPlan().events.size(), size_t(1));
    QCOMPARE(p.Totals(), plain);
    QVERIFY2(p.Totals().contains(": $ 0.00 saved."), qPrintable(p.Totals()));
    EditEvent(p, 0, tarvelo::EventTableModel::Value, "8");
    const tarvelo::PlanResult risen = tarvelo::RunPlan(p.CurrentPlan());
    QVERIFY(risen.interestSaved < 0);
    QVERIFY2(p.Totals().contains(": the plan costs " + Money(-risen.interestSaved) + " more."),
             qPrintable(p.Totals()));
    QVERIFY(!p.Totals().contains("-$") && !p.Totals().contains("$ -"));

    Find<QPushButton>(p, "planAddScenario")->click();
    const ComparisonModel& m = p.ComparisonTable();
    QCOMPARE(Cell(m, m.LineOf("payback_months"), 1), QString("none"));
    Enter(p, "planRate", "5");
    Enter(p, "planPoints", "1");
    const tarvelo::Comparison c = tarvelo::Compare(p.Scenarios(), 10);
    QVERIFY(c.scenarios[1].paybackMonths && *c.scenarios[1].paybackMonths > 0);
    QCOMPARE(Cell(m, m.LineOf("payback_months"), 1),
             QString("%1 month(s)").arg(*c.scenarios[1].paybackMonths));
    QVERIFY(Find<QLabel>(p, "planCompareNote")
                ->text()
                .contains("Points pay back counts only the lower monthly cost"));
  }

  // ------------------------------------------------------------ scenarios

  // The comparison leaves the window as CSV and as a printout of the figures
  // shown; with one scenario there is none, and that is told, not written.
  void filesOfTheComparison() {
    PlanWindow& p = OpenPlan();
    FakePlatform& platform = f_.Platform();
    Find<QAction>(p, "PlanExportComparisonCsv")->trigger();
    Find<QAction>(p, "PlanPrintComparison")->trigger();
    QCOMPARE(platform.errors.size(), 2);
    QVERIFY(platform.csvProposed.isEmpty());
    QVERIFY(!QFileInfo::exists("offers.csv"));

    Find<QPushButton>(p, "planAddScenario")->click();
    Enter(p, "planRate", "5.25");
    platform.csvAnswers.push_back(WindowFixture::Here("offers.csv"));
    Find<QAction>(p, "PlanExportComparisonCsv")->trigger();
    const tarvelo::Comparison expected =
        tarvelo::Compare(p.Scenarios(), Find<QSpinBox>(p, "planHorizon")->value());
    QCOMPARE(FileBytes("offers.csv"),
             QByteArray::fromStdString(tarvelo::CompareCsv(p.Scenarios(), expected)));

    platform.printAnswers.push_back(WindowFixture::Here("offers.pdf"));
    Find<QAction>(p, "PlanPrintComparison")->trigger();
    const QString text = testsupport::PdfText("offers.pdf");
    for (const tarvelo::Scenario& s : p.Scenarios())
      QVERIFY2(text.contains(QString::fromStdString(s.name)), qPrintable(text.left(400)));
    QVERIFY(text.contains("Balance owed"));
    QCOMPARE(platform.errors.size(), 2);
  }

  // A second scenario with another rate: the table holds Compare()'s figures
  // for both, the cheapest mark moves with the rate, and undo takes it back.
  void comparisonTableFollowsTheScenarios() {
    PlanWindow& p = OpenPlan();
    Find<QPushButton>(p, "planAddScenario")->click();
    QCOMPARE(p.Scenarios().size(), size_t(2));
    QCOMPARE(p.CurrentScenario(), 1);
    Enter(p, "planRate", "5.5");
    Enter(p, "planPoints", "1");
    QCOMPARE(p.CurrentPlan().loan.annualRatePercent, 5.5);
    QCOMPARE(p.Scenarios()[0].plan.loan.annualRatePercent, 6.0);
    Find<QSpinBox>(p, "planHorizon")->setValue(12);

    const auto check = [&p](int cheapestAt5) {
      const tarvelo::Comparison expected = tarvelo::Compare(p.Scenarios(), 12);
      const ComparisonModel& m = p.ComparisonTable();
      QCOMPARE(m.columnCount(), 2);
      QCOMPARE(expected.cheapest[0], cheapestAt5);
      for (int k = 0; k < 2; ++k) {
        const tarvelo::ScenarioFigures& f = expected.scenarios[size_t(k)];
        QCOMPARE(m.headerData(k, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString::fromStdString(f.name));
        const auto cell = [&](const char* key) { return Cell(m, m.LineOf(key), k); };
        QCOMPARE(cell("payment"), Money(f.payment));
        QCOMPARE(cell("monthly_cost"), Money(f.monthlyCost));
        QCOMPARE(cell("apr"), QString::number(f.disclosure.apr, 'f', 3) + " %");
        QCOMPARE(cell("finance_charge"), Money(f.disclosure.financeCharge));
        QCOMPARE(cell("amount_financed"), Money(f.disclosure.amountFinanced));
        QCOMPARE(cell("total_paid"), Money(f.totalPaid));
        QCOMPARE(cell("tip"), QString::number(f.disclosure.tip, 'f', 3) + " %");
        QCOMPARE(cell("payoff_date"), QString::fromStdString(f.payoff.Iso()));
        QCOMPARE(cell("prepaid_interest"), QString("no closing date"));
        // Every figure a scripted run prints has its line.
        for (const QString& printed : QString::fromStdString(tarvelo::CompareSummary(expected))
                                          .split('\n', Qt::SkipEmptyParts)) {
          const QString key = printed.section('=', 0, 0).section('.', 1);
          if (!printed.startsWith("cheapest_at_"))
            QVERIFY2(m.LineOf(key.toStdString()) >= 0, qPrintable(printed));
        }
        for (size_t h = 0; h < expected.horizons.size(); ++h) {
          const int line = m.LineOf("cost_at_" + std::to_string(expected.horizons[h]) + "y");
          QVERIFY(line >= 0);
          const bool cheapest = expected.cheapest[h] == k;
          const QString text = Cell(m, line, k);
          QVERIFY2(text.startsWith(Money(f.costIfKept[h])), qPrintable(text));
          QCOMPARE(text.contains("cheapest"), cheapest);
          QCOMPARE(m.data(m.index(line, k), Qt::FontRole).value<QFont>().bold(), cheapest);
        }
      }
      QVERIFY(m.LineOf("cost_at_12y") >= 0);
    };
    check(1); // 5.5 % with a point beats 6 % over five years
    Enter(p, "planRate", "7");
    check(0);
    p.Undo().undo();
    QCOMPARE(p.CurrentPlan().loan.annualRatePercent, 5.5);
    check(1);
    // The window's own scenario stays as it was seeded.
    p.ChooseScenario(0);
    QCOMPARE(Find<QLineEdit>(p, "planRate")->text(), QString("6"));
  }

  // Costs of the scenario chosen: cost columns in its schedule, the last
  // payment with mortgage insurance marked in words.
  void scheduleShowsTheCostsAndWhereInsuranceEnds() {
    PlanWindow& p = OpenPlan();
    QCOMPARE(p.Schedule().columnCount(), int(tarvelo::PlanScheduleModel::Balance) + 1);
    Enter(p, "planTax", "3600");
    Enter(p, "planMi", "90");
    Enter(p, "planHomePrice", "250000");
    const tarvelo::PlanScheduleModel& m = p.Schedule();
    QCOMPARE(m.columnCount(), int(tarvelo::PlanScheduleModel::ColumnCount));
    const tarvelo::Scenario& s = p.Scenarios()[0];
    const tarvelo::PlanResult run = tarvelo::RunPlan(s.plan);
    const tarvelo::MiSchedule mi = tarvelo::MortgageInsurance(s.plan, run, run, s.costs.owning);
    QVERIFY(mi.lastRow > 0);
    QVERIFY(p.Totals().contains(QString::fromStdString(mi.ends.Iso())));
    int marked = 0;
    for (int line = 0; line < m.rowCount(); ++line) {
      const QString text =
          m.data(m.index(line, tarvelo::PlanScheduleModel::MortgageInsurance), Qt::DisplayRole)
              .toString();
      if (!text.contains("(last)"))
        continue;
      ++marked;
      QCOMPARE(m.data(m.index(line, tarvelo::PlanScheduleModel::Number), Qt::DisplayRole).toInt(),
               mi.lastRow);
    }
    QCOMPARE(marked, 1);
  }

  void badCostsInputIsAMessage_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("tax not a number") << "planTax"
                                      << "lots";
    QTest::newRow("negative dues") << "planHoa"
                                   << "-5";
    QTest::newRow("points over 100 %") << "planPoints"
                                       << "150";
    QTest::newRow("overflowing price") << "planHomePrice"
                                       << "1e400";
    QTest::newRow("zero loan") << "planAmount"
                               << "0";
    QTest::newRow("rate over 100 %") << "planRate"
                                     << "250";
    QTest::newRow("name with a space") << "planScenarioName"
                                       << "two words";
  }
  void badCostsInputIsAMessage() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    PlanWindow& p = OpenPlan();
    const std::vector<tarvelo::Scenario> before = p.Scenarios();
    const int edits = p.Undo().count();
    Enter(p, qPrintable(field), text);
    QVERIFY2(!p.Problem().isEmpty(), qPrintable(field));
    QCOMPARE(p.Undo().count(), edits);
    QCOMPARE(p.Scenarios()[0].name, before[0].name);
    QCOMPARE(PlanBytes(p.Scenarios()[0].plan), PlanBytes(before[0].plan));
    QCOMPARE(CostsText(p.Scenarios()[0].costs), CostsText(before[0].costs));
    // The field shows the scenario's value again, the schedule is still there.
    QVERIFY(Find<QLineEdit>(p, qPrintable(field))->text() != text);
    QVERIFY(p.Schedule().rowCount() > 0);
  }

  void scenariosAddRenameRemoveAndUndo() {
    PlanWindow& p = OpenPlan();
    auto* add = Find<QPushButton>(p, "planAddScenario");
    for (int k = 0; k < 5; ++k)
      add->click();
    QCOMPARE(p.Scenarios().size(), size_t(tarvelo::kMaxScenarios));
    QVERIFY(!add->isEnabled());
    Enter(p, "planScenarioName", "Credit-Union");
    QCOMPARE(p.Scenarios()[size_t(p.CurrentScenario())].name, std::string("Credit-Union"));
    // A name another scenario has is refused.
    Enter(p, "planScenarioName", "Plan");
    QVERIFY(p.Problem().contains("Plan"));
    QCOMPARE(p.Scenarios()[size_t(p.CurrentScenario())].name, std::string("Credit-Union"));
    Find<QPushButton>(p, "planRemoveScenario")->click();
    QCOMPARE(p.Scenarios().size(), size_t(3));
    p.Undo().undo();
    QCOMPARE(p.Scenarios().size(), size_t(4));
    QCOMPARE(p.Scenarios()[size_t(p.CurrentScenario())].name, std::string("Credit-Union"));
  }

  // ------------------------------------------------------------ goal-seek

  void goalSeekAnswersAsTheCalculationDoes_data() {
    QTest::addColumn<GoalBox::Goal>("goal");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("byMonths"); // debt-free this many months after the first payment
    QTest::newRow("extra to be done in 20 years") << GoalBox::ExtraMonthly << "" << 240;
    QTest::newRow("lump sum to be done in 25 years") << GoalBox::LumpSum << "" << 300;
    QTest::newRow("largest loan for 1500 a month") << GoalBox::LargestLoan << "1500" << 0;
    QTest::newRow("rate for a 1100 payment") << GoalBox::RateForPayment << "1100" << 0;
    QTest::newRow("term under a 1500 cap") << GoalBox::TermUnderCap << "1500" << 0;
    QTest::newRow("no extra before the first payment") << GoalBox::ExtraMonthly << "" << -1;
    QTest::newRow("no rate gives so low a payment") << GoalBox::RateForPayment << "100" << 0;
  }
  void goalSeekAnswersAsTheCalculationDoes() {
    QFETCH(GoalBox::Goal, goal);
    QFETCH(QString, amount);
    QFETCH(int, byMonths);
    PlanWindow& p = OpenPlan();
    const tarvelo::Scenario s = p.Scenarios()[0];
    const tarvelo::Date by = s.plan.firstPayment.AddMonths(byMonths);
    const tarvelo::Date lumpOn = s.plan.firstPayment.AddMonths(12);
    tarvelo::GoalAnswer expected;
    switch (goal) {
    case GoalBox::ExtraMonthly:
      expected = tarvelo::ExtraToPayOffBy(s.plan, by);
      break;
    case GoalBox::LumpSum:
      expected = tarvelo::LumpSumToPayOffBy(s.plan, lumpOn, by);
      break;
    case GoalBox::LargestLoan:
      expected = tarvelo::LargestLoanFor(s.plan, s.costs.owning, amount.toDouble());
      break;
    case GoalBox::RateForPayment:
      expected = tarvelo::RateForPayment(s.plan, amount.toDouble());
      break;
    case GoalBox::TermUnderCap:
      expected = tarvelo::TermForPaymentCap(s.plan, amount.toDouble());
      break;
    }
    Find<QComboBox>(p, "planGoalKind")->setCurrentIndex(int(goal));
    Find<tarvelo::DateField>(p, "planGoalBy")->setDate(QDate(by.year, by.month, by.day));
    Find<tarvelo::DateField>(p, "planGoalLumpDate")
        ->setDate(QDate(lumpOn.year, lumpOn.month, lumpOn.day));
    Find<QLineEdit>(p, "planGoalAmount")->setText(amount);
    Find<QPushButton>(p, "planGoalSolve")->click();
    p.Goal().WaitForAnswer();
    QCOMPARE(p.Goal().Answer().value.has_value(), expected.value.has_value());
    auto* apply = Find<QPushButton>(p, "planGoalApply");
    if (!expected.value) {
      QCOMPARE(p.Goal().AnswerText(), tarvelo::FaultText(expected.none));
      QVERIFY(!apply->isEnabled());
      return;
    }
    QCOMPARE(*p.Goal().Answer().value, *expected.value);
    if (goal != GoalBox::TermUnderCap && goal != GoalBox::RateForPayment)
      QVERIFY2(p.Goal().AnswerText().contains(Money(*expected.value)),
               qPrintable(p.Goal().AnswerText()));
    // Applied, the answer meets the goal in the window's own schedule.
    QVERIFY(apply->isEnabled());
    apply->click();
    QVERIFY2(p.Problem().isEmpty(), qPrintable(p.Problem()));
    const tarvelo::PlanResult& run = p.Schedule().Result();
    switch (goal) {
    case GoalBox::ExtraMonthly:
    case GoalBox::LumpSum:
      QVERIFY(run.payoff <= by);
      break;
    case GoalBox::LargestLoan:
      QCOMPARE(p.CurrentPlan().loan.amount, *expected.value);
      break;
    case GoalBox::RateForPayment:
      QVERIFY(run.payment <= amount.toDouble());
      break;
    case GoalBox::TermUnderCap:
      QCOMPARE(p.CurrentPlan().loan.termMonths, int(*expected.value));
      QVERIFY(run.payment <= amount.toDouble());
      break;
    }
    p.Undo().undo();
    QCOMPARE(PlanBytes(p.CurrentPlan()), PlanBytes(s.plan));
  }

  // A solve on the longest plan with the most events: while it runs, Solve
  // is Cancel and stops it; a window closed during a solve goes at once,
  // leaving the worker to stop by itself, with nothing of the window left
  // for it to touch. (Whether the worker is still running when the window is
  // gone is a race: a cancelled solve ends within one step.)
  void aRunningSolveIsCancelledAndNeverWaitedFor() {
    PlanWindow& p = OpenPlan();
    Plan longest = p.CurrentPlan();
    longest.loan.amount = 60000;
    longest.loan.annualRatePercent = 0;
    longest.loan.termMonths = tarvelo::kMaxPlanTermMonths;
    longest.frequency = Frequency::Weekly;
    PlanEvent pay;
    pay.kind = PlanEvent::Kind::PaymentChange;
    pay.date = longest.firstPayment;
    pay.amount = 1;
    longest.events = {pay};
    for (int k = 1; k < tarvelo::kMaxPlanEvents; ++k) {
      PlanEvent lump;
      lump.date = longest.firstPayment.AddMonths(12 * 1130).AddDays(k);
      lump.amount = 0.01;
      longest.events.push_back(lump);
    }
    QVERIFY(tarvelo::WritePlanFile("longest.loanplan", tarvelo::PlanDocument(longest)));
    QVERIFY(p.OpenPlanFile("longest.loanplan"));
    Find<QComboBox>(p, "planGoalKind")->setCurrentIndex(int(GoalBox::ExtraMonthly));
    const tarvelo::Date by = longest.firstPayment.AddMonths(12 * 900);
    Find<tarvelo::DateField>(p, "planGoalBy")->setDate(QDate(by.year, by.month, by.day));
    auto* solve = Find<QPushButton>(p, "planGoalSolve");
    solve->click();
    QVERIFY(p.Goal().Solving());
    QCOMPARE(solve->accessibleName(), QString("Cancel the solve"));
    solve->click();
    p.Goal().WaitForAnswer();
    QVERIFY(!p.Goal().Answer().value);
    QCOMPARE(p.Goal().AnswerText(), QString("Cancelled."));
    QCOMPARE(solve->accessibleName(), QString("Solve the goal"));

    solve->click();
    QVERIFY(p.Goal().Solving());
    delete &p;
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
  }

  void goalAmountThatIsNoNumberIsTold() {
    PlanWindow& p = OpenPlan();
    Find<QComboBox>(p, "planGoalKind")->setCurrentIndex(int(GoalBox::LargestLoan));
    Find<QLineEdit>(p, "planGoalAmount")->setText("a lot");
    Find<QPushButton>(p, "planGoalSolve")->click();
    p.Goal().WaitForAnswer();
    QVERIFY(!p.Goal().Answer().value);
    QVERIFY(!p.Goal().AnswerText().isEmpty());
    QVERIFY(!Find<QPushButton>(p, "planGoalApply")->isEnabled());
  }

  // A goal amount typed otherwise is read by the same rule as the fields,
  // and the answer says how it was read.
  void goalAmountTypedOtherwiseIsReadAndTold() {
    PlanWindow& p = OpenPlan();
    Find<QComboBox>(p, "planGoalKind")->setCurrentIndex(int(GoalBox::RateForPayment));
    auto* amount = Find<QLineEdit>(p, "planGoalAmount");
    const auto solve = [&](const QString& typed) {
      Type(amount, typed);
      Find<QPushButton>(p, "planGoalSolve")->click();
      p.Goal().WaitForAnswer();
      return p.Goal().Answer().value;
    };
    const std::optional<double> plain = solve("1100");
    QVERIFY(plain);
    QCOMPARE(solve("$1,100"), plain);
    QCOMPARE(amount->text(), QString("1100"));
    QVERIFY2(p.Goal().AnswerText().startsWith(
                 QString::fromUtf8("Target payment \u201c$1,100\u201d is read as 1100.")),
             qPrintable(p.Goal().AnswerText()));
  }

  // ------------------------------------------------------------ files, menu, theme

  // A save without a suffix gets the plan files' own; the file becomes the
  // first of the recent plans, which reopen it, and kept with the settings.
  void recentPlansReopenAndForgetMissingFiles() {
    PlanWindow& p = OpenPlan();
    FakePlatform& platform = f_.Platform();
    MainWindow& w = f_.Window();
    for (const char* name : {"one", "two", "three", "four", "five", "six"}) {
      platform.saveAnswers.push_back(WindowFixture::Here(name));
      Find<QAction>(p, "PlanSave")->trigger();
      QVERIFY(QFileInfo::exists(QString(name) + ".loanplan"));
    }
    QCOMPARE(
        w.RecentPlans(),
        QStringList({WindowFixture::Here("six.loanplan"), WindowFixture::Here("five.loanplan"),
                     WindowFixture::Here("four.loanplan"), WindowFixture::Here("three.loanplan"),
                     WindowFixture::Here("two.loanplan")}));
    // Kept between runs.
    {
      QSettings settings(WindowFixture::Here("settings.ini"), QSettings::IniFormat);
      w.SaveViewSettings(settings);
    }
    f_.CloseWindow();
    MainWindow& again = f_.Window();
    QSettings settings(WindowFixture::Here("settings.ini"), QSettings::IniFormat);
    again.RestoreViewSettings(settings);
    QCOMPARE(again.RecentPlans().size(), 5);
    QCOMPARE(again.RecentPlans().first(), WindowFixture::Here("six.loanplan"));

    // An entry opens its file in the plan window.
    tarvelo::PlanDocument sixRead;
    QVERIFY(tarvelo::ReadPlanFile("six.loanplan", sixRead));
    const Plan six = sixRead.Current().plan;
    QFile::remove("five.loanplan");
    Find<QAction>(again, "RecentPlan1")->trigger();
    auto* plan = again.findChild<PlanWindow*>();
    QVERIFY(plan);
    QVERIFY(platform.errors.isEmpty());
    QCOMPARE(PlanBytes(plan->CurrentPlan()), PlanBytes(six));
    QCOMPARE(again.RecentPlans().first(), WindowFixture::Here("six.loanplan"));
    // A missing file is told and leaves the list.
    Find<QAction>(again, "RecentPlan2")->trigger();
    QCOMPARE(platform.errors.size(), 1);
    QCOMPARE(again.RecentPlans().size(), 4);
    QVERIFY(!again.RecentPlans().contains(WindowFixture::Here("five.loanplan")));
    QCOMPARE(Find<QMenu>(again, "RecentPlans1")->actions().size(), 4);
  }

  // On a dark theme the payoff line and the years' lines keep their text
  // readable: drawn, their text stands out from their background.
  void darkThemeKeepsThePayoffReadable() {
    const QPalette light = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x6f, 0xb0));
    dark.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    QApplication::setPalette(dark);
    struct Restore {
      QPalette palette;
      ~Restore() { QApplication::setPalette(palette); }
    } restore{light};

    PlanWindow& p = OpenPlan();
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto* view = Find<QTableView>(p, "planSchedule");
    tarvelo::PlanScheduleModel& m = p.Schedule();
    for (int line : {m.PayoffLine(), 0}) {
      view->scrollTo(m.index(line, tarvelo::PlanScheduleModel::Balance));
      QCoreApplication::processEvents();
      const QRect cell = view->visualRect(m.index(line, tarvelo::PlanScheduleModel::Balance));
      QVERIFY(cell.isValid());
      const QImage image = view->viewport()->grab(cell).toImage();
      // The background: the colour at the cell's left edge, where no text is.
      const QColor background = image.pixelColor(2, image.height() / 2);
      double best = 1;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          best = std::max(best, Contrast(image.pixelColor(x, y), background));
      QVERIFY2(
          best >= 4.5,
          qPrintable(
              QString("line %1: contrast %2 on %3").arg(line).arg(best).arg(background.name())));
      QVERIFY2(background.lightness() < 128, qPrintable(background.name()));
    }
  }

  // Pictures of the plan window and its comparison in English, German and
  // French, with the region's numbers; nothing cut: the tables' headings fit
  // their columns and no one-line label is narrower than its text.
  void screenshotOfTheComparison_data() { Languages(); }
  void screenshotOfTheComparison() {
    QFETCH(QString, language);
    const Language in(language);
    PlanWindow& p = OpenPlan();
    Enter(p, "planTax", "3000");
    Enter(p, "planInsurance", "1200");
    Enter(p, "planMi", "95");
    Find<QPushButton>(p, "planAddScenario")->click();
    Enter(p, "planScenarioName", "Lower-rate");
    Enter(p, "planRate", QLocale().toString(5.625));
    Enter(p, "planPoints", QLocale().toString(1.5));
    Find<QPushButton>(p, "planAddScenario")->click();
    Enter(p, "planScenarioName", "Fifteen-years");
    Find<QSpinBox>(p, "planTerm")->setValue(180);
    Enter(p, "planRate", QLocale().toString(5.25));
    Find<QTabWidget>(p, "planViews")->setCurrentIndex(1);
    Find<QTabWidget>(p, "planInputs")->setCurrentIndex(1);
    QVERIFY2(p.Problem().isEmpty(), qPrintable(p.Problem()));
    p.resize(1280, 860);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    CheckNothingCut(p);
    QVERIFY(p.grab().save(ScreenshotName("compare-window", language)));
  }

  void screenshot_data() { Languages(); }
  void screenshot() {
    QFETCH(QString, language);
    const Language in(language);
    PlanWindow& p = OpenPlan();
    Find<QComboBox>(p, "planNewEventKind")->setCurrentIndex(0);
    Find<QPushButton>(p, "planAddEvent")->click();
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    CheckNothingCut(p);
    QVERIFY(p.grab().save(ScreenshotName("plan-window", language)));
  }
};

QTEST_MAIN(TestPlanWindow)
#include "test_plan_window.moc"
