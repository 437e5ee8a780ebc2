// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/bookimport.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

#include "import/camtimport.h"
#include "import/match.h"
#include "import/ofximport.h"

namespace tarvelo {
namespace {

// The journal keeps an imported entry's source as "FILE:REFERENCE" (the
// file's SHA-256, the bank's id of the entry) or, for a row the bank gives no
// id, "FILE#N" (its place in that file). The bank's id alone says whether a
// row is in the journal already, whatever export it came in; a row without
// one is known only within its file.
constexpr qsizetype kFileIdChars = 64;
constexpr qsizetype kLongestReference = kMaxFileIdLength - kFileIdChars - 1;

QString SourceOf(const ImportRow& row, size_t index) {
  if (row.reference.isEmpty())
    return row.fileId + u'#' + QString::number(index + 1);
  const QByteArray utf8 = row.reference.toUtf8();
  // A longer id than the journal holds is kept as its hash, so that it still matches.
  const QString id =
      utf8.size() <= kLongestReference
          ? row.reference
          : QStringLiteral("~") +
                QString::fromLatin1(
                    QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex());
  return row.fileId + u':' + id;
}

// What makes two rows the same entry.
QString Identity(const QString& source) {
  if (source.size() > kFileIdChars && source[kFileIdChars] == u':')
    return QStringLiteral("ref:") + source.mid(kFileIdChars + 1);
  return QStringLiteral("row:") + source;
}

std::vector<Date> DueDatesUpTo(const Plan& plan, const Date& last) {
  std::vector<Date> dates;
  constexpr int64_t kMostDueDates = 100000;
  for (int64_t i = 0; i < kMostDueDates; ++i) {
    const Date d = DueDate(plan, i);
    if (last < d)
      break;
    dates.push_back(d);
  }
  return dates;
}

} // namespace

std::optional<ImportFormat> FormatOfName(const QString& file) {
  const QString suffix = QFileInfo(file).suffix().toLower();
  if (suffix == u"ofx" || suffix == u"qfx")
    return ImportFormat::Ofx;
  if (suffix == u"xml")
    return ImportFormat::Camt;
  if (suffix == u"csv")
    return ImportFormat::Csv;
  return std::nullopt;
}

std::optional<QString> ReadImportSource(const QString& text, ImportSource& out) {
  const struct {
    const char* suffix;
    ImportFormat format;
  } named[] = {
      {":ofx", ImportFormat::Ofx}, {":camt", ImportFormat::Camt}, {":csv", ImportFormat::Csv}};
  for (const auto& n : named)
    if (text.endsWith(QLatin1String(n.suffix)) && text.size() > qsizetype(strlen(n.suffix))) {
      out = {text.chopped(qsizetype(strlen(n.suffix))), n.format};
      return std::nullopt;
    }
  const std::optional<ImportFormat> format = FormatOfName(text);
  if (!format)
    return QLatin1Char('\'') + text +
           QStringLiteral("' does not end in .ofx, .qfx, .xml or .csv; add :ofx, :camt or :csv");
  out = {text, *format};
  return std::nullopt;
}

std::unique_ptr<Importer> MakeImporter(ImportFormat format, const CsvProfile& csv) {
  switch (format) {
  case ImportFormat::Ofx:
    return std::make_unique<OfxImporter>();
  case ImportFormat::Camt:
    return std::make_unique<CamtImporter>();
  case ImportFormat::Csv:
    break;
  }
  return std::make_unique<CsvImporter>(csv);
}

std::vector<OfferedRow> OfferToBook(const Book& book, const ImportedStatement& statement,
                                    int windowDays) {
  ImportedIds journal;
  for (const Entry& e : book.journal)
    if (!e.fileId.empty())
      journal.references.insert(Identity(QString::fromStdString(e.fileId)));
  std::vector<OfferedRow> offered;
  std::vector<ImportRow> payments; // referenced by identity
  std::vector<size_t> paymentRow;
  Date last{1, 1, 1};
  for (size_t i = 0; i < statement.rows.size(); ++i) {
    OfferedRow o{statement.rows[i], OfferedRow::State::NotAPayment, std::nullopt,
                 SourceOf(statement.rows[i], i)};
    if (o.row.cents < 0) {
      o.state = OfferedRow::State::Payment;
      ImportRow keyed = o.row;
      keyed.reference = Identity(o.key);
      payments.push_back(keyed);
      paymentRow.push_back(i);
      last = std::max(last, o.row.date);
    }
    offered.push_back(std::move(o));
  }
  const Plan& plan = book.contract.plan;
  const std::vector<Date> dues =
      payments.empty() ? std::vector<Date>{} : DueDatesUpTo(plan, last.AddDays(windowDays));
  const MatchResult m = MatchRows(payments, dues, journal, windowDays);
  for (const RowPlacement& p : m.added)
    if (p.due)
      offered[paymentRow[p.row]].due = dues[*p.due];
  for (size_t k : m.skipped)
    offered[paymentRow[k]].state = OfferedRow::State::ImportedBefore;
  return offered;
}

Book WithImported(const Book& book, const std::vector<OfferedRow>& rows,
                  const std::vector<Placement>& placements) {
  Book next = book;
  for (size_t i = 0; i < rows.size() && i < placements.size(); ++i) {
    if (rows[i].state != OfferedRow::State::Payment || placements[i] == Placement::LeaveOut)
      continue;
    Entry e;
    e.date = rows[i].row.date;
    e.amount = -rows[i].row.cents;
    e.kind = placements[i] == Placement::Regular  ? Entry::Kind::Regular
             : placements[i] == Placement::Extra  ? Entry::Kind::Extra
             : placements[i] == Placement::Escrow ? Entry::Kind::Escrow
                                                  : Entry::Kind::Fee;
    e.fileId = rows[i].key.toStdString();
    next.Add(e);
  }
  return next;
}

std::vector<Placement> MatchedOnly(const std::vector<OfferedRow>& rows) {
  std::vector<Placement> placed;
  for (const OfferedRow& r : rows)
    placed.push_back(r.state == OfferedRow::State::Payment && r.due ? Placement::Regular
                                                                    : Placement::LeaveOut);
  return placed;
}

} // namespace tarvelo
