// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/glance/glancechart.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "calc/axisticks.h"
#include "calc/format.h"
#include "calc/money.h"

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

// At most this many steps on an axis: the panel is narrow, the charts short.
constexpr int kMaxIntervals = 5;

QString DecimalsFormat(double step) {
  return QStringLiteral("%.%1f").arg(StepDecimals(step, 2));
}

// "$0", "$250k", "$1.5M", "-$50k": a money axis's tick label.
QString MoneyTick(double value, double step, MoneyScale scale) {
  if (std::abs(value) < step / 2)
    return QStringLiteral("$0");
  if (scale.exponent)
    return QString::asprintf("$%.1e", value);
  const QString digits = QString::number(std::abs(value), 'f', StepDecimals(step, 2));
  return (value < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + digits +
         QLatin1String(scale.suffix);
}

// "1,234,567" in the run of digits after the first "$".
QString Grouped(const QString& text, QChar separator) {
  const int dollar = text.indexOf(QLatin1Char('$'));
  int start = dollar < 0 ? 0 : dollar + 1;
  while (start < text.size() && !text[start].isDigit())
    ++start;
  int end = start;
  while (end < text.size() && text[end].isDigit())
    ++end;
  QString grouped = text;
  for (int at = end - 3; at > start; at -= 3)
    grouped.insert(at, separator);
  return grouped;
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
  // The last bar's year label stands half a bar from the edge: room for it.
  setMargins(QMargins(2, 2, shape.bars ? 14 : 2, 2));
  layout()->setContentsMargins(0, 0, 0, 0);
  setBackgroundRoundness(0);
  legend()->setAlignment(Qt::AlignBottom);
  QFont small = legend()->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  legend()->setFont(small);
  // Labels of our own at the ticks: "$0", not "$0k".
  money_ = new QCategoryAxis(this);
  money_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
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
      connect(set, &QBarSet::hovered, this, [this, set](bool over, int index) {
        if (!over || index < 0 || index >= set->count()) {
          QToolTip::hideText();
          return;
        }
        ShowValue(set->label(), double(index + 1) * yearsPerBar_, set->at(index) * divisor_,
                  yearsPerBar_);
      });
    }
    addSeries(stack_);
    spans_ = new QCategoryAxis(this);
    spans_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    spans_->setTitleText(QCoreApplication::translate("GlanceChart", "Years"));
    spans_->setGridLineVisible(false); // its labels stand on the bars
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
      connect(line, &QLineSeries::hovered, this, [this, line](const QPointF& at, bool over) {
        if (over)
          ShowValue(line->name(), at.x(), at.y() * divisor_, 0);
        else
          QToolTip::hideText();
      });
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
    divisor_ = scale.divisor;
    yearsPerBar_ = std::max(1, data.yearsPerBar);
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
    divisor_ = scale.divisor;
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
    // The axis ends where the loan does; its ticks stand at nice years in between.
    const double years = data.years > 0 ? data.years : 1;
    const AxisTicks ticks = NiceTicks(0, years, 4);
    time_->setRange(0, years);
    time_->setTickInterval(ticks.step);
    time_->setLabelFormat(DecimalsFormat(ticks.step));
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

namespace {

struct Tick {
  QString label;
  double at;
};

// Puts `ticks` on `axis` over `low`..`high`, each label at its value. Left
// alone when it has them already: a keystroke seldom moves an axis, and each
// change of its labels lays the chart out again.
void SetTicks(QCategoryAxis* axis, double start, double low, double high,
              const QList<Tick>& ticks) {
  const QStringList labels = axis->categoriesLabels();
  bool same = labels.size() == ticks.size() && axis->startValue() == start && axis->min() == low &&
              axis->max() == high;
  for (qsizetype i = 0; same && i < ticks.size(); ++i)
    same = labels[i] == ticks[i].label && axis->endValue(labels[i]) == ticks[i].at;
  if (same)
    return;
  for (const QString& label : labels)
    axis->remove(label);
  axis->setStartValue(start);
  axis->setRange(low, high);
  for (const Tick& tick : ticks)
    axis->append(tick.label, tick.at);
}

} // namespace

void GlanceChart::SetMoneyRange(double low, double high, MoneyScale scale) {
  // A cent is the finest step worth a tick.
  const AxisTicks ticks = NiceTicks(low, high, kMaxIntervals, 0.01 / scale.divisor);
  QList<Tick> shown;
  const int count = std::max(1, ticks.Intervals());
  for (int i = 0; i <= count; ++i) {
    const double value = ticks.low + i * ticks.step;
    shown.append({MoneyTick(value, ticks.step, scale), value});
  }
  // A label stands at the end of its category: the lowest tick's is a sliver
  // below the axis.
  SetTicks(money_, ticks.low - ticks.step / 1000, ticks.low, ticks.high, shown);
}

void GlanceChart::SetSpans(qsizetype count, int yearsPerBar) {
  // Each labelled bar carries its last year; labels every `every` years.
  const double years = static_cast<double>(count) * yearsPerBar;
  const double every = std::max<double>(yearsPerBar, NiceTicks(0, years, 5).step);
  QList<Tick> shown;
  for (qsizetype i = 0; i < count; ++i) {
    const double last = static_cast<double>(i + 1) * yearsPerBar;
    if (std::fmod(last, every) < 0.5 || count == 1)
      shown.append({QString::number(last, 'f', 0), static_cast<double>(i)});
  }
  SetTicks(spans_, -0.5, -0.5, std::max<qsizetype>(count, 1) - 0.5, shown);
}

void GlanceChart::ShowValue(const QString& series, double years, double value, int yearsPerBar) {
  const QString money = moneyText_ ? moneyText_(value) : PanelMoney(value, '.', QLocale());
  QString text;
  if (yearsPerBar == 1)
    text = QCoreApplication::translate("GlanceChart", "%1 in year %2: %3")
               .arg(series)
               .arg(years, 0, 'f', 0)
               .arg(money);
  else if (yearsPerBar > 1)
    text = QCoreApplication::translate("GlanceChart", "%1 in years %2 to %3: %4")
               .arg(series)
               .arg(years - yearsPerBar + 1, 0, 'f', 0)
               .arg(years, 0, 'f', 0)
               .arg(money);
  else
    text = QCoreApplication::translate("GlanceChart", "%1 after %2 years: %3")
               .arg(series)
               .arg(years, 0, 'f', 1)
               .arg(money);
  QToolTip::showText(QCursor::pos(), text);
}

QString PanelMoney(double value, char decimalSep, const QLocale& locale, bool bracketed) {
  const std::string cell = bracketed ? SavingCell(value, decimalSep) : MoneyCell(value, decimalSep);
  QChar group = locale.groupSeparator().size() == 1 ? locale.groupSeparator()[0] : QChar(',');
  if (locale.language() == QLocale::C)
    group = QLatin1Char(',');
  else if (locale.numberOptions() & QLocale::OmitGroupSeparator)
    return QString::fromStdString(cell);
  // The group separator never looks like the decimal one.
  if (group == QLatin1Char(decimalSep))
    group = decimalSep == ',' ? QLatin1Char('.') : QLatin1Char(',');
  return Grouped(QString::fromStdString(cell), group);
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
  // The bars follow the schedule with the extras: say so.
  if (g.extras)
    yearly.title =
        QCoreApplication::translate("GlanceChart", "%1, with extra payments").arg(yearly.title);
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
