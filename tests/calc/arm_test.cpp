// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Adjustable rates: the worst case a lender discloses, an index path under
// the note's rounding, caps and floor, and the disclosure of a variable-rate
// offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "calc/arm.h"
#include "calc/failure.h"
#include "tests/support/plans.h"

namespace tarvelo {
namespace {

using testsupport::MakePlan;

Date D(const char* iso) {
  return *ParseIsoDate(iso);
}

int64_t R(double percent) {
  return RateUnits(percent);
}

// The handbook's note below: margin 2.25 %, 2 % caps, 5 % over the initial rate at most.
ArmTerms HandbookTerms() {
  ArmTerms t;
  t.margin = R(2.25);
  t.initialCap = t.periodicCap = R(2);
  t.lifetimeCap = R(5);
  return t;
}

// CFPB, Consumer Handbook on Adjustable-Rate Mortgages (the CHARM booklet),
// worst-case example: 216,000 over 30 years at 3 % for 5 years, then the
// 1-year index + 2.25 % margin, 2 % caps, 8 % maximum. The rate goes
// 3 → 5 → 7 → 8 % and the monthly payment 910.66, 1,122.64, 1,349.95, 1,467.45.
TEST(ArmWorstCase, ConsumerHandbookExample) {
  const Plan plan = MakePlan(216000, 3, 360);
  const ArmTerms t = HandbookTerms();
  const std::vector<ArmChange> changes = ArmRates(plan, t, {});
  ASSERT_EQ(changes.size(), 25u); // years 6 to 30
  EXPECT_EQ(changes[0].date, D("2032-01-01"));
  EXPECT_EQ(changes[0].rate, R(5));
  EXPECT_EQ(changes[1].rate, R(7));
  for (size_t k = 2; k < changes.size(); ++k)
    EXPECT_EQ(changes[k].rate, R(8)) << k;

  const PlanResult run = RunPlan(WithArm(plan, changes));
  ASSERT_EQ(run.rows.size(), 360u);
  const struct {
    int row;
    double rate, payment;
  } expect[] = {{0, 3, 910.66},   {59, 3, 910.66},  {60, 5, 1122.64},
                {72, 7, 1349.95}, {84, 8, 1467.45}, {358, 8, 1467.45}};
  for (const auto& e : expect) {
    EXPECT_DOUBLE_EQ(run.rows[e.row].ratePercent, e.rate) << e.row;
    EXPECT_DOUBLE_EQ(run.rows[e.row].payment, e.payment) << e.row;
  }
  EXPECT_NEAR(run.rows.back().balance, 0, 1e-9);
}

// One adjustment from 5 %, margin 2.25 %, the index given; each row a rule
// of the note: the rounding direction and step, the caps both ways, the
// floor and the lifetime ceiling.
struct IndexCase {
  const char* what;
  double index;
  ArmTerms::Round round;
  double step, cap, floor, lifetime;
  double expect;
};

class ArmIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(ArmIndex, FirstAdjustment) {
  const IndexCase& c = GetParam();
  ArmTerms t;
  t.margin = R(2.25);
  t.round = c.round;
  t.step = R(c.step);
  t.initialCap = R(c.cap);
  t.floor = R(c.floor);
  t.lifetimeCap = R(c.lifetime);
  t.firstChangeMonths = 12;
  const std::vector<ArmChange> out =
      ArmRates(MakePlan(100000, 5, 24), t, {{D("2026-06-01"), R(c.index)}});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].rate, R(c.expect)) << c.what;
}

using Rd = ArmTerms::Round;
INSTANTIATE_TEST_SUITE_P(
    Rules, ArmIndex,
    ::testing::Values(
        IndexCase{"nearest eighth below the half", 1.06, Rd::Nearest, 0.125, 0, 0, 0, 3.25},
        IndexCase{"nearest eighth at the half goes up", 1.0625, Rd::Nearest, 0.125, 0, 0, 0, 3.375},
        IndexCase{"up to the eighth", 1.001, Rd::Up, 0.125, 0, 0, 0, 3.375},
        IndexCase{"down to the eighth", 1.124, Rd::Down, 0.125, 0, 0, 0, 3.25},
        IndexCase{"a quarter step", 1.13, Rd::Nearest, 0.25, 0, 0, 0, 3.5},
        IndexCase{"no rounding", 1.0301, Rd::Nearest, 0, 0, 0, 0, 3.2801},
        IndexCase{"already on the step", 1.5, Rd::Up, 0.125, 0, 0, 0, 3.75},
        IndexCase{"capped rise", 6, Rd::Nearest, 0.125, 2, 0, 0, 7},
        IndexCase{"capped fall", 0, Rd::Nearest, 0.125, 2, 0, 0, 3},
        IndexCase{"floor", 0, Rd::Nearest, 0.125, 0, 2.75, 0, 2.75},
        IndexCase{"lifetime ceiling", 6, Rd::Nearest, 0.125, 0, 0, 3, 8},
        IndexCase{"lifetime ceiling under the cap", 6, Rd::Nearest, 0.125, 5, 0, 1, 6}));

TEST(ArmPath, EachAdjustmentTakesTheLatestIndexBeforeIt) {
  ArmTerms t;
  t.margin = R(2);
  t.firstChangeMonths = 12;
  t.everyMonths = 6;
  t.initialCap = t.periodicCap = R(1);
  const Plan plan = MakePlan(100000, 4, 36);
  const std::vector<ArmChange> out = ArmRates(
      plan, t, {{D("2027-06-01"), R(3)}, {D("2028-01-01"), R(5)}, {D("2028-07-02"), R(0.5)}});
  // Adjustments on 2028-01-01, 2028-07-01, 2029-01-01, 2029-07-01: the index
  // of 2028-01-01 applies the same day, the one of 2028-07-02 only after.
  ASSERT_EQ(out.size(), 4u);
  const double rates[] = {5, 6, 5, 4};
  for (size_t k = 0; k < out.size(); ++k)
    EXPECT_EQ(out[k].rate, R(rates[k])) << k;
  EXPECT_EQ(out[1].date, D("2028-07-01"));
}

