// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import Payments… in the loan book window, driven through its own
// controls: the preview shows each row's due date before anything enters the
// book, the user places and accepts, the import is one undo step, a second
// import finds every row imported before, the CSV columns chosen are kept in
// the book, and a bad statement is refused with a sentence naming it. Also
// the window's table of an adjustable rate's steps.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "app/book/bookwindow.h"
#include "app/book/importdialog.h"
#include "calc/arm.h"
#include "fake_platform.h"
#include "find.h"
#include "scratchdir.h"

using tarvelo::Book;
using tarvelo::BookWindow;
using tarvelo::Entry;
using tarvelo::ImportDialog;
using testsupport::Find;

namespace {

// 200,000 at 6.5 % over 30 years, due on the first from January 2027: the
// fixtures pay its 1,264.14 on January 2, February 3 and February 27.
Book Seed(double amount = 200000, double rate = 6.5) {
  Book b;
  b.contract.noteDate = {2026, 12, 1};
  b.contract.plan.loan.amount = amount;
  b.contract.plan.loan.annualRatePercent = rate;
  b.contract.plan.loan.termMonths = 360;
  b.contract.plan.firstPayment = {2027, 1, 1};
  return b;
}

QString Data(const char* name) {
  return QStringLiteral(TARVELO_IMPORT_DATA "/") + QLatin1String(name);
}

// File > Import Payments… with `file` answered in the file dialog; the
// preview once its rows are read (nothing when none is open).
ImportDialog* Import(BookWindow& w, FakePlatform& platform, const QString& file) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // a preview closed before
  platform.openAnswers = {file};
  Find<QAction>(w, "bookImport")->trigger();
  ImportDialog* preview = w.findChild<ImportDialog*>();
  if (preview)
    preview->WaitForRows();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return w.findChild<ImportDialog*>();
}

QString Cell(ImportDialog& d, int row, int column) {
  const QTableWidgetItem* item = Find<QTableWidget>(d, "importRows")->item(row, column);
  return item ? item->text() : QStringLiteral("(none)");
}

