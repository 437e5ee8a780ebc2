// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPointF>
#include <QString>

#include "calc/date.h"
#include "calc/plan.h"

class QChart;
class QChartView;
class QLineSeries;
class QWidget;

namespace tarvelo {

// The plan window's charts: years across, money up.

// A date as a year with its fraction, for a chart's x axis.
double ChartYears(const Date& d);
// At most a chart's worth of points: drawing every payment of a long plan
// would cost the live update its frame.
QList<QPointF> Thinned(const QList<QPointF>& points);
// Whole years across, a round top: an edit that moves a line a little leaves
// the axes as they are, and their labels need not be laid out again.
void SetAxes(QChart* chart, double first, double last, double top);
// A chart that follows the palette (dark on a dark theme), not in the tab chain.
QChartView* ChartView(QWidget* parent, const char* name, const QString& title,
                      const QString& spoken);
// Adds the axes and attaches every series the chart holds to them.
void AddAxes(QChart* chart);

// The balance of the scenario shown with its plan and without it.
class BalanceChart {
public:
  explicit BalanceChart(QWidget* parent);
  QChartView* View() const { return view_; }
  // Empty when `run` is null.
  void Show(const Plan& plan, const PlanResult* run, const PlanResult* plain);

private:
  QChartView* view_;
  QLineSeries* withPlan_;
  QLineSeries* withoutPlan_;
};

} // namespace tarvelo
