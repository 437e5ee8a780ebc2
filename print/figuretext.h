// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

#include "calc/compare.h"

namespace tarvelo {

// How the window and the sheets write figures: plainly ("1234.56", "6.500")
// by default, or in the user's region (grouped, its decimal sign, money as
// the main window's panel writes it).
class FigureText {
public:
  FigureText() = default;
  // `money` writes a sum as the panel does; other numbers follow `locale`.
  FigureText(std::function<QString(double)> money, const QLocale& locale);

  QString Money(double value) const;
  // With `decimals` decimals, rounded as the lender's figures are; with
  // `decimals` < 0 as few as it needs, up to six ("5.75").
  QString Number(double value, int decimals) const;

  // A comparison line's label and one scenario's cell in it, translated:
  // "APR", "6.500 %", "13 months", "none".
  static QString Label(const CompareLine& line, const Comparison& c);
  QString Cell(const CompareLine& line, const Comparison& c, size_t scenario) const;

private:
  std::function<QString(double)> money_;
  std::optional<QLocale> locale_;
};

} // namespace tarvelo
