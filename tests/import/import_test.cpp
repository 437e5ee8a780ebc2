// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Statements in: each importer on a small statement of its format, the bad
// files it refuses, and the matcher placing rows on due dates without ever
// adding a row twice.
#include <gtest/gtest.h>

#include <QFile>

#include <memory>

#include "import/bookimport.h"
#include "import/camtimport.h"
#include "import/csvimport.h"
#include "import/match.h"
#include "import/ofximport.h"

namespace tarvelo {
namespace {

Date D(const char* iso) {
  return *ParseIsoDate(iso);
}

QString Data(const char* name) {
  return QStringLiteral(TARVELO_IMPORT_DATA "/") + QString::fromLatin1(name);
}

CsvProfile GermanProfile() {
  CsvProfile p;
  p.dateColumn = 0;
  p.textColumn = 1;
  p.amountColumn = 2;
  p.referenceColumn = 3;
  p.dateFormat = QStringLiteral("dd.MM.yyyy");
  p.decimal = u',';
  p.separator = u';';
  p.paymentsPositive = true;
  return p;
}

struct Expected {
  const char* date;
  int64_t cents;
  const char* text;
  const char* reference;
};

struct StatementCase {
  const char* what;
  const char* file;
  std::function<std::unique_ptr<Importer>()> make;
  std::vector<Expected> rows;
  std::optional<int64_t> opening, closing;
};

class Statements : public ::testing::TestWithParam<StatementCase> {};

TEST_P(Statements, ReadAsWritten) {
  const StatementCase& c = GetParam();
  ImportedStatement st;
  QString reason;
  ASSERT_TRUE(ImportFile(Data(c.file), *c.make(), st, &reason)) << qPrintable(reason);
  ASSERT_EQ(st.rows.size(), c.rows.size());
  QFile f(Data(c.file));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString id = ImportFileId(f.readAll());
  for (size_t k = 0; k < c.rows.size(); ++k) {
    EXPECT_EQ(st.rows[k].date, D(c.rows[k].date)) << k;
    EXPECT_EQ(st.rows[k].cents, c.rows[k].cents) << k;
    EXPECT_EQ(st.rows[k].text, QString::fromUtf8(c.rows[k].text)) << k;
    EXPECT_EQ(st.rows[k].reference, QString::fromUtf8(c.rows[k].reference)) << k;
    EXPECT_EQ(st.rows[k].fileId, id);
  }
  EXPECT_EQ(st.opening, c.opening);
  EXPECT_EQ(st.closing, c.closing);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, Statements,
    ::testing::Values(
        StatementCase{"OFX",
                      "statement.ofx",
                      [] { return std::make_unique<OfxImporter>(); },
                      {{"2027-01-02", -126414, "FIRST HOME LOANS Loan 42", "T0001"},
                       {"2027-01-15", 320000, "PAYROLL", "T0002"},
                       {"2027-02-03", -126414, "FIRST HOME LOANS Loan 42", "T0003"},
                       {"2027-02-27", -126414, "FIRST HOME LOANS Loan 42", "T0004"}},
                      std::nullopt,
                      502317},
        // The pending entry is left out; a booking date-time counts by its date.
        StatementCase{"CAMT.053",
                      "statement.camt053.xml",
                      [] { return std::make_unique<CamtImporter>(); },
                      {{"2027-03-01", -98050, "Darlehen 7788 Rate Maerz", "2027030100001"},
                       {"2027-03-10", 4500, "Refund", "2"}},
                      250000,
                      156450},
        StatementCase{"CSV",
                      "statement.csv",
                      [] { return std::make_unique<CsvImporter>(GermanProfile()); },
                      {{"2027-01-02", -126414, "Darlehen 7788; Rate Januar", "A1"},
                       {"2027-01-15", 320000, "Gehalt", "A2"},
                       {"2027-02-03", -126414, "Darlehen 7788 \"Rate\" Februar", "A3"},
                       {"2027-02-27", -126414, "Darlehen 7788 Rate Maerz", "A4"}},
                      std::nullopt,
                      std::nullopt}),
    [](const auto& info) {
      return std::string(info.index == 0 ? "Ofx" : info.index == 1 ? "Camt" : "Csv");
    });

TEST(CsvImport, ProfileFiltersAndSkips) {
  CsvProfile p = GermanProfile();
  p.match = QStringLiteral("darlehen");
  p.referenceColumn = -1;
  ImportedStatement st;
  ASSERT_TRUE(ImportFile(Data("statement.csv"), CsvImporter(p), st));
  ASSERT_EQ(st.rows.size(), 3u);
  EXPECT_TRUE(st.rows[0].reference.isEmpty());

  p.skipRows = 2; // the header and the first payment
  ASSERT_TRUE(ImportFile(Data("statement.csv"), CsvImporter(p), st));
  EXPECT_EQ(st.rows.size(), 2u);
}

// Every importer refuses a bad file with a sentence and leaves what it was
// given untouched.
struct BadCase {
  const char* what;
  std::function<std::unique_ptr<Importer>()> make;
  QByteArray bytes;
};

class BadStatements : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadStatements, RefusedWithASentence) {
  const BadCase& c = GetParam();
  ImportedStatement st;
  st.closing = 7;
  QString reason;
  EXPECT_FALSE(c.make()->Parse(c.bytes, QStringLiteral("id"), st, &reason)) << c.what;
  EXPECT_TRUE(reason.endsWith(u'.') || reason.contains(u':')) << c.what << qPrintable(reason);
  EXPECT_FALSE(reason.isEmpty()) << c.what;
  EXPECT_EQ(st.closing, 7) << c.what;
}

const auto kCsv = [] { return std::make_unique<CsvImporter>(CsvProfile{}); };
const auto kCamt = [] { return std::make_unique<CamtImporter>(); };
const auto kOfx = [] { return std::make_unique<OfxImporter>(); };

QByteArray Nested(int depth) {
  QByteArray b = "<Document>";
  for (int k = 0; k < depth; ++k)
    b += "<a>";
  return b;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadStatements,
    ::testing::Values(
        BadCase{"csv: not a date", kCsv, "date,amount\n2027-13-01,5\n"},
        BadCase{"csv: three decimals", kCsv, "date,amount\n2027-01-01,5.125\n"},
        BadCase{"csv: letters for an amount", kCsv, "date,amount\n2027-01-01,5x\n"},
        BadCase{"csv: too few columns", kCsv, "date,amount\n2027-01-01\n"},
        BadCase{"csv: quote left open", kCsv, "date,amount\n2027-01-01,\"5\n"},
        BadCase{"csv: not UTF-8", kCsv, "date,amount\n2027-01-01,5\xff\n"},
        BadCase{"camt: not XML", kCamt, "date,amount"},
        BadCase{"camt: another document", kCamt, "<html><body/></html>"},
        BadCase{"camt: no statement", kCamt, "<Document><BkToCstmrStmt/></Document>"},
        BadCase{"camt: broken", kCamt, "<Document><BkToCstmrStmt><Stmt>"},
        BadCase{"camt: nested too deep", kCamt, Nested(100)},
        BadCase{"camt: entities", kCamt,
                "<!DOCTYPE d [<!ENTITY a \"aaaa\">]><Document>&a;</Document>"},
        BadCase{"camt: no sign", kCamt,
                "<Document><Stmt><Ntry><Amt>5</Amt><Sts>BOOK</Sts></Ntry></Stmt></Document>"},
        BadCase{"camt: no booking date", kCamt,
                "<Document><Stmt><Ntry><Amt>5</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts>BOOK</Sts>"
                "</Ntry></Stmt></Document>"},
        BadCase{"ofx: not OFX", kOfx, "date,amount\n"},
        BadCase{"ofx: nothing in it", kOfx, "OFXHEADER:100\n\n<OFX></OFX>\n"},
        BadCase{"ofx: no amount", kOfx,
                "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS>"
                "<BANKTRANLIST><STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20270102<FITID>1</STMTTRN>"
                "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n"}));

TEST(ImportAmount, Forms) {
  const struct {
    const char* text;
    QChar decimal;
    std::optional<int64_t> cents;
  } cases[] = {{"1264.14", u'.', 126414},
               {"-1,264.14", u'.', -126414},
               {"1.264,14", u',', 126414},
               {"5", u'.', 500},
               {"5.1", u'.', 510},
               {"5.100", u'.', 510},
               {"+0.01", u'.', 1},
               {"1 264,14", u',', 126414},
               {"5.101", u'.', std::nullopt},
               {"", u'.', std::nullopt},
               {"-", u'.', std::nullopt},
               {",5", u'.', std::nullopt},
               {"1.2.3", u'.', std::nullopt},
               {"99999999999999999999", u'.', std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(ParseImportAmount(QString::fromLatin1(c.text), c.decimal), c.cents) << c.text;
}

// ------------------------------------------------------------ the matcher

ImportRow Row(const char* date, const char* ref, const char* file = "f1") {
  return {D(date), -126414, {}, QString::fromLatin1(ref), QString::fromLatin1(file)};
}

TEST(Match, RowsOnTheNearestDueDateWithinTheWindow) {
  const std::vector<Date> due = {D("2027-01-01"), D("2027-02-01"), D("2027-03-01")};
  const std::vector<ImportRow> rows = {
      Row("2027-02-27", "c"),                         // nearer March 1 than Feb 1
      Row("2027-01-02", "a"), Row("2027-01-05", "b"), // January already taken, February too far
      Row("2027-04-01", "d")};                        // nothing within 10 days
  const MatchResult m = MatchRows(rows, due, {});
  ASSERT_EQ(m.added.size(), 4u);
  EXPECT_TRUE(m.skipped.empty());
  EXPECT_EQ(m.added[0].due, std::optional<size_t>(2));
  EXPECT_EQ(m.added[1].due, std::optional<size_t>(0));
  EXPECT_EQ(m.added[2].due, std::nullopt);
  EXPECT_EQ(m.added[3].due, std::nullopt);
  // A wider window reaches them.
  const MatchResult wide = MatchRows(rows, due, {}, 31);
  EXPECT_EQ(wide.added[2].due, std::optional<size_t>(1));
  EXPECT_EQ(wide.added[3].due, std::nullopt); // March taken, nothing else free
}

TEST(Match, ATieGoesToTheEarlierDueDate) {
  const MatchResult m = MatchRows({Row("2027-01-16", "x")}, {D("2027-01-21"), D("2027-01-11")}, {});
  EXPECT_EQ(m.added[0].due, std::optional<size_t>(1));
}

TEST(Match, NothingAddedTwice) {
  const std::vector<Date> due = {D("2027-01-01"), D("2027-02-01")};
  const std::vector<ImportRow> rows = {Row("2027-01-02", "a"), Row("2027-02-02", "b"),
                                       Row("2027-02-02", "b")}; // listed twice in the file
  MatchResult first = MatchRows(rows, due, {});
  EXPECT_EQ(first.added.size(), 2u);
  EXPECT_EQ(first.skipped, std::vector<size_t>{2});

  // What the journal holds after the first import: a second adds nothing,
  // whether it is the same file or another export holding the same entries.
  ImportedIds journal{{QStringLiteral("f1")}, {QStringLiteral("a"), QStringLiteral("b")}};
  EXPECT_TRUE(MatchRows(rows, due, journal).added.empty());
  std::vector<ImportRow> again = rows;
  for (ImportRow& r : again)
    r.fileId = QStringLiteral("f2");
  EXPECT_TRUE(MatchRows(again, due, journal).added.empty());
  // A file without references is known by its id alone.
  std::vector<ImportRow> plain = {Row("2027-01-02", "", "f3")};
  EXPECT_EQ(MatchRows(plain, due, journal).added.size(), 1u);
  journal.files.insert(QStringLiteral("f3"));
  EXPECT_TRUE(MatchRows(plain, due, journal).added.empty());
}

// Each fixture imported twice: the second import adds nothing.
TEST(Match, SecondImportOfEachFixtureAddsNothing) {
  const std::vector<Date> due = {D("2027-01-01"), D("2027-02-01"), D("2027-03-01")};
  const std::pair<const char*, std::unique_ptr<Importer>> files[] = {
      {"statement.ofx", std::make_unique<OfxImporter>()},
      {"statement.camt053.xml", std::make_unique<CamtImporter>()},
      {"statement.csv", std::make_unique<CsvImporter>(GermanProfile())}};
  for (const auto& [name, importer] : files) {
    ImportedStatement st;
    ASSERT_TRUE(ImportFile(Data(name), *importer, st)) << name;
    ImportedIds journal;
    const MatchResult first = MatchRows(st.rows, due, journal);
    EXPECT_EQ(first.added.size(), st.rows.size()) << name;
    for (const RowPlacement& p : first.added) {
      journal.files.insert(st.rows[p.row].fileId);
      journal.references.insert(st.rows[p.row].reference);
    }
    const MatchResult second = MatchRows(st.rows, due, journal);
    EXPECT_TRUE(second.added.empty()) << name;
    EXPECT_EQ(second.skipped.size(), st.rows.size()) << name;
  }
}

// ------------------------------------------------------------ into a book

// A profile written out reads back as itself, and unwritten keys keep their defaults.
TEST(ImportProfile, ReadsBackWhatItWrites) {
  const char* texts[] = {
      "date=1,amount=2",
      "date=1,text=2,amount=3,reference=4,date-format=dd.MM.yyyy,decimal=,,payments=positive",
      "amount=5,date=2,separator=|,skip=0,match=Darlehen 7788,window=0",
      "separator=\t,decimal=.,date-format=MM/dd/yyyy,window=366"};
  for (const char* text : texts) {
    ImportProfile p, again;
    ASSERT_EQ(ReadImportProfile(QString::fromUtf8(text), p), std::nullopt) << text;
    ASSERT_EQ(ReadImportProfile(ImportProfileText(p), again), std::nullopt) << text;
    EXPECT_EQ(again, p) << text;
  }
  ImportProfile german;
  ASSERT_EQ(ReadImportProfile(u"decimal=,", german), std::nullopt);
  EXPECT_EQ(german.csv.separator, u';'); // a decimal comma's usual separator
  EXPECT_EQ(german.windowDays, kDefaultMatchWindowDays);
}

Book LoanDueMonthly() {
  Book book;
  book.contract.noteDate = D("2026-12-01");
  book.contract.plan.loan = {200000, std::nullopt, 6.5, 360, false};
  book.contract.plan.firstPayment = D("2027-01-01");
  return book;
}

// Money in is no payment; a payment enters once, by its bank id across files
// and by its place within a file without ids; an id longer than the journal
// keeps still matches.
TEST(BookImport, OffersEachPaymentOnce) {
  const QString longId(300, u'x');
  ImportedStatement st;
  st.rows = {{D("2027-01-02"), -126414, {}, QStringLiteral("a"), QStringLiteral("F1")},
             {D("2027-01-15"), 320000, {}, QStringLiteral("b"), QStringLiteral("F1")},
             {D("2027-02-02"), -126414, {}, longId, QStringLiteral("F1")},
             {D("2027-03-01"), -126414, {}, {}, QStringLiteral("F1")}};
  // The file ids are hashes of 64 hex digits.
  for (ImportRow& r : st.rows)
    r.fileId = QString(64, u'f');
  Book book = LoanDueMonthly();
  const std::vector<OfferedRow> first = OfferToBook(book, st, 10);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first[1].state, OfferedRow::State::NotAPayment);
  EXPECT_EQ(first[0].due, D("2027-01-01"));
  EXPECT_EQ(first[2].due, D("2027-02-01"));
  EXPECT_EQ(first[3].due, D("2027-03-01"));
  book = WithImported(book, first, MatchedOnly(first));
  ASSERT_EQ(book.journal.size(), 3u);
  EXPECT_EQ(book.journal[2].fileId, std::string(64, 'f') + "#4");
  EXPECT_LE(book.journal[1].fileId.size(), size_t(kMaxFileIdLength));
  EXPECT_EQ(BookProblem(book), std::nullopt);

  // The same rows again, the ones with ids in another export.
  ImportedStatement other = st;
  for (size_t i = 0; i < 3; ++i)
    other.rows[i].fileId = QString(64, u'e');
  const std::vector<OfferedRow> second = OfferToBook(book, other, 10);
  EXPECT_EQ(second[0].state, OfferedRow::State::ImportedBefore);
  EXPECT_EQ(second[2].state, OfferedRow::State::ImportedBefore);
  EXPECT_EQ(second[3].state, OfferedRow::State::ImportedBefore);
  // A row without an id in another file is new.
  other.rows[3].fileId = QString(64, u'e');
  EXPECT_EQ(OfferToBook(book, other, 10)[3].state, OfferedRow::State::Payment);
}

TEST(BookImport, FormatByNameOrSuffix) {
  const struct {
    const char* text;
    std::optional<ImportFormat> format;
    const char* file;
  } cases[] = {{"bank.OFX", ImportFormat::Ofx, "bank.OFX"},
               {"bank.qfx", ImportFormat::Ofx, "bank.qfx"},
               {"march.xml", ImportFormat::Camt, "march.xml"},
               {"export.csv", ImportFormat::Csv, "export.csv"},
               {"export.txt:csv", ImportFormat::Csv, "export.txt"},
               {"statement:camt", ImportFormat::Camt, "statement"},
               {"a.csv:ofx", ImportFormat::Ofx, "a.csv"},
               {"export.txt", std::nullopt, ""},
               {":ofx", std::nullopt, ""}};
  for (const auto& c : cases) {
    ImportSource source;
    const auto error = ReadImportSource(QString::fromLatin1(c.text), source);
    EXPECT_EQ(!error, c.format.has_value()) << c.text;
    if (c.format) {
      EXPECT_EQ(source.format, *c.format) << c.text;
      EXPECT_EQ(source.file, QLatin1String(c.file)) << c.text;
    }
  }
}

} // namespace
} // namespace tarvelo
