// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/payment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/failure.h"
#include "calc/format.h"

namespace tarvelo {
namespace {

struct LoanCase {
  const char* name;
  std::string rate;
  bool canadian;
  std::string term, amount;
  double payment; // to the digits given
  double tolerance;
  std::string shown; // "%2.2f"
};

class LoanPaymentTest : public ::testing::TestWithParam<LoanCase> {};

TEST_P(LoanPaymentTest, WorkedFigures) {
  const LoanCase& c = GetParam();
  const double p = LoanPayment(c.rate, c.canadian, c.term, c.amount);
  EXPECT_NEAR(p, c.payment, c.tolerance);
  EXPECT_EQ(FormatReal("%2.2f", p), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Calculator, LoanPaymentTest,
    ::testing::Values(
        LoanCase{"Plain", "8.000", false, "30", "900", 6.60388116, 1e-8, "6.60"},
        LoanCase{"Canadian", "8.000", true, "30", "900", 6.5223991, 5e-8, "6.52"},
        LoanCase{"OneYear", "12", false, "1", "600", 53.309273, 5e-7, "53.31"},
        LoanCase{"ZeroRate", "0", false, "30", "900", 2.5, 0, "2.50"},
        LoanCase{"EmptyRate", "", false, "30", "900", 2.5, 0, "2.50"},
        LoanCase{"EmptyAmount", "8", false, "30", "", 0, 0, "0.00"},
        LoanCase{"NegativeTerm", "8", false, "-5", "900", -12.2487549, 5e-8, "-12.25"},
        LoanCase{"InterestOnly", "1000", false, "30", "900", 750, 1e-9, "750.00"},
        LoanCase{"TermWithWord", "8", false, "30 years", "900", 6.60388116, 1e-8, "6.60"},
        LoanCase{"RateWithPercent", "0.8%", false, "30", "900", 6.60388116, 1e-8, "6.60"},
        LoanCase{"AmountWithSeparator", "0", false, "1", "12,000", 1, 0, "1.00"},
        LoanCase{"MinusTwoHundredPlain", "-200", false, "30", "900", 0, 1e-20, "0.00"},
        // Tiny rates take the log1p branch and still match the exact formula.
        LoanCase{"TinyRate", "0.0006", false, "30", "360000", 1000.09, 5e-3, "1000.09"},
        // A term whose months wrap around 32 bits: 357913942 * 12 = 2^32 + 8.
        LoanCase{"WrappedTerm", "0", false, "357913942", "80", 10, 0, "10.00"}),
    [](const auto& info) { return info.param.name; });

struct FailCase {
  const char* name;
  std::string rate;
  bool canadian;
  std::string term, amount;
};

class LoanPaymentFailureTest : public ::testing::TestWithParam<FailCase> {};

TEST_P(LoanPaymentFailureTest, Throws) {
  const FailCase& c = GetParam();
  EXPECT_THROW(LoanPayment(c.rate, c.canadian, c.term, c.amount), Failure);
}

INSTANTIATE_TEST_SUITE_P(
    Calculator, LoanPaymentFailureTest,
    ::testing::Values(FailCase{"EmptyTerm", "8", false, "", "900"},
                      FailCase{"ZeroTerm", "8", false, "0", "900"},
                      FailCase{"ZeroTermZeroAmount", "8", false, "0", ""},
                      FailCase{"ZeroTermZeroRate", "0", false, "0", "900"},
                      FailCase{"NegativeBasePlain", "-300", false, "30", "900"},
                      FailCase{"NegativeBaseCanadian", "-300", true, "30", "900"},
                      FailCase{"MinusTwoHundredCanadian", "-200", true, "30", "900"},
                      FailCase{"FarBelowMinusTwoHundred", "-1200", false, "30", "900"},
                      FailCase{"RateBeyondDouble", "1e400", false, "30", "900"},
                      FailCase{"InterestOnlyBeyondDouble", "1000", false, "30", "1e4930"},
                      FailCase{"GrowthOverflows", "100000", false, "1000", "900"},
                      FailCase{"NegativePowerUnderflows", "-1000", false, "-100000", "900"},
                      FailCase{"ResultBeyondDouble", "8", false, "30", "1e4000"},
                      // Numbers that cannot be held stop the calculator, not their digits.
                      FailCase{"AmountBeyondExtendedRange", "8", false, "30", "1e5000"},
                      FailCase{"RateBeyondExtendedRange", "1.2e4932", false, "30", "900"},
                      // The leftover digits wrap: term -2^31, times 12 is 0 months.
                      FailCase{"TermLeftoverWrapsToNoMonths", "8", false, "-2147483648x", "900"}),
    [](const auto& info) { return info.param.name; });

// With a decimal comma, a text using it computes what the same text with '.'
// computes, bit for bit; every entry of the rate lists included.
TEST(LoanPaymentTest, RegionalSeparatorReadsLikeThePoint) {
  for (int eighths = 8; eighths <= 192; ++eighths) {
    const std::string point = FormatReal("%0.3f", eighths / 8.0L, '.');
    const std::string comma = FormatReal("%0.3f", eighths / 8.0L, ',');
    for (bool canadian : {false, true})
      EXPECT_EQ(LoanPayment(comma, canadian, "30", "250000", ','),
                LoanPayment(point, canadian, "30", "250000"))
          << comma;
  }
  EXPECT_EQ(LoanPayment("6,5", false, "25", "412345,67", ','),
            LoanPayment("6.5", false, "25", "412345.67"));
  EXPECT_EQ(LoanPayment("6.5", false, "25", "412345.67", ','),
            LoanPayment("6.5", false, "25", "412345.67"));
}

TEST(PaymentTest, RateOfMinusOneOrLessIsAnInvalidArgument) {
  for (long double rate : {-1.0L, -1.5L, -1e300L}) {
    try {
      Payment(rate, 12, -100, 0, 0);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
      EXPECT_STREQ(f.what(), "Payment");
    }
  }
}

TEST(PaymentTest, ZeroPeriodsDividesByZero) {
  EXPECT_THROW(Payment(0.01L, 0, -100, 0, 0), Failure);
  EXPECT_THROW(Payment(0, 0, -100, 0, 0), Failure);
  EXPECT_THROW(Payment(0, 0, 0, 0, 0), Failure); // 0 / 0
}

TEST(PaymentTest, FutureValueAndTiming) {
  // Saving up 1000 at 1 % a month over 12 months, paid at the end or the start.
  const long double g = std::pow(1.01L, 12);
  const long double f = (g - 1) / 0.01L;
  EXPECT_NEAR(static_cast<double>(Payment(0.01L, 12, 0, 1000, 0)), static_cast<double>(-1000 / f),
              1e-12);
  EXPECT_NEAR(static_cast<double>(Payment(0.01L, 12, 0, 1000, 1)),
              static_cast<double>(-1000 / (f * 1.01L)), 1e-12);
  // The interest-only branch applies the timing too.
  EXPECT_NEAR(static_cast<double>(Payment(1, 60, -900, 0, 1)), 450, 1e-9);
}

struct FactorCase {
  long double rate;
  int32_t periods;
  int timing;
  long double g, f;
};

class AnnuityFactorTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(AnnuityFactorTest, GrowthAndFactor) {
  const FactorCase& c = GetParam();
  const Annuity a = AnnuityFactor(c.rate, c.periods, c.timing);
  EXPECT_NEAR(static_cast<double>(a.G), static_cast<double>(c.g),
              std::fabs(static_cast<double>(c.g)) * 1e-15);
  EXPECT_NEAR(static_cast<double>(a.F), static_cast<double>(c.f),
              std::fabs(static_cast<double>(c.f)) * 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, AnnuityFactorTest,
    ::testing::Values(
        // Zero rate: no growth, the timing ignored.
        FactorCase{0, 360, 0, 1, 360}, FactorCase{0, 360, 1, 1, 360}, FactorCase{0, -5, 0, 1, -5},
        // Repeated squaring, the reciprocal for negative powers, 1 for none.
        FactorCase{0.5L, 3, 0, 3.375L, 4.75L},
        FactorCase{0.5L, -2, 0, 1 / 2.25L, (1 / 2.25L - 1) / 0.5L}, FactorCase{0.5L, 0, 0, 1, 0},
        FactorCase{0.5L, 3, 1, 3.375L, 4.75L * 1.5L}, FactorCase{-0.5L, 2, 0, 0.25L, 1.5L},
        // Small rates: exp(N log1p R) and N (1 + (N - 1) R / 2).
        FactorCase{1e-5L, 360, 0, std::exp(360 * std::log1p(1e-5L)), 360 * (1 + 359 * 1e-5L / 2)},
        FactorCase{-6e-5L, 12, 1, std::exp(12 * std::log1p(-6e-5L)),
                   12 * (1 + 11 * -6e-5L / 2) * (1 - 6e-5L)}));

TEST(AnnuityFactorTest, LargestPeriodCountsStayDefined) {
  const Annuity a = AnnuityFactor(1e-9L, INT32_MIN, 0);
  EXPECT_TRUE(std::isfinite(a.G) && std::isfinite(a.F));
  EXPECT_THROW(AnnuityFactor(0.01L, INT32_MAX, 0), Failure); // overflows
  EXPECT_THROW(AnnuityFactor(0.01L, INT32_MIN, 0), Failure); // underflows, then 1 / 0
}

TEST(MonthlyRateTest, SixthRootTakenWhateverTheFlag) {
  EXPECT_DOUBLE_EQ(MonthlyRate(12, false), 0.01);
  EXPECT_NEAR(MonthlyRate(8, true), std::pow(1.04, 1.0 / 6) - 1, 1e-17);
  EXPECT_DOUBLE_EQ(MonthlyRate(-200, false), -200.0 / 1200);
  EXPECT_DOUBLE_EQ(MonthlyRate(-200, true), -1); // root of exactly 0
  EXPECT_THROW(MonthlyRate(-200.5L, false), Failure);
  EXPECT_THROW(MonthlyRate(-200.5L, true), Failure);
  EXPECT_DOUBLE_EQ(ScheduleMonthlyRate(12, false), 0.01);
  EXPECT_NEAR(ScheduleMonthlyRate(8, true), std::pow(1.04, 1.0 / 6) - 1, 1e-17);
  EXPECT_THROW(ScheduleMonthlyRate(-300, false), Failure);
}

} // namespace
} // namespace tarvelo
