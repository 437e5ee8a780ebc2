// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The loan book window driven through its own controls: the register's
// add, correct, remove and undo, statements checked, the Now page, the
// question before closing unsaved work, and a saved book reloading in a
// scripted run with the same answers. It saves the README's picture of it.
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

#include "app/book/booktext.h"
#include "app/book/bookwindow.h"
#include "book/book.h"
#include "fake_platform.h"
#include "scratchdir.h"
#include "scriptedrun.h"

using tarvelo::Book;
using tarvelo::BookWindow;

namespace {

// The worksheet's loan of the scripted runs below: 100,000 at 6 % over 30
// years, first due 2025-02-01, signed 2025-01-01, on 30/360.
Book Seed() {
  Book b;
  b.contract.noteDate = {2025, 1, 1};
  b.contract.plan.loan.amount = 100000;
  b.contract.plan.loan.annualRatePercent = 6;
  b.contract.plan.loan.termMonths = 360;
  b.contract.plan.firstPayment = {2025, 2, 1};
  return b;
}

const QStringList kLoan = {
    "--set",         "term=30",      "--set",      "rate=6",       "--set",
    "amount=100000", "--plan-start", "2025-02-01", "--book-terms", "note-date=2025-01-01"};

template <typename W> W* Find(QWidget& w, const char* name) {
  W* found = w.findChild<W*>(QLatin1String(name));
  if (!found)
    qFatal("no %s", name);
  return found;
}

// As a user: the date, the kind, the amount typed over, then the button.
void Enter(BookWindow& w, const QDate& date, int kind, const QString& amount,
           const char* button = "bookAdd") {
  Find<QDateEdit>(w, "bookEntryDate")->setDate(date);
  Find<QComboBox>(w, "bookEntryKind")->setCurrentIndex(kind);
  QLineEdit* edit = Find<QLineEdit>(w, "bookEntryAmount");
  edit->selectAll();
  QTest::keyClicks(edit, amount);
  QTest::mouseClick(Find<QPushButton>(w, button), Qt::LeftButton);
}

QString Cell(BookWindow& w, const char* table, int row, int column) {
  const QAbstractItemModel* m = Find<QTableView>(w, table)->model();
  return row < m->rowCount() ? m->index(row, column).data().toString() : "(none)";
}

void Select(BookWindow& w, int row) {
  QTableView* t = Find<QTableView>(w, "bookRegister");
  t->setFocus();
  t->selectRow(row);
}

} // namespace

class TestBookWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchWorkingDir> dir_;

