// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "calc/failure.h"
#include "calc/format.h"
#include "calc/grid.h"
#include "calc/money.h"
#include "calc/parse.h"
#include "calc/payment.h"
#include "calc/schedule.h"
#include "tests/calc/loans.h"
#include "tests/support/plans.h"

namespace tarvelo {
namespace {

using testsupport::MakeEvent;
using testsupport::MakePlan;

// The first payment of most plans here.
constexpr const char* kFirst = "2026-02-01";

Date D(const char* iso) {
  return *ParseIsoDate(iso);
}

// The sentence a scripted run prints; the failure is a kind the window words
// in the user's language, never English alone.
std::string Failing(const Plan& p) {
  try {
    RunPlan(p);
  } catch (const Failure& f) {
    EXPECT_NE(f.fault().kind, Fault::Kind::Said) << f.what();
    return f.what();
  }
  return "(no failure)";
}

TEST(PlanDate, PaymentDatesOfEachFrequency) {
  struct Case {
    Frequency f;
    const char* first;
    std::vector<const char*> dates;
  };
  const Case cases[] = {
      {Frequency::Monthly, "2024-01-31", {"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30"}},
      {Frequency::SemiMonthly,
       "2024-01-01",
       {"2024-01-01", "2024-01-16", "2024-02-01", "2024-02-16"}},
      {Frequency::SemiMonthly,
       "2024-01-31",
       {"2024-01-31", "2024-02-15", "2024-02-29", "2024-03-15"}},
      {Frequency::Biweekly, "2024-02-20", {"2024-02-20", "2024-03-05", "2024-03-19", "2024-04-02"}},
      {Frequency::AcceleratedBiweekly, "2024-12-20", {"2024-12-20", "2025-01-03", "2025-01-17"}},
      {Frequency::Weekly, "2024-02-22", {"2024-02-22", "2024-02-29", "2024-03-07"}},
      {Frequency::AcceleratedWeekly, "2023-12-25", {"2023-12-25", "2024-01-01", "2024-01-08"}},
  };
  for (const Case& c : cases)
    for (size_t i = 0; i < c.dates.size(); ++i)
      EXPECT_EQ(PlanPaymentDate(D(c.first), c.f, static_cast<int64_t>(i)).Iso(), c.dates[i])
          << FrequencyName(c.f) << " " << i;
  // The rows carry those dates, the 31st kept where the month has one.
  const PlanResult r = RunPlan(MakePlan(10000, 5, 12, "2024-01-31", Frequency::SemiMonthly));
  ASSERT_EQ(r.payments, 24);
  const char* rows[] = {"2024-01-31", "2024-02-15", "2024-02-29", "2024-03-15", "2024-03-31",
                        "2024-04-15", "2024-04-30", "2024-05-15", "2024-05-31"};
  for (size_t k = 0; k < std::size(rows); ++k)
    EXPECT_EQ(r.rows[k].date.Iso(), rows[k]) << k;
  EXPECT_EQ(r.payoff.Iso(), "2025-01-15");
}

// ------------------------------------------------------ the schedule page

struct CrossCase {
  const char* name;
  int years;
  const char* rate;
  bool canadian;
  const char* amount;
  const char* balance; // the schedule reads it as a whole number
  double extraMonthly, extraAnnual;
};

void PrintTo(const CrossCase& c, std::ostream* os) {
  *os << c.name;
}

int RowOf(const Grid& grid, const std::string& label) {
  for (int r = 2; r < grid.RowCount(); ++r)
    if (grid.Cell(0, r) == label)
      return r;
  return -1;
}

class PlanMatchesTheSchedule : public ::testing::TestWithParam<CrossCase> {};

// Exact rounding, monthly payments, extras as plan events from the first
// payment: the plan's totals are the schedule page's Totals, Without and
// Savings rows to the cent.
TEST_P(PlanMatchesTheSchedule, TotalsWithoutAndSavings) {
  const CrossCase& c = GetParam();
  const auto text = [](double v) { return v > 0 ? FormatReal("%0.2f", v) : std::string(); };
  const ScheduleInput in = ScheduleLoan(std::to_string(c.years), c.rate, c.canadian, c.amount,
                                        c.balance, text(c.extraMonthly), text(c.extraAnnual));
  Grid grid;
  FillSchedule(grid, in);
  const int totals = RowOf(grid, "Totals");
  ASSERT_GE(totals, 0);
  const int payoff = std::stoi(grid.Cell(1, totals));
  ASSERT_GT(payoff, 0);

  Plan p = MakePlan(std::stod(c.amount), std::stod(c.rate), c.years * 12, kFirst,
                    Frequency::Monthly, c.canadian, Rounding::Exact);
  p.loan.balance = ParseWhole(c.balance);
  if (c.extraMonthly > 0)
    p.events.push_back(MakeEvent(PlanEvent::Kind::ExtraChange, "2026-02-01", c.extraMonthly));
  for (int m = 12; c.extraAnnual > 0 && m <= payoff; m += 12) {
    PlanEvent e = MakeEvent(PlanEvent::Kind::LumpSum, "2026-02-01", c.extraAnnual);
    e.date = p.firstPayment.AddMonths(m - 1);
    p.events.push_back(e);
  }
  const PlanResult r = RunPlan(p);
  const auto money = [](double v) { return MoneyCell(v, '.'); };
  EXPECT_EQ(r.payments, payoff);
  EXPECT_EQ(money(r.totalPaid), grid.Cell(4, totals));
  EXPECT_EQ(money(r.totalPrincipal), grid.Cell(5, totals));
  EXPECT_EQ(money(r.totalInterest), grid.Cell(6, totals));
  EXPECT_EQ(r.payoff, p.firstPayment.AddMonths(payoff - 1));
  const int without = RowOf(grid, "Without");
  if (without < 0) {
    EXPECT_EQ(r.interestSaved, 0);
    EXPECT_EQ(r.monthsSaved, 0);
    return;
  }
  const int savings = RowOf(grid, "Savings");
  EXPECT_EQ(FormatWhole("%d", r.monthsWithout), grid.Cell(1, without));
  EXPECT_EQ(money(r.paidWithout), grid.Cell(4, without));
  EXPECT_EQ(money(r.interestWithout), grid.Cell(6, without));
  EXPECT_EQ(FormatWhole("%2.2d Mths", r.monthsSaved), grid.Cell(1, savings));
  EXPECT_EQ(money(r.interestSaved), grid.Cell(6, savings));
  // Row by row as the page shows the balance.
  for (const PlanRow& row : r.rows)
    ASSERT_EQ(money(row.balance), grid.Cell(7, row.number + 2)) << "month " << row.number;
}

INSTANTIATE_TEST_SUITE_P(
    Loans, PlanMatchesTheSchedule,
    ::testing::Values(
        CrossCase{"NoExtras", 30, "8", false, "250000", "250000", 0, 0},
        CrossCase{"WorkedExample", 1, "12", false, "600", "600", 50, 0},
        CrossCase{"CanadianMonthlyExtra", 25, "6.25", true, "412345", "412345", 150, 0},
        CrossCase{"CanadianAnnualExtra", 25, "6.25", true, "412345", "412345", 0, 3000},
        CrossCase{"BalanceBelowAmount", 30, "8", false, "250000", "180000", 200, 0},
        CrossCase{"BalanceBelowAmountNoExtras", 30, "8", false, "250000", "180000", 0, 0},
        CrossCase{"MonthlyAndAnnual", 20, "5", false, "200000", "150000", 100, 2500},
        CrossCase{"AnnualOnly", 30, "7.5", false, "300000", "300000", 0, 5000},
        CrossCase{"ZeroRate", 30, "0", false, "90000", "90000", 50, 0},
        CrossCase{"ThousandYears", 1000, "1", false, "250000", "250000", 25, 0}),
    [](const auto& info) { return info.param.name; });

// ------------------------------------------------ published worked examples

// Consumer Financial Protection Bureau, "amortize" (github.com/cfpb/amortize,
// README usage example): $180,000 at 4.25% for 360 months pays 885.49 a month;
// over the first 60 months 36,583.36 of interest and 16,546.15 of principal,
// leaving 163,453.85.
TEST(PlanPublished, CfpbFixedRateMonthly) {
  for (Rounding rounding : {Rounding::Exact, Rounding::Lender}) {
    const PlanResult r =
        RunPlan(MakePlan(180000, 4.25, 360, kFirst, Frequency::Monthly, false, rounding));
    EXPECT_EQ(PlanMoney(r.payment), "885.49");
    EXPECT_EQ(r.payments, 360);
    double interest = 0, principal = 0;
    for (int m = 0; m < 60; ++m) {
      interest += r.rows[m].interest;
      principal += r.rows[m].principal;
    }
    EXPECT_EQ(PlanMoney(interest), "36583.36");
    if (rounding == Rounding::Exact) { // the module rounds only what it reports
      EXPECT_EQ(PlanMoney(principal), "16546.15");
      EXPECT_EQ(PlanMoney(r.rows[59].balance), "163453.85");
    } else { // 60 payments rounded to the cent each pay 0.11 less principal
      EXPECT_EQ(PlanMoney(principal), "16546.04");
      EXPECT_EQ(PlanMoney(r.rows[59].balance), "163453.96");
    }
  }
}

// eFunda, "Mortgage Payment Calculator (Canada)" (efunda.com/formulae/finance/
// mortgage_payment_c.cfm), its accelerated-payments example: $200,000 at 7.5%
// compounded semi-annually over 15 years pays $1,841.03 monthly (total
// $331,384.92) or $848.30 biweekly (total $330,837.55); accelerated biweekly
// is the monthly payment / 2 = $920.51, total $311,242.27, paid off in 13
// years. Its totals settle the last cents otherwise than we do: within $1.
// eFunda halves the payment before rounding, as exact rounding does; a lender
// halves the disclosed 1,841.03 and charges 920.515 as 920.52.
TEST(PlanPublished, EfundaCanadianSemiAnnualAndAcceleratedBiweekly) {
  const PlanResult monthly = RunPlan(MakePlan(200000, 7.5, 180, kFirst, Frequency::Monthly, true));
  EXPECT_EQ(PlanMoney(monthly.payment), "1841.03");
  EXPECT_EQ(monthly.payments, 180);
  EXPECT_NEAR(monthly.totalPaid, 331384.92, 1.0);
  EXPECT_NEAR(monthly.totalInterest, 131384.92, 1.0);

  const PlanResult biweekly =
      RunPlan(MakePlan(200000, 7.5, 180, kFirst, Frequency::Biweekly, true));
  EXPECT_EQ(PlanMoney(biweekly.payment), "848.30");
  EXPECT_EQ(biweekly.payments, 390);
  EXPECT_NEAR(biweekly.totalPaid, 330837.55, 1.0);

  EXPECT_EQ(
      PlanMoney(RunPlan(MakePlan(200000, 7.5, 180, kFirst, Frequency::AcceleratedBiweekly, true))
                    .payment),
      "920.52");
  const PlanResult accelerated = RunPlan(
      MakePlan(200000, 7.5, 180, kFirst, Frequency::AcceleratedBiweekly, true, Rounding::Exact));
  EXPECT_EQ(PlanMoney(accelerated.payment), "920.51");
  EXPECT_NEAR(accelerated.totalPaid, 311242.27, 1.0);
  EXPECT_EQ((accelerated.payoff.Days() - accelerated.firstPayment.Days() + 14) / 365,
            13); // 13 years
  EXPECT_EQ(accelerated.monthsSaved, 180 - 157);
  EXPECT_NEAR(accelerated.interestSaved, 331384.92 - 311242.27, 1.0);
}

// calculatorlib.com, "Mortgage Recast Calculator", worked example: $300,000
// owed at 6% with 300 months left ($1,932.90 a month); a $50,000 lump sum and a
// recast over the same 300 months make the payment $1,610.75, and the interest
// over the rest of the loan $233,226.05. Here the loan is one payment earlier:
// its first payment leaves $300,000, the lump sum goes with it.
TEST(PlanPublished, LumpSumWithRecast) {
  const double i = 0.005;
  const double p300 = static_cast<double>(Payment(i, 300, -300000, 0, 0));
  Plan p = MakePlan((300000 + p300) / (1 + i), 6, 301, kFirst, Frequency::Monthly, false,
                    Rounding::Exact);
  p.events.push_back(MakeEvent(PlanEvent::Kind::LumpSum, "2026-02-01", 50000, false));
  const PlanResult r = RunPlan(p);
  EXPECT_EQ(PlanMoney(r.payment), "1932.90");
  ASSERT_EQ(r.payments, 301); // the payoff date stays
  EXPECT_NEAR(r.rows[0].balance, 250000, 1e-6);
  EXPECT_EQ(PlanMoney(r.rows[1].payment), "1610.75");
  double rest = 0;
  for (size_t m = 1; m < r.rows.size(); ++m)
    rest += r.rows[m].interest;
  EXPECT_EQ(PlanMoney(rest), "233226.05");

  // Keeping the payment instead shortens the loan.
  p.events[0].keepPayment = true;
  const PlanResult shorter = RunPlan(p);
  EXPECT_LT(shorter.payments, 301);
  EXPECT_EQ(PlanMoney(shorter.rows[1].payment), "1932.90");
}

// ------------------------------------------------------------- the events

TEST(PlanEvents, RateChangeRecomputesOverTheSameDatesOrKeepsThePayment) {
  Plan p = MakePlan(300000, 5, 300, kFirst, Frequency::Monthly, true);
  p.events.push_back(MakeEvent(PlanEvent::Kind::RateChange, "2031-01-15", 6.5, false));
  const PlanResult renewed = RunPlan(p);
  EXPECT_EQ(renewed.payments, 300);
  const PlanRow& first = renewed.rows[60]; // 2031-02-01
  EXPECT_EQ(first.ratePercent, 6.5);
  EXPECT_EQ(renewed.rows[59].ratePercent, 5);
  EXPECT_GT(first.payment, renewed.rows[59].payment);
  // The new payment repays the balance over the 240 payments left.
  const double i = PlanPeriodicRate(6.5, true, Frequency::Monthly);
  EXPECT_EQ(PlanMoney(first.payment),
            PlanMoney(static_cast<double>(Payment(i, 240, -renewed.rows[59].balance, 0, 0))));

  p.events[0].keepPayment = true;
  const PlanResult kept = RunPlan(p);
  EXPECT_GT(kept.payments, 300);
  EXPECT_EQ(kept.rows[60].payment, kept.rows[0].payment);
  EXPECT_GT(kept.totalInterest, renewed.totalInterest);
}

TEST(PlanEvents, ExtraPaymentsFromAndToADate) {
  Plan p = MakePlan(100000, 6, 120, kFirst);
  PlanEvent extra = MakeEvent(PlanEvent::Kind::ExtraChange, "2027-02-01", 200);
  extra.until = D("2028-01-01");
  p.events.push_back(extra);
  const PlanResult r = RunPlan(p);
  for (const PlanRow& row : r.rows) {
    const bool paid = row.date >= D("2027-02-01") && row.date <= D("2028-01-01");
    EXPECT_EQ(row.extra, paid ? 200 : 0) << row.date.Iso();
  }
  EXPECT_EQ(r.totalExtra, 2400);
  EXPECT_GT(r.interestSaved, 0);
  EXPECT_GT(r.monthsSaved, 0);
}

TEST(PlanEvents, PaymentChangeAndLumpSumPayingOff) {
  Plan p = MakePlan(50000, 4, 120, kFirst);
  p.events.push_back(MakeEvent(PlanEvent::Kind::PaymentChange, "2027-01-20", 1000));
  p.events.push_back(MakeEvent(PlanEvent::Kind::LumpSum, "2028-02-01", 1e6));
  const PlanResult r = RunPlan(p);
  EXPECT_EQ(r.rows[12].payment, 1000); // 2027-02-01, the first payment on or after the change
  EXPECT_EQ(r.payoff.Iso(), "2028-02-01");
  EXPECT_EQ(r.rows.back().balance, 0);
  EXPECT_LT(r.rows.back().extra, 1e6); // only what was owed
}

// --------------------------------------------------- lender rounding rules

TEST(PlanLender, CentsEveryRowAndAFinalPaymentOfWhatIsOwed) {
  std::vector<Plan> plans;
  for (Frequency f :
       {Frequency::Monthly, Frequency::SemiMonthly, Frequency::Biweekly, Frequency::Weekly,
        Frequency::AcceleratedBiweekly, Frequency::AcceleratedWeekly})
    for (bool canadian : {false, true})
      plans.push_back(MakePlan(333333.33, 7.77, 300, kFirst, f, canadian));
  Plan busy = MakePlan(250000, 5.25, 360, kFirst);
  busy.loan.balance = 249000.01;
  busy.events = {MakeEvent(PlanEvent::Kind::LumpSum, "2027-03-01", 12345.67, false),
                 MakeEvent(PlanEvent::Kind::RateChange, "2029-01-01", 6.125, false),
                 MakeEvent(PlanEvent::Kind::ExtraChange, "2030-01-01", 77.77),
                 MakeEvent(PlanEvent::Kind::RateChange, "2031-01-01", 4.5, true),
                 MakeEvent(PlanEvent::Kind::PaymentChange, "2035-06-01", 2500.01),
                 MakeEvent(PlanEvent::Kind::LumpSum, "2036-01-01", 5000, true)};
  plans.push_back(busy);
  const auto cents = [](double v) { return std::llround(v * 100); };
  for (const Plan& p : plans) {
    SCOPED_TRACE(std::string(FrequencyName(p.frequency)) + (p.loan.canadian ? " canadian" : ""));
    const PlanResult r = RunPlan(p);
    int64_t before = cents(p.loan.StartBalance()), paid = 0, interest = 0;
    for (const PlanRow& row : r.rows) {
      for (double v : {row.payment, row.extra, row.interest, row.principal, row.balance})
        ASSERT_NEAR(v * 100, static_cast<double>(cents(v)), 1e-6)
            << "row " << row.number << " not in cents";
      ASSERT_GE(row.balance, 0);
      ASSERT_EQ(cents(row.balance),
                before + cents(row.interest) - cents(row.payment) - cents(row.extra));
      ASSERT_EQ(cents(row.principal), cents(row.payment) + cents(row.extra) - cents(row.interest));
      paid += cents(row.payment) + cents(row.extra);
      interest += cents(row.interest);
      before = cents(row.balance);
    }
    EXPECT_EQ(r.rows.back().balance, 0); // not a cent left
    EXPECT_EQ(paid, cents(r.totalPaid));
    EXPECT_EQ(interest, cents(r.totalInterest));
    EXPECT_EQ(r.payoff, r.rows.back().date);
  }
}

TEST(PlanLender, ANewLoanEndsOnItsTermWhateverTheCentsLeft) {
  // 1841.03 pays a little less than the exact payment: the last one settles it.
  for (Frequency f :
       {Frequency::Monthly, Frequency::SemiMonthly, Frequency::Biweekly, Frequency::Weekly}) {
    const PlanResult r = RunPlan(MakePlan(200000, 7.5, 180, kFirst, f, true));
    EXPECT_EQ(r.payments, 180 * PaymentsPerYear(f) / 12) << FrequencyName(f);
    EXPECT_NEAR(r.rows.back().payment, r.payment, 2.0);
  }
}

// -------------------------------------------------------------- bad input

struct BadCase {
  const char* name;
  std::function<void(Plan&)> change;
  const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name;
}

class PlanRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(PlanRefuses, WithAClearMessage) {
  Plan p = MakePlan(200000, 6, 360, kFirst);
  GetParam().change(p);
  EXPECT_EQ(Failing(p), GetParam().message);
  const std::optional<Fault> early = PlanInputProblem(p);
  if (early) {
    EXPECT_EQ(Sentence(*early), GetParam().message);
  }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Inputs, PlanRefuses,
    ::testing::Values(
        BadCase{"NoAmount", [](Plan& p) { p.loan.amount = 0; },
                "The loan amount must be more than 0"},
        BadCase{"AmountNotANumber", [](Plan& p) { p.loan.amount = kNaN; },
                "The loan amount is not a number"},
        BadCase{"AmountOverflows", [](Plan& p) { p.loan.amount = 1e300; },
                "The loan amount is too large: at most 1000000000000.00"},
        BadCase{"NegativeBalance", [](Plan& p) { p.loan.balance = -5; },
                "The current balance must be more than 0"},
        BadCase{"RateAbove100", [](Plan& p) { p.loan.annualRatePercent = 150; },
                "The rate must be from 0 to 100 percent"},
        BadCase{"RateNaN", [](Plan& p) { p.loan.annualRatePercent = kNaN; },
                "The rate must be from 0 to 100 percent"},
        BadCase{"NoTerm", [](Plan& p) { p.loan.termMonths = 0; },
                "The term must be at least 1 month"},
        BadCase{"TermTooLong", [](Plan& p) { p.loan.termMonths = 12001; },
                "The term is too long: at most 12000 months (1000 years)"},
        BadCase{"NoFirstDate", [](Plan& p) { p.firstPayment = Date{}; },
                "The first payment date is missing or not a real day"},
        BadCase{
            "EventBeforeFirstPayment",
            [](Plan& p) { p.events = {MakeEvent(PlanEvent::Kind::LumpSum, "2026-01-31", 100)}; },
            "The lump sum on 2026-01-31 comes before the first payment on 2026-02-01"},
        BadCase{"EventsOutOfOrder",
                [](Plan& p) {
                  p.events = {MakeEvent(PlanEvent::Kind::LumpSum, "2030-01-01", 100),
                              MakeEvent(PlanEvent::Kind::RateChange, "2029-01-01", 5)};
                },
                "The rate change on 2029-01-01 is out of order: it is listed after the lump sum on "
                "2030-01-01 "
                "(events go in date order)"},
        BadCase{"NoLumpSum",
                [](Plan& p) { p.events = {MakeEvent(PlanEvent::Kind::LumpSum, "2030-01-01", 0)}; },
                "The lump sum on 2030-01-01 must be more than 0"},
        BadCase{
            "NegativeExtra",
            [](Plan& p) { p.events = {MakeEvent(PlanEvent::Kind::ExtraChange, "2030-01-01", -1)}; },
            "The extra payment from 2030-01-01 cannot be negative"},
        BadCase{"ExtraEndsBeforeItStarts",
                [](Plan& p) {
                  p.events = {MakeEvent(PlanEvent::Kind::ExtraChange, "2030-01-01", 10)};
                  p.events[0].until = D("2029-12-31");
                },
                "The extra payment from 2030-01-01 ends on 2029-12-31, before it starts"},
        BadCase{"TooManyEvents",
                [](Plan& p) {
                  p.events.assign(1001, MakeEvent(PlanEvent::Kind::ExtraChange, "2030-01-01", 1));
                },
                "A plan holds at most 1000 events"},
        BadCase{
            "EventAfterPayoff",
            [](Plan& p) { p.events = {MakeEvent(PlanEvent::Kind::LumpSum, "2056-01-02", 100)}; },
            "The lump sum on 2056-01-02 comes after the loan is paid off on 2056-01-01"},
        BadCase{
            "RateChangeNeverRepays",
            [](Plan& p) {
              p.events = {MakeEvent(PlanEvent::Kind::RateChange, "2036-01-01", 9, true)};
            },
            "At the new rate of 9% from 2036-01-01 the payment of 1199.10 never repays the loan: "
            "the "
            "interest due on 2036-01-01 alone is 1257.99; a payment of 1506.89 would repay it by "
            "2056-01-01"},
        BadCase{"PaymentChangeNeverRepays",
                [](Plan& p) {
                  p.events = {MakeEvent(PlanEvent::Kind::PaymentChange, "2026-03-01", 900)};
                },
                "The new payment of 900.00 never repays the loan: the interest due on 2026-03-01 "
                "alone is "
                "999.00; a payment of 1199.10 would repay it by 2056-01-01"},
        BadCase{
            "BalanceAboveWhatThePaymentRepays", [](Plan& p) { p.loan.balance = 300000; },
            "The payment of 1199.10 never repays the loan: the interest due on 2026-02-01 alone is "
            "1500.00; a payment of 1798.65 would repay it by 2056-01-01"},
        BadCase{"PastTheYear9999",
                [](Plan& p) {
                  p.firstPayment = D("9990-01-01");
                  p.events.clear();
                },
                "The plan runs past the year 9999"},
        BadCase{"PastTheRowLimit",
                [](Plan& p) {
                  p.loan.termMonths = 12000;
                  p.loan.annualRatePercent = 0;
                  p.frequency = Frequency::Weekly;
                  p.events = {MakeEvent(PlanEvent::Kind::PaymentChange, "2027-01-01", 1)};
                },
                "The plan runs past 60000 payments"}),
    [](const auto& info) { return info.param.name; });

TEST(PlanParse, ScriptedEventArguments) {
  const PlanEvent lump = ParsePlanEvent(PlanEvent::Kind::LumpSum, "2030-06-01=10000.50:lower");
  EXPECT_EQ(lump.date.Iso(), "2030-06-01");
  EXPECT_EQ(lump.amount, 10000.50);
  EXPECT_FALSE(lump.keepPayment);
  EXPECT_TRUE(ParsePlanEvent(PlanEvent::Kind::LumpSum, "2030-06-01=1:shorten").keepPayment);
  EXPECT_TRUE(ParsePlanEvent(PlanEvent::Kind::LumpSum, "2030-06-01=1").keepPayment);
  EXPECT_FALSE(ParsePlanEvent(PlanEvent::Kind::RateChange, "2030-06-01=5.5").keepPayment);
  EXPECT_TRUE(
      ParsePlanEvent(PlanEvent::Kind::RateChange, "2030-06-01=5.5:keep-payment").keepPayment);
  EXPECT_EQ(ParsePlanEvent(PlanEvent::Kind::ExtraChange, "2030-06-01=100:2031-06-01").until,
            D("2031-06-01"));
  EXPECT_EQ(ParsePlanEvent(PlanEvent::Kind::PaymentChange, "2030-06-01=.5").amount, 0.5);

  const std::pair<PlanEvent::Kind, const char*> bad[] = {
      {PlanEvent::Kind::LumpSum, "2030-06-01"},
      {PlanEvent::Kind::LumpSum, "2030-6-1=5"},
      {PlanEvent::Kind::LumpSum, "2030-06-01=-5"},
      {PlanEvent::Kind::LumpSum, "2030-06-01=1,5"},
      {PlanEvent::Kind::LumpSum, "2030-06-01=1e9"},
      {PlanEvent::Kind::LumpSum, "2030-06-01=1.2.3"},
      {PlanEvent::Kind::LumpSum, "2030-06-01="},
      {PlanEvent::Kind::LumpSum, "2030-06-01=5:later"},
      {PlanEvent::Kind::RateChange, "2030-06-01=5:"},
      {PlanEvent::Kind::ExtraChange, "2030-06-01=5:2031"},
      {PlanEvent::Kind::PaymentChange, "2030-06-01=5:lower"}};
  for (const auto& [kind, text] : bad)
    EXPECT_THROW(ParsePlanEvent(kind, text), Failure) << text;
  try {
    ParsePlanEvent(PlanEvent::Kind::LumpSum, "2030-06-01=5:later");
  } catch (const Failure& f) {
    EXPECT_STREQ(
        f.what(),
        "The lump sum '2030-06-01=5:later' has an unknown option 'later' (shorten or lower)");
  }
}

TEST(PlanParse, NamesRoundTrip) {
  for (Frequency f :
       {Frequency::Monthly, Frequency::SemiMonthly, Frequency::Biweekly, Frequency::Weekly,
        Frequency::AcceleratedBiweekly, Frequency::AcceleratedWeekly})
    EXPECT_EQ(ParseFrequency(FrequencyName(f)), f);
  EXPECT_EQ(FrequencyName(Frequency::AcceleratedWeekly), "accelerated-weekly");
  EXPECT_FALSE(ParseFrequency("Monthly"));
  EXPECT_EQ(ParseRounding("exact"), Rounding::Exact);
  EXPECT_FALSE(ParseRounding("bank"));
}

TEST(PlanSummary, NameValueLines) {
  Plan p = MakePlan(180000, 4.25, 360, kFirst);
  p.events = {MakeEvent(PlanEvent::Kind::ExtraChange, "2026-02-01", 100)};
  const PlanResult r = RunPlan(p);
  const std::string expected = "payment=885.49\npayments=" + std::to_string(r.payments) +
                               "\nfirst_payment=2026-02-01\npayoff_date=" + r.payoff.Iso() +
                               "\ntotal_paid=" + PlanMoney(r.totalPaid) +
                               "\ntotal_interest=" + PlanMoney(r.totalInterest) +
                               "\ninterest_saved=" + PlanMoney(r.interestSaved) +
                               "\nmonths_saved=" + std::to_string(r.monthsSaved) + "\n";
  EXPECT_EQ(PlanSummary(r), expected);
  EXPECT_EQ(r.monthsSaved, 360 - r.payments);
  EXPECT_EQ(PlanMoney(-0.004), "0.00");
  EXPECT_EQ(PlanMoney(1234.565), "1234.57");
}

} // namespace
} // namespace tarvelo
