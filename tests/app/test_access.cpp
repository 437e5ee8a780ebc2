// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window without a mouse and through a screen reader: where the focus
// starts, access keys, the keys shown for Calculate, the viewer's focus frame,
// and the names and descriptions the accessibility tree gives each control.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <map>
#include <memory>

#include "app/desktop/objectnames.h"
#include "app/mainwindow.h"
#include "app/scripted/cli.h"
#include "drive.h"
#include "fake_platform.h"
#include "report/viewer.h"
#include "windowfixture.h"

using tarvelo::MainWindow;

namespace names = tarvelo::names;

namespace {

// The letter a caption's "&" marks, upper case; none for "&&" or no "&".
QChar AccessKey(const QString& caption) {
  const QKeySequence key = QKeySequence::mnemonic(caption);
  return key.isEmpty() ? QChar() : QChar(key[0].key());
}

// What a screen reader finds: the controls a user types into or checks. A
// combo box's own text field is part of the combo box; read-only text (the
// report viewer) is not typed into.
struct Control {
  QString name;
  QString description;
  QObject* object;
};

void Collect(QAccessibleInterface* node, std::vector<Control>& found, int depth = 0) {
  if (!node || depth > 20)
    return;
  const QAccessible::Role role = node->role();
  const QAccessible::State state = node->state();
  const bool inCombo = node->parent() && node->parent()->role() == QAccessible::ComboBox;
  const bool typedInto = role == QAccessible::EditableText && !state.readOnly;
  const bool checked =
      state.checkable || role == QAccessible::CheckBox || role == QAccessible::RadioButton;
  if (!inCombo && (typedInto || checked || role == QAccessible::ComboBox))
    found.push_back(
        {node->text(QAccessible::Name), node->text(QAccessible::Description), node->object()});
  if (role == QAccessible::ComboBox)
    return; // its list and its text field speak for it
  for (int i = 0; i < node->childCount(); ++i)
    Collect(node->child(i), found, depth + 1);
}

} // namespace

class TestAccess : public QObject {
  Q_OBJECT

  WindowFixture fixture_;

  MainWindow& W() { return fixture_.Window(WindowFixture::Shown::Active); }
  void ClickRadio(const char* name) {
    auto* radio = Find<QRadioButton>(W(), name);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
  }
  bool FocusIn(const char* field) {
    QWidget* focused = QApplication::focusWidget();
    QWidget* target = W().findChild<QWidget*>(QLatin1String(field));
    return focused && target && (focused == target || focused == EditOf(target));
  }

private slots:
  void init() { QVERIFY(fixture_.Begin()); }
  void cleanup() { fixture_.End(); }

  // ------------------------------------------------------------ keyboard

