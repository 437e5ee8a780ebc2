// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "At a Glance" panel on its own: the figures it shows against the
// schedule page's rows, the "No schedule" state, chart exports and pictures.
#include <QAbstractScrollArea>
#include <QAbstractSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QScrollBar>
#include <QSet>
#include <QStackedBarSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolTip>
#include <QValueAxis>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <limits>

#include "app/desktop/objectnames.h"
#include "app/glance/glancepanel.h"
#include "calc/glance.h"
#include "tests/calc/loans.h"

namespace names = tarvelo::names;

#ifndef TARVELO_SCREENSHOT_DIR
#define TARVELO_SCREENSHOT_DIR "screenshots"
#endif

Q_DECLARE_METATYPE(tarvelo::ScheduleInput)
Q_DECLARE_METATYPE(tarvelo::RefinanceFields)

namespace {

using tarvelo::GlancePanel;

tarvelo::ScheduleInput Loan(const char* term, const char* rate, const char* amount,
                            const char* balance, const char* extraMonthly, const char* extraAnnual,
                            bool fullView = true) {
  return tarvelo::ScheduleLoan(term, rate, false, amount, balance, extraMonthly, extraAnnual,
                               fullView);
}

tarvelo::RefinanceFields Comparison() {
  return tarvelo::WorkedRefinance();
}

QString Text(const GlancePanel& panel, const char* objectName) {
  const auto* label = panel.findChild<QLabel*>(QString::fromLatin1(objectName));
  // As a reader sees it: the panel keeps "$ 12.34" on one line with a no-break space.
  return label ? label->text().replace(QChar(0xa0), ' ')
               : QStringLiteral("<no %1>").arg(QLatin1String(objectName));
}

bool Shown(const GlancePanel& panel, const char* objectName) {
  const auto* widget = panel.findChild<QWidget*>(QString::fromLatin1(objectName));
  return widget && widget->isVisibleTo(&panel);
}

int RowOf(const tarvelo::Grid& grid, const char* label) {
  for (int r = 2; r < grid.RowCount(); ++r)
    if (grid.Cell(0, r) == label)
      return r;
  return -1;
}

QString Cell(const tarvelo::Grid& grid, int col, int row) {
  return QString::fromStdString(grid.Cell(col, row));
}

// The colour of every series a chart shows, one per line or bar set.
QList<QColor> SeriesColours(const QList<QChart*>& charts) {
  QList<QColor> colours;
  for (QChart* chart : charts)
    for (QAbstractSeries* series : chart->series()) {
      if (!series->isVisible())
        continue;
      if (auto* line = qobject_cast<QLineSeries*>(series))
        colours << line->pen().color();
      if (auto* bars = qobject_cast<QStackedBarSeries*>(series))
        for (QBarSet* set : bars->barSets())
          colours << set->color();
    }
  return colours;
}

// Every colour an SVG strokes or fills with, read as XML.
QSet<QString> SvgColours(const QByteArray& svg, QString* rootName) {
  QSet<QString> colours;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (rootName->isEmpty())
      *rootName = xml.name().toString();
    for (const char* attribute : {"stroke", "fill"}) {
      const QString value = xml.attributes().value(QLatin1String(attribute)).toString().toLower();
      if (value.startsWith('#'))
        colours.insert(value);
    }
  }
  if (xml.hasError())
    rootName->prepend(QStringLiteral("<error: %1> ").arg(xml.errorString()));
  return colours;
}

// Whether a picture holds a pixel of `colour` (lines are smoothed at their edges only).
bool HasColour(const QImage& image, const QColor& colour) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x)
      if (qAbs(qRed(line[x]) - colour.red()) + qAbs(qGreen(line[x]) - colour.green()) +
              qAbs(qBlue(line[x]) - colour.blue()) <=
          12)
        return true;
  }
  return false;
}

QPalette DarkPalette() {
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x25, 0x25, 0x25));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  return dark;
}

} // namespace

