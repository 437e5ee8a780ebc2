// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

#include "import/importer.h"

namespace tarvelo {

constexpr int kDefaultMatchWindowDays = 10;

// What the journal already holds from earlier imports.
struct ImportedIds {
  QSet<QString> files, references;
};

struct RowPlacement {
  size_t row = 0;            // in the imported rows
  std::optional<size_t> due; // the due date it pays; none: left for the user to place
};

struct MatchResult {
  std::vector<RowPlacement> added; // in the rows' order
  std::vector<size_t> skipped;     // imported before (or twice in this file)
};

// Places each new row on the due date nearest to it within ±windowDays (the
// earlier on a tie), one row to a due date, rows taken in date order. A row
// from a file already imported, or with a reference already in the journal
// or met earlier in the rows, is skipped.
MatchResult MatchRows(const std::vector<ImportRow>& rows, const std::vector<Date>& dueDates,
                      const ImportedIds& journal, int windowDays = kDefaultMatchWindowDays);

} // namespace tarvelo
