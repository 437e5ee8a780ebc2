// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/charts.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QXYSeries>

#include <cmath>
#include <functional>

#include "app/plan/planlists.h"
#include "calc/axisticks.h"
#include "print/plansheet.h"

namespace tarvelo {

namespace {

// A chart a few hundred pixels wide shows no more than this many points of a line.
constexpr qsizetype kChartPoints = 150;

// Ticks at `every` step from `low` to `high`, labelled by `label`; an axis
// whose ticks are the same is left alone, so that its labels need not be laid
// out again at every edit.
void SetTicks(QCategoryAxis* axis, const AxisTicks& ticks,
              const std::function<QString(double)>& label) {
  // Builds every label before touching the axis, one per tick counting both ends, so the
  // comparison below can skip the redraw. For example, low 0, step 50000 and four intervals give
  // labels for 0, 50000, 100000, 150000 and 200000.
  QStringList labels;
  for (int i = 0; i <= ticks.Intervals(); ++i)
    labels << label(ticks.low + i * ticks.step);
  // Skips only when the labels, the minimum and the maximum all match, so a change of range with
  // the same labels still rebuilds the axis.
  if (axis->categoriesLabels() == labels && axis->min() == ticks.low && axis->max() == ticks.high)
    return;
  // Removes the old categories by label first, so the new set replaces them instead of being added
  // to them.
  for (const QString& old : axis->categoriesLabels())
    axis->remove(old);
  // Set before appending, so the first category's span begins at the lowest tick.
  axis->setStartValue(ticks.low);
  // Each category ends at its tick's value. AddAxes puts labels on the value, so each label sits
  // on its tick rather than in the middle of a span.
  for (int i = 0; i < labels.size(); ++i)
    axis->append(labels[i], ticks.low + i * ticks.step);
  // Set last, so the visible span runs exactly from the first tick to the last.
  axis->setRange(ticks.low, ticks.high);
}

// Gives null when the chart has no axis of that orientation or its first one is not a category
// axis. SetAxes then leaves the chart alone.
QCategoryAxis* Axis(QChart* chart, Qt::Orientation orientation) {
  const auto axes = chart->axes(orientation);
  return axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.first());
}

} // namespace

// Counts Days() from the start of 1970 in mean Gregorian years. For example, 18262 days gives
// about 2020.0, and half a year more adds about 0.5.
double ChartYears(const Date& d) {
  return 1970 + double(d.Days()) / 365.2425;
}

// A list of up to kChartPoints points comes back as it is.
QList<QPointF> Thinned(const QList<QPointF>& points) {
  if (points.size() <= kChartPoints)
    return points;
  QList<QPointF> kept;
  kept.reserve(kChartPoints + 1);
  // Spreads the kept points evenly, using floor indices. For example, 361 points give a step of
  // 360/149, about 2.416. Indices 0, 2, 4, 7 and so on are kept, and the last one taken is
  // 148*2.416, about 357.6, so 357. Because that index stays below the final point, the point
  // appended after the loop never repeats it.
  const double step = double(points.size() - 1) / double(kChartPoints - 1);
  for (qsizetype i = 0; i < kChartPoints - 1; ++i)
    kept.append(points[qsizetype(double(i) * step)]);
  // Kept outside the loop, so the line always ends on the real last point, the payoff.
  kept.append(points.last());
  return kept;
}

void SetAxes(QChart* chart, double first, double last, double top, const FigureText& text) {
  QCategoryAxis* x = Axis(chart, Qt::Horizontal);
  QCategoryAxis* y = Axis(chart, Qt::Vertical);
  // Does nothing on a chart that AddAxes has not been given.
  if (!x || !y)
    return;
  // The negated comparisons are also true when a bound is NaN. An empty or flat range, or a zero
  // top, leaves the axes without labels.
  if (!(last > first) || !(top > 0)) {
    ClearAxes(chart);
    return;
  }
  // Whole years at both ends, written without fraction. A tick at 2024.0 reads "2024".
  SetTicks(x, NiceTicks(std::floor(first), std::ceil(last), 6, 1),
           [](double year) { return QString::number(std::llround(year)); });
  // Few steps up: a label would be elided on a short chart where ticks stand
  // closer than a line of text.
  const AxisTicks money = NiceTicks(0, top, 3, 1);
  // The lambda holds `money` by reference. This is safe because SetTicks calls it before SetAxes
  // returns. Its decimals follow the step, so a fine step still gets distinct labels.
  SetTicks(y, money, [&](double v) { return text.Number(v, StepDecimals(money.step, 2)); });
}

// Affects only category axes and keeps their range, so a later SetAxes with the same ticks
// rebuilds the labels.
void ClearAxes(QChart* chart) {
  for (QAbstractAxis* axis : chart->axes())
    if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
      for (const QString& old : categories->categoriesLabels())
        categories->remove(old);
}

