// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QChart>
#include <QColor>
#include <QList>
#include <QPalette>
#include <QPointF>
#include <QString>

#include <functional>

#include "calc/glance.h"

class QBarSet;
class QLocale;
class QCategoryAxis;
class QLineSeries;
class QStackedBarSeries;
class QValueAxis;

namespace tarvelo {

// What one chart of the panel draws. A line chart's points have x in years;
// a bar chart stacks its series' values, one bar per `yearsPerBar` years.
struct ChartSeries {
  QString name;
  QColor color;
  bool dashed = false;
  QList<QPointF> points; // line charts
  QList<qreal> values;   // bar charts
};
struct ChartData {
  QString title;
  bool bars = false;
  int yearsPerBar = 1;
  double years = 0;          // the time axis runs from 0 to here
  QList<ChartSeries> series; // a series without points or values is not shown
};

// Money axes show "$" and, for large sums, thousands, millions or billions;
// beyond a thousand billions, powers of ten.
struct MoneyScale {
  double divisor;
  const char* suffix;
  bool exponent = false;
};

// "$ 1,896.20": money as the panel writes it, the decimal separator
// `decimalSep`, the integer part grouped by `locale`'s thousands separator
// (a comma for the C locale; none where the locale omits it). Negative sums
// in brackets when `bracketed`, as the pages write a loss.
QString PanelMoney(double value, char decimalSep, const QLocale& locale, bool bracketed = false);

// One chart of the panel: lines or stacked bars over years, against money.
class GlanceChart : public QChart {
public:
  // Made with the series (names, colours) of `shape`; Fill gives them data.
  explicit GlanceChart(const ChartData& shape);

  void Fill(const ChartData& data);

  void Restyle(const QPalette& palette);

  // How the tooltip over a line or bar writes its money (PanelMoney by default).
  void SetMoneyText(std::function<QString(double)> money) { moneyText_ = std::move(money); }

private:
  void SetMoneyRange(double low, double high, MoneyScale scale);

  // Bar i spans years i * yearsPerBar + 1 to (i + 1) * yearsPerBar and stands
  // centred on i, labelled with its last year.
  void SetSpans(qsizetype count, int yearsPerBar);
  void ShowValue(const QString& series, double years, double value, int yearsPerBar);

  bool bars_;
  double divisor_ = 1; // of the money axis's scale: the series hold value / divisor_
  int yearsPerBar_ = 1;
  std::function<QString(double)> moneyText_;
  QCategoryAxis* money_ = nullptr;
  QValueAxis* time_ = nullptr;
  QList<QLineSeries*> lines_;
  QStackedBarSeries* stack_ = nullptr;
  QCategoryAxis* spans_ = nullptr;
  QList<QBarSet*> sets_;
};

// The chart data the panel draws for a schedule (balance; paid each year) and
// for a refinance comparison (running cost).
QList<ChartData> ScheduleCharts(const ScheduleGlance& glance);
ChartData RefinanceChart(const RefinanceGlance& glance);

bool IsDark(const QPalette& palette);

} // namespace tarvelo
