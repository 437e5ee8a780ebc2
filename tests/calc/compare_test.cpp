// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/compare.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/failure.h"
#include "calc/format.h"

namespace tarvelo {
namespace {

std::string M(double v) {
  return FormatReal("%0.2f", v);
}

Scenario Offer(const std::string& name, double rate, double points, int termMonths = 360) {
  Scenario s;
  s.name = name;
  s.plan.loan.amount = 300000;
  s.plan.loan.annualRatePercent = rate;
  s.plan.loan.termMonths = termMonths;
  s.plan.firstPayment = {2026, 1, 1};
  s.costs.upfront.pointsPercent = points;
  s.costs.upfront.prepaid = 1200;
  s.costs.upfront.other = 2500;
  s.costs.owning.taxPerYear = 3600;
  s.costs.owning.insurancePerYear = 1200;
  return s;
}

TEST(CompareTest, PointsForALowerRatePayBackOverTime) {
  // No points at 6.5 % against 2 points (6,000) for 6 %.
  const Comparison c = Compare({Offer("plain", 6.5, 0), Offer("points", 6.0, 2)}, 20);
  ASSERT_EQ(c.horizons, (std::vector<int>{5, 7, 10, 20}));
  const ScenarioFigures& plain = c.scenarios[0];
  const ScenarioFigures& points = c.scenarios[1];
  EXPECT_EQ(M(plain.payment), "1896.20");
  EXPECT_EQ(M(points.payment), "1798.65");
  EXPECT_EQ(M(points.monthlyCost), M(1798.65 + 400));
  // 6,000 over a saving of 97.55 a month: 62 months.
  EXPECT_EQ(points.paybackMonths, 62);
  EXPECT_FALSE(plain.paybackMonths);
  // The points only pay once the loan is kept long enough.
  EXPECT_EQ(c.cheapest, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_LT(points.disclosure.apr, plain.disclosure.apr);
  EXPECT_GT(points.disclosure.apr, 6.0);
  // Cumulative costs cross once: the points scenario starts dearer.
  ASSERT_FALSE(c.crossovers.empty());
  const Crossover& x = c.crossovers[0];
  EXPECT_EQ(x.what, Crossover::CumulativeCost);
  EXPECT_EQ(x.ahead, 1);
  EXPECT_EQ(x.behind, 0);
  EXPECT_GT(x.date, Date({2026, 1, 1}));
  EXPECT_LT(x.date, Date({2032, 1, 1}));
}

TEST(CompareTest, ShorterTermCheaperLaterAndBalancesCross) {
  // 15 years at 5.5 % against 30 years at 6.5 %: balances never cross (the
  // shorter falls faster from the same start), costs cross early.
  const Comparison c = Compare({Offer("thirty", 6.5, 0), Offer("fifteen", 5.5, 0, 180)});
  EXPECT_EQ(c.scenarios[1].payoff.Iso(), "2040-12-01");
  for (const Crossover& x : c.crossovers)
    EXPECT_NE(x.what, Crossover::Balance);
  EXPECT_EQ(c.cheapest, (std::vector<int>{1, 1, 1}));
}

TEST(CompareTest, SummaryLines) {
  const Comparison c = Compare({Offer("A", 6.5, 0), Offer("B", 6.0, 2)});
  const std::string s = CompareSummary(c);
  for (const char* line :
       {"A.payment=1896.20\n", "B.payment=1798.65\n", "A.monthly_cost=2296.20\n",
        "A.payoff_date=2055-12-01\n", "A.mi_ends=none\n", "B.payback_months=62\n",
        "cheapest_at_5y=B\n", "cheapest_at_7y=B\n", "cheapest_at_10y=B\n"})
    EXPECT_NE(s.find(line), std::string::npos) << line << s;
  for (const char* key :
       {"apr", "finance_charge", "amount_financed", "total_of_payments", "tip", "total_interest",
        "total_paid", "cost_at_5y", "cost_at_7y", "cost_at_10y"}) {
    EXPECT_NE(s.find(std::string("A.") + key + "="), std::string::npos) << key;
    EXPECT_NE(s.find(std::string("B.") + key + "="), std::string::npos) << key;
  }
  // The APR has three decimals; amount financed is the loan less the finance charges.
  EXPECT_NE(s.find("A.amount_financed=298800.00\n"), std::string::npos) << s;
  EXPECT_NE(s.find("B.amount_financed=292800.00\n"), std::string::npos) << s;
  const size_t apr = s.find("A.apr=");
  EXPECT_EQ(s.find('\n', apr) - s.find('.', apr + 6), 4u) << s;
}

// Each refusal is the calculation's kind with its arguments; a scenario's own
// fault names the scenario.
TEST(CompareTest, RefusesBadSets) {
  using Kind = Fault::Kind;
  const auto fault = [](const std::vector<Scenario>& scenarios, std::optional<int> years) {
    try {
      Compare(scenarios, years);
    } catch (const Failure& e) {
      return e.fault();
    }
    return Fault(Kind::Said, {"(compared)"});
  };
  const Scenario a = Offer("A", 6, 0);
  EXPECT_EQ(fault({a}, {}), Fault(Kind::ScenarioCount, {"2", "4"}));
  EXPECT_EQ(fault({a, Offer("B", 6, 0), Offer("C", 6, 0), Offer("D", 6, 0), Offer("E", 6, 0)}, {}),
            Fault(Kind::ScenarioCount, {"2", "4"}));
  EXPECT_EQ(fault({a, Offer("A", 5, 0)}, {}), Fault(Kind::ScenarioNamedTwice, {"A"}));
  for (const char* name : {"", "a.b", "a=b", "two words", "line\n"})
    EXPECT_EQ(fault({a, Offer(name, 5, 0)}, {}), Fault(Kind::ScenarioName)) << name;
  for (int years : {0, 1001})
    EXPECT_EQ(fault({a, Offer("B", 5, 0)}, years), Fault(Kind::YearsKeptOutOfRange, {"1", "1000"}))
        << years;
  Scenario bad = Offer("B", 5, 0);
  bad.plan.loan.termMonths = 0;
  EXPECT_EQ(fault({a, bad}, {}), Fault(Kind::TermTooShort, {}, "B"));
  // Told in English as a scripted run prints it.
  try {
    Compare({a, bad});
    ADD_FAILURE() << "no failure";
  } catch (const Failure& e) {
    EXPECT_STREQ(e.what(), "B: The term must be at least 1 month");
  }
}

} // namespace
} // namespace tarvelo
