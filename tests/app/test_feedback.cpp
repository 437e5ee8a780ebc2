// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells the user: files that cannot be saved, opened or
// written, the question before replacing a file, help pages without a
// browser, how a number field's text is read, and a page that no longer
// matches its inputs. Also the change rule for a keystroke that leaves a text
// as it was, field texts in the pages one byte per character, and the decimal
// comma. Every test runs in a scratch working directory of its own.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "app/desktop/objectnames.h"
#include "app/loandocument.h"
#include "app/mainwindow.h"
#include "app/worksheets/scheduleworksheet.h"
#include "calc/format.h"
#include "calc/payment.h"
#include "drive.h"
#include "fake_platform.h"
#include "filesizelimit.h"
#include "report/viewer.h"
#include "windowfixture.h"

using tarvelo::MainWindow;

namespace names = tarvelo::names;

using testsupport::FileSizeLimit;

#ifndef TARVELO_SCREENSHOT_DIR
#define TARVELO_SCREENSHOT_DIR "screenshots"
#endif

namespace {

// The bytes a saved loan is expected to hold after 900 is typed into the amount on a fresh window.
// The lines are term 30, rate 8.000, amount 900, current balance 900, then empty extra monthly and
// extra annual payments, then the 0x1a end byte. The size 26 is 4+7+5+5+2+2+1. The sixth line is
// the extra annual payment, as the Save test further down shows when it types 5 there.
const QByteArray kLoanFile("30\r\n8.000\r\n900\r\n900\r\n\r\n\r\n\x1a", 26);

// The working directory made read-only while it lives.
class ReadOnlyDir {
public:
  // Only the owner's write bit is dropped. Files inside can still be read and the directory
  // entered, but no file can be created, renamed or removed in it.
  explicit ReadOnlyDir(const QString& path) : path_(path) {
    // The result is not checked. A test that relies on the folder being read-only skips itself for
    // root, because root writes anyway.
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
  }
  // Gives the owner full rights again, so the fixture can empty and remove the scratch directory.
  // The destructor also runs when a check returns early from the test.
  ~ReadOnlyDir() {
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

private:
  QString path_;
};

// Selects `count` characters from `start` and types them again.
void RetypeSelection(QWidget* field, int start, int count) {
  QLineEdit* edit = EditOf(field);
  edit->setFocus();
  // The characters are copied before the selection is made. If start plus count runs past the end,
  // mid returns only what is there.
  const QString same = edit->text().mid(start, count);
  edit->setSelection(start, count);
  QTest::keyClicks(edit, same);
}

} // namespace

// One fixture serves every test. QtTest calls init before each private slot and cleanup after it,
// including after a failed check.
class TestFeedback : public QObject {
  Q_OBJECT

  WindowFixture fixture_;

  // The window is shown and exposed before it is handed out, so clicks, focus, visibility checks
  // and grabs behave as on screen.
  MainWindow& W() { return fixture_.Window(WindowFixture::Shown::Exposed); }
  // The fake platform answers the window's dialogs from the lists a test fills in, and records
  // what it was asked and which errors were shown.
  FakePlatform& P() { return fixture_.Platform(); }
  static QString Here(const QString& name) { return WindowFixture::Here(name); }
  // Only the message text of each recorded error, in the order shown. Tests compare the count with
  // 1 to prove exactly one box was raised.
  QStringList ErrorMessages() {
    QStringList messages;
    for (const auto& error : fixture_.Platform().errors)
      messages << error.message;
    return messages;
  }

private slots:
  // Begin failing stops the test before any window is made.
  void init() { QVERIFY(fixture_.Begin()); }
  void cleanup() { fixture_.End(); }

  // ------------------------------------------------------------ saving and opening

  void failedSaveKeepsNameCaptionAndOldFile_data() {
    // Each row names one thing that makes the save fail: a missing folder, a directory under the
    // target name, a file-size limit, or a read-only working folder.
    QTest::addColumn<QString>("way"); // what stands in the save's way
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("directory in the way") << "directory";
    QTest::newRow("file-size limit") << "limit";
    QTest::newRow("read-only folder") << "readonly";
  }
  // The test first opens old.mtg, so the document has a file of its own, then types again to mark
  // it unsaved. The save must fail, and the name, the caption and old.mtg must all stay untouched.
  void failedSaveKeepsNameCaptionAndOldFile() {
    QFETCH(QString, way);
    // Root ignores permission bits, so a read-only folder cannot make the save fail.
    if (way == "readonly" && geteuid() == 0)
      QSKIP("root writes into a read-only folder");
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    // The three short lines are a content no successful save of this loan would write, so any
    // write to the file shows in the last check.
    WriteFile("old.mtg", "1\r\n2\r\n3\r\n");
    P().openAnswers = {Here("old.mtg")};
    Find<QAction>(w, names::kOpen1)->trigger();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    // The caption is taken after the second edit, so it is the marked caption the failed save must
    // leave in place.
    const QString caption = w.windowTitle();

    QString target = Here("old.mtg"); // Save onto the document's own file
    std::unique_ptr<FileSizeLimit> limit;
    std::unique_ptr<ReadOnlyDir> readOnly;
    if (way == "missing")
      target = Here("missing/loan.mtg");
    if (way == "directory") {
      QVERIFY(QDir().mkdir("folder.mtg"));
      target = Here("folder.mtg");
    }
    if (way == "limit")
      limit = std::make_unique<FileSizeLimit>(4);
    if (way == "readonly")
      readOnly = std::make_unique<ReadOnlyDir>(QDir::currentPath());
    // The limit and read-only rows save onto the document's own file with Save. The missing-folder
    // and directory rows need another name, so they go through Save As and its dialog answer.
    if (target == Here("old.mtg")) {
      Find<QAction>(w, names::kSave1)->trigger();
    } else {
      P().saveAnswers = {target};
      Find<QAction>(w, names::kSaveAs1)->trigger();
    }
    // The limit and the read-only folder are lifted before the checks, so the test's own reads and
    // the fixture's cleanup are not hit by them.
    limit.reset();
    readOnly.reset();
    QCOMPARE(ErrorMessages().size(), 1);
    QVERIFY2(ErrorMessages()[0].startsWith("Could not save " + target + ": "),
             qPrintable(ErrorMessages()[0]));
    // The message must be longer than the prefix plus ". ", which means the reason after ": " has
    // at least two characters and is more than a bare full stop.
    QVERIFY(ErrorMessages()[0].size() > QString("Could not save " + target + ": .").size());
    QCOMPARE(w.Document().FileName(), Here("old.mtg"));
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(FileBytes("old.mtg"), QByteArray("1\r\n2\r\n3\r\n"));
  }