void Accept(ImportDialog& d) {
  QPushButton* button = Find<QPushButton>(d, "importAccept");
  QVERIFY(button->isEnabled());
  QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestBookImportWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchWorkingDir> dir_;

private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  void init() {
    dir_ = std::make_unique<testsupport::ScratchWorkingDir>();
    QVERIFY(dir_->Entered());
  }
  void cleanup() { dir_.reset(); }

  void previewThenOneUndoableEdit() {
    FakePlatform platform;
    BookWindow w(Seed(), platform);
    w.show();
    ImportDialog* preview = Import(w, platform, Data("statement.ofx"));
    QVERIFY(preview);
    QCOMPARE(Cell(*preview, 0, 3), "2027-01-01");
    QCOMPARE(Cell(*preview, 0, 1), "1264.14");
    QCOMPARE(Cell(*preview, 0, 4), "Regular payment");
    QCOMPARE(Cell(*preview, 1, 2), "PAYROLL");
    QCOMPARE(Cell(*preview, 1, 3), "not a payment");
    QCOMPARE(Cell(*preview, 2, 3), "2027-02-01");
    QCOMPARE(Cell(*preview, 3, 3), "2027-03-01");
    QVERIFY(w.CurrentBook().journal.empty()); // nothing until accepted
    Accept(*preview);
    QCOMPARE(w.CurrentBook().journal.size(), size_t(3));
    QVERIFY(w.IsModified());
    QCOMPARE(w.CurrentBook().journal[0].fileId.substr(64), ":T0001");

    // The same file again: every payment imported before, nothing to accept.
    preview = Import(w, platform, Data("statement.ofx"));
    QVERIFY(preview);
    QCOMPARE(Cell(*preview, 0, 3), "imported before");
    QVERIFY(!Find<QPushButton>(*preview, "importAccept")->isEnabled());
    QTest::mouseClick(Find<QPushButton>(*preview, "importCancel"), Qt::LeftButton);
    QCOMPARE(w.CurrentBook().journal.size(), size_t(3));

    // The whole import is one step to undo.
    QTest::mouseClick(Find<QPushButton>(w, "bookUndo"), Qt::LeftButton);
    QVERIFY(w.CurrentBook().journal.empty());
  }

  // The CSV's columns chosen in the preview: the rows follow, a row placed
  // by hand enters as placed, and the profile is kept in the book for the
  // next import.
  void csvColumnsChosenAndKept() {
    FakePlatform platform;
    BookWindow w(Seed(), platform);
    w.show();
    ImportDialog* preview = Import(w, platform, Data("statement.csv"));
    QVERIFY(preview);
    // The default columns do not read this bank's export: told, not imported.
    QVERIFY2(
        Find<QLabel>(*preview, "importMessage")->text().startsWith("statement.csv was not read"),
        qPrintable(Find<QLabel>(*preview, "importMessage")->text()));
    QVERIFY(!Find<QPushButton>(*preview, "importAccept")->isEnabled());
    Find<QSpinBox>(*preview, "importTextColumn")->setValue(2);
    Find<QSpinBox>(*preview, "importAmountColumn")->setValue(3);
    Find<QSpinBox>(*preview, "importReferenceColumn")->setValue(4);
    Find<QComboBox>(*preview, "importDecimal")->setCurrentIndex(1);
    Find<QComboBox>(*preview, "importSeparator")->setCurrentIndex(1);
    Find<QCheckBox>(*preview, "importPositive")->setChecked(true);
    QLineEdit* format = Find<QLineEdit>(*preview, "importDateFormat");
    format->selectAll();
    QTest::keyClicks(format, "dd.MM.yyyy");
    QTest::keyClick(format, Qt::Key_Return);
    preview->WaitForRows();
    QVERIFY2(Cell(*preview, 0, 2) == "Darlehen 7788; Rate Januar",
             qPrintable(Find<QLabel>(*preview, "importMessage")->text()));
    QCOMPARE(Cell(*preview, 1, 3), "not a payment");
    QCOMPARE(Cell(*preview, 3, 3), "2027-03-01");
    // The last row placed as extra principal instead.
    QTableWidget* rows = Find<QTableWidget>(*preview, "importRows");
    rows->setFocus();
    rows->selectRow(3);
    QComboBox* place = Find<QComboBox>(*preview, "importPlace");
    place->setCurrentIndex(2);
    emit place->activated(2);
    QCOMPARE(Cell(*preview, 3, 4), "Extra principal");
    Accept(*preview);
    const Book& book = w.CurrentBook();
    QCOMPARE(book.journal.size(), size_t(3));
    QCOMPARE(book.journal[2].kind, Entry::Kind::Extra);
    QVERIFY2(QString::fromStdString(book.importProfile).contains("date-format=dd.MM.yyyy"),
             book.importProfile.c_str());

    // The next import opens with the book's columns.
    preview = Import(w, platform, Data("statement.csv"));
    QVERIFY(preview);
    QCOMPARE(Find<QComboBox>(*preview, "importDecimal")->currentText(), ",");
    QCOMPARE(Cell(*preview, 0, 3), "imported before");
  }

  void badStatementIsRefusedNamingIt() {
    FakePlatform platform;
    BookWindow w(Seed(), platform);
    w.show();
    QFile bad(dir_->FilePath("march.ofx"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a statement at all\n");
    bad.close();
    QVERIFY(!Import(w, platform, bad.fileName()));
    QCOMPARE(platform.errors.size(), 1);
    QVERIFY2(platform.errors[0].message.startsWith("The statement march.ofx was not imported: "),
             qPrintable(platform.errors[0].message));
    QVERIFY(w.CurrentBook().journal.empty());
    QVERIFY(!w.IsModified());
    // Cancelled in the file dialog: nothing happens.
    platform.openAnswers = {std::nullopt};
    Find<QAction>(w, "bookImport")->trigger();
    QVERIFY(!w.findChild<ImportDialog*>());
  }

  // CFPB, Consumer Handbook on Adjustable-Rate Mortgages, worst case: 216,000
  // over 30 years at 3 % for 5 years, then the index + 2.25 %, 2 % caps, 8 %
  // at most: 3 → 5 → 7 → 8 %, paying 910.66, 1,122.64, 1,349.95, 1,467.45.
  void rateStepsOfAnAdjustableRate() {
    Book b = Seed(216000, 3);
    tarvelo::ArmTerms t;
    t.margin = 225'000'000; // rate units: 10^-8 percent
    t.initialCap = t.periodicCap = 200'000'000;
    t.lifetimeCap = 500'000'000;
    b.contract.plan = WithArm(b.contract.plan, ArmRates(b.contract.plan, t, {}));
    FakePlatform platform;
    BookWindow w(b, platform);
    const QAbstractItemModel* steps = Find<QTableView>(w, "bookRateSteps")->model();
    const QStringList expected[] = {{"2027-01-01", "3", "910.66"},
                                    {"2032-01-01", "5", "1122.64"},
                                    {"2033-01-01", "7", "1349.95"},
                                    {"2034-01-01", "8", "1467.45"}};
    QCOMPARE(steps->rowCount(), 4);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 3; ++c)
        QCOMPARE(steps->index(r, c).data().toString(), expected[r][c]);
  }

  void everyControlIsNamed() {
    FakePlatform platform;
    BookWindow w(Seed(), platform);
    ImportDialog* preview = Import(w, platform, Data("statement.csv"));
    QVERIFY(preview);
    QSet<QString> names;
    for (QWidget* child : preview->findChildren<QWidget*>()) {
      if (!(child->focusPolicy() & Qt::TabFocus) || child->objectName().startsWith("qt_") ||
          child->objectName().isEmpty())
        continue;
      QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
      QVERIFY2(!names.contains(child->accessibleName()), qPrintable(child->accessibleName()));
      names << child->accessibleName();
    }
  }
};

QTEST_MAIN(TestBookImportWindow)
#include "test_book_import_window.moc"
