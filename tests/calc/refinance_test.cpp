// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/refinance.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/failure.h"
#include "calc/format.h"
#include "tests/calc/loans.h"

namespace tarvelo {
namespace {

std::string P(double v) {
  return FormatReal("$ %2.2f", v);
}

TEST(RefinanceTest, WorkedExample) {
  const RefinanceFields f = WorkedRefinance();
  const RefinanceAnalysis a(f);
  EXPECT_EQ(P(a.OriginalTotal()), "$ 720.00");
  EXPECT_EQ(P(a.NewTotal()), "$ 600.00");
  EXPECT_EQ(P(a.PaymentSaving()), "$ 120.00");
  EXPECT_EQ(P(a.ClosingCosts()), "$ 30.00");
  EXPECT_EQ(FormatReal("( $ %2.2f )", 0 - a.ClosingCosts()), "( $ -30.00 )");
  EXPECT_EQ(P(a.DownPayment()), "$ 0.00");
  EXPECT_EQ(FormatReal("( $ %2.2f )", 0 - a.DownPayment()), "( $ 0.00 )");
  EXPECT_EQ(P(a.NewTotalWithDown()), "$ 600.00");
  EXPECT_EQ(P(a.NetSaving()), "$ 120.00");
  EXPECT_NO_THROW(a.CheckNewTermWhole());
  EXPECT_EQ(FormatReal("%2.2f", a.MonthlySaving()), "10.00");
  EXPECT_EQ(FormatReal("%2.2f Months", a.BreakEvenMonths()), "3.00 Months");
  EXPECT_EQ(FormatReal("%2.2f Years", a.BreakEvenYears()), "0.25 Years");
  EXPECT_FALSE(a.HasPmi());
}

TEST(RefinanceTest, MortgageInsuranceEntersTheMonthlySaving) {
  RefinanceFields f = WorkedRefinance();
  f.o_pmi = "5";
  f.n_pmi = "2";
  const RefinanceAnalysis a(f);
  EXPECT_EQ(FormatReal("%2.2f", a.MonthlySaving()), "13.00");
  EXPECT_EQ(FormatReal("%2.2f Months", a.BreakEvenMonths()), "2.31 Months");
  EXPECT_EQ(FormatReal("%2.2f Years", a.BreakEvenYears()), "0.19 Years");
  EXPECT_TRUE(a.HasPmi());
  // Totals do not include insurance.
  EXPECT_EQ(P(a.NetSaving()), "$ 120.00");
}

struct PmiCase {
  std::string o_pmi, n_pmi;
  bool hint;
};

class RefinancePmiTest : public ::testing::TestWithParam<PmiCase> {};

TEST_P(RefinancePmiTest, HintWhenEitherIsAboveZero) {
  RefinanceFields f = WorkedRefinance();
  f.o_pmi = GetParam().o_pmi;
  f.n_pmi = GetParam().n_pmi;
  EXPECT_EQ(RefinanceAnalysis(f).HasPmi(), GetParam().hint);
}

INSTANTIATE_TEST_SUITE_P(Pmi, RefinancePmiTest,
                         ::testing::Values(PmiCase{"", "", false}, PmiCase{"0", "0", false},
                                           PmiCase{"-5", "-1", false}, PmiCase{"0.01", "", true},
                                           PmiCase{"", "3", true}, PmiCase{"-5", "3", true}));

TEST(RefinanceTest, LossShowsNegative) {
  RefinanceFields f = WorkedRefinance();
  f.n_payment = "70.2875"; // 843.45 over 12 months
  const RefinanceAnalysis a(f);
  EXPECT_EQ(FormatReal("( $ %2.2f )", a.PaymentSaving()), "( $ -123.45 )");
  EXPECT_LT(a.NetSaving(), 0);
}

TEST(RefinanceTest, DownPaymentLowersTheNetSavingClosingCostsDoNot) {
  RefinanceFields f = WorkedRefinance();
  f.n_downpayment = "120";
  f.n_closing = "100000";
  const RefinanceAnalysis a(f);
  EXPECT_EQ(P(a.NewTotalWithDown()), "$ 720.00");
  EXPECT_EQ(a.NetSaving(), 0);
  EXPECT_EQ(P(a.NetSaving()), "$ 0.00");
}

TEST(RefinanceTest, MorePaymentsMadeThanTheTermHolds) {
  RefinanceFields f = WorkedRefinance();
  f.o_term = "1";
  f.o_payments_made = "20";
  EXPECT_EQ(P(RefinanceAnalysis(f).OriginalTotal()), "$ -480.00");
}

TEST(RefinanceTest, FieldsAreReadWhenAskedFor) {
  RefinanceFields f = WorkedRefinance();
  const RefinanceAnalysis a(f);
  f.n_closing = "60";
  f.n_downpayment = "10";
  EXPECT_EQ(a.ClosingCosts(), 60);
  EXPECT_EQ(a.NetSaving(), 110);
  EXPECT_EQ(a.BreakEvenMonths(), 6);
}

TEST(RefinanceTest, FreshWorksheetStopsAtTheBreakEven) {
  RefinanceFields f; // every text empty; payments made "0"
  f.o_payments_made = "0";
  f.n_term = "30";
  const RefinanceAnalysis a(f);
  EXPECT_EQ(a.NetSaving(), 0);
  EXPECT_EQ(FormatReal("%2.2f", a.MonthlySaving()), "0.00");
  EXPECT_THROW(a.BreakEvenMonths(), Failure); // 0 / 0
  EXPECT_THROW(a.BreakEvenYears(), Failure);
  f.n_closing = "30";
  EXPECT_THROW(a.BreakEvenMonths(), Failure); // 30 / 0
}

TEST(RefinanceTest, PaymentFieldsWrittenWithTheRegionalSeparatorReadBackWhole) {
  const RefinanceFields point = WorkedRefinance();
  RefinanceFields comma = WorkedRefinance();
  comma.o_payment = FormatReal("%2.2f", 60, ',');
  comma.n_payment = FormatReal("%2.2f", 50, ',');
  comma.n_closing = "30,5";
  comma.n_downpayment = "0,25";
  const RefinanceAnalysis a(comma, ',');
  EXPECT_EQ(a.OriginalTotal(), RefinanceAnalysis(point).OriginalTotal());
  EXPECT_EQ(a.NewTotal(), RefinanceAnalysis(point).NewTotal());
  EXPECT_EQ(a.MonthlySaving(), 10);
  EXPECT_EQ(a.ClosingCosts(), 30.5);
  EXPECT_EQ(a.DownPayment(), 0.25);
}

TEST(RefinanceTest, CostBeyondTheExtendedRangeIsAFailureWhenRead) {
  RefinanceFields f = WorkedRefinance();
  f.n_closing = "1e5000";
  f.n_downpayment = "-1e5000";
  const RefinanceAnalysis a(f); // neither is read yet
  EXPECT_THROW(a.ClosingCosts(), Failure);
  EXPECT_THROW(a.DownPayment(), Failure);
  EXPECT_THROW(a.NetSaving(), Failure);
}

struct StrictCase {
  std::string text;
  bool ok;
};

class PaymentsMadeTest : public ::testing::TestWithParam<StrictCase> {};

TEST_P(PaymentsMadeTest, ReadStrictly) {
  RefinanceFields f = WorkedRefinance();
  f.o_payments_made = GetParam().text;
  if (GetParam().ok) {
    EXPECT_NO_THROW(RefinanceAnalysis{f});
  } else {
    try {
      RefinanceAnalysis a(f);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& e) {
      EXPECT_EQ(std::string(e.what()), "'" + GetParam().text + "' is not a valid integer value");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, PaymentsMadeTest,
                         ::testing::Values(StrictCase{"12", true}, StrictCase{" 12", true},
                                           StrictCase{"$C", true}, StrictCase{"", false},
                                           StrictCase{"12 ", false}, StrictCase{"1.5", false},
                                           StrictCase{"twelve", false},
                                           StrictCase{"99999999999", false}));

TEST(RefinanceTest, NewTermMustBeWholeForTheBreakEven) {
  RefinanceFields f = WorkedRefinance();
  f.n_term = "1.5";
  const RefinanceAnalysis a(f); // the totals read it as a real
  EXPECT_EQ(P(a.NewTotal()), "$ 900.00");
  EXPECT_THROW(a.CheckNewTermWhole(), Failure);
}

TEST(RefinanceTest, OverflowIsAFailure) {
  RefinanceFields f = WorkedRefinance();
  f.o_payment = "1e300";
  f.o_term = "1e300";
  EXPECT_THROW(RefinanceAnalysis{f}, Failure);
  f = WorkedRefinance();
  f.o_payment = "1e400"; // beyond a double
  EXPECT_THROW(RefinanceAnalysis{f}, Failure);
  // One payment left of 1e308 each.
  f = WorkedRefinance();
  f.o_payment = "1e308";
  f.o_term = "1";
  f.o_payments_made = "11";
  f.n_payment = "-1e308";
  f.n_term = "0.0833333333333333333";
  const RefinanceAnalysis a(f);
  EXPECT_THROW(a.PaymentSaving(), Failure);
  EXPECT_THROW(a.MonthlySaving(), Failure);
  f.n_payment = "1";
  f.n_term = "1";
  f.n_downpayment = "-1e308";
  const RefinanceAnalysis b(f);
  EXPECT_NO_THROW(b.NewTotalWithDown());
  EXPECT_THROW(b.NetSaving(), Failure);
}

} // namespace
} // namespace tarvelo
