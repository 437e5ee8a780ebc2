// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/match.h"

#include <algorithm>
#include <numeric>

namespace tarvelo {

// Sorts row and due-date indices by date, keeping file order on equal dates, then places each row
// greedily in date order. Each row binary-searches the sorted due dates for the window's start and
// scans forward to its end, taking the nearest due date still free.
MatchResult MatchRows(const std::vector<ImportRow>& rows, const std::vector<Date>& dueDates,
                      const ImportedIds& journal, int windowDays) {
  MatchResult result;
  // A copy, so references met in this file are added without touching the journal's set; a second
  // row with the same reference is skipped.
  QSet<QString> seen = journal.references;
  std::vector<size_t> order(rows.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return rows[a].date < rows[b].date; });
  std::vector<size_t> dues(dueDates.size());
  std::iota(dues.begin(), dues.end(), size_t{0});
  std::stable_sort(dues.begin(), dues.end(),
                   [&](size_t a, size_t b) { return dueDates[a] < dueDates[b]; });
  std::vector<bool> taken(dueDates.size(), false);
  for (size_t r : order) {
    const ImportRow& row = rows[r];
    // An empty reference never marks a row as imported before.
    if (journal.files.contains(row.fileId) ||
        (!row.reference.isEmpty() && seen.contains(row.reference))) {
      result.skipped.push_back(r);
      continue;
    }
    if (!row.reference.isEmpty())
      seen.insert(row.reference);
    RowPlacement placed{r, std::nullopt};
    const int64_t day = row.date.Days();
    // Starts one past the window, so any free due date inside it is nearer.
    int64_t best = windowDays + int64_t{1};
    // The due dates within the window, from the first at or after day − window.
    auto it = std::lower_bound(dues.begin(), dues.end(), day - windowDays,
                               [&](size_t d, int64_t v) { return dueDates[d].Days() < v; });
    for (; it != dues.end() && dueDates[*it].Days() <= day + windowDays; ++it) {
      const int64_t distance = std::abs(dueDates[*it].Days() - day);
      // Strictly less, with dues scanned in ascending order, so a tie keeps the earlier date: a
      // row on day 15 with dues on days 10 and 20 and window 10 takes day 10.
      if (!taken[*it] && distance < best) {
        best = distance;
        placed.due = *it;
      }
    }
    if (placed.due)
      taken[*placed.due] = true;
    result.added.push_back(placed);
  }
  const auto byRow = [](const auto& a, const auto& b) { return a.row < b.row; };
  // Back to the rows' order, which the date sort had changed.
  std::sort(result.added.begin(), result.added.end(), byRow);
  std::sort(result.skipped.begin(), result.skipped.end());
  return result;
}

} // namespace tarvelo
