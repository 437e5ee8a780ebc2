// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The loan book in scripted runs: the published and hand-worked figures as
// the steps print them, its files, and every bad step refused before
// anything runs.
#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

#include "book/book.h"
#include "scratchdir.h"
#include "scriptedrun.h"

using testsupport::Outcome;
using testsupport::RunInProcess;
using testsupport::RunProgram;

namespace {

// 100,000 at 6 % over 30 years from 2025-02-01: 599.55 a month.
const QStringList kLoan = {
    "--set",         "term=30",      "--set",      "rate=6",       "--set",
    "amount=100000", "--plan-start", "2025-02-01", "--book-terms", "note-date=2025-01-01"};

// Builds the two-word step that sets the book's accrual, e.g. Accrual("actual/365") gives
// "--book-terms accrual=actual/365", so a test can append it to kLoan.
QStringList Accrual(const char* name) {
  return {"--book-terms", QStringLiteral("accrual=") + QLatin1String(name)};
}

// The value of a "name=value" line of the output.
QByteArray Value(const QByteArray& out, const QByteArray& name) {
  // Scans the lines in order and returns the first match only, so where several steps print the
  // same name the earliest printing wins; a missing name gives "(no name)", which fails a
  // comparison with readable text.
  for (const QByteArray& line : out.split('\n'))
    if (line.startsWith(name + '='))
      return line.mid(name.size() + 1);
  return "(no " + name + ")";
}

// "(unreadable)" in place of empty bytes makes a CSV that was never written fail a comparison
// visibly rather than compare as an empty field.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A CSV line's field, by the heading's name.
QByteArray Column(const QByteArray& csv, int line, const QByteArray& name) {
  const QList<QByteArray> lines = csv.split('\n');
  const int index = static_cast<int>(lines[0].split(',').indexOf(name));
  return lines.size() > line && index >= 0 ? lines[line].split(',').value(index) : "(none)";
}

} // namespace

// Each test function, and each data row, runs in a fresh scratch working directory made in init,
// so relative files such as r.csv never carry over between tests.
class TestBookBatch : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchWorkingDir> dir_;

