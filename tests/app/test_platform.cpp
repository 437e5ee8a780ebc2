// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real loan-file dialogs' settings, checked on a live (offscreen) dialog.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/desktop/desktopplatform.h"

class TestPlatform : public QObject {
  Q_OBJECT
private slots:
  void dialogsShowTheTwoFiltersAndAppendMtg_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
  }
  void dialogsShowTheTwoFiltersAndAppendMtg() {
    QFETCH(bool, save);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFileDialog dialog;
    dialog.setDirectory(dir.path());
    tarvelo::SetUpLoanFileDialog(dialog, save, QString());
    QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile); // a missing file is accepted
    QCOMPARE(dialog.defaultSuffix(), QString("mtg"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    QVERIFY(types);
    QCOMPARE(types->count(), 2);
    // Saves get ".mtg": the first filter shows those files too.
    QCOMPARE(types->itemText(0).trimmed(), QString("(*.mtg *.kyr)"));
    QCOMPARE(types->itemText(1).trimmed(), QString("All files (*.*)"));
    QCOMPARE(types->currentIndex(), 0);
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText("loan");
    static_cast<QDialog&>(dialog).accept(); // as the Save or Open button does
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedFiles(), QStringList{QDir(dir.path()).absoluteFilePath("loan.mtg")});
  }

  // Every answer to the unsaved-inputs question is one key away: Alt+S, Alt+D, Esc.
  void saveChangesQuestionAnswersByKeyboard() {
    auto box = tarvelo::SaveChangesQuestion(nullptr, "loan.mtg");
    QCOMPARE(box->button(QMessageBox::Save)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
    QCOMPARE(box->button(QMessageBox::Discard)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_D));
    QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));
    QVERIFY(box->defaultButton() == box->button(QMessageBox::Save));
  }

  void dialogProposesTheNameItHeld() {
    QTemporaryDir dir;
    QFileDialog dialog;
    const QString held = QDir(dir.path()).absoluteFilePath("kept.mtg");
    tarvelo::SetUpLoanFileDialog(dialog, true, held);
    QCOMPARE(dialog.selectedFiles(), QStringList{held});
  }

  // The print dialog offers the document's pages as its range, 1 to the page
  // count; "All" stays chosen until the user picks pages, and the pages picked
  // are left in the printer.
  void printDialogOffersTheDocumentsPages_data() {
    QTest::addColumn<bool>("pickPages");
    QTest::newRow("all pages") << false;
    QTest::newRow("pages 3 to 5") << true;
  }
  void printDialogOffersTheDocumentsPages() {
    QFETCH(bool, pickPages);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    int offeredFrom = 0, offeredTo = 0, largest = 0;
    bool allChosen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      auto* from = dialog->findChild<QSpinBox*>("from");
      auto* to = dialog->findChild<QSpinBox*>("to");
      auto* all = dialog->findChild<QRadioButton*>("printAll");
      auto* range = dialog->findChild<QRadioButton*>("printRange");
      QVERIFY(from && to && all && range);
      offeredFrom = from->value();
      offeredTo = to->value();
      largest = to->maximum();
      allChosen = all->isChecked();
      if (pickPages) {
        range->setChecked(true);
        from->setValue(3);
        to->setValue(5);
      }
      dialog->accept();
    });
    QVERIFY(tarvelo::DesktopPlatform().ChoosePrinter(nullptr, printer, 12));
    QCOMPARE(offeredFrom, 1);
    QCOMPARE(offeredTo, 12);
    QCOMPARE(largest, 12);
    QVERIFY(allChosen);
    if (pickPages) {
      QCOMPARE(printer.printRange(), QPrinter::PageRange);
      QCOMPARE(printer.fromPage(), 3);
      QCOMPARE(printer.toPage(), 5);
    } else {
      QCOMPARE(printer.printRange(), QPrinter::AllPages);
    }
  }

  // The chart dialog's type follows the proposed name, and a name typed
  // without an extension takes the type chosen last.
  void chartDialogTypeGivesTheExtension_data() {
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<int>("choose"); // -1: keep the type the dialog chose
    QTest::addColumn<QString>("written");
    QTest::newRow("nothing proposed") << "" << -1 << "charts.png";
    QTest::newRow("svg proposed") << "old.SVG" << -1 << "charts.svg";
    QTest::newRow("svg chosen") << "" << 1 << "charts.svg";
    QTest::newRow("png chosen after svg proposed") << "old.svg" << 0 << "charts.png";
  }
  void chartDialogTypeGivesTheExtension() {
    QFETCH(QString, proposed);
    QFETCH(int, choose);
    QFETCH(QString, written);
    QTemporaryDir dir;
    QFileDialog dialog;
    dialog.setDirectory(dir.path());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    tarvelo::SetUpChartDialog(
        dialog, proposed.isEmpty() ? proposed : QDir(dir.path()).absoluteFilePath(proposed));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    QVERIFY(types);
    QCOMPARE(types->count(), 2);
    if (choose >= 0 && choose != types->currentIndex()) // the user's choice, by the arrow keys
      QTest::keyClick(types, choose > types->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(types->currentIndex(), written.endsWith("svg") ? 1 : 0);
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText("charts");
    static_cast<QDialog&>(dialog).accept();
    QCOMPARE(dialog.selectedFiles(), QStringList{QDir(dir.path()).absoluteFilePath(written)});
  }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
