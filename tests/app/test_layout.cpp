// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pure helpers: layout arithmetic, link addresses, titles, lists.
#include <QDir>
#include <QtTest>

#include "app/desktop/commandguard.h"
#include "app/desktop/links.h"
#include "app/desktop/regional.h"
#include "app/widgets/layout.h"
#include "app/worksheets/lists.h"
#include "scratchdir.h"

using namespace tarvelo;
using testsupport::ScratchWorkingDir;

using Ints = std::vector<int>;
Q_DECLARE_METATYPE(Ints)

class TestLayout : public QObject {
  Q_OBJECT
private slots:
  void spreadLefts_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<Ints>("widths");
    QTest::addColumn<Ints>("lefts");
    // The schedule panel and the refinance panel's first row at the start-up width.
    QTest::newRow("loan panel 650")
        << 650 << Ints{97, 93, 105, 125, 101} << Ints{21, 139, 253, 379, 525};
    QTest::newRow("refinance row 650")
        << 650 << Ints{81, 89, 90, 79, 81, 89} << Ints{20, 121, 230, 340, 439, 540};
    // The remainder goes after the last box: 655 - 521 = 134, 134 / 6 = 22.
    QTest::newRow("remainder after last")
        << 655 << Ints{97, 93, 105, 125, 101} << Ints{22, 141, 256, 383, 530};
    // Narrower than the boxes: the gap truncates towards zero, not downwards.
    QTest::newRow("negative gap truncates")
        << 500 << Ints{97, 93, 105, 125, 101} << Ints{-3, 91, 181, 283, 405};
    QTest::newRow("no boxes") << 650 << Ints{} << Ints{};
  }
  void spreadLefts() {
    QFETCH(int, width);
    QFETCH(Ints, widths);
    QFETCH(Ints, lefts);
    QCOMPARE(SpreadLefts(width, widths), lefts);
  }

  void fixedLeftsOfTheNewLoanRow() {
    const Ints widths{79, 83, 77, 67, 81, 81, 81};
    QCOMPARE(FixedLefts(10, 13, widths), (Ints{10, 102, 198, 288, 368, 462, 556}));
  }

  void centredLeft_data() {
    QTest::addColumn<int>("container");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::newRow("banner") << 650 << 189 << 231;
    QTest::newRow("odd both") << 651 << 189 << 231;
    QTest::newRow("wider than container") << 100 << 301 << -100;
  }
  void centredLeft() {
    QFETCH(int, container);
    QFETCH(int, width);
    QFETCH(int, left);
    QCOMPARE(CentredLeft(container, width), left);
  }

  void bannerLefts_data() {
    QTest::addColumn<bool>("visible1");
    QTest::addColumn<bool>("visible2");
    QTest::addColumn<bool>("move1");
    QTest::addColumn<int>("left1");
    QTest::addColumn<bool>("move2");
    QTest::addColumn<int>("left2");
    QTest::newRow("only first") << true << false << true << 231 << false << 0;
    QTest::newRow("only second") << false << true << false << 0 << true << 231;
    QTest::newRow("both") << true << true << true << 90 << true << 369;
    QTest::newRow("none spread like both") << false << false << true << 90 << true << 369;
  }
  void bannerLefts() {
    QFETCH(bool, visible1);
    QFETCH(bool, visible2);
    const BannerLefts lefts = LayoutBannerLefts(650, 189, visible1, 189, visible2);
    QTEST(lefts.move1, "move1");
    QTEST(lefts.move2, "move2");
    if (lefts.move1)
      QTEST(lefts.left1, "left1");
    if (lefts.move2)
      QTEST(lefts.left2, "left2");
  }

  void spacerAndMinimumWidth() {
    QCOMPARE(SpacerWidthFor(658, 29, 658), 29);
    QCOMPARE(SpacerWidthFor(758, 29, 658), 129);
    // Before the start-up figures are stored the spacer takes the window's width.
    QCOMPARE(SpacerWidthFor(400, 0, 0), 400);
    QVERIFY(!CanResizeTo(658, 657));
    QVERIFY(CanResizeTo(658, 658));
    QVERIFY(CanResizeTo(0, 1));
  }

  void applicationTitle_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("title");
    QTest::newRow("linux path") << "/usr/bin/tarvelo"
                                << "Tarvelo";
    QTest::newRow("upper case with extension") << "C:/APPS/TARVELO.EXE"
                                               << "Tarvelo";
    QTest::newRow("up to the first full stop") << "my.prog.bin"
                                               << "My";
    QTest::newRow("empty") << ""
                           << "";
  }
  void applicationTitle() {
    QFETCH(QString, program);
    QTEST(ApplicationTitle(program), "title");
  }

  void errorBoxMessageEndsWithOneFullStop() {
    QCOMPARE(ErrorBoxMessage("'' is not a valid integer value"),
             QString("'' is not a valid integer value."));
    QCOMPARE(ErrorBoxMessage("Done."), QString("Done."));
    QCOMPARE(ErrorBoxMessage(""), QString("."));
  }

  void decimalSeparator() {
    QCOMPARE(DecimalSeparator(QLocale::c()), '.');
    QCOMPARE(DecimalSeparator(QLocale(QLocale::German, QLocale::Germany)), ',');
    // A separator the one-byte formatter cannot write falls back to '.'.
    QCOMPARE(DecimalSeparator(QLocale(QLocale::Arabic, QLocale::Egypt)), '.');
  }

  void linkUrl_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address"); // expected as given
    QTest::addColumn<QString>("local");   // or: this file in the working directory
    QTest::newRow("empty opens nothing") << ""
                                         << ""
                                         << "";
    QTest::newRow("web address as given") << "http://example.com/a?b=1"
                                          << "http://example.com/a?b=1"
                                          << "";
    QTest::newRow("mail address as given") << "mailto:someone@example.com"
                                           << "mailto:someone@example.com"
                                           << "";
    QTest::newRow("absolute file address") << "file:///tmp/x.html"
                                           << "file:///tmp/x.html"
                                           << "";
    QTest::newRow("relative file address") << "file:terms.html"
                                           << ""
                                           << "terms.html";
    QTest::newRow("plain document name") << "offer.pdf"
                                         << ""
                                         << "offer.pdf";
    QTest::newRow("name with blanks") << "my offer.pdf"
                                      << ""
                                      << "my offer.pdf";
    QTest::newRow("drive letter is no scheme") << "c:offer.pdf"
                                               << ""
                                               << "c:offer.pdf";
  }
  void linkUrl() {
    QFETCH(QString, link);
    QFETCH(QString, address);
    QFETCH(QString, local);
    ScratchWorkingDir dir;
    QVERIFY(dir.Entered());
    const QUrl url = LinkUrl(link);
    const QString here = QDir::currentPath();
    dir.Leave();
    if (!local.isEmpty())
      QCOMPARE(url, QUrl::fromLocalFile(here + "/" + local));
    else if (!address.isEmpty())
      QCOMPARE(url, QUrl(address));
    else
      QVERIFY(url.isEmpty());
  }

  void firstLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");
    QTest::newRow("crlf, more lines")
        << QByteArray("http://a.example\r\nsecond\r\n") << "http://a.example";
    QTest::newRow("lf") << QByteArray("one\ntwo") << "one";
    QTest::newRow("cr") << QByteArray("one\rtwo") << "one";
    QTest::newRow("no line end") << QByteArray("only") << "only";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("empty first line") << QByteArray("\r\nsecond") << "";
  }
  void firstLine() {
    QFETCH(QByteArray, bytes);
    QTEST(FirstLine(bytes), "line");
  }

  void listsAreBoundedWhateverTheTerm() {
    QCOMPARE(CountingUp(0, 3), (QStringList{"0", "1", "2", "3"}));
    QCOMPARE(CountingUp(1, 0), QStringList{});
    QCOMPARE(CountingUp(1, -12), QStringList{});
    QCOMPARE(CountingDown(3), (QStringList{"3", "2", "1"}));
    QCOMPARE(CountingDown(0), QStringList{});
    // A huge term must neither hang nor exhaust memory.
    const QStringList up = CountingUp(1, 2147483647);
    QCOMPARE(up.size(), kMaxListEntries);
    QCOMPARE(up.last(), QString::number(kMaxListEntries));
    const QStringList down = CountingDown(2147483647);
    QCOMPARE(down.size(), kMaxListEntries);
    QCOMPARE(down.first(), QString("2147483647"));
  }

  void monthsWrapLikeThirtyTwoBitIntegers() {
    QCOMPARE(MonthsOf(30), 360);
    QCOMPARE(MonthsOf(-5), -60);
    QCOMPARE(MonthsOf(178956971), -2147483644); // 2147483652 wraps
  }
};

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