private slots:
  // QVERIFY stops the test at once if the directory was not entered, before any run writes files.
  void init() {
    dir_ = std::make_unique<testsupport::ScratchWorkingDir>();
    QVERIFY(dir_->Entered());
  }
  void cleanup() { dir_.reset(); }

  // Hand-worked: a month on 30/360 is 100,000 × 6 % / 12 = 500.00; on
  // actual/365 January's 31 days are 509.59, a 30-day month 493.15 and a day
  // 16.44.
  void interestOfAPeriod_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("interest");
    QTest::newRow("30/360") << Accrual("30/360") << QByteArray("500.00");
    QTest::newRow("31 days") << Accrual("actual/365") << QByteArray("509.59");
    // Moving the note date to January 2 makes the first period 30 days: 100,000 × 0.06 × 30 / 365
    // = 493.15.
    QTest::newRow("30 days") << Accrual("actual/365") +
                                    QStringList{"--book-terms", "note-date=2025-01-02"}
                             << QByteArray("493.15");
  }
  void interestOfAPeriod() {
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, interest);
    // --now is one day after the note date of 2025-01-01, so 100,000 × 0.06 / 365 = 16.44 has
    // accrued; only the "31 days" row checks it, since the "30 days" row's note date is the --now
    // day itself.
    const Outcome o = RunInProcess(
        kLoan + steps +
        QStringList{"--pay", "2025-02-01=599.55", "--book-csv", "r.csv", "--now", "2025-01-02"});
    QCOMPARE(o.err, QByteArray());
    // Row 1 of the CSV is the journal's first entry, the February 1 payment.
    QCOMPARE(Column(ReadAll("r.csv"), 1, "interest"), interest);
    if (QTest::currentDataTag() == QByteArray("31 days"))
      QCOMPARE(Value(o.out, "accrued"), "16.44"); // the note's first day
  }

  // Regulation Z, 12 CFR 1026.41 (official interpretation 41(d)(3)-1): $600
  // toward a $1,000 payment is held as unapplied funds; a further $300 makes
  // $900, and nothing is applied until the payment is whole.
  void partialPaymentsWait() {
    const QStringList escrow = {"--book-terms", "escrow=400.45"}; // 599.55 + 400.45 = 1,000
    // The payments add up 600, 900, 1,000, and each --now prints the state; Value takes the first
    // "unapplied=" line, the one after 600.
    const Outcome o = RunInProcess(kLoan + escrow +
                                   QStringList{"--pay", "2025-02-01=600", "--now", "2025-02-02",
                                               "--pay", "2025-02-10=300", "--now", "2025-02-11",
                                               "--pay", "2025-02-12=100", "--now", "2025-02-13"});
    QCOMPARE(o.err, QByteArray());
    QCOMPARE(Value(o.out, "unapplied"), "600.00");
    QVERIFY(o.out.contains("unapplied=900.00\n"));
    // Once whole, the installment is applied at 30/360: 500.00 interest, 599.55 − 500.00 = 99.55
    // principal, 100,000 − 99.55 = 99,900.45; the escrow part leaves the balance alone.
    QVERIFY(o.out.contains("date=2025-02-13\nbalance=99900.45\n"));
    QVERIFY(o.out.endsWith("unapplied=0.00\ninterest_paid=500.00\ninterest_saved=0.00\n"
                           "next_due=2025-03-01\nrate=6\nplan_balance=99900.45\n"));
  }

  // 250,000 at 4 % over 300 months is 1,319.59 a month (the level-payment
  // formula of every amortisation table): a 30-year loan of 300,000 at 4 %
  // paid five years, then a lump sum down to 250,000 and a recast.
  void recastWorksThePaymentOutAgain() {
    // 1,432.25 is paid for 60 months, then a recast; the same payments are also entered in an
    // in-process Book so the test knows the balance on 2030-01-20.
    QStringList steps = {
        "--set",         "term=30",      "--set",      "rate=4",       "--set",
        "amount=300000", "--plan-start", "2025-02-01", "--book-terms", "note-date=2025-01-01"};
    tarvelo::Book book;
    book.contract.noteDate = *tarvelo::ParseIsoDate("2025-01-01");
    book.contract.plan.loan = {300000, std::nullopt, 4, 360, false};
    book.contract.plan.firstPayment = *tarvelo::ParseIsoDate("2025-02-01");
    for (int i = 0; i < 60; ++i) {
      const tarvelo::Date due = book.contract.plan.firstPayment.AddMonths(i);
      steps << "--pay" << QString::fromStdString(due.Iso() + "=1432.25");
      tarvelo::Entry e;
      e.date = due;
      // Amounts are in cents: 143225 is 1,432.25.
      e.amount = 143225;
      book.Add(e);
    }
    // The recast amount is the balance less 25,000,000 cents, so it leaves exactly 250,000.00;
    // CentsText turns the difference into the step's amount text.
    const tarvelo::Cents balance = NowOn(book, *tarvelo::ParseIsoDate("2030-01-20")).at.balance;
    steps << "--recast"
          << QString::fromStdString("2030-01-20=" + tarvelo::CentsText(balance - 25000000) +
                                    ":fee=250")
          << "--now"
          << "2030-01-21";
    const Outcome o = RunInProcess(steps);
    QCOMPARE(o.err, QByteArray());
    QCOMPARE(Value(o.out, "balance"), "250000.00");
    // The new payment levels 250,000 at 4 % over the remaining 360 − 60 = 300 months.
    QCOMPARE(Value(o.out, "payment"), "1319.59");
  }

  // Under daily interest a payment 10 days late pays 10 days' more interest:
  // 100,000 × 6 % × 10 / 365 = 164.38 (a 15-year loan, 843.86 a month).
  void latePaymentCostsItsDays() {
    QStringList loan = kLoan;
    // Index 1 of kLoan is "term=30"; replacing it gives a 15-year loan at 843.86 a month.
    loan[1] = "term=15";
    QByteArray interest[2];
    // Both runs write r.csv in the same directory, so each is read before the next run overwrites
    // it.
    for (int late = 0; late < 2; ++late) {
      const Outcome o = RunInProcess(loan + Accrual("actual/365") +
                                     QStringList{"--book-terms", "note-date=2025-01-02", "--pay",
                                                 late ? "2025-02-11=843.86" : "2025-02-01=843.86",
                                                 "--book-csv", "r.csv"});
      QCOMPARE(o.err, QByteArray());
      interest[late] = Column(ReadAll("r.csv"), 1, "interest");
    }
    QCOMPARE(interest[0], "493.15");
    // From a January 2 note date, February 11 is 40 days: 100,000 × 0.06 × 40 / 365 = 657.53.
    QCOMPARE(interest[1], "657.53"); // 493.15 + 164.38
  }

  // A lender's statements worked out on actual/365 are found so, statement
  // after statement; a cent planted in one is shown, not absorbed.
  void reconcileFindsTheAccrualAndShowsACent() {
    tarvelo::Book book;
    book.contract.noteDate = *tarvelo::ParseIsoDate("2025-01-01");
    book.contract.plan.loan = {100000, std::nullopt, 6, 360, false};
    book.contract.plan.firstPayment = *tarvelo::ParseIsoDate("2025-02-01");
    QStringList steps = kLoan;
    for (int i = 0; i < 6; ++i) {
      tarvelo::Entry e;
      // i % 2 * 5 makes every odd month 5 days late (March 6, May 6, July 6), so daily and monthly
      // accrual give different balances.
      e.date = book.contract.plan.firstPayment.AddMonths(i).AddDays(i % 2 * 5);
      e.amount = 59955;
      book.Add(e);
      steps << "--pay" << QString::fromStdString(e.date.Iso() + "=599.55");
    }
    std::vector<tarvelo::Date> dates;
    for (int i = 0; i < 6; ++i)
      dates.push_back(tarvelo::Date{2025, 2 + i, 20});
    // The lender's balances are replayed on actual/365 at each statement date; checkpoints[i]
    // belongs to dates[i].
    const tarvelo::Replay lender = ReplayBook(book, tarvelo::Accrual::Actual365, dates);
    for (int i = 0; i < 6; ++i) {
      // i == 4 is the fifth statement, which the output numbers checkpoint.5.
      const tarvelo::Cents planted = i == 4 ? 1 : 0;
      steps << "--statement"
            << QString::fromStdString(dates[i].Iso() + ":balance=" +
                                      tarvelo::CentsText(lender.checkpoints[i].balance + planted));
    }
    const Outcome o = RunInProcess(steps + QStringList{"--reconcile"});
    QCOMPARE(o.err, QByteArray());
    // The book keeps its default accrual here, so every balance differs while the best fit still
    // names actual/365.
    for (int n = 1; n <= 6; ++n) {
      const QByteArray head = "checkpoint." + QByteArray::number(n) + ".";
      QCOMPARE(Value(o.out, head + "best_fit"), "actual/365");
      QCOMPARE(Value(o.out, head + "keeps"), "yes");
      QVERIFY(Value(o.out, head + "balance_diff") != "0.00"); // the book is on 30/360
    }
    // With the book on actual/365, the fourth statement matches exactly and the fifth shows its
    // planted cent.
    const Outcome own = RunInProcess(steps + Accrual("actual/365") + QStringList{"--reconcile"});
    QCOMPARE(Value(own.out, "checkpoint.4.balance_diff"), "0.00");
    QCOMPARE(Value(own.out, "checkpoint.4.note"), "matches the book");
    QCOMPARE(Value(own.out, "checkpoint.5.balance_diff"), "0.01");
    QCOMPARE(Value(own.out, "checkpoint.5.best_fit"), "actual/365");
    QVERIFY(Value(own.out, "checkpoint.5.note").startsWith("the balance is 0.01 higher"));
  }

  void savedBookReloadsWithTheSameAnswers() {
    const QStringList record = {"--pay",       "2025-02-01=599.55:extra=250:escrow=100",
                                "--pay",       "2025-03-04=599.55:fee=15",
                                "--recast",    "2025-03-20=5000:fee=150",
                                "--statement", "2025-03-25:balance=94000:interest=990.50"};
    const QStringList ask = {"--now", "2025-05-05", "--reconcile"};
    // The first run saves the book and CSV; the second is a separate process that only loads the
    // file, so equal output and CSV show the save kept the accrual, entries and statement.
    const Outcome first =
        RunInProcess(kLoan + Accrual("actual/actual") + record + ask +
                     QStringList{"--book-save", "a.loanbook", "--book-csv", "a.csv"});
    QCOMPARE(first.err, QByteArray());
    const Outcome again = RunProgram({"--batch", "--book", "a.loanbook", "--now", "2025-05-05",
                                      "--reconcile", "--book-csv", "b.csv"},
                                     dir_->Path());
    QCOMPARE(again.err, QByteArray());
    QCOMPARE(again.out, first.out);
    QCOMPARE(ReadAll("b.csv"), ReadAll("a.csv"));
    QCOMPARE(Column(ReadAll("a.csv"), 3, "kind"), "escrow");
    QCOMPARE(Column(ReadAll("a.csv"), 5, "fees"), "15.00");
    QCOMPARE(Column(ReadAll("a.csv"), 6, "fees"), "150.00");
  }

  void failuresAreOneLineAndTheRunGoesOn() {
    QFile bad("bad.loanbook");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The file has its format and version but no "contract", so loading it fails with the first
    // message below.
    bad.write("{\"format\": \"tarvelo-loanbook\", \"version\": 1}");
    bad.close();
    // Three steps fail: the damaged book, the payment before the note date, and the save of the
    // book that holds it; each is one line, the run ends with status 0, --get still prints 6, and
    // no b.loanbook is written.
    const Outcome o = RunInProcess(
        kLoan + QStringList{"--book", "bad.loanbook", "--pay", "2024-12-01=5", "--now",
                            "2025-03-01", "--book-save", "b.loanbook", "--get", "rate"});
    QCOMPARE(o.status, 0);
    QCOMPARE(o.err, "tarvelo: bad.loanbook: Damaged loan book file: \"contract\" is missing\n"
                    "tarvelo: book: Journal entry 1 is dated 2024-12-01, before the note date "
                    "2025-01-01\n"
                    "tarvelo: b.loanbook: Journal entry 1 is dated 2024-12-01, before the note "
                    "date 2025-01-01\n");
    QCOMPARE(o.out, "6\n");
    QVERIFY(!QFile::exists("b.loanbook"));
  }

  void badBookStepsStopBeforeAnything_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    const auto row = [](const char* name, const QStringList& arguments, const char* message) {
      QTest::newRow(name) << arguments << QByteArray(message);
    };
    row("pay on no day", {"--pay", "2025-02-30=5"}, "--pay: '2025-02-30' is not a date YYYY-MM-DD");
    row("pay with a comma", {"--pay", "2025-02-01=1,000"},
        "--pay: '1,000' is not an amount from 0 to 1000000000000 with '.' and at most two "
        "decimals");
    row("pay a third of a cent", {"--pay", "2025-02-01=1.333"},
        "--pay: '1.333' is not an amount from 0 to 1000000000000 with '.' and at most two "
        "decimals");
    row("pay twice extra", {"--pay", "2025-02-01=5:extra=1:extra=2"},
        "--pay: 'extra' is given twice");
    row("pay nothing", {"--pay", "2025-02-01=0"}, "--pay: '2025-02-01=0' pays nothing");
    row("recast with an unknown key", {"--recast", "2025-02-01=5:cost=1"},
        "--recast: 'cost' is not one of the keys here");
    row("statement without a balance", {"--statement", "2025-02-01:interest=5"},
        "--statement: '2025-02-01:interest=5' gives no balance=");
    row("unknown term", {"--book-terms", "rate=5"},
        "--book-terms: 'rate' is not one of note-date, first-due, accrual, grace, order, "
        "escrow, late-fee, cushion");
    row("too much grace", {"--book-terms", "grace=91"},
        "--book-terms: '91' is not a whole number of days from 0 to 90");
    row("now on no day", {"--now", "soon"}, "--now: 'soon' is not a date YYYY-MM-DD");
    row("csv without a file", {"--book-csv"}, "--book-csv: missing argument");
  }
  // The real program runs with --batch; a usage exit, the message with its help hint and empty
  // output show the step was refused before any step ran.
  void badBookStepsStopBeforeAnything() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Outcome outcome = RunProgram(QStringList{"--batch"} + arguments, dir_->Path());
    QCOMPARE(outcome.status, tarvelo::kExitUsage);
    QCOMPARE(outcome.err, "tarvelo: " + message + " (see tarvelo --help)\n");
    QCOMPARE(outcome.out, QByteArray());
  }
};

// QTEST_MAIN supplies main, which runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestBookBatch)
#include "test_book_batch.moc"
