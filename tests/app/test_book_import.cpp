// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bank statements into the loan book in scripted runs: each format's payments
// matched to due dates and entered with their source, nothing entered twice
// (in one run, or after the book is saved and loaded again), and bad import
// steps refused before anything runs.
#include <QFile>
#include <QtTest>

#include <memory>

#include "scratchdir.h"
#include "scriptedrun.h"

using testsupport::Outcome;
using testsupport::RunInProcess;

namespace {

// 200,000 at 6.5 % over 30 years: 1,264.14 a month, due on the first from
// January 2027; the fixtures pay it on January 2, February 3 and February 27.
const QStringList kLoan = {
    "--set",         "term=30",      "--set",      "rate=6.5",     "--set",
    "amount=200000", "--plan-start", "2027-01-01", "--book-terms", "note-date=2026-12-01"};

QString Data(const char* name) {
  return QStringLiteral(TARVELO_IMPORT_DATA "/") + QLatin1String(name);
}

QByteArray Value(const QByteArray& out, const QByteArray& name, int occurrence = 0) {
  for (const QByteArray& line : out.split('\n'))
    if (line.startsWith(name + '=') && occurrence-- == 0)
      return line.mid(name.size() + 1);
  return "(no " + name + ")";
}

QList<QByteArray> CsvLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  QList<QByteArray> lines = file.readAll().split('\n');
  lines.removeAll(QByteArray());
  return lines;
}

// The German bank's export: ';' between fields, a decimal comma, payments
// positive.
const char* kGermanColumns =
    "date=1,text=2,amount=3,reference=4,date-format=dd.MM.yyyy,decimal=,,payments=positive";

} // namespace

class TestBookImport : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchWorkingDir> dir_;

