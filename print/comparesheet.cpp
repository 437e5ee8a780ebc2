// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/comparesheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <functional>

#include "calc/failure.h"
#include "calc/format.h"
#include "print/figuretext.h"
#include "print/plansheet.h"

namespace tarvelo {

namespace {

// Prints a comparison of scenarios onto a paged device. DrawSheet moves a y position down the
// page: each scenario's input and cost lines first, then the figures table with its footnote, then
// the balance chart. Its `room` helper starts a new page and redraws the heading whenever the next
// lines would not fit. PrintCompareSheet checks that the scenarios match the comparison, opens the
// painter, and ends it even when drawing throws Failure.
QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// The costs beside the loan: what is paid upfront, then what owning costs.
QStringList CostsLines(const ScenarioCosts& costs, double loanAmount, const FigureText& text) {
  const UpfrontCosts& up = costs.upfront;
  const OwnershipCosts& own = costs.owning;
  // Insurance is shown when either its monthly amount or its rate is above 0, with the month's
  // cost worked out from the loan amount.
  const QString mi =
      own.miPerMonth > 0 || own.miRatePercent > 0
          ? QCoreApplication::translate("tarvelo::CompareSheet", "mortgage insurance %1 a month")
                .arg(text.Money(own.MiMonthly(loanAmount)))
          : QCoreApplication::translate("tarvelo::CompareSheet", "no mortgage insurance");
  return {QCoreApplication::translate("tarvelo::CompareSheet",
                                      "Points %1%, prepaid %2, other closing costs %3")
              .arg(text.Number(up.pointsPercent, 3), text.Money(up.prepaid), text.Money(up.other)),
          QCoreApplication::translate("tarvelo::CompareSheet",
                                      "Tax %1 and home insurance %2 a year, dues %3 a month, %4")
              .arg(text.Money(own.taxPerYear), text.Money(own.insurancePerYear),
                   text.Money(own.hoaPerMonth), mi)};
}

// Scenario k takes entry k % 4 of both the colours and the line styles, so lines still differ when
// printed without colour.
const std::array<QColor, 4> kColours = {QColor(0x1f, 0x4e, 0x9c), QColor(0xb2, 0x22, 0x22),
                                        QColor(0x2e, 0x7d, 0x32), QColor(0x8a, 0x5a, 0x00)};
const std::array<Qt::PenStyle, 4> kStyles = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                             Qt::DashDotLine};

// The scenarios' balances from the earliest first payment to the last payoff.
void DrawBalanceChart(QPainter& painter, const QRect& box, const std::vector<Scenario>& scenarios,
                      const Comparison& c, const QFontMetrics& metrics, const FigureText& text) {
  const int line = metrics.lineSpacing();
  // The time span is seeded from scenario 0 and widened over all of them, from the earliest first
  // payment to the latest payoff; `top` is the largest starting balance.
  int64_t first = scenarios[0].plan.firstPayment.Days(), last = c.scenarios[0].payoff.Days();
  double top = 0;
  for (size_t k = 0; k < c.scenarios.size(); ++k) {
    first = std::min(first, scenarios[k].plan.firstPayment.Days());
    last = std::max(last, c.scenarios[k].payoff.Days());
    top = std::max(top, scenarios[k].plan.loan.StartBalance());
  }
  // Drawing nothing here keeps x and y from dividing by zero.
  if (last <= first || top <= 0)
    return;
  const int labelWidth = metrics.horizontalAdvance(text.Money(top)) + metrics.averageCharWidth();
  // Leaves two lines above the plot for the title and top label, and two below for the years and
  // the legend.
  const QRect plot(box.left() + labelWidth, box.top() + 2 * line, box.width() - labelWidth,
                   box.height() - 4 * line);
  // Days map linearly across the plot. With a span of 100 days and a plot 500 wide, day 50 of the
  // span falls 250 in from the left edge.
  const auto x = [&](int64_t days) {
    return plot.left() + double(days - first) / double(last - first) * plot.width();
  };
  // A balance equal to `top` reaches the plot's top edge, and 0 sits on its bottom edge.
  const auto y = [&](double balance) { return plot.bottom() - balance / top * plot.height(); };
  painter.drawText(QRect(box.left(), box.top(), box.width(), line), Qt::AlignLeft,
                   QCoreApplication::translate("tarvelo::CompareSheet", "Balance owed"));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  painter.drawText(QRect(box.left(), plot.top() - line / 2, labelWidth, line), Qt::AlignLeft,
                   text.Money(top));
  painter.drawText(QRect(box.left(), plot.bottom() - line / 2, labelWidth, line), Qt::AlignLeft,
                   QStringLiteral("0"));
  const int firstYear = Date::FromDays(first).year, lastYear = Date::FromDays(last).year;
  painter.drawText(QRect(plot.left(), plot.bottom(), plot.width() / 2, line), Qt::AlignLeft,
                   QString::number(firstYear));
  painter.drawText(QRect(plot.center().x(), plot.bottom(), plot.width() / 2, line), Qt::AlignRight,
                   QString::number(lastYear));
  int legendX = plot.left();
  for (size_t k = 0; k < c.scenarios.size(); ++k) {
    QPen pen(kColours[k % 4], std::max(1.0, metrics.averageCharWidth() / 4.0), kStyles[k % 4]);
    painter.setPen(pen);
    // Each path starts at its own first payment with the starting balance, then steps to each
    // row's date and balance.
    QPainterPath path(QPointF(x(scenarios[k].plan.firstPayment.Days()),
                              y(scenarios[k].plan.loan.StartBalance())));
    for (const PlanRow& row : c.scenarios[k].run.rows)
      path.lineTo(x(row.date.Days()), y(row.balance));
    painter.drawPath(path);
    // Legend entries share one row below the year labels. Each has a 3-character line sample, its
    // name, and a gap, and the next entry starts 7 character widths past the name.
    const int legendY = plot.bottom() + line + line / 2;
    painter.drawLine(legendX, legendY, legendX + 3 * metrics.averageCharWidth(), legendY);
    painter.setPen(Qt::black);
    const QString name = Text(c.scenarios[k].name);
    painter.drawText(QRect(legendX + 4 * metrics.averageCharWidth(), legendY - line / 2,
                           metrics.horizontalAdvance(name) + 1, line),
                     Qt::AlignLeft | Qt::AlignVCenter, name);
    legendX += metrics.horizontalAdvance(name) + 7 * metrics.averageCharWidth();
  }
  // Where one balance passes another.
  for (const Crossover& cross : c.crossovers) {
    if (cross.what != Crossover::Balance)
      continue;
    const std::vector<PlanRow>& rows = c.scenarios[size_t(cross.ahead)].run.rows;
    // The mark goes on the ahead scenario's first row dated on or after the crossover; a crossover
    // with no such row is skipped.
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const PlanRow& r) { return !(r.date < cross.date); });
    if (row == rows.end())
      continue;
    const double r = metrics.averageCharWidth() / 2.0;
    painter.drawEllipse(QPointF(x(row->date.Days()), y(row->balance)), r, r);
  }
}

} // namespace

