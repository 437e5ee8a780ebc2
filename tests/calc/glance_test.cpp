// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/glance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/failure.h"
#include "calc/format.h"
#include "calc/money.h"
#include "calc/payment.h"
#include "tests/calc/loans.h"

namespace tarvelo {
namespace {

std::string Money(double v) {
  return MoneyCell(v, '.');
}

// The first row from 2 on whose column 0 reads `label`; -1 when there is none.
int RowOf(const Grid& grid, const std::string& label) {
  for (int r = 2; r < grid.RowCount(); ++r)
    if (grid.Cell(0, r) == label)
      return r;
  return -1;
}

// A "$ 12.34" cell, written with `sep`, as a number.
double CellValue(const Grid& grid, int col, int row, char sep) {
  std::string text = grid.Cell(col, row);
  EXPECT_EQ(text.rfind("$ ", 0), 0u) << "cell (" << col << ", " << row << ") = " << text;
  std::replace(text.begin(), text.end(), sep, '.');
  return std::stod(text.substr(2));
}

struct ScheduleCase {
  const char* name;
  const char* term;
  const char* rate;
  bool canadian;
  const char* amount;
  const char* currBalance;
  const char* extraMonthly;
  const char* extraAnnual;
  bool fullView;
  std::optional<double> payment = std::nullopt; // else the payment calculator's
  char sep = '.';                               // the regional separator the texts are read with

