// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <utility>
#include <vector>

namespace tarvelo {

// Whole-pixel layout arithmetic of the main window; every division truncates
// towards zero.

// Left edges of boxes spread with equal gaps: one gap before each box and one
// after the last, which also takes the remainder.
std::vector<int> SpreadLefts(int containerWidth, const std::vector<int>& widths);
// Left edges of boxes placed from `first` on with a fixed `spacing` between them.
std::vector<int> FixedLefts(int first, int spacing, const std::vector<int>& widths);
// Left edge that centres a child of width `width` in a container.
int CentredLeft(int containerWidth, int width);

struct BannerLefts {
  int left1 = 0;
  int left2 = 0;
  bool move1 = true; // false: that banner keeps its place
  bool move2 = true;
};
// One visible banner is centred; both (or none) are spread with three gaps.
BannerLefts LayoutBannerLefts(int stripWidth, int width1, bool visible1, int width2, bool visible2);

// The toolbar spacer's width for a window width, given the start-up figures.
int SpacerWidthFor(int windowWidth, int startSpacerWidth, int minFormWidth);
// A resize request is refused when the new width is below the start-up width.
bool CanResizeTo(int minFormWidth, int newWidth);
// The narrowest the window may get: its start-up width, or the screen's room
// for it when that is less (a room of 0 or less is not known yet).
int NarrowestWindow(int minFormWidth, int screenRoom);

} // namespace tarvelo
