// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/plansheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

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

QString EventLine(const PlanEvent& e) {
  const QString date = Text(e.date.Iso());
  const QString amount = Text(PlanMoney(e.amount));
  switch (e.kind) {
  case PlanEvent::Kind::LumpSum:
    return (e.keepPayment ? Tr("%1: lump sum %2, payment kept")
                          : Tr("%1: lump sum %2, payment lowered"))
        .arg(date, amount);
  case PlanEvent::Kind::RateChange:
    return (e.keepPayment ? Tr("%1: rate %2%, payment kept")
                          : Tr("%1: rate %2%, payment recomputed"))
        .arg(date, QString::number(e.amount, 'g', 10));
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

QStringList PlanInputLines(const Plan& plan) {
  const PlanLoan& loan = plan.loan;
  QStringList lines;
  lines << Tr("Loan amount %1, balance %2, rate %3% (%4), term %5 months")
               .arg(Text(PlanMoney(loan.amount)), Text(PlanMoney(loan.StartBalance())),
                    QString::number(loan.annualRatePercent, 'g', 10),
                    loan.canadian ? Tr("Canadian") : Tr("US"), QString::number(loan.termMonths));
  lines << Tr("First payment %1, %2, %3 rounding")
               .arg(Text(plan.firstPayment.Iso()), Text(std::string(FrequencyName(plan.frequency))),
                    Text(std::string(RoundingName(plan.rounding))));
  if (plan.events.empty())
    lines << Tr("No events");
  for (const PlanEvent& e : plan.events)
    lines << EventLine(e);
  return lines;
}

void PrintPlanSheet(QPagedPaintDevice& device, const Plan& plan, const PlanResult& result) {
  QPainter painter;
  if (!painter.begin(&device))
    throw Failure("The plan cannot be printed: the printer could not be started");
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(9);
  painter.setFont(font);
  const QFontMetrics metrics(font, &device);
  const int line = metrics.lineSpacing();
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const int width = page.width();
  const std::array<QString, 7> headings = {Tr("Payment Number"), Tr("Date"),     Tr("Payment"),
                                           Tr("Extra"),          Tr("Interest"), Tr("Principal"),
                                           Tr("Balance")};
  const int column = width / int(headings.size());
  const auto drawRow = [&](int y, const std::array<QString, 7>& cells) {
    for (size_t i = 0; i < cells.size(); ++i)
      painter.drawText(QRect(int(i) * column, y, column - metrics.averageCharWidth(), line),
                       Qt::AlignRight | Qt::AlignVCenter, cells[i]);
  };
  int y = 0;
  QString title = Tr("Loan plan");
  painter.drawText(QRect(0, y, width, line), Qt::AlignLeft, title);
  y += 2 * line;
  for (const QString& text : PlanInputLines(plan)) {
    if (y + 3 * line > page.height()) {
      device.newPage();
      y = 0;
    }
    painter.drawText(QRect(0, y, width, line), Qt::AlignLeft, text);
    y += line;
  }
  y += line;
  drawRow(y, headings);
  y += line;
  for (const PlanRow& row : result.rows) {
    if (y + line > page.height()) {
      if (!device.newPage())
        throw Failure("The plan cannot be printed: a new page could not be started");
      y = 0;
      drawRow(y, headings);
      y += line;
    }
    drawRow(y, {QString::number(row.number), Text(row.date.Iso()), Text(PlanMoney(row.payment)),
                Text(PlanMoney(row.extra)), Text(PlanMoney(row.interest)),
                Text(PlanMoney(row.principal)), Text(PlanMoney(row.balance))});
    y += line;
  }
  if (!painter.end())
    throw Failure("The plan cannot be printed: the printer failed");
}

} // namespace tarvelo