namespace {

void DrawSheet(QPainter& painter, QPagedPaintDevice& device, const std::vector<Scenario>& scenarios,
               const Comparison& c, const FigureText& text) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(9);
  painter.setFont(font);
  const QFontMetrics metrics(font, &device);
  const int line = metrics.lineSpacing();
  // Everything below is measured in the device's pixels inside the printable area.
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const int width = page.width();
  const size_t n = c.scenarios.size();
  // Labels get two fifths of the width and the scenarios share the rest equally. A width of 1000
  // with 2 scenarios gives a 400 label column and two 300 columns.
  const int labelWidth = width * 2 / 5;
  const int column = (width - labelWidth) / int(n);
  QStringList names;
  for (const ScenarioFigures& f : c.scenarios)
    names << Text(f.name);

  const auto drawRow = [&](int y, const QString& label, const QStringList& cells) {
    painter.drawText(QRect(0, y, labelWidth, line), Qt::AlignLeft | Qt::AlignVCenter, label);
    for (int k = 0; k < cells.size(); ++k)
      painter.drawText(QRect(labelWidth + k * column, y, column - metrics.averageCharWidth(), line),
                       Qt::AlignRight | Qt::AlignVCenter, cells[k]);
  };
  int y = 0;
  // Also resets y to just below the title, so it serves both the first page and each new one.
  const auto heading = [&] {
    painter.drawText(QRect(0, 0, width, line), Qt::AlignLeft,
                     QCoreApplication::translate("tarvelo::CompareSheet", "Comparing offers: %1")
                         .arg(names.join(QStringLiteral(", "))));
    y = 2 * line;
  };
  // Room for `lines` more lines, on a new page when this one is full.
  const auto room = [&](int lines) {
    if (y + lines * line <= page.height())
      return;
    if (!device.newPage())
      throw Failure("The comparison cannot be printed: a new page could not be started");
    heading();
  };
  heading();
  for (size_t k = 0; k < n; ++k) {
    // Asks for three lines so that a scenario's name is not left alone at the foot of a page.
    room(3);
    painter.drawText(QRect(0, y, width, line), Qt::AlignLeft, names[int(k)]);
    y += line;
    QStringList lines = PlanInputLines(scenarios[k].plan, text);
    lines << CostsLines(scenarios[k].costs, scenarios[k].plan.loan.amount, text);
    for (const QString& input : lines) {
      room(1);
      painter.drawText(QRect(metrics.averageCharWidth() * 2, y, width, line), Qt::AlignLeft, input);
      y += line;
    }
    y += line / 2;
  }