class GlancePanelTest : public QObject {
  Q_OBJECT

private slots:
  // The panel's figures are the page's Totals, Without and Savings cells.
  void scheduleFiguresMatchThePage_data() {
    QTest::addColumn<tarvelo::ScheduleInput>("loan");
    QTest::newRow("worked example") << Loan("1", "12", "600", "600", "50", "");
    QTest::newRow("summary view") << Loan("1", "12", "600", "600", "50", "", false);
    QTest::newRow("partly paid") << Loan("30", "8", "250000", "180000", "200", "1000");
    QTest::newRow("annual extra") << Loan("30", "7.5", "300000", "300000", "", "5000");
    QTest::newRow("zero rate") << Loan("30", "0", "90000", "90000", "50", "", false);
  }
  void scheduleFiguresMatchThePage() {
    QFETCH(tarvelo::ScheduleInput, loan);
    // The page writes no thousands separator; the panel writes the region's.
    auto Text = [](const GlancePanel& panel, const char* objectName) {
      return ::Text(panel, objectName).remove(',');
    };
    GlancePanel panel;
    const auto glance = tarvelo::GlanceAtSchedule(loan);
    QVERIFY(glance);
    panel.ShowSchedule(*glance);
    tarvelo::Grid grid;
    tarvelo::FillSchedule(grid, loan);
    const int totals = RowOf(grid, "Totals"), without = RowOf(grid, "Without"),
              savings = RowOf(grid, "Savings");
    QVERIFY(totals > 0 && without > 0 && savings > 0);
    QCOMPARE(Text(panel, "glanceTotalPaidValue"), Cell(grid, 4, totals));
    QCOMPARE(Text(panel, "glanceInterestValue"), Cell(grid, 6, totals));
    QCOMPARE(Text(panel, "glancePaymentsValue"), Cell(grid, 1, totals));
    QCOMPARE(Text(panel, "glanceTotalPaidWithoutExtrasValue"), Cell(grid, 4, without));
    QCOMPARE(Text(panel, "glanceInterestWithoutExtrasValue"), Cell(grid, 6, without));
    QCOMPARE(Text(panel, "glancePaymentsWithoutExtrasValue"), Cell(grid, 1, without));
    QCOMPARE(Text(panel, "glanceInterestSavedValue"), Cell(grid, 6, savings));
    const QStringList lines = panel.FigureLines();
    QCOMPARE(lines.first(), QStringLiteral("mode=schedule"));
    QVERIFY(lines.contains("payments=" + Cell(grid, 1, totals)));
    QVERIFY(lines.contains("total_interest=" + Cell(grid, 6, totals).mid(2)));
    QVERIFY(lines.contains("total_paid_without_extras=" + Cell(grid, 4, without).mid(2)));
    QVERIFY(lines.contains("interest_saved=" + Cell(grid, 6, savings).mid(2)));
    QVERIFY(lines.contains(
        QStringLiteral("months_saved=%1").arg(Cell(grid, 1, savings).section(' ', 0, 0).toInt())));
    QVERIFY(Shown(panel, "glanceInterestSavedValue"));
    QCOMPARE(Shown(panel, "glanceYearlyExtraValue"), glance->annualExtra > 0);
  }

  void workedExampleAsShown() {
    GlancePanel panel;
    panel.SetDecimalSeparator(',');
    panel.ShowSchedule(*tarvelo::GlanceAtSchedule(Loan("1", "12", "600", "600", "50", "")));
    QCOMPARE(Text(panel, names::kGlancePaymentValue), QStringLiteral("$ 103,31"));
    QCOMPARE(Text(panel, "glancePaymentWithoutExtrasValue"), QStringLiteral("$ 53,31"));
    QCOMPARE(Text(panel, "glancePaidOffInValue"), QStringLiteral("7m"));
    QCOMPARE(Text(panel, "glancePaidOffInWithoutExtrasValue"), QStringLiteral("1y"));
    QCOMPARE(Text(panel, names::kGlanceTimeSavedValue), QStringLiteral("5m"));
    QCOMPARE(Text(panel, "glanceInterestValue"), QStringLiteral("$ 21,22"));
    // The scripted lines keep "." whatever the region.
    QVERIFY(panel.FigureLines().contains(QStringLiteral("total_interest=21.22")));
    QVERIFY(panel.FigureLines().contains(QStringLiteral("payoff_time_without_extras=1y")));
  }