// Hides the marker of any series that is hidden, has no name, or is an XY series with no points.
// An empty crossover series therefore gets no legend entry.
void ShowLegendOf(QChart* chart) {
  for (QAbstractSeries* series : chart->series())
    for (QLegendMarker* marker : chart->legend()->markers(series))
      marker->setVisible(
          series->isVisible() && !series->name().isEmpty() &&
          !(qobject_cast<QXYSeries*>(series) && qobject_cast<QXYSeries*>(series)->count() == 0));
}

// The view takes the chart, so the chart lives as long as the view, which is a child of `parent`.
QChartView* ChartView(QWidget* parent, const char* name, const QString& title,
                      const QString& spoken) {
  auto* chart = new QChart;
  chart->setTitle(title);
  // Below the plot the legend has the chart's width for the scenarios' names.
  chart->legend()->setAlignment(Qt::AlignBottom);
  // Lightness below half of 0 to 255 counts as a dark window. The theme is chosen once, at
  // creation.
  if (parent->palette().color(QPalette::Window).lightness() < 128)
    chart->setTheme(QChart::ChartThemeDark);
  auto* view = new QChartView(chart, parent);
  view->setObjectName(QLatin1String(name));
  view->setAccessibleName(spoken);
  // Keeps a short chart readable. It is also why SetAxes asks for few steps up.
  view->setMinimumHeight(140);
  // Clicking a chart takes no focus from the fields.
  view->setFocusPolicy(Qt::NoFocus);
  return view;
}

// Attaches only the series already added, so callers add every series before calling this, as both
// constructors do.
void AddAxes(QChart* chart) {
  auto* x = new QCategoryAxis;
  auto* y = new QCategoryAxis;
  // Puts each label on its tick's value, not at the middle of a category.
  for (QCategoryAxis* axis : {x, y})
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
}

BalanceChart::BalanceChart(QWidget* parent)
    : view_(ChartView(
          parent, "planChart", QCoreApplication::translate("PlanWindow", "Balance"),
          QCoreApplication::translate("PlanWindow", "Balance with and without the plan"))) {
  withPlan_ = new QLineSeries;
  withPlan_->setName(QCoreApplication::translate("PlanWindow", "With the plan"));
  withoutPlan_ = new QLineSeries;
  withoutPlan_->setName(QCoreApplication::translate("PlanWindow", "Without it"));
  // Both series are added before AddAxes, so both get attached to the axes.
  view_->chart()->addSeries(withoutPlan_);
  view_->chart()->addSeries(withPlan_);
  AddAxes(view_->chart());
}

void BalanceChart::Show(const Plan& plan, const PlanResult* run, const PlanResult* plain,
                        const FigureText& text) {
  // Cleared first, so a missing `run` or `plain` leaves both lines empty as well as the axes bare.
  withPlan_->clear();
  withoutPlan_->clear();
  if (!run || !plain) {
    ClearAxes(view_->chart());
    return;
  }
  // Each line starts at the first payment date with the loan's starting balance, then adds one
  // point per row, one more point than rows.
  const auto points = [&plan](const PlanResult& r) {
    QList<QPointF> list;
    list.reserve(qsizetype(r.rows.size()) + 1);
    list.append({ChartYears(plan.firstPayment), plan.loan.StartBalance()});
    for (const PlanRow& row : r.rows)
      list.append({ChartYears(row.date), row.balance});
    return list;
  };
  withPlan_->replace(Thinned(points(*run)));
  withoutPlan_->replace(Thinned(points(*plain)));
  // The years run to the later of the plain schedule's last row and the plan's payoff, or to the
  // payoff when the plain schedule has no rows. Money tops at the starting balance.
  SetAxes(view_->chart(), ChartYears(plan.firstPayment),
          plain->rows.empty()
              ? ChartYears(run->payoff)
              : std::max(ChartYears(plain->rows.back().date), ChartYears(run->payoff)),
          plan.loan.StartBalance(), text);
}

// Adds a closing line saying whether figures were exact or rounded, and how, to the plan's answer
// lines, then joins them with newlines.
QString PlanTotalsText(const PlanResult& run, const MiSchedule& mi, Rounding rounding,
                       const FigureText& text) {
  return (PlanAnswerLines(run, mi, text)
          << (rounding == Rounding::Exact
                  ? QCoreApplication::translate(
                        "tarvelo::PlanWindow",
                        "Figures worked exactly, as the main window works them.")
                  : QCoreApplication::translate(
                        "tarvelo::PlanWindow",
                        "Figures rounded: %1. The main window works exactly, so its "
                        "totals can differ by a few cents.")
                        .arg(RoundingText(rounding))))
      .join(QLatin1Char('\n'));
}

} // namespace tarvelo
