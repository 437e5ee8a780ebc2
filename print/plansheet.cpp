// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/plansheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>

#include "calc/failure.h"

namespace tarvelo {

namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

QString Tr(const char* text) {
  return QCoreApplication::translate("tarvelo::PlanSheet", text);
}

QString EventLine(const PlanEvent& e, const FigureText& text) {
  const QString date = Text(e.date.Iso());
  const QString amount = text.Money(e.amount);
  switch (e.kind) {
  case PlanEvent::Kind::LumpSum:
    return (e.keepPayment ? Tr("%1: lump sum %2, payment kept")
                          : Tr("%1: lump sum %2, payment lowered"))
        .arg(date, amount);
  case PlanEvent::Kind::RateChange:
    return (e.keepPayment ? Tr("%1: rate %2%, payment kept")
                          : Tr("%1: rate %2%, payment recomputed"))
        .arg(date, text.Number(e.amount, -1));
  case PlanEvent::Kind::ExtraChange:
    if (e.until)
      return Tr("%1: extra %2 per payment until %3").arg(date, amount, Text(e.until->Iso()));
    return Tr("%1: extra %2 per payment").arg(date, amount);
  case PlanEvent::Kind::PaymentChange:
    return Tr("%1: payment %2").arg(date, amount);
  }
  return date;
}

} // namespace

QStringList PlanInputLines(const Plan& plan, const FigureText& text) {
  const PlanLoan& loan = plan.loan;
  QStringList lines;
  lines << Tr("Loan amount %1, balance %2, rate %3% (%4), term %5 months")
               .arg(text.Money(loan.amount), text.Money(loan.StartBalance()),
                    text.Number(loan.annualRatePercent, -1),
                    loan.canadian ? Tr("Canadian") : Tr("US"), QString::number(loan.termMonths));
  lines << Tr("First payment %1, %2, %3 rounding")
               .arg(Text(plan.firstPayment.Iso()), Text(std::string(FrequencyName(plan.frequency))),
                    Text(std::string(RoundingName(plan.rounding))));
  if (plan.events.empty())
    lines << Tr("No events");
  for (const PlanEvent& e : plan.events)
    lines << EventLine(e, text);
  return lines;
}

bool PrintPlanSheet(QPagedPaintDevice& device, const Plan& plan, const PlanResult& result,
                    const SheetProgress& progress, const FigureText& text) {
  QPainter painter;
  if (!painter.begin(&device))
    throw Failure("The plan cannot be printed: the printer could not be started");
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(9);
  painter.setFont(font);
  const QFontMetrics metrics(font, &device);
  const int line = metrics.lineSpacing();
  const int ascent = metrics.ascent();
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const int width = page.width();
  const std::array<QString, 7> headings = {Tr("Payment Number"), Tr("Date"),     Tr("Payment"),
                                           Tr("Extra"),          Tr("Interest"), Tr("Principal"),
                                           Tr("Balance")};
  const int column = width / int(headings.size());
  const int gap = metrics.averageCharWidth();
  // Right-aligned on the baseline: laying each cell out in a rectangle cost
  // more than the drawing itself on pages of 60,000 rows.
  const auto drawRow = [&](int y, const std::array<QString, 7>& cells) {
    for (size_t i = 0; i < cells.size(); ++i)
      painter.drawText((int(i) + 1) * column - gap - metrics.horizontalAdvance(cells[i]),
                       y + ascent, cells[i]);
  };
  const QStringList inputs = PlanInputLines(plan, text);
  const int rowsPerPage = std::max(1, page.height() / line - 1);
  const int pageCount =
      1 + int((qsizetype(inputs.size()) + 3 + qsizetype(result.rows.size())) / rowsPerPage);
  int pageNumber = 1;
  const auto newPage = [&] {
    if (!device.newPage())
      throw Failure("The plan cannot be printed: a new page could not be started");
    ++pageNumber;
    return !progress || progress(pageNumber, std::max(pageCount, pageNumber));
  };
  if (progress && !progress(pageNumber, pageCount)) {
    painter.end();
    return false;
  }
  int y = 0;
  painter.drawText(0, y + ascent, Tr("Loan plan"));
  y += 2 * line;
  for (const QString& text : inputs) {
    if (y + 3 * line > page.height()) {
      if (!newPage()) {
        painter.end();
        return false;
      }
      y = 0;
    }
    painter.drawText(0, y + ascent, text);
    y += line;
  }
  y += line;
  drawRow(y, headings);
  y += line;
  for (const PlanRow& row : result.rows) {
    if (y + line > page.height()) {
      if (!newPage()) {
        painter.end();
        return false;
      }
      y = 0;
      drawRow(y, headings);
      y += line;
    }
    drawRow(y, {text.Number(row.number, 0), Text(row.date.Iso()), text.Money(row.payment),
                text.Money(row.extra), text.Money(row.interest), text.Money(row.principal),
                text.Money(row.balance)});
    y += line;
  }
  if (!painter.end())
    throw Failure("The plan cannot be printed: the printer failed");
  return true;
}

} // namespace tarvelo
