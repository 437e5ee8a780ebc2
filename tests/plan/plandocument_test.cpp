// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/plandocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "plan/seed.h"
#include "tests/support/plans.h"

namespace tarvelo {
namespace {

using Kind = PlanProblem::Kind;
using testsupport::MakePlan;

PlanEvent Extra(const char* date, double amount, std::optional<Date> until = std::nullopt) {
  return {PlanEvent::Kind::ExtraChange, *ParseIsoDate(date), amount, true, until};
}

// Every refused edit leaves the document exactly as it was: nothing half made.
TEST(PlanDocument, RefusedEditsSayWhyAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<PlanDocument::Refusal(PlanDocument&)> edit;
    PlanProblem expected;
  };
  const Case cases[] = {
      {"name with a space",
       [](PlanDocument& d) { return d.Rename("two words"); },
       {Kind::ScenarioName, {"two words"}}},
      {"empty name", [](PlanDocument& d) { return d.Rename(""); }, {Kind::ScenarioName, {""}}},
      {"name of 41",
       [](PlanDocument& d) { return d.Rename(std::string(41, 'a')); },
       {Kind::ScenarioName, {std::string(41, 'a')}}},
      {"name taken",
       [](PlanDocument& d) { return d.AddScenario("Plan"); },
       {Kind::ScenarioNameTaken, {"Plan"}}},
      {"amount 0",
       [](PlanDocument& d) { return d.SetNumber(PlanField::Amount, 0); },
       {Kind::NotAboveZero, {"amount"}}},
      {"amount too large",
       [](PlanDocument& d) { return d.SetNumber(PlanField::Amount, 2e12); },
       {Kind::OutOfRange, {"amount", "0", "1000000000000"}}},
      {"rate above 100",
       [](PlanDocument& d) { return d.SetNumber(PlanField::Rate, 100.5); },
       {Kind::OutOfRange, {"rate", "0", "100"}}},
      {"points above 100",
       [](PlanDocument& d) { return d.SetNumber(PlanField::Points, 101); },
       {Kind::OutOfRange, {"points", "0", "100"}}},
      {"negative tax",
       [](PlanDocument& d) { return d.SetNumber(PlanField::Tax, -1); },
       {Kind::OutOfRange, {"tax", "0", "1000000000000"}}},
      {"no number",
       [](PlanDocument& d) { return d.SetNumber(PlanField::Hoa, NAN); },
       {Kind::NotANumber, {"hoa"}}},
      {"nothing for a needed field",
       [](PlanDocument& d) { return d.SetNumber(PlanField::Rate, std::nullopt); },
       {Kind::NotANumber, {"rate"}}},
      {"term of half a month",
       [](PlanDocument& d) { return d.SetNumber(PlanField::TermMonths, 12.5); },
       {Kind::NotWhole, {"term-months"}}},
      {"term past 1000 years",
       [](PlanDocument& d) { return d.SetNumber(PlanField::TermMonths, 12001); },
       {Kind::OutOfRange, {"term-months", "0", "12000"}}},
      {"horizon 0",
       [](PlanDocument& d) { return d.SetHorizon(0); },
       {Kind::OutOfRange, {"horizon", "1", "1000"}}},
      {"insurance after too many payments",
       [](PlanDocument& d) {
         return d.SetMiEnds({MiEnd::AfterPayments, 60001});
       },
       {Kind::OutOfRange, {"mi-ends", "0", "60000"}}},
      {"closing date not a date",
       [](PlanDocument& d) { return d.SetWord(PlanWordField::ClosingDate, "2026-02-30"); },
       {Kind::NotADate, {"closing-date"}}},
      {"per-diem days unknown",
       [](PlanDocument& d) { return d.SetWord(PlanWordField::PerDiem, "actual/actual"); },
       {Kind::NotOneOf, {"per-diem", "actual/365, actual/360, 30/360"}}},
      {"the only scenario",
       [](PlanDocument& d) { return d.RemoveScenario(); },
       {Kind::OnlyScenario, {}}},
      {"no such event",
       [](PlanDocument& d) { return d.RemoveEvent(0); },
       {Kind::NoSuchEvent, {"1"}}},
      {"a fifth scenario",
       [](PlanDocument& d) {
         for (int i = 0; i < 3; ++i)
           d.AddScenario();
         return d.AddScenario();
       },
       {Kind::TooManyScenarios, {"4"}}},
  };
  for (const Case& c : cases) {
    PlanDocument d(MakePlan(200000, 6, 360));
    PlanDocument before = d;
    // The "fifth scenario" case makes three first: compare after those.
    if (std::string(c.name) == "a fifth scenario") {
      for (int i = 0; i < 3; ++i)
        ASSERT_FALSE(before.AddScenario());
    }
    const PlanDocument::Refusal refusal = c.edit(d);
    ASSERT_TRUE(refusal) << c.name;
    EXPECT_EQ(*refusal, c.expected) << c.name << ": " << Describe(*refusal);
    EXPECT_EQ(d.Scenarios().size(), before.Scenarios().size()) << c.name;
    EXPECT_EQ(d.Current().name, before.Current().name) << c.name;
    EXPECT_EQ(d.Current().plan.loan.amount, 200000) << c.name;
    EXPECT_EQ(d.Current().plan.loan.annualRatePercent, 6) << c.name;
    EXPECT_EQ(d.Current().plan.loan.termMonths, 360) << c.name;
    EXPECT_EQ(d.Current().costs.upfront.pointsPercent, 0) << c.name;
    EXPECT_EQ(d.Current().costs.closing, std::nullopt) << c.name;
    EXPECT_EQ(d.Current().costs.perDiem, DayCount::Actual365) << c.name;
    EXPECT_EQ(d.HorizonYears(), before.HorizonYears()) << c.name;
  }
}

TEST(PlanDocument, EditsWithinTheRulesAreMade) {
  PlanDocument d(MakePlan(200000, 6, 360));
  EXPECT_FALSE(d.SetNumber(PlanField::Rate, 0));     // a loan without interest
  EXPECT_FALSE(d.SetNumber(PlanField::Points, 100)); // the edges are in
  EXPECT_FALSE(d.SetNumber(PlanField::HomePrice, 350000));
  EXPECT_EQ(d.Current().costs.owning.homePrice, 350000);
  // A home price of 0, or none, is no price: the loan amount stands in.
  EXPECT_FALSE(d.SetNumber(PlanField::HomePrice, 0));
  EXPECT_EQ(d.Current().costs.owning.homePrice, std::nullopt);
  EXPECT_FALSE(d.SetNumber(PlanField::Balance, std::nullopt));
  EXPECT_FALSE(d.Rename("credit_union-2"));
  EXPECT_EQ(d.Current().name, "credit_union-2");
}

// New scenarios copy the one shown, named by the first "OfferN" free from
// their own number on, and
// edits then reach only the one shown.
TEST(PlanDocument, ScenariosAreCopiesEditedApart) {
  PlanDocument d(MakePlan(200000, 6, 360));
  ASSERT_FALSE(d.SetNumber(PlanField::Prepaid, 1200));
  ASSERT_FALSE(d.AddScenario());
  ASSERT_FALSE(d.Rename("Offer3"));
  ASSERT_FALSE(d.AddScenario());
  EXPECT_EQ(d.Scenarios()[2].name, "Offer4"); // counting from the third, Offer3 is taken
  ASSERT_FALSE(d.Choose(1));
  ASSERT_FALSE(d.SetNumber(PlanField::Rate, 5.5));
  EXPECT_EQ(d.Scenarios()[0].plan.loan.annualRatePercent, 6);
  EXPECT_EQ(d.Scenarios()[1].plan.loan.annualRatePercent, 5.5);
  EXPECT_EQ(d.Scenarios()[2].costs.upfront.prepaid, 1200);
  ASSERT_FALSE(d.RemoveScenario());
  EXPECT_EQ(d.CurrentIndex(), 1);
  EXPECT_EQ(d.Current().name, "Offer4");
  EXPECT_TRUE(d.Choose(2));
}

// A plan seeded without a first payment makes it the first of next month,
// whatever day of the month it is and across the year's end.
TEST(PlanDocument, SeededFirstPaymentIsNextMonthsFirstDay) {
  ScheduleInput fields;
  fields.term = "30";
  fields.rate = "6";
  fields.amount = "200000";
  const struct {
    Date today, first;
  } cases[] = {{{2026, 12, 17}, {2027, 1, 1}},
               {{2026, 1, 31}, {2026, 2, 1}},
               {{2026, 2, 1}, {2026, 3, 1}},
               {{2028, 2, 29}, {2028, 3, 1}}};
  for (const auto& c : cases)
    EXPECT_EQ(SeedPlan(fields, '.', c.today).firstPayment, c.first) << c.today.Iso();
}

// The worksheet's extra is seeded on the first payment: it is the extra paid
// from the start, wherever the first payment moves. An extra dated otherwise
// keeps its date.
TEST(PlanDocument, AnExtraFromTheFirstPaymentMovesWithIt) {
  ScheduleInput fields;
  fields.term = "30";
  fields.rate = "6";
  fields.amount = "200000";
  fields.extraMonthly = "100";
  PlanDocument d(SeedPlan(fields, '.', {2026, 12, 17}));
  ASSERT_EQ(d.Current().plan.events.size(), 1u);
  ASSERT_EQ(d.Current().plan.events[0].date, (Date{2027, 1, 1}));
  ASSERT_FALSE(d.AddEvent(Extra("2030-01-01", 50)));
  d.SetFirstPayment({2027, 3, 15});
  const Plan& plan = d.Current().plan;
  ASSERT_EQ(plan.events.size(), 2u);
  EXPECT_EQ(plan.events[0].date, (Date{2027, 3, 15}));
  EXPECT_EQ(plan.events[0].amount, 100);
  EXPECT_EQ(plan.events[1].date, (Date{2030, 1, 1}));
  EXPECT_TRUE(std::holds_alternative<PlanDocument::Worked>(d.Work()));
}

// The answer of "the extra to be debt-free by" is on top of the plan's own
// extras; applying it gives a plan paid off by the date asked, and no later
// than a cent less would.
TEST(PlanDocument, AnExtraGoalAppliesOnTopOfThePlansExtras) {
  Plan plan = MakePlan(200000, 6, 360);
  plan.events = {Extra("2027-01-01", 100, Date{2031, 12, 1}), Extra("2035-01-01", 250)};
  PlanDocument d(plan);
  const GoalQuestion question{GoalKind::ExtraToPayOffBy, {}, {2045, 1, 1}, 0};
  const auto solved = d.Solve(question);
  ASSERT_TRUE(std::holds_alternative<GoalAnswer>(solved));
  const GoalAnswer answer = std::get<GoalAnswer>(solved);
  ASSERT_TRUE(answer.value);
  ASSERT_FALSE(d.ApplyGoal(question, *answer.value));
  const auto worked = d.Work();
  ASSERT_TRUE(std::holds_alternative<PlanDocument::Worked>(worked));
  EXPECT_LE(std::get<PlanDocument::Worked>(worked).run.payoff, (Date{2045, 1, 1}));
  PlanDocument short1 = PlanDocument(plan);
  ASSERT_FALSE(short1.ApplyGoal(question, *answer.value - 0.01));
  EXPECT_GT(std::get<PlanDocument::Worked>(short1.Work()).run.payoff, (Date{2045, 1, 1}));
}

TEST(PlanDocument, OtherGoalsBecomeTheLoansFigures) {
  struct Case {
    GoalKind kind;
    double answer;
    std::function<double(const Plan&)> read;
  };
  const Case cases[] = {
      {GoalKind::LargestLoan, 250000, [](const Plan& p) { return p.loan.amount; }},
      {GoalKind::RateForPayment, 4.125, [](const Plan& p) { return p.loan.annualRatePercent; }},
      {GoalKind::TermForPaymentCap, 420, [](const Plan& p) { return double(p.loan.termMonths); }},
      {GoalKind::LumpSumToPayOffBy, 12345.67,
       [](const Plan& p) { return p.events.empty() ? 0 : p.events[0].amount; }},
  };
  for (const Case& c : cases) {
    Plan plan = MakePlan(200000, 6, 360);
    plan.loan.balance = 150000;
    PlanDocument d(plan);
    ASSERT_FALSE(d.ApplyGoal({c.kind, {2030, 6, 1}, {2045, 1, 1}, 0}, c.answer));
    EXPECT_EQ(c.read(d.Current().plan), c.answer) << int(c.kind);
  }
  // The largest loan is a new loan: no balance of an older one.
  PlanDocument d([] {
    Plan p = MakePlan(200000, 6, 360);
    p.loan.balance = 150000;
    return p;
  }());
  ASSERT_FALSE(d.ApplyGoal({GoalKind::LargestLoan, {}, {}, 3000}, 250000));
  EXPECT_EQ(d.Current().plan.loan.balance, std::nullopt);
}

// What cannot be worked out is a kind naming the scenario, not a throw.
TEST(PlanDocument, PlansThatCannotRunAreProblemsNamingTheScenario) {
  Plan plan = MakePlan(200000, 6, 360);
  plan.events = {{PlanEvent::Kind::LumpSum, {2200, 1, 1}, 1000, true, std::nullopt}};
  PlanDocument d(plan);
  const auto worked = d.Work();
  ASSERT_TRUE(std::holds_alternative<PlanProblem>(worked));
  EXPECT_EQ(std::get<PlanProblem>(worked).kind, Kind::PlanFailed);
  EXPECT_EQ(std::get<PlanProblem>(worked).args.at(0), "Plan");
  // The cause is the calculation's kind with its arguments, for the window to word.
  const Fault afterPayoff(Fault::Kind::EventAfterPayoff, {"lump", "2200-01-01", "2056-12-01"});
  EXPECT_EQ(std::get<PlanProblem>(worked).cause, afterPayoff);
  const auto compared = d.Compare();
  ASSERT_TRUE(std::holds_alternative<PlanProblem>(compared));
  EXPECT_EQ(std::get<PlanProblem>(compared).kind, Kind::TooFewScenarios);
  ASSERT_FALSE(d.AddScenario());
  const PlanProblem notCompared = std::get<PlanProblem>(d.Compare());
  EXPECT_EQ(notCompared.kind, Kind::CompareFailed);
  EXPECT_EQ(notCompared.cause.kind, afterPayoff.kind);
  EXPECT_EQ(notCompared.cause.scenario, "Plan");
}

// A plan stopped only by events dated before its first payment is shown
// without them, those events named by index; other failures show nothing.
TEST(PlanDocument, EarlyEventsAreSetAsideAndTheRestWorkedOut) {
  const PlanEvent earlyLump{PlanEvent::Kind::LumpSum, {2026, 6, 1}, 5000, true, std::nullopt};
  const PlanEvent earlyExtra = Extra("2026-12-01", 75);
  const PlanEvent laterExtra = Extra("2030-01-01", 100);
  const PlanEvent afterPayoff{PlanEvent::Kind::LumpSum, {2200, 1, 1}, 1000, true, std::nullopt};
  const struct {
    const char* name;
    std::vector<PlanEvent> events;
    std::vector<int> early;
    bool restWorked;
  } cases[] = {
      {"none early", {laterExtra}, {}, false},
      {"one early, one later", {earlyLump, laterExtra}, {0}, true},
      {"two early", {earlyLump, earlyExtra}, {0, 1}, true},
      {"early, and the rest fails too", {earlyExtra, afterPayoff}, {0}, false},
  };
  for (const auto& c : cases) {
    Plan plan = MakePlan(200000, 6, 360);
    plan.events = c.events;
    const PlanDocument::EarlyEvents shown = PlanDocument(plan).WorkWithoutEarlyEvents();
    EXPECT_EQ(shown.early, c.early) << c.name;
    ASSERT_EQ(shown.rest.has_value(), c.restWorked) << c.name;
    if (!shown.rest)
      continue;
    // The same figures as the plan typed without the early events.
    Plan kept = plan;
    std::erase_if(kept.events, [](const PlanEvent& e) { return e.date < Date{2027, 1, 1}; });
    const auto alone = PlanDocument(kept).Work();
    ASSERT_TRUE(std::holds_alternative<PlanDocument::Worked>(alone)) << c.name;
    const PlanResult& expected = std::get<PlanDocument::Worked>(alone).run;
    EXPECT_EQ(shown.rest->run.payoff, expected.payoff) << c.name;
    EXPECT_EQ(shown.rest->run.totalInterest, expected.totalInterest) << c.name;
    EXPECT_EQ(shown.rest->run.rows.size(), expected.rows.size()) << c.name;
  }
}

TEST(PlanDocument, MadeFromReadScenariosOnlyWithinTheRules) {
  Scenario a{"a", MakePlan(200000, 6, 360), {}};
  Scenario b = a;
  EXPECT_TRUE(PlanDocument::Make({a, b}, 0, std::nullopt) == std::nullopt); // one name twice
  b.name = "b";
  EXPECT_FALSE(PlanDocument::Make({a, b}, 2, std::nullopt));
  EXPECT_FALSE(PlanDocument::Make({a, b}, 0, 1001));
  EXPECT_FALSE(PlanDocument::Make({}, 0, std::nullopt));
  b.costs.upfront.pointsPercent = 150;
  EXPECT_FALSE(PlanDocument::Make({a, b}, 0, std::nullopt));
  b.costs.upfront.pointsPercent = 1;
  const auto made = PlanDocument::Make({a, b}, 1, 20);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->CurrentIndex(), 1);
  EXPECT_EQ(made->HorizonYears(), 20);
}

// A loan partly paid: the disclosure, the costs paid at closing and the cost
// if kept are all worked out on the loan the payments repay, its balance.
TEST(PlanDocument, OffersCountTheirCostsOnTheBalanceTheyRepay) {
  Plan plan = MakePlan(200000, 6, 360);
  plan.loan.balance = 150000;
  PlanDocument d(plan);
  ASSERT_FALSE(d.SetNumber(PlanField::Points, 2));
  ASSERT_FALSE(d.SetNumber(PlanField::Prepaid, 1000));
  ASSERT_FALSE(d.AddScenario());
  const auto compared = d.Compare();
  ASSERT_TRUE(std::holds_alternative<Comparison>(compared));
  const ScenarioFigures& f = std::get<Comparison>(compared).scenarios[0];
  const double upfront = 0.02 * 150000 + 1000;
  EXPECT_NEAR(f.disclosure.amountFinanced, 150000 - upfront, 0.005);
  EXPECT_NEAR(f.totalPaid, upfront + f.run.totalPaid + f.mi.total, 0.005);
}

} // namespace
} // namespace tarvelo
