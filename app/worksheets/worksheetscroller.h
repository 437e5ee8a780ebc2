// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QScrollArea>

namespace tarvelo {

// Holds the worksheet panels. Down to the width the panels had at start-up
// they follow the window's width; below it (a small screen, a large scale
// factor) they keep that width and scroll sideways instead of being cut off.
// Its height is the shown panel's, plus the scroll bar's while it scrolls.
class WorksheetScroller : public QScrollArea {
  Q_OBJECT
public:
  explicit WorksheetScroller(QWidget* parent);

  void AddPanel(QWidget* panel);
  void SetNarrowestPanels(int width);
  // Sizes the panels for the scroller's width now: before the window is
  // shown no resize events arrive. A mode switch calls updateGeometry()
  // first, as the shown panel's height is the scroller's.
  void Settle();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

} // namespace tarvelo