  // The table, its column heads again on a page of its own.
  std::vector<std::pair<QString, QStringList>> rows;
  for (const CompareLine& figure : CompareLines(c)) {
    QStringList cells;
    for (size_t k = 0; k < n; ++k) {
      // Only figures given per horizon get a mark, and only when the comparison names a cheapest
      // scenario for that horizon. Other cells get two spaces, so right-aligned figures still line
      // up.
      const bool cheapest = figure.figure->perHorizon && figure.horizon < c.cheapest.size() &&
                            size_t(c.cheapest[figure.horizon]) == k;
      cells << text.Cell(figure, c, k) + (cheapest ? QStringLiteral(" *") : QStringLiteral("  "));
    }
    rows.emplace_back(FigureText::Label(figure, c), cells);
  }
  // Starts a new page unless the whole table fits on this one: the blank line, the column heads,
  // every row and the footnote.
  room(int(rows.size()) + 4);
  y += line;
  drawRow(y, QString(), names);
  y += line;
  for (const auto& [label, cells] : rows) {
    room(1);
    drawRow(y, label, cells);
    y += line;
  }
  room(1);
  painter.drawText(
      QRect(0, y, width, line), Qt::AlignLeft,
      QCoreApplication::translate("tarvelo::CompareSheet",
                                  "* the cheapest if the loan is kept that many years"));
  y += 2 * line;

  // The chart is at least ten lines tall, or a third of the page when that is more, and moves to a
  // new page when it does not fit.
  const int chartHeight = std::max(10 * line, page.height() / 3);
  room(chartHeight / line + 1);
  DrawBalanceChart(painter, QRect(0, y, width, chartHeight), scenarios, c, metrics, text);
}

} // namespace

void PrintCompareSheet(QPagedPaintDevice& device, const std::vector<Scenario>& scenarios,
                       const Comparison& c, const FigureText& text) {
  // The drawing indexes `scenarios` and `c.scenarios` by the same k, so their sizes must agree; an
  // empty comparison is refused too.
  if (scenarios.size() != c.scenarios.size() || c.scenarios.empty())
    throw Failure("The comparison cannot be printed: its scenarios do not match");
  QPainter painter;
  if (!painter.begin(&device))
    throw Failure("The comparison cannot be printed: the printer could not be started");
  try {
    DrawSheet(painter, device, scenarios, c, text);
  } catch (const Failure&) {
    painter.end();
    throw;
  }
  // A failed end also counts as a failure to print.
  if (!painter.end())
    throw Failure("The comparison cannot be printed: the printer failed");
}

} // namespace tarvelo