  // Every writer, by hand from the menu: a link planted under the name in a
  // shared folder is not written through, a disk that fills part-way (a
  // file-size limit) leaves the old file whole, and a folder in the way is
  // named as such; each is told, and nothing is left beside the target.
  void everyWriterKeepsWhatIsThereAndSaysWhy_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("reason");
    // Four writers times three ways gives twelve rows. ExportChart1 appears twice, because PNG and
    // SVG are written by different paths.
    const std::pair<const char*, const char*> writers[] = {{"ExportCsv1", "out.csv"},
                                                           {"ExportChart1", "c.png"},
                                                           {"ExportChart1", "c.svg"},
                                                           {"SaveAs1", "x.mtg"}};
    for (const auto& [action, name] : writers) {
      // For the link row the expected reason is the word "link" itself. It must appear somewhere
      // in the message.
      QTest::newRow(qPrintable(QString("%1 planted link").arg(name))) << action << name << "link"
                                                                      << "link";
      QTest::newRow(qPrintable(QString("%1 disk full").arg(name)))
          << action << name << "limit" << QString::fromLocal8Bit(std::strerror(EFBIG));
      QTest::newRow(qPrintable(QString("%1 folder").arg(name)))
          << action << name << "directory" << QString::fromLocal8Bit(std::strerror(EISDIR));
    }
  }
  void everyWriterKeepsWhatIsThereAndSaysWhy() {
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, way);
    QFETCH(QString, reason);
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900"); // a loan, so that there are charts
    // 8192 bytes of 'o' are used, so a writer that truncated the file or wrote over part of it
    // would show in the byte comparison.
    const QByteArray old(8192, 'o');
    WriteFile("victim", old);
    // A symbolic link named like the target points at victim. Writing through the link would
    // change victim.
    if (way == "link")
      QVERIFY(QFile::link(Here("victim"), name));
    // With the limit, the target already holds the old bytes, and a write that is cut short must
    // not leave it shortened.
    if (way == "limit")
      WriteFile(name, old);
    if (way == "directory")
      QVERIFY(QDir().mkdir(name));
    // All dialog answers name the same path, since only the one triggered writer asks. Replace is
    // answered yes, so the failure must come from the write itself and not from a refused
    // question.
    P().csvAnswers = {Here(name)};
    P().chartAnswers = {Here(name)};
    P().saveAnswers = {Here(name)};
    P().replaceAnswers = {true};
    {
      // The block lets the limit end right after the trigger, before the checks read files.
      std::unique_ptr<FileSizeLimit> limit;
      if (way == "limit")
        limit = std::make_unique<FileSizeLimit>(4); // less than any writer writes
      // The row's action name is the object name. Find takes a C string, so it is converted to
      // Latin-1.
      Find<QAction>(w, action.toLatin1().constData())->trigger();
    }
    QCOMPARE(ErrorMessages().size(), 1);
    QVERIFY2(ErrorMessages()[0].contains(reason), qPrintable(ErrorMessages()[0]));
    QCOMPARE(FileBytes("victim"), old);
    if (way == "limit")
      QCOMPARE(FileBytes(name), old);
    // Temporary files are taken to start with a dot. The filter keeps only such names among all
    // entries, hidden and system ones included, so a left-over temporary fails the check and is
    // listed.
    const QStringList hidden =
        QDir()
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .filter(QRegularExpression("^\\."));
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(' '))); // no temporary file left
  }

  void failedOpenChangesNothing_data() {
    // A directory named loan.mtg, or a file whose owner may write it but not read it.
    QTest::addColumn<QString>("what");
    QTest::newRow("a directory") << "directory";
    QTest::newRow("no access") << "unreadable";
  }
  void failedOpenChangesNothing() {
    QFETCH(QString, what);
    // Root reads the file even without the read bit, so the unreadable row would open.
    if (what == "unreadable" && geteuid() == 0)
      QSKIP("root reads a file without read access");
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    const QString name = Here("loan.mtg");
    if (what == "directory") {
      QVERIFY(QDir().mkdir("loan.mtg"));
    } else {
      WriteFile("loan.mtg", "15\r\n12\r\n1800\r\n");
      // Only the owner's write bit is left, so opening for reading fails.
      QFile::setPermissions("loan.mtg", QFile::WriteOwner);
    }
    P().openAnswers = {name};
    // The caption is taken before Open. The later check on it proves the window was marked unsaved
    // going in, and the final check proves the failed open left it that way.
    const QString caption = w.windowTitle(); // marked: the amount typed is not saved
    Find<QAction>(w, names::kOpen1)->trigger();
    QCOMPARE(ErrorMessages().size(), 1);
    QVERIFY2(ErrorMessages()[0].startsWith("Could not open " + name + ": "),
             qPrintable(ErrorMessages()[0]));
    // The file would have set the term to 15. A term still at the default 30 proves nothing from
    // the file was loaded.
    QCOMPARE(Find<EditCombo>(w, names::kTerm)->Text(), QString("30"));
    QCOMPARE(Find<QLineEdit>(w, names::kAmount)->text(), QString("900"));
    QCOMPARE(w.Document().FileName(), QString("Untitled"));
    QCOMPARE(caption, QString("Loan Tarvelo - Untitled[*]"));
    QCOMPARE(w.windowTitle(), caption);
    QVERIFY(w.isWindowModified());
  }

  // Four steps share one window. First a No answer, then a Yes answer, then saves onto the
  // document's own file, then a new name. replaceAsked grows only when the question is really put.
  void saveAsAsksBeforeReplacingAnotherFile() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    WriteFile("other.mtg", "keep me");
    // No: nothing is written and the document keeps its name.
    P().saveAnswers = {Here("other.mtg")};
    P().replaceAnswers = {false};
    Find<QAction>(w, names::kSaveAs1)->trigger();
    // The fake records the path each replace question was about.
    QCOMPARE(P().replaceAsked, QStringList{Here("other.mtg")});
    QCOMPARE(FileBytes("other.mtg"), QByteArray("keep me"));
    QCOMPARE(w.Document().FileName(), QString("Untitled"));
    // Yes: replaced, and the document takes the name.
    P().saveAnswers = {Here("other.mtg")};
    P().replaceAnswers = {true};
    Find<QAction>(w, names::kSaveAs1)->trigger();
    QCOMPARE(P().replaceAsked.size(), 2);
    // After Yes the foreign content is gone, and the file holds exactly the loan's bytes.
    QCOMPARE(FileBytes("other.mtg"), kLoanFile);
    QCOMPARE(w.windowTitle(), "Loan Tarvelo - " + Here("other.mtg"));
    // The document's own file is replaced without a question, by Save As and Save.
    Type(Find<QLineEdit>(w, names::kExtraAnnual), "5");
    P().saveAnswers = {Here("other.mtg")};
    // Save As onto the file the document already has, then Save. The count staying at 2 shows
    // neither one asked.
    Find<QAction>(w, names::kSaveAs1)->trigger();
    Find<QAction>(w, names::kSave1)->trigger();
    QCOMPARE(P().replaceAsked.size(), 2);
    QCOMPARE(FileBytes("other.mtg"), QByteArray("30\r\n8.000\r\n900\r\n900\r\n\r\n5\r\n\x1a"));
    // A new file asks nothing.
    P().saveAnswers = {Here("new.mtg")};
    Find<QAction>(w, names::kSaveAs1)->trigger();
    QCOMPARE(P().replaceAsked.size(), 2);
    QVERIFY(QFile::exists("new.mtg"));
    QVERIFY(P().errors.isEmpty());
  }

  // ------------------------------------------------------------ report pages

  void pageThatCannotBeWrittenIsTold_data() {
    // Rows pick the mode, which decides whether the schedule page tarvelo.html or the comparison
    // page refi.html is written, and the obstacle. The printable-report row writes payrep.html
    // through the print button.
    QTest::addColumn<bool>("refinance");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("way");
    QTest::newRow("schedule, directory in the way") << false << "tarvelo.html"
                                                    << "directory";
    QTest::newRow("schedule, file-size limit") << false << "tarvelo.html"
                                               << "limit";
    QTest::newRow("comparison, directory in the way") << true << "refi.html"
                                                      << "directory";
    QTest::newRow("comparison, file-size limit") << true << "refi.html"
                                                 << "limit";
    QTest::newRow("printable report, directory in the way") << false << "payrep.html"
                                                            << "directory";
    QTest::newRow("schedule, read-only folder") << false << "tarvelo.html"
                                                << "readonly";
  }
  void pageThatCannotBeWrittenIsTold() {
    QFETCH(bool, refinance);
    QFETCH(QString, page);
    QFETCH(QString, way);
    // Root writes into a read-only folder, so that row could not fail.
    if (way == "readonly" && geteuid() == 0)
      QSKIP("root writes into a read-only folder");
    MainWindow& w = W();
    if (refinance) {
      QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
      TypeRefinanceExample(w);
    } else {
      Type(Find<QLineEdit>(w, names::kAmount), "600");
    }
    // Preparing the inputs must raise no error. Otherwise the count of one below could be met by
    // the wrong message.
    QVERIFY(P().errors.isEmpty());
    std::unique_ptr<FileSizeLimit> limit;
    std::unique_ptr<ReadOnlyDir> readOnly;
    if (way == "directory") {
      // Anything already under the page's name is removed first, because mkdir fails on an
      // existing name.
      QFile::remove(page);
      QVERIFY(QDir().mkdir(page));
    }
    if (way == "limit")
      limit = std::make_unique<FileSizeLimit>(20);
    if (way == "readonly")
      readOnly = std::make_unique<ReadOnlyDir>(QDir::currentPath());
    // The printable report is asked for with the fifth tool button and a print answer of
    // report.pdf. The other rows use the eighth button, the one that calculates and writes the
    // page.
    if (page == "payrep.html") {
      P().printAnswers = {Here("report.pdf")};
      QTest::mouseClick(Find<QToolButton>(w, names::kToolButton5), Qt::LeftButton);
    } else {
      QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    }
    limit.reset();
    readOnly.reset();
    QCOMPARE(ErrorMessages().size(), 1);
    QVERIFY2(ErrorMessages()[0].startsWith("Could not write " + page + ": "),
             qPrintable(ErrorMessages()[0]));
    // In the report row, the report that could not be written must not be printed. In the other
    // rows nothing was to be printed at all.
    QVERIFY(!QFile::exists("report.pdf")); // a report not written whole is not printed
  }

  void aFailedCalculationStillEndsQuietly() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "600");
    Type(Find<QLineEdit>(w, names::kExtraMonthly), "50");
    // A rate of -300 makes the schedule's calculation fail. The check below is that no error box
    // comes of it.
    Type(Find<EditCombo>(w, names::kRate), "-300"); // the schedule's root fails
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    QVERIFY(P().errors.isEmpty());
  }

  // ------------------------------------------------------------ help pages and links

  void helpPagesOpenInTheProgramsOwnWindowWithoutABrowser() {
    WriteFile("terms.html", "<html><head><title>Terms</title></head><body><p>Terms page</p>"
                            "<a href=\"help.html\">to the answers</a></body></html>");
    WriteFile("help.html",
              "<html><head><title>Answers</title></head><body><p>Answers page</p></body></html>");
    // The fake desktop refuses every address. The help page must then show in the program's own
    // window, after the desktop was asked once.
    P().desktopOpensUrls = false;
    MainWindow& w = W();
    Find<QAction>(w, names::kTD1)->trigger();
    QCOMPARE(P().opened,
             QList<QUrl>{QUrl::fromLocalFile(Here("terms.html"))}); // the desktop was asked first
    auto* help = Find<QWidget>(w, names::kHelpWindow);
    QVERIFY(help->isVisible());
    auto* browser = Find<QTextBrowser>(w, names::kHelpBrowser);
    auto* back = Find<QToolButton>(w, names::kHelpBack);
    auto* forward = Find<QToolButton>(w, names::kHelpForward);
    QCOMPARE(browser->source(), QUrl::fromLocalFile(Here("terms.html")));
    QVERIFY(!back->isEnabled());
    // The page's own link, followed from the keyboard.
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    QCOMPARE(browser->source(), QUrl::fromLocalFile(Here("help.html")));
    QVERIFY(browser->toPlainText().contains("Answers page"));
    // Back becomes usable only once there is a page to go back to. Forward becomes usable only
    // after Back was used.
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(browser->source(), QUrl::fromLocalFile(Here("terms.html")));
    QVERIFY(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(browser->source(), QUrl::fromLocalFile(Here("help.html")));
    // Q & A reuses the same window.
    Find<QAction>(w, names::kQA1)->trigger();
    // After the second command there is still exactly one help browser, so the window was reused
    // and not made again.
    QCOMPARE(w.findChildren<QTextBrowser*>(QLatin1String(names::kHelpBrowser)).size(), 1);
    QVERIFY(P().errors.isEmpty());
  }

  // With no copy of the pages on disk (a run from the build tree), the
  // pages carried in the program show in its own window, whose links lead
  // between them; the desktop, which cannot open them, is not asked.
  void helpPagesComeFromTheProgramWithNoFilesOnDisk_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("linkedPage");
    // Each row's page links to the other, so one row leads from help.html to terms.html and the
    // other the reverse way.
    QTest::newRow("Q & A") << "QA1"
                           << "help.html"
                           << "Questions and Answers"
                           << "terms.html";
    QTest::newRow("T & D") << "TD1"
                           << "terms.html"
                           << "Terms and Definitions"
                           << "help.html";
  }
  void helpPagesComeFromTheProgramWithNoFilesOnDisk() {
    QFETCH(QString, command);
    QFETCH(QString, page);
    QFETCH(QString, heading);
    QFETCH(QString, linkedPage);
    // The scratch directory holds no copy of the page, so the pages carried in the program's
    // resources must be used.
    QVERIFY(!QFile::exists(page));
    MainWindow& w = W();
    Find<QAction>(w, qPrintable(command))->trigger();
    // The desktop is not asked at all about resource pages.
    QVERIFY(P().opened.isEmpty());
    QCOMPARE(ErrorMessages(), QStringList());
    auto* browser = Find<QTextBrowser>(w, names::kHelpBrowser);
    QVERIFY(Find<QWidget>(w, names::kHelpWindow)->isVisible());
    QCOMPARE(browser->source(), QUrl("qrc:/help/" + page));
    QVERIFY2(browser->toPlainText().contains(heading),
             qPrintable(browser->toPlainText().left(200)));
    // The signal is raised directly, as a click on the link would. The relative name must resolve
    // to the resource page beside the current one.
    emit browser->anchorClicked(QUrl(linkedPage));
    QCOMPARE(browser->source(), QUrl("qrc:/help/" + linkedPage));
    QCOMPARE(ErrorMessages(), QStringList());
    // A resource that is not one of the pages is refused like a file elsewhere.
    emit browser->anchorClicked(QUrl("qrc:/i18n/tarvelo_de.qm"));
    QCOMPARE(browser->source(), QUrl("qrc:/help/" + linkedPage));
    QCOMPARE(ErrorMessages().size(), 1);
    QVERIFY2(ErrorMessages()[0].contains("not one of the help pages"),
             qPrintable(ErrorMessages()[0]));
  }

  // The pages' heading reads in a dark theme as in a light one: the text
  // under it differs from its background by a contrast ratio of 3 or more
  // (the least for large text in the Web Content Accessibility Guidelines).
  void helpHeadingContrastsInEitherTheme_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void helpHeadingContrastsInEitherTheme() {
    QFETCH(bool, dark);
    // The theme is the application's: it reaches every window.
    struct ThemeBack {
      QPalette day = QApplication::palette();
      ~ThemeBack() { QApplication::setPalette(day); }
    } themeBack;
    if (dark) {
      // QPalette's two-colour constructor takes the button colour, then the window colour. Text
      // and base are then set so the text is white on a dark field.
      QPalette night(QColor(0x35, 0x35, 0x35), QColor(0x25, 0x25, 0x25));
      night.setColor(QPalette::WindowText, Qt::white);
      night.setColor(QPalette::Text, Qt::white);
      night.setColor(QPalette::Base, QColor(0x25, 0x25, 0x25));
      QApplication::setPalette(night);
    }
    MainWindow& w = W();
    Find<QAction>(w, names::kQA1)->trigger();
    auto* browser = Find<QTextBrowser>(w, names::kHelpBrowser);
    // Waits until the help window is on screen, so the grab below paints real pixels.
    QVERIFY(QTest::qWaitForWindowExposed(browser->window()));
    QTextCursor heading = browser->document()->find("Questions and Answers");
    QVERIFY(!heading.isNull());
    // The rectangle runs from the cursor at the start of the heading's block to the cursor at the
    // end of the found text, and so covers the heading's line.
    const QRect line =
        browser->cursorRect(heading).united(browser->cursorRect(QTextCursor(heading.block())));
    const QImage picture = browser->viewport()->grab(line).toImage();
    QVERIFY(!picture.isNull());
    // The commonest colour is the background; the heading's letters are the
    // pixels that stand out from it, a good part of its line for bold text.
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        ++counts[picture.pixel(x, y)];
    // The search starts with the key 0. counts.value of an absent key is 0, so any colour present
    // beats it, and the most frequent colour wins.
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
      if (it.value() > counts.value(background))
        background = it.key();
    // Relative luminance as the guidelines define it: each sRGB channel is linearised, with a
    // linear part below 0.03928, then weighted 0.2126, 0.7152 and 0.0722.
    auto luminance = [](QRgb c) {
      auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    int standingOut = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
      const double a = luminance(it.key()), b = luminance(background);
      // Contrast ratio is (lighter + 0.05) / (darker + 0.05). White on black gives 1.05 / 0.05 =
      // 21. The background against itself gives 1, so it is never counted.
      if ((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 3)
        standingOut += it.value();
    }
    const int all = picture.width() * picture.height();
    // At least one pixel in twenty, 5 percent of the grabbed line, must stand out by a ratio of 3
    // or more.
    QVERIFY2(standingOut * 20 >= all, qPrintable(QString("%1 of %2").arg(standingOut).arg(all)));
  }

  void helpPagesOpenedByTheDesktopNeedNoWindow() {
    // The desktop is left to open pages here, so the file is handed to it and no help window is
    // made.
    WriteFile("terms.html", "<html><body>Terms</body></html>");
    MainWindow& w = W();
    Find<QAction>(w, names::kTD1)->trigger();
    QVERIFY(w.findChildren<QWidget*>(QLatin1String(names::kHelpWindow)).isEmpty());
    QVERIFY(P().errors.isEmpty());
  }

  // The help window, shown when the desktop cannot open the pages, reads by
  // the report viewer's rules: what a page names that is not a bounded
  // regular file in the help folder shows as a missing picture, at once.
  void helpPagesShowOnlyBoundedPicturesOfTheirFolder_data() {
    QTest::addColumn<QString>("source");
    // /dev/zero never ends, and reading pipe.png would block until something writes to it. A
    // reader that opened either one would run long or hang, which the two-second check catches.
    QTest::newRow("endless device") << "/dev/zero";
    QTest::newRow("named pipe in the folder") << "pipe.png";
    QTest::newRow("file link to a device") << "file:///dev/zero";
  }
  void helpPagesShowOnlyBoundedPicturesOfTheirFolder() {
    QFETCH(QString, source);
    // The named pipe exists in every row, so the folder holds a non-regular file even when the
    // page names something else.
    QVERIFY(::mkfifo("pipe.png", 0600) == 0);
    WriteFile("terms.html", "<html><body><p>Terms page</p><img src=\"" + source.toUtf8() +
                                "\" width=\"20\"></body></html>");
    P().desktopOpensUrls = false;
    MainWindow& w = W();
    QElapsedTimer clock;
    clock.start();
    Find<QAction>(w, "TD1")->trigger();
    auto* browser = Find<QTextBrowser>(w, "HelpBrowser");
    // Grabbing paints the page, and painting asks the browser for the picture again.
    browser->grab(); // painting asks for the picture too
    // Triggering, loading and painting together must stay under 2000 milliseconds.
    QVERIFY(clock.elapsed() < 2000);
    QVERIFY(browser->toPlainText().contains("Terms page"));
    QVERIFY(P().errors.isEmpty());
  }

  // A page too big to be ours, or not a regular file, is refused and told;
  // links lead only to help pages, or to the web and mail by the desktop.
  void helpWindowRefusesWhatIsNotAHelpPage_data() {
    QTest::addColumn<QString>("link");
    // Only the web and mail rows reach the desktop. Since the fake desktop refuses, they too end
    // in a message.
    QTest::addColumn<bool>("toDesktop"); // handed to the desktop (which cannot open it here)
    QTest::addColumn<QString>("told");   // part of the error message
    QTest::newRow("device") << "file:///dev/zero" << false << "not one of the help pages";
    QTest::newRow("pipe page") << "pipe.html" << false << "Not a regular file";
    QTest::newRow("oversized page") << "big.html" << false << "too large";
    QTest::newRow("missing page") << "missing.html" << false << "help page";
    QTest::newRow("page elsewhere") << "sub/other.html" << false << "not one of the help pages";
    QTest::newRow("script") << "javascript:alert(1)" << false << "not followed";
    QTest::newRow("windows share") << "smb://host/share/x" << false << "not followed";
    QTest::newRow("sftp") << "sftp://host/x" << false << "not followed";
    // An http address with no host is not sent to the desktop like a web link.
    QTest::newRow("web without host") << "http:/x" << false << "not followed";
    QTest::newRow("web") << "https://example.com/rates" << true << "could not open";
    QTest::newRow("mail") << "mailto:help@example.com" << true << "could not open";
  }
  void helpWindowRefusesWhatIsNotAHelpPage() {
    QFETCH(QString, link);
    QFETCH(bool, toDesktop);
    QFETCH(QString, told);
    QVERIFY(::mkfifo("pipe.html", 0600) == 0);
    // 2 << 20 is 2,097,152 bytes. This page is reached only by a link.
    WriteFile("big.html", QByteArray(2 << 20, 'x'));
    QVERIFY(QDir().mkdir("sub"));
    WriteFile("sub/other.html", "<html><body>Other</body></html>");
    WriteFile("terms.html", "<html><body><p>Terms page</p></body></html>");
    P().desktopOpensUrls = false;
    MainWindow& w = W();
    Find<QAction>(w, "TD1")->trigger();
    auto* browser = Find<QTextBrowser>(w, "HelpBrowser");
    const QUrl page = browser->source();
    // The first page was offered to the desktop, so the record is cleared, leaving only what the
    // link causes.
    P().opened.clear();
    QElapsedTimer clock;
    clock.start();
    emit browser->anchorClicked(QUrl(link));
    QVERIFY(clock.elapsed() < 2000);
    // Whatever the link, the browser stays on the page it had and its text stays in view.
    QCOMPARE(browser->source(), page);
    QVERIFY(browser->toPlainText().contains("Terms page"));
    QCOMPARE(P().opened.size(), toDesktop ? 1 : 0);
    QCOMPARE(ErrorMessages().size(), 1);
    QVERIFY2(ErrorMessages()[0].contains(told), qPrintable(ErrorMessages()[0]));
    // Only what was handed to the desktop is the desktop's failure.
    QCOMPARE(ErrorMessages()[0].contains("desktop"), toDesktop);
  }

  // The first help page itself, when the desktop cannot open it.
  void helpPagesThatAreNotFilesOfBoundedSizeAreRefused_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("oversized") << "big";
  }
  // The first page itself is a pipe, or 65 << 20 = 68,157,440 bytes of blanks. It is offered to
  // the desktop first, and the desktop refuses it.
  void helpPagesThatAreNotFilesOfBoundedSizeAreRefused() {
    QFETCH(QString, what);
    if (what == "pipe")
      QVERIFY(::mkfifo("terms.html", 0600) == 0);
    else
      WriteFile("terms.html", QByteArray(65 << 20, ' '));
    P().desktopOpensUrls = false;
    MainWindow& w = W();
    QElapsedTimer clock;
    clock.start();
    Find<QAction>(w, "TD1")->trigger();
    QVERIFY(clock.elapsed() < 2000);
    // A page that cannot be read opens no help window.
    QVERIFY(w.findChildren<QWidget*>("HelpWindow").isEmpty());
    QCOMPARE(ErrorMessages().size(), 1);
    // The desktop's failure is told, with the reason the page could not be shown in the window
    // added.
    QVERIFY2(ErrorMessages()[0].startsWith("The desktop could not open "),
             qPrintable(ErrorMessages()[0]));
    QVERIFY2(ErrorMessages()[0].contains(what == "pipe" ? "Not a regular file" : "too large"),
             qPrintable(ErrorMessages()[0]));
  }

  void linksNobodyCanOpenAreTold_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("address");
    QTest::newRow("banner link") << "pictureFrame1"
                                 << "https://example.com/rates";
  }
  void linksNobodyCanOpenAreTold() {
    QFETCH(QString, command);
    QFETCH(QString, address);
    // A 40 by 20 banner picture, with a text file whose line is the address the banner leads to.
    WriteBanner("kyr3.bmp", QSize(40, 20));
    WriteFile("kyr1.txt", "https://example.com/rates\r\n");
    P().desktopOpensUrls = false;
    MainWindow& w = W();
    if (command == "QA1") {
      address = QUrl::fromLocalFile(Here("help.html")).toDisplayString();
      Find<QAction>(w, names::kQA1)->trigger();
    } else {
      // Clicking the banner hands its address to the desktop, which refuses it here.
      QTest::mouseClick(Find<QWidget>(w, names::kPictureFrame1), Qt::LeftButton);
    }
    // Exactly one message, naming the address and ending with a full stop. No help window is
    // opened as a fallback for a web address.
    QCOMPARE(ErrorMessages(), QStringList{"The desktop could not open " + address + "."});
    QVERIFY(w.findChildren<QWidget*>(QLatin1String(names::kHelpWindow)).isEmpty());
  }

  // ------------------------------------------------------------ read-back cue

  void fieldsTellHowTheirTextIsRead_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // An empty note means the field's text reads as it shows, and no cue may appear.
    QTest::addColumn<QString>("note"); // empty: no cue
    // The three hint texts are for decimal fields under a point, decimal fields under a comma, and
    // whole-number fields.
    const QString point = "type digits with one '.', no thousands separators, no % or $";
    const QString comma = "type digits with one ',', no thousands separators, no % or $";
    const QString whole = "type a whole number: digits only, no thousands separators, no % or $";
    // The note quotes the number the text is read as. "250,000" gives 250, "6.5 " and "6.5%" both
    // give 65, "$250" gives 0 and "12abc" gives 12.
    QTest::newRow("thousands separator") << false << "amount"
                                         << "250,000"
                                         << "Read as 250 \u2014 " + point;
    QTest::newRow("trailing blank") << false << "rate"
                                    << "6.5 "
                                    << "Read as 65 \u2014 " + point;
    QTest::newRow("percent sign") << false << "o_rate"
                                  << "6.5%"
                                  << "Read as 65 \u2014 " + point;
    QTest::newRow("dollar sign") << false << "n_closing"
                                 << "$250"
                                 << "Read as 0 \u2014 " + point;
    QTest::newRow("letters") << false << "o_pmi"
                             << "12abc"
                             << "Read as 12 \u2014 " + point;
    QTest::newRow("read whole") << false << "amount"
                                << "250000.50"
                                << "";
    // An exponent is read whole, so it raises no cue.
    QTest::newRow("exponent read whole") << false << "n_amount"
                                         << "2.5e5"
                                         << "";
    QTest::newRow("empty") << false << "extraMonthly"
                           << ""
                           << "";
    // 1e5000 is beyond what a double holds, so the note says calculations stop instead of quoting
    // a number.
    QTest::newRow("too large to hold")
        << false << "amount"
        << "1e5000"
        << "Too large a number to hold \u2014 calculations with it stop; "
           "type a smaller number";
    // Term, current balance and payments made take whole numbers. "30.5" is read as 30 and "1,000"
    // as 1.
    QTest::newRow("whole term with a point") << false << "term"
                                             << "30.5"
                                             << "Read as 30 \u2014 " + whole;
    QTest::newRow("whole balance") << false << "currBalance"
                                   << "1,000"
                                   << "Read as 1 \u2014 " + whole;
    QTest::newRow("payments made blank") << false << "o_payments_made"
                                         << "12 "
                                         << "Read as 12 \u2014 " + whole;
    // Comma rows run under a German locale. A comma decimal reads whole, and so does a plain point
    // rate. A point used to group thousands there is read at its place, so "250.000,00" is read as
    // 250000.
    QTest::newRow("comma read whole") << true << "amount"
                                      << "250000,50"
                                      << "";
    QTest::newRow("point still read whole") << true << "rate"
                                            << "6.5"
                                            << "";
    QTest::newRow("comma: dotted thousands") << true << "amount"
                                             << "250.000,00"
                                             << "Read as 250000 \u2014 " + comma;
  }
  void fieldsTellHowTheirTextIsRead() {
    QFETCH(bool, comma);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, note);
    // The German locale becomes the default before the window is made, so the window reads under
    // it from the start.
    if (comma)
      QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MainWindow& w = W();
    // Fields starting with o_ and n_ belong to refinance mode and are shown only after switching
    // to it.
    if (field.startsWith("o_") || field.startsWith("n_"))
      QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
    QWidget* control = Find<QWidget>(w, qPrintable(field));
    const QString ownTip = control->toolTip();
    // Each field has a cue action named after it with _readback added.
    auto* warning = Find<QAction>(w, qPrintable(field + "_readback"));
    Type(control, text);
    QCOMPARE(warning->isVisible(), !note.isEmpty());
    // While a cue shows, the field's own tooltip gives way to the note. Otherwise it keeps the
    // tooltip it had.
    QCOMPARE(control->toolTip(), note.isEmpty() ? ownTip : note);
    if (!note.isEmpty())
      QCOMPARE(warning->toolTip(), note);
    // Mended, the field's own tooltip comes back.
    Type(control, "7");
    QVERIFY(!warning->isVisible());
    QCOMPARE(control->toolTip(), ownTip);
  }

  void everyNumberFieldHasItsCue() {
    MainWindow& w = W();
    // Nineteen number fields across both modes. Each one's cue must exist, start hidden, and carry
    // text.
    for (const char* field :
         {names::kTerm, names::kRate, names::kAmount, names::kCurrBalance, names::kExtraMonthly,
          names::kExtraAnnual, names::kOTerm, names::kORate, names::kOAmount, names::kOPayment,
          names::kOPmi, names::kOPaymentsMade, names::kNTerm, names::kNRate, names::kNAmount,
          names::kNPayment, names::kNPmi, names::kNDownpayment, names::kNClosing}) {
      auto* warning = Find<QAction>(w, qPrintable(QString(field) + "_readback"));
      QVERIFY2(!warning->isVisible(), field);
      QVERIFY2(!warning->text().isEmpty(), field);
    }
  }

  // A text assigned by the program (an opened file) is told as well.
  void openedTextsAreToldToo() {
    // The term "30" reads whole, while "6.5%" and "250,000" do not. Opening sets the texts without
    // any typing.
    WriteFile("loan.mtg", "30\r\n6.5%\r\n250,000\r\n\x1a");
    MainWindow& w = W();
    P().openAnswers = {Here("loan.mtg")};
    Find<QAction>(w, names::kOpen1)->trigger();
    QVERIFY(Find<QAction>(w, names::kRateReadback)->isVisible());
    QVERIFY(Find<QAction>(w, names::kAmountReadback)->isVisible());
    QVERIFY(!Find<QAction>(w, names::kTermReadback)->isVisible());
  }

  // ------------------------------------------------------------ stale page

  void stalePageBarFollowsTheInputs() {
    MainWindow& w = W();
    auto* bar = Find<QWidget>(w, names::kStalePageBar);
    auto* amount = Find<QLineEdit>(w, names::kAmount);
    QVERIFY(!bar->isVisible());
    // Inputs change before any Calculate, and with no page there is nothing to be out of date.
    Type(amount, "600"); // no computed page yet
    QVERIFY(!bar->isVisible());
    // The eighth tool button calculates and writes tarvelo.html. Its bytes are kept to prove later
    // edits leave the page alone.
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    const QByteArray page = FileBytes("tarvelo.html");
    QVERIFY(!bar->isVisible());
    Type(amount, "700");
    QVERIFY(bar->isVisible());
    QCOMPARE(FileBytes("tarvelo.html"), page); // the page is untouched
    QVERIFY(!Find<QLabel>(w, names::kStalePageIcon)->pixmap().isNull());
    QVERIFY(!Find<QLabel>(w, names::kStalePageText)->text().isEmpty());
    // The bar hides again when the inputs match the ones the page was made from. It compares
    // inputs, not a flag set by any edit.
    Type(amount, "600"); // back to what the page came from
    QVERIFY(!bar->isVisible());
    // The Canadian check box is one of the schedule's inputs, so toggling it makes the page out of
    // date.
    QTest::mouseClick(Find<QCheckBox>(w, names::kCanadian), Qt::LeftButton);
    QVERIFY(bar->isVisible());
    // The bar's own Calculate brings the page up to date.
    QTest::mouseClick(Find<QPushButton>(w, names::kStalePageCalculate), Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    // The bar's Calculate writes the page again, and the amount now differs from the one behind
    // the old page.
    QVERIFY(FileBytes("tarvelo.html") != page);
    // A field the schedule does not read changes nothing.
    Type(Find<QLineEdit>(w, names::kPaymentTxt), "1");
    QVERIFY(!bar->isVisible());
  }

  // New clears the inputs the schedule was made from: the schedule stays in
  // view, marked out of date whatever is typed next, until Calculate.
  void stalePageBarIsClearedByNewOpenAndModeSwitch_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("stale");
    // After New the bar stays and keeps showing through the next edit. After Open or a mode switch
    // it is gone and stays gone.
    QTest::newRow("New") << "New1" << true;
    QTest::newRow("Open") << "Open1" << false;
    QTest::newRow("mode switch") << "radio_refinance" << false;
  }
  void stalePageBarIsClearedByNewOpenAndModeSwitch() {
    QFETCH(QString, command);
    QFETCH(bool, stale);
    // Opening this file makes the Open row load new inputs.
    WriteFile("loan.mtg", "15\r\n7\r\n800\r\n\x1a");
    MainWindow& w = W();
    auto* bar = Find<QWidget>(w, names::kStalePageBar);
    Type(Find<QLineEdit>(w, names::kAmount), "600");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    Type(Find<QLineEdit>(w, names::kAmount), "700");
    QVERIFY(bar->isVisible());
    // The open answer is needed only by the Open row. In the other rows it is never asked for.
    P().openAnswers = {Here("loan.mtg")};
    if (command == "radio_refinance")
      QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
    else
      Find<QAction>(w, qPrintable(command))->trigger();
    QCOMPARE(bar->isVisible(), stale);
    Type(Find<QLineEdit>(w, names::kExtraMonthly), "5");
    QCOMPARE(bar->isVisible(), stale);
    if (stale) {
      QTest::mouseClick(Find<QPushButton>(w, names::kStalePageCalculate), Qt::LeftButton);
      QVERIFY(!bar->isVisible());
    }
  }

  void stalePageBarWatchesTheComparisonsInputs() {
    MainWindow& w = W();
    auto* bar = Find<QWidget>(w, names::kStalePageBar);
    QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
    TypeRefinanceExample(w);
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    Type(Find<QLineEdit>(w, names::kOPmi), "5");
    QVERIFY(bar->isVisible());
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    QVERIFY(!bar->isVisible());
  }

  // ------------------------------------------------------------ change rule

  // Typing a selected character over with itself leaves the text as it was and
  // raises no change: the payment typed by hand into the loan's payment field
  // is not recomputed. Typing a different character does recompute it.
  void keystrokeThatKeepsTheTextRaisesNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("payment");
    // Loan fields drive paymentTxt, original-loan fields drive o_payment, and new-loan fields
    // drive n_payment. Payments made also drives paymentTxt.
    for (const char* field : {names::kTerm, names::kRate, names::kAmount})
      QTest::newRow(field) << field << "paymentTxt";
    QTest::newRow("o_payments_made") << "o_payments_made"
                                     << "paymentTxt";
    for (const char* field : {names::kOTerm, names::kORate, names::kOAmount})
      QTest::newRow(field) << field << "o_payment";
    for (const char* field : {names::kNTerm, names::kNRate, names::kNAmount})
      QTest::newRow(field) << field << "n_payment";
  }
  void keystrokeThatKeepsTheTextRaisesNothing() {
    QFETCH(QString, field);
    QFETCH(QString, payment);
    MainWindow& w = W();
    // All three amounts are set, so each mode has a payment that a real change would recompute.
    for (const char* amount : {names::kAmount, names::kOAmount, names::kNAmount})
      Type(Find<QLineEdit>(w, amount), "900");
    QWidget* control = Find<QWidget>(w, qPrintable(field));
    // Payments made is given "12", so its first character can be retyped and then changed to "2".
    if (field == "o_payments_made")
      Type(control, "12");
    auto* paid = Find<QLineEdit>(w, qPrintable(payment));
    // A payment typed by hand. It stays only if no change was raised.
    Type(paid, "7");
    RetypeSelection(control, 0, 1);
    QCOMPARE(paid->text(), QString("7"));
    // The first character is replaced by '2', a different character in every row's text, so the
    // payment must be recomputed.
    EditOf(control)->setSelection(0, 1);
    QTest::keyClick(EditOf(control), Qt::Key_2);
    QVERIFY(paid->text() != QString("7"));
  }

  void retypingTheSameTermKeepsThePaymentsMade() {
    MainWindow& w = W();
    auto* made = Find<EditCombo>(w, names::kOPaymentsMade);
    // Retypes the second character of the original term. The list of payments made must keep its
    // choice of "0" and its 361 entries.
    RetypeSelection(Find<EditCombo>(w, names::kOTerm), 1, 1);
    QCOMPARE(made->Text(), QString("0"));
    QCOMPARE(made->count(), 361);
  }

  void retypingAnInvalidNewTermIsToldOnce() {
    MainWindow& w = W();
    auto* term = Find<EditCombo>(w, names::kNTerm);
    // "x" is not a valid new term, and one message bar line is told. Retyping the same "x" must
    // not tell it again.
    Type(term, "x");
    QCOMPARE(P().messageBarLines.size(), 1);
    RetypeSelection(term, 0, 1);
    QCOMPARE(P().messageBarLines.size(), 1);
    QVERIFY(P().errors.isEmpty());
  }

  void retypingTheSameAmountLeavesAnEmptiedBalanceEmpty() {
    MainWindow& w = W();
    auto* balance = Find<QLineEdit>(w, names::kCurrBalance);
    Type(Find<QLineEdit>(w, names::kAmount), "900");
    // Emptying the balance by hand. Retyping the "0" at index 2 of "900" is no change to the
    // amount, so the balance must not be filled from it.
    Type(balance, "");
    RetypeSelection(Find<QLineEdit>(w, names::kAmount), 2, 1);
    QCOMPARE(balance->text(), QString());
  }

  // ------------------------------------------------------------ field texts in the pages

  void fieldTextsGoIntoPagesOneBytePerCharacter() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "600");
    // setText puts U+00E9 in without typing. The checks then follow it into the saved file and the
    // pages.
    Find<QLineEdit>(w, names::kCurrBalance)->setText(QString::fromUtf8("5\u00e9"));
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    P().printAnswers = {Here("report.pdf")};
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton5), Qt::LeftButton);
    P().saveAnswers = {Here("loan.mtg")};
    Find<QAction>(w, names::kSaveAs1)->trigger();
    // The saved file holds the single Latin-1 byte 0xE9 after the 5, on its own line.
    QVERIFY(FileBytes("loan.mtg").contains("\r\n5\xe9\r\n"));
    for (const char* page : {"tarvelo.html", "payrep.html"}) {
      const QByteArray bytes = FileBytes(page);
      QVERIFY2(bytes.contains("5\xe9"), page);
      // The UTF-8 pair C3 A9 must not appear in either page.
      QVERIFY2(!bytes.contains("5\xc3\xa9"), page);
    }
  }

  // ------------------------------------------------------------ decimal comma

  void everyRateListEntryGivesThePaymentOfThePointUnderAComma() {
    // Under the German locale the rate list shows comma decimals. Each entry must give the same
    // payment as the same rate written with a point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MainWindow& w = W();
    auto* rate = Find<EditCombo>(w, names::kRate);
    auto* payment = Find<QLineEdit>(w, names::kPaymentTxt);
    Type(Find<QLineEdit>(w, names::kAmount), "250000");
    // Picks the first entry through the list. Down then steps through the others one at a time.
    ChooseFromList(rate, rate->itemText(0));
    for (int i = 0; i < rate->count(); ++i) {
      if (i > 0)
        QTest::keyClick(rate, Qt::Key_Down);
      const QString entry = rate->itemText(i);
      QVERIFY2(entry.contains(','), qPrintable(entry));
      QCOMPARE(rate->Text(), entry);
      QString pointed = entry;
      pointed.replace(',', '.');
      // The expected payment is reckoned from the entry with its comma turned into a point, a 30
      // year term and 250000, then formatted with a comma as the field shows it.
      const double underC = tarvelo::LoanPayment(pointed.toStdString(), false, "30", "250000", '.');
      QCOMPARE(payment->text(), QString::fromStdString(tarvelo::FormatReal("%2.2f", underC, ',')));
    }
  }

  void refinanceAnalysisReadsCommaPaymentsWhole() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MainWindow& w = W();
    QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
    TypeRefinanceExample(w);
    // Comma payments must be read whole. The totals 720,00 and 600,00 are 12 times 60,00 and
    // 50,00, their difference is 120,00, and the monthly saving is 60,00 - 50,00 = 10,00.
    Type(Find<QLineEdit>(w, names::kOPayment), "60,00");
    Type(Find<QLineEdit>(w, names::kNPayment), "50,00");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    const QByteArray page = FileBytes("refi.html");
    QVERIFY2(
        page.contains("<tr><th>Total Payments<td align=center>$ 720,00<td align=center>$ 600,00"
                      "<td align=center>$ 120,00"),
        page.constData());
    QVERIFY(page.contains("<tr><td><b>Monthly Savings: $ 10,00"));
  }

  // ------------------------------------------------------------ misread input

  // The message bar names a field read differently from what it shows, and
  // its button sets the field to the number meant. `fixed` empty: there is no
  // number to put in, and the button takes the keyboard to the field.
  void misreadInputIsToldWithItsFix_data() {
    // Each row gives the text typed, the message bar's sentence, the fix button's label, and what
    // the fix puts in the field. An empty sentence means no bar at all.
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("percent sign") << false << "rate"
                                  << "6.5%"
                                  << "Interest rate is read as 65 %"
                                  << "Use 6.5"
                                  << "6.5";
    QTest::newRow("blanks around") << false << "rate"
                                   << " 6.5 "
                                   << "Interest rate is read as 65 %"
                                   << "Use 6.5"
                                   << "6.5";
    QTest::newRow("thousands separator") << false << "amount"
                                         << "250,000"
                                         << "Loan amount is read as 250"
                                         << "Use 250000"
                                         << "250000";
    // The sentence quotes the number the rule gives, which can lie far from the text: "$30" in the
    // term is told as read as 48.
    QTest::newRow("dollar sign in the term") << false << "term"
                                             << "$30"
                                             << "Term of loan is read as 48"
                                             << "Use 30"
                                             << "30";
    QTest::newRow("negative rate") << false << "rate"
                                   << "-5"
                                   << "Interest rate is negative: read as -5 %"
                                   << "Use 5"
                                   << "5";
    QTest::newRow("negative amount") << false << "amount"
                                     << "-1000.5"
                                     << "Loan amount is negative: read as -1000.5"
                                     << "Use 1000.5"
                                     << "1000.5";
    // An empty rate has no number to put in, so the button only takes the keyboard to the field.
    QTest::newRow("empty rate with an amount") << false << "rate"
                                               << ""
                                               << "Interest rate is empty: read as 0 %"
                                               << "Go to the field"
                                               << "";
    QTest::newRow("letters") << false << "extraMonthly"
                             << "12abc"
                             << "Additional monthly payment is read as 12"
                             << "Go to the field"
                             << "";
    QTest::newRow("regional comma, dotted thousands") << true << "amount"
                                                      << "250.000,50"
                                                      << "Loan amount is read as 250000"
                                                      << "Use 250000,50"
                                                      << "250000,50";
    // Under a region that groups thousands with a point, the rule reads the point as a decimal
    // point: the amount meant is a thousand times what is read.
    QTest::newRow("regional grouping read as a point") << true << "amount"
                                                       << "300.000"
                                                       << "Loan amount is read as 300"
                                                       << "Use 300000"
                                                       << "300000";
    QTest::newRow("a rate with a point under a comma region is what it says") << true << "rate"
                                                                              << "7.125"
                                                                              << ""
                                                                              << ""
                                                                              << "";
    // A term of 360 years is taken for months, and 30 is offered, which is 360 / 12. The original
    // term of 100 gets no offer.
    QTest::newRow("term in months") << false << "term"
                                    << "360"
                                    << "Term of loan is 360 years \u2014 did you mean 30 years?"
                                    << "Use 30"
                                    << "30";
    QTest::newRow("original term in months")
        << false << "o_term"
        << "100"
        << "Original term of loan is 100 years: the term is counted in years"
        << "Go to the field"
        << "";
    QTest::newRow("new loan's rate") << false << "n_rate"
                                     << "7 %"
                                     << "New interest rate is read as 7 %"
                                     << "Use 7"
                                     << "7";
  }
  void misreadInputIsToldWithItsFix() {
    QFETCH(bool, comma);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, line);
    QFETCH(QString, button);
    QFETCH(QString, fixed);
    if (comma)
      QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MainWindow& w = W();
    // Fields starting with n_ or o_ exist only in refinance mode.
    const bool refinance = field.startsWith("n_") || field.startsWith("o_");
    if (refinance)
      QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
    // Every other field read as shown; the balance no longer follows the amount.
    Type(w.findChild<QWidget*>(refinance ? "n_amount" : "amount"), "1000");
    if (refinance)
      Type(w.findChild<QWidget*>("o_amount"), "1000");
    else
      Type(Find<QLineEdit>(w, names::kCurrBalance), "900");
    auto* bar = Find<QWidget>(w, names::kMisreadLine);
    QVERIFY(!bar->isVisible());
    QWidget* control = Find<QWidget>(w, qPrintable(field));
    Type(control, text);
    // Rows with no sentence end here, after proving the bar stayed hidden.
    if (line.isEmpty()) {
      QVERIFY(!bar->isVisible());
      return;
    }
    QVERIFY(bar->isVisible());
    QCOMPARE(Find<QLabel>(w, names::kMisreadText)->text(), line);
    auto* fix = Find<QToolButton>(w, names::kMisreadFix);
    QCOMPARE(fix->text(), button);
    QTest::mouseClick(fix, Qt::LeftButton);
    // With no number to put in, the button leaves the text as typed and moves focus to the field
    // or its editor.
    if (fixed.isEmpty()) {
      QCOMPARE(EditOf(control)->text(), text);
      QVERIFY(w.focusWidget() == control || w.focusWidget() == EditOf(control));
      return;
    }
    QCOMPARE(EditOf(control)->text(), fixed);
    QVERIFY(!bar->isVisible());
    // The fix counts as typed: the payment follows it.
    if (field == "rate" || field == "amount") {
      const tarvelo::ScheduleInput in = w.Schedule().Fields(true);
      const char sep = comma ? ',' : '.';
      QCOMPARE(Find<QLineEdit>(w, names::kPaymentTxt)->text(),
               QString::fromStdString(tarvelo::FormatReal(
                   "%2.2f", tarvelo::LoanPayment(in.rate, false, in.term, in.amount, sep), sep)));
    }
  }

  // Every field misread is named; the other mode's fields are not.
  void misreadLineNamesEachFieldInSight() {
    MainWindow& w = W();
    // "250,000" in the amount also reaches the current balance, which follows the amount and is
    // read as a whole number.
    Type(Find<QLineEdit>(w, names::kAmount), "250,000");
    Type(Find<EditCombo>(w, names::kRate), "6.5%");
    // The balance follows the amount, and is a whole number field.
    QCOMPARE(Find<QLabel>(w, names::kMisreadText)->text(),
             QString("Interest rate is read as 65 %; Loan amount is read as 250; "
                     "Current balance is read as 250"));
    // With several fields misread, one button fixes them all.
    QCOMPARE(Find<QToolButton>(w, names::kMisreadFix)->text(), QString("Use the numbers meant"));
    QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
    // In refinance mode the schedule fields are out of sight, and the line is hidden. Going back
    // shows it again for the fix below.
    QVERIFY(!Find<QWidget>(w, names::kMisreadLine)->isVisible());
    QTest::mouseClick(Find<QRadioButton>(w, names::kRadioTarvelo), Qt::LeftButton);
    QTest::mouseClick(Find<QToolButton>(w, names::kMisreadFix), Qt::LeftButton);
    QCOMPARE(Find<EditCombo>(w, names::kRate)->Text(), QString("6.5"));
    QCOMPARE(Find<QLineEdit>(w, names::kAmount)->text(), QString("250000"));
    QCOMPARE(Find<QLineEdit>(w, names::kCurrBalance)->text(), QString("250000"));
    QVERIFY(!Find<QWidget>(w, names::kMisreadLine)->isVisible());
  }

  void misreadInputPicture() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "250000");
    Type(Find<EditCombo>(w, names::kRate), "6.5%");
    // mkpath creates the folder and any missing parents. The picture shows the message bar raised
    // by "6.5%".
    QVERIFY(QDir().mkpath(TARVELO_SCREENSHOT_DIR));
    QVERIFY(w.grab().save(QStringLiteral(TARVELO_SCREENSHOT_DIR "/misread-input.png")));
  }

  // ------------------------------------------------------------ half-done states

  // After New the schedule is gone: Export says so before any dialog, until
  // the next Calculate.
  void afterNewThereIsNoScheduleToExport() {
    MainWindow& w = W();
    Type(Find<QLineEdit>(w, names::kAmount), "600");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    Find<QAction>(w, names::kNew1)->trigger();
    // New leaves the old page in view, marked out of date.
    QVERIFY(Find<QWidget>(w, names::kStalePageBar)->isVisible());
    P().csvAnswers = {Here("after-new.csv")};
    Find<QAction>(w, names::kExportCsv1)->trigger();
    // Export refuses before any dialog. The exact message is checked, csvProposed stays empty, and
    // no file appears.
    QCOMPARE(ErrorMessages(), QStringList{"There is no schedule to export: File > New cleared it; "
                                          "calculate first."});
    QVERIFY(P().csvProposed.isEmpty());
    QVERIFY(!QFile::exists("after-new.csv"));
    Type(Find<QLineEdit>(w, names::kAmount), "700");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    Find<QAction>(w, names::kExportCsv1)->trigger();
    // The second export adds no error to the one from the refused export, and it writes a CSV
    // starting with its header.
    QCOMPARE(P().errors.size(), 1);
    QVERIFY(FileBytes("after-new.csv").startsWith("Year,Month,"));
  }

  // A Calculate refused or stopped part-way says why in the message bar; the
  // next one that gets through takes the sentence away.
  void stoppedCalculationSaysWhy_data() {
    // Each entry is a field name and a text joined by '='. section splits at the first '=', so a
    // text may itself hold one.
    QTest::addColumn<QStringList>("fields"); // name=text
    QTest::addColumn<QString>("message");
    // A term of 1001 is over the limit and is refused before any calculation.
    QTest::newRow("term over 1,000 years")
        << QStringList{"amount=1000", "term=1001"}
        << "The schedule was not calculated: the term is over 1,000 years.";
    // A balance of two thousand million at 99 percent over 1000 years grows past what a double
    // holds, and the calculation stops part-way.
    QTest::newRow("balance that grows past any number")
        << QStringList{"term=1000", "rate=99", "amount=1", "currBalance=2000000000"}
        << "The schedule was not calculated: Floating point overflow.";
  }
  void stoppedCalculationSaysWhy() {
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    MainWindow& w = W();
    for (const QString& field : fields)
      Type(w.findChild<QWidget*>(field.section('=', 0, 0)), field.section('=', 1));
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    auto* bar = Find<QStatusBar>(w, names::kStatusBar1);
    // The status bar carries the sentence, and no error box is shown.
    QCOMPARE(bar->currentMessage(), message);
    QVERIFY(P().errors.isEmpty()); // a command's own failure stays out of a box, as before
    // and reaches a desktop nobody watches (a scripted run prints it)
    QCOMPARE(P().messageBarLines.size(), 1);
    QCOMPARE(P().messageBarLines[0].message, message);
    // Valid inputs make the next Calculate get through, which must clear the sentence.
    Type(Find<EditCombo>(w, names::kTerm), "30");
    Type(Find<EditCombo>(w, names::kRate), "8");
    Type(Find<QLineEdit>(w, names::kAmount), "1000");
    Type(Find<QLineEdit>(w, names::kCurrBalance), "1000");
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    QCOMPARE(bar->currentMessage(), QString());
  }

  // ------------------------------------------------------------ unsaved inputs

  // The caption keeps its form until the loan's texts differ from the file's.
  void captionMarksUnsavedInputs() {
    WriteFile("loan.mtg", kLoanFile);
    MainWindow& w = W();
    auto* amount = Find<QLineEdit>(w, names::kAmount);
    // A fresh window holds what New leaves, so the caption has no mark.
    QCOMPARE(w.windowTitle(), QString("Loan Tarvelo - Untitled"));
    QVERIFY(!w.isWindowModified());
    Type(amount, "900");
    QVERIFY(w.isWindowModified());
    QCOMPARE(w.windowTitle(), QString("Loan Tarvelo - Untitled[*]"));
    // An empty amount matches New's inputs again, and the mark goes away. The caption compares
    // texts, not whether anything was typed.
    Type(amount, ""); // back to what New left
    QVERIFY(!w.isWindowModified());
    QCOMPARE(w.windowTitle(), QString("Loan Tarvelo - Untitled"));
    P().openAnswers = {Here("loan.mtg")};
    Find<QAction>(w, names::kOpen1)->trigger();
    QVERIFY(!w.isWindowModified());
    QCOMPARE(w.windowTitle(), "Loan Tarvelo - " + Here("loan.mtg"));
    Type(Find<QLineEdit>(w, names::kExtraMonthly), "5");
    QVERIFY(w.isWindowModified());
    // Save needs no dialog here, since the document was opened from loan.mtg.
    Find<QAction>(w, names::kSave1)->trigger();
    QVERIFY(!w.isWindowModified());
    QCOMPARE(w.windowTitle(), "Loan Tarvelo - " + Here("loan.mtg"));
    // A field the file does not hold changes nothing.
    Type(Find<QLineEdit>(w, names::kPaymentTxt), "1");
    QVERIFY(!w.isWindowModified());
  }

  // New, Open, Exit and closing the window ask first when the inputs are not
  // saved: Save saves (and goes on only once saved), Discard goes on, Cancel
  // stops.
  void unsavedInputsAreAskedAbout_data() {
    using Choice = tarvelo::Platform::SaveChoice;
    // Five rows for each of the four commands, twenty rows in all. The choice value 0 in the first
    // row is never used, because nothing unsaved means nothing is asked.
    QTest::addColumn<QString>("command"); // New, Open, Exit, Close
    QTest::addColumn<bool>("typed");      // the inputs differ from the file's
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("saveDialogAnswered");
    QTest::addColumn<bool>("goesOn");
    for (const char* command : {"New", "Open", "Exit", "Close"}) {
      const QString c = command;
      QTest::newRow(qPrintable(c + ": saved already")) << c << false << 0 << false << true;
      QTest::newRow(qPrintable(c + ": Save")) << c << true << int(Choice::Save) << true << true;
      QTest::newRow(qPrintable(c + ": Save, dialog cancelled"))
          << c << true << int(Choice::Save) << false << false;
      QTest::newRow(qPrintable(c + ": Discard"))
          << c << true << int(Choice::Discard) << false << true;
      QTest::newRow(qPrintable(c + ": Cancel"))
          << c << true << int(Choice::Cancel) << false << false;
    }
  }
  void unsavedInputsAreAskedAbout() {
    QFETCH(QString, command);
    QFETCH(bool, typed);
    QFETCH(int, choice);
    QFETCH(bool, saveDialogAnswered);
    QFETCH(bool, goesOn);
    WriteFile("other.mtg", kLoanFile);
    MainWindow& w = W();
    auto* amount = Find<QLineEdit>(w, names::kAmount);
    if (typed)
      Type(amount, "1234");
    // One answer to the unsaved question, and one to the save dialog: a path, or nullopt for a
    // cancelled dialog.
    P().saveChoices = {static_cast<tarvelo::Platform::SaveChoice>(choice)};
    P().saveAnswers = {saveDialogAnswered ? std::optional<QString>(Here("saved.mtg"))
                                          : std::nullopt};
    // The Open rows go on to open other.mtg, whose amount is 900.
    P().openAnswers = {Here("other.mtg")};
    // close returns whether the window accepted being closed, which must match going on.
    if (command == "Close")
      QCOMPARE(w.close(), goesOn);
    else
      Find<QAction>(w, qPrintable(command == "Exit"  ? names::kExit1
                                  : command == "New" ? names::kNew1
                                                     : names::kOpen1))
          ->trigger();
    // The question names the document, here the untitled one. It is asked only when the inputs
    // differ from the file's.
    QCOMPARE(P().saveChangesAsked, typed ? QStringList{"Untitled"} : QStringList{});
    QCOMPARE(QFile::exists("saved.mtg"), saveDialogAnswered);
    if (saveDialogAnswered)
      QVERIFY(FileBytes("saved.mtg").contains("1234"));
    if (command == "Exit")
      QCOMPARE(P().quits, goesOn ? 1 : 0);
    // Going on with Open loads 900, and going on with New empties the amount. Otherwise the typed
    // 1234 stays.
    if (command == "Open")
      QCOMPARE(amount->text(), goesOn ? QString("900") : QString("1234"));
    if (command == "New")
      QCOMPARE(amount->text(), goesOn ? QString() : QString("1234"));
  }

  // Save in refinance mode keeps the schedule's fields: its dialog says so.
  void saveDialogSaysWhatIsSaved_data() {
    QTest::addColumn<bool>("refinance");
    QTest::addColumn<QString>("title");
    QTest::newRow("schedule") << false << "";
    QTest::newRow("refinance") << true << "Save Schedule Inputs";
  }
  void saveDialogSaysWhatIsSaved() {
    QFETCH(bool, refinance);
    QFETCH(QString, title);
    MainWindow& w = W();
    if (refinance)
      QTest::mouseClick(Find<QRadioButton>(w, names::kRadioRefinance), Qt::LeftButton);
    // Both save dialogs are cancelled. Save on an untitled document asks for a name too, so two
    // titles are recorded.
    P().saveAnswers = {std::nullopt, std::nullopt};
    Find<QAction>(w, names::kSave1)->trigger();
    Find<QAction>(w, names::kSaveAs1)->trigger();
    // Schedule mode leaves the dialog's title empty. Refinance mode titles both dialogs so they
    // say the schedule's inputs are what gets saved.
    QCOMPARE(P().saveTitles, (QStringList{title, title}));
  }
};

// QTEST_MAIN makes the QApplication and runs every private slot. Each test with a matching _data
// slot runs once per row.
QTEST_MAIN(TestFeedback)
#include "test_feedback.moc"
