// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/goalseek.h"
#include "tests/calc/loans.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "calc/failure.h"

namespace tarvelo {
namespace {

PlanEvent Extra(const Date& from, double amount, std::optional<Date> until = std::nullopt) {
  PlanEvent e;
  e.kind = PlanEvent::Kind::ExtraChange;
  e.date = from;
  e.amount = amount;
  e.until = until;
  return e;
}

TEST(SmallestMeetingTest, FindsTheFirstAndToldWhenNone) {
  int calls = 0;
  const auto atLeast = [&](int64_t bar) {
    return [&calls, bar](int64_t v) {
      ++calls;
      return v >= bar;
    };
  };
  EXPECT_EQ(SmallestMeeting(0, 1000000000000, atLeast(123456789)), 123456789);
  EXPECT_LE(calls, 64);
  EXPECT_EQ(SmallestMeeting(5, 10, atLeast(0)), 5);
  EXPECT_EQ(SmallestMeeting(5, 10, atLeast(11)), std::nullopt);
  EXPECT_EQ(SmallestMeeting(10, 5, atLeast(0)), std::nullopt);
}

// The published payment read back: the rate whose payment is the form's
// 761.78 is the form's 3.875 %, and the shortest term under it is 30 years.
TEST(GoalSeekTest, TheSampleFormReadBackward) {
  const GoalAnswer rate = RateForPayment(DisclosureSampleLoan(), 761.78);
  ASSERT_TRUE(rate.value) << Sentence(rate.none);
  EXPECT_EQ(GoalLine("rate", rate, 3), "rate=3.875\n");
  const GoalAnswer term = TermForPaymentCap(DisclosureSampleLoan(), 761.78);
  ASSERT_TRUE(term.value) << Sentence(term.none);
  EXPECT_EQ(*term.value, 360);
  EXPECT_EQ(*TermForPaymentCap(DisclosureSampleLoan(), 761.78, true).value, 360);
  EXPECT_EQ(*TermForPaymentCap(DisclosureSampleLoan(), 761.77, true).value, 372);

  OwnershipCosts o;
  o.miPerMonth = 82.35;
  o.homePrice = 180000;
  o.taxPerYear = 206.13 * 12;
  const GoalAnswer most = LargestLoanFor(DisclosureSampleLoan(), o, 1050.26);
  ASSERT_TRUE(most.value) << Sentence(most.none);
  // The form's loan fits; the answer is the last cent that does.
  EXPECT_GE(*most.value, 162000);
  Plan p = DisclosureSampleLoan();
  const auto cost = [&](double amount) {
    p.loan.amount = amount;
    const PlanResult run = RunPlan(p);
    return TrueMonthlyCost(p, run, MortgageInsurance(p, run, run, o), o);
  };
  EXPECT_LE(cost(*most.value), 1050.26);
  EXPECT_GT(cost(*most.value + 0.01), 1050.26);
}

// The extra that pays off by a date is exact to the cent: it does, a cent
// less does not. Each case writes out by hand the plan's events with `add`
// more paid with every payment.
struct PayoffCase {
  std::string name;
  Date target;
  std::vector<PlanEvent> events;
  std::function<std::vector<PlanEvent>(double add)> onTop;
};

void PrintTo(const PayoffCase& c, std::ostream* os) {
  *os << c.name;
}

class ExtraToPayOffByTest : public ::testing::TestWithParam<PayoffCase> {};

TEST_P(ExtraToPayOffByTest, SmallestToTheCent) {
  Plan p = DisclosureSampleLoan();
  p.events = GetParam().events;
  const Date target = GetParam().target;
  const GoalAnswer a = ExtraToPayOffBy(p, target);
  ASSERT_TRUE(a.value) << Sentence(a.none);
  ASSERT_GT(*a.value, 0);
  const auto payoff = [&](double add) {
    Plan tried = p;
    tried.events = GetParam().onTop(add);
    return RunPlanTolerant(tried).payoff;
  };
  EXPECT_LE(payoff(*a.value), target);
  EXPECT_GT(payoff(*a.value - 0.01), target);
  EXPECT_EQ(GoalLine("extra_monthly", a).rfind("extra_monthly=", 0), 0u);
}

// Only the answer, from the first payment.
std::vector<PlanEvent> AddedAlone(double add) {
  return {Extra({2013, 6, 1}, add)};
}

INSTANTIATE_TEST_SUITE_P(Targets, ExtraToPayOffByTest,
                         ::testing::Values(PayoffCase{"TwentyYears", {2033, 5, 1}, {}, AddedAlone},
                                           PayoffCase{"TenYears", {2023, 5, 1}, {}, AddedAlone},
                                           PayoffCase{"OneYear", {2014, 5, 1}, {}, AddedAlone},
                                           // Extras of its own that end, and a later event the
                                           // earlier payoff leaves behind.
                                           PayoffCase{"WithEvents",
                                                      {2030, 1, 1},
                                                      {Extra({2014, 1, 1}, 100, Date{2016, 1, 1}),
                                                       Extra({2035, 1, 1}, 50)},
                                                      [](double add) {
                                                        return std::vector<PlanEvent>{
                                                            Extra({2013, 6, 1}, add),
                                                            Extra({2014, 1, 1}, 100 + add),
                                                            Extra({2016, 1, 2}, add),
                                                            Extra({2035, 1, 1}, 50 + add)};
                                                      }}),
                         [](const auto& info) { return info.param.name; });

TEST(GoalSeekTest, ExtraOnTopOfExtrasThatEnd) {
  // With 100 more from 2014 to 2016 the plan needs less on top than without.
  Plan with = DisclosureSampleLoan();
  with.events = {Extra({2014, 1, 1}, 100, Date{2016, 1, 1})};
  const GoalAnswer a = ExtraToPayOffBy(with, {2030, 1, 1});
  const GoalAnswer b = ExtraToPayOffBy(DisclosureSampleLoan(), {2030, 1, 1});
  ASSERT_TRUE(a.value && b.value);
  EXPECT_LT(*a.value, *b.value);
  EXPECT_GT(*a.value, *b.value - 100);
}

TEST(GoalSeekTest, LumpSumExactToTheCent) {
  const Plan p = DisclosureSampleLoan();
  const Date on{2020, 1, 1}, target{2033, 5, 1};
  const GoalAnswer a = LumpSumToPayOffBy(p, on, target);
  ASSERT_TRUE(a.value) << Sentence(a.none);
  const auto payoff = [&](double lump) {
    Plan tried = p;
    PlanEvent e;
    e.kind = PlanEvent::Kind::LumpSum;
    e.date = on;
    e.amount = lump;
    tried.events = {e};
    return RunPlan(tried).payoff;
  };
  EXPECT_LE(payoff(*a.value), target);
  EXPECT_GT(payoff(*a.value - 0.01), target);
}

TEST(GoalSeekTest, NoAnswerIsToldPlainly) {
  const Plan p = DisclosureSampleLoan();
  const GoalAnswer early = ExtraToPayOffBy(p, {2013, 5, 31});
  EXPECT_FALSE(early.value);
  EXPECT_EQ(Sentence(early.none), "No extra payment pays it off before the first payment date");
  EXPECT_EQ(GoalLine("extra_monthly", early), "extra_monthly=none\n");
  // Already paid off by then: nothing extra is needed.
  EXPECT_EQ(ExtraToPayOffBy(p, {2043, 5, 1}).value, 0);
  EXPECT_FALSE(LumpSumToPayOffBy(p, {2030, 1, 1}, {2025, 1, 1}).value);
  EXPECT_FALSE(LumpSumToPayOffBy(p, {2013, 1, 1}, {2025, 1, 1}).value);
  EXPECT_FALSE(RateForPayment(p, 100).value); // below 162,000 / 360 even at 0 %
  EXPECT_FALSE(RateForPayment(p, 1e9).value);
  EXPECT_FALSE(TermForPaymentCap(p, 300).value); // less than a month's interest
  OwnershipCosts o;
  o.taxPerYear = 12000;
  EXPECT_FALSE(LargestLoanFor(p, o, 1000).value);
  // Faults of the input are failures, not answers.
  EXPECT_THROW(ExtraToPayOffBy(p, Date{}), Failure);
  EXPECT_THROW(LargestLoanFor(p, {}, -5), Failure);
  EXPECT_THROW(RateForPayment(p, 0), Failure);
  Plan bad = p;
  bad.loan.termMonths = 0;
  EXPECT_THROW(RateForPayment(bad, 500), Failure);
}

// The largest loan for a budget is one whose plan runs and fits, and a cent
// more does not; where no loan can be repaid at the rate and term, or none
// is small enough, it says so. Cases from loans whose payment rounds to the
// month's interest (100 % over 30 years, 6 % over 1000 years) and budgets too
// small for any payment.
struct BudgetCase {
  std::string name;
  double rate;
  int32_t termMonths;
  Frequency frequency;
  double budget;
};

class LargestLoanForTest : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(LargestLoanForTest, TheAnswerRunsAndFitsOrThereIsNone) {
  const BudgetCase& c = GetParam();
  Plan p = DisclosureSampleLoan();
  p.loan.annualRatePercent = c.rate;
  p.loan.termMonths = c.termMonths;
  p.frequency = c.frequency;
  OwnershipCosts o;
  const GoalAnswer a = LargestLoanFor(p, o, c.budget);
  // What a loan of `amount` costs a month; none when its plan is refused.
  const auto cost = [&](double amount) -> std::optional<double> {
    Plan tried = p;
    tried.loan.amount = amount;
    try {
      const PlanResult run = RunPlan(tried);
      return TrueMonthlyCost(tried, run, MortgageInsurance(tried, run, run, o), o);
    } catch (const Failure&) {
      return std::nullopt;
    }
  };
  if (!a.value) {
    EXPECT_NE(a.none.kind, Fault::Kind::Said);
    EXPECT_EQ(GoalLine("max_amount", a), "max_amount=none\n");
    // No loan near what the budget would buy at the month's interest runs and fits.
    const double i = PlanPeriodicRate(c.rate, false, c.frequency);
    const double guess = i > 0 ? c.budget / i : c.budget * c.termMonths;
    for (double amount : {guess, guess / 2, guess / 10, 1000.0, 0.84})
      if (amount >= 0.01 && amount <= 1e12) {
        const std::optional<double> k = cost(std::round(amount * 100) / 100);
        EXPECT_TRUE(!k || *k > c.budget) << amount;
      }
    return;
  }
  const std::optional<double> at = cost(*a.value);
  ASSERT_TRUE(at) << *a.value << " is refused";
  EXPECT_LE(*at, c.budget);
  if (*a.value < 1e12) {
    const std::optional<double> above = cost(*a.value + 0.01);
    EXPECT_TRUE(!above || *above > c.budget);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Budgets, LargestLoanForTest,
    ::testing::Values(BudgetCase{"Rate100Term30Years", 100, 360, Frequency::Monthly, 3000},
                      BudgetCase{"Rate6Term1000Years", 6, 12000, Frequency::Monthly, 3000},
                      BudgetCase{"OneCent", 6, 360, Frequency::Monthly, 0.01},
                      BudgetCase{"FiveCents", 6, 360, Frequency::Monthly, 0.05},
                      BudgetCase{"Ordinary", 6, 360, Frequency::Monthly, 3000},
                      BudgetCase{"Weekly", 4, 240, Frequency::Weekly, 700},
                      BudgetCase{"ZeroRate", 0, 120, Frequency::Monthly, 500}),
    [](const auto& info) { return info.param.name; });

// A raised flag stops every goal before its next run, whatever the goal.
TEST(GoalSeekTest, ACancelledSeekStops) {
  const Plan p = DisclosureSampleLoan();
  std::atomic<bool> cancel{true};
  EXPECT_THROW(ExtraToPayOffBy(p, {2030, 1, 1}, &cancel), GoalCancelled);
  EXPECT_THROW(LumpSumToPayOffBy(p, {2020, 1, 1}, {2030, 1, 1}, &cancel), GoalCancelled);
  EXPECT_THROW(LargestLoanFor(p, {}, 2000, &cancel), GoalCancelled);
  EXPECT_THROW(RateForPayment(p, 800, &cancel), GoalCancelled);
  EXPECT_THROW(TermForPaymentCap(p, 800, false, &cancel), GoalCancelled);
  cancel = false;
  EXPECT_TRUE(ExtraToPayOffBy(p, {2030, 1, 1}, &cancel).value);
}

// Events after the payoff are left out however many there are, and what is
// left is the plan without them, row for row.
TEST(RunPlanTolerantTest, ManyEventsAfterThePayoff) {
  Plan p = DisclosureSampleLoan();
  PlanEvent lump;
  lump.kind = PlanEvent::Kind::LumpSum;
  lump.date = {2020, 1, 1};
  lump.amount = 150000;
  p.events = {lump};
  const PlanResult without = RunPlan(p);
  for (int k = 0; k < 999; ++k) {
    lump.date = Date{2030, 1, 1}.AddDays(k);
    lump.amount = 0.01;
    p.events.push_back(lump);
  }
  const PlanResult with = RunPlanTolerant(p);
  EXPECT_EQ(with.payoff, without.payoff);
  EXPECT_EQ(with.totalPaid, without.totalPaid);
  ASSERT_EQ(with.rows.size(), without.rows.size());
  EXPECT_EQ(with.rows.back().balance, 0);
  // One more than a plan may hold, all after the payoff: they do not count.
  lump.date = Date{2040, 1, 1};
  p.events.push_back(lump);
  ASSERT_GT(p.events.size(), size_t(kMaxPlanEvents));
  EXPECT_EQ(RunPlanTolerant(p).payoff, without.payoff);
  // Before it, they do: the plan is refused as it stands.
  p.events.front().amount = 1000;
  EXPECT_THROW(RunPlanTolerant(p), Failure);
}

// A plan holding the most events there are still takes the goal's own
// extra or lump sum, when the events it pushes out come after the payoff.
TEST(GoalSeekTest, APlanFullOfEventsStillTakesTheGoalsOwn) {
  Plan p = DisclosureSampleLoan();
  PlanEvent lump;
  lump.kind = PlanEvent::Kind::LumpSum;
  lump.amount = 0.01;
  for (int k = 0; k < kMaxPlanEvents; ++k) {
    lump.date = Date{2040, 1, 1}.AddDays(k);
    p.events.push_back(lump);
  }
  const GoalAnswer extra = ExtraToPayOffBy(p, {2033, 5, 1});
  ASSERT_TRUE(extra.value) << Sentence(extra.none);
  const GoalAnswer sum = LumpSumToPayOffBy(p, {2020, 1, 1}, {2033, 5, 1});
  ASSERT_TRUE(sum.value) << Sentence(sum.none);
  p.events.clear();
  EXPECT_EQ(ExtraToPayOffBy(p, {2033, 5, 1}).value, extra.value);
  EXPECT_EQ(LumpSumToPayOffBy(p, {2020, 1, 1}, {2033, 5, 1}).value, sum.value);
}

TEST(RunPlanTolerantTest, LeavesOutEventsAfterThePayoffOnly) {
  Plan p = DisclosureSampleLoan();
  PlanEvent lump;
  lump.kind = PlanEvent::Kind::LumpSum;
  lump.date = {2014, 1, 1};
  lump.amount = 200000; // pays it all
  p.events = {lump, Extra({2020, 1, 1}, 10)};
  EXPECT_THROW(RunPlan(p), Failure);
  EXPECT_EQ(RunPlanTolerant(p).payoff.Iso(), "2014-01-01");
  // A plan that fails for another reason still fails.
  Plan never = DisclosureSampleLoan();
  PlanEvent pay;
  pay.kind = PlanEvent::Kind::PaymentChange;
  pay.date = {2014, 1, 1};
  pay.amount = 1;
  never.events = {pay, Extra({2050, 1, 1}, 10)};
  EXPECT_THROW(RunPlanTolerant(never), Failure);
}

} // namespace
} // namespace tarvelo
