// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The only file of the book that uses the plan engine: a change of its
// interface is mended here.
#include "book/book.h"

#include <algorithm>
#include <cmath>

#include "calc/plan.h"

namespace tarvelo {

namespace {

Cents ToCents(double money) {
  return static_cast<Cents>(std::llround(money * 100));
}

} // namespace

Terms TermsOf(const Plan& plan) {
  Plan plain = plan;
  plain.events.clear();
  plain.rounding = Rounding::Lender;
  const PlanResult r = RunPlan(plain);
  Terms t;
  t.principal = ToCents(plan.loan.StartBalance());
  t.rate = static_cast<RateMicros>(std::llround(plan.loan.annualRatePercent * 1e6));
  t.payment = ToCents(r.payment);
  t.periods = r.payments;
  t.perYear = PaymentsPerYear(plan.frequency);
  return t;
}

std::vector<TrackPoint> PlanTrack(const Plan& plan) {
  const PlanResult r = RunPlan(plan);
  std::vector<TrackPoint> track;
  track.reserve(r.rows.size());
  for (const PlanRow& row : r.rows)
    track.push_back({row.date, ToCents(row.balance), ToCents(row.interest)});
  return track;
}

std::vector<RateStep> RateSteps(const Plan& plan) {
  std::vector<RateStep> steps;
  const std::vector<PlanRow> rows = RunPlan(plan).rows;
  for (const PlanRow& row : rows) {
    const RateStep step{row.date, static_cast<RateMicros>(std::llround(row.ratePercent * 1e6)),
                        ToCents(row.payment)};
    // The last payment settles what is left: no step of its own.
    if (&row == &rows.back() && !steps.empty())
      break;
    if (steps.empty() || steps.back().rate != step.rate || steps.back().payment != step.payment)
      steps.push_back(step);
  }
  return steps;
}

Date DueDate(const Plan& plan, int64_t index) {
  return PlanPaymentDate(plan.firstPayment, plan.frequency, index);
}

std::optional<std::string> BookPlanProblem(const Plan& plan) {
  return PlanInputProblem(plan);
}

Plan WhatIfFrom(const Book& book, const Date& date) {
  const Now now = NowOn(book, date);
  Plan plan = book.contract.plan;
  plan.loan.balance = static_cast<double>(now.at.balance) / 100;
  plan.loan.annualRatePercent = static_cast<double>(now.at.rate) / 1e6;
  plan.firstPayment = now.at.nextDue;
  std::vector<PlanEvent> later;
  if (now.at.payment != TermsOf(book.contract.plan).payment)
    later.push_back({PlanEvent::Kind::PaymentChange, plan.firstPayment,
                     static_cast<double>(now.at.payment) / 100, true, std::nullopt});
  for (const PlanEvent& e : plan.events)
    if (e.date > date)
      later.push_back(e);
  for (PlanEvent& e : later)
    e.date = std::max(e.date, plan.firstPayment);
  plan.events = std::move(later);
  return plan;
}

} // namespace tarvelo
