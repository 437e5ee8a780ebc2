// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user drives it: keystrokes, list choices, check
// box and radio clicks, toolbar buttons and menu commands. Every test runs in a
// scratch working directory of its own, since the reports land there.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

#include "app/desktop/objectnames.h"
#include "app/loandocument.h"
#include "app/mainwindow.h"
#include "app/widgets/clickframe.h"
#include "app/widgets/clickimage.h"
#include "app/widgets/editcombo.h"
#include "app/worksheets/lists.h"
#include "app/worksheets/scheduleworksheet.h"
#include "drive.h"
#include "fake_platform.h"
#include "report/viewer.h"
#include "windowfixture.h"

using tarvelo::MainWindow;

namespace names = tarvelo::names;

using tarvelo::EditCombo;

namespace {

const QByteArray kPageHead = "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n";
const QByteArray kScheduleTableHead =
    "<table bgcolor=#FFFFFF border=0 cellspacing=0 cellpadding=0 width=100% height=90%>"
    "<tr bgcolor=#CCCCCC><th>&nbsp<th>&nbsp<td>&nbsp<th>Additional<th>Combined<th>&nbsp"
    "<th>&nbsp<th>Principal</tr>"
    "<tr bgcolor=#CCCCCC><th>Year<th>Month<th>Payment<th>Payment<th>Payment"
    "<th>Principal<th>Interest<th>Balance</tr>"
    "<tr height=100%><td>&nbsp";
const QByteArray kBlankSchedulePage = kPageHead + "<BODY> \r\n" + kScheduleTableHead;
const QByteArray kBlankRefinancePage = kPageHead + "<BODY > \r\n";

using Row = std::array<const char*, 8>;

QByteArray ScheduleRows(const std::vector<Row>& rows) {
  QByteArray bytes;
  for (const Row& row : rows) {
    bytes += "<tr>";
    for (const char* cell : row)
      bytes += QByteArray("<td align=center>") + cell;
    bytes += "\r\n";
  }
  return bytes;
}

const Row kEmptyRow = {"", "", "", "", "", "", "", ""};

QStringList Entries(const QComboBox* combo) {
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i)
    entries << combo->itemText(i);
  return entries;
}

QStringList Counting(int from, int to) {
  QStringList list;
  for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
    list << QString::number(i);
  return list;
}

// Every named control as a user and a screen reader meet it: kind, place,
// whether it shows, its text or state, its list entries; and the order the
// keyboard takes them in.
QStringList Snapshot(const QWidget& window) {
  QStringList lines;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
      continue;
    QString line = QStringLiteral("%1 %2 %3 %4 [%5|%6]")
                       .arg(w->objectName(), QLatin1String(w->metaObject()->className()))
                       .arg(w->isVisibleTo(&window))
                       .arg(w->isVisibleTo(&window) ? QString("%1,%2 %3x%4")
                                                          .arg(w->mapTo(&window, QPoint()).x())
                                                          .arg(w->mapTo(&window, QPoint()).y())
                                                          .arg(w->width())
                                                          .arg(w->height())
                                                    : QString())
                       .arg(w->accessibleName(), w->accessibleDescription());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
      line += " text=" + edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      line += QStringLiteral(" %1 checked=%2").arg(button->text()).arg(button->isChecked());
    if (auto* combo = qobject_cast<QComboBox*>(w))
      line += " entries=" + Entries(combo).join(',');
    lines << line;
  }
  lines.sort();
  // Any focus, not just Tab's: Qt gives the checked radio button of a group
  // the Tab stop only as the focus comes and goes, and only one window is active.
  QStringList stops;
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
    if (w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty())
      stops << w->objectName();
  lines << "Focus order: " + stops.join(',');
  return lines;
}

} // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

  WindowFixture fixture_;

  // The window, created on first use, after the test has laid out its files.
  MainWindow& W() { return fixture_.Window(WindowFixture::Shown::Exposed); }
  FakePlatform& P() { return fixture_.Platform(); }
  static QString Here(const QString& name) { return WindowFixture::Here(name); }