private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  void init() {
    dir_ = std::make_unique<testsupport::ScratchWorkingDir>();
    QVERIFY(dir_->Entered());
  }
  void cleanup() { dir_.reset(); }

  void registerAddsCorrectsRemovesAndUndoes() {
    FakePlatform platform;
    BookWindow w(Seed(), platform);
    Enter(w, {2025, 2, 1}, 0, "599.55");
    QCOMPARE(Cell(w, "bookRegister", 0, 4), "500.00"); // a month on 30/360
    QCOMPARE(Cell(w, "bookRegister", 0, 9), "99900.45");
    Enter(w, {2025, 3, 1}, 0, "59.55"); // a slip: held as unapplied funds
    QCOMPARE(Cell(w, "bookRegister", 1, 8), "59.55");
    Select(w, 1);
    QCOMPARE(Find<QLineEdit>(w, "bookEntryAmount")->text(), "59.55");
    Enter(w, {2025, 3, 1}, 0, "599.55", "bookCorrect");
    QCOMPARE(Cell(w, "bookRegister", 1, 3), "599.55");
    QCOMPARE(Cell(w, "bookRegister", 1, 8), "0.00");
    QCOMPARE(Cell(w, "bookRegister", 1, 0), "2"); // the entry it stands for
    QCOMPARE(w.CurrentBook().journal.size(), size_t(3));
    QCOMPARE(w.CurrentBook().journal.back().corrects, 2);
    Select(w, 0);
    QTest::mouseClick(Find<QPushButton>(w, "bookRemove"), Qt::LeftButton);
    QCOMPARE(Find<QTableView>(w, "bookRegister")->model()->rowCount(), 1);
    QCOMPARE(w.CurrentBook().journal.size(), size_t(4)); // removed by a correction
    QCOMPARE(Cell(w, "bookRegister", 0, 4), "500.00");   // March now pays February's
    QTest::mouseClick(Find<QPushButton>(w, "bookUndo"), Qt::LeftButton);
    QCOMPARE(Find<QTableView>(w, "bookRegister")->model()->rowCount(), 2);
    QCOMPARE(w.CurrentBook().journal.size(), size_t(3));

    // A payment before the note is refused in the message bar, the book unchanged.
    Enter(w, {2024, 12, 1}, 0, "10");
    QCOMPARE(w.CurrentBook().journal.size(), size_t(3));
    QVERIFY(Find<QLabel>(w, "bookMessage")->text().contains("before the note date"));
    Enter(w, {2025, 4, 1}, 0, "ten");
    QVERIFY(Find<QLabel>(w, "bookMessage")->text().startsWith("Not added"));
  }

  void statementsAreCheckedAndTheNowPageAnswers() {
    FakePlatform platform;
    BookWindow w(Seed(), platform);
    Enter(w, {2025, 2, 1}, 0, "599.55");
    Find<QDateEdit>(w, "bookStatementDate")->setDate({2025, 2, 20});
    QTest::keyClicks(Find<QLineEdit>(w, "bookStatementBalance"), "99900.46");
    QTest::mouseClick(Find<QPushButton>(w, "bookAddStatement"), Qt::LeftButton);
    QCOMPARE(Cell(w, "bookStatements", 0, 3), "0.01");
    QCOMPARE(Cell(w, "bookStatements", 0, 5), "30/360");
    QVERIFY(Cell(w, "bookStatements", 0, 6).startsWith("the balance is 0.01 higher"));
    Find<QDateEdit>(w, "bookNowDate")->setDate({2025, 2, 1});
    const QString now = Find<QLabel>(w, "bookNow")->text();
    QVERIFY2(now.contains("Balance: 99900.45\n"), qPrintable(now));
    QVERIFY2(now.contains("Payments ahead: 1\n"), qPrintable(now));
    // What a screen reader hears, announced when it changes.
    QCOMPARE(Find<QLabel>(w, "bookNow")->accessibleName(), now);
  }

  // A statement typed wrong is corrected or taken out, each undoable; what
  // the check says follows.
  void statementsAreCorrectedRemovedAndUndone() {
    FakePlatform platform;
    BookWindow w(Seed(), platform);
    Enter(w, {2025, 2, 1}, 0, "599.55");
    Find<QDateEdit>(w, "bookStatementDate")->setDate({2025, 2, 20});
    QTest::keyClicks(Find<QLineEdit>(w, "bookStatementBalance"), "99900.54");
    QTest::mouseClick(Find<QPushButton>(w, "bookAddStatement"), Qt::LeftButton);
    QCOMPARE(Cell(w, "bookStatements", 0, 3), "0.09");
    QTableView* table = Find<QTableView>(w, "bookStatements");
    table->setFocus();
    table->selectRow(0);
    QLineEdit* balance = Find<QLineEdit>(w, "bookStatementBalance");
    QCOMPARE(balance->text(), "99900.54"); // the selected statement, to be corrected
    balance->clear();
    QTest::keyClicks(balance, "99900.45");
    QTest::mouseClick(Find<QPushButton>(w, "bookCorrectStatement"), Qt::LeftButton);
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(Cell(w, "bookStatements", 0, 3), "0.00");
    table->selectRow(0);
    QTest::mouseClick(Find<QPushButton>(w, "bookRemoveStatement"), Qt::LeftButton);
    QCOMPARE(table->model()->rowCount(), 0);
    QTest::mouseClick(Find<QPushButton>(w, "bookRemoveStatement"), Qt::LeftButton);
    QVERIFY(Find<QLabel>(w, "bookMessage")->text().startsWith("Choose the statement"));
    QTest::mouseClick(Find<QPushButton>(w, "bookUndo"), Qt::LeftButton);
    QCOMPARE(Cell(w, "bookStatements", 0, 1), "99900.45");
    QTest::mouseClick(Find<QPushButton>(w, "bookUndo"), Qt::LeftButton);
    QCOMPARE(Cell(w, "bookStatements", 0, 1), "99900.54");
  }

  // The lender's split is kept with the payment (a correction carries it,
  // a signed amount allowed); the payment order is the contract's.
  void statedSplitAndPaymentOrder() {
    FakePlatform platform;
    Book seed = Seed();
    seed.contract.escrowDue = 40045; // a 1,000.00 installment
    BookWindow w(seed, platform);
    Enter(w, {2025, 2, 1}, 0, "1000");
    Select(w, 0);
    const char* parts[] = {"bookStatedInterest", "bookStatedPrincipal", "bookStatedEscrow",
                           "bookStatedFees"};
    const char* typed[] = {"500", "99.55", "400.45", "-0.01"};
    for (int i = 0; i < 4; ++i)
      QTest::keyClicks(Find<QLineEdit>(w, parts[i]), typed[i]);
    QTest::mouseClick(Find<QPushButton>(w, "bookCorrect"), Qt::LeftButton);
    const tarvelo::Entry& kept = w.CurrentBook().journal.back();
    QCOMPARE(kept.corrects, 1);
    QVERIFY(kept.stated == (tarvelo::StatedSplit{9955, 50000, 40045, -1}));
    QVERIFY(Find<QLineEdit>(w, "bookStatedFees")->text().isEmpty()); // not carried on
    Select(w, 0);
    QCOMPARE(Find<QLineEdit>(w, "bookStatedFees")->text(), "-0.01");
    QTest::keyClicks(Find<QLineEdit>(w, "bookStatedInterest"), "x");
    QTest::mouseClick(Find<QPushButton>(w, "bookCorrect"), Qt::LeftButton);
    QVERIFY(Find<QLabel>(w, "bookMessage")->text().startsWith("Not added: the lender's"));

    // The order is one of the list; choosing it is an edit like any other.
    QComboBox* order = Find<QComboBox>(w, "bookOrder");
    const int escrowFirst = order->findText("escrow, interest, principal, fees");
    QVERIFY(escrowFirst >= 0);
    order->setCurrentIndex(escrowFirst);
    emit order->activated(escrowFirst);
    QVERIFY(w.CurrentBook().contract.order ==
            (tarvelo::PartOrder{tarvelo::Part::Escrow, tarvelo::Part::Interest,
                                tarvelo::Part::Principal, tarvelo::Part::Fees}));
    QTest::mouseClick(Find<QPushButton>(w, "bookUndo"), Qt::LeftButton);
    QCOMPARE(order->currentText(), "interest, principal, escrow, fees");
  }

  // Hand-worked (as in the scripted run): 1,000 at 12 % over 3 months pays
  // 340.02; after February 669.98 is left, costing 6.70 and 3.37 to April.
  // A lump sum of 336.66 from 2024-02-10 repays it in March, 3.37 saved.
  void whatIfFromTheNowDate() {
    Book small;
    small.contract.noteDate = {2024, 1, 1};
    small.contract.plan.loan.amount = 1000;
    small.contract.plan.loan.annualRatePercent = 12;
    small.contract.plan.loan.termMonths = 3;
    small.contract.plan.firstPayment = {2024, 2, 1};
    FakePlatform platform;
    BookWindow w(small, platform);
    Enter(w, {2024, 2, 1}, 0, "340.02");
    Find<QDateEdit>(w, "bookNowDate")->setDate({2024, 2, 10});
    QLabel* answer = Find<QLabel>(w, "bookWhatIf");
    QVERIFY(answer->text().isEmpty()); // nothing asked yet
    QLineEdit* amount = Find<QLineEdit>(w, "bookWhatIfAmount");
    QTest::keyClicks(amount, "336.66");
    QTest::keyClick(amount, Qt::Key_Return);
    QCOMPARE(answer->text(), "Paid off on 2024-03-01 (paying on as now: 2024-04-01)\n"
                             "Interest from this date: 6.70 (paying on as now: 10.07)\n"
                             "Interest saved: 3.37");
    const auto* whatIfLine =
        static_cast<QLineSeries*>(Find<QChartView>(w, "bookChart")->chart()->series().at(2));
    QCOMPARE(whatIfLine->count(), 2); // from the Now date to March's payoff
    QCOMPARE(whatIfLine->at(1).y(), 0.0);

    // No interest from here on, chosen from the keyboard; then a rate that is not one.
    QComboBox* kind = Find<QComboBox>(w, "bookWhatIfKind");
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);
    QTest::keyClick(kind, Qt::Key_Down);
    amount->clear();
    QTest::keyClicks(amount, "0");
    QTest::keyClick(amount, Qt::Key_Return);
    QVERIFY2(answer->text().endsWith("Interest saved: 10.07"), qPrintable(answer->text()));
    amount->clear();
    QTest::keyClicks(amount, "x");
    QTest::keyClick(amount, Qt::Key_Return);
    QCOMPARE(answer->text(), "The rate is not a number from 0 to 100");
    QCOMPARE(whatIfLine->count(), 0);

    // Once March's payment and the rest are in, there is nothing to change.
    Enter(w, {2024, 3, 1}, 1, "1000");
    Find<QDateEdit>(w, "bookNowDate")->setDate({2024, 3, 2});
    amount->clear();
    QTest::keyClicks(amount, "5");
    QTest::keyClick(amount, Qt::Key_Return);
    QVERIFY2(answer->text().contains("paid off"), qPrintable(answer->text()));
  }

  // Untranslated, the window's sentences are the engine's, word for word and
  // with each figure in its place (as scripted runs print them).
  void engineSentencesReadAsTheEnginesOwn() {
    using K = tarvelo::BookFault::Kind;
    const tarvelo::Date a{2025, 1, 2}, b{2025, 3, 4};
    for (int k = 0; k <= static_cast<int>(K::PaidOff); ++k) {
      tarvelo::BookFault f =
          tarvelo::MakeFault(static_cast<K>(k), 7, k == int(K::EscrowOrLateFee) ? 12345 : 90, a, b);
      f.plan = "The plan's sentence";
      QCOMPARE(tarvelo::FaultSentence(f), QString::fromStdString(tarvelo::FaultText(f)));
    }
    using Why = tarvelo::Check::Why;
    for (const Why why :
         {Why::Matches, Why::WithinCents, Why::OtherAccrual, Why::PaymentDay, Why::Unexplained})
      for (const tarvelo::Cents balance : {-959, 0, 1})
        for (const tarvelo::Cents interest : {-3, 4}) {
          tarvelo::Check c;
          c.why = why;
          c.balanceDiff = balance;
          c.interestDiff = interest;
          c.bestFit = tarvelo::Accrual::Actual360;
          c.entry = 12;
          c.appliedOn = b;
          QCOMPARE(tarvelo::CheckSentence(c, tarvelo::Accrual::Actual365),
                   QString::fromStdString(CheckNote(c, tarvelo::Accrual::Actual365)));
        }
  }

  void everyControlIsNamedAndReachable() {
    FakePlatform platform;
    BookWindow w(Seed(), platform);
    QSet<QString> names;
    for (QWidget* child : w.findChildren<QWidget*>()) {
      if (!(child->focusPolicy() & Qt::TabFocus) || child->objectName().startsWith("qt_") ||
          !child->objectName().startsWith("book"))
        continue;
      QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
      QVERIFY2(!names.contains(child->accessibleName()), qPrintable(child->accessibleName()));
      names << child->accessibleName();
    }
    QVERIFY(names.size() >= 15);
  }

  void closingUnsavedWorkAsks() {
    FakePlatform platform;
    BookWindow w(Seed(), platform);
    w.show();
    QVERIFY(w.close()); // nothing to save: no question
    QVERIFY(platform.saveChangesAsked.isEmpty());
    w.show();
    Enter(w, {2025, 2, 1}, 0, "599.55");
    platform.saveChoices = {tarvelo::Platform::SaveChoice::Cancel};
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    platform.saveChoices = {tarvelo::Platform::SaveChoice::Save};
    platform.saveAnswers = {std::nullopt}; // the save dialog cancelled: still open
    QVERIFY(!w.close());
    platform.saveChoices = {tarvelo::Platform::SaveChoice::Save};
    platform.saveAnswers = {dir_->FilePath("kept")};
    QVERIFY(w.close());
    QVERIFY(QFile::exists(dir_->FilePath("kept.loanbook")));
    QCOMPARE(platform.saveChangesAsked.size(), 3);
  }

  // The same book typed in the window and given as scripted steps answers
  // alike once the window's file is loaded in a scripted run.
  void savedBookReloadsInAScriptedRun() {
    FakePlatform platform;
    BookWindow w(Seed(), platform);
    Find<QComboBox>(w, "bookAccrual")->setCurrentIndex(1);
    emit Find<QComboBox>(w, "bookAccrual")->activated(1);
    Enter(w, {2025, 2, 1}, 0, "599.55");
    Enter(w, {2025, 3, 4}, 0, "599.55");
    Enter(w, {2025, 3, 4}, 1, "1000");
    Enter(w, {2025, 4, 1}, 0, "300");
    Find<QDateEdit>(w, "bookStatementDate")->setDate({2025, 3, 20});
    QTest::keyClicks(Find<QLineEdit>(w, "bookStatementBalance"), "98800");
    QTest::keyClicks(Find<QLineEdit>(w, "bookStatementInterest"), "490");
    QTest::mouseClick(Find<QPushButton>(w, "bookAddStatement"), Qt::LeftButton);
    platform.saveAnswers = {dir_->FilePath("w.loanbook")};
    QVERIFY(w.saveBook());
    QVERIFY(!w.IsModified());
    const QStringList ask = {"--now", "2025-04-20", "--reconcile"};
    const testsupport::Outcome typed = testsupport::RunInProcess(
        kLoan +
        QStringList{"--book-terms", "accrual=actual/365", "--pay", "2025-02-01=599.55", "--pay",
                    "2025-03-04=599.55:extra=1000", "--pay", "2025-04-01=300", "--statement",
                    "2025-03-20:balance=98800:interest=490"} +
        ask);
    const testsupport::Outcome loaded =
        testsupport::RunInProcess(QStringList{"--book", "w.loanbook"} + ask);
    QCOMPARE(loaded.err, QByteArray());
    QCOMPARE(loaded.out, typed.out);
    QVERIFY(loaded.out.contains("unapplied=300.00\n"));

    // And the picture of it in the README.
    w.resize(980, 560);
    Find<QTabWidget>(w, "bookTabs")->setCurrentIndex(0);
    QDir().mkpath(TARVELO_SCREENSHOT_DIR);
    QVERIFY(w.grab().save(QStringLiteral(TARVELO_SCREENSHOT_DIR "/book-window.png")));
  }
};

QTEST_MAIN(TestBookWindow)
#include "test_book_window.moc"
