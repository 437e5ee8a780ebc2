// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/layout.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace tarvelo {

std::vector<int> SpreadLefts(int containerWidth, const std::vector<int>& widths) {
  const int total = std::accumulate(widths.begin(), widths.end(), 0);
  const int gap = (containerWidth - total) / (static_cast<int>(widths.size()) + 1);
  std::vector<int> lefts;
  lefts.reserve(widths.size());
  int left = gap;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    lefts.push_back(left);
    left += widths[i] + gap;
  }
  return lefts;
}

std::vector<int> FixedLefts(int first, int spacing, const std::vector<int>& widths) {
  std::vector<int> lefts;
  lefts.reserve(widths.size());
  int left = first;
  for (int w : widths) {
    lefts.push_back(left);
    left += w + spacing;
  }
  return lefts;
}

int CentredLeft(int containerWidth, int width) {
  return containerWidth / 2 - width / 2;
}

BannerLefts LayoutBannerLefts(int stripWidth, int width1, bool visible1, int width2,
                              bool visible2) {
  BannerLefts lefts;
  if (visible1 != visible2) {
    // Only the visible one moves; the hidden one keeps its place.
    lefts.move1 = visible1;
    lefts.move2 = visible2;
    if (visible1)
      lefts.left1 = CentredLeft(stripWidth, width1);
    else
      lefts.left2 = CentredLeft(stripWidth, width2);
    return lefts;
  }
  const int gap = (stripWidth - width1 - width2) / 3;
  lefts.left1 = gap;
  lefts.left2 = width1 + 2 * gap;
  return lefts;
}

int SpacerWidthFor(int windowWidth, int startSpacerWidth, int minFormWidth) {
  return windowWidth + startSpacerWidth - minFormWidth;
}

bool CanResizeTo(int minFormWidth, int newWidth) {
  return newWidth >= minFormWidth;
}

int NarrowestWindow(int minFormWidth, int screenRoom) {
  return screenRoom > 0 ? std::min(minFormWidth, screenRoom) : minFormWidth;
}

} // namespace tarvelo
