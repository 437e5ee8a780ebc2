// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "calc/failure.h"

namespace tarvelo {
namespace {

struct RealCase {
  std::string format;
  long double value;
  std::string expected;
  char sep = '.';
};

class FormatRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(FormatRealTest, Writes) {
  const RealCase& c = GetParam();
  EXPECT_EQ(FormatReal(c.format, c.value, c.sep), c.expected)
      << c.format << " of " << static_cast<double>(c.value);
}

INSTANTIATE_TEST_SUITE_P(
    EachFormat, FormatRealTest,
    ::testing::Values(
        RealCase{"%2.2f", 6.6038811L, "6.60"}, RealCase{"$ %2.2f", 53.309273L, "$ 53.31"},
        RealCase{"( $ %2.2f )", -123.45L, "( $ -123.45 )"}, RealCase{"%0.3f", 8, "8.000"},
        RealCase{"%2.0f", 1, " 1"}, RealCase{"%2.0f", 12, "12"}, RealCase{"%2.0f", 100, "100"},
        RealCase{"%2.2f Yrs", 5.0L / 12, "0.42 Yrs"}, RealCase{"%2.2f Months", 3, "3.00 Months"},
        RealCase{"%2.2f Years", 0.25L, "0.25 Years"}, RealCase{"%8.2f", 1.5L, "    1.50"},
        RealCase{"%2.2f", 0, "0.00"}, RealCase{"$ %2.2f", -480, "$ -480.00"}));

// Halves go away from zero, judged on the value taken to 18 significant digits.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatRealTest,
    ::testing::Values(RealCase{"%2.2f", 0.125L, "0.13"}, RealCase{"%2.2f", -0.125L, "-0.13"},
                      RealCase{"%2.2f", 0.375L, "0.38"}, RealCase{"%2.0f", 0.5L, " 1"},
                      RealCase{"%2.0f", 2.5L, " 3"}, RealCase{"%2.0f", -2.5L, "-3"},
                      RealCase{"%2.2f", 0.124999L, "0.12"}, RealCase{"%2.2f", 9.995L, "10.00"},
                      RealCase{"%2.2f", 99.999L, "100.00"},
                      // 2.675 as a double lies below the half: 2.67499999999999982.
                      RealCase{"%2.2f", 2.675, "2.67"},
                      // The extended 2.675 lies above it and reaches the half at 18 digits.
                      RealCase{"%2.2f", 2.675L, "2.68"},
                      // Below the half by less than the 18th digit: taken to the half first.
                      RealCase{"%2.2f", 0.125L - 1e-19L, "0.13"},
                      RealCase{"%2.2f", 0.125L - 1e-17L, "0.12"}, RealCase{"%2.2f", 1.005, "1.00"},
                      RealCase{"%0.3f", 0.0005L, "0.001"}, RealCase{"%0.3f", 0.00049L, "0.000"}));

// A negative value keeps its minus sign when it shows as zero, on the short
// path (-0.004, -0.0004) and the long one (-1e-13, -0.0) alike.
INSTANTIATE_TEST_SUITE_P(
    NegativeZero, FormatRealTest,
    ::testing::Values(RealCase{"%2.2f", -0.0L, "0.00"}, RealCase{"%2.2f", -0.004L, "-0.00"},
                      RealCase{"$ %2.2f", -0.0004L, "$ -0.00"},
                      RealCase{"$ %2.2f", -1e-13L, "$ -0.00"}, RealCase{"%2.0f", -0.4L, "-0"},
                      RealCase{"( $ %2.2f )", -0.001L, "( $ -0.00 )"},
                      RealCase{"%2.2f", -0.005L, "-0.01"}, RealCase{"%2.2f", 0.0L, "0.00"},
                      RealCase{"%0.3f", -0.0004L, "-0,000", ','}));

INSTANTIATE_TEST_SUITE_P(Separator, FormatRealTest,
                         ::testing::Values(RealCase{"%2.2f", 6.6038811L, "6,60", ','},
                                           RealCase{"$ %2.2f", 1234567.891L, "$ 1234567,89", ','},
                                           RealCase{"%2.0f", 12, "12", ','}));

INSTANTIATE_TEST_SUITE_P(
    LargeAndSmall, FormatRealTest,
    ::testing::Values(RealCase{"%2.2f", 1234567.125L, "1234567.13"},
                      RealCase{"%2.2f", 1e17L, "100000000000000000.00"},
                      // Only 18 significant digits survive; the rest read as zeros.
                      RealCase{"%2.2f", 123456789012345678901.0L, "123456789012345679000.00"},
                      RealCase{"%2.2f", 99999999999999999.5L, "99999999999999999.50"},
                      RealCase{"%2.2f", 1e-30L, "0.00"}, RealCase{"%2.2f", DBL_MIN, "0.00"},
                      RealCase{"%2.0f", 9.999999999999999999e99L, "1" + std::string(100, '0')}));

TEST(FormatRealLimits, HugeValuesWriteEveryDigit) {
  const std::string s = FormatReal("$ %2.2f", LDBL_MAX);
  EXPECT_EQ(s.size(), 2u + 4933u + 3u);
  EXPECT_EQ(s.substr(0, 20), "$ 118973149535723177");
  EXPECT_EQ(s.substr(s.size() - 4), "0.00");
}

TEST(FormatRealLimits, InfinityAndNanAreFailures) {
  EXPECT_THROW(FormatReal("%2.2f", HUGE_VALL), Failure);
  EXPECT_THROW(FormatReal("%2.2f", -HUGE_VALL), Failure);
  EXPECT_THROW(FormatReal("%2.2f", std::nanl("")), Failure);
}

TEST(FormatRealLimits, WrongDirectiveIsAFailure) {
  EXPECT_THROW(FormatReal("%2d", 1), Failure);
  EXPECT_THROW(FormatReal("no directive", 1), Failure);
  EXPECT_THROW(FormatReal("%2.2", 1), Failure);
  EXPECT_THROW(FormatWhole("%2.2f", 1), Failure);
}

// The digit-by-digit path must agree with the C library's 18-digit conversion
// (round to nearest) followed by decimal rounding, over the whole range it takes.
TEST(FormatRealLimits, FastDigitsAgreeWithLibraryDigits) {
  auto reference = [](long double v, int prec) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(v));
    std::string digits;
    const char* p = buf;
    for (; *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9')
        digits += *p;
    const int point = std::atoi(p + 1) + 1;
    // Half away from zero at `prec` decimals, on the decimal string.
    std::string padded = std::string(point < 0 ? -point + 1 : 0, '0') + digits;
    int pt = point < 0 ? 1 : point;
    padded += std::string(prec + 2, '0');
    const int keep = pt + prec;
    std::string kept = padded.substr(0, keep);
    if (padded[keep] >= '5') {
      int j = keep - 1;
      while (j >= 0 && kept[j] == '9')
        kept[j--] = '0';
      if (j >= 0)
        ++kept[j];
      else {
        kept.insert(kept.begin(), '1');
        ++pt;
      }
    }
    std::string intPart = kept.substr(0, pt);
    while (intPart.size() > 1 && intPart[0] == '0')
      intPart.erase(0, 1);
    if (intPart.empty())
      intPart = "0";
    std::string s = intPart;
    if (prec > 0)
      s += "." + kept.substr(pt);
    return (v < 0 ? "-" : "") + s;
  };
  std::mt19937_64 rng(20240531);
  std::uniform_real_distribution<double> expo(-18.0, 17.0);
  for (int i = 0; i < 200000; ++i) {
    long double v = std::pow(10.0L, static_cast<long double>(expo(rng)));
    if (i % 3 == 0)
      v = std::round(v * 1000) / 1000; // many exact and near-half cases
    if (i % 5 == 0) {
      // A few units in the last place around a half at `prec` decimals, where
      // the 18-digit step decides which way it rounds.
      const long double step = std::pow(10.0L, -(i % 4));
      v = (std::floor(v / step) + 0.5L) * step;
      for (int u = static_cast<int>(rng() % 7) - 3; u != 0; u += u > 0 ? -1 : 1)
        v = std::nextafter(v, u > 0 ? HUGE_VALL : 0.0L);
    }
    if (i % 2)
      v = -v;
    const int prec = i % 4;
    const std::string fmt = "%0." + std::to_string(prec) + "f";
    ASSERT_EQ(FormatReal(fmt, v), reference(v, prec)) << static_cast<double>(v);
  }
}

struct WholeCase {
  std::string format;
  int64_t value;
  std::string expected;
};

class FormatWholeTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(FormatWholeTest, Writes) {
  const WholeCase& c = GetParam();
  EXPECT_EQ(FormatWhole(c.format, c.value), c.expected) << c.format << " of " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    EachFormat, FormatWholeTest,
    ::testing::Values(WholeCase{"%2d", 1, " 1"}, WholeCase{"%2d", 12, "12"},
                      WholeCase{"%2d", 360, "360"}, WholeCase{"%2d", -1, "-1"},
                      WholeCase{"%d", 0, "0"}, WholeCase{"%d", 7, "7"}, WholeCase{"%d", -12, "-12"},
                      WholeCase{"%2.2d Mths", 5, "05 Mths"}, WholeCase{"%2.2d Mths", 0, "00 Mths"},
                      WholeCase{"%2.2d Mths", 123, "123 Mths"},
                      WholeCase{"%2.2d Mths", -5, "-05 Mths"}, WholeCase{"%5.3d", 7, "  007"},
                      WholeCase{"%d", INT64_MIN, "-9223372036854775808"},
                      WholeCase{"%d", INT64_MAX, "9223372036854775807"}));

} // namespace
} // namespace tarvelo