  // The first digits typed replace the term; after a switch to refinance mode
  // they go into the original loan's term, and back in the schedule's.
  void typingStartsInTheFirstField() {
    MainWindow& w = W();
    QTRY_VERIFY(FocusIn(names::kTerm));
    QTest::keyClicks(QApplication::focusWidget(), "15");
    QCOMPARE(Find<EditCombo>(w, names::kTerm)->Text(), QString("15"));
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(),
             QString("0.00")); // no amount yet, but recomputed
    ClickRadio(names::kRadioRefinance);
    QTRY_VERIFY(FocusIn(names::kOTerm));
    QTest::keyClicks(QApplication::focusWidget(), "20");
    QCOMPARE(Find<EditCombo>(w, names::kOTerm)->Text(), QString("20"));
    QCOMPARE(Find<EditCombo>(w, names::kOPaymentsMade)->count(), 240); // onOriginalTermChanged ran
    ClickRadio(names::kRadioTarvelo);
    QTRY_VERIFY(FocusIn(names::kTerm));
  }

  // Tab goes through a worksheet's fields between the mode buttons and the
  // report, in either mode: the order they are laid out in.
  void tabWalksTheFieldsInOrder_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("schedule") << QString("radio_tarvelo")
                              << QStringList{"term",        "rate",        "canadian",
                                             "amount",      "currBalance", "extraMonthly",
                                             "extraAnnual", "paymentTxt"};
    QTest::newRow("refinance") << QString("radio_refinance")
                               << QStringList{"o_term",          "o_rate",        "o_canadian",
                                              "o_amount",        "o_payment",     "o_pmi",
                                              "o_payments_made", "n_term",        "n_rate",
                                              "n_canadian",      "n_amount",      "n_payment",
                                              "n_pmi",           "n_downpayment", "n_closing"};
  }
  void tabWalksTheFieldsInOrder() {
    QFETCH(QString, mode);
    QFETCH(QStringList, fields);
    MainWindow& w = W();
    if (!Find<QRadioButton>(w, qPrintable(mode))->isChecked())
      ClickRadio(qPrintable(mode));
    QTRY_VERIFY(FocusIn(qPrintable(fields.first())));
    // Back from the first field to the mode buttons.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY2(QApplication::focusWidget()->objectName().startsWith("radio_"),
             qPrintable(QApplication::focusWidget()->objectName()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QStringList walked;
    for (int i = 0; i < fields.size(); ++i) {
      QWidget* focused = QApplication::focusWidget();
      walked << (qobject_cast<QComboBox*>(focused->parentWidget()) ? focused->parentWidget()
                                                                   : focused)
                    ->objectName();
      QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(walked, fields);
    // Then on to the report.
    QVERIFY(Find<tarvelo::ReportViewer>(w, names::kHTMLGrid)
                ->isAncestorOf(QApplication::focusWidget()));
  }

  void accessKeysMoveToTheirFields_data() {
    QTest::addColumn<bool>("refinance");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("field");
    auto row = [](bool refinance, char key, const char* field) {
      QTest::addRow("%s Alt+%c", refinance ? "refinance" : "schedule", key)
          << refinance << key << QString(field);
    };
    row(false, 'R', "term");
    row(false, 'I', "rate");
    row(false, 'L', "amount");
    row(false, 'B', "currBalance");
    row(false, 'D', "extraMonthly");
    row(false, 'M', "extraMonthly");
    row(false, 'N', "extraAnnual");
    row(false, 'P', "paymentTxt");
    row(true, 'R', "o_term");
    row(true, 'I', "o_rate");
    row(true, 'U', "o_amount");
    row(true, 'P', "o_payment");
    row(true, 'M', "o_pmi");
    row(true, 'D', "o_payments_made");
    row(true, 'O', "n_term");
    row(true, 'S', "n_rate");
    row(true, 'L', "n_amount");
    row(true, 'Y', "n_payment");
    row(true, 'N', "n_pmi");
    row(true, 'W', "n_downpayment");
    row(true, 'C', "n_closing");
  }
  void accessKeysMoveToTheirFields() {
    QFETCH(bool, refinance);
    QFETCH(char, key);
    QFETCH(QString, field);
    MainWindow& w = W();
    if (refinance)
      ClickRadio(names::kRadioRefinance);
    Find<QRadioButton>(w, names::kRadioTarvelo)->setFocus(); // start away from every field
    QTest::keyClick(&w, Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY2(FocusIn(qPrintable(field)),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : "nothing"));
  }

  // The mode buttons have access keys of their own in both modes: every
  // letter of "Loan Tarvelo" but A is owned by a refinance field or a menu, so
  // About gave up its A. F10 opens the File menu from a field.
  void modesAndMenusByKey() {
    MainWindow& w = W();
    QTRY_VERIFY(FocusIn(names::kTerm));
    QTest::keyClick(&w, Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(Find<QRadioButton>(w, names::kRadioRefinance)->isChecked());
    QVERIFY(Find<QWidget>(w, names::kOTerm)->isVisible());
    QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(Find<QRadioButton>(w, names::kRadioTarvelo)->isChecked());
    QVERIFY(!Find<QWidget>(w, names::kOTerm)->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_VERIFY(Find<QMenu>(w, names::kFile1)->isVisible());
    Find<QMenu>(w, names::kFile1)->hide();
  }

  // A box's access key lands on its field even after the focus has been on
  // another control of the box (a Tab round leaves the box remembering it),
  // and what is typed next goes into that field.
  void accessKeysLandOnTheFieldAfterATabRound_data() {
    QTest::addColumn<bool>("refinance");
    QTest::addColumn<QString>("lastInBox"); // where the Tab round left the box
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("field");
    QTest::newRow("rate after Canadian") << false << "canadian" << 'I' << "rate";
    QTest::newRow("amount after balance") << false << "currBalance" << 'L' << "amount";
    QTest::newRow("monthly after annually") << false << "extraAnnual" << 'D' << "extraMonthly";
    QTest::newRow("original rate after Canadian") << true << "o_canadian" << 'I' << "o_rate";
    QTest::newRow("new rate after Canadian") << true << "n_canadian" << 'S' << "n_rate";
  }
  void accessKeysLandOnTheFieldAfterATabRound() {
    QFETCH(bool, refinance);
    QFETCH(QString, lastInBox);
    QFETCH(char, key);
    QFETCH(QString, field);
    MainWindow& w = W();
    if (refinance)
      ClickRadio(names::kRadioRefinance);
    QWidget* last = w.findChild<QWidget*>(lastInBox);
    QVERIFY(last);
    last->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(FocusIn(qPrintable(lastInBox)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // on out of the box
    QVERIFY(!FocusIn(qPrintable(lastInBox)));
    QTest::keyClick(&w, Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY2(FocusIn(qPrintable(field)),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : "nothing"));
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QCOMPARE(EditOf(w.findChild<QWidget*>(field))->text(), QString("7"));
  }

  // The schedule's table holds thousands of cells; Tab and Shift+Tab leave
  // it at once, the arrows move inside it.
  void tabLeavesTheReportTable_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab);
  }
  void tabLeavesTheReportTable() {
    QFETCH(int, key);
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "300000");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    auto* viewer = Find<tarvelo::ReportViewer>(w, names::kHTMLGrid);
    QAbstractItemView* table = viewer->Table();
    QVERIFY(table && table->isVisible());
    table->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table));
    const int row = table->currentIndex().row();
    QTest::keyClick(table, Qt::Key_Down);
    QVERIFY(table->currentIndex().row() > row);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table));
    int presses = 0;
    while (presses < 2 && viewer->isAncestorOf(QApplication::focusWidget())) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
      ++presses;
    }
    QVERIFY2(!viewer->isAncestorOf(QApplication::focusWidget()),
             qPrintable(QApplication::focusWidget()->objectName()));
  }

  // At the start-up size the report and the panel are tabs: Ctrl+Tab and
  // Ctrl+PgDn go to the next, Ctrl+Shift+Tab and Ctrl+PgUp back, from
  // wherever the focus is.
  void ctrlTabSwitchesTheReportTabs_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+Tab")
        << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier);
  }
  void ctrlTabSwitchesTheReportTabs() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    MainWindow& w = W();
    auto* tabs = Find<QTabWidget>(w, names::kReportTabs);
    QVERIFY(tabs->isVisible());
    QCOMPARE(tabs->currentIndex(), 0);
    auto* viewer = Find<tarvelo::ReportViewer>(w, names::kHTMLGrid);
    viewer->View()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(viewer->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(!viewer->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(viewer->isAncestorOf(QApplication::focusWidget()));
    // From a field too.
    Find<QLineEdit>(w, names::kAmount)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs->currentIndex(), 1);
  }

  // F1 opens the questions and answers, as the menu bar's Q & A does.
  void f1OpensHelp() {
    WriteFile("help.html", "<html><body>Answers</body></html>");
    W();
    QTRY_VERIFY(FocusIn(names::kTerm));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(fixture_.Platform().opened,
             QList<QUrl>{QUrl::fromLocalFile(QDir::current().absoluteFilePath("help.html"))});
  }

  // Within each mode no access key is owned twice (the menu bar's included),
  // and no menu holds two items with one key: Alt+F, then E, never exits
  // in place of an export.
  void accessKeysDoNotClash() {
    MainWindow& w = W();
    for (const char* mode : {names::kRadioTarvelo, names::kRadioRefinance}) {
      ClickRadio(mode);
      std::map<QChar, QString> owners;
      auto own = [&](const QString& caption) {
        const QChar key = AccessKey(caption);
        if (key.isNull())
          return;
        QVERIFY2(!owners.count(key),
                 qPrintable(QString("%1: %2 and %3").arg(mode, owners[key], caption)));
        owners[key] = caption;
      };
      for (QAction* item : Find<QMenuBar>(w, names::kMainMenu1)->actions())
        own(item->text());
      for (QGroupBox* box : w.findChildren<QGroupBox*>())
        if (box->isVisible())
          own(box->title());
      for (QLabel* label : w.findChildren<QLabel*>())
        if (label->isVisible())
          own(label->text());
      for (QAbstractButton* button : w.findChildren<QAbstractButton*>())
        if (button->isVisible())
          own(button->text());
    }
    for (QMenu* menu : w.findChildren<QMenu*>()) {
      std::map<QChar, QString> owners;
      for (QAction* item : menu->actions()) {
        const QChar key = AccessKey(item->text());
        if (key.isNull())
          continue;
        QVERIFY2(!owners.count(key), qPrintable(owners[key] + " and " + item->text()));
        owners[key] = item->text();
      }
    }
  }

  // F9 shows in the Calculate button's tooltip and in the Edit menu, on an
  // item that does what the button does: in refinance mode the comparison,
  // where Edit > Calculate Amortization writes the schedule.
  void calculateKeysShowWhereCalculateLives() {
    MainWindow& w = W();
    QVERIFY(Find<QToolButton>(w, names::kToolButton8)->toolTip().contains("F9"));
    QAction* keys = nullptr;
    for (QAction* item : Find<QMenu>(w, names::kEdit1)->actions())
      if (item->shortcut() == QKeySequence(Qt::Key_F9))
        keys = item;
    QVERIFY(keys);
    ClickRadio(names::kRadioRefinance);
    TypeRefinanceExample(w);
    const QByteArray schedule = FileBytes("tarvelo.html");
    keys->trigger();
    QVERIFY(FileBytes("refi.html").contains("Break Even Point"));
    QCOMPARE(FileBytes("tarvelo.html"), schedule);
    Find<QAction>(w, names::kCalculateAmorization1)->trigger();
    QVERIFY(FileBytes("tarvelo.html") != schedule);
  }

  // The viewer takes the focus by Tab and click, and draws its frame in the
  // highlight colour while it has it.
  void viewerShowsAFocusFrame() {
    MainWindow& w = W();
    QAbstractScrollArea* view = Find<tarvelo::ReportViewer>(w, names::kHTMLGrid)->View();
    QVERIFY(view->focusPolicy() & Qt::TabFocus);
    QVERIFY(view->focusPolicy() & Qt::ClickFocus);
    const QColor highlight = view->palette().color(QPalette::Highlight);
    auto frameColour = [&] { return QColor(view->grab().toImage().pixel(view->width() / 2, 0)); };
    QTRY_VERIFY(FocusIn(names::kTerm));
    QVERIFY(frameColour() != highlight);
    view->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(frameColour(), highlight);
    Find<EditCombo>(w, names::kTerm)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(frameColour() != highlight);
  }

  // ------------------------------------------------------------ screen readers

  // Every control typed into or checked, in either mode, has a name no other
  // has; each worksheet field's description names its loan.
  void everyControlHasAUniqueName() {
    MainWindow& w = W();
    QStringList fieldsSeen;
    for (const char* mode : {names::kRadioTarvelo, names::kRadioRefinance}) {
      ClickRadio(mode);
      std::vector<Control> controls;
      Collect(QAccessible::queryAccessibleInterface(&w), controls);
      QVERIFY(controls.size() > 10);
      std::map<QString, int> seen;
      for (const Control& control : controls) {
        const QString objectName = control.object ? control.object->objectName() : QString();
        QVERIFY2(!control.name.trimmed().isEmpty(), qPrintable(objectName));
        QVERIFY2(++seen[control.name] == 1, qPrintable(control.name));
        if (!tarvelo::KindOfField(objectName))
          continue;
        fieldsSeen << objectName;
        const char* loan = objectName.startsWith("o_")   ? "Original loan: "
                           : objectName.startsWith("n_") ? "New loan: "
                                                         : "Loan: ";
        QVERIFY2(control.description.startsWith(loan),
                 qPrintable(objectName + ": " + control.description));
      }
    }
    for (const QString& field : tarvelo::FieldNames())
      QVERIFY2(fieldsSeen.contains(field), qPrintable(field));
  }

  // A list is announced by its name, its text being its value.
  void listsAreNamedNotByTheirText() {
    MainWindow& w = W();
    for (const char* field : {names::kTerm, names::kOTerm, names::kNTerm}) {
      QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Find<EditCombo>(w, field));
      QCOMPARE(list->role(), QAccessible::ComboBox);
      QVERIFY2(list->text(QAccessible::Name).contains("term of loan", Qt::CaseInsensitive), field);
      QCOMPARE(list->text(QAccessible::Value), QString("30"));
      QCOMPARE(list->focusChild()->object(), Find<EditCombo>(w, field)->lineEdit());
      QCOMPARE(list->focusChild()->text(QAccessible::Name), list->text(QAccessible::Name));
    }
  }

  void viewerIsNamedAfterItsPage() {
    MainWindow& w = W();
    // The view showing the page: the schedule's table, or the rich text.
    auto spoken = [&] {
      QAbstractScrollArea* view = Find<tarvelo::ReportViewer>(w, names::kHTMLGrid)->View();
      return QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name);
    };
    QCOMPARE(spoken(), QString("Report: amortization schedule"));
    ClickRadio(names::kRadioRefinance);
    QCOMPARE(spoken(), QString("Report: refinance comparison"));
    Find<QAction>(w, names::kCalculateAmorization1)->trigger(); // the schedule, in refinance mode
    QCOMPARE(spoken(), QString("Report: amortization schedule"));
  }
};

QTEST_MAIN(TestAccess)
#include "test_access.moc"