  // Money in the panel is grouped by the region's thousands separator (a
  // comma without a region); the decimal separator is the window's, and the
  // two never look alike.
  void panelMoneyGroupsThousands_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("decimal");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("bracketed");
    QTest::addColumn<QString>("shown");
    const QLocale c = QLocale::c(), us(QLocale::English, QLocale::UnitedStates),
                  german(QLocale::German, QLocale::Germany),
                  swiss(QLocale::German, QLocale::Switzerland);
    QTest::newRow("no region") << c << '.' << 1896.2 << false << "$ 1,896.20";
    QTest::newRow("United States") << us << '.' << 1234567.891 << false << "$ 1,234,567.89";
    QTest::newRow("Germany") << german << ',' << 1896.2 << false << "$ 1.896,20";
    QTest::newRow("Switzerland") << swiss << '.' << 250000.0 << false
                                 << "$ 250" + swiss.groupSeparator() + "000.00";
    QTest::newRow("comma decimals, no region") << c << ',' << 1896.2 << false << "$ 1.896,20";
    QTest::newRow("under a thousand") << us << '.' << 999.99 << false << "$ 999.99";
    QTest::newRow("negative") << us << '.' << -1234.5 << false << "$ -1,234.50";
    QTest::newRow("loss in brackets") << us << '.' << -123456.78 << true << "( $ -123,456.78 )";
    QTest::newRow("saving not bracketed") << us << '.' << 123456.78 << true << "$ 123,456.78";
  }
  void panelMoneyGroupsThousands() {
    QFETCH(QLocale, locale);
    QFETCH(char, decimal);
    QFETCH(double, value);
    QFETCH(bool, bracketed);
    QFETCH(QString, shown);
    QCOMPARE(tarvelo::PanelMoney(value, decimal, locale, bracketed), shown);
  }

  void panelShowsMoneyGrouped() {
    GlancePanel panel;
    panel.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    panel.ShowSchedule(*tarvelo::GlanceAtSchedule(Loan("30", "6.5", "300000", "300000", "", "")));
    QCOMPARE(Text(panel, names::kGlancePaymentValue), QStringLiteral("$ 1,896.20"));
    // Scripted runs read the figures without it.
    QVERIFY(panel.FigureLines().contains(QStringLiteral("payment=1896.20")));
  }

  // The axes fit the data in steps of 1, 2 or 5: a $300,000 loan's balance
  // axis tops out at $300k, its lowest tick reads "$0"; a one-year term's one
  // bar stands in the middle of its axis with its label inside; the balance
  // line ends where the time axis does.
  void chartsFitTheirData_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("balanceTicks");
    QTest::addColumn<int>("bars");
    QTest::newRow("1 year") << "1" << QStringList{"$0", "$100k", "$200k", "$300k"} << 1;
    QTest::newRow("30 years") << "30" << QStringList{"$0", "$100k", "$200k", "$300k"} << 30;
    QTest::newRow("1000 years") << "1000" << QStringList{"$0", "$100k", "$200k", "$300k"} << 20;
  }
  void chartsFitTheirData() {
    QFETCH(QString, term);
    QFETCH(QStringList, balanceTicks);
    QFETCH(int, bars);
    GlancePanel panel;
    panel.ShowSchedule(
        *tarvelo::GlanceAtSchedule(Loan(qPrintable(term), "6.5", "300000", "300000", "", "")));
    panel.resize(420, 1000);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QList<QChart*> charts = panel.ShownCharts();
    QCOMPARE(charts.size(), 2);
    auto moneyAxis = [](QChart* chart) {
      return qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
    };
    QCategoryAxis* balance = moneyAxis(charts[0]);
    QVERIFY(balance);
    QCOMPARE(balance->categoriesLabels(), balanceTicks);
    QCOMPARE(balance->max(), 300.0);
    // Each axis: ticks evenly spaced, the top one at the axis's end, no "$0k".
    for (QChart* chart : charts) {
      QCategoryAxis* money = moneyAxis(chart);
      const QStringList labels = money->categoriesLabels();
      QVERIFY(labels.size() >= 2 && labels.size() <= 6);
      QCOMPARE(labels.first(), QStringLiteral("$0"));
      QCOMPARE(money->endValue(labels.last()), money->max());
      const double step = money->endValue(labels[1]) - money->endValue(labels[0]);
      for (int i = 1; i < labels.size(); ++i)
        QVERIFY(qFuzzyCompare(money->endValue(labels[i]) - money->endValue(labels[i - 1]), step));
      const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
      QVERIFY2(qFuzzyCompare(mantissa, 1) || qFuzzyCompare(mantissa, 2) ||
                   qFuzzyCompare(mantissa, 5),
               qPrintable(QString::number(step)));
    }
    // The balance reaches the end of the time axis and not past it.
    auto* time = qobject_cast<QValueAxis*>(charts[0]->axes(Qt::Horizontal).value(0));
    auto* line = qobject_cast<QLineSeries*>(charts[0]->series().value(0));
    QVERIFY(time && line && line->count() > 1);
    QVERIFY(qFuzzyCompare(line->at(line->count() - 1).x(), time->max()));
    // The bars: centred in their axis, every year label on a bar inside it.
    auto* stack = qobject_cast<QStackedBarSeries*>(charts[1]->series().value(0));
    QVERIFY(stack);
    QCOMPARE(stack->barSets().first()->count(), bars);
    auto* years = qobject_cast<QCategoryAxis*>(charts[1]->axes(Qt::Horizontal).value(0));
    QVERIFY(years);
    QCOMPARE(years->min(), -0.5);
    QCOMPARE(years->max(), bars - 0.5);
    QVERIFY(!years->categoriesLabels().isEmpty());
    for (const QString& label : years->categoriesLabels()) {
      const double at = years->endValue(label);
      QVERIFY2(at >= 0 && at <= bars - 1 && at == std::floor(at), qPrintable(label));
    }
    QCOMPARE(years->categoriesLabels().last(), bars == 20 ? QString("1000") : term);
    QVERIFY(QDir().mkpath(TARVELO_SCREENSHOT_DIR));
    QVERIFY(panel.grab().save(QStringLiteral(TARVELO_SCREENSHOT_DIR "/charts-%1y.png").arg(term)));
  }

  // Which case a chart shows is in its title; the value under the pointer
  // shows in a tooltip, in the panel's money.
  void chartsSayWhatTheyShow() {
    GlancePanel panel;
    panel.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    panel.ShowSchedule(
        *tarvelo::GlanceAtSchedule(Loan("30", "6.5", "300000", "300000", "200", "")));
    panel.resize(420, 1000);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QList<QChart*> charts = panel.ShownCharts();
    QVERIFY(charts[1]->title().contains("with extra payments"));
    auto* line = qobject_cast<QLineSeries*>(charts[0]->series().value(0));
    emit line->hovered(QPointF(5, 250), true); // the axis counts thousands
    QTRY_VERIFY2(QToolTip::text().contains("$ 250,000.00"), qPrintable(QToolTip::text()));
    QVERIFY(QToolTip::text().contains("5.0"));
    auto* stack = qobject_cast<QStackedBarSeries*>(charts[1]->series().value(0));
    QBarSet* interest = stack->barSets().value(1);
    QVERIFY(interest);
    emit interest->hovered(true, 0);
    QTRY_VERIFY2(
        QToolTip::text().contains(tarvelo::PanelMoney(interest->at(0) * 1000, '.', panel.locale())),
        qPrintable(QToolTip::text()));
    QVERIFY(QToolTip::text().contains("year 1"));
    emit interest->hovered(false, 0);
    QTRY_VERIFY(!QToolTip::isVisible());
    panel.ShowSchedule(*tarvelo::GlanceAtSchedule(Loan("30", "6.5", "300000", "300000", "", "")));
    QVERIFY(!charts[1]->title().contains("with extra payments"));
  }

  // An exported picture carries the loan's inputs over the charts, on the
  // theme's background.
  void exportedChartsCarryTheirInputs_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void exportedChartsCarryTheirInputs() {
    QFETCH(bool, dark);
    GlancePanel panel;
    const QPalette palette = dark ? DarkPalette() : panel.palette();
    panel.setPalette(palette);
    panel.ShowSchedule(*tarvelo::GlanceAtSchedule(Loan("30", "6.5", "300000", "300000", "", "")));
    const QString inputs = QStringLiteral("Loan 300000 over 30 years at 6.5 %");
    panel.SetExportHeading(inputs);
    QTemporaryDir dir;
    QString error;
    QVERIFY2(panel.ExportCharts(dir.filePath("charts.png"), &error), qPrintable(error));
    QVERIFY2(panel.ExportCharts(dir.filePath("charts.svg"), &error), qPrintable(error));
    QImage image(dir.filePath("charts.png"));
    QCOMPARE(image.size(), QSize(720, 840));
    const QColor back = palette.color(QPalette::Window);
    QCOMPARE(QColor(image.pixel(1, 1)), back);
    QCOMPARE(QColor(image.pixel(719, 839)), back);
    // The heading's text in the top strip, in the theme's text colour.
    QVERIFY(HasColour(image.copy(0, 0, 720, 24), palette.color(QPalette::WindowText)));
    QFile svg(dir.filePath("charts.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray bytes = svg.readAll();
    QVERIFY(bytes.contains(inputs.toUtf8()));
  }

  void withoutExtrasOneColumn() {
    GlancePanel panel;
    panel.ShowSchedule(*tarvelo::GlanceAtSchedule(Loan("1", "12", "600", "600", "", "")));
    QVERIFY(Shown(panel, "glanceInterestValue"));
    QVERIFY(!Shown(panel, "glanceInterestWithoutExtrasValue"));
    QVERIFY(!Shown(panel, "glanceInterestSavedValue"));
    QCOMPARE(Text(panel, "glanceInterestValue"), QStringLiteral("$ 39.71"));
    QCOMPARE(Text(panel, "glancePaidOffInValue"), QStringLiteral("1y"));
    // One balance line; the bars still have principal and interest.
    QCOMPARE(SeriesColours(panel.ShownCharts()).size(), 3);
  }

  void notPaidOffWithinTheTerm() {
    tarvelo::ScheduleInput loan = Loan("1", "12", "600", "600", "10", "");
    loan.plainPayment = 20;
    GlancePanel panel;
    panel.ShowSchedule(*tarvelo::GlanceAtSchedule(loan));
    QCOMPARE(Text(panel, "glancePaidOffInValue"), QStringLiteral("not within the term"));
    QVERIFY(panel.FigureLines().contains(QStringLiteral("payments=0")));
  }

  void nothingReplacesStaleFigures() {
    GlancePanel panel;
    QCOMPARE(panel.FigureLines(), QStringList{QStringLiteral("mode=none")});
    panel.show();
    QVERIFY(Shown(panel, names::kGlanceNothingText));
    panel.ShowSchedule(*tarvelo::GlanceAtSchedule(Loan("1", "12", "600", "600", "50", "")));
    QVERIFY(!Shown(panel, names::kGlanceNothingText));
    panel.ShowNothing();
    QCOMPARE(Text(panel, names::kGlanceNothingText),
             QStringLiteral("No schedule for these inputs"));
    QVERIFY(Shown(panel, names::kGlanceNothingText));
    QVERIFY(!Shown(panel, "glanceInterestValue"));
    QVERIFY(!Shown(panel, names::kGlanceVerdict));
    QCOMPARE(panel.FigureLines(), QStringList{QStringLiteral("mode=none")});
    QVERIFY(panel.ShownCharts().isEmpty());
  }

  void refinanceFigures() {
    tarvelo::RefinanceFields fields = Comparison();
    GlancePanel panel;
    panel.ShowRefinance(*tarvelo::GlanceAtRefinance(fields));
    QCOMPARE(Text(panel, "glanceOriginalLoanTotalValue"), QStringLiteral("$ 720.00"));
    // 720.00 against 600.00 and 30.00 of closing costs: the page's 120.00 less those.
    QCOMPARE(Text(panel, "glanceNetSavingValue"), QStringLiteral("$ 90.00"));
    QCOMPARE(Text(panel, "glanceBreakEvenValue"), QStringLiteral("3.00 Months or 0.25 Years"));
    QCOMPARE(Text(panel, names::kGlanceVerdict),
             QStringLiteral("Yes!, go ahead and refinance: counting the closing costs, it saves "
                            "$ 90.00 over the full term and pays them back in 3.00 months."));
    QVERIFY(
        panel.FigureLines().contains(QStringLiteral("net_saving_without_closing_costs=120.00")));
    QVERIFY(panel.FigureLines().contains(QStringLiteral("break_even_months=3.00")));
    QVERIFY(!Shown(panel, "glanceInterestValue"));
    // The break-even line stands at the comparison's 3 months.
    const QList<QChart*> charts = panel.ShownCharts();
    QCOMPARE(charts.size(), 1);
    auto* marker = qobject_cast<QLineSeries*>(charts[0]->series().at(2));
    QVERIFY(marker && marker->isVisible() && marker->count() == 2);
    QCOMPARE(marker->at(0).x(), 3.0 / 12);

    fields.n_payment = "70.2875"; // a loss, shown in brackets
    panel.ShowRefinance(*tarvelo::GlanceAtRefinance(fields));
    QCOMPARE(Text(panel, "glanceNetSavingValue"), QStringLiteral("( $ -153.45 )"));
    QCOMPARE(Text(panel, "glanceBreakEvenValue"),
             QStringLiteral("Never: the new payment is not lower"));
    QVERIFY(!charts[0]->series().at(2)->isVisible()); // never breaks even
  }

  // Whatever finite figures the arithmetic lets through, the charts draw
  // them without hanging, and their labels stay short.
  void extremeFiguresStillDraw_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
    QTest::newRow("huge") << 1e300;
    QTest::newRow("billions") << 2147483647.0;
    QTest::newRow("cents") << 0.01;
    QTest::newRow("tiny") << 1e-300;
    QTest::newRow("negative huge") << -1e300;
  }
  void extremeFiguresStillDraw() {
    QFETCH(double, value);
    tarvelo::ScheduleGlance g;
    g.extras = true;
    g.payments = 2;
    g.balance = {value, value / 2, 0};
    g.balanceWithout = {value, value, value / 3, 0};
    g.principalPerYear = {value, value};
    g.interestPerYear = {value, -value};
    tarvelo::RefinanceGlance r;
    r.hasBreakEven = true;
    r.breakEvenMonths = 1;
    r.keepCost = {0, value, value};
    r.refinanceCost = {value, value, value};
    GlancePanel panel;
    panel.resize(GlancePanel::kMinimumWidth, 1000);
    panel.show();
    panel.ShowSchedule(g);
    QVERIFY(!panel.grab().isNull());
    panel.ShowRefinance(r);
    QVERIFY(!panel.grab().isNull());
    QTemporaryDir dir;
    QString error;
    QVERIFY2(panel.ExportCharts(dir.filePath("extreme.svg"), &error), qPrintable(error));
    panel.ShowSchedule(g);
    for (QChart* chart : panel.ShownCharts())
      for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
        const auto* money = qobject_cast<QValueAxis*>(axis);
        QVERIFY(money && std::isfinite(money->min()) && std::isfinite(money->max()) &&
                money->min() < money->max());
        auto* labelled = qobject_cast<QCategoryAxis*>(axis);
        QVERIFY(labelled && !labelled->categoriesLabels().isEmpty());
        for (const QString& label : labelled->categoriesLabels())
          QVERIFY2((label.startsWith('$') || label.startsWith("-$")) && label.size() <= 10,
                   qPrintable(label));
      }
  }

  // Out of sight the panel holds nothing costly; the charts come with it into sight.
  void madeWhenFirstInSight() {
    GlancePanel panel;
    panel.ShowSchedule(*tarvelo::GlanceAtSchedule(Loan("1", "12", "600", "600", "50", "")));
    QVERIFY(panel.findChildren<QChartView*>().isEmpty());
    panel.show();
    QCOMPARE(panel.findChildren<QChartView*>().size(), 3);
    // Filled with what was shown before they were made.
    const QList<QChart*> charts = panel.ShownCharts();
    QCOMPARE(charts.size(), 2);
    const auto* balance = qobject_cast<QLineSeries*>(charts[0]->series().value(0));
    QVERIFY(balance && balance->count() > 1);
  }

  void everyControlHasAUniqueAccessibleName() {
    GlancePanel panel;
    panel.show();
    QSet<QString> names;
    for (QWidget* w : panel.findChildren<QWidget*>()) {
      // The scroll areas' own parts (viewports, scroll bars) are named by Qt.
      const auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
      if (w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QScrollBar*>(w) ||
          (area && area->viewport() == w))
        continue;
      QVERIFY2(!w->accessibleName().isEmpty(),
               qPrintable(w->objectName() + " " + w->metaObject()->className()));
      QVERIFY2(!names.contains(w->accessibleName()), qPrintable(w->accessibleName()));
      names.insert(w->accessibleName());
    }
    QVERIFY(names.size() > 30);
  }

  // The pictures hold every series shown, each in its own colour.
  void exportsCharts_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("charts");
    QTest::addColumn<int>("series");
    for (const char* type : {"png", "svg"}) {
      QTest::addRow("schedule with extras %s", type) << "extras" << type << 2 << 4;
      QTest::addRow("schedule %s", type) << "plain" << type << 2 << 3;
      QTest::addRow("refinance %s", type) << "refinance" << type << 1 << 3;
      QTest::addRow("refinance at a loss %s", type) << "loss" << type << 1 << 2;
    }
  }
  void exportsCharts() {
    QFETCH(QString, mode);
    QFETCH(QString, type);
    QFETCH(int, charts);
    QFETCH(int, series);
    GlancePanel panel; // never shown: a scripted run exports from a hidden window
    tarvelo::RefinanceFields loss = Comparison();
    loss.n_payment = "70.2875";
    if (mode == "extras")
      panel.ShowSchedule(
          *tarvelo::GlanceAtSchedule(Loan("30", "8", "250000", "250000", "200", "")));
    if (mode == "plain")
      panel.ShowSchedule(*tarvelo::GlanceAtSchedule(Loan("30", "8", "250000", "250000", "", "")));
    if (mode == "refinance")
      panel.ShowRefinance(*tarvelo::GlanceAtRefinance(Comparison()));
    if (mode == "loss")
      panel.ShowRefinance(*tarvelo::GlanceAtRefinance(loss));
    QCOMPARE(panel.ShownCharts().size(), charts);
    const QList<QColor> colours = SeriesColours(panel.ShownCharts());
    QCOMPARE(colours.size(), series);

    QTemporaryDir dir;
    const QString file = dir.filePath("charts." + type.toUpper()); // the type is read case-blind
    QString error;
    QVERIFY2(panel.ExportCharts(file, &error), qPrintable(error));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    if (type == "png") {
      QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
      QImage image;
      QVERIFY(image.loadFromData(bytes, "PNG"));
      QCOMPARE(image.width(), 720);
      QCOMPARE(image.height(), 420 * charts);
      for (const QColor& colour : colours)
        QVERIFY2(HasColour(image, colour), qPrintable(colour.name()));
    } else {
      QString root;
      const QSet<QString> used = SvgColours(bytes, &root);
      QCOMPARE(root, QStringLiteral("svg"));
      QVERIFY(QSvgRenderer(bytes).isValid());
      for (const QColor& colour : colours)
        QVERIFY2(used.contains(colour.name()), qPrintable(colour.name()));
    }
  }

  void exportRefusals() {
    GlancePanel panel;
    QTemporaryDir dir;
    QString error;
    QVERIFY(!panel.ExportCharts(dir.filePath("none.png"), &error));
    QCOMPARE(error, QStringLiteral("No schedule for these inputs"));
    panel.ShowRefinance(*tarvelo::GlanceAtRefinance(Comparison()));
    error.clear();
    QVERIFY(!panel.ExportCharts(dir.filePath("charts.jpg"), &error));
    QVERIFY(error.contains(".png"));
    error.clear();
    QVERIFY(!panel.ExportCharts(dir.filePath("missing/charts.png"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  }

  // Pictures for a person to look at, at the narrowest width and in a dark
  // palette; at that width every figure still fits its label.
  void screenshots_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("width");
    for (const char* mode : {"schedule", "refinance"}) {
      QTest::addRow("%s light", mode) << mode << false << GlancePanel::kMinimumWidth;
      QTest::addRow("%s dark", mode) << mode << true << GlancePanel::kMinimumWidth;
      QTest::addRow("%s wide", mode) << mode << false << 420;
    }
  }
  void screenshots() {
    QFETCH(QString, mode);
    QFETCH(bool, dark);
    QFETCH(int, width);
    GlancePanel panel;
    if (dark)
      panel.setPalette(DarkPalette());
    if (mode == "schedule")
      panel.ShowSchedule(
          *tarvelo::GlanceAtSchedule(Loan("30", "6.5", "320000", "300000", "150", "2000")));
    else
      panel.ShowRefinance(*tarvelo::GlanceAtRefinance(Comparison()));
    panel.resize(width, 1000);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Nothing sticks out to the right, and no figure is cut short.
    for (QWidget* w : panel.findChildren<QWidget*>()) {
      if (!w->isVisible() || qobject_cast<QScrollBar*>(w))
        continue;
      const QRect box(w->mapTo(&panel, QPoint(0, 0)), w->size());
      QVERIFY2(box.right() < panel.width(), qPrintable(w->objectName()));
      if (auto* label = qobject_cast<QLabel*>(w))
        QVERIFY2(label->wordWrap() || label->sizeHint().width() <= label->width(),
                 qPrintable(label->text()));
    }
    QVERIFY(QDir().mkpath(TARVELO_SCREENSHOT_DIR));
    const QString name = QStringLiteral(TARVELO_SCREENSHOT_DIR "/glance-%1-%2-%3.png")
                             .arg(mode, dark ? "dark" : "light")
                             .arg(width);
    QVERIFY(panel.grab().save(name));
  }
};

QTEST_MAIN(GlancePanelTest)
#include "test_glance.moc"
