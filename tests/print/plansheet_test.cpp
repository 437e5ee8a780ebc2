// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/plansheet.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include "pdftext.h"
#include "scratchdir.h"

namespace tarvelo {
namespace {

// 200,000 at 6 % over 30 years from 2027-01-01: 1,199.10 a month.
Plan ThirtyYears() {
  Plan p;
  p.loan.amount = 200000;
  p.loan.annualRatePercent = 6;
  p.loan.termMonths = 360;
  p.firstPayment = {2027, 1, 1};
  return p;
}

PlanEvent Event(PlanEvent::Kind kind, Date date, double amount, bool keepPayment) {
  PlanEvent e;
  e.kind = kind;
  e.date = date;
  e.amount = amount;
  e.keepPayment = keepPayment;
  return e;
}

QString Money(double v) {
  return QString::fromStdString(PlanMoney(v));
}

// The printout starts with the answer: its first page carries the payoff
// against the plain loan, the interest the lump sum saves, where mortgage
// insurance ends; the schedule follows with a subtotal after each year.
TEST(PlanSheet, FirstPageCarriesTheAnswer) {
  testsupport::ScratchWorkingDir dir;
  ASSERT_TRUE(dir.Entered());
  Plan plan = ThirtyYears();
  plan.events = {Event(PlanEvent::Kind::LumpSum, {2030, 1, 1}, 20000, true)};
  const PlanResult run = RunPlan(plan);
  OwnershipCosts owning;
  owning.miPerMonth = 90;
  owning.homePrice = 225000;
  const MiSchedule mi = MortgageInsurance(plan, run, RunPlan(OriginalPlan(plan)), owning);
  ASSERT_GT(mi.lastRow, 0);
  ASSERT_GT(run.monthsSaved, 0);

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.FilePath("plan.pdf"));
  ASSERT_TRUE(PrintPlanSheet(printer, plan, run, mi));
  const QList<QStringList> pages = testsupport::PdfPages(dir.FilePath("plan.pdf"));
  ASSERT_GT(pages.size(), 1);
  const QString first = pages[0].join(' ');
  for (const QString& part :
       {"Payment 1199.10, " + QString::number(run.payments) + " payments, paid off " +
            QString::fromStdString(run.payoff.Iso()) + " (without the plan 2056-12-01).",
        ": " + Money(run.interestSaved) + " saved.",
        QString("Paid off %1 months sooner.").arg(run.monthsSaved),
        QString("Mortgage insurance ends with payment %1 on %2.")
            .arg(mi.lastRow)
            .arg(QString::fromStdString(mi.ends.Iso())),
        QString("2030-01-01: lump sum 20000.00, payment kept"),
        // Twelve payments of 1,199.10 in 2027.
        QString("Year 2027 14389.20 0.00")})
    EXPECT_TRUE(first.contains(part)) << part.toStdString() << "\n" << first.toStdString();
  // The answer comes before the schedule's first line.
  EXPECT_LT(first.indexOf(" saved."), first.indexOf("Payment Number"));
}

// What the events do, in words: a saving, a cost, the payment after each
// change, and nothing claimed for a plan with no events.
TEST(PlanSheet, AnswerTellsTheEventsEffect) {
  struct Case {
    const char* name;
    std::vector<PlanEvent> events;
    std::vector<const char*> told, notTold;
  } cases[] = {
      {"no events",
       {},
       {"Payment 1199.10, 360 payments", "0.00 saved."},
       {"costs", "sooner", "From "}},
      {"rate rise, payment recomputed",
       {Event(PlanEvent::Kind::RateChange, {2032, 1, 1}, 8, false)},
       {"the plan costs ", "From 2032-01-01 the payment is "},
       {"saved", "sooner", " -"}},
      {"payment raised twice",
       {Event(PlanEvent::Kind::PaymentChange, {2028, 1, 1}, 1300, false),
        Event(PlanEvent::Kind::PaymentChange, {2029, 1, 1}, 1400, false)},
       {"From 2028-01-01 the payment is 1300.00. From 2029-01-01 the payment is 1400.00.",
        " saved.", "sooner."},
       {"costs"}},
  };
  for (const Case& c : cases) {
    Plan plan = ThirtyYears();
    plan.events = c.events;
    const QString answer = PlanAnswerLines(RunPlan(plan), {}).join('\n');
    for (const char* part : c.told)
      EXPECT_TRUE(answer.contains(part)) << c.name << ": " << part << "\n" << answer.toStdString();
    for (const char* part : c.notTold)
      EXPECT_FALSE(answer.contains(part)) << c.name << ": " << part << "\n" << answer.toStdString();
  }
}

} // namespace
} // namespace tarvelo
