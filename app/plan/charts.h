// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPointF>
#include <QString>

#include "calc/costs.h"
#include "calc/date.h"
#include "calc/plan.h"
#include "print/figuretext.h"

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
// Years across and money up in 1-2-5 steps, the money written as `text`
// writes it; no labels at all when there is nothing to show.
void SetAxes(QChart* chart, double first, double last, double top, const FigureText& text);
void ClearAxes(QChart* chart);
// A legend entry for each series shown that has a name and points, and none
// for the others.
void ShowLegendOf(QChart* chart);
// A chart that follows the palette (dark on a dark theme), not in the tab chain.
QChartView* ChartView(QWidget* parent, const char* name, const QString& title,
                      const QString& spoken);
// Adds the axes and attaches every series the chart holds to them.
void AddAxes(QChart* chart);

// The balance of the scenario shown with its plan and without it.
// The plan's answer, a line each, ending with how its figures were rounded.
QString PlanTotalsText(const PlanResult& run, const MiSchedule& mi, Rounding rounding,
                       const FigureText& text);

class BalanceChart {
public:
  explicit BalanceChart(QWidget* parent);
  QChartView* View() const { return view_; }
  // Empty when `run` is null.
  void Show(const Plan& plan, const PlanResult* run, const PlanResult* plain,
            const FigureText& text);

private:
  QChartView* view_;
  QLineSeries* withPlan_;
  QLineSeries* withoutPlan_;
};

} // namespace tarvelo
