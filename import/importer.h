// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "calc/date.h"

namespace tarvelo {

// One booked entry of a bank statement.
struct ImportRow {
  Date date;
  int64_t cents = 0; // money into the account positive, out of it negative
  QString text;
  QString reference; // the bank's own id of the entry; empty when it gives none
  QString fileId;    // the statement file it came from
};

struct ImportedStatement {
  std::vector<ImportRow> rows;
  std::optional<int64_t> opening, closing; // balances, when the statement gives them
};

// Statements larger than this, or with more rows or deeper nesting, are refused.
constexpr qint64 kMaxImportBytes = qint64(16) << 20;
constexpr int kMaxImportRows = 100000;
constexpr int kMaxImportDepth = 64;

// A statement format. Parse refuses a bad statement with one English sentence
// in `reason` (false, `out` then untouched); the rows carry `fileId`.
class Importer {
public:
  virtual ~Importer() = default;
  virtual bool Parse(const QByteArray& bytes, const QString& fileId, ImportedStatement& out,
                     QString* reason) const = 0;
};

// Sets `reason` (when given) and returns false: how a Parse refuses.
bool RefuseImport(QString* reason, const QString& why);
// The refusal of a statement over kMaxImportBytes; nothing when it is within.
std::optional<QString> ImportSizeProblem(const QByteArray& bytes);

// The id of a statement file: the SHA-256 of its bytes, in hex.
QString ImportFileId(const QByteArray& bytes);

// Reads `path` (a regular file within kMaxImportBytes) and parses it.
bool ImportFile(const QString& path, const Importer& importer, ImportedStatement& out,
                QString* reason = nullptr);

// "1234.56", "-1.234,5" with `decimal` as the decimal separator (the other of
// '.' and ',' may group thousands; spaces are ignored) to whole cents: no more
// than two decimals other than zeros. Nothing when it is not such a number.
std::optional<int64_t> ParseImportAmount(QStringView text, QChar decimal = u'.');

} // namespace tarvelo
