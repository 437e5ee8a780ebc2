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
#include <cmath>

#include "calc/failure.h"

namespace tarvelo {

namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

QString EventLine(const PlanEvent& e, const FigureText& text) {
  const QString date = Text(e.date.Iso());
  const QString amount = text.Money(e.amount);
  switch (e.kind) {
  case PlanEvent::Kind::LumpSum:
    return (e.keepPayment
                ? QCoreApplication::translate("tarvelo::PlanSheet", "%1: lump sum %2, payment kept")
                : QCoreApplication::translate("tarvelo::PlanSheet",
                                              "%1: lump sum %2, payment lowered"))
        .arg(date, amount);
  case PlanEvent::Kind::RateChange:
    return (e.keepPayment
                ? QCoreApplication::translate("tarvelo::PlanSheet", "%1: rate %2%, payment kept")
                : QCoreApplication::translate("tarvelo::PlanSheet",
                                              "%1: rate %2%, payment recomputed"))
        .arg(date, text.Number(e.amount, -1));
  case PlanEvent::Kind::ExtraChange:
    if (e.until)
      return QCoreApplication::translate("tarvelo::PlanSheet", "%1: extra %2 per payment until %3")
          .arg(date, amount, Text(e.until->Iso()));
    return QCoreApplication::translate("tarvelo::PlanSheet", "%1: extra %2 per payment")
        .arg(date, amount);
  case PlanEvent::Kind::PaymentChange:
    return QCoreApplication::translate("tarvelo::PlanSheet", "%1: payment %2").arg(date, amount);
  }
  return date;
}

// The changes of the payment told one by one up to here, then counted.
constexpr int kChangesTold = 6;

} // namespace

QStringList PlanAnswerLines(const PlanResult& r, const MiSchedule& mi, const FigureText& text) {
  const QString payoff = Text(r.payoff.Iso());
  QStringList lines;
  lines << (r.withoutKnown ? QCoreApplication::translate(
                                 "tarvelo::PlanAnswer",
                                 "Payment %1, %2 payments, paid off %3 (without the plan %4).")
                                 .arg(text.Money(r.payment), QString::number(r.payments), payoff,
                                      Text(r.payoffWithout.Iso()))
                           : QCoreApplication::translate("tarvelo::PlanAnswer",
                                                         "Payment %1, %2 payments, paid off %3.")
                                 .arg(text.Money(r.payment), QString::number(r.payments), payoff));
  // The payment after each change; the last payment, which only settles the
  // balance, is no change.
  QStringList changes;
  int more = 0;
  for (size_t k = 1; k + 1 < r.rows.size(); ++k)
    if (std::abs(r.rows[k].payment - r.rows[k - 1].payment) >= 0.005) {
      if (changes.size() < kChangesTold)
        changes << QCoreApplication::translate("tarvelo::PlanAnswer", "From %1 the payment is %2.")
                       .arg(Text(r.rows[k].date.Iso()), text.Money(r.rows[k].payment));
      else
        ++more;
    }
  if (more)
    changes << QCoreApplication::translate("tarvelo::PlanAnswer", "It changes %n more time(s).",
                                           nullptr, more);
  if (!changes.isEmpty())
    lines << changes.join(QLatin1Char(' '));
  if (!r.withoutKnown) {
    lines << QCoreApplication::translate("tarvelo::PlanAnswer",
                                         "Interest %1; without the plan the loan never repays, so "
                                         "no saving is shown.")
                 .arg(text.Money(r.totalInterest));
  } else {
    QString effect =
        (r.interestSaved > -0.005
             ? QCoreApplication::translate("tarvelo::PlanAnswer",
                                           "Interest %1 (without the plan %2): %3 saved.")
             : QCoreApplication::translate("tarvelo::PlanAnswer",
                                           "Interest %1 (without the plan %2): the plan costs %3 "
                                           "more."))
            .arg(text.Money(r.totalInterest), text.Money(r.interestWithout),
                 text.Money(std::abs(r.interestSaved)));
    if (r.monthsSaved > 0)
      effect += QLatin1Char(' ') +
                QCoreApplication::translate("tarvelo::PlanAnswer", "Paid off %1 months sooner.")
                    .arg(r.monthsSaved);
    else if (r.monthsSaved < 0)
      effect += QLatin1Char(' ') +
                QCoreApplication::translate("tarvelo::PlanAnswer", "Paid off %1 months later.")
                    .arg(-r.monthsSaved);
    lines << effect;
  }
  if (mi.lastRow)
    lines << QCoreApplication::translate("tarvelo::PlanAnswer",
                                         "Mortgage insurance ends with payment %1 on %2.")
                 .arg(mi.lastRow)
                 .arg(Text(mi.ends.Iso()));
  return lines;
}

