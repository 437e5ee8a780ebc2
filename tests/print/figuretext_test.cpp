// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/figuretext.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// Numbers in a region: grouped by its separator, its decimal sign, rounded
// half away from zero as the lender's figures are; plain without a region.
TEST(FigureText, NumbersInTheRegion) {
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale french(QLocale::French, QLocale::France);
  QLocale ungrouped = german;
  ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
  struct Case {
    std::optional<QLocale> locale;
    double value;
    int decimals;
    const char* shown;
  } cases[] = {
      {german, 1234567.891, 2, "1.234.567,89"},
      {german, -1234.5, 2, "-1.234,50"},
      {german, 999.9996, 3, "1.000,000"},
      {german, 123456, 0, "123.456"},
      {german, 5.75, -1, "5,75"},
      {german, 7, -1, "7"},
      {german, 0.0625, 3, "0,063"}, // half away from zero
      {french, 300000, 2, "300\u202f000,00"},
      {ungrouped, 300000, 2, "300000,00"},
      {QLocale::c(), 300000, 2, "300000.00"},
      {std::nullopt, 1234567.5, 3, "1234567.500"},
      {std::nullopt, 6.125, -1, "6.125"},
  };
  for (const Case& c : cases) {
    const FigureText text = c.locale ? FigureText({}, *c.locale) : FigureText();
    EXPECT_EQ(text.Number(c.value, c.decimals), QString::fromUtf8(c.shown))
        << c.value << " " << c.decimals << " "
        << (c.locale ? c.locale->name().toStdString() : "plain");
  }
}

// Money goes the panel's way when given one, plainly otherwise.
TEST(FigureText, MoneyAsGiven) {
  EXPECT_EQ(FigureText().Money(-0.001), "0.00");
  EXPECT_EQ(FigureText().Money(2096.125), "2096.13");
  const FigureText panel([](double v) { return QString("$ %1").arg(v, 0, 'f', 2); }, QLocale());
  EXPECT_EQ(panel.Money(12.5), "$ 12.50");
}

} // namespace
} // namespace tarvelo