private slots:
  void init() {
    dir_ = std::make_unique<testsupport::ScratchWorkingDir>();
    QVERIFY(dir_->Entered());
  }
  void cleanup() { dir_.reset(); }

  void eachFormatImportsOnce_data() {
    QTest::addColumn<QStringList>("profile");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("dates"); // of the payments entered
    QTest::addColumn<QByteArray>("source"); // the first one's id in its file
    QTest::addColumn<QByteArray>("unapplied");
    const QStringList three = {"2027-01-02", "2027-02-03", "2027-02-27"};
    QTest::newRow("OFX") << QStringList{} << Data("statement.ofx") << three << QByteArray(":T0001")
                         << QByteArray("0.00");
    // The salary (money in) is no payment.
    QTest::newRow("CSV") << QStringList{"--import-columns", kGermanColumns} << Data("statement.csv")
                         << three << QByteArray(":A1") << QByteArray("0.00");
    // Without a reference column a row is known by its place in the file.
    QTest::newRow("CSV without references")
        << QStringList{"--import-columns", "date=1,text=2,amount=3,date-format=dd.MM.yyyy,"
                                           "decimal=,,payments=positive"}
        << Data("statement.csv") << three << QByteArray("#1") << QByteArray("0.00");
    // The refund is money in, the pending entry not booked; 980.50 is short
    // of the installment and waits as unapplied funds.
    QTest::newRow("CAMT.053") << QStringList{} << Data("statement.camt053.xml")
                              << QStringList{"2027-03-01"} << QByteArray(":2027030100001")
                              << QByteArray("980.50");
  }
  void eachFormatImportsOnce() {
    QFETCH(QStringList, profile);
    QFETCH(QString, file);
    QFETCH(QStringList, dates);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, unapplied);
    const QString added = QString::number(dates.size());
    const Outcome first =
        RunInProcess(kLoan + profile +
                     QStringList{"--import", file, "--import", file, "--book-save", "a.loanbook",
                                 "--book-csv", "a.csv", "--now", "2027-03-15"});
    QCOMPARE(first.err, QByteArray());
    QCOMPARE(Value(first.out, "added"), added.toUtf8());
    QCOMPARE(Value(first.out, "to_place"), "0");
    QCOMPARE(Value(first.out, "added", 1), "0");
    QCOMPARE(Value(first.out, "already_imported", 1), added.toUtf8());
    // Each payment entered once, as a regular one, with its source; the book
    // counts them.
    const QList<QByteArray> csv = CsvLines("a.csv");
    QCOMPARE(csv.size(), dates.size() + 1);
    for (qsizetype i = 0; i < dates.size(); ++i) {
      QVERIFY2(csv[i + 1].contains("," + dates[i].toUtf8() + ",regular,"), csv[i + 1]);
      QVERIFY2(!csv[i + 1].endsWith(",typed"), csv[i + 1]);
    }
    QVERIFY2(csv[1].endsWith(source + "\""), csv[1]);
    QCOMPARE(Value(first.out, "unapplied"), unapplied);
    QCOMPARE(Value(first.out, "interest_paid") != "0.00", unapplied == "0.00");

    // Loaded again, the book knows what it holds, and its profile.
    const Outcome again =
        RunInProcess({"--book", "a.loanbook", "--import", file, "--now", "2027-03-15"});
    QCOMPARE(again.err, QByteArray());
    QCOMPARE(Value(again.out, "added"), "0");
    QCOMPARE(Value(again.out, "already_imported"), added.toUtf8());
    QCOMPARE(Value(again.out, "balance"), Value(first.out, "balance"));
  }

  // A payment too far from any due date is left out and told; a wider window
  // takes it.
  void paymentsOutsideTheWindowAreLeftToPlace() {
    const QStringList late = {"--plan-start", "2027-01-13"}; // due on the 13th
    const Outcome narrow =
        RunInProcess(kLoan + late + QStringList{"--import", Data("statement.ofx")});
    QCOMPARE(Value(narrow.out, "added"), "1"); // February 3 is 10 days from February 13
    QCOMPARE(Value(narrow.out, "to_place"), "2");
    QCOMPARE(narrow.err,
             QByteArray("tarvelo: " + Data("statement.ofx").toUtf8() +
                        ": the payment of 1264.14 on 2027-01-02 is not within 10 days of a due "
                        "date; not added (add it with --pay)\n"
                        "tarvelo: " +
                        Data("statement.ofx").toUtf8() +
                        ": the payment of 1264.14 on 2027-02-27 is not within 10 days of a due "
                        "date; not added (add it with --pay)\n"));
    // A wider window takes them, set on its own or with the columns.
    for (const QStringList& window :
         {QStringList{"--import-window", "15"},
          QStringList{"--import-window", "15", "--import-columns", "date=1,amount=2"},
          QStringList{"--import-columns", "date=1,amount=2,window=15"}}) {
      const Outcome wide =
          RunInProcess(kLoan + late + window + QStringList{"--import", Data("statement.ofx")});
      QCOMPARE(wide.err, QByteArray());
      QCOMPARE(Value(wide.out, "added"), "3");
    }
  }

  // A file that cannot be read is one line naming it; the run goes on.
  void badFilesAreTold_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("not a date") << QByteArray("date,amount\n2027-02-30,-5\n") << "bank.csv"
                                << QByteArray("Line 2 of the CSV file has no date in the form "
                                              "yyyy-MM-dd.");
    QTest::newRow("not CAMT") << QByteArray("<html/>") << "bank.xml" << QByteArray("");
    QTest::newRow("missing") << QByteArray() << "none.ofx" << QByteArray("");
  }
  void badFilesAreTold() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, file);
    QFETCH(QByteArray, reason);
    if (!bytes.isEmpty()) {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    }
    const Outcome o = RunInProcess(kLoan + QStringList{"--import", file, "--now", "2027-01-05"});
    QVERIFY2(o.err.startsWith("tarvelo: " + file.toUtf8() + ": "), o.err);
    QVERIFY2(o.err.endsWith(reason + "\n"), o.err);
    QCOMPARE(o.err.count('\n'), 1);
    QCOMPARE(Value(o.out, "balance"), "200000.00");
  }

  void badImportStepsStopBeforeAnything_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const auto row = [](const char* name, const QStringList& arguments, const char* message) {
      QTest::newRow(name) << arguments << QString::fromUtf8(message);
    };
    row("no format", {"--import", "bank.txt"},
        "--import: 'bank.txt' does not end in .ofx, .qfx, .xml or .csv; add :ofx, :camt or :csv");
    row("column 0", {"--import-columns", "date=0,amount=2"},
        "--import-columns: 'date=0' has no column from 1 to 1000");
    row("unknown key", {"--import-columns", "date=1,sum=2"},
        "--import-columns: unknown key 'sum' (date, amount, text, reference, date-format, "
        "decimal, separator, skip, match, payments, window)");
    row("two dates", {"--import-columns", "date=1,date=2"},
        "--import-columns: 'date' is given twice");
    row("decimal of two characters", {"--import-columns", "decimal=,;"},
        "--import-columns: 'decimal' takes one character");
    row("decimal as separator", {"--import-columns", "decimal=,,separator=,"},
        "--import-columns: the separator and the decimal point are the same character");
    row("a date format that reads nothing", {"--import-columns", "date-format=x"},
        "--import-columns: 'date-format=x' has no date format such as dd.MM.yyyy");
    row("sign", {"--import-columns", "payments=out"},
        "--import-columns: 'payments=out' has no 'negative' or 'positive'");
    row("window too wide", {"--import-window", "367"},
        "--import-window: '367' is not a whole number of days from 0 to 366");
    row("window negative", {"--import-window", "-1"},
        "--import-window: '-1' is not a whole number of days from 0 to 366");
  }
  void badImportStepsStopBeforeAnything() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const auto parsed = tarvelo::ParseCommandLine(QStringList{"--batch"} + arguments);
    QVERIFY(std::holds_alternative<QString>(parsed));
    QCOMPARE(std::get<QString>(parsed), message);
  }
};

QTEST_MAIN(TestBookImport)
#include "test_book_import.moc"
