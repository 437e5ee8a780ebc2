// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The only file of the book that uses the plan engine: a change of its
// interface is mended here.
#include "book/book.h"

#include <algorithm>
#include <cmath>

#include "calc/failure.h"
#include "calc/plan.h"

namespace tarvelo {

namespace {

// Rounds to the nearest cent with halves away from zero: 0.125 becomes 12.5 and then 13 cents.
Cents ToCents(double money) {
  return static_cast<Cents>(std::llround(money * 100));
}

} // namespace

// The plan is run without events and with the lender's rounding, so payment and periods are the
// level terms of the note; a 6.125 % rate becomes 6125000 micros.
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

// A step is recorded at the first row and wherever rate or payment differs from the last step:
// sixty rows at 5 % and 600.00 then rows at 6 % and 640.00 give two steps.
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

// Index 0 is the first payment date; later indexes count forward by the plan's frequency.
Date DueDate(const Plan& plan, int64_t index) {
  return PlanPaymentDate(plan.firstPayment, plan.frequency, index);
}

std::optional<std::string> BookPlanProblem(const Plan& plan) {
  if (const std::optional<Fault> problem = PlanInputProblem(plan))
    return Sentence(*problem);
  return std::nullopt;
}

namespace {

// The plan from the real position on `date`, paying what the book pays now,
// with the plan's events dated on or after `date` when `withEvents`.
Plan PlanFrom(const Book& book, const Terms& terms, const Position& at, const Date& date,
              bool withEvents) {
  Plan plan = book.contract.plan;
  // Cents become money units and micros become percent, and the plan restarts at the next
  // installment the book has not applied.
  plan.loan.balance = static_cast<double>(at.balance) / 100;
  plan.loan.annualRatePercent = static_cast<double>(at.rate) / 1e6;
  plan.firstPayment = at.nextDue;
  std::vector<PlanEvent> later;
  // After a recast or a rate notice the book's payment or rate differs from the note's, so a
  // payment change at the first payment keeps the plan paying what the book pays now.
  if (at.payment != terms.payment || at.rate != terms.rate)
    later.push_back({PlanEvent::Kind::PaymentChange, plan.firstPayment,
                     static_cast<double>(at.payment) / 100, true, std::nullopt});
  for (const PlanEvent& e : plan.events)
    if (withEvents && !(e.date < date))
      later.push_back(e);
  // Events falling between `date` and the next due date move onto that due date: with next due
  // 2024-04-01, an event of 2024-03-15 is moved to 2024-04-01.
  for (PlanEvent& e : later)
    e.date = std::max(e.date, plan.firstPayment);
  plan.events = std::move(later);
  return plan;
}

// The plan's rows; rows past the contract's last due date, which only the
// cents rounding of a level payment leaves, are settled by the final installment.
std::vector<TrackPoint> SettledAt(const PlanResult& r, const Date& maturity) {
  std::vector<TrackPoint> points;
  points.reserve(r.rows.size());
  for (const PlanRow& row : r.rows) {
    const TrackPoint p{row.date, ToCents(row.balance), ToCents(row.interest)};
    // A row past maturity replaces the last point's balance and adds its interest, so the final
    // installment lands on the maturity date; a first row already past maturity still gets its own
    // point.
    if (maturity < row.date && !points.empty()) {
      points.back().balance = p.balance;
      points.back().interest += p.interest;
    } else {
      points.push_back(p);
    }
  }
  return points;
}

Cents InterestOf(const std::vector<TrackPoint>& points) {
  Cents total = 0;
  for (const TrackPoint& p : points)
    total += p.interest;
  return total;
}

} // namespace

Plan WhatIfFrom(const Book& book, const Date& date) {
  const Replay r = ReplayBook(book, book.contract.accrual, {date});
  return PlanFrom(book, r.terms, r.checkpoints.front(), date, true);
}

WhatIf WhatIfOn(const Book& book, const Date& date) {
  const Replay r = ReplayBook(book, book.contract.accrual, {date});
  return WhatIfOf(book, r.terms, r.checkpoints.front());
}

WhatIf WhatIfOf(const Book& book, const Terms& terms, const Position& at) {
  const Date& date = at.date;
  // A loan with nothing left to repay has no what-if; the fault carries the asked date.
  if (at.paidOff || at.balance <= 0)
    throw BookFailure(MakeFault(BookFault::Kind::PaidOff, 0, 0, date));
  // Maturity is the due date of the note's last installment, index periods - 1.
  const Date maturity = DueDate(book.contract.plan, terms.periods - 1);
  WhatIf w;
  w.date = date;
  // The what-if runs with the later events and the track without them, both settled at the same
  // maturity so their payoff dates and interest compare directly.
  w.balances =
      SettledAt(RunPlanLeavingOutLaterEvents(PlanFrom(book, terms, at, date, true)), maturity);
  const std::vector<TrackPoint> track =
      SettledAt(RunPlan(PlanFrom(book, terms, at, date, false)), maturity);
  w.payoff = w.balances.back().date;
  w.trackPayoff = track.back().date;
  w.interest = InterestOf(w.balances);
  w.trackInterest = InterestOf(track);
  return w;
}

// Interest saved is the track's interest less the what-if's, negative when the plan's events cost
// more.
std::string WhatIfLines(const WhatIf& w) {
  return "whatif_date=" + w.date.Iso() + "\nwhatif_payoff_date=" + w.payoff.Iso() +
         "\nwhatif_interest=" + CentsText(w.interest) +
         "\nwhatif_interest_saved=" + CentsText(w.trackInterest - w.interest) +
         "\ntrack_payoff_date=" + w.trackPayoff.Iso() +
         "\ntrack_interest=" + CentsText(w.trackInterest) + "\n";
}

} // namespace tarvelo
