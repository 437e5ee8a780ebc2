// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's drawn pictures and the About box, checked headless.
#include "app/desktop/objectnames.h"
#include "app/help/aboutbox.h"
#include "app/pictures/icons.h"
#include "find.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace names = tarvelo::names;

using namespace tarvelo;
using testsupport::Find;

namespace {

constexpr int kWindowIcon = -1; // row marker for the window icon in the picture tables

QIcon IconFor(int index) {
  return index == kWindowIcon ? WindowIcon() : ToolbarIcon(index);
}

QImage ImageOf(int index, int size) {
  return IconFor(index).pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

double CoveredShare(const QImage& img) {
  int covered = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) > 0)
        ++covered;
  return double(covered) / (img.width() * img.height());
}

// Share of pixels that differ noticeably, so two pictures that differ by a stray pixel count
// as the same picture.
double DifferentShare(const QImage& a, const QImage& b) {
  int differ = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d = qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) +
                    qAbs(qBlue(p) - qBlue(q)) + qAbs(qAlpha(p) - qAlpha(q));
      if (d > 48)
        ++differ;
    }
  return double(differ) / (a.width() * a.height());
}

QString NameOf(int index) {
  return index == kWindowIcon ? QStringLiteral("window") : QStringLiteral("toolbar %1").arg(index);
}

QList<int> AllPictures() {
  QList<int> all;
  for (int i = 0; i < ToolbarIconCount; ++i)
    all << i;
  all << kWindowIcon;
  return all;
}

} // namespace

class TestAssets : public QObject {
  Q_OBJECT

private slots:
  void pictureRenders_data();
  void pictureRenders();
  void picturesAreDistinct_data();
  void picturesAreDistinct();
  void iconCarriesEverySize();
  void indexOutsideImageListGivesNothing();
  void windowIconSavesAsPng_data();
  void windowIconSavesAsPng();
  void aboutPictureFillsItsSize();

  void aboutBoxStartsHiddenAndModeless();
  void aboutBoxGeometry();
  void aboutBoxTexts();
  void aboutBoxTextsFitTheirPlaces();
  void aboutBoxHasPictureRuleAndButton();
  void okHidesTheBox();
  void closeButtonOnlyHidesTheBox();
};

void TestAssets::pictureRenders_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("size");
  for (int size : {24, 48})
    for (int index : AllPictures())
      QTest::addRow("%s @%d", qPrintable(NameOf(index)), size) << index << size;
}

void TestAssets::pictureRenders() {
  QFETCH(int, index);
  QFETCH(int, size);
  const QImage img = ImageOf(index, size);
  QVERIFY(!img.isNull());
  QCOMPARE(img.size(), QSize(size, size));
  const double covered = CoveredShare(img);
  // A recognisable glyph covers a fair part of its square without filling it edge to edge.
  QVERIFY2(covered > 0.25, qPrintable(QString::number(covered)));
  QVERIFY2(covered < 0.95, qPrintable(QString::number(covered)));
  QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
}

void TestAssets::picturesAreDistinct_data() {
  QTest::addColumn<int>("size");
  QTest::newRow("24") << 24;
  QTest::newRow("48") << 48;
}

void TestAssets::picturesAreDistinct() {
  QFETCH(int, size);
  const QList<int> all = AllPictures();
  for (int i = 0; i < all.size(); ++i)
    for (int j = i + 1; j < all.size(); ++j) {
      const double share = DifferentShare(ImageOf(all[i], size), ImageOf(all[j], size));
      QVERIFY2(share > 0.10, qPrintable(QString("%1 and %2 differ in only %3 of their pixels")
                                            .arg(NameOf(all[i]), NameOf(all[j]))
                                            .arg(share)));
    }
}

void TestAssets::iconCarriesEverySize() {
  for (int index : AllPictures()) {
    const QList<QSize> sizes = IconFor(index).availableSizes();
    for (int size : IconSizes)
      QVERIFY2(sizes.contains(QSize(size, size)),
               qPrintable(QString("%1 lacks %2 px").arg(NameOf(index)).arg(size)));
  }
}

void TestAssets::indexOutsideImageListGivesNothing() {
  QVERIFY(ToolbarIcon(-1).isNull());
  QVERIFY(ToolbarIcon(ToolbarIconCount).isNull());
  QVERIFY(ToolbarPixmap(ToolbarIconCount, 24).isNull());
  QVERIFY(!ToolbarPixmap(ToolbarIconCount - 1, 24).isNull());
}

void TestAssets::windowIconSavesAsPng_data() {
  QTest::addColumn<int>("size");
  for (int size : IconSizes)
    QTest::addRow("%d", size) << size;
}

void TestAssets::windowIconSavesAsPng() {
  QFETCH(int, size);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath("tarvelo.png");
  QVERIFY(SaveWindowIconPng(path, size));
  QImage saved;
  QVERIFY(saved.load(path, "PNG"));
  QCOMPARE(saved.size(), QSize(size, size));
  QVERIFY(saved.hasAlphaChannel());
  const QImage drawn = WindowPixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(DifferentShare(saved.convertToFormat(QImage::Format_ARGB32), drawn), 0.0);
}

