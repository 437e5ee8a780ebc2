// Pictures of the window for a person to look at: after start-up, after a
// calculated schedule and after a refinance comparison. Each picture is also
// checked for what a person would notice at once: captions that do not fit.
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <optional>

#include "drive.h"
#include "fake_platform.h"
#include "fields.h"
#include "mainwindow.h"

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
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                     QStyle::SC_GroupBoxLabel, box);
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

  void Save(QWidget& window, const QString& name) {
    QCoreApplication::processEvents();
    const QPixmap picture = window.grab();
    QVERIFY(!picture.isNull());
    QVERIFY(picture.save(out_ + "/" + name, "PNG"));
  }

private slots:
  void initTestCase() {
    dir_.emplace();
    QVERIFY(dir_->Entered());
    out_ = QString::fromUtf8(TARVELO_SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(out_));
  }
  void cleanupTestCase() { dir_.reset(); }

  void windowAtWork() {
    FakePlatform platform;
    TForm1 w(&platform);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    CheckCaptionsFit(Find<QFrame>(w, "Panel1"));
    for (QToolButton* button : Find<QToolBar>(w, "ToolBar1")->findChildren<QToolButton*>()) {
      if (button->text().isEmpty() || !button->isVisible())
        continue; // the toolbar's own extension button
      QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) <= button->width() - 2,
               qPrintable(button->text()));
    }
    for (QRadioButton* radio : {Find<QRadioButton>(w, "radio_tarvelo"), Find<QRadioButton>(w, "radio_refinance")})
      QVERIFY2(radio->sizeHint().width() <= radio->width(), qPrintable(radio->text()));
    Save(w, "startup.png");

    Type(Find<EditCombo>(w, "term"), "1");
    Type(Find<EditCombo>(w, "rate"), "12");
    Type(Find<QLineEdit>(w, "amount"), "600");
    Type(Find<QLineEdit>(w, "extraMonthly"), "50");
    QTest::mouseClick(Find<QToolButton>(w, "ToolButton8"), Qt::LeftButton);
    Save(w, "schedule.png");

    QTest::mouseClick(Find<QRadioButton>(w, "radio_refinance"), Qt::LeftButton);
    CheckCaptionsFit(Find<QFrame>(w, "refinance_panel"));
    QTest::mouseClick(Find<QCheckBox>(w, "o_canadian"), Qt::LeftButton);
    TypeRefinanceExample(w);
    QTest::mouseClick(Find<QToolButton>(w, "ToolButton8"), Qt::LeftButton);
    Save(w, "refinance.png");
  }
};

QTEST_MAIN(TestScreenshots)
#include "test_screenshots.moc"