TEST(ArmPath, RefusesWhatCannotBeWorked) {
  const Plan plan = MakePlan(100000, 4, 120);
  ArmTerms t;
  EXPECT_THROW(ArmRates(plan, t, {{D("2040-01-01"), R(3)}}),
               Failure); // none before the first change
  EXPECT_THROW(ArmRates(plan, t, {{D("2027-01-01"), R(3)}, {D("2027-01-01"), R(4)}}), Failure);
  EXPECT_THROW(ArmRates(plan, t, {{D("2027-01-01"), R(101)}}), Failure);
  t.everyMonths = 0;
  EXPECT_THROW(ArmRates(plan, t, {}), Failure);
  t.everyMonths = 12;
  t.margin = -1;
  EXPECT_THROW(ArmRates(plan, t, {}), Failure);
}

// The rates checked on random notes against the rule worked in plain exact
// decimal: the candidate multiples of the step around index + margin, the
// nearest taken (the higher on a tie), then the caps and the floor.
TEST(ArmPath, RandomNotesAgainstExactDecimal) {
  std::mt19937_64 gen(33);
  std::uniform_int_distribution<int64_t> thousandths(0, 9000); // 0 to 9 %
  for (int trial = 0; trial < 300; ++trial) {
    ArmTerms t;
    t.margin = thousandths(gen) * 100'000 / 3;
    t.step = std::array<int64_t, 3>{0, R(0.125), R(0.25)}[trial % 3];
    t.round = static_cast<ArmTerms::Round>(gen() % 3);
    t.initialCap = R(static_cast<double>(gen() % 6));
    t.periodicCap = R(static_cast<double>(gen() % 3));
    t.lifetimeCap = R(static_cast<double>(gen() % 7));
    t.floor = thousandths(gen) * 100'000 / 4;
    t.firstChangeMonths = 1 + static_cast<int32_t>(gen() % 60);
    t.everyMonths = 1 + static_cast<int32_t>(gen() % 24);
    Plan plan = MakePlan(100000, static_cast<double>(thousandths(gen)) / 1000, 120);
    std::vector<IndexValue> path;
    for (int m = 0; m < 120; m += 1 + static_cast<int>(gen() % 9))
      path.push_back({plan.firstPayment.AddMonths(m), thousandths(gen) * 100'000});

    const std::vector<ArmChange> got = ArmRates(plan, t, path);
    int64_t rate = RateUnits(plan.loan.annualRatePercent);
    const int64_t top = t.lifetimeCap ? rate + t.lifetimeCap : R(100);
    size_t k = 0;
    for (int m = t.firstChangeMonths; m < 120; m += t.everyMonths, ++k) {
      ASSERT_LT(k, got.size());
      const Date when = plan.firstPayment.AddMonths(m);
      int64_t index = -1;
      for (const IndexValue& v : path)
        if (!(when < v.date))
          index = v.rate;
      const int64_t full = index + t.margin;
      int64_t pick = full;
      if (t.step) {
        const int64_t below = full - (full % t.step), above = below == full ? full : below + t.step;
        if (t.round == ArmTerms::Round::Up)
          pick = above;
        else if (t.round == ArmTerms::Round::Down)
          pick = below;
        else
          pick = (full - below) * 2 >= t.step && above != full ? above : below;
      }
      const int64_t cap = k == 0 ? t.initialCap : t.periodicCap;
      if (cap) {
        pick = std::min(pick, rate + cap);
        pick = std::max(pick, rate - cap);
      }
      pick = std::min(std::max(pick, std::min(t.floor, top)), top);
      ASSERT_EQ(got[k].rate, pick) << "trial " << trial << " adjustment " << k;
      rate = pick;
    }
    EXPECT_EQ(k, got.size());
  }
}

// The disclosure of a variable-rate offer assumes the index at consummation
// for the whole term: with the index at 2.75 and a 2.25 margin the handbook's
// loan pays 910.66 for 5 years, then the fully indexed 5 % (the cap allows
// it at once), 1,122.64 for 25 years. The APR of that stream, worked here
// from the published payments; the last payment settles what the cent
// rounding left (2.75 less here).
TEST(ArmDisclosure, IndexAtConsummationForTheWholeTerm) {
  const Plan plan = MakePlan(216000, 3, 360);
  const ArmTerms t = HandbookTerms();
  const Disclosure d = ArmDisclosure(plan, t, R(2.75), {});
  std::vector<AprPayment> stream = RegularPayments(910.66, 60);
  for (AprPayment p : RegularPayments(1122.64, 300)) {
    p.periods += 60;
    stream.push_back(p);
  }
  EXPECT_NEAR(d.apr, ActuarialApr(216000, stream, 12), 5e-5);
  EXPECT_NEAR(d.financeCharge, 60 * 910.66 + 300 * 1122.64 - 216000, 3);

  // Points move it the way a fixed loan's do; a higher index at consummation
  // raises it.
  UpfrontCosts points;
  points.pointsPercent = 1;
  EXPECT_GT(ArmDisclosure(plan, t, R(2.75), points).apr, d.apr + 0.05);
  EXPECT_GT(ArmDisclosure(plan, t, R(3.75), {}).apr, d.apr + 0.5);
}

} // namespace
} // namespace tarvelo
