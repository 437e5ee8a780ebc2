// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "At a Glance" in the window: beside the report or as a tab, shown and
// hidden from the View menu and remembered, following every change of the
// fields once the event loop runs, and its charts exported from the File menu.
#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "app/desktop/objectnames.h"
#include "app/glance/glancepanel.h"
#include "app/mainwindow.h"
#include "app/plan/planwindow.h"
#include "app/reportarea.h"
#include "app/startupplatform.h"
#include "app/widgets/editcombo.h"
#include "drive.h"
#include "fake_platform.h"
#include "report/viewer.h"
#include "windowfixture.h"

using tarvelo::MainWindow;

namespace names = tarvelo::names;

#ifndef TARVELO_SCREENSHOT_DIR
#define TARVELO_SCREENSHOT_DIR "screenshots"
#endif

using tarvelo::GlancePanel;
using tarvelo::ReportArea;

namespace {

// Wide enough for the report's table and the panel side by side.
constexpr int kWide = 1100;

QString Line(const QStringList& lines, const QString& name) {
  for (const QString& line : lines)
    if (line.startsWith(name + '='))
      return line.mid(name.size() + 1);
  return QStringLiteral("<no %1>").arg(name);
}

} // namespace

class TestGlanceWindow : public QObject {
  Q_OBJECT

  WindowFixture fixture_;

  MainWindow& W(int width = 0) { return fixture_.Window(WindowFixture::Shown::Exposed, width); }
  FakePlatform& P() { return fixture_.Platform(); }
  static GlancePanel* Panel(MainWindow& w) { return Find<GlancePanel>(w, names::kGlancePanel); }
  static ReportArea* Area(MainWindow& w) { return Find<ReportArea>(w, names::kReportArea); }
  static QTabWidget* Tabs(MainWindow& w) { return Find<QTabWidget>(w, names::kReportTabs); }
  static QWidget* Viewer(MainWindow& w) { return Find<tarvelo::ReportViewer>(w, names::kHTMLGrid); }
  // What the panel shows now, without bringing it up to date.
  static QStringList Shown(MainWindow& w) { return Panel(w)->FigureLines(); }

private slots:
  void initTestCase() {
    // Nothing here may touch the settings of the user running the tests.
    QStandardPaths::setTestModeEnabled(true);
  }
  void init() { QVERIFY(fixture_.Begin()); }
  void cleanup() { fixture_.End(); }

  // ------------------------------------------------------------ where

  void besideTheReportWhereThereIsRoom() {
    MainWindow& w = W(kWide);
    QVERIFY(Find<QAction>(w, names::kGlance1)->isChecked());
    QVERIFY(!Area(w)->Tabbed());
    QVERIFY(Panel(w)->isVisible() && Viewer(w)->isVisible());
    QVERIFY(Viewer(w)->width() >= ReportArea::kReportMinimumWidth);
    QVERIFY(Panel(w)->width() >= GlancePanel::kMinimumWidth);
    QVERIFY(Viewer(w)->mapTo(&w, QPoint()).x() < Panel(w)->mapTo(&w, QPoint()).x());
    // The splitter's handle cannot squeeze the report below its table's width.
    auto* splitter = Find<QSplitter>(w, names::kReportSplitter);
    splitter->setSizes({100, kWide});
    QVERIFY(Viewer(w)->width() >= ReportArea::kReportMinimumWidth);

    // Hidden: the report has the whole width again.
    Find<QAction>(w, names::kGlance1)->trigger();
    QVERIFY(!Find<QAction>(w, names::kGlance1)->isChecked());
    QVERIFY(!Panel(w)->isVisible());
    QTRY_COMPARE(Viewer(w)->width(), Area(w)->width());
    Find<QAction>(w, names::kGlance1)->trigger();
    QVERIFY(Panel(w)->isVisible());
    QVERIFY(Viewer(w)->width() < Area(w)->width());
  }