  ScheduleInput Input() const {
    return ScheduleLoan(term, rate, canadian, amount, currBalance, extraMonthly, extraAnnual,
                        fullView, payment, sep);
  }
};

void PrintTo(const ScheduleCase& c, std::ostream* os) {
  *os << c.name;
}

// The glance figures are the ones the schedule page's rows show.
void ExpectGlanceMatchesThePage(const ScheduleInput& in, char sep) {
  const std::optional<ScheduleGlance> g = GlanceAtSchedule(in, sep);
  ASSERT_TRUE(g);
  Grid grid;
  FillSchedule(grid, in, sep);
  auto Money = [sep](double v) { return MoneyCell(v, sep); };

  const int totals = RowOf(grid, "Totals");
  ASSERT_GE(totals, 2);
  EXPECT_EQ(grid.Cell(1, totals), FormatWhole("%d", g->payments));
  EXPECT_EQ(grid.Cell(4, totals), Money(g->totalPaid));
  EXPECT_EQ(grid.Cell(6, totals), Money(g->totalInterest));

  const int without = RowOf(grid, "Without");
  const int savings = RowOf(grid, "Savings");
  EXPECT_EQ(g->extras, without >= 0);
  if (g->extras) {
    ASSERT_GE(savings, 0);
    EXPECT_EQ(grid.Cell(1, without), FormatWhole("%d", g->paymentsWithout));
    EXPECT_EQ(grid.Cell(4, without), Money(g->paidWithout));
    EXPECT_EQ(grid.Cell(6, without), Money(g->interestWithout));
    EXPECT_EQ(grid.Cell(1, savings), FormatWhole("%2.2d Mths", g->monthsSaved));
    EXPECT_EQ(grid.Cell(6, savings), Money(g->interestSaved));
    // The plain payment's course runs from the starting balance down to 0.
    ASSERT_GE(g->balanceWithout.size(), 2u);
    EXPECT_EQ(g->balanceWithout.front(), g->balance.front());
    EXPECT_EQ(g->balanceWithout.back(), 0);
    if (in.amount != in.currBalance) {
      EXPECT_EQ(static_cast<int64_t>(g->balanceWithout.size()) - 1, g->paymentsWithout);
    }
  } else {
    EXPECT_EQ(g->paymentsWithout, g->payments);
    EXPECT_EQ(Money(g->paidWithout), Money(g->totalPaid));
    EXPECT_EQ(Money(g->interestWithout), Money(g->totalInterest));
    EXPECT_EQ(g->interestSaved, 0);
    EXPECT_EQ(g->monthsSaved, 0);
    EXPECT_TRUE(g->balanceWithout.empty());
  }

  // The balance series runs month by month as far as the schedule does.
  const size_t monthsRun =
      g->payments ? static_cast<size_t>(g->payments) : static_cast<size_t>(g->months);
  ASSERT_EQ(g->balance.size(), monthsRun + 1);
  EXPECT_EQ(g->principalPerYear.size(), (monthsRun + 11) / 12);
  EXPECT_EQ(g->interestPerYear.size(), g->principalPerYear.size());
  if (!in.fullView)
    return;
  for (size_t m = 1; m <= monthsRun; ++m)
    ASSERT_EQ(grid.Cell(7, static_cast<int>(m) + 2), Money(g->balance[m])) << "month " << m;
  if (monthsRun > 1 && g->monthlyExtra >= 0) { // month 1 paid in full
    EXPECT_EQ(grid.Cell(2, 3), Money(g->payment));
    EXPECT_EQ(grid.Cell(4, 3), Money(g->paymentWithExtras));
  }
  // Each year's bars add up that year's month rows (each rounded to the cent).
  for (size_t y = 0; y < g->principalPerYear.size(); ++y) {
    double principal = 0, interest = 0;
    for (size_t m = 12 * y + 1; m <= std::min(12 * y + 12, monthsRun); ++m) {
      principal += CellValue(grid, 5, static_cast<int>(m) + 2, sep);
      interest += CellValue(grid, 6, static_cast<int>(m) + 2, sep);
    }
    EXPECT_NEAR(g->principalPerYear[y], principal, 0.061) << "year " << y + 1;
    EXPECT_NEAR(g->interestPerYear[y], interest, 0.061) << "year " << y + 1;
  }
}

class ScheduleGlanceTest : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleGlanceTest, FiguresMatchTheSchedulePage) {
  ExpectGlanceMatchesThePage(GetParam().Input(), GetParam().sep);
}

INSTANTIATE_TEST_SUITE_P(
    Loans, ScheduleGlanceTest,
    ::testing::Values(
        ScheduleCase{"WorkedExample", "1", "12", false, "600", "600", "50", "", true},
        ScheduleCase{"WorkedExampleSummary", "1", "12", false, "600", "600", "50", "", false},
        ScheduleCase{"NoExtras", "30", "8", false, "250000", "250000", "", "", true},
        ScheduleCase{"Canadian", "25", "6.25", true, "412345.67", "412345.67", "150", "", true},
        ScheduleCase{"CanadianSummary", "25", "6.25", true, "412345", "412345", "", "3000", false},
        ScheduleCase{"BalanceBelowAmount", "30", "8", false, "250000", "180000", "200", "", true},
        ScheduleCase{"BalanceBelowAmountNoExtras", "30", "8", false, "250000", "180000", "", "",
                     true},
        ScheduleCase{"AnnualExtraOnly", "30", "7.5", false, "300000", "300000", "", "5000", true},
        ScheduleCase{"MonthlyAndAnnual", "20", "5", false, "200000", "150000", "100", "2500",
                     false},
        ScheduleCase{"NegativeExtraCountsAsNone", "15", "6", false, "100000", "100000", "-50", "",
                     true},
        ScheduleCase{"ZeroRate", "30", "0", false, "90000", "90000", "50", "", true},
        ScheduleCase{"ZeroRateSummary", "30", "", false, "90000", "60000", "", "1000", false},
        ScheduleCase{"NotPaidOffInTheTerm", "1", "12", false, "600", "600", "10", "", true, 20.0},
        ScheduleCase{"ThousandYears", "1000", "1", false, "250000", "250000", "25", "", false},
        // Texts with the regional separator read as with a point.
        ScheduleCase{"DecimalComma", "30", "7,25", false, "250000", "250000", "100,50", "1000,75",
                     true, std::nullopt, ','}),
    [](const auto& info) { return info.param.name; });

// Very long terms: far into the term the principal part of the plain payment is
// below the last place of the balance, and the run without extras stops falling.
struct LongTermCase {
  int years;
  const char* rate;
  bool extras;
  const char* currBalance; // the amount is 250000
};

void PrintTo(const LongTermCase& c, std::ostream* os) {
  *os << c.years << " years at " << c.rate << "%, balance " << c.currBalance
      << (c.extras ? ", extras" : "");
}

std::vector<LongTermCase> LongTermCases() {
  std::vector<LongTermCase> cases;
  for (int years : {100, 500, 1000})
    for (const char* rate : {"0.5", "1", "2", "3", "4", "5", "6.5", "8", "10", "12", "15", "20"})
      for (bool extras : {false, true})
        // New; partly paid; the same balance written otherwise (read as partly paid).
        for (const char* balance : {"250000", "180000", "250000.00"})
          cases.push_back({years, rate, extras, balance});
  return cases;
}

class ScheduleLongTermTest : public ::testing::TestWithParam<LongTermCase> {};

TEST_P(ScheduleLongTermTest, CompletesWithTheFiguresThePageShows) {
  const LongTermCase& c = GetParam();
  const std::string term = std::to_string(c.years);
  const ScheduleInput in =
      ScheduleLoan(term, c.rate, false, "250000", c.currBalance, c.extras ? "100" : "", "", true);
  Grid grid;
  ASSERT_NO_THROW(FillSchedule(grid, in));
  ExpectGlanceMatchesThePage(in, '.');
  if (!c.extras || in.amount == in.currBalance)
    return;

  // The plain payment's true course from the current balance, in closed form:
  // the payment clears 250000 in the term, so the balance b takes
  // n = -ln(1 - b/250000 (1 - (1+r)^-T)) / ln(1+r) months. Where the principal
  // part is a few units in the last place, the month-by-month run strays from it
  // by its rounding (about 2% at 500 years and 6.5%).
  const std::optional<ScheduleGlance> g = GlanceAtSchedule(in);
  ASSERT_TRUE(g);
  const long double r = std::stold(c.rate) / 1200, months = c.years * 12;
  const long double cleared = -std::expm1(-months * std::log1p(r)); // 1 - (1+r)^-T
  const long double b = std::stold(c.currBalance);
  const double n = static_cast<double>(-std::log1p(-b / 250000 * cleared) / std::log1p(r));
  EXPECT_NEAR(static_cast<double>(g->paymentsWithout), n, 0.03 * n + 1);
}

INSTANTIATE_TEST_SUITE_P(Loans, ScheduleLongTermTest, ::testing::ValuesIn(LongTermCases()),
                         [](const auto& info) {
                           std::string name = std::to_string(info.param.years) + "Years" +
                                              info.param.rate + "Percent" +
                                              (info.param.extras ? "Extras" : "") + "Balance" +
                                              info.param.currBalance;
                           for (char& ch : name)
                             if (ch == '.')
                               ch = '_';
                           return name;
                         });

struct RejectedCase {
  const char* name;
  ScheduleCase loan;
  bool pageFails; // the schedule page refuses it too; else there is just nothing to amortise
};

void PrintTo(const RejectedCase& c, std::ostream* os) {
  *os << c.name;
}

class ScheduleGlanceRejectedTest : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(ScheduleGlanceRejectedTest, NoSchedule) {
  const ScheduleInput in = GetParam().loan.Input();
  EXPECT_FALSE(GlanceAtSchedule(in));
  Grid grid;
  if (GetParam().pageFails)
    EXPECT_THROW(FillSchedule(grid, in), Failure);
  else
    EXPECT_NO_THROW(FillSchedule(grid, in));
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Inputs, ScheduleGlanceRejectedTest,
    ::testing::Values(
        RejectedCase{
            "TermTooLong", {"", "1001", "8", false, "600", "600", "", "", true, 5.0}, true},
        RejectedCase{
            "RateBelowMinus200", {"", "1", "-300", false, "600", "600", "", "", true, 5.0}, true},
        RejectedCase{
            "BalanceOverflows", {"", "30", "1e300", false, "600", "600", "", "", true, 5.0}, true},
        RejectedCase{
            "PaymentNotFinite", {"", "1", "12", false, "600", "600", "", "", true, kInf}, true},
        // The plain payment never covers a month's interest on the current balance.
        RejectedCase{"WithoutExtrasNeverEnds",
                     {"", "1", "12", false, "600", "1000", "50", "", true, 5.0},
                     true},
        RejectedCase{"NoTerm", {"", "", "8", false, "600", "600", "", "", true, 5.0}, false},
        RejectedCase{
            "NegativeTerm", {"", "-5", "8", false, "600", "600", "", "", true, 5.0}, false},
        RejectedCase{"NoBalance", {"", "30", "8", false, "", "", "", "", true}, false},
        RejectedCase{
            "NegativeBalance", {"", "30", "8", false, "600", "-600", "50", "", true, 5.0}, false}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- refinance

struct RefinanceCase {
  const char* name;
  RefinanceFields fields;
  const char* breakEven; // as the page writes it; empty when the page stops before it
  const char* verdict;   // the panel's, counting the closing costs
  const char* note;      // where the page's verdict differs
  RefinanceGlance::BreakEven told;
};

void PrintTo(const RefinanceCase& c, std::ostream* os) {
  *os << c.name;
}

class RefinanceGlanceTest : public ::testing::TestWithParam<RefinanceCase> {};

TEST_P(RefinanceGlanceTest, TheComparisonsOwnFigures) {
  const RefinanceCase& c = GetParam();
  const std::optional<RefinanceGlance> g = GlanceAtRefinance(c.fields);
  ASSERT_TRUE(g);
  const RefinanceAnalysis a(c.fields);
  EXPECT_EQ(Money(g->originalTotal), Money(a.OriginalTotal()));
  EXPECT_EQ(Money(g->newTotalWithDown), Money(a.NewTotalWithDown()));
  EXPECT_EQ(Money(g->netSaving), Money(a.NetSaving()));
  EXPECT_EQ(g->refinance, a.NetSaving() > 0);
  EXPECT_EQ(g->verdict, c.verdict);
  EXPECT_EQ(g->note, c.note);
  EXPECT_EQ(g->breakEven, c.told);
  EXPECT_FALSE(g->newAmountMissing);
  // Everything paid on either side: the last month of the running costs.
  EXPECT_EQ(g->savingCounted, g->keepCost.back() - g->refinanceCost.back());
  EXPECT_EQ(g->hasBreakEven, *c.breakEven != '\0');
  if (g->hasBreakEven) {
    EXPECT_EQ(FormatReal("%2.2f Months", g->breakEvenMonths), c.breakEven);
    EXPECT_EQ(g->breakEvenMonths, a.BreakEvenMonths());
    EXPECT_EQ(g->breakEvenYears, a.BreakEvenYears());
  }

  // Month by month over the longer of the two loans.
  const double length = std::ceil(std::max(a.RemainingMonths(), a.NewMonths()));
  ASSERT_EQ(g->keepCost.size(), static_cast<size_t>(length) + 1);
  ASSERT_EQ(g->refinanceCost.size(), g->keepCost.size());
  EXPECT_EQ(g->keepCost.front(), 0);
  EXPECT_EQ(g->refinanceCost.front(), a.ClosingCosts() + a.DownPayment());
  if (!a.HasPmi()) {
    EXPECT_EQ(Money(g->keepCost.back()), Money(a.OriginalTotal()));
    EXPECT_EQ(Money(g->refinanceCost.back()), Money(a.NewTotalWithDown() + a.ClosingCosts()));
  }
  // Without a down payment the two lines meet at the break-even point.
  if (g->hasBreakEven && g->breakEvenMonths > 0 && a.DownPayment() == 0) {
    const double bothRun = std::min(a.RemainingMonths(), a.NewMonths());
    for (size_t m = 0; m < g->keepCost.size() && m <= bothRun; ++m) {
      if (m < g->breakEvenMonths)
        EXPECT_LT(g->keepCost[m], g->refinanceCost[m]) << "month " << m;
      else
        EXPECT_GE(g->keepCost[m], g->refinanceCost[m]) << "month " << m;
    }
  }
}

RefinanceFields With(RefinanceFields f, void (*change)(RefinanceFields&)) {
  change(f);
  return f;
}

using Told = RefinanceGlance::BreakEven;

INSTANTIATE_TEST_SUITE_P(
    Loans, RefinanceGlanceTest,
    ::testing::Values(
        // 720.00 against 600.00 plus 30.00 of closing costs.
        RefinanceCase{"WorkedExample", WorkedRefinance(), "3.00 Months",
                      "Yes!, go ahead and refinance: counting the closing costs, it saves $ 90.00 "
                      "over the full term and pays them back in 3.00 months.",
                      "", Told::Months},
        RefinanceCase{"MortgageInsurance",
                      With(WorkedRefinance(),
                           [](RefinanceFields& f) {
                             f.o_pmi = "5";
                             f.n_pmi = "2";
                           }),
                      "2.31 Months",
                      "Yes!, go ahead and refinance: counting the closing costs, it saves "
                      "$ 126.00 over the full term and pays them back in 2.31 months.",
                      "", Told::Months},
        // A higher new payment: the page's break-even point is below zero.
        RefinanceCase{"Loss",
                      With(WorkedRefinance(), [](RefinanceFields& f) { f.n_payment = "70.2875"; }),
                      "-2.92 Months",
                      "Do not refinance at this time: counting the closing costs, it costs "
                      "$ 153.45 more over the full term.",
                      "", Told::NotLower},
        RefinanceCase{"DownPaymentEatsTheSaving",
                      With(WorkedRefinance(), [](RefinanceFields& f) { f.n_downpayment = "120"; }),
                      "3.00 Months",
                      "Do not refinance at this time: counting the closing costs, it costs "
                      "$ 30.00 more over the full term.",
                      "", Told::Months},
        // 25 months to pay back 250 of closing costs on a 12-month loan.
        RefinanceCase{"LongerOriginalLoan",
                      With(WorkedRefinance(),
                           [](RefinanceFields& f) {
                             f.o_term = "3";
                             f.n_closing = "250";
                           }),
                      "25.00 Months",
                      "Yes!, go ahead and refinance: counting the closing costs, it saves "
                      "$ 590.00 over the full term.",
                      "", Told::NotWithinTerm},
        // The page says yes (120.00 saved); the closing costs take all of it and more.
        RefinanceCase{"ClosingCostsTurnTheVerdict",
                      With(WorkedRefinance(), [](RefinanceFields& f) { f.n_closing = "4000"; }),
                      "400.00 Months",
                      "Do not refinance at this time: counting the closing costs, it costs "
                      "$ 3880.00 more over the full term.",
                      "Counting the closing costs, refinancing costs $ 3880.00 more.",
                      Told::NotWithinTerm},
        RefinanceCase{"ClosingCostsEatTheSaving",
                      With(WorkedRefinance(), [](RefinanceFields& f) { f.n_closing = "120"; }),
                      "12.00 Months",
                      "Do not refinance at this time: counting the closing costs, it saves "
                      "nothing over the full term.",
                      "Counting the closing costs, refinancing saves nothing.", Told::Months},
        RefinanceCase{"NoMonthlySaving",
                      With(WorkedRefinance(), [](RefinanceFields& f) { f.n_payment = "60"; }), "",
                      "Do not refinance at this time: counting the closing costs, it costs "
                      "$ 30.00 more over the full term.",
                      "", Told::NotLower},
        RefinanceCase{"NewTermNotWhole",
                      With(WorkedRefinance(), [](RefinanceFields& f) { f.n_term = "1.5"; }), "",
                      "Do not refinance at this time: counting the closing costs, it costs "
                      "$ 210.00 more over the full term.",
                      "", Told::Unknown}),
    [](const auto& info) { return info.param.name; });

// No new loan typed: its payment and amount read as 0. The comparison would
// count it as costing nothing; the panel asks for it instead, with the
// original loan's balance as the amount to cover where it can be worked out.
struct MissingAmountCase {
  const char* name;
  RefinanceFields fields;
  const char* verdict;
  std::optional<double> balance;
};

void PrintTo(const MissingAmountCase& c, std::ostream* os) {
  *os << c.name;
}

class MissingNewAmountTest : public ::testing::TestWithParam<MissingAmountCase> {};

TEST_P(MissingNewAmountTest, AsksForIt) {
  const MissingAmountCase& c = GetParam();
  const std::optional<RefinanceGlance> g = GlanceAtRefinance(c.fields);
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->newAmountMissing);
  EXPECT_EQ(g->verdict, c.verdict);
  EXPECT_EQ(g->note, "");
  ASSERT_EQ(g->remainingBalance.has_value(), c.balance.has_value());
  if (c.balance) {
    EXPECT_EQ(Money(*g->remainingBalance), Money(*c.balance));
  }
}

RefinanceFields OriginalOnly(const char* rate, const char* term, const char* amount,
                             const char* made) {
  RefinanceFields f;
  f.o_rate = rate;
  f.o_term = term;
  f.o_amount = amount;
  f.o_payments_made = made;
  f.o_payment = FormatReal("%0.2f", LoanPayment(rate, false, term, amount));
  f.n_term = "30";
  return f;
}

INSTANTIATE_TEST_SUITE_P(
    Loans, MissingNewAmountTest,
    ::testing::Values(
        // The remaining-balance example of realtycalc.com's HP 10B pages:
        // $80,000 at 8 % over 30 years, 587.01 a month, owes 76,055.89 after 5 years.
        MissingAmountCase{"AfterFiveYears", OriginalOnly("8", "30", "80000", "60"),
                          "Type the new loan's amount to compare the two loans: the original "
                          "loan still owes $ 76055.89.",
                          76055.89},
        MissingAmountCase{"NothingPaidYet", OriginalOnly("8", "30", "80000", "0"),
                          "Type the new loan's amount to compare the two loans: the original "
                          "loan still owes $ 80000.00.",
                          80000.0},
        MissingAmountCase{"PaidOff", OriginalOnly("8", "30", "80000", "360"),
                          "Type the new loan's amount to compare the two loans: the original "
                          "loan still owes $ 0.00.",
                          0.0},
        // Payments typed by hand, no amount: no balance to offer.
        MissingAmountCase{"NoOriginalAmount",
                          With(WorkedRefinance(), [](RefinanceFields& f) { f.n_payment = ""; }),
                          "Type the new loan's amount to compare the two loans.", std::nullopt}),
    [](const auto& info) { return info.param.name; });

// Interest-free, the balance falls by the same payment each month.
TEST(BalanceAfter, InterestFreeFallsEvenly) {
  const struct {
    int64_t paid;
    double balance;
  } cases[] = {{0, 1200}, {1, 1100}, {6, 600}, {12, 0}, {13, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Money(*BalanceAfter("0", false, "1", "1200", c.paid)), Money(c.balance)) << c.paid;
  EXPECT_FALSE(BalanceAfter("5", false, "30", "", 12));
  EXPECT_FALSE(BalanceAfter("5", false, "0", "1000", 12));
}

TEST(RefinanceGlanceVerdict, FollowsTheRegionalSeparator) {
  RefinanceFields f = WorkedRefinance();
  f.o_payment = "60,00"; // as the payment fields are written
  f.n_payment = "50,00";
  const std::optional<RefinanceGlance> g = GlanceAtRefinance(f, ',');
  ASSERT_TRUE(g);
  EXPECT_EQ(g->verdict, "Yes!, go ahead and refinance: counting the closing costs, it saves "
                        "$ 90,00 over the full term and pays them back in 3,00 months.");
}

struct RefinanceRejected {
  const char* name;
  RefinanceFields fields;
};

void PrintTo(const RefinanceRejected& c, std::ostream* os) {
  *os << c.name;
}

class RefinanceGlanceRejectedTest : public ::testing::TestWithParam<RefinanceRejected> {};

TEST_P(RefinanceGlanceRejectedTest, NoComparison) {
  EXPECT_FALSE(GlanceAtRefinance(GetParam().fields));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RefinanceGlanceRejectedTest,
    ::testing::Values(
        RefinanceRejected{
            "PaymentsMadeNotWhole",
            With(WorkedRefinance(), [](RefinanceFields& f) { f.o_payments_made = "1.5"; })},
        RefinanceRejected{"NoMonthToCompare", With(WorkedRefinance(),
                                                   [](RefinanceFields& f) {
                                                     f.o_term = "1";
                                                     f.n_term = "0";
                                                   })},
        RefinanceRejected{"TooLong",
                          With(WorkedRefinance(), [](RefinanceFields& f) { f.n_term = "1001"; })},
        RefinanceRejected{"Overflow", With(WorkedRefinance(),
                                           [](RefinanceFields& f) { f.o_payment = "1e308"; })}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tarvelo