void TestAssets::aboutPictureFillsItsSize() {
  const QPixmap pic = AboutPicture(QSize(113, 89));
  QCOMPARE(pic.size(), QSize(113, 89));
  QVERIFY(CoveredShare(pic.toImage().convertToFormat(QImage::Format_ARGB32)) > 0.9);
  QVERIFY(AboutPicture(QSize()).isNull());
}

void TestAssets::aboutBoxStartsHiddenAndModeless() {
  AboutBox box;
  QVERIFY(box.isHidden());
  QVERIFY(!box.isModal());
  QCOMPARE(box.windowTitle(), QString("About Loan Tarvelo"));
}

void TestAssets::aboutBoxGeometry() {
  AboutBox box;
  QCOMPARE(box.size(), QSize(350, 247));
  QCOMPARE(box.pos(), QPoint(198, 106));
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  QCOMPARE(box.size(), QSize(350, 247));
}

void TestAssets::aboutBoxTexts() {
  AboutBox box;
  QStringList texts;
  for (const QLabel* label : box.findChildren<QLabel*>())
    if (!label->text().isEmpty())
      texts << label->text();
  QVERIFY(texts.contains("Loan Tarvelo"));
  QVERIFY(texts.contains("Version 2.3"));
  // One of the credit lines names the licence.
  QVERIFY2(!texts.filter("GNU GPL version 3 or later").isEmpty(), qPrintable(texts.join(" | ")));
  // Two credit lines besides the title and the version.
  QCOMPARE(texts.size(), 4);
  QCOMPARE(Find<QLabel>(box, names::kProductName)->font().families().value(0),
           QString("Arial Narrow"));
  QVERIFY(Find<QLabel>(box, names::kProductName)->font().pointSize() >= 12);
}

void TestAssets::aboutBoxTextsFitTheirPlaces() {
  AboutBox box;
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  QList<QWidget*> placed;
  for (QLabel* label : box.findChildren<QLabel*>())
    placed << label;
  placed << Find<QPushButton>(box, names::kButton1);
  for (QWidget* w : placed) {
    QVERIFY2(box.rect().contains(w->geometry()), qPrintable(w->objectName()));
    for (QWidget* other : placed)
      if (other != w)
        QVERIFY2(!w->geometry().intersects(other->geometry()),
                 qPrintable(w->objectName() + " overlaps " + other->objectName()));
    const auto* label = qobject_cast<QLabel*>(w);
    if (!label || label->text().isEmpty())
      continue;
    const QFontInfo used(label->font());
    const QFontMetrics fm(label->font());
    QVERIFY2(fm.horizontalAdvance(label->text()) <= label->contentsRect().width(),
             qPrintable(label->text() + " is cut off in " + used.family()));
    QVERIFY2(fm.height() <= label->contentsRect().height(),
             qPrintable(label->text() + " is too tall for its line"));
  }
}

void TestAssets::aboutBoxHasPictureRuleAndButton() {
  AboutBox box;
  QCOMPARE(Find<QLabel>(box, names::kProgramIcon)->size(), QSize(113, 89));
  QVERIFY(Find<QLabel>(box, names::kProgramIcon)->hasScaledContents());
  QVERIFY(!Find<QLabel>(box, names::kProgramIcon)->pixmap().isNull());
  QVERIFY(Find<QLabel>(box, names::kProgramIcon)->x() < box.width() / 4 &&
          Find<QLabel>(box, names::kProgramIcon)->y() < box.height() / 4);

  QCOMPARE(Find<QPushButton>(box, names::kButton1)->text(), QString("OK"));
  QCOMPARE(Find<QPushButton>(box, names::kButton1)->size(), QSize(75, 25));
  QVERIFY(Find<QPushButton>(box, names::kButton1)->geometry().left() > box.width() / 2);
  QVERIFY(Find<QPushButton>(box, names::kButton1)->geometry().top() > box.height() / 2);

  QCOMPARE(Find<QFrame>(box, names::kBevel1)->frameShape(), QFrame::HLine);
  QVERIFY(Find<QFrame>(box, names::kBevel1)->width() > box.width() / 2);
  QVERIFY(Find<QFrame>(box, names::kBevel1)->geometry().bottom() <
          Find<QPushButton>(box, names::kButton1)->geometry().top());
}

void TestAssets::okHidesTheBox() {
  QPointer<AboutBox> box = new AboutBox;
  box->show();
  QVERIFY(QTest::qWaitForWindowExposed(box));
  QTest::mouseClick(Find<QPushButton>(*box, names::kButton1), Qt::LeftButton);
  QVERIFY(box->isHidden());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!box.isNull());
  box->show();
  QVERIFY(box->isVisible());
  delete box;
}

void TestAssets::closeButtonOnlyHidesTheBox() {
  QPointer<AboutBox> box = new AboutBox;
  for (int round = 0; round < 2; ++round) {
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QVERIFY(box->close());
    QVERIFY(box->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!box.isNull());
  }
  delete box;
}

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
