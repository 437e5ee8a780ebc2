// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/charts.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

namespace tarvelo {

namespace {

// A chart a few hundred pixels wide shows no more than this many points of a line.
constexpr qsizetype kChartPoints = 150;

// 1, 2, 2.5 or 5 times a power of ten, at least `v`.
double NiceCeiling(double v) {
  if (!(v > 0))
    return 1;
  const double power = std::pow(10.0, std::floor(std::log10(v)));
  for (double step : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (step * power >= v)
      return step * power;
  return 10 * power;
}

} // namespace

double ChartYears(const Date& d) {
  return 1970 + double(d.Days()) / 365.2425;
}

QList<QPointF> Thinned(const QList<QPointF>& points) {
  if (points.size() <= kChartPoints)
    return points;
  QList<QPointF> kept;
  kept.reserve(kChartPoints + 1);
  const double step = double(points.size() - 1) / double(kChartPoints - 1);
  for (qsizetype i = 0; i < kChartPoints - 1; ++i)
    kept.append(points[qsizetype(double(i) * step)]);
  kept.append(points.last());
  return kept;
}

void SetAxes(QChart* chart, double first, double last, double top) {
  const auto x = chart->axes(Qt::Horizontal);
  const auto y = chart->axes(Qt::Vertical);
  auto* xAxis = x.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(x.first());
  auto* yAxis = y.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(y.first());
  if (xAxis && last > first) {
    const double from = std::floor(first), to = std::ceil(last);
    if (xAxis->min() != from || xAxis->max() != to)
      xAxis->setRange(from, to);
  }
  if (yAxis && yAxis->max() != NiceCeiling(top))
    yAxis->setRange(0, NiceCeiling(top));
}

QChartView* ChartView(QWidget* parent, const char* name, const QString& title,
                      const QString& spoken) {
  auto* chart = new QChart;
  chart->setTitle(title);
  if (parent->palette().color(QPalette::Window).lightness() < 128)
    chart->setTheme(QChart::ChartThemeDark);
  auto* view = new QChartView(chart, parent);
  view->setObjectName(QLatin1String(name));
  view->setAccessibleName(spoken);
  view->setMinimumHeight(140);
  view->setFocusPolicy(Qt::NoFocus);
  return view;
}

void AddAxes(QChart* chart) {
  auto* x = new QValueAxis;
  x->setLabelFormat(QStringLiteral("%d"));
  auto* y = new QValueAxis;
  y->setLabelFormat(QStringLiteral("%.0f"));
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
  view_->chart()->addSeries(withoutPlan_);
  view_->chart()->addSeries(withPlan_);
  AddAxes(view_->chart());
}

void BalanceChart::Show(const Plan& plan, const PlanResult* run, const PlanResult* plain) {
  withPlan_->clear();
  withoutPlan_->clear();
  if (!run || !plain)
    return;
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
  SetAxes(view_->chart(), ChartYears(plan.firstPayment),
          plain->rows.empty()
              ? ChartYears(run->payoff)
              : std::max(ChartYears(plain->rows.back().date), ChartYears(run->payoff)),
          plan.loan.StartBalance());
}

} // namespace tarvelo