  // At the start-up width the two are tabs; the worksheet above is as it was.
  void tabsWhereTheWindowIsNarrow() {
    MainWindow& w = W();
    QCOMPARE(w.width(), w.StartUpWidth());
    QVERIFY(Area(w)->Tabbed());
    QCOMPARE(Tabs(w)->count(), 2);
    QCOMPARE(Tabs(w)->tabText(0), QStringLiteral("Report"));
    QCOMPARE(Tabs(w)->tabText(1), QStringLiteral("At a Glance"));
    QVERIFY(Viewer(w)->isVisible() && !Panel(w)->isVisible());
    QCOMPARE(Find<QFrame>(w, names::kPanel1)->width(), w.width());

    Tabs(w)->setCurrentIndex(1);
    QVERIFY(Panel(w)->isVisible() && !Viewer(w)->isVisible());
    // Widened, they stand side by side; narrowed again, the tab chosen last is chosen.
    w.resize(kWide, w.height());
    QTRY_VERIFY(!Area(w)->Tabbed());
    QVERIFY(Panel(w)->isVisible() && Viewer(w)->isVisible());
    w.resize(w.StartUpWidth(), w.height());
    QTRY_VERIFY(Area(w)->Tabbed());
    QCOMPARE(Tabs(w)->currentIndex(), 1);

    // Turned off, there are no tabs: the report fills the area.
    Find<QAction>(w, names::kGlance1)->trigger();
    QVERIFY(!Area(w)->Tabbed());
    QVERIFY(!Panel(w)->isVisible() && Viewer(w)->isVisible());
    QCOMPARE(Viewer(w)->width(), Area(w)->width());
  }

  void rememberedBetweenRuns() {
    const QString file = QDir::current().absoluteFilePath("settings.ini");
    QList<int> sizes;
    {
      MainWindow& w = W(kWide);
      auto* splitter = Find<QSplitter>(w, names::kReportSplitter);
      splitter->setSizes({700, 380});
      sizes = splitter->sizes();
      Find<QAction>(w, names::kGlance1)->trigger();
      QSettings settings(file, QSettings::IniFormat);
      w.SaveViewSettings(settings);
    }
    fixture_.CloseWindow();
    {
      QSettings settings(file, QSettings::IniFormat);
      QCOMPARE(settings.value("glance/visible").toBool(), false);
      MainWindow& w = W(kWide);
      w.RestoreViewSettings(settings);
      QVERIFY(!Find<QAction>(w, names::kGlance1)->isChecked());
      QVERIFY(!Panel(w)->isVisible());
      Find<QAction>(w, names::kGlance1)->trigger();
      QVERIFY(Panel(w)->isVisible());
      QCOMPARE(Find<QSplitter>(w, names::kReportSplitter)->sizes(), sizes);
    }
    // No settings at all: shown.
    fixture_.CloseWindow();
    QSettings empty(QDir::current().absoluteFilePath("none.ini"), QSettings::IniFormat);
    MainWindow& w = W(kWide);
    w.RestoreViewSettings(empty);
    QVERIFY(Find<QAction>(w, names::kGlance1)->isChecked() && Panel(w)->isVisible());
  }

