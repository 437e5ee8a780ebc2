// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <optional>

#include "import/csvimport.h"
#include "import/match.h"

namespace tarvelo {

// How a book imports: the CSV columns of its bank's export and the days a
// row may lie from a due date to be matched to it.
struct ImportProfile {
  CsvProfile csv;
  int windowDays = kDefaultMatchWindowDays;
  bool operator==(const ImportProfile&) const = default;
};

constexpr int kMaxImportWindowDays = 366;

// The profile as text, "date=1,amount=2,text=3,reference=4,date-format=F,
// decimal=C,separator=C,skip=N,match=TEXT,payments=negative|positive,window=N"
// (columns counted from 1; any subset, in any order, over what `out` holds;
// the one-character values may be a comma). An error sentence, or nothing
// (then `out` holds the profile).
std::optional<QString> ReadImportProfile(QStringView text, ImportProfile& out);
QString ImportProfileText(const ImportProfile& profile);

// "DAYS" of --import-window: 0 to kMaxImportWindowDays.
std::optional<int> ReadWindowDays(QStringView text);

} // namespace tarvelo
