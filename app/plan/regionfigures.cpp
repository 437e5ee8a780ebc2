// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/regionfigures.h"

#include "app/desktop/regional.h"
#include "app/glance/glancechart.h"

namespace tarvelo {

FigureText RegionFigures(const QLocale& locale) {
  return FigureText(
      [locale, sep = DecimalSeparator(locale)](double v) { return PanelMoney(v, sep, locale); },
      locale);
}

} // namespace tarvelo