private slots:
  void init() { QVERIFY(fixture_.Begin()); }
  void cleanup() { fixture_.End(); }

  // ------------------------------------------------------------ start-up

  void startUpState() {
    MainWindow& w = W();
    QCOMPARE(w.windowTitle(), QString("Loan Tarvelo - Untitled"));
    QCOMPARE(w.Document().FileName(), QString("Untitled"));
    QVERIFY(Find<QRadioButton>(w, names::kRadioTarvelo)->isChecked());
    QVERIFY(!Find<QRadioButton>(w, names::kRadioRefinance)->isChecked());
    QVERIFY(Find<QFrame>(w, names::kPanel1)->isVisibleTo(&w));
    QVERIFY(!Find<QFrame>(w, names::kRefinancePanel)->isVisibleTo(&w));
    QVERIFY(!Find<QFrame>(w, names::kPictureFrame)->isVisibleTo(&w));
    QCOMPARE(Find<EditCombo>(w, names::kTerm)->Text(), QString("30"));
    QCOMPARE(Find<EditCombo>(w, names::kRate)->Text(), QString("8.000"));
    QVERIFY(!Find<QCheckBox>(w, names::kCanadian)->isChecked());
    for (QLineEdit* empty :
         {Find<QLineEdit>(w, names::kAmount), Find<QLineEdit>(w, names::kCurrBalance),
          Find<QLineEdit>(w, names::kExtraMonthly), Find<QLineEdit>(w, names::kExtraAnnual),
          Find<QLineEdit>(w, names::kOAmount), Find<QLineEdit>(w, names::kOPayment),
          Find<QLineEdit>(w, names::kOPmi), Find<QLineEdit>(w, names::kNAmount),
          Find<QLineEdit>(w, names::kNPayment), Find<QLineEdit>(w, names::kNPmi),
          Find<QLineEdit>(w, names::kNDownpayment), Find<QLineEdit>(w, names::kNClosing)})
      QVERIFY2(empty->text().isEmpty(), qPrintable(empty->objectName()));
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("0.00"));
    QCOMPARE(w.Schedule().CurrentPayment(), 0.0);
    QCOMPARE(Find<EditCombo>(w, names::kOTerm)->Text(), QString("30"));
    QCOMPARE(Find<EditCombo>(w, names::kORate)->Text(), QString("8.000"));
    QCOMPARE(Find<EditCombo>(w, names::kNTerm)->Text(), QString("30"));
    QCOMPARE(Find<EditCombo>(w, names::kNRate)->Text(), QString("8.000"));
    QCOMPARE(Find<EditCombo>(w, names::kNLength)->Text(), QString("30"));
    QCOMPARE(Entries(Find<EditCombo>(w, names::kNLength)), Counting(30, 1));
    QVERIFY(!Find<QGroupBox>(w, names::kGroupBox16)->isVisibleTo(&w));
    QCOMPARE(Find<EditCombo>(w, names::kOPaymentsMade)->Text(), QString("0"));
    QCOMPARE(Entries(Find<EditCombo>(w, names::kOPaymentsMade)), Counting(0, 360));
    QVERIFY(Find<QAction>(w, names::kFullAmorization1)->isChecked());
    QVERIFY(!Find<QAction>(w, names::kSummary1)->isChecked());
    QCOMPARE(FileBytes("tarvelo.html"), kBlankSchedulePage);
    QCOMPARE(Find<tarvelo::ReportViewer>(w, names::kHTMLGrid)->LoadedFile(),
             QString("tarvelo.html"));
    QVERIFY(!QFile::exists("refi.html"));
    QCOMPARE(w.pos(), QPoint(0, 0));
    QCOMPARE(w.size(), QSize(658, 495));
  }

  // The desktop start-up makes the refinance worksheet after the first paint;
  // once made, that window is the one made whole, in both modes.
  void windowMadeAfterItsFirstPaintEndsUpTheSame() {
    FakePlatform desktop;
    MainWindow whole(&P());
    MainWindow later(&desktop, nullptr, MainWindow::StartUp::FirstPaintFirst);
    QVERIFY(later.findChildren<QWidget*>(QLatin1String(names::kOTerm)).isEmpty());
    for (MainWindow* w : {&whole, &later}) {
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    QTRY_COMPARE(later.findChildren<QWidget*>(QLatin1String(names::kOTerm)).size(), 1);
    QCOMPARE(Snapshot(later), Snapshot(whole));
    for (MainWindow* w : {&whole, &later}) {
      QTest::mouseClick(Find<QRadioButton>(*w, names::kRadioRefinance), Qt::LeftButton);
      Type(Find<EditCombo>(*w, names::kOTerm), "2");
      Type(Find<QLineEdit>(*w, names::kOAmount), "1200");
    }
    QCOMPARE(Find<QLineEdit>(later, names::kOPayment)->text(), QString("54.27"));
    QCOMPARE(Snapshot(later), Snapshot(whole));
  }

  void rateListsHoldEveryEighthFromOneToTwentyFour() {
    MainWindow& w = W();
    for (EditCombo* list : {Find<EditCombo>(w, names::kRate), Find<EditCombo>(w, names::kORate),
                            Find<EditCombo>(w, names::kNRate)}) {
      const QStringList entries = Entries(list);
      QCOMPARE(entries.size(), 185);
      QCOMPARE(entries.first(), QString("1.000"));
      QCOMPARE(entries.at(1), QString("1.125"));
      QCOMPARE(entries.at(2), QString("1.250"));
      QCOMPARE(entries.at(56), QString("8.000"));
      QCOMPARE(entries.last(), QString("24.000"));
    }
    QCOMPARE(Entries(Find<EditCombo>(w, names::kTerm)), (QStringList{"30", "25", "15", "10", "5"}));
    QCOMPARE(Entries(Find<EditCombo>(w, names::kOTerm)), Entries(Find<EditCombo>(w, names::kTerm)));
    QCOMPARE(Entries(Find<EditCombo>(w, names::kNTerm)), Entries(Find<EditCombo>(w, names::kTerm)));
  }

  void captionsAndTooltips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    auto row = [](const char* name, const char* caption, const char* tip) {
      QTest::newRow(name) << QString(name) << QString(caption) << QString(tip);
    };
    row("ToolButton1", "New", "Start a new loan");
    row("ToolButton2", "Open", "Open an existing loan");
    row("ToolButton5", "Print", "Print an amorization report");
    row("ToolButton3", "Save", "Save the loan");
    row("ToolButton8", "Calculate", "Calculate the amortization (F9)");
    row("radio_tarvelo", "Lo&an Tarvelo", "");
    row("radio_refinance", "S&hould I Refinance?", "");
    row("GroupBox1", "Te&rm of Loan", "");
    row("GroupBox2", "&Interest Rate", "");
    row("GroupBox3", "&Loan Amount", "");
    row("GroupBox4", "A&dditional Payment", "");
    row("GroupBox5", "&Payment", "");
    row("GroupBox6", "Te&rm of Loan", "");
    row("GroupBox9", "&Interest Rate", "");
    row("GroupBox8", "Loan Amo&unt", "");
    row("GroupBox10", "&Payment", "");
    row("GroupBox15", "P&MI Payment", "");
    row("GroupBox7", "Payments Ma&de", "");
    row("GroupBox12", "Term &of Loan", "");
    row("GroupBox13", "Intere&st Rate", "");
    row("GroupBox11", "&Loan Amount", "");
    row("GroupBox14", "Pa&yment", "");
    row("GroupBox17", "PMI Payme&nt", "");
    row("GroupBox18", "Do&wn Payment", "");
    row("GroupBox19", "&Closing Cost", "");
    row("GroupBox16", "Length of Loan", "");
    row("Label1", "Current &Balance", "");
    row("Label2", "%", "");
    row("Label4", "&Monthly", "");
    row("Label5", "A&nnually", "");
    row("Label6", "Original Loan Information", "");
    row("Label7", "New Loan Information", "");
    row("Label8", "%", "");
    row("Label9", "%", "");
    row("canadian", "Canadian", "");
    row("o_canadian", "Canadian", "");
    row("n_canadian", "Canadian", "");
    row("term", "", "Enter the term of the loan in years");
    row("rate", "", "");
    row("amount", "", "Enter the mortgage amount");
    row("currBalance", "", "Enter the current balance of the loan");
    row("extraMonthly", "", "Enter the extra monthly payment");
    row("extraAnnual", "", "Enter the extra annual payment");
    row("paymentTxt", "", "The calculated monthly loan payment");
    row("o_term", "", "Enter the term of the loan in years");
    row("o_amount", "", "Enter the mortgage amount");
    row("o_payment", "", "The calculated monthly loan payment");
    row("o_pmi", "", "Enter the PMI Payment");
    row("o_payments_made", "", "Enter the number of payments made to date");
    row("n_term", "", "Enter the term of the loan in years");
    row("n_rate", "", "");
    row("n_amount", "", "Enter the mortgage amount");
    row("n_payment", "", "The calculated monthly loan payment");
    row("n_pmi", "", "Enter the PMI Payment");
    row("n_downpayment", "", "Enter the Amount used as a  Down Payment");
    row("n_closing", "", "Enter the Closing Cost of the Loan");
    row("n_length", "",
        "Select the length you plan on having the mortgage (Years).  Used to calculate how much "
        "saved for short term loans.");
  }
  void captionsAndTooltips() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    QWidget* widget = W().findChild<QWidget*>(name);
    QVERIFY(widget);
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(widget))
      text = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(widget))
      text = g->title();
    else if (auto* l = qobject_cast<QLabel*>(widget))
      text = l->text();
    QCOMPARE(text, caption);
    QCOMPARE(widget->toolTip(), tip);
  }

  void menuCaptions() {
    MainWindow& w = W();
    auto texts = [](const QList<QAction*>& actions) {
      QStringList list;
      for (QAction* a : actions)
        list << a->text();
      return list;
    };
    QCOMPARE(texts(Find<QMenuBar>(w, names::kMainMenu1)->actions()),
             (QStringList{"&File", "&Edit", "&View", "&T && D", "&Q && A", "About Tarvelo"}));
    QCOMPARE(texts(Find<QMenu>(w, names::kFile1)->actions()),
             (QStringList{"&New", "&Open", "&Save", "Save &As", "E&xport Schedule as CSV\u2026",
                          "Export C&hart\u2026", "&Print", "Recent P&lans", "&Exit"}));
    QCOMPARE(texts(Find<QMenu>(w, names::kEdit1)->actions()),
             (QStringList{"&Calculate Amortization", "Calculate as the &Toolbar Button"}));
    QCOMPARE(texts(Find<QMenu>(w, names::kView1)->actions()),
             (QStringList{"&Full Amortization", "&Summary ", "", "At a &Glance", "&Plan\u2026",
                          "Loan &Book\u2026"}));
    QCOMPARE(Find<QAction>(w, names::kTD1)->toolTip(), QString("Terms and Definitions"));
    QCOMPARE(Find<QAction>(w, names::kQA1)->toolTip(), QString("Questions and Answers"));
    QCOMPARE(Find<QAction>(w, names::kAbout1)->toolTip(), QString("About Loan Tarvelo"));
    // Menu hints are never displayed: the status bar stays empty.
    QVERIFY(Find<QAction>(w, names::kTD1)->statusTip().isEmpty());
    QVERIFY(Find<QStatusBar>(w, names::kStatusBar1)->currentMessage().isEmpty());
  }

  void groupBoxesKeepTheirSizesAndRows() {
    MainWindow& w = W();
    const std::vector<std::pair<QWidget*, QRect>> boxes = {
        {Find<QGroupBox>(w, names::kGroupBox1), {0, 2, 97, 75}},
        {Find<QGroupBox>(w, names::kGroupBox2), {0, 2, 93, 75}},
        {Find<QGroupBox>(w, names::kGroupBox3), {0, 2, 105, 75}},
        {Find<QGroupBox>(w, names::kGroupBox4), {0, 2, 125, 75}},
        {Find<QGroupBox>(w, names::kGroupBox5), {0, 2, 101, 75}},
        {Find<QGroupBox>(w, names::kGroupBox6), {0, 18, 81, 61}},
        {Find<QGroupBox>(w, names::kGroupBox9), {0, 20, 89, 61}},
        {Find<QGroupBox>(w, names::kGroupBox8), {0, 20, 90, 61}},
        {Find<QGroupBox>(w, names::kGroupBox10), {0, 20, 79, 61}},
        {Find<QGroupBox>(w, names::kGroupBox15), {0, 20, 81, 61}},
        {Find<QGroupBox>(w, names::kGroupBox7), {0, 20, 89, 61}},
        {Find<QGroupBox>(w, names::kGroupBox12), {0, 96, 79, 61}},
        {Find<QGroupBox>(w, names::kGroupBox13), {0, 96, 83, 61}},
        {Find<QGroupBox>(w, names::kGroupBox11), {0, 96, 77, 61}},
        {Find<QGroupBox>(w, names::kGroupBox14), {0, 96, 67, 61}},
        {Find<QGroupBox>(w, names::kGroupBox17), {0, 96, 81, 61}},
        {Find<QGroupBox>(w, names::kGroupBox18), {0, 96, 81, 61}},
        {Find<QGroupBox>(w, names::kGroupBox19), {0, 96, 81, 61}},
        {Find<QGroupBox>(w, names::kGroupBox16), {558, 96, 85, 61}}};
    for (const auto& [box, place] : boxes) {
      QCOMPARE(box->size(), place.size());
      QCOMPARE(box->y(), place.y());
    }
    QCOMPARE(Find<QGroupBox>(w, names::kGroupBox16)->x(), 558); // hidden, never moved
    QCOMPARE(Find<QLabel>(w, names::kLabel6)->y(), 2); // the row captions keep their heights
    QCOMPARE(Find<QLabel>(w, names::kLabel7)->y(), 84);
    QCOMPARE(Find<QFrame>(w, names::kPanel1)->height(), 83);
    QCOMPARE(Find<QFrame>(w, names::kRefinancePanel)->height(), 166);
    QCOMPARE(Find<QToolBar>(w, names::kToolBar1)->height(), 40);
    QCOMPARE(Find<QToolButton>(w, names::kToolButton1)->size(), QSize(51, 36));
    QCOMPARE(Find<QWidget>(w, names::kPanel4)->size(), QSize(140, 36));
    QCOMPARE(Find<QWidget>(w, names::kToolButton4)->width(), 8);
    QCOMPARE(Find<QWidget>(w, names::kToolButton9)->width(), 14);
    QCOMPARE(Find<QWidget>(w, names::kToolButton6)->width(), 8);
    QCOMPARE(Find<QWidget>(w, names::kToolButton13)->width(), 29);
    QCOMPARE(Find<QStatusBar>(w, names::kStatusBar1)->height(), 22);
  }

  // Both input panels: a lowered outer bevel around a raised inner one, so the
  // outer line is dark at the top left and light at the bottom right, the inner
  // line the other way round.
  void inputPanelsHaveLoweredOuterAndRaisedInnerBevels() {
    MainWindow& w = W();
    for (QWidget* panel : {static_cast<QWidget*>(Find<QFrame>(w, names::kPanel1)),
                           static_cast<QWidget*>(Find<QFrame>(w, names::kRefinancePanel))}) {
      panel->resize(w.width(), panel->height());
      const QImage picture = panel->grab().toImage();
      const int x = picture.width() - 1, y = picture.height() - 1, midX = x / 2, midY = y / 2;
      auto grey = [&](int px, int py) { return qGray(picture.pixel(px, py)); };
      const QString name = panel->objectName();
      QVERIFY2(grey(0, midY) < grey(1, midY), qPrintable(name + " left"));
      QVERIFY2(grey(midX, 0) < grey(midX, 1), qPrintable(name + " top"));
      QVERIFY2(grey(x, midY) > grey(x - 1, midY), qPrintable(name + " right"));
      QVERIFY2(grey(midX, y) > grey(midX, y - 1), qPrintable(name + " bottom"));
    }
  }

  void statusBarHoldsFourEmptyPanels() {
    MainWindow& w = W();
    QList<QLabel*> panels =
        Find<QStatusBar>(w, names::kStatusBar1)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    std::sort(panels.begin(), panels.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    QCOMPARE(panels.size(), 4);
    const int widths[] = {150, 50, 50, 100};
    for (int i = 0; i < 4; ++i) {
      QVERIFY(panels[i]->isVisible());
      QCOMPARE(panels[i]->width(), widths[i]);
      QCOMPARE(panels[i]->frameShape(), QFrame::NoFrame);
      QCOMPARE(panels[i]->text(), QString(i == 3 ? "     " : ""));
    }
    QVERIFY(panels[3]->alignment() & Qt::AlignRight);
  }

  // ------------------------------------------------------------ payments

  void paymentFollowsEveryKeystroke_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("canadian");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("payments"); // after each keystroke of the amount
    QTest::newRow("900 over 30 at 8")
        << "30"
        << "8.000" << false << "900" << QStringList{"0.07", "0.66", "6.60"};
    QTest::newRow("Canadian") << "30"
                              << "8.000" << true << "900" << QStringList{"0.07", "0.65", "6.52"};
    QTest::newRow("one year at 12")
        << "1"
        << "12" << false << "600" << QStringList{"0.53", "5.33", "53.31"};
    QTest::newRow("zero rate") << "30"
                               << "0" << false << "900" << QStringList{"0.03", "0.25", "2.50"};
    QTest::newRow("empty rate") << "30"
                                << "" << false << "900" << QStringList{"0.03", "0.25", "2.50"};
    QTest::newRow("negative term")
        << "-5"
        << "8" << false << "900" << QStringList{"-0.12", "-1.22", "-12.25"};
    QTest::newRow("interest only beyond 1e16")
        << "30"
        << "1000" << false << "900" << QStringList{"7.50", "75.00", "750.00"};
    QTest::newRow("trailing word, percent, thousands")
        << "15 years"
        << "8.5%" << false << "1,0" << QStringList{"0.07", "0.07", "0.07"};
  }
  void paymentFollowsEveryKeystroke() {
    QFETCH(QString, term);
    QFETCH(QString, rate);
    QFETCH(bool, canadian);
    QFETCH(QString, amount);
    QFETCH(QStringList, payments);
    MainWindow& w = W();
    Type(Find<EditCombo>(w, names::kTerm), term);
    Type(Find<EditCombo>(w, names::kRate), rate);
    if (canadian)
      QTest::mouseClick(Find<QCheckBox>(w, names::kCanadian), Qt::LeftButton);
    QCOMPARE(Find<QCheckBox>(w, names::kCanadian)->isChecked(), canadian);
    Find<QLineEdit>(w, names::kAmount)->setFocus();
    QStringList seen;
    for (QChar key : amount) {
      QTest::keyClicks(Find<QLineEdit>(w, names::kAmount), QString(key));
      seen << Find<QLineEdit>(w, names::kPaymentTxt)->text();
    }
    QCOMPARE(seen, payments);
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), payments.last());
    QCOMPARE(QString::number(w.Schedule().CurrentPayment(), 'f', 2), payments.last());
  }

  // Texts are put in by program (no event), then a click of the Canadian box
  // runs the calculator: a failure keeps the payment and CurrentPayment.
  void aFailedCalculationKeepsThePayment_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("canadian"); // after the click
    QTest::newRow("empty term") << ""
                                << "8.000" << false;
    QTest::newRow("zero term") << "0"
                               << "8.000" << true;
    QTest::newRow("rate below -200") << "30"
                                     << "-300" << false;
    QTest::newRow("rate below -200, Canadian") << "30"
                                               << "-300" << true;
    QTest::newRow("rate -200, Canadian") << "30"
                                         << "-200" << true;
    QTest::newRow("monthly rate -100 %") << "30"
                                         << "-1200" << false;
  }
  void aFailedCalculationKeepsThePayment() {
    QFETCH(QString, term);
    QFETCH(QString, rate);
    QFETCH(bool, canadian);
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("6.60"));
    const double before = w.Schedule().CurrentPayment();
    Find<EditCombo>(w, names::kTerm)->SetText(term);
    Find<EditCombo>(w, names::kRate)->SetText(rate);
    Find<QCheckBox>(w, names::kCanadian)->setChecked(!canadian);
    QTest::mouseClick(Find<QCheckBox>(w, names::kCanadian), Qt::LeftButton);
    QCOMPARE(Find<QCheckBox>(w, names::kCanadian)->isChecked(), canadian);
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("6.60"));
    QCOMPARE(w.Schedule().CurrentPayment(), before);
  }

  void rateMinus200ComputesOnlyWithoutCanadian() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    Find<EditCombo>(w, names::kRate)->SetText("-200");
    QTest::mouseClick(Find<QCheckBox>(w, names::kCanadian),
                      Qt::LeftButton); // checked: monthly rate -1 fails
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("6.60"));
    QTest::mouseClick(Find<QCheckBox>(w, names::kCanadian), Qt::LeftButton); // clear: computes
    QVERIFY(Find<QLineEdit>(w, names::kPaymentTxt)->text() != QString("6.60"));
  }

  void balanceFollowsTheAmountUntilSetApart() {
    MainWindow& w = W();
    Find<QLineEdit>(w, names::kAmount)->setFocus();
    QStringList balances;
    for (QChar key : QString("500")) {
      QTest::keyClicks(Find<QLineEdit>(w, names::kAmount), QString(key));
      balances << Find<QLineEdit>(w, names::kCurrBalance)->text();
    }
    QCOMPARE(balances, (QStringList{"5", "50", "500"}));
    Type(Find<QLineEdit>(w, names::kCurrBalance), "400");
    Type(Find<QLineEdit>(w, names::kAmount), "600");
    QCOMPARE(Find<QLineEdit>(w, names::kCurrBalance)->text(), QString("400"));
    Type(Find<QLineEdit>(w, names::kCurrBalance), "");
    Type(Find<QLineEdit>(w, names::kAmount), "700");
    QCOMPARE(Find<QLineEdit>(w, names::kCurrBalance)->text(), QString("700"));
    QCOMPARE(w.Schedule().LastAmountText(), QString("700"));
  }

  void canadianRecomputesOnlyItsOwnLoan_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("changes");
    QTest::newRow("canadian") << "canadian"
                              << "paymentTxt";
    QTest::newRow("o_canadian") << "o_canadian"
                                << "o_payment";
    QTest::newRow("n_canadian") << "n_canadian"
                                << "n_payment";
  }
  void canadianRecomputesOnlyItsOwnLoan() {
    QFETCH(QString, box);
    QFETCH(QString, changes);
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    Find<QRadioButton>(w, names::kRadioRefinance)->click();
    Type(Find<QLineEdit>(w, names::kOAmount), "900");
    Type(Find<QLineEdit>(w, names::kNAmount), "900");
    QCOMPARE(Find<QLineEdit>(w, names::kOPayment)->text(), QString("6.60"));
    QCOMPARE(Find<QLineEdit>(w, names::kNPayment)->text(), QString("6.60"));
    const double current = w.Schedule().CurrentPayment();
    if (box == "canadian")
      Find<QRadioButton>(w, names::kRadioTarvelo)->click();
    auto* check = w.findChild<QCheckBox*>(box);
    QTest::mouseClick(check, Qt::LeftButton);
    for (const char* payment : {names::kPaymentTxt, names::kOPayment, names::kNPayment}) {
      const QString text = w.findChild<QLineEdit*>(payment)->text();
      QCOMPARE(text, QString(changes == payment ? "6.52" : "6.60"));
    }
    if (box != "canadian")
      QCOMPARE(w.Schedule().CurrentPayment(), current);
    QTest::mouseClick(check, Qt::LeftButton); // every toggle raises the click
    QCOMPARE(w.findChild<QLineEdit*>(changes)->text(), QString("6.60"));
  }

  void programAssignmentsToListsRaiseNothing() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    // A combo box assigned, emptied or filled by program runs no handler...
    Find<EditCombo>(w, names::kTerm)->SetText("15");
    Find<EditCombo>(w, names::kTerm)->ClearList();
    Find<EditCombo>(w, names::kTerm)->AddItems({"1"});
    Find<EditCombo>(w, names::kOTerm)->SetText("1");
    Find<EditCombo>(w, names::kNTerm)->SetText("x");
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("6.60"));
    QCOMPARE(Entries(Find<EditCombo>(w, names::kOPaymentsMade)).size(), 361);
    QVERIFY(P().errors.isEmpty());
    QCOMPARE(Find<EditCombo>(w, names::kNLength)->Text(), QString("30"));
    // ...while an edit box assigned a different text does, and the same text not.
    Find<QLineEdit>(w, names::kAmount)->setText("900");
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("6.60"));
    Find<QLineEdit>(w, names::kAmount)->setText("1800");
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("17.20")); // 15 years now
    QCOMPARE(Find<QLineEdit>(w, names::kCurrBalance)->text(), QString("1800"));
  }

  void paymentsMadeChangeRecomputesTheScheduleLoan() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    Find<EditCombo>(w, names::kTerm)->SetText("15"); // no event: the payment still shows 30 years
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("6.60"));
    Find<QRadioButton>(w, names::kRadioRefinance)->click();
    const QString oPayment = Find<QLineEdit>(w, names::kOPayment)->text();
    Type(Find<EditCombo>(w, names::kOPaymentsMade), "12");
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("8.60"));
    QCOMPARE(Find<QLineEdit>(w, names::kOPayment)->text(), oPayment);
  }

  void choosingAListEntryPutsItsTextFirst() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    Type(Find<EditCombo>(w, names::kTerm), "1"); // a text that is no entry
    ChooseFromList(Find<EditCombo>(w, names::kTerm), "15");
    QCOMPARE(Find<EditCombo>(w, names::kTerm)->Text(), QString("15"));
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("8.60"));
    // Choosing the entry already current still puts its text back.
    Type(Find<EditCombo>(w, names::kTerm), "3");
    ChooseFromList(Find<EditCombo>(w, names::kTerm), "15");
    QCOMPARE(Find<EditCombo>(w, names::kTerm)->Text(), QString("15"));
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("8.60"));
    ChooseFromList(Find<EditCombo>(w, names::kRate), "12.000");
    QCOMPARE(Find<EditCombo>(w, names::kRate)->Text(), QString("12.000"));
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("10.80"));
  }

  void arrowKeysChooseEntriesToo() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    Find<EditCombo>(w, names::kTerm)->setCurrentIndex(0);
    Find<EditCombo>(w, names::kTerm)->SetText("30");
    QTest::keyClick(Find<EditCombo>(w, names::kTerm)->lineEdit(), Qt::Key_Down); // 25
    QCOMPARE(Find<EditCombo>(w, names::kTerm)->Text(), QString("25"));
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("6.95"));
    // Enter neither re-selects nor recomputes.
    Find<EditCombo>(w, names::kTerm)->SetText("15");
    QTest::keyClick(Find<EditCombo>(w, names::kTerm)->lineEdit(), Qt::Key_Return);
    QCOMPARE(Find<EditCombo>(w, names::kTerm)->Text(), QString("15"));
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("6.95"));
    QCOMPARE(Find<EditCombo>(w, names::kTerm)->count(), 5);
  }

  // Leaving a combo box is no keystroke and no choice: a text that matches an
  // entry other than the last one chosen must not raise Change on the way out.
  void leavingAComboBoxRaisesNothing() {
    MainWindow& w = W();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    WriteFile("loan.mtg", "15\r\n12\r\n900\r\n900\r\n\r\n\r\n\x1a");
    P().openAnswers = {Here("loan.mtg")};
    Find<QAction>(w, names::kOpen1)->trigger();
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(),
             QString("6.60")); // same amount: not recomputed
    Find<QRadioButton>(w, names::kRadioRefinance)->click();
    Find<EditCombo>(w, names::kOTerm)->SetText("15");
    Find<EditCombo>(w, names::kOPaymentsMade)->SetText("12");
    const QStringList paymentsMade = Entries(Find<EditCombo>(w, names::kOPaymentsMade));
    for (EditCombo* combo :
         {Find<EditCombo>(w, names::kTerm), Find<EditCombo>(w, names::kRate),
          Find<EditCombo>(w, names::kOTerm), Find<EditCombo>(w, names::kOPaymentsMade)}) {
      combo->lineEdit()->setFocus(Qt::MouseFocusReason);
      QVERIFY(combo->lineEdit()->hasFocus());
      Find<QLineEdit>(w, names::kOPmi)->setFocus(Qt::MouseFocusReason);
      QVERIFY(!combo->lineEdit()->hasFocus());
    }
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("6.60"));
    QCOMPARE(Find<EditCombo>(w, names::kOPaymentsMade)->Text(), QString("12"));
    QCOMPARE(Entries(Find<EditCombo>(w, names::kOPaymentsMade)), paymentsMade);
  }

  void originalTermRebuildsPaymentsMade() {
    MainWindow& w = W();
    Find<QRadioButton>(w, names::kRadioRefinance)->click();
    Type(Find<QLineEdit>(w, names::kOAmount), "900");
    ChooseFromList(Find<EditCombo>(w, names::kOTerm), "15");
    QCOMPARE(Find<EditCombo>(w, names::kOTerm)->Text(), QString("15"));
    QCOMPARE(Find<QLineEdit>(w, names::kOPayment)->text(), QString("8.60"));
    QCOMPARE(Find<EditCombo>(w, names::kOPaymentsMade)->Text(), QString());
    QCOMPARE(Entries(Find<EditCombo>(w, names::kOPaymentsMade)), Counting(1, 180));
    // Not a whole number: the list stays empty and nothing is said.
    Type(Find<EditCombo>(w, names::kOTerm), "1x");
    QCOMPARE(Find<EditCombo>(w, names::kOPaymentsMade)->count(), 0);
    QCOMPARE(Find<EditCombo>(w, names::kOPaymentsMade)->Text(), QString());
    QVERIFY(P().errors.isEmpty());
    // A huge term neither hangs nor fills memory.
    Type(Find<EditCombo>(w, names::kOTerm), "999999999");
    QVERIFY(Find<EditCombo>(w, names::kOPaymentsMade)->count() <= tarvelo::kMaxListEntries);
  }

  void newTermRebuildsTheLengthList() {
    MainWindow& w = W();
    Find<QRadioButton>(w, names::kRadioRefinance)->click();
    Type(Find<QLineEdit>(w, names::kNAmount), "900");
    ChooseFromList(Find<EditCombo>(w, names::kNTerm), "15");
    QCOMPARE(Find<QLineEdit>(w, names::kNPayment)->text(), QString("8.60"));
    QCOMPARE(Find<EditCombo>(w, names::kNLength)->Text(), QString("15"));
    QCOMPARE(Entries(Find<EditCombo>(w, names::kNLength)), Counting(15, 1));
    QVERIFY(P().errors.isEmpty());
  }

  // Told in the message bar while typing, never in a box that takes the
  // keyboard at each keystroke; the next whole term takes the sentence away.
  void newTermNotWholeIsToldInTheMessageBar_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("erased") << ""
                            << "'' is not a valid integer value.";
    QTest::newRow("letter") << "x"
                            << "'x' is not a valid integer value.";
    QTest::newRow("trailing blank") << "15 "
                                    << "'15 ' is not a valid integer value.";
  }
  void newTermNotWholeIsToldInTheMessageBar() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    MainWindow& w = W();
    Find<QRadioButton>(w, names::kRadioRefinance)->click();
    Type(Find<QLineEdit>(w, names::kNAmount), "900");
    ChooseFromList(Find<EditCombo>(w, names::kNTerm), "15");
    P().errors.clear();
    Type(Find<EditCombo>(w, names::kNTerm), text);
    QVERIFY(P().errors.isEmpty());
    auto* bar = Find<QStatusBar>(w, names::kStatusBar1);
    QCOMPARE(bar->currentMessage(), message);
    // Once per change of the text, as a scripted run's line.
    QCOMPARE(P().messageBarLines.size(), 1);
    QCOMPARE(P().messageBarLines[0].message, message);
    QCOMPARE(P().messageBarLines[0].title, QCoreApplication::applicationName());
    // The payment was recomputed first (or kept when that failed too); the
    // length list stays empty and n_length keeps its text.
    QCOMPARE(Find<QLineEdit>(w, names::kNPayment)->text(), QString("8.60"));
    QCOMPARE(Find<EditCombo>(w, names::kNLength)->count(), 0);
    QCOMPARE(Find<EditCombo>(w, names::kNLength)->Text(), QString("15"));
  }

  // Typed key by key: "1" is whole, "1." and "1.5" are told, "15" clears the bar.
  void newTermFractionIsToldWithoutABox() {
    MainWindow& w = W();
    Find<QRadioButton>(w, names::kRadioRefinance)->click();
    Type(Find<EditCombo>(w, names::kNTerm), "1.5");
    QVERIFY(P().errors.isEmpty());
    QCOMPARE(P().messageBarLines.size(), 2);
    auto* bar = Find<QStatusBar>(w, names::kStatusBar1);
    QCOMPARE(bar->currentMessage(), QString("'1.5' is not a valid integer value."));
    Type(Find<EditCombo>(w, names::kNTerm), "15");
    QCOMPARE(bar->currentMessage(), QString());
    QCOMPARE(P().messageBarLines.size(), 2);
  }

  // ------------------------------------------------------------ modes and pages

  void modeSwitchShowsTheModesEmptyPage() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
    QVERIFY(Find<QFrame>(w, names::kRefinancePanel)->isVisibleTo(&w));
    QVERIFY(!Find<QFrame>(w, names::kPanel1)->isVisibleTo(&w));
    QCOMPARE(FileBytes("refi.html"), kBlankRefinancePage);
    QCOMPARE(Find<tarvelo::ReportViewer>(w, names::kHTMLGrid)->LoadedFile(), QString("refi.html"));
    // The refinance sheet's labels went into the table.
    QVERIFY(!w.AmortizationGrid().Cell(0, 0).empty() || !w.AmortizationGrid().Cell(1, 0).empty());
    // Clicking the selected mode again does nothing.
    QFile::remove("refi.html");
    QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
    QVERIFY(!QFile::exists("refi.html"));
    QFile::remove("tarvelo.html");
    QTest::mouseClick(Find<QRadioButton>(w, names::kRadioTarvelo), Qt::LeftButton);
    QVERIFY(Find<QFrame>(w, names::kPanel1)->isVisibleTo(&w));
    QVERIFY(!Find<QFrame>(w, names::kRefinancePanel)->isVisibleTo(&w));
    QCOMPARE(FileBytes("tarvelo.html"), kBlankSchedulePage);
    QCOMPARE(Find<tarvelo::ReportViewer>(w, names::kHTMLGrid)->LoadedFile(),
             QString("tarvelo.html"));
    QCOMPARE(Find<QLineEdit>(w, names::kAmount)->text(), QString("900"));
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("6.60"));
  }

  void calculateWritesTheSchedulePage() {
    MainWindow& w = W();
    Type(Find<EditCombo>(w, names::kTerm), "1");
    Type(Find<EditCombo>(w, names::kRate), "12");
    Type(Find<QLineEdit>(w, names::kAmount), "600");
    Type(Find<QLineEdit>(w, names::kExtraMonthly), "50");
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("53.31"));
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    const QByteArray rows = ScheduleRows({
        {"", "", "", "", "", "", "", "$ 600"},
        {"", " 1", "$ 53.31", "$ 50.00", "$ 103.31", "$ 97.31", "$ 6.00", "$ 502.69"},
        {"", " 2", "$ 53.31", "$ 50.00", "$ 103.31", "$ 98.28", "$ 5.03", "$ 404.41"},
        {"", " 3", "$ 53.31", "$ 50.00", "$ 103.31", "$ 99.27", "$ 4.04", "$ 305.14"},
        {"", " 4", "$ 53.31", "$ 50.00", "$ 103.31", "$ 100.26", "$ 3.05", "$ 204.89"},
        {"", " 5", "$ 53.31", "$ 50.00", "$ 103.31", "$ 101.26", "$ 2.05", "$ 103.62"},
        {"", " 6", "$ 53.31", "$ 50.00", "$ 103.31", "$ 102.27", "$ 1.04", "$ 1.35"},
        {"", " 7", "$ 1.37", "$ 50.00", "$ 1.37", "$ 1.35", "$ 0.01", "$ 0.00"},
        kEmptyRow,
        {"Totals", "7", "", "", "$ 621.22", "$ 600.00", "$ 21.22", ""},
        kEmptyRow,
        {"Without", "12", "", "", "$ 639.71", "$ 600.00", "$ 39.71", ""},
        {"Extra", "", "", "", "", "", "", ""},
        {"Savings", "05 Mths", "", "", "", "", "$ 18.49", ""},
        {"", "0.42 Yrs", "", "", "", "", "", ""},
        kEmptyRow,
        kEmptyRow,
        kEmptyRow,
        kEmptyRow,
    });
    QCOMPARE(FileBytes("tarvelo.html"), kBlankSchedulePage + rows);
    QCOMPARE(Find<tarvelo::ReportViewer>(w, names::kHTMLGrid)->LoadedFile(),
             QString("tarvelo.html"));
    QVERIFY(!QFile::exists("refi.html"));
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // The summary view, from the View menu.
    Find<QAction>(w, names::kSummary1)->trigger();
    QVERIFY(!Find<QAction>(w, names::kFullAmorization1)->isChecked());
    QVERIFY(Find<QAction>(w, names::kSummary1)->isChecked());
    const QByteArray summary = ScheduleRows({
        {"Totals", "7", "", "", "$ 621.22", "$ 600.00", "$ 21.22", ""},
        kEmptyRow,
        {"Without", "12", "", "", "$ 639.71", "$ 600.00", "$ 39.71", ""},
        {"Extra", "", "", "", "", "", "", ""},
        {"Savings", "05 Mths", "", "", "", "", "$ 18.49", ""},
        {"", "0.42 Yrs", "", "", "", "", "", ""},
        kEmptyRow,
        kEmptyRow,
        kEmptyRow,
        kEmptyRow,
    });
    QCOMPARE(FileBytes("tarvelo.html"), kBlankSchedulePage + summary);
    // Choosing the checked item again recomputes as well.
    QFile::remove("tarvelo.html");
    Find<QAction>(w, names::kSummary1)->trigger();
    QVERIFY(Find<QAction>(w, names::kSummary1)->isChecked());
    QCOMPARE(FileBytes("tarvelo.html"), kBlankSchedulePage + summary);
    Find<QAction>(w, names::kFullAmorization1)->trigger();
    QVERIFY(Find<QAction>(w, names::kFullAmorization1)->isChecked());
    QVERIFY(!Find<QAction>(w, names::kSummary1)->isChecked());
    QCOMPARE(FileBytes("tarvelo.html"), kBlankSchedulePage + rows);
  }

  void scheduleMenuCommandsRunInRefinanceModeToo() {
    MainWindow& w = W();
    Type(Find<EditCombo>(w, names::kTerm), "1");
    Type(Find<EditCombo>(w, names::kRate), "12");
    Type(Find<QLineEdit>(w, names::kAmount), "600");
    Find<QRadioButton>(w, names::kRadioRefinance)->click();
    QFile::remove("tarvelo.html");
    Find<QAction>(w, names::kCalculateAmorization1)->trigger();
    QVERIFY(Find<QFrame>(w, names::kRefinancePanel)->isVisibleTo(&w));
    QCOMPARE(Find<tarvelo::ReportViewer>(w, names::kHTMLGrid)->LoadedFile(),
             QString("tarvelo.html"));
    const QByteArray page = FileBytes("tarvelo.html");
    QVERIFY(page.startsWith(kBlankSchedulePage +
                            ScheduleRows({{"", "", "", "", "", "", "", "$ 600"}})));
    QVERIFY(page.contains("<td align=center>Totals<td align=center>12<td align=center>"
                          "<td align=center><td align=center>$ 639.71"));
  }

  void aScheduleThatFailsKeepsTheViewersPage() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "600");
    Type(Find<QLineEdit>(w, names::kExtraMonthly), "50");
    Type(Find<EditCombo>(w, names::kRate), "-300"); // the payment stays, the schedule's root fails
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    QCOMPARE(FileBytes("tarvelo.html"), kBlankSchedulePage);
    QCOMPARE(Find<tarvelo::ReportViewer>(w, names::kHTMLGrid)->LoadedFile(),
             QString("tarvelo.html"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  void calculateWritesTheRefinancePage() {
    MainWindow& w = W();
    QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
    TypeRefinanceExample(w);
    QFile::remove("tarvelo.html");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    const QByteArray body =
        "<center><b>Full Term Loan Savings</b><table width=80%>"
        "<tr><th>&nbsp<th>Original Loan<th>New Loan<th>Savings/Loss</tr>"
        "<tr><th>Total Payments<td align=center>$ 720.00<td align=center>$ 600.00"
        "<td align=center>$ 120.00"
        "<tr><th>Closing Costs<td align=center>&nbsp<td align=center>$ 30.00"
        "<td align=center>( $ -30.00 )"
        "<tr><th>Amount Put Down<td align=center>&nbsp<td align=center>$ 0.00"
        "<td align=center>( $ 0.00 )"
        "<tr><th>Totals<td align=center>$ 720.00<td align=center>$ 600.00"
        "<td align=center><font color=#009900><b>$ 120.00"
        "</table><table width=80%>"
        "<tr><td><font color=#009900><b>Yes!, go ahead and refinance"
        "</table><br><center><b>Break Even Calculation</b><br><table width=80%>"
        "<tr><td><b>Closing Costs: $ 30.00"
        "<tr><td><b>Monthly Savings: $ 10.00"
        "<tr><td><b>Break Even Point: 3.00 Months or <b>0.25 Years"
        "<tr><td>&nbsp</table>";
    QCOMPARE(FileBytes("refi.html"), kBlankRefinancePage + body);
    QCOMPARE(Find<tarvelo::ReportViewer>(w, names::kHTMLGrid)->LoadedFile(), QString("refi.html"));
    QVERIFY(!QFile::exists("tarvelo.html"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  // Each long command shows the hourglass on the main window while it runs and
  // the normal cursor afterwards, cancelled print dialogs included.
  void longCommandsShowTheHourglass_data() {
    QTest::addColumn<bool>("refinance");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("confirmPrint");
    QTest::newRow("Calculate, schedule") << false << "ToolButton8" << false;
    QTest::newRow("Calculate, refinance") << true << "ToolButton8" << false;
    QTest::newRow("Edit menu schedule") << true << "CalculateAmorization1" << false;
    QTest::newRow("toolbar Print, refinance analysis") << true << "ToolButton5" << true;
    QTest::newRow("File Print, schedule sheet") << false << "Print1" << true;
    QTest::newRow("File Print, refinance sheet") << true << "Print1" << true;
    QTest::newRow("File Print cancelled") << false << "Print1" << false;
  }
  void longCommandsShowTheHourglass() {
    QFETCH(bool, refinance);
    QFETCH(QString, command);
    QFETCH(bool, confirmPrint);
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "600");
    if (refinance)
      Find<QRadioButton>(w, names::kRadioRefinance)->click();
    P().printAnswers = {confirmPrint ? std::optional<QString>(Here("out.pdf")) : std::nullopt};

    struct Watch : QObject {
      QWidget* window;
      QList<Qt::CursorShape> shapes;
      explicit Watch(QWidget* w) : window(w) {}
      bool eventFilter(QObject*, QEvent* event) override {
        // Qt may tell the same change more than once.
        if (event->type() == QEvent::CursorChange &&
            (shapes.isEmpty() || shapes.last() != window->cursor().shape()))
          shapes << window->cursor().shape();
        return false;
      }
    } watch(&w);
    w.installEventFilter(&watch);
    if (auto* button = w.findChild<QToolButton*>(command))
      button->click();
    else
      w.findChild<QAction*>(command)->trigger();
    w.removeEventFilter(&watch);

    QCOMPARE(watch.shapes, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor}));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    if (command == "ToolButton5")
      QVERIFY(FileBytes("payrep.html").contains("Full Term Loan Savings"));
  }

  void localeChangeSwitchesTheDecimalSeparator() {
    MainWindow& w = W();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&w, &change);
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("6,60"));
  }

  // ------------------------------------------------------------ documents

  void saveNewLoanThenSaveAgainWithoutDialog() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    const QByteArray expected("30\r\n8.000\r\n900\r\n900\r\n\r\n\r\n\x1a", 26);

    P().saveAnswers = {std::nullopt}; // Cancel
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton3), Qt::LeftButton);
    QCOMPARE(P().saveProposed, QStringList{"Untitled"});
    // Still untitled, and marked: the amount typed is not saved.
    QCOMPARE(w.windowTitle(), QString("Loan Tarvelo - Untitled[*]"));
    QCOMPARE(QDir::current().entryList(QDir::Files).filter(".mtg"), QStringList{});

    P().saveAnswers = {Here("loan.mtg")};
    Find<QAction>(w, names::kSave1)->trigger();
    QCOMPARE(P().saveProposed.size(), 2);
    QCOMPARE(P().saveProposed[1], QString("Untitled"));
    QCOMPARE(w.Document().FileName(), Here("loan.mtg"));
    QCOMPARE(w.windowTitle(), "Loan Tarvelo - " + Here("loan.mtg"));
    QCOMPARE(FileBytes("loan.mtg"), expected);

    // Saved once: Save writes the same file again, asking nothing.
    Type(Find<QLineEdit>(w, names::kExtraAnnual), "100");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton3), Qt::LeftButton);
    QCOMPARE(P().saveProposed.size(), 2);
    QCOMPARE(FileBytes("loan.mtg"), QByteArray("30\r\n8.000\r\n900\r\n900\r\n\r\n100\r\n\x1a", 29));

    // Opened again after New, the six texts come back exactly, empty ones too.
    Find<QAction>(w, names::kNew1)->trigger();
    P().openAnswers = {Here("loan.mtg")};
    Find<QAction>(w, names::kOpen1)->trigger();
    const QStringList got{Find<EditCombo>(w, names::kTerm)->Text(),
                          Find<EditCombo>(w, names::kRate)->Text(),
                          Find<QLineEdit>(w, names::kAmount)->text(),
                          Find<QLineEdit>(w, names::kCurrBalance)->text(),
                          Find<QLineEdit>(w, names::kExtraMonthly)->text(),
                          Find<QLineEdit>(w, names::kExtraAnnual)->text()};
    QCOMPARE(got, (QStringList{"30", "8.000", "900", "900", "", "100"}));
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("6.60"));
  }

  void saveAsProposesTheSaveDialogsLastName() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    P().saveAnswers = {Here("first.mtg")};
    Find<QAction>(w, names::kSaveAs1)->trigger();
    QCOMPARE(P().saveProposed, QStringList{""});
    QCOMPARE(w.windowTitle(), "Loan Tarvelo - " + Here("first.mtg"));
    WriteFile("other.mtg", "5\r\n6\r\n700\r\n650\r\n\r\n\r\n\x1a");
    P().openAnswers = {Here("other.mtg")};
    Find<QAction>(w, names::kOpen1)->trigger();
    QCOMPARE(w.Document().FileName(), Here("other.mtg"));
    P().saveAnswers = {std::nullopt};
    Find<QAction>(w, names::kSaveAs1)->trigger();
    QCOMPARE(P().saveProposed.last(), Here("first.mtg"));
    QCOMPARE(w.Document().FileName(), Here("other.mtg")); // cancelled: nothing changes
    // A typed name with blanks and markup goes in and out unchanged.
    Type(Find<QLineEdit>(w, names::kExtraMonthly), " 1 <&> x");
    P().saveAnswers = {Here("second.mtg")};
    Find<QAction>(w, names::kSaveAs1)->trigger();
    QCOMPARE(FileBytes("second.mtg"), QByteArray("5\r\n6\r\n700\r\n650\r\n 1 <&> x\r\n\r\n\x1a"));
  }

  // The caption never names a file that was not written.
  void saveThatCannotWriteKeepsTheName() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    const QString target = Here("missing/loan.mtg");
    P().saveAnswers = {target};
    Find<QAction>(w, names::kSave1)->trigger();
    QCOMPARE(w.Document().FileName(), QString("Untitled"));
    QCOMPARE(w.windowTitle(), QString("Loan Tarvelo - Untitled[*]")); // still not saved
    QVERIFY(!QFile::exists(target));
    QCOMPARE(P().errors.size(), 1);
    QVERIFY2(P().errors[0].message.startsWith("Could not save " + target + ": "),
             qPrintable(P().errors[0].message));
  }

  void openAssignsTheSixFieldsInOrder_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields"); // term, rate, amount, balance, monthly, annual
    QTest::addColumn<QString>("payment");
    QTest::newRow("saved file") << QByteArray("15\r\n12\r\n1800\r\n1700\r\n10\r\n20\r\n\x1a")
                                << QStringList{"15", "12", "1800", "1700", "10", "20"} << "21.60";
    QTest::newRow("two lines") << QByteArray("15\r\n12\r\n")
                               << QStringList{"15", "12", "", "", "", ""} << "0.00";
    QTest::newRow("LF only is one line")
        << QByteArray("15\n12\n1800\n") << QStringList{"15\n12\n1800\n", "", "", "", "", ""}
        << "0.00";
    QTest::newRow("end mark stops the data") << QByteArray("15\r\n12\x1a"
                                                           "1800\r\n")
                                             << QStringList{"15", "12", "", "", "", ""} << "0.00";
  }
  void openAssignsTheSixFieldsInOrder() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QFETCH(QString, payment);
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    WriteFile("loan.kyr", bytes);
    P().openAnswers = {Here("loan.kyr")};
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton2), Qt::LeftButton);
    QCOMPARE(P().openProposed, QStringList{""});
    const QStringList got{Find<EditCombo>(w, names::kTerm)->Text(),
                          Find<EditCombo>(w, names::kRate)->Text(),
                          Find<QLineEdit>(w, names::kAmount)->text(),
                          Find<QLineEdit>(w, names::kCurrBalance)->text(),
                          Find<QLineEdit>(w, names::kExtraMonthly)->text(),
                          Find<QLineEdit>(w, names::kExtraAnnual)->text()};
    QCOMPARE(got, fields);
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), payment);
    QCOMPARE(w.Document().FileName(), Here("loan.kyr"));
    QCOMPARE(w.windowTitle(), "Loan Tarvelo - " + Here("loan.kyr"));
  }

  void openWithTheSameAmountKeepsThePayment() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    WriteFile("loan.mtg", "15\r\n12\r\n900\r\n900\r\n\r\n\r\n\x1a");
    P().openAnswers = {Here("loan.mtg")};
    Find<QAction>(w, names::kOpen1)->trigger();
    QCOMPARE(Find<EditCombo>(w, names::kTerm)->Text(), QString("15"));
    QCOMPARE(Find<EditCombo>(w, names::kRate)->Text(), QString("12"));
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("6.60")); // nothing recomputed
    QCOMPARE(QString::number(w.Schedule().CurrentPayment(), 'f', 2), QString("6.60"));
  }

  void openMissingFileKeepsFieldsButTakesTheName() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    P().openAnswers = {std::nullopt};
    Find<QAction>(w, names::kOpen1)->trigger();
    QCOMPARE(w.Document().FileName(), QString("Untitled"));
    P().openAnswers = {Here("nothing.mtg")};
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton2), Qt::LeftButton);
    QCOMPARE(Find<QLineEdit>(w, names::kAmount)->text(), QString("900"));
    QCOMPARE(Find<EditCombo>(w, names::kTerm)->Text(), QString("30"));
    QCOMPARE(w.Document().FileName(), Here("nothing.mtg"));
    QCOMPARE(w.windowTitle(), "Loan Tarvelo - " + Here("nothing.mtg"));
    // The open dialog keeps the name it last held.
    P().openAnswers = {std::nullopt};
    Find<QAction>(w, names::kOpen1)->trigger();
    QCOMPARE(P().openProposed.last(), Here("nothing.mtg"));
    // A later Save writes that file without asking.
    Find<QAction>(w, names::kSave1)->trigger();
    QCOMPARE(FileBytes("nothing.mtg"), QByteArray("30\r\n8.000\r\n900\r\n900\r\n\r\n\r\n\x1a", 26));
  }

  void newResetsTheScheduleLoanOnly() {
    MainWindow& w = W();
    Type(Find<EditCombo>(w, names::kTerm), "1");
    Type(Find<EditCombo>(w, names::kRate), "12");
    QTest::mouseClick(Find<QCheckBox>(w, names::kCanadian), Qt::LeftButton);
    Type(Find<QLineEdit>(w, names::kAmount), "600");
    Type(Find<QLineEdit>(w, names::kExtraMonthly), "50");
    Type(Find<QLineEdit>(w, names::kExtraAnnual), "5");
    Find<QRadioButton>(w, names::kRadioRefinance)->click();
    Type(Find<QLineEdit>(w, names::kOAmount), "900");
    Find<QRadioButton>(w, names::kRadioTarvelo)->click();
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    QVERIFY(!w.AmortizationGrid().Cell(7, 2).empty());
    P().saveAnswers = {Here("loan.mtg")};
    Find<QAction>(w, names::kSave1)->trigger();

    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton1), Qt::LeftButton);
    QCOMPARE(Find<EditCombo>(w, names::kTerm)->Text(), QString("30"));
    QCOMPARE(Find<QLineEdit>(w, names::kAmount)->text(), QString());
    QCOMPARE(Find<QLineEdit>(w, names::kCurrBalance)->text(), QString()); // followed the amount
    QCOMPARE(Find<QLineEdit>(w, names::kExtraMonthly)->text(), QString());
    QCOMPARE(Find<QLineEdit>(w, names::kExtraAnnual)->text(), QString());
    QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(), QString("0.00"));
    QCOMPARE(w.Schedule().CurrentPayment(), 0.0);
    QCOMPARE(Find<EditCombo>(w, names::kRate)->Text(), QString("12"));
    QVERIFY(Find<QCheckBox>(w, names::kCanadian)->isChecked());
    QCOMPARE(Find<QLineEdit>(w, names::kOAmount)->text(), QString("900"));
    QCOMPARE(w.windowTitle(), QString("Loan Tarvelo - Untitled"));
    for (int row = 2; row < w.AmortizationGrid().RowCount(); ++row)
      for (int col = 0; col < 8; ++col)
        QVERIFY(w.AmortizationGrid().Cell(col, row).empty());
    // The menu item does the same.
    Type(Find<QLineEdit>(w, names::kAmount), "700");
    Find<QAction>(w, names::kNew1)->trigger();
    QCOMPARE(Find<QLineEdit>(w, names::kAmount)->text(), QString());
    QCOMPARE(Find<QLineEdit>(w, names::kCurrBalance)->text(), QString());
  }

  void newKeepsABalanceTypedApart() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    Type(Find<QLineEdit>(w, names::kCurrBalance), "800");
    Find<QAction>(w, names::kNew1)->trigger();
    // Emptied by NewLoan itself after onAmountChanged left it alone.
    QCOMPARE(Find<QLineEdit>(w, names::kCurrBalance)->text(), QString());
    QCOMPARE(w.Schedule().LastAmountText(), QString());
  }

  // ------------------------------------------------------------ layout

  void resizeSpreadsThePanelsAndTheSpacer() {
    MainWindow& w = W();
    QCOMPARE(w.StartUpWidth(), 658);
    QCOMPARE(w.StartUpSpacerWidth(), 29);
    QCOMPARE(Find<QFrame>(w, names::kPanel1)->width(), 658);
    auto lefts = [](const std::vector<QWidget*>& boxes) {
      std::vector<int> xs;
      for (QWidget* b : boxes)
        xs.push_back(b->x());
      return xs;
    };
    const std::vector<QWidget*> loan = {
        Find<QGroupBox>(w, names::kGroupBox1), Find<QGroupBox>(w, names::kGroupBox2),
        Find<QGroupBox>(w, names::kGroupBox3), Find<QGroupBox>(w, names::kGroupBox4),
        Find<QGroupBox>(w, names::kGroupBox5)};
    const std::vector<QWidget*> first = {
        Find<QGroupBox>(w, names::kGroupBox6),  Find<QGroupBox>(w, names::kGroupBox9),
        Find<QGroupBox>(w, names::kGroupBox8),  Find<QGroupBox>(w, names::kGroupBox10),
        Find<QGroupBox>(w, names::kGroupBox15), Find<QGroupBox>(w, names::kGroupBox7)};
    const std::vector<QWidget*> second = {
        Find<QGroupBox>(w, names::kGroupBox12), Find<QGroupBox>(w, names::kGroupBox13),
        Find<QGroupBox>(w, names::kGroupBox11), Find<QGroupBox>(w, names::kGroupBox14),
        Find<QGroupBox>(w, names::kGroupBox17), Find<QGroupBox>(w, names::kGroupBox18),
        Find<QGroupBox>(w, names::kGroupBox19)};
    QCOMPARE(lefts(loan), (std::vector<int>{22, 141, 256, 383, 530}));
    const int spacerLeft = Find<QWidget>(w, names::kToolButton13)->x();
    QCOMPARE(w.FirstSpacerLeft(), spacerLeft);

    w.resize(758, 495);
    QTRY_COMPARE(w.width(), 758);
    QCOMPARE(Find<QWidget>(w, names::kToolButton13)->width(), 129);
    QCOMPARE(Find<QWidget>(w, names::kToolButton13)->x(), spacerLeft);
    QCOMPARE(lefts(loan), (std::vector<int>{39, 175, 307, 451, 615}));

    // The hidden panel is spread for the current width when its mode is applied.
    QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
    QCOMPARE(Find<QFrame>(w, names::kRefinancePanel)->width(), 758);
    QCOMPARE(lefts(first), (std::vector<int>{35, 151, 275, 400, 514, 630}));
    QCOMPARE(lefts(second), (std::vector<int>{10, 102, 198, 288, 368, 462, 556}));
    QCOMPARE(Find<QLabel>(w, names::kLabel6)->x(),
             758 / 2 - Find<QLabel>(w, names::kLabel6)->width() / 2);
    QCOMPARE(Find<QLabel>(w, names::kLabel7)->x(),
             758 / 2 - Find<QLabel>(w, names::kLabel7)->width() / 2);

    // Never narrower than at start-up.
    w.resize(600, 495);
    QTest::qWait(20);
    QCOMPARE(w.width(), 658);
    QVERIFY(!w.canResizeTo(657, 800));
    QVERIFY(w.canResizeTo(658, 100));
  }

  // ------------------------------------------------------------ banners and links

  void bannersShowWhenTheirPicturesExist_data() {
    QTest::addColumn<bool>("picture1");
    QTest::addColumn<bool>("picture2");
    QTest::addColumn<QByteArray>("text1"); // "-" = no file
    QTest::addColumn<QByteArray>("text2");
    QTest::newRow("neither") << false << false << QByteArray("http://one.example\r\n")
                             << QByteArray("-");
    QTest::newRow("only banner 2")
        << false << true << QByteArray("-") << QByteArray("http://two.example");
    QTest::newRow("both") << true << true << QByteArray("http://one.example\r\nsecond line\r\n")
                          << QByteArray("https://two.example/two.pdf");
    QTest::newRow("banner 1 without text") << true << false << QByteArray("-") << QByteArray("-");
  }
  void bannersShowWhenTheirPicturesExist() {
    QFETCH(bool, picture1);
    QFETCH(bool, picture2);
    QFETCH(QByteArray, text1);
    QFETCH(QByteArray, text2);
    if (picture1)
      WriteBanner("kyr3.bmp", {189, 60});
    if (picture2)
      WriteBanner("kyr4.bmp", {189, 50});
    if (text1 != "-")
      WriteFile("kyr1.txt", text1);
    if (text2 != "-")
      WriteFile("kyr2.txt", text2);
    MainWindow& w = W();
    QCOMPARE(Find<QFrame>(w, names::kPictureFrame)->isVisible(), picture1 || picture2);
    QCOMPARE(Find<tarvelo::ClickFrame>(w, names::kPictureFrame1)->isVisible(), picture1);
    QCOMPARE(Find<tarvelo::ClickFrame>(w, names::kPictureFrame2)->isVisible(), picture2);
    const int strip = Find<QFrame>(w, names::kPictureFrame)->width();
    if (picture1) {
      QCOMPARE(Find<tarvelo::ClickFrame>(w, names::kPictureFrame1)->size(), QSize(191, 62));
      QCOMPARE(Find<tarvelo::ClickImage>(w, names::kImage1)->size(), QSize(189, 60));
      QCOMPARE(Find<QFrame>(w, names::kPictureFrame)->height(), 62);
    } else {
      QVERIFY(Find<tarvelo::ClickFrame>(w, names::kPictureFrame1)
                  ->toolTip()
                  .isEmpty()); // its text file is not read
    }
    if (picture2)
      QCOMPARE(Find<tarvelo::ClickFrame>(w, names::kPictureFrame2)->size(), QSize(191, 52));
    if (picture1 && picture2) {
      const int gap = (strip - 191 - 191) / 3;
      QCOMPARE(Find<tarvelo::ClickFrame>(w, names::kPictureFrame1)->x(), gap);
      QCOMPARE(Find<tarvelo::ClickFrame>(w, names::kPictureFrame2)->x(), 191 + 2 * gap);
    } else if (picture2) {
      QCOMPARE(Find<tarvelo::ClickFrame>(w, names::kPictureFrame2)->x(), strip / 2 - 191 / 2);
    } else if (picture1) {
      QCOMPARE(Find<tarvelo::ClickFrame>(w, names::kPictureFrame1)->x(), strip / 2 - 191 / 2);
    }

    // A click on the frame and on the picture opens the same link.
    if (picture1) {
      const QString link = text1 == "-" ? QString() : QString("http://one.example");
      QCOMPARE(Find<tarvelo::ClickFrame>(w, names::kPictureFrame1)->toolTip(), link);
      QTest::mouseClick(Find<tarvelo::ClickImage>(w, names::kImage1), Qt::LeftButton);
      QTest::mouseClick(Find<tarvelo::ClickFrame>(w, names::kPictureFrame1), Qt::LeftButton, {},
                        QPoint(0, 0));
      if (link.isEmpty())
        QVERIFY(P().opened.isEmpty());
      else
        QCOMPARE(P().opened, (QList<QUrl>{QUrl(link), QUrl(link)}));
    }
    if (picture2) {
      P().opened.clear();
      QTest::mouseClick(Find<tarvelo::ClickImage>(w, names::kImage2), Qt::LeftButton);
      QCOMPARE(P().opened, (QList<QUrl>{QUrl(QString(text2))}));
    }
  }

  // A banner's link file comes from outside: only web and mail addresses go to
  // the desktop; anything that would open a local file or start a program is
  // refused in the error box, which names it.
  void bannerLinksOpenOnlyWebAndMailAddresses_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    QTest::newRow("http") << "http://one.example/page?a=1" << true;
    QTest::newRow("https") << "https://one.example" << true;
    QTest::newRow("scheme in capitals") << "HTTPS://ONE.EXAMPLE/" << true;
    QTest::newRow("mailto") << "mailto:loans@one.example" << true;
    QTest::newRow("file address") << "file:///tmp/evil.sh" << false;
    QTest::newRow("relative file address") << "file:evil.sh" << false;
    QTest::newRow("windows share") << "smb://host/share" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("launcher path") << "/usr/share/applications/evil.desktop" << false;
    QTest::newRow("relative file") << "evil.sh" << false;
    QTest::newRow("other scheme") << "ftp://one.example/file" << false;
    QTest::newRow("web address without a host") << "http:evil.sh" << false;
    QTest::newRow("mailto without an address") << "mailto:" << false;
  }
  void bannerLinksOpenOnlyWebAndMailAddresses() {
    QFETCH(QString, link);
    QFETCH(bool, opens);
    WriteBanner("kyr3.bmp", {40, 20});
    WriteFile("kyr1.txt", link.toUtf8() + "\n");
    MainWindow& w = W();
    QTest::mouseClick(Find<tarvelo::ClickImage>(w, names::kImage1), Qt::LeftButton);
    QTest::mouseClick(Find<tarvelo::ClickFrame>(w, names::kPictureFrame1), Qt::LeftButton, {},
                      QPoint(0, 0));
    if (opens) {
      QCOMPARE(P().opened, (QList<QUrl>{QUrl(link), QUrl(link)}));
      QCOMPARE(P().errors.size(), 0);
    } else {
      QVERIFY(P().opened.isEmpty());
      QCOMPARE(P().errors.size(), 2);
      QCOMPARE(P().errors[0].message,
               "The banner's link \"" + link +
                   "\" was not opened: only http, https and mailto addresses are opened.");
    }
  }

  // Banner files that are not regular files, or too large, count as missing:
  // a named pipe or a device in the working directory must not hang the
  // start-up.
  void bannerFilesThatAreNotRegularOrTooLargeAreMissing_data() {
    QTest::addColumn<QString>("picture"); // "bmp", "pipe", "dir", "device", "huge"
    QTest::addColumn<QString>("text");    // "line", "pipe", "cap" (64 KiB), "over" (one byte more)
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("picture is a pipe") << "pipe"
                                       << "line" << false << "";
    QTest::newRow("picture is a directory") << "dir"
                                            << "line" << false << "";
    QTest::newRow("picture is a link to a device") << "device"
                                                   << "line" << false << "";
    QTest::newRow("picture over 16 MiB") << "huge"
                                         << "line" << false << "";
    QTest::newRow("link file is a pipe") << "bmp"
                                         << "pipe" << true << "";
    QTest::newRow("link file of 64 KiB") << "bmp"
                                         << "cap" << true << "https://one.example";
    QTest::newRow("link file over 64 KiB") << "bmp"
                                           << "over" << true << "";
  }
  void bannerFilesThatAreNotRegularOrTooLargeAreMissing() {
    QFETCH(QString, picture);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QFETCH(QString, tooltip);
    const QByteArray line = "https://one.example\n";
    if (picture == "bmp") {
      WriteBanner("kyr3.bmp", {40, 20});
    } else if (picture == "pipe") {
      QCOMPARE(::mkfifo("kyr3.bmp", 0600), 0);
    } else if (picture == "dir") {
      QVERIFY(QDir().mkdir("kyr3.bmp"));
    } else if (picture == "device") {
      QVERIFY(QFile::link("/dev/zero", "kyr3.bmp"));
    } else {
      WriteBanner("kyr3.bmp", {40, 20});
      QFile huge("kyr3.bmp");
      QVERIFY(huge.resize(16 * 1024 * 1024 + 1)); // a valid picture, padded
    }
    if (text == "pipe") {
      QCOMPARE(::mkfifo("kyr1.txt", 0600), 0);
    } else {
      const qsizetype size = text == "line"  ? line.size()
                             : text == "cap" ? 64 * 1024
                                             : 64 * 1024 + 1;
      WriteFile("kyr1.txt", line + QByteArray(size - line.size(), 'x'));
    }
    MainWindow& w = W();
    QCOMPARE(Find<tarvelo::ClickFrame>(w, names::kPictureFrame1)->isVisible(), shown);
    QCOMPARE(Find<QFrame>(w, names::kPictureFrame)->isVisible(), shown);
    QCOMPARE(Find<tarvelo::ClickFrame>(w, names::kPictureFrame1)->toolTip(), tooltip);
  }

  void helpPagesOpenFromTheWorkingDirectory() {
    WriteFile("terms.html", "<html><body>Terms</body></html>");
    WriteFile("help.html", "<html><body>Answers</body></html>");
    MainWindow& w = W();
    Find<QAction>(w, names::kTD1)->trigger();
    Find<QAction>(w, names::kQA1)->trigger();
    QCOMPARE(P().opened, (QList<QUrl>{QUrl::fromLocalFile(Here("terms.html")),
                                      QUrl::fromLocalFile(Here("help.html"))}));
  }

  void exitAndAbout() {
    MainWindow& w = W();
    QWidget about;
    w.SetAboutBox(&about);
    Find<QAction>(w, names::kAbout1)->trigger();
    QVERIFY(about.isVisible());
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    Find<QAction>(w, names::kExit1)->trigger();
    QCOMPARE(P().quits, 1);
    QVERIFY(P().saveProposed.isEmpty()); // nothing asked, nothing saved
  }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
