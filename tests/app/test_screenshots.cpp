// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the window for a person to look at: after start-up, after a
// calculated schedule and after a refinance comparison, under the Fusion and
// Windows styles, at the scale factor the test runs with (QT_SCALE_FACTOR; the
// file names carry it). Each picture is also checked for what a person would
// notice at once: captions that do not fit, a window wider than the screen.
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>

#include <optional>

#include "app/desktop/desktopplatform.h"
#include "app/desktop/objectnames.h"
#include "app/mainwindow.h"
#include "app/widgets/editcombo.h"
#include "drive.h"
#include "fake_platform.h"

using tarvelo::MainWindow;

namespace names = tarvelo::names;

#ifndef TARVELO_TRANSLATIONS_DIR
#define TARVELO_TRANSLATIONS_DIR "."
#endif
#ifndef TARVELO_SCREENSHOT_DIR
#define TARVELO_SCREENSHOT_DIR "screenshots"
#endif

namespace {

// Every caption of a visible panel fits inside its control.
void CheckCaptionsFit(QWidget* panel) {
  for (QGroupBox* box : panel->findChildren<QGroupBox*>()) {
    if (!box->isVisibleTo(panel))
      continue;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box->alignment();
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int needed = QFontMetrics(box->font()).size(Qt::TextShowMnemonic, box->title()).width();
    QVERIFY2(box->rect().contains(label) && label.width() >= needed, qPrintable(box->title()));
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QVERIFY2(box->rect().contains(child->geometry()), qPrintable(child->objectName()));
      if (auto* label = qobject_cast<QLabel*>(child))
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
      if (auto* check = qobject_cast<QCheckBox*>(child))
        QVERIFY2(check->sizeHint().width() <= check->width(), qPrintable(check->objectName()));
    }
  }
}

} // namespace

class TestScreenshots : public QObject {
  Q_OBJECT
  std::optional<ScratchWorkingDir> dir_;
  QString out_;

  QString startStyle_;
  // TARVELO_TEST_LANGUAGE=de runs every case in German, pictures named so.
  QString language_;
  QTranslator translator_;

  // "startup-fusion-x1.5.png" for a picture taken at scale 1.5.
  void Save(QWidget& window, const QString& stage) {
    QCoreApplication::processEvents();
    const QPixmap picture = window.grab();
    QVERIFY(!picture.isNull());
    const QString name = QString("%1-%2-x%3%4.png")
                             .arg(stage, QApplication::style()->name().toLower())
                             .arg(window.devicePixelRatio())
                             .arg(language_.isEmpty() ? QString() : "-" + language_);
    QVERIFY(picture.save(out_ + "/" + name, "PNG"));
  }

private slots:
  void initTestCase() {
    dir_.emplace();
    QVERIFY(dir_->Entered());
    out_ = QString::fromUtf8(TARVELO_SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(out_));
    startStyle_ = QApplication::style()->name();
    language_ = qEnvironmentVariable("TARVELO_TEST_LANGUAGE");
    if (!language_.isEmpty()) {
      QVERIFY2(translator_.load("tarvelo_" + language_, TARVELO_TRANSLATIONS_DIR),
               qPrintable(language_));
      QVERIFY(QCoreApplication::installTranslator(&translator_));
    }
  }
  void cleanupTestCase() { dir_.reset(); }
  void cleanup() { QApplication::setStyle(startStyle_); }