  // A first run opens centred, with report and panel side by side on a
  // screen wide enough for both, never below the start-up size; a screen
  // smaller than that gets the start-up size at its corner.
  void firstRunPlaceFitsTheScreen_data() {
    QTest::addColumn<QRect>("room");
    QTest::newRow("1024x600") << QRect(0, 0, 1024, 570);
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 738);
    QTest::newRow("1920x1080 beside a left panel") << QRect(64, 0, 1856, 1050);
    QTest::newRow("800x600") << QRect(0, 0, 800, 570);
    QTest::newRow("smaller than the window") << QRect(10, 20, 600, 400);
  }
  void firstRunPlaceFitsTheScreen() {
    QFETCH(QRect, room);
    MainWindow& w = fixture_.Window(WindowFixture::Shown::No);
    const QSize startUp = w.size();
    const int besides = Area(w)->SideBySideWidth();
    const QRect place = tarvelo::FirstRunGeometry(room, startUp, besides);
    QVERIFY(place.width() >= startUp.width() && place.height() >= startUp.height());
    QCOMPARE(place.width() >= besides, room.width() >= besides);
    if (room.width() >= startUp.width() && room.height() >= startUp.height()) {
      QVERIFY2(room.contains(place), qPrintable(QString("%1,%2 %3x%4")
                                                    .arg(place.x())
                                                    .arg(place.y())
                                                    .arg(place.width())
                                                    .arg(place.height())));
      QVERIFY(std::abs(place.center().x() - room.center().x()) <= 1);
      QVERIFY(std::abs(place.center().y() - room.center().y()) <= 1);
    } else {
      QCOMPARE(place.topLeft(), room.topLeft());
    }
  }

  // The desktop start-up puts the window where the user left it, kept in a
  // settings file; without one, where a first run does. Windows made
  // otherwise (tests, scripted runs) keep the start-up place.
  void windowPlaceRememberedBetweenRuns() {
    const QString file = QDir::current().absoluteFilePath("settings.ini");
    QRect left;
    {
      MainWindow& w = W();
      QCOMPARE(w.size(), QSize(658, 495));
      QSettings empty(file, QSettings::IniFormat);
      tarvelo::PlaceAtStart(w, &empty);
      const QRect room = w.screen()->availableGeometry();
      QVERIFY(w.width() > 658 || room.width() < 700);
      QVERIFY(room.contains(w.geometry()));
      QVERIFY(std::abs(w.geometry().center().x() - room.center().x()) <= 1);
      w.setGeometry(37, 41, 700, 520);
      QCoreApplication::processEvents();
      left = w.geometry();
      QSettings settings(file, QSettings::IniFormat);
      tarvelo::KeepPlace(w, settings);
    }
    fixture_.CloseWindow();
    QSettings settings(file, QSettings::IniFormat);
    MainWindow& w = W();
    tarvelo::PlaceAtStart(w, &settings);
    QCoreApplication::processEvents();
    QCOMPARE(w.geometry(), left);
  }

  // ------------------------------------------------------------ live

  // Each kind of change reaches the panel once the event loop has run, and
  // not before: the keystroke is handled first.
  void followsEveryChange() {
    MainWindow& w = W(kWide);
    QCoreApplication::processEvents();
    QCOMPARE(Line(Shown(w), "mode"), QStringLiteral("none"));
    QVERIFY(Find<QLabel>(w, names::kGlanceNothingText)->isVisible());

    Type(Find<QLineEdit>(w, names::kAmount), "10000");
    QCOMPARE(Line(Shown(w), "mode"), QStringLiteral("none")); // not yet
    QTRY_COMPARE(Line(Shown(w), "payment"), Find<QLineEdit>(w, names::kPaymentTxt)->text());
    QCOMPARE(Line(Shown(w), "payments"), QStringLiteral("360"));
    const QString plain = Line(Shown(w), "payment");

    QTest::mouseClick(Find<QCheckBox>(w, names::kCanadian), Qt::LeftButton, {}, QPoint(8, 8));
    QTRY_VERIFY(Line(Shown(w), "payment") != plain);
    QCOMPARE(Line(Shown(w), "payment"), Find<QLineEdit>(w, names::kPaymentTxt)->text());

    ChooseFromList(Find<EditCombo>(w, names::kTerm), "15");
    QTRY_COMPARE(Line(Shown(w), "payments"), QStringLiteral("180"));

    // A field with no change handler of its own still counts.
    Type(Find<QLineEdit>(w, names::kExtraMonthly), "100");
    QTRY_COMPARE(Line(Shown(w), "payment_with_extras").toDouble(),
                 Line(Shown(w), "payment").toDouble() + 100);

    auto* refinance = Find<QRadioButton>(w, names::kRadioRefinance);
    QTest::mouseClick(refinance, Qt::LeftButton, {}, QPoint(8, refinance->height() / 2));
    QTRY_COMPARE(Line(Shown(w), "mode"), QStringLiteral("refinance"));
    auto* schedule = Find<QRadioButton>(w, names::kRadioTarvelo);
    QTest::mouseClick(schedule, Qt::LeftButton, {}, QPoint(8, schedule->height() / 2));
    QTRY_COMPARE(Line(Shown(w), "mode"), QStringLiteral("schedule"));

    // Inputs the arithmetic rejects leave no stale figures.
    Type(Find<EditCombo>(w, names::kTerm), "0");
    QTRY_COMPARE(Shown(w), QStringList{"mode=none"});
    QVERIFY(Find<QLabel>(w, names::kGlanceNothingText)->isVisible());
  }

  // Figures that come or go move the charts: by the time the panel shows the
  // new figures the charts are laid out in their new places, not an event later.
  void chartsLaidOutWithTheFigures() {
    MainWindow& w = W(kWide);
    w.resize(w.width(), 640);
    Type(Find<QLineEdit>(w, names::kAmount), "250000");
    Type(Find<QLineEdit>(w, names::kExtraMonthly), "150");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    QTRY_COMPARE(Line(Shown(w), "mode"), QStringLiteral("schedule"));
    QList<QChartView*> shown;
    for (QChartView* view : Panel(w)->findChildren<QChartView*>())
      if (view->isVisibleTo(Panel(w)))
        shown << view;
    QCOMPARE(shown.size(), 2);
    // One under the other, under the figures, each at its full height.
    QVERIFY(shown[0]->y() >= Find<QLabel>(w, names::kGlanceTimeSavedValue)->geometry().bottom());
    QVERIFY2(shown[1]->y() >= shown[0]->geometry().bottom(),
             qPrintable(QStringLiteral("%1 and %2").arg(shown[0]->y()).arg(shown[1]->y())));
    for (QChartView* view : shown) {
      QVERIFY(view->height() >= view->minimumHeight());
      QCOMPARE(view->chart()->size().toSize(), view->viewport()->size());
    }
  }

  // A change of the regional settings shows at once, not at the next keystroke.
  void followsTheRegionalSeparator() {
    MainWindow& w = W(kWide);
    Type(Find<QLineEdit>(w, names::kAmount), "10000");
    auto* payment = Find<QLabel>(w, names::kGlancePaymentValue);
    QTRY_VERIFY2(payment->text().endsWith(QStringLiteral("73.38")), qPrintable(payment->text()));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&w, &change);
    QTRY_VERIFY2(payment->text().endsWith(QStringLiteral("73,38")), qPrintable(payment->text()));
  }

  // Out of sight the panel is not worked on; it catches up when it comes back.
  void catchesUpWhenShown_data() {
    QTest::addColumn<bool>("tabs");
    QTest::newRow("turned off and on") << false;
    QTest::newRow("behind its tab") << true;
  }
  void catchesUpWhenShown() {
    QFETCH(bool, tabs);
    MainWindow& w = W(tabs ? 0 : kWide);
    QCOMPARE(Area(w)->Tabbed(), tabs);
    if (!tabs)
      Find<QAction>(w, names::kGlance1)->trigger();
    QVERIFY(!Panel(w)->isVisible());
    Type(Find<QLineEdit>(w, names::kAmount), "5000");
    // The update the keystroke asked for has come and gone, and left the panel be.
    const auto* update = Find<QTimer>(w, "glanceTimer");
    QTRY_VERIFY(!update->isActive());
    QCOMPARE(Line(Shown(w), "mode"), QStringLiteral("none"));
    if (tabs)
      Tabs(w)->setCurrentIndex(1);
    else
      Find<QAction>(w, names::kGlance1)->trigger();
    QCOMPARE(Line(Shown(w), "payment"), Find<QLineEdit>(w, names::kPaymentTxt)->text());
  }

  // The panel's break-even point is the comparison's, as the page shows it.
  void refinanceBreakEvenIsTheComparisons_data() {
    QTest::addColumn<QStringList>("fields"); // name=text, typed after the worked example
    QTest::newRow("worked example") << QStringList{};
    QTest::newRow("larger closing costs") << QStringList{"n_closing=95"};
    QTest::newRow("down payment") << QStringList{"n_downpayment=20", "n_closing=10"};
  }
  void refinanceBreakEvenIsTheComparisons() {
    QFETCH(QStringList, fields);
    MainWindow& w = W(kWide);
    auto* refinance = Find<QRadioButton>(w, names::kRadioRefinance);
    QTest::mouseClick(refinance, Qt::LeftButton, {}, QPoint(8, refinance->height() / 2));
    TypeRefinanceExample(w);
    for (const QString& field : fields)
      Type(w.findChild<QWidget*>(field.section('=', 0, 0)), field.section('=', 1));
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    const QRegularExpressionMatch page = QRegularExpression("Break Even Point: ([0-9.]+) Months")
                                             .match(QString::fromLatin1(FileBytes("refi.html")));
    QVERIFY(page.hasMatch());
    QTRY_COMPARE(Line(Shown(w), "break_even_months"), page.captured(1));
  }

  // ------------------------------------------------------------ refinance advice

  // The panel's advice counts the closing costs, unlike the page, and says so
  // where the page's verdict differs; a break-even point that would mislead
  // as a number of months is told in words.
  void refinanceAdviceCountsTheClosingCosts_data() {
    QTest::addColumn<QStringList>("fields"); // name=text, typed after the worked example
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("note"); // empty: none shown
    QTest::addColumn<QString>("breakEven");
    QTest::newRow("worked example")
        << QStringList{}
        << "Yes!, go ahead and refinance: counting the closing costs, it saves $ 90.00 over the "
           "full term and pays them back in 3.00 months."
        << ""
        << "3.00 Months or 0.25 Years";
    QTest::newRow("closing costs turn the verdict")
        << QStringList{"n_closing=4000"}
        << "Do not refinance at this time: counting the closing costs, it costs $ 3880.00 more "
           "over the full term."
        << "Counting the closing costs, refinancing costs $ 3880.00 more."
        << "Never within the new loan's term";
    QTest::newRow("higher new payment")
        << QStringList{"n_payment=70"}
        << "Do not refinance at this time: counting the closing costs, it costs $ 150.00 more "
           "over the full term."
        << ""
        << "Never: the new payment is not lower";
  }
  void refinanceAdviceCountsTheClosingCosts() {
    QFETCH(QStringList, fields);
    QFETCH(QString, verdict);
    QFETCH(QString, note);
    QFETCH(QString, breakEven);
    MainWindow& w = W(kWide);
    auto* refinance = Find<QRadioButton>(w, names::kRadioRefinance);
    QTest::mouseClick(refinance, Qt::LeftButton, {}, QPoint(8, refinance->height() / 2));
    TypeRefinanceExample(w);
    for (const QString& field : fields)
      Type(w.findChild<QWidget*>(field.section('=', 0, 0)), field.section('=', 1));
    QTRY_COMPARE(Line(Shown(w), "verdict"), verdict);
    QCOMPARE(Line(Shown(w), "note"), note);
    QCOMPARE(Find<QLabel>(w, names::kGlanceNote)->isVisible(), !note.isEmpty());
    QCOMPARE(Find<QLabel>(w, "glanceBreakEvenValue")->text(), breakEven);
    QVERIFY(!Find<QPushButton>(w, names::kGlanceUseBalance)->isVisible());
    if (fields == QStringList{"n_closing=4000"}) {
      // Beside the page, whose verdict leaves the closing costs out.
      w.resize(w.width(), 640);
      QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
      QVERIFY(FileBytes("refi.html").contains("Yes!, go ahead and refinance"));
      QVERIFY(QDir().mkpath(TARVELO_SCREENSHOT_DIR));
      QVERIFY(w.grab().save(QStringLiteral(TARVELO_SCREENSHOT_DIR "/panel-refinance-advice.png")));
    }
  }

  // No new loan typed: the panel asks for its amount and offers the original
  // loan's balance after the payments made, which its button puts in.
  void missingNewAmountIsAskedFor() {
    MainWindow& w = W(kWide);
    auto* refinance = Find<QRadioButton>(w, names::kRadioRefinance);
    QTest::mouseClick(refinance, Qt::LeftButton, {}, QPoint(8, refinance->height() / 2));
    Type(Find<EditCombo>(w, names::kOTerm), "30");
    Type(Find<EditCombo>(w, names::kORate), "8");
    Type(Find<QLineEdit>(w, names::kOAmount), "80000");
    Type(Find<EditCombo>(w, names::kOPaymentsMade), "60");
    // $80,000 at 8 % over 30 years owes 76,055.89 after 5 years (realtycalc.com's HP 10B example).
    QTRY_COMPARE(Line(Shown(w), "verdict"),
                 QString("Type the new loan's amount to compare the two loans: the original loan "
                         "still owes $ 76055.89."));
    auto* use = Find<QPushButton>(w, names::kGlanceUseBalance);
    QVERIFY(use->isVisible());
    // Shown with the region's grouping, as every amount in the panel.
    QCOMPARE(use->text(), QString("Use $ 76,055.89 as the new amount"));
    QVERIFY(Find<QLabel>(w, names::kGlanceVerdict)->text().contains("$\u00a076,055.89"));
    // Nothing is saved or broken even yet: those figures wait for the amount too, in no colour.
    for (const char* key : {"net_saving", "monthly_saving", "break_even_months"})
      QCOMPARE(Line(Shown(w), key), QString("none"));
    QLabel* net = nullptr;
    for (QLabel* label : w.findChildren<QLabel*>())
      if (label->accessibleName().startsWith("Net saving value"))
        net = label;
    QVERIFY(net);
    QCOMPARE(net->text(), QString("\u2014"));
    QCOMPARE(net->palette().color(QPalette::WindowText), w.palette().color(QPalette::WindowText));
    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(Find<QLineEdit>(w, names::kNAmount)->text(), QString("76055.89"));
    QVERIFY(Find<QLineEdit>(w, names::kNPayment)->text() != QString("0.00"));
    QTRY_VERIFY(!Line(Shown(w), "verdict").startsWith("Type the new loan's amount"));
    QVERIFY(!use->isVisible());
  }

  // ------------------------------------------------------------ the plan

  // The panel's Plan… button opens the plan window with the worksheet's loan,
  // as View > Plan… does; pressed again, the same window comes back.
  void planButtonOpensThePlanWindow() {
    MainWindow& w = W(kWide);
    Type(Find<QLineEdit>(w, names::kAmount), "150000");
    auto* button = Find<QPushButton>(w, names::kGlancePlan);
    QVERIFY(button->isVisible());
    QVERIFY(!button->accessibleName().isEmpty());
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
    button->click();
    auto* plan = w.findChild<tarvelo::PlanWindow*>();
    QVERIFY(plan && plan->isVisible());
    QCOMPARE(plan->CurrentPlan().loan.amount, 150000.0);
    button->click();
    QCOMPARE(w.findChildren<tarvelo::PlanWindow*>().size(), 1);
  }

  // ------------------------------------------------------------ export

  void exportsFromTheMenu_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("png") << "charts.png";
    QTest::newRow("svg") << "charts.svg";
  }
  void exportsFromTheMenu() {
    QFETCH(QString, file);
    MainWindow& w = W(); // the panel behind its tab: the export does not wait for it
    Type(Find<QLineEdit>(w, names::kAmount), "120000");
    P().chartAnswers.push_back(QDir::current().absoluteFilePath(file));
    Find<QAction>(w, names::kExportChart1)->trigger();
    QCOMPARE(P().errors.size(), 0);
    const QByteArray bytes = FileBytes(file);
    if (file.endsWith("png")) {
      QImage image;
      QVERIFY(image.loadFromData(bytes, "PNG"));
      QCOMPARE(image.height(), 2 * 420); // balance and yearly charts
    } else {
      QVERIFY(QSvgRenderer(bytes).isValid());
    }
    // The dialog proposes the last name the next time.
    P().chartAnswers.push_back(std::nullopt);
    Find<QAction>(w, names::kExportChart1)->trigger();
    QCOMPARE(P().chartProposed.last(), QDir::current().absoluteFilePath(file));
  }

  void exportFailuresAreTold_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no folder") << "1000"
                               << "missing/charts.png"
                               << "";
    QTest::newRow("other type") << "1000"
                                << "charts.jpg"
                                << ".png or .svg";
    QTest::newRow("nothing to draw") << ""
                                     << "charts.png"
                                     << "No schedule for these inputs";
  }
  void exportFailuresAreTold() {
    QFETCH(QString, amount);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), amount);
    P().chartAnswers.push_back(QDir::current().absoluteFilePath(file));
    Find<QAction>(w, names::kExportChart1)->trigger();
    QCOMPARE(P().errors.size(), 1);
    QVERIFY2(P().errors[0].message.startsWith("Could not write " +
                                              QDir::current().absoluteFilePath(file)),
             qPrintable(P().errors[0].message));
    QVERIFY2(P().errors[0].message.contains(reason), qPrintable(P().errors[0].message));
    QVERIFY(!QFile::exists(file));

    P().chartAnswers.push_back(std::nullopt); // cancelled: nothing told
    Find<QAction>(w, names::kExportChart1)->trigger();
    QCOMPARE(P().errors.size(), 1);
  }

  // ------------------------------------------------------------ pictures

  void screenshots_data() {
    QTest::addColumn<bool>("refinance");
    QTest::addColumn<int>("width");
    QTest::newRow("schedule wide") << false << kWide;
    QTest::newRow("refinance wide") << true << kWide;
    QTest::newRow("schedule narrow") << false << 0;
  }
  void screenshots() {
    QFETCH(bool, refinance);
    QFETCH(int, width);
    MainWindow& w = W(width);
    w.resize(w.width(), 640);
    if (refinance) {
      auto* radio = Find<QRadioButton>(w, names::kRadioRefinance);
      QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
      TypeRefinanceExample(w);
    } else {
      Type(Find<QLineEdit>(w, names::kAmount), "250000");
      Type(Find<QLineEdit>(w, names::kExtraMonthly), "150");
    }
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    QTRY_VERIFY(Line(Shown(w), "mode") == (refinance ? "refinance" : "schedule") ||
                Area(w)->Tabbed());
    QVERIFY(QDir().mkpath(TARVELO_SCREENSHOT_DIR));
    const QString name = QStringLiteral(TARVELO_SCREENSHOT_DIR "/window-glance-%1-%2.png")
                             .arg(refinance ? "refinance" : "schedule", width ? "wide" : "narrow");
    QVERIFY(w.grab().save(name));
  }
};

QTEST_MAIN(TestGlanceWindow)
#include "test_glance_window.moc"
