#include "calc/parse.h"

#include <gtest/gtest.h>

#include <cfloat>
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
}

INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, ParseRealTest,
    ::testing::Values(RealCase{"900", 900}, RealCase{"8.000", 8}, RealCase{"  12.5", 12.5L},
                      RealCase{"-3.25", -3.25L}, RealCase{"+7", 7}, RealCase{".5", 0.5L},
                      RealCase{"5.", 5}, RealCase{"1e3", 1000}, RealCase{"1.5E+2", 150},
                      RealCase{"25e-2", 0.25L}, RealCase{"-.5e1", -5}, RealCase{"0", 0},
                      RealCase{"000000000000000000000000042", 42},
                      RealCase{"0.1", 0.1L}, RealCase{"2.675", 2.675L},
                      RealCase{"123456789012345678901234567890", 123456789012345678901234567890.0L},
                      RealCase{"1e4000", 1e4000L}, RealCase{"1e-4000", 1e-4000L},
                      RealCase{"1e-6000", 0}));

INSTANTIATE_TEST_SUITE_P(
    EmptyOrSignAlone, ParseRealTest,
    ::testing::Values(RealCase{"", 0}, RealCase{"-", 0}, RealCase{"+", 0}, RealCase{"   ", 0},
                      RealCase{".", 0}, RealCase{"abc", 0}, RealCase{"\t5", 0},
                      RealCase{"--5", 0}, RealCase{"$5", 0}));

INSTANTIATE_TEST_SUITE_P(
    FallbackDigits, ParseRealTest,
    ::testing::Values(RealCase{"12.5%", 125}, RealCase{"100,000", 100}, RealCase{"8.000 ", 8000},
                      RealCase{"-5x", 5}, RealCase{"1.5e3x", 15}, RealCase{"5e", 5},
                      RealCase{"5e+", 5}, RealCase{"2.5E-", 25}, RealCase{"1.2.3", 12},
                      RealCase{"8,5", 8}, RealCase{"15 years", 15}, RealCase{"-0.07 ", 7},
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

TEST(ParseRealLimits, OverflowIsNotReadWhole) {
  // An exponent beyond the extended range: the mantissa digits are the result.
  EXPECT_EQ(ParseReal("1e5000"), 1);
  EXPECT_EQ(ParseReal("-2.5e99999999999999999999999999999"), 25);
  EXPECT_EQ(ParseReal("1e" + std::string(400, '9')), 1);
  // A tiny exponent of any length underflows to 0, which is a number.
  EXPECT_EQ(ParseReal("1e-" + std::string(400, '9')), 0);
}

TEST(ParseRealLimits, HugeFallbackSaturatesNeverInfinite) {
  const std::string digits(6000, '7');
  EXPECT_EQ(ParseReal(digits + "x"), LDBL_MAX);
  EXPECT_EQ(ParseReal(digits), LDBL_MAX); // read whole, overflows, same digits
  EXPECT_EQ(ParseReal(std::string(1000000, '1') + "."), LDBL_MAX);
  EXPECT_TRUE(std::isfinite(ParseReal(std::string(100000, '9') + "e99999")));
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

INSTANTIATE_TEST_SUITE_P(
    Decimal, ParseWholeTest,
    ::testing::Values(WholeCase{"30", 30, true}, WholeCase{"  30", 30, true},
                      WholeCase{"-5", -5, true}, WholeCase{"+12", 12, true},
                      WholeCase{"007", 7, true}, WholeCase{"0", 0, true},
                      WholeCase{"2147483647", 2147483647, true},
                      WholeCase{"-2147483648", INT32_MIN, true},
                      WholeCase{"00000000000000000000001", 1, true}));

INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ParseWholeTest,
    ::testing::Values(WholeCase{"$1F", 31, true}, WholeCase{"x10", 16, true},
                      WholeCase{"X10", 16, true}, WholeCase{"0x1a", 26, true},
                      WholeCase{"0XfF", 255, true}, WholeCase{" $7FFFFFFF", INT32_MAX, true},
                      WholeCase{"$80000000", 0x8000000, false}, WholeCase{"$", 0, false},
                      WholeCase{"0x", 0, false}, WholeCase{"$1G", 1, false},
                      WholeCase{"-$10", 0, false}, WholeCase{"+0x10", 0, false},
                      WholeCase{"-x5", 0, false}, WholeCase{"12ab", 12, false}));

INSTANTIATE_TEST_SUITE_P(
    Fallback, ParseWholeTest,
    ::testing::Values(WholeCase{"", 0, false}, WholeCase{"   ", 0, false},
                      WholeCase{"-", 0, false}, WholeCase{"+", 0, false},
                      WholeCase{"15 years", 15, false}, WholeCase{"-5x", 5, false},
                      WholeCase{"30 ", 30, false}, WholeCase{"\t30", 0, false},
                      WholeCase{"1.5", 1, false}, WholeCase{"1e3", 1, false},
                      WholeCase{"-12.5", 12, false}, WholeCase{"3,000", 3, false}));

// Too large: the digit that would leave the signed 32-bit range is the failing
// one, so the fallback itself always fits.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, ParseWholeTest,
    ::testing::Values(WholeCase{"2147483648", 214748364, false},
                      WholeCase{"-2147483649", 214748364, false},
                      WholeCase{"99999999999", 999999999, false},
                      WholeCase{"-2147483648x", INT32_MAX, false}));

TEST(ParseWholeLimits, HugeTextsStayInRange) {
  EXPECT_EQ(ParseWhole(std::string(1000000, '9')), 999999999);
  EXPECT_EQ(ParseWhole(std::string(1000000, '0') + "12"), 12);
  EXPECT_EQ(ParseWhole("$" + std::string(100000, 'f')), 0xfffffff);
}

} // namespace
} // namespace tarvelo