  void windowAtWork_data() {
    QTest::addColumn<QString>("style");
    QTest::newRow("fusion") << "fusion";
    QTest::newRow("windows") << "windows";
  }
  void windowAtWork() {
    QFETCH(QString, style);
    QVERIFY(QStyleFactory::keys().contains(style, Qt::CaseInsensitive));
    QApplication::setStyle(style);
    FakePlatform platform;
    MainWindow w(&platform);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    CheckCaptionsFit(Find<QFrame>(w, names::kPanel1));
    for (QToolButton* button : Find<QToolBar>(w, names::kToolBar1)->findChildren<QToolButton*>()) {
      if (button->text().isEmpty() || !button->isVisible())
        continue; // the toolbar's own extension button
      QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) <=
                   button->width() - 2,
               qPrintable(button->text()));
    }
    for (QRadioButton* radio : {Find<QRadioButton>(w, names::kRadioTarvelo),
                                Find<QRadioButton>(w, names::kRadioRefinance)})
      QVERIFY2(radio->sizeHint().width() <= radio->width(), qPrintable(radio->text()));
    Save(w, "startup");

    Type(Find<EditCombo>(w, names::kTerm), "1");
    Type(Find<EditCombo>(w, names::kRate), "12");
    Type(Find<QLineEdit>(w, names::kAmount), "600");
    Type(Find<QLineEdit>(w, names::kExtraMonthly), "50");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    w.WaitForCalculation();
    Save(w, "schedule");

    QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
    CheckCaptionsFit(Find<QFrame>(w, names::kRefinancePanel));
    QTest::mouseClick(Find<QCheckBox>(w, names::kOCanadian), Qt::LeftButton);
    TypeRefinanceExample(w);
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    w.WaitForCalculation();
    Save(w, "refinance");
  }

  // The window never needs more room than the screen has: below the start-up
  // width the worksheet keeps its width and scrolls, and Tab brings a field
  // out of view into it.
  void windowFitsTheScreen() {
    FakePlatform platform;
    MainWindow w(&platform);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect room = w.screen()->availableGeometry();
    QVERIFY2(w.minimumWidth() <= room.width(), qPrintable(QString::number(room.width())));
    QVERIFY(w.frameGeometry().width() <= room.width());
    QVERIFY(w.canResizeTo(w.minimumWidth(), 100));
    auto* scroller = Find<QScrollArea>(w, names::kWorksheetScroller);
    auto* panel = Find<QFrame>(w, names::kPanel1);
    QVERIFY(panel->visibleRegion().boundingRect().width() <= w.width());
    if (room.width() >= w.StartUpWidth()) {
      QVERIFY(!scroller->horizontalScrollBar()->isVisible());
      QCOMPARE(panel->width(), w.width());
      return;
    }
    QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
    QCOMPARE(panel->width(), w.StartUpWidth());
    // Both rows of the refinance panel are there, above the scroll bar.
    QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton, {},
                      QPoint(8, 8));
    QTRY_COMPARE(scroller->viewport()->height(), Find<QFrame>(w, names::kRefinancePanel)->height());
    QTest::mouseClick(Find<QRadioButton>(w, names::kRadioTarvelo), Qt::LeftButton, {},
                      QPoint(8, 8));
    // Tab and an access key bring a field out of view into it.
    auto shown = [&](QWidget* field) {
      const QRect place(field->mapTo(scroller->viewport(), QPoint(0, 0)), field->size());
      return scroller->viewport()->rect().contains(place);
    };
    QLineEdit* payment = Find<QLineEdit>(w, names::kPaymentTxt);
    EditCombo* term = Find<EditCombo>(w, names::kTerm);
    QVERIFY(!shown(payment));
    Find<QLineEdit>(w, names::kExtraAnnual)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Find<QLineEdit>(w, names::kExtraAnnual), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), payment);
    QVERIFY(shown(payment));
    QVERIFY(!shown(term));
    QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(shown(term));
  }

  // The toolbar's overflow button shows exactly while a button does not fit,
  // however the window was widened and narrowed before.
  void overflowButtonOnlyForHiddenButtons() {
    FakePlatform platform;
    MainWindow w(&platform);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* bar = Find<QToolBar>(w, names::kToolBar1);
    auto* more = Find<QToolButton>(*bar, "qt_toolbar_ext_button");
    for (int width : {1600, w.minimumWidth(), 1200, w.StartUpWidth() + 10, w.minimumWidth()}) {
      w.resize(width, w.height());
      QCoreApplication::processEvents();
      bool hidden = false;
      for (const char* name : {names::kToolButton1, names::kToolButton2, names::kToolButton5,
                               names::kToolButton3, names::kToolButton8, names::kPanel4})
        hidden = hidden || !Find<QWidget>(*bar, name)->isVisible();
      QVERIFY2(more->isVisible() == hidden, qPrintable(QString("window %1 wide").arg(w.width())));
    }
  }

  // What the window tells: the misread-input line with the field's tooltip, the bar
  // over a page that no longer matches, the help window and the question
  // before replacing a file.
  void tellingElements() {
    FakePlatform platform;
    platform.desktopOpensUrls = false;
    MainWindow w(&platform);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Type(Find<EditCombo>(w, names::kRate), "6.5%");
    Type(Find<QLineEdit>(w, names::kAmount), "250,000");
    QVERIFY(Find<QAction>(w, names::kAmountReadback)->isVisible());
    // The message bar's line tells; the field keeps its whole text in sight.
    QVERIFY(Find<QWidget>(w, names::kMisreadLine)->isVisible());
    Save(w, "readback");
    QWidget* field = Find<QWidget>(w, names::kAmount);
    QToolTip::showText(field->mapToGlobal(field->rect().center()),
                       Find<QAction>(w, names::kAmountReadback)->toolTip(), field);
    QCoreApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->inherits("QTipLabel") && top->isVisible())
        QVERIFY(top->grab().save(out_ + "/readback-tooltip.png", "PNG"));
    QToolTip::hideText();

    Type(Find<QLineEdit>(w, names::kAmount), "250000");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    w.WaitForCalculation();
    Type(Find<QLineEdit>(w, names::kAmount), "200000");
    QVERIFY(Find<QWidget>(w, names::kStalePageBar)->isVisible());
    Save(w, "stale-page");

    WriteFile(
        "terms.html",
        "<html><head><title>Terms and Definitions</title></head><body><h1>Terms</h1>"
        "<p>The <a href=\"help.html\">questions and answers</a> explain more.</p></body></html>");
    Find<QAction>(w, names::kTD1)->trigger();
    QWidget* help = Find<QWidget>(w, names::kHelpWindow);
    QVERIFY(help->isVisible());
    Save(*help, "help-window");

    auto question = tarvelo::ReplaceQuestion(&w, "/home/user/loans/house.mtg");
    question->show();
    QVERIFY(QTest::qWaitForWindowExposed(question.get()));
    Save(*question, "replace-question");
  }
};

QTEST_MAIN(TestScreenshots)
#include "test_screenshots.moc"
