// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plans to the cent as a lender works them: decimal cents, the rounding rules,
// the annuity at any rate, the conventions of payments from the monthly one,
// mortgage insurance after a rate change, and the closing date's per-diem
// interest and odd first period.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <tuple>

#include "calc/apr.h"
#include "calc/cents.h"
#include "calc/compare.h"
#include "calc/costs.h"
#include "calc/failure.h"
#include "calc/format.h"
#include "calc/goalseek.h"
#include "calc/plan.h"
#include "tests/support/plans.h"

namespace tarvelo {
namespace {

using testsupport::MakePlan;

Date D(const char* iso) {
  return *ParseIsoDate(iso);
}

int64_t C(double dollars) {
  return std::llround(dollars * 100);
}

// ------------------------------------------------------------ half cents

// Ties quoted in the issue this was built for, worked by hand in decimal:
// 150,000 × 4.241 % / 12 = 530.125; 435,000 × 1.162 % / 12 = 421.225;
// 2 % of 1,925,625.25 = 38,512.505. Each rule settles the half its own way.
struct TieCase {
  Rounding rule;
  std::string interest, premium, points;
};

class HalfCentTies : public ::testing::TestWithParam<TieCase> {};

TEST_P(HalfCentTies, SettleByTheRule) {
  const TieCase& c = GetParam();
  Plan p = MakePlan(150000, 4.241, 360, "2027-01-01", Frequency::Monthly, false, c.rule);
  EXPECT_EQ(PlanMoney(RunPlan(p).rows[0].interest), c.interest);
  OwnershipCosts o;
  o.miRatePercent = 1.162;
  EXPECT_EQ(PlanMoney(o.MiMonthly(435000, c.rule)), c.premium);
  UpfrontCosts up;
  up.pointsPercent = 2;
  EXPECT_EQ(PlanMoney(up.Points(1925625.25, c.rule)), c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HalfCentTies,
    ::testing::Values(TieCase{Rounding::Lender, "530.13", "421.23", "38512.51"},
                      TieCase{Rounding::LenderHalfEven, "530.12", "421.22", "38512.50"},
                      TieCase{Rounding::LenderDown, "530.12", "421.22", "38512.50"}));

TEST(HalfCentTies, ZeroRatePaymentIsTheDecimalQuotient) {
  // 828,457.62 / 12 = 69,038.135.
  EXPECT_EQ(PlanMoney(RunPlan(MakePlan(828457.62, 0, 12)).payment), "69038.14");
  EXPECT_EQ(PlanMoney(RunPlan(MakePlan(828457.62, 0, 12, "2027-01-01", Frequency::Monthly, false,
                                       Rounding::LenderHalfEven))
                          .payment),
            "69038.14"); // 3 is odd: the half goes up to the even 4
  EXPECT_EQ(PlanMoney(RunPlan(MakePlan(828457.62, 0, 12, "2027-01-01", Frequency::Monthly, false,
                                       Rounding::LenderDown))
                          .payment),
            "69038.13");
}

TEST(HalfCentTies, AmountFinancedAfterPointsAgreesWithTheTotals) {
  // Points in cents leave 1,887,112.74 financed; the total paid and the cost
  // if kept ten years add the same cents for a loan repaid within them.
  Scenario a{"a", MakePlan(1925625.25, 6, 96), {}};
  a.costs.upfront.pointsPercent = 2;
  Scenario b{"b", MakePlan(1925625.25, 6.5, 96), {}};
  const Comparison c = Compare({a, b});
  EXPECT_EQ(PlanMoney(c.scenarios[0].disclosure.amountFinanced), "1887112.74");
  for (const ScenarioFigures& f : c.scenarios)
    EXPECT_EQ(PlanMoney(f.totalPaid), PlanMoney(f.costIfKept[2])) << f.name;
}

TEST(Rounding, NamesReadBack) {
  for (Rounding r : kRoundings)
    EXPECT_EQ(ParseRounding(RoundingName(r)), r);
  for (Frequency f : kFrequencies)
    EXPECT_EQ(ParseFrequency(FrequencyName(f)), f);
  EXPECT_FALSE(ParseRounding("half-even"));
  EXPECT_FALSE(ParseFrequency("fortnightly"));
}

TEST(Rounding, QuotientsBothSigns) {
  struct Q {
    int64_t num, den;
    Rounding rule;
    int64_t want;
  };
  for (const Q& q : {Q{5, 2, Rounding::Lender, 3}, Q{-5, 2, Rounding::Lender, -3},
                     Q{5, 2, Rounding::LenderHalfEven, 2}, Q{7, 2, Rounding::LenderHalfEven, 4},
                     Q{-7, 2, Rounding::LenderHalfEven, -4}, Q{9, 4, Rounding::LenderDown, 2},
                     Q{-9, 4, Rounding::LenderDown, -2}, Q{11, 4, Rounding::LenderHalfEven, 3}})
    EXPECT_EQ(RoundQuotient(q.num, q.den, q.rule), q.want) << q.num << "/" << q.den;
  EXPECT_THROW(RoundQuotient(static_cast<__int128>(INT64_MAX) * 4, 2, Rounding::Lender), Failure);
}

// ------------------------------------------- every row against exact decimal

// The lender's rows worked again here in integers: interest = balance × rate
// units / (10^10 × payments a year), rounded once by the rule; the payment is the plan's
// (an annuity, checked apart); the last row pays what is owed.
void ExpectRowsExact(const Plan& p) {
  const PlanResult r = RunPlan(p);
  const int64_t units = std::llround(p.loan.annualRatePercent * 1e8);
  const __int128 den = static_cast<__int128>(10'000'000'000LL) * PaymentsPerYear(p.frequency);
  int64_t balance = C(p.loan.amount);
  const int64_t payment = C(r.payment);
  for (size_t k = 0; k < r.rows.size(); ++k) {
    const __int128 num = static_cast<__int128>(balance) * units;
    int64_t interest = static_cast<int64_t>(num / den);
    const __int128 twice = 2 * (num % den);
    if (p.rounding == Rounding::Lender ? twice >= den
        : p.rounding == Rounding::LenderHalfEven
            ? twice > den || (twice == den && interest % 2 == 1)
            : false)
      ++interest;
    const bool last = k + 1 == r.rows.size();
    const int64_t paid = last ? balance + interest : payment;
    ASSERT_EQ(C(r.rows[k].interest), interest) << "row " << k + 1;
    ASSERT_EQ(C(r.rows[k].payment), paid) << "row " << k + 1;
    balance += interest - paid;
    ASSERT_EQ(C(r.rows[k].balance), balance) << "row " << k + 1;
  }
  EXPECT_EQ(balance, 0);
  if (p.frequency == Frequency::Monthly) {
    EXPECT_EQ(static_cast<int>(r.rows.size()), p.loan.termMonths);
  }
}

TEST(LenderRows, RandomLoansEqualExactDecimal) {
  std::mt19937_64 rng(20261217);
  const Rounding rules[] = {Rounding::Lender, Rounding::LenderHalfEven, Rounding::LenderDown};
  for (int n = 0; n < 120; ++n) {
    const double amount = static_cast<double>(1'000'00 + rng() % 2'000'000'00) / 100;
    const double rate = static_cast<double>(rng() % 15'000'000) / 1'000'000; // six decimals
    const int32_t months = 12 * static_cast<int32_t>(1 + rng() % 40);
    const Frequency f = kFrequencies[rng() % std::size(kFrequencies)];
    const Plan p = MakePlan(amount, rate, months, "2027-01-01", f, false, rules[n % 3]);
    SCOPED_TRACE(FormatReal("%.2f", amount) + " at " + FormatReal("%.6f", rate) + " over " +
                 std::to_string(months) + " " + std::string(FrequencyName(f)) + " " +
                 std::string(RoundingName(p.rounding)));
    ExpectRowsExact(p);
  }
}

TEST(LenderRows, BuiltHalfCentTiesEqualExactDecimal) {
  // A rate of r thousandths of a percent charges a half cent on the first
  // balance B (in cents) when B × r ≡ 600,000 (mod 1,200,000); with r prime
  // to 1,200,000, B = 600,000 × r⁻¹ plus any multiple of 1,200,000.
  std::mt19937_64 rng(4241);
  int ties = 0;
  for (int n = 0; ties < 60 && n < 10000; ++n) {
    const int64_t r = 1 + static_cast<int64_t>(rng() % 12000);
    if (r % 2 == 0 || r % 3 == 0 || r % 5 == 0)
      continue;
    int64_t inverse = 0, next = 1, m = 1'200'000, a = r;
    while (a != 0) { // extended Euclid: inverse × r ≡ 1 (mod 1,200,000)
      const int64_t q = m / a;
      std::tie(inverse, next) = std::make_tuple(next, inverse - q * next);
      std::tie(m, a) = std::make_tuple(a, m - q * a);
    }
    inverse = (inverse % 1'200'000 + 1'200'000) % 1'200'000;
    const int64_t b = 600'000 * inverse % 1'200'000 + 1'200'000 * int64_t(1 + rng() % 100);
    const Rounding rule = ties % 2 ? Rounding::Lender : Rounding::LenderHalfEven;
    const Plan p = MakePlan(static_cast<double>(b) / 100, static_cast<double>(r) / 1000, 360,
                            "2027-01-01", Frequency::Monthly, false, rule);
    SCOPED_TRACE(std::to_string(b) + " cents at " + std::to_string(r) + " thousandths");
    ExpectRowsExact(p);
    ++ties;
  }
  EXPECT_EQ(ties, 60);
}

// --------------------------------------------------- the annuity at any rate

// The annuity worked out as the sum it is: the payment that the discount
// factors of every period bring back to the amount, at long double.
long double SummedAnnuity(long double amount, long double i, int64_t n) {
  long double factor = 0, v = 1;
  for (int64_t k = 0; k < n; ++k) {
    v /= 1 + i;
    factor += v;
  }
  return amount / factor;
}

TEST(Annuity, ToTheCentAtAnyRate) {
  // 2,000,000 at 0.0732 % over 40 years pays 4,228.09 (the first-order
  // approximation said 4,228.69); weekly at 0.317 %, 1,023.82 in 2,080 payments.
  EXPECT_EQ(PlanMoney(RunPlan(MakePlan(2000000, 0.0732, 480)).payment), "4228.09");
  const PlanResult weekly = RunPlan(MakePlan(2000000, 0.317, 480, "2027-01-01", Frequency::Weekly));
  EXPECT_EQ(PlanMoney(weekly.payment), "1023.82");
  EXPECT_EQ(weekly.payments, 2080);
  for (double rate : {0.0001, 0.0007, 0.003, 0.0731, 0.0733, 0.317, 0.3172, 0.7, 3.0}) {
    for (Frequency f : {Frequency::Monthly, Frequency::SemiMonthly, Frequency::Weekly}) {
      // Exact rounding pays the same annuity, unrounded.
      const PlanResult exact =
          RunPlan(MakePlan(2000000, rate, 480, "2027-01-01", f, false, Rounding::Exact));
      const PlanResult r = RunPlan(MakePlan(2000000, rate, 480, "2027-01-01", f));
      EXPECT_LE(std::fabs(exact.payment - r.payment), 0.005 + 1e-9) << rate;
      const long double want =
          SummedAnnuity(2000000, rate / 100.0L / PaymentsPerYear(f), r.payments);
      EXPECT_LE(std::fabs(r.payment - want), 0.005L + 1e-9L) << rate << " " << FrequencyName(f);
    }
  }
}

TEST(Annuity, MonotoneInTheRate) {
  double previous = 0;
  for (int k = 0; k <= 2000; ++k) {
    const double rate = k * 0.0005; // across the field's 0.0061 % a month switch
    const double payment =
        RunPlan(MakePlan(2000000, rate, 480, "2027-01-01", Frequency::Weekly)).payment;
    ASSERT_GE(payment, previous) << rate;
    previous = payment;
  }
}

TEST(Annuity, GoalFindsTheLowRate) {
  const GoalAnswer a =
      RateForPayment(MakePlan(2000000, 1, 480, "2027-01-01", Frequency::Weekly), 1023.82);
  ASSERT_TRUE(a.value) << Sentence(a.none);
  EXPECT_EQ(FormatReal("%.3f", *a.value), "0.317");
}

// ------------------------------------------------ plans at their limits

TEST(Limits, PaymentRoundedUpUntilItRepays) {
  // At 100 % the annuity rounds to 16,666.67, the month's interest itself;
  // one cent more repays. 12,000 months at 1 to 6 % round the same way.
  const PlanResult hundred = RunPlan(MakePlan(200000, 100, 360));
  EXPECT_EQ(PlanMoney(hundred.payment), "16666.68");
  EXPECT_EQ(hundred.rows.back().balance, 0);
  for (double rate : {1.0, 2.5, 6.0}) {
    const PlanResult r = RunPlan(MakePlan(200000, rate, 12000));
    EXPECT_GT(r.payment, r.rows[0].interest) << rate;
    EXPECT_LE(r.payments, 12000) << rate;
  }
}

TEST(Limits, LumpSumAtAHundredPercentRepays) {
  Plan p = MakePlan(200000, 100, 360);
  PlanEvent lump;
  lump.date = D("2027-01-01");
  lump.amount = 199000;
  p.events.push_back(lump);
  const PlanResult r = RunPlan(p);
  EXPECT_TRUE(r.withoutKnown);
  EXPECT_LT(r.payments, 3);
}

TEST(Limits, PlainLoanThatCannotRunIsNotAvailable) {
  // A balance above the amount: the plain loan's payment, worked out on the
  // amount, never repays it; the plan's extra does.
  for (Rounding rule : {Rounding::Lender, Rounding::Exact}) {
    Plan p = MakePlan(100000, 6, 360, "2027-01-01", Frequency::Monthly, false, rule);
    p.loan.balance = 120000;
    PlanEvent extra;
    extra.kind = PlanEvent::Kind::ExtraChange;
    extra.date = D("2027-01-01");
    extra.amount = 500;
    p.events.push_back(extra);
    const PlanResult r = RunPlan(p);
    EXPECT_EQ(r.rows.back().balance, 0);
    EXPECT_FALSE(r.withoutKnown);
    const std::string summary = PlanSummary(r);
    EXPECT_NE(summary.find("interest_saved=none\nmonths_saved=none\n"), std::string::npos)
        << summary;
  }
}

// ---------------------------------------- payments from the monthly payment

TEST(FromMonthly, SharesOfTheDisclosedMonthlyPayment) {
  struct Case {
    double amount, rate;
    int32_t months;
    bool canadian;
    Frequency f;
    std::string monthly, payment;
  };
  // 500,000 at 5 % over 25 years, compounded semi-annually, pays 2,908.02 a
  // month; Canadian lenders quote 2,908.02 × 12 / 26 = 1,342.16 biweekly and
  // × 12 / 52 = 671.08 weekly (the annuities are 1,340.68 and 670.02).
  // 410,001 at 6.5 % over 30 years pays 2,591.485 21..., disclosed 2,591.49;
  // accelerated biweekly is 2,591.49 / 2 = 1,295.745 → 1,295.75 (halving the
  // unrounded payment gives 1,295.74). 410,003 pays 2,591.497 85..., disclosed
  // 2,591.50; accelerated weekly 647.875 → 647.88 (not 647.87).
  for (const Case& c :
       {Case{500000, 5, 300, true, Frequency::BiweeklyFromMonthly, "2908.02", "1342.16"},
        Case{500000, 5, 300, true, Frequency::WeeklyFromMonthly, "2908.02", "671.08"},
        Case{500000, 5, 300, true, Frequency::Biweekly, "2908.02", "1340.68"},
        Case{500000, 5, 300, true, Frequency::Weekly, "2908.02", "670.02"},
        Case{410001, 6.5, 360, false, Frequency::AcceleratedBiweekly, "2591.49", "1295.75"},
        Case{410003, 6.5, 360, false, Frequency::AcceleratedWeekly, "2591.50", "647.88"}}) {
    Plan p = MakePlan(c.amount, c.rate, c.months, "2027-01-01", c.f);
    p.loan.canadian = c.canadian;
    Plan monthly = p;
    monthly.frequency = Frequency::Monthly;
    EXPECT_EQ(PlanMoney(RunPlan(monthly).payment), c.monthly);
    EXPECT_EQ(PlanMoney(RunPlan(p).payment), c.payment) << FrequencyName(c.f);
  }
}

// ------------------------------------------------------ lump sums, savings

TEST(LowerAndSavings, LowerReamortisesWithinTheTerm) {
  // With an extra and a kept-payment rise to 9 %, the present course never
  // ends on the payment alone; a lowering lump sum re-amortises over the
  // rest of the term (1,525.76), not over an endless course (1,400.91).
  Plan p = MakePlan(200000, 6, 360);
  PlanEvent extra, rise, lump;
  extra.kind = PlanEvent::Kind::ExtraChange;
  extra.date = D("2027-01-01");
  extra.amount = 500;
  rise.kind = PlanEvent::Kind::RateChange;
  rise.date = D("2028-01-01");
  rise.amount = 9;
  rise.keepPayment = true;
  lump.date = D("2029-01-01");
  lump.amount = 1000;
  lump.keepPayment = false;
  p.events = {extra, rise, lump};
  const PlanResult r = RunPlan(p);
  EXPECT_EQ(PlanMoney(r.rows[24].payment), "1199.10");
  EXPECT_EQ(PlanMoney(r.rows[25].payment), "1525.76");
}

TEST(LowerAndSavings, SameTermAtAnotherFrequencySavesNoMonth) {
  for (Frequency f : {Frequency::SemiMonthly, Frequency::Biweekly, Frequency::Weekly})
    EXPECT_GE(RunPlan(MakePlan(300000, 6, 360, "2027-01-01", f)).monthsSaved, 0)
        << FrequencyName(f);
  EXPECT_EQ(RunPlan(MakePlan(300000, 6, 360, "2027-01-01", Frequency::SemiMonthly)).monthsSaved, 0);
}

// ------------------------------------------- insurance after a rate change

TEST(Insurance, EndsByTheScheduleInEffect) {
  // 360,000 on a 400,000 home at 6 % rising to 9 % in 2028: the 78 %
  // balance of the schedule re-worked at 9 % falls on 2038-05-01 (the first
  // schedule's: 2035-07-01).
  Plan p = MakePlan(360000, 6, 360);
  OwnershipCosts o;
  o.miRatePercent = 0.5;
  o.homePrice = 400000;
  const PlanResult first = RunPlan(p);
  EXPECT_EQ(MortgageInsurance(p, first, first, o).ends.Iso(), "2035-07-01");
  PlanEvent rise;
  rise.kind = PlanEvent::Kind::RateChange;
  rise.date = D("2028-01-01");
  rise.amount = 9;
  rise.keepPayment = false;
  p.events = {rise};
  EXPECT_EQ(MortgageInsurance(p, RunPlan(p), first, o).ends.Iso(), "2038-05-01");
  // Extras paid do not move it: the rule reads the schedule, not the balance.
  PlanEvent extra;
  extra.kind = PlanEvent::Kind::ExtraChange;
  extra.date = D("2027-01-01");
  extra.amount = 300;
  p.events.insert(p.events.begin(), extra);
  EXPECT_EQ(MortgageInsurance(p, RunPlan(p), first, o).ends.Iso(), "2038-05-01");
}

// ------------------------------------------------- closing and per diem

TEST(PerDiem, ConventionsWorkedByHand) {
  // 100,000 at 6 %: 16.44 a day on actual/365, 493.15 for 30 days and 509.59
  // for 31 (each one product rounded once, not 30 × 16.44 = 493.20); actual
  // /360 charges 500.00 for 30 days; 30/360 counts 2027-01-16 to 2027-02-01
  // as 15 days, 250.00.
  struct Case {
    const char* closing;
    DayCount count;
    std::string amount;
    int64_t days;
  };
  for (const Case& c : {Case{"2027-01-31", DayCount::Actual365, "16.44", 1},
                        Case{"2027-01-02", DayCount::Actual365, "493.15", 30},
                        Case{"2027-01-01", DayCount::Actual365, "509.59", 31},
                        Case{"2027-01-02", DayCount::Actual360, "500.00", 30},
                        Case{"2027-01-16", DayCount::Thirty360, "250.00", 15},
                        Case{"2027-02-01", DayCount::Actual365, "0.00", 0},
                        Case{"2027-02-11", DayCount::Actual365, "-164.38", -10}}) {
    ScenarioCosts costs;
    costs.closing = D(c.closing);
    costs.perDiem = c.count;
    const PrepaidInterest p = PerDiemInterest(MakePlan(100000, 6, 360, "2027-03-01"), costs);
    EXPECT_EQ(PlanMoney(p.amount), c.amount) << c.closing << " " << DayCountName(c.count);
    EXPECT_EQ(p.days, c.days) << c.closing;
  }
  ScenarioCosts late;
  late.closing = D("2027-03-01");
  EXPECT_THROW(PerDiemInterest(MakePlan(100000, 6, 360, "2027-03-01"), late), Failure);
  for (DayCount d : kDayCounts)
    EXPECT_EQ(ParseDayCount(DayCountName(d)), d);
}

// Regulation Z, 12 CFR 1026 Appendix J (c)(1)(ii) and (c)(1)(v): the odd
// first period from a closing date, as the plan's frequency counts it, gives
// the published rates (6,000 in 36 monthly payments of 200 from 2-10-78 to
// 4-1-78: 11.82 %; 500 in 30 weekly payments of 17.60 from 3-20-78 to
// 4-21-78: 14.96 %).
TEST(PerDiem, AppendixJOddFirstPeriods) {
  struct Case {
    Frequency f;
    const char *closing, *first;
    double advance, payment;
    int count;
    std::string apr;
  };
  for (const Case& c :
       {Case{Frequency::Monthly, "1978-02-10", "1978-04-01", 6000, 200, 36, "11.82"},
        Case{Frequency::Weekly, "1978-03-20", "1978-04-21", 500, 17.60, 30, "14.96"}}) {
    ScenarioCosts costs;
    costs.closing = D(c.closing);
    const PrepaidInterest p = PerDiemInterest(MakePlan(c.advance, 10, 36, c.first, c.f), costs);
    const double apr =
        ActuarialApr(c.advance, RegularPayments(c.payment, c.count, p.first), PaymentsPerYear(c.f));
    EXPECT_EQ(FormatReal("%.2f", apr), c.apr) << c.closing;
  }
}

TEST(PerDiem, ComparisonCountsItAsAPrepaidFinanceCharge) {
  Scenario a{"a", MakePlan(100000, 6, 360, "2027-03-01"), {}};
  Scenario b = a;
  b.name = "b";
  b.costs.closing = D("2027-01-02");
  const Comparison c = Compare({a, b});
  const ScenarioFigures &fa = c.scenarios[0], &fb = c.scenarios[1];
  EXPECT_EQ(C(fb.disclosure.amountFinanced), C(fa.disclosure.amountFinanced) - 49315);
  EXPECT_EQ(C(fb.totalPaid), C(fa.totalPaid) + 49315);
  // The odd days are a longer first period that their interest pays for: the
  // rate stays the note rate (counted as one regular period it is 6.005).
  EXPECT_EQ(FormatReal("%.3f", fa.disclosure.apr), "6.000");
  EXPECT_EQ(FormatReal("%.3f", fb.disclosure.apr), "6.000");
  const std::string summary = CompareSummary(c);
  EXPECT_NE(summary.find("b.prepaid_interest=493.15\nb.odd_days=30\n"), std::string::npos)
      << summary;
  EXPECT_EQ(summary.find("a.prepaid_interest"), std::string::npos);
}

} // namespace
} // namespace tarvelo
