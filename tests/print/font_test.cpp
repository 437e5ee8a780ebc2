// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "print/sheets.h"

namespace tarvelo {
namespace {

struct FontCase {
  const char* name;
  friend void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }
  QStringList fonts;
  QString chosen;
};

class ChoosePrinterFontTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(ChoosePrinterFontTest, PicksFromSecondEntryOn) {
  EXPECT_EQ(ChoosePrinterFont(GetParam().fonts), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ChoosePrinterFontTest,
    ::testing::Values(
        FontCase{"ArialOnlyFirst", {"Arial", "Courier New", "Times New Roman"}, "System"},
        FontCase{"ArialLater", {"Courier", "Times", "Arial"}, "Arial"},
        FontCase{"ArialBeatsBlackArialBeforeIt", {"Courier", "Black Arial", "Arial"}, "Arial"},
        FontCase{"BlackArialWhenNoArial", {"Courier", "Times", "Black Arial"}, "Black Arial"},
        FontCase{"BlackArialFirstOnly", {"Black Arial", "Times"}, "System"},
        FontCase{"CaseMatters", {"Courier", "arial", "ARIAL", "black arial"}, "System"},
        FontCase{"WholeNameOnly", {"Courier", "Arial Narrow", "Arial Black", " Arial"}, "System"},
        FontCase{"Neither", {"Courier", "DejaVu Sans", "Liberation Sans"}, "System"},
        FontCase{"SingleArial", {"Arial"}, "System"}, FontCase{"Empty", {}, "System"}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return info.param.name; });

} // namespace
} // namespace tarvelo
