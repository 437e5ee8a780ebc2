// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/glance/glancechart.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "calc/format.h"

namespace tarvelo {

namespace {

// Mid tones that read on a light and on a dark background alike.
const QColor kBlue(0x3b, 0x82, 0xf6);
const QColor kOrange(0xf5, 0x9e, 0x0b);
const QColor kPurple(0xa8, 0x55, 0xf7);

// Points beyond a few hundred add nothing to a smooth curve a few hundred
// pixels wide, and each one costs drawing time at every keystroke.
constexpr int kMaxPoints = 300;
// More bars than this would be thinner than a pixel at the panel's width.
constexpr int kMaxBars = 40;

QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                          a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

// 1, 2 or 5 times a power of ten, at least `x`.
double NiceStep(double x) {
  if (!(x > 0) || !std::isfinite(x))
    return 1;
  const double magnitude = std::pow(10.0, std::floor(std::log10(x)));
  const double f = x / magnitude;
  return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * magnitude;
}

QString DecimalsFormat(double step) {
  return step >= 1 ? "%.0f" : step >= 0.1 ? "%.1f" : "%.2f";
}

// Month-by-month values as points over years, thinned to kMaxPoints.
QList<QPointF> MonthlyPoints(const std::vector<double>& values) {
  QList<QPointF> points;
  const size_t n = values.size();
  if (n == 0)
    return points;
  const size_t stride = (n + kMaxPoints - 1) / kMaxPoints;
  points.reserve(static_cast<qsizetype>(n / stride + 2));
  for (size_t m = 0; m < n; m += stride)
    points.append({m / 12.0, values[m]});
  if ((n - 1) % stride != 0)
    points.append({(n - 1) / 12.0, values[n - 1]});
  return points;
}

double YearsOf(const std::vector<double>& monthly) {
  return monthly.empty() ? 0 : (monthly.size() - 1) / 12.0;
}

MoneyScale ScaleFor(double largest) {
  if (largest >= 1e13)
    return {1, "", true};
  if (largest >= 1e10)
    return {1e9, "B"};
  if (largest >= 1e7)
    return {1e6, "M"};
  if (largest >= 1e4)
    return {1e3, "k"};
  return {1, ""};
}

} // namespace

bool IsDark(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() < 128;
}

GlanceChart::GlanceChart(const ChartData& shape) : bars_(shape.bars) {
  setMargins(QMargins(2, 2, 2, 2));
  layout()->setContentsMargins(0, 0, 0, 0);
  setBackgroundRoundness(0);
  legend()->setAlignment(Qt::AlignBottom);
  QFont small = legend()->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  legend()->setFont(small);
  money_ = new QValueAxis(this);
  addAxis(money_, Qt::AlignLeft);
  if (bars_) {
    stack_ = new QStackedBarSeries(this);
    stack_->setBarWidth(0.8);
    for (const ChartSeries& s : shape.series) {
      auto* set = new QBarSet(s.name, stack_);
      set->setColor(s.color);
      set->setBorderColor(s.color);
      stack_->append(set);
      sets_.append(set);
    }
    addSeries(stack_);
    spans_ = new QCategoryAxis(this);
    spans_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    spans_->setTitleText(QCoreApplication::translate("GlanceChart", "Years"));
    addAxis(spans_, Qt::AlignBottom);
    stack_->attachAxis(spans_);
    stack_->attachAxis(money_);
  } else {
    time_ = new QValueAxis(this);
    time_->setTitleText(QCoreApplication::translate("GlanceChart", "Years"));
    time_->setTickType(QValueAxis::TicksDynamic);
    time_->setTickAnchor(0);
    addAxis(time_, Qt::AlignBottom);
    for (const ChartSeries& s : shape.series) {
      auto* line = new QLineSeries(this);
      line->setName(s.name);
      line->setPen(QPen(s.color, 2, s.dashed ? Qt::DashLine : Qt::SolidLine));
      addSeries(line);
      line->attachAxis(time_);
      line->attachAxis(money_);
      lines_.append(line);
    }
  }
}

void GlanceChart::Fill(const ChartData& data) {
  setTitle(data.title);
  double low = 0, high = 0;
  if (bars_) {
    const qsizetype count = data.series.isEmpty() ? 0 : data.series.first().values.size();
    QList<qreal> stacked(count, 0);
    for (const ChartSeries& s : data.series)
      for (qsizetype i = 0; i < s.values.size() && i < count; ++i) {
        stacked[i] += s.values[i];
        low = std::min(low, s.values[i]);
      }
    for (qreal v : stacked)
      high = std::max(high, v);
    const MoneyScale scale = ScaleFor(std::max(high, -low));
    for (qsizetype i = 0; i < sets_.size(); ++i) {
      QList<qreal> values = data.series.value(i).values;
      for (qreal& v : values)
        v /= scale.divisor;
      sets_[i]->setLabel(data.series.value(i).name);
      sets_[i]->remove(0, sets_[i]->count());
      sets_[i]->append(values);
    }
    SetMoneyRange(low / scale.divisor, high / scale.divisor, scale);
    SetSpans(count, data.yearsPerBar);
  } else {
    for (const ChartSeries& s : data.series)
      for (const QPointF& p : s.points) {
        low = std::min(low, p.y());
        high = std::max(high, p.y());
      }
    const MoneyScale scale = ScaleFor(std::max(high, -low));
    for (qsizetype i = 0; i < lines_.size(); ++i) {
      const ChartSeries s = data.series.value(i);
      QList<QPointF> points = s.points;
      for (QPointF& p : points)
        p.setY(p.y() / scale.divisor);
      lines_[i]->setName(s.name);
      lines_[i]->replace(points);
      const bool shown = !points.isEmpty();
      lines_[i]->setVisible(shown);
      for (QLegendMarker* marker : legend()->markers(lines_[i]))
        marker->setVisible(shown);
    }
    SetMoneyRange(low / scale.divisor, high / scale.divisor, scale);
    const double step = NiceStep(data.years / 4);
    time_->setRange(0, std::max(data.years, step));
    time_->setTickInterval(step);
    time_->setLabelFormat(DecimalsFormat(step));
  }
}

void GlanceChart::Restyle(const QPalette& palette) {
  const QColor text = palette.color(QPalette::WindowText);
  const QColor back = palette.color(QPalette::Window);
  setBackgroundBrush(back);
  setBackgroundPen(Qt::NoPen);
  setPlotAreaBackgroundVisible(false);
  setTitleBrush(text);
  QFont titleFont = font();
  titleFont.setBold(true);
  setTitleFont(titleFont);
  legend()->setLabelColor(text);
  for (QAbstractAxis* axis : axes()) {
    axis->setLabelsBrush(text);
    axis->setTitleBrush(text);
    axis->setLinePenColor(Mix(back, text, 0.5));
    axis->setGridLineColor(Mix(back, text, 0.2));
    axis->setShadesVisible(false);
    axis->setMinorGridLineVisible(false);
  }
}

void GlanceChart::SetMoneyRange(double low, double high, MoneyScale scale) {
  // Sums near the largest double would make the axis span infinite: those are clipped.
  constexpr double kLimit = std::numeric_limits<double>::max() / 4;
  low = std::max(low, -kLimit);
  high = std::min(high, kLimit);
  if (high - low < 1e-9)
    high = low + 1;
  money_->setRange(low, high);
  money_->applyNiceNumbers();
  if (!std::isfinite(money_->max() - money_->min()))
    money_->setRange(low, high);
  const double step = (money_->max() - money_->min()) / std::max(1, money_->tickCount() - 1);
  money_->setLabelFormat(scale.exponent ? QStringLiteral("$%.1e")
                                        : "$" + DecimalsFormat(step) + scale.suffix);
}

void GlanceChart::SetSpans(qsizetype count, int yearsPerBar) {
  for (const QString& label : spans_->categoriesLabels())
    spans_->remove(label);
  spans_->setStartValue(-0.5);
  spans_->setRange(-0.5, std::max<qsizetype>(count, 1) - 0.5);
  const double years = static_cast<double>(count) * yearsPerBar;
  const double step = NiceStep(years / 4);
  for (double t = step; t <= years + 1e-9; t += step)
    spans_->append(QString::asprintf(qPrintable(DecimalsFormat(step)), t), t / yearsPerBar - 0.5);
}

QList<ChartData> ScheduleCharts(const ScheduleGlance& g) {
  ChartData balance;
  balance.title = QCoreApplication::translate("GlanceChart", "Balance");
  balance.years = std::max(YearsOf(g.balance), YearsOf(g.balanceWithout));
  balance.series = {{g.extras ? QCoreApplication::translate("GlanceChart", "With extras")
                              : QCoreApplication::translate("GlanceChart", "Balance"),
                     kBlue,
                     false,
                     MonthlyPoints(g.balance),
                     {}},
                    {QCoreApplication::translate("GlanceChart", "Without extras"),
                     kOrange,
                     false,
                     MonthlyPoints(g.balanceWithout),
                     {}}};

  ChartData yearly;
  yearly.bars = true;
  const size_t years = g.principalPerYear.size();
  yearly.yearsPerBar = years <= kMaxBars ? 1 : static_cast<int>(NiceStep(double(years) / kMaxBars));
  yearly.title = yearly.yearsPerBar == 1
                     ? QCoreApplication::translate("GlanceChart", "Paid each year")
                     : QCoreApplication::translate("GlanceChart", "Paid every %1 years")
                           .arg(yearly.yearsPerBar);
  ChartSeries principal{
      QCoreApplication::translate("GlanceChart", "Principal"), kBlue, false, {}, {}};
  ChartSeries interest{
      QCoreApplication::translate("GlanceChart", "Interest"), kOrange, false, {}, {}};
  for (size_t y = 0; y < years; ++y) {
    if (y % yearly.yearsPerBar == 0) {
      principal.values.append(0);
      interest.values.append(0);
    }
    principal.values.last() += g.principalPerYear[y];
    interest.values.last() += g.interestPerYear[y];
  }
  yearly.years = double(principal.values.size()) * yearly.yearsPerBar;
  yearly.series = {principal, interest};
  return {balance, yearly};
}

ChartData RefinanceChart(const RefinanceGlance& g) {
  ChartData cost;
  cost.title = QCoreApplication::translate("GlanceChart", "Running cost");
  cost.years = YearsOf(g.keepCost);
  ChartSeries breakEven{
      QCoreApplication::translate("GlanceChart", "Break-even"), kPurple, true, {}, {}};
  const double months = 12 * cost.years;
  if (g.hasBreakEven && g.breakEvenMonths > 0 && g.breakEvenMonths <= months) {
    // From the lowest to the highest cost drawn, at the comparison's own point.
    const auto [keepLow, keepHigh] = std::minmax_element(g.keepCost.begin(), g.keepCost.end());
    const auto [refiLow, refiHigh] =
        std::minmax_element(g.refinanceCost.begin(), g.refinanceCost.end());
    const double x = g.breakEvenMonths / 12;
    breakEven.points = {{x, std::min(*keepLow, *refiLow)}, {x, std::max(*keepHigh, *refiHigh)}};
  }
  cost.series = {{QCoreApplication::translate("GlanceChart", "Keep loan"),
                  kOrange,
                  false,
                  MonthlyPoints(g.keepCost),
                  {}},
                 {QCoreApplication::translate("GlanceChart", "Refinance"),
                  kBlue,
                  false,
                  MonthlyPoints(g.refinanceCost),
                  {}},
                 breakEven};
  return cost;
}

} // namespace tarvelo
