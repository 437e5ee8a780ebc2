// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every importer promises for any bytes: a statement within the bounds
// whose rows carry the file's id and a real date, or a refusal with a
// sentence; and the matcher places what it read without adding a row twice.
#pragma once
#include <QByteArray>

#include "import/match.h"

namespace tarvelo {

inline void CheckImport(const Importer& importer, const QByteArray& bytes) {
  const QString id = QStringLiteral("file");
  ImportedStatement st;
  QString reason;
  if (!importer.Parse(bytes, id, st, &reason)) {
    if (reason.isEmpty() || !st.rows.empty())
      __builtin_trap();
    return;
  }
  if (st.rows.size() > static_cast<size_t>(kMaxImportRows))
    __builtin_trap();
  std::vector<Date> due;
  for (const ImportRow& r : st.rows) {
    if (r.fileId != id || !r.date.IsValid())
      __builtin_trap();
    due.push_back(r.date.AddDays(3));
  }
  const MatchResult first = MatchRows(st.rows, due, {});
  ImportedIds journal;
  journal.files.insert(id);
  if (first.added.size() + first.skipped.size() != st.rows.size() ||
      !MatchRows(st.rows, due, journal).added.empty())
    __builtin_trap();
}

} // namespace tarvelo