QStringList PlanInputLines(const Plan& plan, const FigureText& text) {
  const PlanLoan& loan = plan.loan;
  QStringList lines;
  lines << QCoreApplication::translate("tarvelo::PlanSheet",
                                       "Loan amount %1, balance %2, rate %3% (%4), term %5 months")
               .arg(text.Money(loan.amount), text.Money(loan.StartBalance()),
                    text.Number(loan.annualRatePercent, -1),
                    loan.canadian ? QCoreApplication::translate("tarvelo::PlanSheet", "Canadian")
                                  : QCoreApplication::translate("tarvelo::PlanSheet", "US"),
                    QString::number(loan.termMonths));
  lines << QCoreApplication::translate("tarvelo::PlanSheet", "First payment %1, %2, %3 rounding")
               .arg(Text(plan.firstPayment.Iso()), Text(std::string(FrequencyName(plan.frequency))),
                    Text(std::string(RoundingName(plan.rounding))));
  if (plan.events.empty())
    lines << QCoreApplication::translate("tarvelo::PlanSheet", "No events");
  for (const PlanEvent& e : plan.events)
    lines << EventLine(e, text);
  return lines;
}

bool PrintPlanSheet(QPagedPaintDevice& device, const Plan& plan, const PlanResult& result,
                    const MiSchedule& mi, const SheetProgress& progress, const FigureText& text) {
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
  const std::array<QString, 7> headings = {
      QCoreApplication::translate("tarvelo::PlanSheet", "Payment Number"),
      QCoreApplication::translate("tarvelo::PlanSheet", "Date"),
      QCoreApplication::translate("tarvelo::PlanSheet", "Payment"),
      QCoreApplication::translate("tarvelo::PlanSheet", "Extra"),
      QCoreApplication::translate("tarvelo::PlanSheet", "Interest"),
      QCoreApplication::translate("tarvelo::PlanSheet", "Principal"),
      QCoreApplication::translate("tarvelo::PlanSheet", "Balance")};
  const int column = width / int(headings.size());
  const int gap = metrics.averageCharWidth();
  // Right-aligned on the baseline: laying each cell out in a rectangle cost
  // more than the drawing itself on pages of 60,000 rows.
  const auto drawRow = [&](int y, const std::array<QString, 7>& cells) {
    for (size_t i = 0; i < cells.size(); ++i)
      painter.drawText((int(i) + 1) * column - gap - metrics.horizontalAdvance(cells[i]),
                       y + ascent, cells[i]);
  };
  const QStringList answer = PlanAnswerLines(result, mi, text);
  const QStringList inputs = PlanInputLines(plan, text);
  const int years =
      result.rows.empty() ? 0 : result.rows.back().date.year - result.rows.front().date.year + 1;
  const int rowsPerPage = std::max(1, page.height() / line - 1);
  const int pageCount = 1 + int((2 * qsizetype(answer.size()) + qsizetype(inputs.size()) + 4 +
                                 qsizetype(result.rows.size()) + years) /
                                rowsPerPage);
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
  painter.drawText(0, y + ascent, QCoreApplication::translate("tarvelo::PlanSheet", "Loan plan"));
  y += 2 * line;
  // The answer first, each sentence wrapped to the page.
  for (const QString& sentence : answer) {
    const QRect box = metrics.boundingRect(QRect(0, 0, width, page.height()),
                                           Qt::TextWordWrap | Qt::AlignLeft, sentence);
    painter.drawText(QRect(0, y, width, box.height()), Qt::TextWordWrap | Qt::AlignLeft, sentence);
    y += box.height();
  }
  y += line;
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
  // Room for one more line, on a new page under the headings when full.
  const auto room = [&] {
    if (y + line <= page.height())
      return true;
    if (!newPage())
      return false;
    y = 0;
    drawRow(y, headings);
    y += line;
    return true;
  };
  double payment = 0, extra = 0, interest = 0, principal = 0;
  for (size_t k = 0; k < result.rows.size(); ++k) {
    const PlanRow& row = result.rows[k];
    if (!room()) {
      painter.end();
      return false;
    }
    drawRow(y, {text.Number(row.number, 0), Text(row.date.Iso()), text.Money(row.payment),
                text.Money(row.extra), text.Money(row.interest), text.Money(row.principal),
                text.Money(row.balance)});
    y += line;
    payment += row.payment;
    extra += row.extra;
    interest += row.interest;
    principal += row.principal;
    if (k + 1 < result.rows.size() && result.rows[k + 1].date.year == row.date.year)
      continue;
    // The year's subtotal.
    if (!room()) {
      painter.end();
      return false;
    }
    drawRow(y, {QString(),
                QCoreApplication::translate("tarvelo::PlanSheet", "Year %1").arg(row.date.year),
                text.Money(payment), text.Money(extra), text.Money(interest), text.Money(principal),
                text.Money(row.balance)});
    y += line;
    payment = extra = interest = principal = 0;
  }
  if (!painter.end())
    throw Failure("The plan cannot be printed: the printer failed");
  return true;
}

} // namespace tarvelo
