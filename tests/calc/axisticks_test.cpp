// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/axisticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tarvelo {
namespace {

struct TicksCase {
  std::string what;
  double low, high;
  double smallestStep;
  double wantLow, wantHigh, wantStep;
};

class NiceTicksTest : public ::testing::TestWithParam<TicksCase> {};

TEST_P(NiceTicksTest, RoundsOutToOneTwoFiveSteps) {
  const TicksCase& c = GetParam();
  const AxisTicks ticks = NiceTicks(c.low, c.high, 5, c.smallestStep);
  EXPECT_DOUBLE_EQ(ticks.low, c.wantLow) << c.what;
  EXPECT_DOUBLE_EQ(ticks.high, c.wantHigh) << c.what;
  EXPECT_DOUBLE_EQ(ticks.step, c.wantStep) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Axes, NiceTicksTest,
    ::testing::Values(
        // A loan's balance starts at the amount: its top is the amount when that is a tick.
        TicksCase{"300k loan", 0, 300000, 0, 0, 300000, 100000},
        TicksCase{"250k loan", 0, 250000, 0, 0, 250000, 50000},
        TicksCase{"320k loan", 0, 320000, 0, 0, 400000, 100000},
        TicksCase{"just over a tick", 0, 300000.01, 0, 0, 400000, 100000},
        TicksCase{"yearly payments", 0, 18950.4, 0, 0, 20000, 5000},
        TicksCase{"decimal steps stay exact", 0, 0.3, 0, 0, 0.3, 0.1},
        TicksCase{"below zero", -120, 720, 0, -200, 800, 200},
        TicksCase{"order of the ends", 720, -120, 0, -200, 800, 200},
        TicksCase{"a cent at least", 0, 0.01, 0.01, 0, 0.01, 0.01},
        TicksCase{"tinier than a cent", 0, 1e-300, 0.01, 0, 0.01, 0.01},
        TicksCase{"flat at zero", 0, 0, 0.01, 0, 0.01, 0.01},
        TicksCase{"flat above zero", 5, 5, 0, 5, 6, 1},
        TicksCase{"a thousand years", 0, 1000, 0, 0, 1000, 200},
        TicksCase{"one year", 0, 1, 0, 0, 1, 0.2}));

// Whatever the data, the ticks cover it in at most the steps asked for, with a
// step of 1, 2 or 5 times a power of ten, and stay finite.
TEST(NiceTicks, CoverAnyDataInFewNiceSteps) {
  const double values[] = {0,
                           1e-300,
                           0.004,
                           0.37,
                           1,
                           9.99,
                           10,
                           123.45,
                           99999,
                           1e6,
                           3.7e9,
                           1e15,
                           1e300,
                           -1,
                           -5e5,
                           -1e300,
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max()};
  for (int most : {2, 5, 8})
    for (double a : values)
      for (double b : values) {
        const AxisTicks t = NiceTicks(a, b, most);
        ASSERT_TRUE(std::isfinite(t.low) && std::isfinite(t.high) && t.step > 0) << a << " " << b;
        EXPECT_LT(t.low, t.high) << a << " " << b;
        EXPECT_LE(t.Intervals(), most) << a << " " << b;
        if (std::abs(a) < 1e300 && std::abs(b) < 1e300) {
          EXPECT_LE(t.low, std::min(a, b)) << a << " " << b;
          EXPECT_GE(t.high, std::max(a, b)) << a << " " << b;
        }
        const double mantissa = t.step / std::pow(10.0, std::floor(std::log10(t.step)));
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 ||
                    std::abs(mantissa - 5) < 1e-6)
            << t.step << " for " << a << " " << b;
      }
}

TEST(NiceTicks, NonFiniteDataGetsAUnitAxis) {
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    const AxisTicks t = NiceTicks(0, bad);
    EXPECT_EQ(t.low, 0);
    EXPECT_EQ(t.high, 1);
  }
}

TEST(StepDecimals, ShowsEachTickExactly) {
  const std::pair<double, int> cases[] = {{100000, 0}, {1, 0},    {0.5, 1},  {0.2, 1},
                                          {0.25, 2},   {0.01, 2}, {0.002, 3}};
  for (const auto& [step, decimals] : cases)
    EXPECT_EQ(StepDecimals(step), decimals) << step;
}

} // namespace
} // namespace tarvelo
