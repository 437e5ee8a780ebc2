// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "import/importer.h"

namespace tarvelo {

// Which columns of a bank's CSV export hold what, and how it writes them.
struct CsvProfile {
  int dateColumn = 0, amountColumn = 1;              // from 0
  int textColumn = -1;                               // none
  int referenceColumn = -1;                          // none
  QString dateFormat = QStringLiteral("yyyy-MM-dd"); // as QDate::fromString reads it
  QChar decimal = u'.';
  QChar separator = u',';        // ';' where the decimal is a comma, usually
  bool paymentsPositive = false; // the export shows money out as positive amounts
  int skipRows = 1;              // header lines
  QString match;                 // only rows whose text holds it (any case); all when empty
  bool operator==(const CsvProfile&) const = default;
};

class CsvImporter : public Importer {
public:
  explicit CsvImporter(CsvProfile profile) : profile_(std::move(profile)) {}
  bool Parse(const QByteArray& bytes, const QString& fileId, ImportedStatement& out,
             QString* reason) const override;

private:
  CsvProfile profile_;
};

} // namespace tarvelo
