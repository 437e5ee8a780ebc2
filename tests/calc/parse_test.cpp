// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/parse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "calc/failure.h"

namespace tarvelo {
namespace {

struct RealCase {
  std::string text;
  long double expected;
};

class ParseRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(ParseRealTest, GivesNumberOrDigitsReadSoFar) {
  const RealCase& c = GetParam();
  EXPECT_EQ(ParseReal(c.text), c.expected) << "text '" << c.text << "'";
  // What the window tells the user is what the calculation reads.
  EXPECT_EQ(ReadBackReal(c.text).value, c.expected) << "text '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, ParseRealTest,
    ::testing::Values(RealCase{"900", 900}, RealCase{"8.000", 8}, RealCase{"  12.5", 12.5L},
                      RealCase{"-3.25", -3.25L}, RealCase{"+7", 7}, RealCase{".5", 0.5L},
                      RealCase{"5.", 5}, RealCase{"1e3", 1000}, RealCase{"1.5E+2", 150},
                      RealCase{"25e-2", 0.25L}, RealCase{"-.5e1", -5}, RealCase{"0", 0},
                      RealCase{"000000000000000000000000042", 42}, RealCase{"0.1", 0.1L},
                      RealCase{"2.675", 2.675L},
                      RealCase{"123456789012345678901234567890", 123456789012345678901234567890.0L},
                      RealCase{"1e4000", 1e4000L}, RealCase{"1e-4000", 1e-4000L},
                      RealCase{"1e-6000", 0}));

INSTANTIATE_TEST_SUITE_P(EmptyOrSignAlone, ParseRealTest,
                         ::testing::Values(RealCase{"", 0}, RealCase{"-", 0}, RealCase{"+", 0},
                                           RealCase{"   ", 0}, RealCase{".", 0}, RealCase{"abc", 0},
                                           RealCase{"\t5", 0}, RealCase{"--5", 0},
                                           RealCase{"$5", 0}));

INSTANTIATE_TEST_SUITE_P(FallbackDigits, ParseRealTest,
                         ::testing::Values(RealCase{"12.5%", 125}, RealCase{"100,000", 100},
                                           RealCase{"8.000 ", 8000}, RealCase{"-5x", 5},
                                           RealCase{"1.5e3x", 15}, RealCase{"5e", 5},
                                           RealCase{"5e+", 5}, RealCase{"2.5E-", 25},
                                           RealCase{"1.2.3", 12}, RealCase{"8,5", 8},
                                           RealCase{"15 years", 15}, RealCase{"-0.07 ", 7},
                                           RealCase{" 3 ", 3}, RealCase{"5\t", 5}));

// Digit runs longer than 19 digits go through the general conversion; it must
// still round correctly and stay linear in the length of the text.
TEST(ParseRealLimits, LongDigitRunsRoundCorrectly) {
  const std::string third = "0." + std::string(5000, '3');
  EXPECT_EQ(ParseReal(third), 1.0L / 3.0L);
  const std::string big = std::string(200, '9') + "e-200";
  EXPECT_EQ(ParseReal(big), 1.0L);
  // Exactly halfway between two extended values, decided by a digit far out.
  // 2^64 + 1 is halfway between 2^64 and 2^64 + 2 in the 64-bit mantissa.
  EXPECT_EQ(ParseReal("18446744073709551617"), 18446744073709551616.0L);
  EXPECT_EQ(ParseReal("18446744073709551617" + std::string(300, '0') + "1e-301"),
            18446744073709551618.0L);
}

// A number beyond the extended range, read whole or as fallback digits, cannot
// be held: the conversion fails as an overflow instead of giving some other number.
TEST(ParseRealLimits, NumberThatCannotBeHeldIsAnOverflow) {
  const std::string sixThousandSevens(6000, '7');
  for (const std::string& text :
       {std::string("1e5000"), std::string("1.2e4932"),
        std::string("-2.5e99999999999999999999999999999"), "1e" + std::string(400, '9'),
        sixThousandSevens, sixThousandSevens + "x", std::string(1000000, '1') + ".",
        std::string(100000, '9') + "e99999"}) {
    try {
      ParseReal(text);
      ADD_FAILURE() << "no failure for '" << text.substr(0, 40) << "'";
    } catch (const Failure& f) {
      EXPECT_STREQ(f.what(), "Floating point overflow") << text.substr(0, 40);
    }
  }
  // Just inside the range is a number; a tiny exponent of any length underflows
  // to 0, which is a number too.
  EXPECT_EQ(ParseReal("1.1e4932"), 1.1e4932L);
  EXPECT_EQ(ParseReal("1e-" + std::string(400, '9')), 0);
}

TEST(ParseRealLimits, NegativeZeroReadsAsZero) {
  EXPECT_FALSE(std::signbit(ParseReal("-0")));
  EXPECT_FALSE(std::signbit(ParseReal("-0.000e5")));
}

TEST(ParseRealLimits, DecimalPointIsAlwaysDotWhateverTheLocale) {
  // The program's locale may use ','; the rule does not follow it.
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = old ? old : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma installed";
  EXPECT_EQ(ParseReal("1234567890123456789012.5"), 1234567890123456789012.5L);
  EXPECT_EQ(ParseReal("8,5"), 8);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

struct WholeCase {
  std::string text;
  int32_t expected;
  bool whole; // read whole: ParseWholeStrict gives the same value
};

class ParseWholeTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(ParseWholeTest, ValueAndStrictness) {
  const WholeCase& c = GetParam();
  EXPECT_EQ(ParseWhole(c.text), c.expected) << "text '" << c.text << "'";
  if (c.whole) {
    EXPECT_EQ(ParseWholeStrict(c.text), c.expected) << "text '" << c.text << "'";
  } else {
    try {
      ParseWholeStrict(c.text);
      ADD_FAILURE() << "no failure for '" << c.text << "'";
    } catch (const Failure& f) {
      EXPECT_EQ(std::string(f.what()), "'" + c.text + "' is not a valid integer value");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Decimal, ParseWholeTest,
                         ::testing::Values(WholeCase{"30", 30, true}, WholeCase{"  30", 30, true},
                                           WholeCase{"-5", -5, true}, WholeCase{"+12", 12, true},
                                           WholeCase{"007", 7, true}, WholeCase{"0", 0, true},
                                           WholeCase{"2147483647", 2147483647, true},
                                           WholeCase{"-2147483648", INT32_MIN, true},
                                           WholeCase{"00000000000000000000001", 1, true}));

INSTANTIATE_TEST_SUITE_P(Hexadecimal, ParseWholeTest,
                         ::testing::Values(WholeCase{"$1F", 31, true}, WholeCase{"x10", 16, true},
                                           WholeCase{"X10", 16, true}, WholeCase{"0x1a", 26, true},
                                           WholeCase{"0XfF", 255, true},
                                           WholeCase{" $7FFFFFFF", INT32_MAX, true},
                                           WholeCase{"$80000000", 0x8000000, false},
                                           WholeCase{"$", 0, false}, WholeCase{"0x", 0, false},
                                           WholeCase{"$1G", 1, false}, WholeCase{"-$10", 0, false},
                                           WholeCase{"+0x10", 0, false}, WholeCase{"-x5", 0, false},
                                           WholeCase{"12ab", 12, false}));

INSTANTIATE_TEST_SUITE_P(Fallback, ParseWholeTest,
                         ::testing::Values(WholeCase{"", 0, false}, WholeCase{"   ", 0, false},
                                           WholeCase{"-", 0, false}, WholeCase{"+", 0, false},
                                           WholeCase{"15 years", 15, false},
                                           WholeCase{"-5x", 5, false}, WholeCase{"30 ", 30, false},
                                           WholeCase{"\t30", 0, false}, WholeCase{"1.5", 1, false},
                                           WholeCase{"1e3", 1, false},
                                           WholeCase{"-12.5", 12, false},
                                           WholeCase{"3,000", 3, false}));

// Too large: the digit that would leave the signed 32-bit range is the failing
// one, so the fallback itself always fits.
INSTANTIATE_TEST_SUITE_P(OutOfRange, ParseWholeTest,
                         ::testing::Values(WholeCase{"2147483648", 214748364, false},
                                           WholeCase{"-2147483649", 214748364, false},
                                           WholeCase{"99999999999", 999999999, false},
                                           // Leftover digits wrap modulo 2^32 like term x 12 does.
                                           WholeCase{"-2147483648x", INT32_MIN, false},
                                           WholeCase{" -2147483648 ", INT32_MIN, false}));

TEST(ParseWholeLimits, HugeTextsStayInRange) {
  EXPECT_EQ(ParseWhole(std::string(1000000, '9')), 999999999);
  EXPECT_EQ(ParseWhole(std::string(1000000, '0') + "12"), 12);
  EXPECT_EQ(ParseWhole("$" + std::string(100000, 'f')), 0xfffffff);
}

// With a regional separator other than '.', that separator also stands for the
// point; '.' stays accepted and the rest of the rules do not change.
struct SeparatorCase {
  std::string text;
  char sep;
  long double expected;
  bool whole;
};

class RegionalSeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(RegionalSeparatorTest, ReadsLikeThePoint) {
  const SeparatorCase& c = GetParam();
  EXPECT_EQ(ParseReal(c.text, c.sep), c.expected) << "text '" << c.text << "'";
  const ReadBack r = ReadBackReal(c.text, c.sep);
  EXPECT_EQ(r.value, c.expected) << "text '" << c.text << "'";
  EXPECT_EQ(r.whole, c.whole) << "text '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Comma, RegionalSeparatorTest,
    ::testing::Values(SeparatorCase{"6,500", ',', 6.5L, true},
                      SeparatorCase{"250,000", ',', 250, true},
                      SeparatorCase{"6.500", ',', 6.5L, true}, SeparatorCase{",5", ',', 0.5L, true},
                      SeparatorCase{"5,", ',', 5, true}, SeparatorCase{"-1,5e2", ',', -150, true},
                      SeparatorCase{",", ',', 0, true},
                      // A second point of either kind falls back as for "1.2.3".
                      SeparatorCase{"1,2,3", ',', 12, false},
                      SeparatorCase{"1.2,3", ',', 12, false},
                      SeparatorCase{"1,2.3", ',', 12, false}, SeparatorCase{"6,5 ", ',', 65, false},
                      SeparatorCase{"6,5%", ',', 65, false}, SeparatorCase{"1;5", ',', 1, false}));

// The default and an explicit '.' leave the other characters invalid, as before.
INSTANTIATE_TEST_SUITE_P(Point, RegionalSeparatorTest,
                         ::testing::Values(SeparatorCase{"6,500", '.', 6, false},
                                           SeparatorCase{"250,000", '.', 250, false},
                                           SeparatorCase{"6.5", '.', 6.5L, true}));

// A separator the rules already give a meaning to is not taken as a point.
INSTANTIATE_TEST_SUITE_P(
    UnusableSeparator, RegionalSeparatorTest,
    ::testing::Values(SeparatorCase{"1e2", 'e', 100, true}, SeparatorCase{"1E2", 'E', 100, true},
                      SeparatorCase{"1-5", '-', 1, false}, SeparatorCase{"1+5", '+', 1, false},
                      SeparatorCase{"1 5", ' ', 1, false}, SeparatorCase{"1\t5", '\t', 1, false},
                      SeparatorCase{"1.5", '\0', 1.5L, true}));

TEST(RegionalSeparator, PointResultsAreUnchangedWhenACommaIsAlsoAccepted) {
  for (const char* text :
       {"900", "8.000", " 12.5", "-3.25", ".5", "5.", "1.5E+2", "25e-2", "2.675", "0.1",
        "123456789012345678901234567890", "1e-4000", "12.5%", "8.000 ", "-5x", "5e+"}) {
    EXPECT_EQ(ParseReal(text, ','), ParseReal(text)) << "text '" << text << "'";
    EXPECT_EQ(ReadBackReal(text, ',').whole, ReadBackReal(text).whole) << "text '" << text << "'";
  }
}

TEST(RegionalSeparator, TakenFromTheLocalesDecimalPoint) {
  EXPECT_EQ(DecimalSeparatorOf("."), '.');
  EXPECT_EQ(DecimalSeparatorOf(","), ',');
  EXPECT_EQ(DecimalSeparatorOf("'"), '\'');
  // What one byte cannot hold, or what the rules already read otherwise, is '.'.
  for (const char* point :
       {"", "\xd9\xab" /* Arabic decimal separator */, ",,", "e", "-", "5", " "})
    EXPECT_EQ(DecimalSeparatorOf(point), '.') << "point '" << point << "'";
}

// The read-back tells whether the fallback digits were used; the empty text
// and a number that cannot be held are read whole.
struct ReadBackCase {
  std::string text;
  long double value;
  bool whole;
};

class ReadBackRealTest : public ::testing::TestWithParam<ReadBackCase> {};

TEST_P(ReadBackRealTest, ValueAndWhole) {
  const ReadBackCase& c = GetParam();
  const ReadBack r = ReadBackReal(c.text);
  EXPECT_EQ(r.value, c.value) << "text '" << c.text << "'";
  EXPECT_EQ(r.whole, c.whole) << "text '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadBackRealTest,
    ::testing::Values(ReadBackCase{"", 0, true}, ReadBackCase{"250000", 250000, true},
                      ReadBackCase{"-", 0, true}, ReadBackCase{"6.5", 6.5L, true},
                      ReadBackCase{"250,000", 250, false}, ReadBackCase{"6.5%", 65, false},
                      ReadBackCase{"$250", 0, false}, ReadBackCase{"6.5 ", 65, false},
                      ReadBackCase{"abc", 0, false}, ReadBackCase{"1e", 1, false},
                      ReadBackCase{"1e5000", HUGE_VALL, true},
                      ReadBackCase{"-1e5000", -HUGE_VALL, true},
                      ReadBackCase{std::string(6000, '7') + "x", HUGE_VALL, false}));

class ReadBackWholeTest : public ::testing::TestWithParam<ReadBackCase> {};

TEST_P(ReadBackWholeTest, ValueAndWhole) {
  const ReadBackCase& c = GetParam();
  const ReadBack r = ReadBackWhole(c.text);
  EXPECT_EQ(r.value, c.value) << "text '" << c.text << "'";
  EXPECT_EQ(r.value, ParseWhole(c.text)) << "text '" << c.text << "'";
  EXPECT_EQ(r.whole, c.whole) << "text '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadBackWholeTest,
                         ::testing::Values(ReadBackCase{"", 0, true}, ReadBackCase{"30", 30, true},
                                           ReadBackCase{"$1F", 31, true},
                                           ReadBackCase{"   ", 0, false},
                                           ReadBackCase{"15 years", 15, false},
                                           ReadBackCase{"30 ", 30, false},
                                           ReadBackCase{"1.5", 1, false},
                                           ReadBackCase{"-2147483648x", INT32_MIN, false}));

} // namespace
} // namespace tarvelo
