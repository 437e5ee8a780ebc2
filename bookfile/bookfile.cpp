// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bookfile/bookfile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include "files/safefile.h"
#include "planfile/planfile.h"

namespace tarvelo {

namespace {

// Messages are translated under the "BookFile" context.
QString Tr(const char* text) {
  return QCoreApplication::translate("BookFile", text);
}

// The value root "format" must hold; FormatBookFile writes it and ParseBookFile checks it.
constexpr const char* kFormat = "tarvelo-loanbook";

// The readers below throw this on the first bad value; only ParseBookFile catches it, and it puts
// "Damaged loan book file: " before `what`.
struct Damage {
  QString what;
};

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
// Takes exactly `size()` bytes as UTF-8, without relying on a terminating nul.
QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QLatin1String K(const char* key) {
  return QLatin1String(key);
}

// Only an absent key throws here; a present null or a value of the wrong type is left for the
// caller to reject.
QJsonValue Field(const QJsonObject& o, const char* key) {
  const QJsonValue v = o.value(K(key));
  if (v.isUndefined())
    throw Damage{Tr("\"%1\" is missing").arg(K(key))};
  return v;
}

std::string Text(const QJsonObject& o, const char* key) {
  const QJsonValue v = Field(o, key);
  if (!v.isString())
    throw Damage{Tr("\"%1\" is not text").arg(K(key))};
  return v.toString().toStdString();
}

// JSON numbers arrive as doubles. A value that is not a number reads as -1, and NaN fails the
// range test, so both are rejected along with negatives, fractions and anything above `max`.
// Example: 3.5 is rejected, and 1e3 reads as 1000.
int64_t Whole(const QJsonObject& o, const char* key, int64_t max) {
  const QJsonValue v = Field(o, key);
  const double d = v.toDouble(-1);
  if (!v.isDouble() || !(d >= 0 && d <= double(max)) || std::floor(d) != d)
    throw Damage{Tr("\"%1\" is not a whole number from 0 to %2").arg(K(key)).arg(max)};
  return static_cast<int64_t>(d);
}

// An absent flag means false; a present one must be a JSON boolean.
bool Flag(const QJsonObject& o, const char* key) {
  if (!o.contains(K(key)))
    return false;
  const QJsonValue v = o.value(K(key));
  if (!v.isBool())
    throw Damage{Tr("\"%1\" is not true or false").arg(K(key))};
  return v.toBool();
}

Date DateOf(const QJsonObject& o, const char* key) {
  const std::optional<Date> d = ParseIsoDate(Text(o, key));
  if (!d)
    throw Damage{Tr("\"%1\" is not a date as YYYY-MM-DD").arg(K(key))};
  return *d;
}

// Money is written with a sign only when it is negative (a stated split may be).
Cents Money(const QJsonObject& o, const char* key) {
  // A single leading '-' is removed before ParseCents and applied afterwards, so "-12.30" reads as
  // the negative of "12.30".
  std::string s = Text(o, key);
  const bool negative = !s.empty() && s.front() == '-';
  const std::optional<Cents> c = ParseCents(negative ? s.substr(1) : s);
  if (!c)
    throw Damage{Tr("\"%1\" is not an amount such as \"1234.56\"").arg(K(key))};
  return negative ? -*c : *c;
}

// Absent means no value. A present but malformed amount still throws, rather than reading as
// absent.
std::optional<Cents> MaybeMoney(const QJsonObject& o, const char* key) {
  if (!o.contains(K(key)))
    return std::nullopt;
  return Money(o, key);
}

// `what` is shown as given; callers quote it themselves when it is a key.
QJsonObject ObjectOf(const QJsonValue& v, const char* what) {
  if (!v.isObject())
    throw Damage{Tr("%1 is not an object").arg(K(what))};
  return v.toObject();
}

// The count is checked before any item is read, so an oversized list is refused without reading
// its items.
QJsonArray ListOf(const QJsonObject& o, const char* key, int max) {
  const QJsonValue v = Field(o, key);
  if (!v.isArray())
    throw Damage{Tr("\"%1\" is not a list").arg(K(key))};
  const QJsonArray a = v.toArray();
  if (a.size() > max)
    throw Damage{Tr("\"%1\" holds more than %2 items").arg(K(key)).arg(max)};
  return a;
}

// cushionMonths is optional and keeps Contract's default when absent. The plan object is turned
// back into JSON bytes and read by the plan-file parser, so it must pass that parser's rules; the
// book keeps only its current plan.
Contract ReadContract(const QJsonObject& o) {
  Contract c;
  c.noteDate = DateOf(o, "noteDate");
  const std::optional<Accrual> a = ParseAccrual(Text(o, "accrual"));
  if (!a)
    throw Damage{Tr("\"accrual\" is not 30/360, actual/365, actual/360 or actual/actual")};
  c.accrual = *a;
  c.graceDays = static_cast<int32_t>(Whole(o, "graceDays", kMaxGraceDays));
  const std::optional<PartOrder> order = ParsePartOrder(Text(o, "order"));
  if (!order)
    throw Damage{Tr("\"order\" does not name interest, principal, escrow and fees once each")};
  c.order = *order;
  c.escrowDue = Money(o, "escrowDue");
  c.lateFee = Money(o, "lateFee");
  if (o.contains(K("cushionMonths")))
    c.cushionMonths = static_cast<int32_t>(Whole(o, "cushionMonths", kMaxCushionMonths));
  QString why;
  const QByteArray plan = QJsonDocument(ObjectOf(Field(o, "plan"), "\"plan\"")).toJson();
  PlanDocument read;
  if (!ParsePlanFile(plan, read, &why))
    throw Damage{Tr("its plan: %1").arg(why)};
  c.plan = read.Current().plan;
  return c;
}

// Absent amount and fee read as 0. A rate is read for any kind that carries one, although
// FormatBookFile writes one only for RateNotice. A stated split must give all four parts.
Entry ReadEntry(const QJsonObject& o) {
  Entry e;
  e.id = Whole(o, "id", int64_t(1) << 40);
  if (o.contains(K("corrects")))
    e.corrects = Whole(o, "corrects", int64_t(1) << 40);
  e.removes = Flag(o, "removes");
  e.date = DateOf(o, "date");
  const std::optional<Entry::Kind> k = ParseEntryKind(Text(o, "kind"));
  if (!k)
    throw Damage{Tr("a journal entry's \"kind\" is not one we know")};
  e.kind = *k;
  e.amount = MaybeMoney(o, "amount").value_or(0);
  e.fee = MaybeMoney(o, "fee").value_or(0);
  if (o.contains(K("rate"))) {
    const std::optional<RateMicros> r = ParseRate(Text(o, "rate"));
    if (!r)
      throw Damage{Tr("\"rate\" is not a rate from 0 to 100 such as \"6.125\"")};
    e.rate = *r;
  }
  if (o.contains(K("stated"))) {
    const QJsonObject s = ObjectOf(o.value(K("stated")), "\"stated\"");
    e.stated = StatedSplit{Money(s, "principal"), Money(s, "interest"), Money(s, "escrow"),
                           Money(s, "fees")};
  }
  if (o.contains(K("fileId")))
    e.fileId = Text(o, "fileId");
  return e;
}

// Only date and balance are required; every other figure stays absent when missing.
Statement ReadStatement(const QJsonObject& o) {
  Statement s;
  s.date = DateOf(o, "date");
  s.balance = Money(o, "balance");
  s.interest = MaybeMoney(o, "interest");
  s.escrow = MaybeMoney(o, "escrow");
  s.interestYear = MaybeMoney(o, "interestYear");
  s.unapplied = MaybeMoney(o, "unapplied");
  if (o.contains(K("nextDue")))
    s.nextDue = DateOf(o, "nextDue");
  s.nextAmount = MaybeMoney(o, "nextAmount");
  return s;
}

// Offsets are stored in the contract. Once everything is read, BookProblem judges the whole book,
// and its text becomes the damage message.
Book ReadBook(const QJsonObject& root) {
  Book b;
  b.contract = ReadContract(ObjectOf(Field(root, "contract"), "\"contract\""));
  for (const QJsonValue& v : ListOf(root, "journal", kMaxBookEntries))
    b.journal.push_back(ReadEntry(ObjectOf(v, "a journal entry")));
  for (const QJsonValue& v : ListOf(root, "statements", kMaxBookStatements))
    b.statements.push_back(ReadStatement(ObjectOf(v, "a statement")));
  if (root.contains(K("offsets")))
    for (const QJsonValue& v : ListOf(root, "offsets", kMaxBookEntries)) {
      const QJsonObject o = ObjectOf(v, "an offset balance");
      b.contract.offsets.push_back({DateOf(o, "date"), Money(o, "balance")});
    }
  if (root.contains(K("importProfile")))
    b.importProfile = Text(root, "importProfile");
  if (const std::optional<std::string> problem = BookProblem(b))
    throw Damage{Q(*problem)};
  return b;
}

QString MoneyText(Cents c) {
  return Q(CentsText(c));
}

} // namespace

// Writes what the readers above expect. Ids are written as doubles, which stay exact up to the
// 2^40 that ReadEntry allows. A zero `corrects` or `fee`, or a false `removes`, is left out, and
// reading back gives the same values. Amount and cushionMonths are always written.
QByteArray FormatBookFile(const Book& book) {
  const Contract& c = book.contract;
  QJsonObject contract;
  contract[K("noteDate")] = Q(c.noteDate.Iso());
  contract[K("accrual")] = Q(AccrualName(c.accrual));
  contract[K("graceDays")] = c.graceDays;
  contract[K("order")] = Q(PartOrderText(c.order));
  contract[K("escrowDue")] = MoneyText(c.escrowDue);
  contract[K("lateFee")] = MoneyText(c.lateFee);
  contract[K("cushionMonths")] = c.cushionMonths;
  // The plan goes through FormatSinglePlan and back into an object, so it is nested as the plan
  // file holds it.
  contract[K("plan")] = QJsonDocument::fromJson(FormatSinglePlan(c.plan)).object();
  QJsonArray journal;
  for (const Entry& e : book.journal) {
    QJsonObject o;
    o[K("id")] = static_cast<double>(e.id);
    if (e.corrects)
      o[K("corrects")] = static_cast<double>(e.corrects);
    if (e.removes)
      o[K("removes")] = true;
    o[K("date")] = Q(e.date.Iso());
    o[K("kind")] = Q(EntryKindName(e.kind));
    o[K("amount")] = MoneyText(e.amount);
    if (e.fee)
      o[K("fee")] = MoneyText(e.fee);
    if (e.kind == Entry::Kind::RateNotice)
      o[K("rate")] = Q(RateText(e.rate));
    if (e.stated) {
      QJsonObject s;
      s[K("principal")] = MoneyText(e.stated->principal);
      s[K("interest")] = MoneyText(e.stated->interest);
      s[K("escrow")] = MoneyText(e.stated->escrow);
      s[K("fees")] = MoneyText(e.stated->fees);
      o[K("stated")] = s;
    }
    if (!e.fileId.empty())
      o[K("fileId")] = Q(e.fileId);
    journal.append(o);
  }
  QJsonArray statements;
  for (const Statement& s : book.statements) {
    QJsonObject o;
    o[K("date")] = Q(s.date.Iso());
    o[K("balance")] = MoneyText(s.balance);
    // Writes an optional figure only when present, matching MaybeMoney on reading.
    const auto maybe = [&](const char* key, const std::optional<Cents>& v) {
      if (v)
        o[K(key)] = MoneyText(*v);
    };
    maybe("interest", s.interest);
    maybe("escrow", s.escrow);
    maybe("interestYear", s.interestYear);
    maybe("unapplied", s.unapplied);
    if (s.nextDue)
      o[K("nextDue")] = Q(s.nextDue->Iso());
    maybe("nextAmount", s.nextAmount);
    statements.append(o);
  }
  QJsonObject root;
  root[K("format")] = QLatin1String(kFormat);
  root[K("version")] = kBookFileVersion;
  root[K("contract")] = contract;
  root[K("journal")] = journal;
  root[K("statements")] = statements;
  if (!c.offsets.empty()) {
    QJsonArray offsets;
    for (const OffsetBalance& o : c.offsets) {
      QJsonObject each;
      each[K("date")] = Q(o.date.Iso());
      each[K("balance")] = MoneyText(o.cents);
      offsets.append(each);
    }
    root[K("offsets")] = offsets;
  }
  if (!book.importProfile.empty())
    root[K("importProfile")] = Q(book.importProfile);
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Checks run in order: JSON syntax, a top-level object, the format name, a whole version of at
// least 1, a version no newer than kBookFileVersion, then the book. Example: version 1.5 is "not a
// version number", and version 2 gets the newer-version message.
bool ParseBookFile(const QByteArray& bytes, Book& out, QString* reason) {
  const auto fail = [reason](const QString& why) {
    if (reason)
      *reason = why;
    return false;
  };
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError)
    return fail(
        Tr("Damaged loan book file: %1 at byte %2").arg(error.errorString()).arg(error.offset));
  if (!doc.isObject())
    return fail(Tr("Damaged loan book file: not a JSON object"));
  const QJsonObject root = doc.object();
  if (root.value(K("format")).toString() != QLatin1String(kFormat))
    return fail(Tr("Damaged loan book file: it is not a Loan Tarvelo loan book"));
  const QJsonValue version = root.value(K("version"));
  if (!version.isDouble() || version.toDouble() < 1 ||
      std::floor(version.toDouble()) != version.toDouble())
    return fail(Tr("Damaged loan book file: \"version\" is not a version number"));
  if (version.toDouble() > kBookFileVersion)
    return fail(Tr("The loan book file was made by a newer version of Loan Tarvelo (loan book "
                   "file version %1; this version reads version %2)")
                    .arg(version.toDouble())
                    .arg(kBookFileVersion));
  try {
    // `out` is assigned only after ReadBook returns, so on any failure it keeps its old value.
    out = ReadBook(root);
  } catch (const Damage& d) {
    return fail(Tr("Damaged loan book file: %1").arg(d.what));
  }
  return true;
}

bool ReadBookFile(const QString& path, Book& out, QString* reason) {
  QByteArray data;
  // A size or file-type failure returns here with the file reader's reason, not a "Damaged" one.
  if (!ReadRegularFile(path, kMaxBookFileBytes, data, reason))
    return false;
  return ParseBookFile(data, out, reason);
}

bool WriteBookFile(const QString& path, const Book& book, QString* reason) {
  // Refuses any book that BookProblem, the same check ReadBook applies on reading, rejects, and
  // then nothing is written.
  if (const std::optional<std::string> problem = BookProblem(book)) {
    if (reason)
      *reason = QString::fromStdString(*problem);
    return false;
  }
  return WriteFileAtomically(path, FormatBookFile(book), reason);
}

} // namespace tarvelo
