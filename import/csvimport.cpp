// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/csvimport.h"

#include <QDate>
#include <QStringDecoder>

namespace tarvelo {
namespace {

// Bounds both the fields a record may have and the columns a profile may name.
constexpr int kMaxColumns = 1000;

// One record from `at`, quotes doubled inside quoted fields; false when a
// quote is left open.
bool ReadRecord(QStringView s, qsizetype& at, QChar sep, QStringList& fields) {
  fields.clear();
  QString field;
  bool quoted = false;
  for (; at < s.size(); ++at) {
    const QChar c = s[at];
    if (quoted) {
      if (c != u'"')
        field += c;
      else if (at + 1 < s.size() && s[at + 1] == u'"')
        field += s[++at];
      else
        quoted = false;
    } else if (c == u'"') {
      // A quote anywhere in an unquoted field opens quoting, so a"b"c reads as abc; a separator or
      // line break inside quotes stays in the field.
      quoted = true;
    } else if (c == sep) {
      fields << field;
      field.clear();
    } else if (c == u'\n' || c == u'\r') {
      // CR LF counts as one line end, and a lone CR or LF ends the record as well; `at` is left on
      // the next record's first character.
      if (c == u'\r' && at + 1 < s.size() && s[at + 1] == u'\n')
        ++at;
      ++at;
      break;
    } else {
      field += c;
    }
    // Checked after each character, so a record is refused as soon as it holds more than
    // kMaxColumns fields, even with its quotes balanced.
    if (fields.size() > kMaxColumns)
      return false;
  }
  // The last field is always added, so an empty line reads as one empty field, which Parse then
  // skips.
  fields << field;
  return !quoted;
}

} // namespace

bool CsvImporter::Parse(const QByteArray& bytes, const QString& fileId, ImportedStatement& out,
                        QString* reason) const {
  const CsvProfile& p = profile_;
  // Text and reference columns may be negative (none), but date and amount columns must exist.
  if (p.dateColumn < 0 || p.amountColumn < 0 || p.dateColumn >= kMaxColumns ||
      p.amountColumn >= kMaxColumns || p.textColumn >= kMaxColumns ||
      p.referenceColumn >= kMaxColumns || p.skipRows < 0)
    return RefuseImport(reason,
                        QStringLiteral("The column profile names a column that cannot be."));
  if (const auto problem = ImportSizeProblem(bytes))
    return RefuseImport(reason, *problem);
  QStringDecoder decode(QStringDecoder::Utf8);
  const QString text = decode(bytes);
  if (decode.hasError())
    return RefuseImport(reason, QStringLiteral("The CSV file is not UTF-8 text."));

  ImportedStatement st;
  QStringList fields;
  qsizetype at = 0;
  // `line` counts records, so a quoted field that spans lines makes later line numbers in messages
  // smaller than the file's own.
  for (int line = 1; at < text.size(); ++line) {
    if (!ReadRecord(text, at, p.separator, fields))
      return RefuseImport(reason,
                          QStringLiteral("Line %1 of the CSV file has an unclosed quote or too "
                                         "many columns.")
                              .arg(line));
    // skipRows counts records from the top, blank ones included.
    if (line <= p.skipRows || (fields.size() == 1 && fields[0].trimmed().isEmpty()))
      continue;
    const auto column = [&](int k) { return k >= 0 && k < fields.size() ? fields[k] : QString(); };
    if (p.dateColumn >= fields.size() || p.amountColumn >= fields.size())
      return RefuseImport(reason,
                          QStringLiteral("Line %1 of the CSV file has too few columns.").arg(line));
    ImportRow row;
    row.text = column(p.textColumn).trimmed();
    // The match filter runs before the date and amount are read, so a row it drops never needs a
    // valid date.
    if (!p.match.isEmpty() && !row.text.contains(p.match, Qt::CaseInsensitive))
      continue;
    const QDate date = QDate::fromString(fields[p.dateColumn].trimmed(), p.dateFormat);
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
      return RefuseImport(reason,
                          QStringLiteral("Line %1 of the CSV file has no date in the form %2.")
                              .arg(line)
                              .arg(p.dateFormat));
    row.date = Date{date.year(), date.month(), date.day()};
    const std::optional<int64_t> cents = ParseImportAmount(fields[p.amountColumn], p.decimal);
    if (!cents)
      return RefuseImport(
          reason,
          QStringLiteral("Line %1 of the CSV file has no amount in whole cents.").arg(line));
    // With money out shown as positive, 45.00 reads as 4500 and is stored as −4500.
    row.cents = p.paymentsPositive ? -*cents : *cents;
    row.reference = column(p.referenceColumn).trimmed();
    row.fileId = fileId;
    if (st.rows.size() >= static_cast<size_t>(kMaxImportRows))
      return RefuseImport(reason, QStringLiteral("The CSV file has more than 100000 rows."));
    st.rows.push_back(std::move(row));
  }
  out = std::move(st);
  return true;
}

} // namespace tarvelo
