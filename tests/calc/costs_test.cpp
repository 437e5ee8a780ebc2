// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/costs.h"
#include "tests/calc/loans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/failure.h"
#include "calc/format.h"

namespace tarvelo {
namespace {

std::string M(double v) {
  return FormatReal("%0.2f", v);
}

OwnershipCosts SampleOwning() {
  OwnershipCosts o;
  o.miPerMonth = 82.35;
  o.homePrice = 180000;
  o.taxPerYear = 206.13 * 12; // the form's escrow, all of it counted as tax here
  return o;
}

TEST(ClosingDisclosureSampleTest, TotalInterestPercentageAndInsuranceYears) {
  const Plan p = DisclosureSampleLoan();
  const PlanResult run = RunPlan(p);
  EXPECT_EQ(M(run.payment), "761.78");
  const MiSchedule mi = MortgageInsurance(p, run, run, SampleOwning());
  // The form's projected payments carry insurance in years 1-7 and none in 8-30.
  EXPECT_GT(mi.lastRow, 72);
  EXPECT_LE(mi.lastRow, 84);
  // Its estimated total monthly payment for years 1-7.
  EXPECT_EQ(M(TrueMonthlyCost(p, run, mi, SampleOwning())), "1050.26");
  std::vector<double> stream;
  for (size_t k = 0; k < run.rows.size(); ++k)
    stream.push_back(run.rows[k].payment + mi.perRow[k]);
  UpfrontCosts upfront;
  upfront.prepaidInterest = 279.04;
  const Disclosure d = Disclose(p.loan.amount, stream, run.totalInterest, upfront);
  // The form's TIP, 69.46 % (it shows two decimals).
  EXPECT_EQ(FormatReal("%0.2f", d.tip), "69.46");
}

TEST(MiEndTest, ParsesTheScriptedForms) {
  EXPECT_EQ(ParseMiEnd("78")->kind, MiEnd::Automatic78);
  EXPECT_EQ(ParseMiEnd("80")->kind, MiEnd::Request80);
  EXPECT_EQ(ParseMiEnd("never")->kind, MiEnd::Never);
  EXPECT_EQ(ParseMiEnd("120")->kind, MiEnd::AfterPayments);
  EXPECT_EQ(ParseMiEnd("120")->payments, 120);
  for (const char* bad : {"", "-1", "7.5", "1e3", "9999999", "Never", " 80"})
    EXPECT_FALSE(ParseMiEnd(bad)) << bad;
}

// 200,000 at 6 % for 30 years on a 210,000 home: insurance 100 a month.
struct MiCase {
  std::string rule;
  double extra; // from the first payment
  int lastRow;
};

class MiRuleTest : public ::testing::TestWithParam<MiCase> {};

TEST_P(MiRuleTest, EndsWhereTheRuleSays) {
  Plan p;
  p.loan.amount = 200000;
  p.loan.annualRatePercent = 6;
  p.loan.termMonths = 360;
  p.firstPayment = {2025, 1, 1};
  if (GetParam().extra > 0) {
    PlanEvent e;
    e.kind = PlanEvent::Kind::ExtraChange;
    e.date = p.firstPayment;
    e.amount = GetParam().extra;
    p.events.push_back(e);
  }
  OwnershipCosts o;
  o.miPerMonth = 100;
  o.homePrice = 210000;
  o.miEnds = *ParseMiEnd(GetParam().rule);
  const PlanResult run = RunPlan(p);
  const PlanResult original = RunPlan(OriginalPlan(p));
  const MiSchedule mi = MortgageInsurance(p, run, original, o);
  EXPECT_EQ(mi.lastRow, GetParam().lastRow);
  EXPECT_EQ(M(mi.total), M(100.0 * GetParam().lastRow));
  if (mi.lastRow > 0) {
    EXPECT_EQ(mi.ends, run.rows[size_t(mi.lastRow - 1)].date);
    // The row that ends it reaches the threshold; the one before did not.
    const double value = 210000;
    if (GetParam().rule == "78" && GetParam().extra == 0) {
      EXPECT_LE(original.rows[size_t(mi.lastRow - 1)].balance, 0.78 * value);
      EXPECT_GT(original.rows[size_t(mi.lastRow - 2)].balance, 0.78 * value);
    }
    if (GetParam().rule == "80") {
      EXPECT_LE(run.rows[size_t(mi.lastRow - 1)].balance, 0.80 * value);
      EXPECT_GT(run.rows[size_t(mi.lastRow - 2)].balance, 0.80 * value);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MiRuleTest,
    ::testing::Values(
        // 78 % of 210,000 is 163,800, reached on the original schedule in month
        // 130 (worked apart, month by month at 1,199.10 with interest to the cent).
        MiCase{"78", 0, 130},
        // Extras do not move the automatic date: it follows the original schedule.
        MiCase{"78", 500, 130},
        // 80 % is 168,000: month 119 without extras, month 42 with 500 more a month.
        MiCase{"80", 0, 119}, MiCase{"80", 500, 42},
        // Never: every payment; after N: the first N.
        MiCase{"never", 0, 360}, MiCase{"24", 0, 24}, MiCase{"0", 0, 0}));

TEST(MiRuleTest, StopsAtTheMidpointOfTheTermAtTheLatest) {
  // At 12 % over 30 years a 100 % loan reaches 78 % only in year 22.
  Plan p;
  p.loan.amount = 100000;
  p.loan.annualRatePercent = 12;
  p.loan.termMonths = 360;
  p.firstPayment = {2025, 1, 1};
  OwnershipCosts o;
  o.miRatePercent = 0.6; // a year, of the amount: 50.00 a month
  const PlanResult run = RunPlan(p);
  const MiSchedule mi = MortgageInsurance(p, run, run, o);
  EXPECT_EQ(mi.lastRow, 180);
  EXPECT_EQ(mi.ends.Iso(), "2039-12-01");
  EXPECT_EQ(M(mi.perRow[0]), "50.00");
}

TEST(MiRuleTest, NoneWhenTheLoanStartsBelowTheThreshold) {
  Plan p = DisclosureSampleLoan();
  OwnershipCosts o;
  o.miPerMonth = 50;
  o.homePrice = 250000; // 64.8 % to start with
  const PlanResult run = RunPlan(p);
  const MiSchedule mi = MortgageInsurance(p, run, run, o);
  EXPECT_EQ(mi.lastRow, 0);
  EXPECT_FALSE(mi.ends.IsValid());
  EXPECT_EQ(M(TrueMonthlyCost(p, run, mi, o)), "761.78");
}

TEST(CostsTest, RefusesHostileCosts) {
  const Plan p = DisclosureSampleLoan();
  const PlanResult run = RunPlan(p);
  for (double bad : {-1.0, std::nan(""), 1e300}) {
    OwnershipCosts o;
    o.taxPerYear = bad;
    EXPECT_THROW(MortgageInsurance(p, run, run, o), Failure);
  }
  OwnershipCosts o;
  o.miRatePercent = 101;
  EXPECT_THROW(MortgageInsurance(p, run, run, o), Failure);
  EXPECT_THROW(CostIfKept(p, run, {}, {}, 0), Failure);
}

TEST(CostsTest, BiweeklyCostsComeToTheMonth) {
  Plan p = DisclosureSampleLoan();
  p.frequency = Frequency::Biweekly;
  const PlanResult run = RunPlan(p);
  OwnershipCosts o;
  o.hoaPerMonth = 130;
  o.taxPerYear = 2600;
  const MiSchedule mi = MortgageInsurance(p, run, run, o);
  EXPECT_NEAR(TrueMonthlyCost(p, run, mi, o), run.payment * 26 / 12 + 130 + 2600.0 / 12, 0.006);
  const std::vector<CostRow> rows = CostColumns(p, run, mi, o);
  ASSERT_EQ(rows.size(), run.rows.size());
  EXPECT_EQ(M(rows[0].hoa), "60.00");
  EXPECT_EQ(M(rows[0].tax), "100.00");
  EXPECT_EQ(M(rows[0].total), M(run.rows[0].payment + 160));
}

TEST(CostIfKeptTest, PaymentsFeesAndTheBalanceLeft) {
  const Plan p = DisclosureSampleLoan();
  const PlanResult run = RunPlan(p);
  ScenarioCosts c;
  c.upfront.pointsPercent = 1; // 1,620
  c.upfront.prepaid = 500;
  c.upfront.other = 1000;
  c.owning.miPerMonth = 82.35;
  c.owning.homePrice = 180000;
  c.owning.taxPerYear = 3000; // not the loan's: left out
  const MiSchedule mi = MortgageInsurance(p, run, run, c.owning);
  // Five years: 60 payments and 60 insurance payments, plus the balance after the 60th.
  const double expected = 3120 + 60 * 761.78 + 60 * 82.35 + run.rows[59].balance;
  EXPECT_EQ(M(CostIfKept(p, run, mi, c, 5)), M(expected));
  // Kept past the payoff: everything paid, nothing owed.
  EXPECT_EQ(M(CostIfKept(p, run, mi, c, 40)), M(3120 + run.totalPaid + mi.total));
}

TEST(PaybackTest, MonthsUntilTheSavingRepaysThePoints) {
  EXPECT_EQ(PaybackMonths(2000, 50), 40);
  EXPECT_EQ(PaybackMonths(2000, 49.99), 41);
  EXPECT_EQ(PaybackMonths(0, 50), 0);
  EXPECT_EQ(PaybackMonths(2000, 0), std::nullopt);
  EXPECT_EQ(PaybackMonths(2000, -10), std::nullopt);
}

} // namespace
} // namespace tarvelo
