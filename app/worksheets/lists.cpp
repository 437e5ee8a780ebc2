// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheets/lists.h"

#include <algorithm>
#include <cstdint>

namespace tarvelo {

QStringList CountingUp(int first, int last) {
  QStringList entries;
  if (last < first)
    return entries;
  const int64_t count = std::min<int64_t>(int64_t(last) - first + 1, kMaxListEntries);
  entries.reserve(count);
  for (int64_t i = 0; i < count; ++i)
    entries.append(QString::number(first + i));
  return entries;
}

QStringList CountingDown(int from) {
  QStringList entries;
  if (from < 1)
    return entries;
  const int count = std::min(from, kMaxListEntries);
  entries.reserve(count);
  for (int i = 0; i < count; ++i)
    entries.append(QString::number(from - i));
  return entries;
}

int MonthsOf(int years) {
  return static_cast<int32_t>(static_cast<uint32_t>(years) * 12u);
}

} // namespace tarvelo
