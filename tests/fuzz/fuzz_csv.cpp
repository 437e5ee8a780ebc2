// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV importer: the first byte picks the profile (columns, separators,
// sign, rows skipped), the rest is the file.
#include <cstddef>
#include <cstdint>

#include "import/csvimport.h"
#include "import_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const uint8_t pick = data[0];
  tarvelo::CsvProfile p;
  p.dateColumn = pick & 1;
  p.amountColumn = 1 - (pick & 1);
  p.textColumn = (pick & 2) ? 2 : -1;
  p.referenceColumn = (pick & 4) ? 3 : -1;
  p.decimal = (pick & 8) ? u',' : u'.';
  p.separator = (pick & 8) ? u';' : u',';
  p.paymentsPositive = pick & 16;
  p.skipRows = (pick >> 5) & 1;
  if (pick & 64)
    p.dateFormat = QStringLiteral("dd.MM.yyyy");
  if (pick & 128)
    p.match = QStringLiteral("loan");
  tarvelo::CheckImport(tarvelo::CsvImporter(p), QByteArray(reinterpret_cast<const char*>(data) + 1,
                                                           static_cast<qsizetype>(size - 1)));
  return 0;
}
