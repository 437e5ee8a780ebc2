// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted runs: the command line, and the steps run through the window's own
// controls, checked against the same actions done by hand on a window.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <sstream>
#include <sys/stat.h>

#include "app/desktop/datafolder.h"
#include "app/desktop/objectnames.h"
#include "app/glance/glancepanel.h"
#include "app/help/helppages.h"
#include "app/loandocument.h"
#include "app/mainwindow.h"
#include "app/scripted/batch.h"
#include "app/scripted/cli.h"
#include "app/startupplatform.h"
#include "app/widgets/editcombo.h"
#include "app/worksheets/scheduleworksheet.h"
#include "drive.h"
#include "fake_platform.h"
#include "pdftext.h"
#include "scriptedrun.h"
#include "workedexample.h"

using tarvelo::MainWindow;

namespace names = tarvelo::names;

using tarvelo::CommandLine;
using tarvelo::Step;
using tarvelo::StepKind;

using testsupport::Outcome;
using testsupport::RunInProcess;
using testsupport::RunProgram;
using testsupport::SessionEnvironment;
using testsupport::StepsOf;

namespace {

QWidget* Field(MainWindow& w, const QString& name) {
  QWidget* field = w.findChild<QWidget*>(name);
  if (!field)
    qFatal("no field %s", qPrintable(name));
  return field;
}

QString TextOf(MainWindow& w, const QString& name) {
  QWidget* field = Field(w, name);
  if (auto* box = qobject_cast<QCheckBox*>(field))
    return box->isChecked() ? "on" : "off";
  return EditOf(field)->text();
}

// The same step done by hand: keystrokes, mouse clicks, menu commands, and
// the dialogs answered by the fake desktop.
void DoByHand(MainWindow& w, FakePlatform& p, const Step& step) {
  const QString file = QDir::current().absoluteFilePath(step.value);
  switch (step.kind) {
  case StepKind::New:
    Find<QAction>(w, names::kNew1)->trigger();
    break;
  case StepKind::Open:
    p.openAnswers.push_back(file);
    Find<QAction>(w, names::kOpen1)->trigger();
    break;
  case StepKind::Save:
    p.saveAnswers.push_back(file);
    Find<QAction>(w, names::kSaveAs1)->trigger();
    break;
  case StepKind::Set:
    Type(Field(w, step.field), step.value);
    break;
  case StepKind::Check: {
    auto* box = qobject_cast<QCheckBox*>(Field(w, step.field));
    if (box->isChecked() != (step.value == "on"))
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    break;
  }
  case StepKind::Choose:
    ChooseFromList(qobject_cast<tarvelo::EditCombo*>(Field(w, step.field)), step.value);
    break;
  case StepKind::Mode: {
    QRadioButton* radio = step.value == "schedule" ? Find<QRadioButton>(w, names::kRadioTarvelo)
                                                   : Find<QRadioButton>(w, names::kRadioRefinance);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    break;
  }
  case StepKind::View:
    (step.value == "full" ? Find<QAction>(w, names::kFullAmorization1)
                          : Find<QAction>(w, names::kSummary1))
        ->trigger();
    break;
  case StepKind::Calculate:
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton8), Qt::LeftButton);
    break;
  case StepKind::CalculateMenu:
    Find<QAction>(w, names::kCalculateAmorization1)->trigger();
    break;
  case StepKind::PrintReport:
    p.printAnswers.push_back(file);
    QTest::mouseClick(Find<QToolButton>(w, names::kToolButton5), Qt::LeftButton);
    break;
  case StepKind::PrintSheet:
    p.printAnswers.push_back(file);
    Find<QAction>(w, names::kPrint1)->trigger();
    break;
  case StepKind::ExportCsv:
    p.csvAnswers.push_back(file);
    Find<QAction>(w, names::kExportCsv1)->trigger();
    break;
  case StepKind::ExportChart:
    p.chartAnswers.push_back(file);
    Find<QAction>(w, names::kExportChart1)->trigger();
    break;
  default:
    QFAIL("no hand-made counterpart for this step");
  }
  // A user waits for the page before the next step, as a scripted run does.
  w.WaitForCalculation();
}

// Every file of a directory with its bytes (PDFs: their text).
QMap<QString, QByteArray> Files(const QString& dir) {
  QMap<QString, QByteArray> files;
  for (const QString& name : QDir(dir).entryList(QDir::Files)) {
    const QString path = QDir(dir).filePath(name);
    files[name] = name.endsWith(".pdf")
                      ? testsupport::PdfText(path).toUtf8() // its bytes hold the time it was made
                      : FileBytes(path);
  }
  return files;
}

// The worked example of tests/support, typed field by field (the balance
// follows the amount).
QStringList WorkedExampleSteps() {
  const tarvelo::ScheduleInput loan = testsupport::WorkedScheduleInput();
  auto set = [](const char* field, const std::string& text) {
    return QStringList{"--set", QLatin1String(field) + u'=' + QString::fromStdString(text)};
  };
  return set(names::kTerm, loan.term) + set(names::kRate, loan.rate) +
         set(names::kAmount, loan.amount) + set(names::kExtraMonthly, loan.extraMonthly);
}
const QStringList kWorkedExample = WorkedExampleSteps();
// A schedule that completes, and one whose balance grows until it overflows,
// thousands of rows in.
const QStringList kCompletes = {"--set",      "term=30",     "--set", "rate=12",
                                "--set",      "amount=1000", "--set", "currBalance=1000",
                                "--calculate"};
const QStringList kOverflows = {"--set",      "term=1000", "--set", "rate=99",
                                "--set",      "amount=1",  "--set", "currBalance=2000000000",
                                "--calculate"};

} // namespace

class TestBatch : public QObject {
  Q_OBJECT

  std::unique_ptr<ScratchWorkingDir> dir_;

  QString Sub(const QString& name) const {
    const QString path = QDir(dir_->Path()).filePath(name);
    QDir().mkpath(path);
    return path;
  }

private slots:
  void init() {
    dir_ = std::make_unique<ScratchWorkingDir>();
    QVERIFY(dir_->Entered());
  }
  void cleanup() { dir_.reset(); }

  // ------------------------------------------------------------ the same as by hand

  void scriptedRunWritesWhatTheWindowWrites_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("worked example") << kWorkedExample + QStringList{"--calculate"};
    QTest::newRow("summary, Canadian, annual extra, balance of its own")
        << QStringList{"--check",  "canadian=on",
                       "--set",    "amount=250000",
                       "--set",    "currBalance=200000",
                       "--set",    "extraAnnual=1000",
                       "--choose", "rate=6.500",
                       "--choose", "term=15",
                       "--view",   "summary",
                       "--view",   "full",
                       "--view",   "summary"};
    QTest::newRow("typed over a choice, then the same entry chosen again")
        << QStringList{"--choose",   "rate=1.000",    "--set",       "rate=9", "--choose",
                       "rate=1.000", "--set",         "amount=1000", "--set",  "extraMonthly=5",
                       "--set",      "extraMonthly=", "--calculate"};
    QTest::newRow("refinance") << QStringList{
        "--mode",   "refinance",          "--set",      "o_amount=200000",
        "--choose", "o_rate=7.500",       "--choose",   "o_term=15",
        "--choose", "o_payments_made=24", "--set",      "o_pmi=50",
        "--set",    "n_amount=180000",    "--set",      "n_rate=5.25",
        "--check",  "n_canadian=on",      "--choose",   "n_term=25",
        "--set",    "n_closing=3000",     "--set",      "n_downpayment=1000",
        "--set",    "n_pmi=20",           "--calculate"};
    QTest::newRow("schedule from the menu in refinance mode") << QStringList{
        "--set",  "amount=1000", "--mode", "refinance", "--set", "o_amount=5", "--calculate-menu",
        "--mode", "schedule",    "--mode", "schedule"};
    QTest::newRow("printed and exported, schedule")
        << kWorkedExample + QStringList{"--calculate",    "--print-sheet", "sheet.pdf",
                                        "--print-report", "report.pdf",    "--export-csv",
                                        "schedule.csv"};
    QTest::newRow("printed, refinance")
        << QStringList{"--mode",    "refinance",          "--set",       "o_amount=100000",
                       "--choose",  "o_payments_made=12", "--set",       "n_amount=90000",
                       "--set",     "n_rate=6",           "--calculate", "--print-sheet",
                       "sheet.pdf", "--print-report",     "report.pdf"};
    QTest::newRow("charts exported, both modes")
        << kWorkedExample +
               QStringList{
                   "--export-chart", "schedule.png",       "--export-chart", "schedule.SVG",
                   "--mode",         "refinance",          "--set",          "o_amount=100000",
                   "--choose",       "o_payments_made=12", "--set",          "n_amount=90000",
                   "--set",          "n_rate=6",           "--export-chart", "refinance.svg"};
    QTest::newRow("save, new, open")
        << QStringList{"--set",    "amount=900",  "--set",  "extraAnnual=12 and more",
                       "--save",   "loan.mtg",    "--new",  "--open",
                       "loan.mtg", "--calculate", "--open", "missing.mtg"};
  }
  void scriptedRunWritesWhatTheWindowWrites() {
    QFETCH(QStringList, steps);
    const QString byHand = Sub("hand");
    const QString scripted = Sub("script");

    QVERIFY(QDir::setCurrent(byHand));
    FakePlatform fake;
    MainWindow window(&fake);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const Step& step : StepsOf(steps)) {
      DoByHand(window, fake, step);
      if (QTest::currentTestFailed())
        return;
    }
    QCOMPARE(fake.errors.size(), 0);

    QVERIFY(QDir::setCurrent(scripted));
    std::unique_ptr<MainWindow> run;
    const Outcome outcome = RunInProcess(steps, &run);
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, QByteArray());

    const auto expected = Files(byHand);
    QVERIFY(expected.contains("tarvelo.html"));
    for (const Step& step : StepsOf(steps))
      if (step.kind == StepKind::PrintReport || step.kind == StepKind::PrintSheet ||
          step.kind == StepKind::ExportCsv || step.kind == StepKind::ExportChart ||
          step.kind == StepKind::Save)
        QVERIFY2(expected.value(step.value).size() > 20 &&
                     expected.value(step.value) != "<unreadable PDF>",
                 qPrintable(step.value));
    QCOMPARE(Files(scripted), expected);
    for (const QString& name : tarvelo::FieldNames())
      QCOMPARE(TextOf(*run, name), TextOf(window, name));
    QCOMPARE(QDir(scripted).relativeFilePath(run->Document().FileName()),
             QDir(byHand).relativeFilePath(window.Document().FileName()));
    QCOMPARE(run->Schedule().CurrentPayment(), window.Schedule().CurrentPayment());
    QCOMPARE(Find<QAction>(*run, names::kFullAmorization1)->isChecked(),
             Find<QAction>(window, names::kFullAmorization1)->isChecked());
    QCOMPARE(Find<QRadioButton>(*run, names::kRadioRefinance)->isChecked(),
             Find<QRadioButton>(window, names::kRadioRefinance)->isChecked());
  }

  // Typing over a field raises the change events keystrokes raise, one per
  // character that changes the text.
  void typingRaisesTheEventsOfKeystrokes_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("combo box") << "term"
                               << "125";
    QTest::newRow("combo box erased") << "term"
                                      << "";
    QTest::newRow("edit box") << "amount"
                              << "12.5";
    QTest::newRow("edit box, same text again") << "paymentTxt"
                                               << "0.00";
    QTest::newRow("characters no key can give") << "extraMonthly"
                                                << "7\t8";
  }
  void typingRaisesTheEventsOfKeystrokes() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    FakePlatform fake;
    MainWindow window(&fake);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto counts = [&](auto type) {
      QLineEdit* edit = EditOf(Field(window, field));
      const QString before = edit->text();
      QSignalSpy edited(edit, &QLineEdit::textEdited);
      QSignalSpy changed(edit, &QLineEdit::textChanged);
      std::unique_ptr<QSignalSpy> combo;
      if (auto* c = qobject_cast<tarvelo::EditCombo*>(Field(window, field)))
        combo = std::make_unique<QSignalSpy>(c, &tarvelo::EditCombo::changed);
      type(Field(window, field));
      const QString after = edit->text();
      edit->setText(before);
      return QList<QVariant>{edited.count(), changed.count(), combo ? combo->count() : -1, after};
    };
    const auto byHand = counts([&](QWidget* w) { Type(w, text); });
    const auto scripted = counts([&](QWidget* w) { tarvelo::TypeOver(EditOf(w), text); });
    QCOMPARE(scripted, byHand);
  }

  void exportedCsvOfTheWorkedExample() {
    const Outcome outcome =
        RunInProcess(kWorkedExample + QStringList{"--calculate", "--export-csv", "out.csv"});
    QCOMPARE(outcome.status, 0);
    const QByteArray empty = ",,,,,,,,,,,,,\r\n";
    const QByteArray expected =
        "Year,Month,Payment,Additional Payment,Combined Payment,Principal,Interest,"
        "Principal Balance,Payment (number),Additional Payment (number),"
        "Combined Payment (number),Principal (number),Interest (number),"
        "Principal Balance (number)\r\n"
        ",,,,,,,$ 600,,,,,,600\r\n"
        ", 1,$ 53.31,$ 50.00,$ 103.31,$ 97.31,$ 6.00,$ "
        "502.69,53.31,50.00,103.31,97.31,6.00,502.69\r\n"
        ", 2,$ 53.31,$ 50.00,$ 103.31,$ 98.28,$ 5.03,$ "
        "404.41,53.31,50.00,103.31,98.28,5.03,404.41\r\n"
        ", 3,$ 53.31,$ 50.00,$ 103.31,$ 99.27,$ 4.04,$ "
        "305.14,53.31,50.00,103.31,99.27,4.04,305.14\r\n"
        ", 4,$ 53.31,$ 50.00,$ 103.31,$ 100.26,$ 3.05,$ "
        "204.89,53.31,50.00,103.31,100.26,3.05,204.89\r\n"
        ", 5,$ 53.31,$ 50.00,$ 103.31,$ 101.26,$ 2.05,$ "
        "103.62,53.31,50.00,103.31,101.26,2.05,103.62\r\n"
        ", 6,$ 53.31,$ 50.00,$ 103.31,$ 102.27,$ 1.04,$ "
        "1.35,53.31,50.00,103.31,102.27,1.04,1.35\r\n"
        ", 7,$ 1.37,$ 50.00,$ 1.37,$ 1.35,$ 0.01,$ 0.00,1.37,50.00,1.37,1.35,0.01,0.00\r\n" +
        empty + "Totals,7,,,$ 621.22,$ 600.00,$ 21.22,,,,621.22,600.00,21.22,\r\n" + empty +
        "Without,12,,,$ 639.71,$ 600.00,$ 39.71,,,,639.71,600.00,39.71,\r\n"
        "Extra,,,,,,,,,,,,,\r\n"
        "Savings,05 Mths,,,,,$ 18.49,,,,,,18.49,\r\n"
        ",0.42 Yrs,,,,,,,,,,,,\r\n" +
        empty + empty + empty + empty;
    QCOMPARE(FileBytes("out.csv"), expected);
  }

  // The export's dialog keeps its name; a failed export is told and keeps the old file.
  void exportThroughTheMenu() {
    FakePlatform fake;
    MainWindow window(&fake);
    WriteFile("old.csv", "old");
    fake.csvAnswers = {std::nullopt, QDir::current().absoluteFilePath("a.csv"),
                       QDir::current().absoluteFilePath("no/such/dir/b.csv")};
    // The file is written off the event loop: each export is waited for.
    const auto exportCsv = [&window] {
      Find<QAction>(window, names::kExportCsv1)->trigger();
      window.WaitForCalculation();
    };
    exportCsv();
    QVERIFY(!QFile::exists("a.csv"));
    exportCsv();
    QVERIFY(FileBytes("a.csv").startsWith("Year,Month,"));
    QCOMPARE(fake.errors.size(), 0);
    exportCsv();
    QCOMPARE(fake.csvProposed, (QStringList{"", "", QDir::current().absoluteFilePath("a.csv")}));
    QCOMPARE(fake.errors.size(), 1);
    QVERIFY2(fake.errors[0].message.startsWith(
                 "Could not write " + QDir::current().absoluteFilePath("no/such/dir/b.csv") + ": "),
             qPrintable(fake.errors[0].message));
    QVERIFY(fake.errors[0].message.endsWith("."));
    QCOMPARE(FileBytes("old.csv"), QByteArray("old"));
  }

  // A schedule whose calculation failed part-way (the balance grows until it
  // overflows, thousands of rows in) is not exported; a later one that
  // completes is.
  void aScheduleThatDidNotCompleteIsNotExported() {
    const QStringList& good = kCompletes;
    const QStringList& overflowing = kOverflows;
    const QString refused =
        "There is no schedule to export: the last calculation did not complete.";

    FakePlatform fake;
    MainWindow window(&fake);
    auto run = [&](const QStringList& steps) {
      for (const Step& step : StepsOf(steps))
        DoByHand(window, fake, step);
    };
    run(good + QStringList{"--export-csv", "good.csv"});
    const QByteArray goodCsv = FileBytes("good.csv");
    QVERIFY(goodCsv.contains("\r\n30,360,$ "));
    run(overflowing);
    QVERIFY(
        !window.AmortizationGrid().Cell(7, 2 + 8000).empty()); // filled far in before the failure
    run({"--export-csv", "failed.csv"});
    QVERIFY(!QFile::exists("failed.csv"));
    QCOMPARE(fake.csvAnswers.size(), size_t(1)); // told before any dialog
    fake.csvAnswers.clear();
    QCOMPARE(fake.errors.size(), 1);
    QCOMPARE(fake.errors[0].message, refused);
    run(good + QStringList{"--export-csv", "again.csv"});
    QCOMPARE(FileBytes("again.csv"), goodCsv);
    QCOMPARE(fake.errors.size(), 1);
  }

  // Nor is it printed, by toolbar Print or File > Print: told before any
  // dialog, instead of pages of empty rows.
  void aScheduleThatDidNotCompleteIsNotPrinted() {
    const QStringList good = {"--set",      "term=1", "--set",           "rate=12",    "--set",
                              "amount=600", "--set",  "currBalance=600", "--calculate"};
    const QStringList& overflowing = kOverflows;
    const QString report = "The report was not printed: the last calculation did not complete.";
    const QString sheet = "The schedule was not printed: the last calculation did not complete.";

    FakePlatform fake;
    MainWindow window(&fake);
    auto run = [&](const QStringList& steps) {
      for (const Step& step : StepsOf(steps))
        DoByHand(window, fake, step);
    };
    run(overflowing + QStringList{"--print-report", "report.pdf", "--print-sheet", "sheet.pdf"});
    QCOMPARE(fake.printDialogs, 0);
    fake.printAnswers.clear();
    QVERIFY(!QFile::exists("report.pdf"));
    QVERIFY(!QFile::exists("sheet.pdf"));
    QCOMPARE(fake.errors.size(), 2);
    QCOMPARE(fake.errors[0].message, report);
    QCOMPARE(fake.errors[1].message, sheet);
    // A calculation that completes prints again.
    run(good + QStringList{"--print-report", "report.pdf", "--print-sheet", "sheet.pdf"});
    QCOMPARE(fake.printDialogs, 2);
    QVERIFY(QFileInfo("report.pdf").size() > 0);
    QVERIFY(QFileInfo("sheet.pdf").size() > 0);
    QCOMPARE(fake.errors.size(), 2);
  }

  // A run ended while it printed leaves the earlier report's hidden copy; the
  // next print removes such copies, ours by name and left before it started,
  // and nothing else.
  void aStaleKeptReportIsRemovedAtTheNextPrint() {
    const QString work = Sub("stale");
    const QDir dir(work);
    WriteFile(dir.filePath(".payrep.html.kept-1abc"), "left");
    WriteFile(dir.filePath("target"), "not ours");
    QVERIFY(QFile::link("target", dir.filePath(".payrep.html.kept-2abc")));
    WriteFile(dir.filePath(".payrep.html.kept-x.y"), "another name");
    WriteFile(dir.filePath(".other.html.kept-1abc"), "another name");
    const Outcome outcome = RunProgram(QStringList{"--batch"} + kWorkedExample +
                                           QStringList{"--calculate", "--print-report", "r.pdf"},
                                       work);
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, QByteArray());
    QVERIFY(QFileInfo(dir.filePath("r.pdf")).size() > 0);
    QVERIFY(!QFileInfo::exists(dir.filePath(".payrep.html.kept-1abc")));
    QVERIFY(QFileInfo(dir.filePath(".payrep.html.kept-2abc")).isSymLink());
    QCOMPARE(FileBytes(dir.filePath("target")), QByteArray("not ours"));
    QVERIFY(QFileInfo::exists(dir.filePath(".payrep.html.kept-x.y")));
    QVERIFY(QFileInfo::exists(dir.filePath(".other.html.kept-1abc")));
    // The report's own copy is gone too: the new report was accepted.
    QCOMPARE(
        QDir(work, ".payrep.html.kept-*", QDir::Name, QDir::Hidden | QDir::Files | QDir::System)
            .entryList()
            .size(),
        2);
  }

  // --glance prints what the window's panel shows for the same keystrokes,
  // in either mode, whether the panel was ever in sight or not.
  void glancePrintsThePanelsFigures_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("mode");
    QTest::newRow("nothing typed") << QStringList{} << "none";
    QTest::newRow("worked example") << kWorkedExample << "schedule";
    QTest::newRow("refinance") << QStringList{"--mode",   "refinance",
                                              "--set",    "o_amount=100000",
                                              "--choose", "o_payments_made=12",
                                              "--set",    "n_amount=90000",
                                              "--set",    "n_rate=6"}
                               << "refinance";
  }
  void glancePrintsThePanelsFigures() {
    QFETCH(QStringList, steps);
    QFETCH(QString, mode);
    FakePlatform fake;
    MainWindow window(&fake);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(1100, window.height()); // wider than the offscreen screen it was fitted to
    for (const Step& step : StepsOf(steps))
      DoByHand(window, fake, step);
    QCoreApplication::processEvents();
    const QStringList shown = window.Glance().FigureLines();
    QCOMPARE(shown.first(), "mode=" + mode);

    const Outcome outcome = RunProgram(
        QStringList{"--batch"} + steps + QStringList{"--glance", "--get", "term"}, dir_->Path());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.out, (shown.join('\n') + "\n" + TextOf(window, "term") + "\n").toUtf8());
  }

  // A scripted run leaves the user's settings alone.
  void scriptedRunWritesNoSettings() {
    QTemporaryDir config;
    QProcessEnvironment environment = SessionEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("HOME", config.path());
    const Outcome outcome =
        RunProgram({"--batch", "--set", "amount=1000", "--glance", "--export-chart", "c.svg"},
                   dir_->Path(), environment);
    QCOMPARE(outcome.status, 0);
    QCOMPARE(QDir(config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
  }

  // ------------------------------------------------------------ output and errors

  void getPrintsTextsAndCheckStates() {
    const Outcome outcome =
        RunInProcess({"--get", "canadian", "--check", "canadian=on", "--get", "canadian", "--get",
                      "term", "--set", "amount=500", "--get", "currBalance", "--get", "paymentTxt",
                      "--get", "n_length", "--get", "o_payment"});
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, QByteArray("off\non\n30\n500\n3.62\n30\n\n"));
    QCOMPARE(outcome.err, QByteArray());
  }

  // Whatever the window would tell in its error box, a scripted run tells as
  // one line of standard error ("…" ends a line told only by its start); the
  // run goes on to its later steps, and its exit status stays 0.
  void anErrorBoxIsOneLineOnStandardErrorAndTheRunGoesOn_data() {
    QTest::addColumn<bool>("program");        // the built program, not in-process
    QTest::addColumn<QStringList>("folders"); // made first, where files should go
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QStringList>("absent");  // files the run must not write
    QTest::addColumn<QStringList>("written"); // files it must write, each over 100 bytes
    QTest::addColumn<QStringList>("same");    // "a=b": two files it writes alike

    QTest::newRow("CSV export into a missing folder")
        << false << QStringList{}
        << QStringList{"--export-csv", "no/such/dir/c.csv", "--get", "term"}
        << QStringList{"%APP%: Could not write %DIR%/no/such/dir/c.csv: …"} << QByteArray("30\n")
        << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("chart export into a missing folder")
        << false << QStringList{}
        << kWorkedExample + QStringList{"--export-chart", "no/such/dir/c.png", "--get", "term"}
        << QStringList{"%APP%: Could not write %DIR%/no/such/dir/c.png…"} << QByteArray("1\n")
        << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("print jobs that cannot deliver their files")
        << false << QStringList{"report.pdf", "sheet.pdf"}
        << kWorkedExample + QStringList{"--calculate",   "--print-report", "report.pdf",
                                        "--print-sheet", "sheet.pdf",      "--get",
                                        "term"}
        << QStringList{"%APP%: Cannot write %DIR%/report.pdf: …",
                       "%APP%: Cannot write %DIR%/sheet.pdf: …"}
        << QByteArray("1\n") << QStringList{} << QStringList{} << QStringList{};
    // A schedule whose calculation did not complete is neither exported nor
    // printed; the exports before and after it are.
    QTest::newRow("export of a schedule that did not complete")
        << false << QStringList{}
        << kCompletes + QStringList{"--export-csv", "one.csv"} + kOverflows +
               QStringList{"--export-csv", "two.csv", "--get", "term"} + kCompletes +
               QStringList{"--export-csv", "three.csv"}
        << QStringList{"%APP%: The schedule was not calculated: Floating point overflow.",
                       "%APP%: There is no schedule to export: the last calculation did not "
                       "complete."}
        << QByteArray("1000\n") << QStringList{"two.csv"} << QStringList{"one.csv"}
        << QStringList{"one.csv=three.csv"};
    QTest::newRow("printing a schedule that did not complete")
        << false << QStringList{}
        << kOverflows + QStringList{"--print-report", "two.pdf", "--print-sheet",
                                    "three.pdf",      "--get",   "term"}
        << QStringList{"%APP%: The schedule was not calculated: Floating point overflow.",
                       "%APP%: The report was not printed: the last calculation did not complete.",
                       "%APP%: The schedule was not printed: the last calculation did not "
                       "complete."}
        << QByteArray("1000\n") << QStringList{"two.pdf", "three.pdf"} << QStringList{}
        << QStringList{};
    // What the message bar says is heard at once, not only when a later step fails.
    QTest::newRow("Calculate refused")
        << false << QStringList{}
        << QStringList{"--set", "amount=1000", "--set", "term=1001", "--calculate", "--get", "term"}
        << QStringList{"%APP%: The schedule was not calculated: the term is over 1,000 years."}
        << QByteArray("1001\n") << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("refinance input the calculation refuses")
        << true << QStringList{}
        << QStringList{"--mode", "refinance", "--set", "n_term=",  "--get",      "n_payment",
                       "--set",  "n_term=15", "--get", "n_length", "--calculate"}
        << QStringList{"Tarvelo: '' is not a valid integer value."} << QByteArray("\n15\n")
        << QStringList{} << QStringList{"refi.html"} << QStringList{};
  }
  void anErrorBoxIsOneLineOnStandardErrorAndTheRunGoesOn() {
    QFETCH(bool, program);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, errors);
    QFETCH(QByteArray, out);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, written);
    QFETCH(QStringList, same);
    for (const QString& folder : folders)
      QVERIFY(QDir().mkdir(folder));

    const Outcome outcome =
        program ? RunProgram(QStringList{"--batch"} + steps, dir_->Path()) : RunInProcess(steps);
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, out);
    QVERIFY2(outcome.err.endsWith('\n'), outcome.err.constData());
    const QStringList lines = QString::fromUtf8(outcome.err.chopped(1)).split('\n');
    QCOMPARE(lines.size(), errors.size());
    for (int i = 0; i < errors.size(); ++i) {
      QString expected = errors[i];
      expected.replace("%APP%", QCoreApplication::applicationName())
          .replace("%DIR%", QDir::currentPath());
      if (expected.endsWith(u'…'))
        QVERIFY2(lines[i].startsWith(expected.chopped(1)), qPrintable(lines[i]));
      else
        QCOMPARE(lines[i], expected);
    }
    for (const QString& folder : folders)
      QVERIFY(QFileInfo(folder).isDir());
    for (const QString& file : absent)
      QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    for (const QString& file : written)
      QVERIFY2(QFileInfo(file).size() > 100, qPrintable(file));
    for (const QString& pair : same)
      QCOMPARE(FileBytes(pair.section('=', 0, 0)), FileBytes(pair.section('=', 1)));
  }

  void readbackPrintsHowTextsAreRead() {
    const Outcome outcome = RunInProcess(
        {"--set",      "amount=250,000", "--readback", "amount",      "--set",
         "rate=6.5",   "--readback",     "rate",       "--set",       "extraMonthly=1e5000",
         "--readback", "extraMonthly",   "--readback", "extraAnnual", "--set",
         "term=30 ",   "--readback",     "term",       "--mode",      "refinance",
         "--set",      "o_pmi=$12",      "--readback", "o_pmi"});
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out,
             QByteArray("250 fallback\n6.5 whole\ntoo-large\n0 whole\n30 fallback\n0 fallback\n"));
    QCOMPARE(outcome.err, QByteArray());
  }

  // Scripts expect --save to replace what is there; a save that fails is a
  // line on standard error and the run goes on.
  void saveReplacesWithoutAskingAndTellsFailures() {
    WriteFile("loan.mtg", "old");
    QVERIFY(QDir().mkdir("folder.mtg"));
    const Outcome outcome =
        RunInProcess({"--set", "amount=900", "--save", "loan.mtg", "--save", "folder.mtg", "--set",
                      "extraAnnual=5", "--get", "extraAnnual"});
    QCOMPARE(FileBytes("loan.mtg"), QByteArray("30\r\n8.000\r\n900\r\n900\r\n\r\n\r\n\x1a", 26));
    const QString folder = QDir::current().absoluteFilePath("folder.mtg");
    QVERIFY2(outcome.err.startsWith(QCoreApplication::applicationName().toUtf8() +
                                    ": Could not save " + folder.toUtf8() + ": "),
             outcome.err.constData());
    QCOMPARE(outcome.err.count('\n'), 1);
    QCOMPARE(outcome.out, QByteArray("5\n"));
    QCOMPARE(outcome.status, 0);
  }

  // A file name whose bytes are not text in the system's encoding cannot be
  // named exactly once decoded (every bad byte becomes the same character),
  // so the run refuses it before anything runs and writes nothing; a name
  // that is text, accents included, is kept as given. The shell passes the
  // bytes, which a QString argument cannot carry.
  void fileNamesAreKeptAsTheirBytesOrRefused_data() {
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<QByteArray>("name"); // printf's escapes
    QTest::addColumn<bool>("kept");
    QTest::newRow("plan CSV, a lone byte")
        << QByteArray("--plan-csv") << QByteArray("out\\376.csv") << false;
    QTest::newRow("plan file, Latin-1")
        << QByteArray("--plan") << QByteArray("caf\\351.loanplan") << false;
    QTest::newRow("schedule CSV, cut short")
        << QByteArray("--export-csv") << QByteArray("a\\303.csv") << false;
    QTest::newRow("plan CSV, UTF-8")
        << QByteArray("--plan-csv") << QByteArray("caf\\303\\251.csv") << true;
  }
  void fileNamesAreKeptAsTheirBytesOrRefused() {
    QFETCH(QByteArray, step);
    QFETCH(QByteArray, name);
    QFETCH(bool, kept);
    QProcess process;
    process.setWorkingDirectory(dir_->Path());
    process.setProcessEnvironment(testsupport::SessionEnvironment());
    process.start("/bin/sh", {"-c",
                              "exec \"$0\" --batch --set amount=1000 --plan-start 2027-01-01 " +
                                  step + " \"$(printf '" + name + "')\"",
                              QStringLiteral(TARVELO_BINARY)});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    const QStringList left = QDir(dir_->Path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    if (kept) {
      QCOMPARE(process.exitCode(), 0);
      QVERIFY2(left.contains(QStringLiteral("caf\u00e9.csv")), qPrintable(left.join(',')));
      return;
    }
    QCOMPARE(process.exitCode(), tarvelo::kExitUsage);
    QVERIFY2(err.startsWith("tarvelo: '") && err.contains("\\x") &&
                 err.contains("is not text in this system's encoding"),
             err.constData());
    QCOMPARE(err.count('\n'), 1);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(',')));
  }

  void chooseOfAMissingEntryStopsTheRun() {
    const Outcome outcome = RunProgram(
        {"--batch", "--get", "term", "--choose", "term=7", "--get", "term", "--calculate"},
        dir_->Path());
    QCOMPARE(outcome.status, tarvelo::kExitStepFailed);
    QCOMPARE(outcome.err,
             QByteArray("tarvelo: --choose term: no entry '7' in the list; stopped\n"));
    QCOMPARE(outcome.out, QByteArray("30\n"));
  }

  void helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("--version") << QStringList{"--version"} << QByteArray("Loan Tarvelo 2.3\n");
    QTest::newRow("--help") << QStringList{"--help"} << QByteArray("Usage: tarvelo [FILE]\n");
    QTest::newRow("-h after a file")
        << QStringList{"loan.mtg", "-h"} << QByteArray("Usage: tarvelo [FILE]\n");
  }
  void helpAndVersionNeedNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, start);
    QProcessEnvironment bare = SessionEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      bare.remove(name);
    const Outcome outcome = RunProgram(arguments, dir_->Path(), bare);
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, QByteArray());
    QVERIFY2(outcome.out.startsWith(start), outcome.out.constData());
    if (arguments.first() == "--version") {
      // The version alone on the first line, for scripts; the licence after it.
      QCOMPARE(outcome.out.left(outcome.out.indexOf('\n') + 1), start);
      QVERIFY2(outcome.out.contains("License GPLv3+: GNU GPL version 3 or later"),
               outcome.out.constData());
    } else
      for (const char* option :
           {"--batch", "--data-folder", "--open", "--save", "--new", "--set", "--check", "--choose",
            "--mode", "--view", "--calculate ", "--calculate-menu", "--print-report",
            "--print-sheet", "--export-csv", "--get", names::kOPaymentsMade, names::kNClosing})
        QVERIFY2(outcome.out.contains(option), option);
    QVERIFY(QDir(dir_->Path()).entryList(QDir::Files).isEmpty());
  }

  // ------------------------------------------------------------ desktop

  // Each key runs its command, typed in a field as well; menus show the keys.
  void keysRunTheirCommands_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("command"); // what the fake desktop or the window records
    QTest::newRow("Ctrl+N") << QKeySequence("Ctrl+N") << "new";
    QTest::newRow("Ctrl+O") << QKeySequence("Ctrl+O") << "open";
    QTest::newRow("Ctrl+S") << QKeySequence("Ctrl+S") << "save";
    QTest::newRow("Ctrl+Shift+S") << QKeySequence("Ctrl+Shift+S") << "save as";
    QTest::newRow("Ctrl+P") << QKeySequence("Ctrl+P") << "print";
    QTest::newRow("Ctrl+Q") << QKeySequence("Ctrl+Q") << "exit";
    QTest::newRow("F9") << QKeySequence("F9") << "calculate";
    QTest::newRow("Ctrl+Return") << QKeySequence("Ctrl+Return") << "calculate";
    QTest::newRow("Ctrl+Enter") << QKeySequence(Qt::CTRL | Qt::Key_Enter) << "calculate";
  }
  void keysRunTheirCommands() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, command);
    FakePlatform fake;
    MainWindow window(&fake);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Type(Find<EditCombo>(window, names::kTerm), "1");
    Type(Find<EditCombo>(window, names::kRate), "12");
    Type(Find<QLineEdit>(window, names::kAmount), "600");
    // A loan with a name: saved as kept.mtg, the file then removed again.
    fake.saveAnswers.push_back(QDir::current().absoluteFilePath("kept.mtg"));
    Find<QAction>(window, names::kSaveAs1)->trigger();
    QVERIFY(QFile::remove("kept.mtg"));
    fake.saveProposed.clear();
    const QByteArray blank = FileBytes("tarvelo.html");
    QTest::keySequence(Find<QLineEdit>(window, names::kAmount), keys);
    window.WaitForCalculation(); // Calculate's page arrives off the event loop
    QCOMPARE(window.Document().FileName() == "Untitled", command == "new");
    QCOMPARE(fake.openProposed.size(), command == "open" ? 1 : 0);
    QCOMPARE(fake.saveProposed.size(), command == "save as" ? 1 : 0);
    QCOMPARE(QFile::exists("kept.mtg"), command == "save"); // Save of a named loan asks nothing
    QCOMPARE(fake.printDialogs, command == "print" ? 1 : 0);
    QCOMPARE(fake.quits, command == "exit" ? 1 : 0);
    QCOMPARE(FileBytes("tarvelo.html") != blank, command == "calculate");
    if (command == "calculate")
      QVERIFY(FileBytes("tarvelo.html").contains("<td align=center>$ 53.31"));
  }

  void menusShowTheirKeys() {
    MainWindow window;
    const QList<std::pair<QAction*, QString>> items = {
        {Find<QAction>(window, names::kNew1), "Ctrl+N"},
        {Find<QAction>(window, names::kOpen1), "Ctrl+O"},
        {Find<QAction>(window, names::kSave1), "Ctrl+S"},
        {Find<QAction>(window, names::kSaveAs1), "Ctrl+Shift+S"},
        {Find<QAction>(window, names::kPrint1), "Ctrl+P"},
        {Find<QAction>(window, names::kExit1), "Ctrl+Q"}};
    for (const auto& [action, keys] : items) {
      QVERIFY(Find<QMenu>(window, names::kFile1)->actions().contains(action));
      QCOMPARE(action->shortcut().toString(), keys);
    }
    QVERIFY(Find<QAction>(window, names::kExportCsv1)->shortcut().isEmpty());
    QCOMPARE(Find<QMenu>(window, names::kFile1)
                 ->actions()
                 .indexOf(Find<QAction>(window, names::kExportCsv1)),
             Find<QMenu>(window, names::kFile1)
                     ->actions()
                     .indexOf(Find<QAction>(window, names::kSaveAs1)) +
                 1);
  }

  void helpPagesFallBackToTheInstalledCopies_data() {
    QTest::addColumn<bool>("here");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("link"); // "<installed>" for the installed copy's address
    QTest::newRow("in the working directory") << true << true << "file:terms.html";
    QTest::newRow("installed only") << false << true << "<installed>";
    QTest::newRow("nowhere: the copy in the program") << false << false << "qrc:/help/terms.html";
  }
  void helpPagesFallBackToTheInstalledCopies() {
    QFETCH(bool, here);
    QFETCH(bool, installed);
    QFETCH(QString, link);
    const QString prefix = Sub("usr");
    QDir().mkpath(prefix + "/bin");
    QDir().mkpath(prefix + "/share/tarvelo");
    if (installed)
      WriteFile(prefix + "/share/tarvelo/terms.html", "installed");
    QVERIFY(QDir::setCurrent(Sub("work")));
    if (here)
      WriteFile("terms.html", "here");
    if (link == "<installed>")
      link = QUrl::fromLocalFile(prefix + "/share/tarvelo/terms.html").toString();
    QCOMPARE(tarvelo::HelpPageLink("terms.html", prefix + "/bin"), link);
  }

  // ------------------------------------------------------------ the data folder

  void dataFolderOption_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<bool>("dataFolder");
    QTest::addColumn<QString>("file");
    QTest::newRow("terminal") << QStringList{"loan.mtg"} << false << false << "loan.mtg";
    QTest::newRow("launcher") << QStringList{"--data-folder", "/home/u/loan.mtg"} << false << true
                              << "/home/u/loan.mtg";
    QTest::newRow("after the file")
        << QStringList{"loan.mtg", "--data-folder"} << false << true << "loan.mtg";
    QTest::newRow("a file of that name")
        << QStringList{"--", "--data-folder"} << false << false << "--data-folder";
    QTest::newRow("before --batch")
        << QStringList{"--data-folder", "--batch", "--calculate"} << true << true << "";
    QTest::newRow("plain --batch") << QStringList{"--batch", "--calculate"} << true << false << "";
  }
  void dataFolderOption() {
    QFETCH(QStringList, arguments);
    const auto parsed = tarvelo::ParseCommandLine(arguments);
    QVERIFY(std::holds_alternative<CommandLine>(parsed));
    const CommandLine& line = std::get<CommandLine>(parsed);
    QTEST(line.action == CommandLine::Action::Batch, "batch");
    QTEST(line.dataFolder, "dataFolder");
    QTEST(line.file, "file");
    QTEST(tarvelo::AsksForBatch(arguments), "batch");
    // A step, though, it is not.
    QVERIFY(
        std::holds_alternative<QString>(tarvelo::ParseCommandLine({"--batch", "--data-folder"})));
  }

  // The launcher's program writes its reports into its own folder under
  // XDG_DATA_HOME, made when missing; from a terminal they land where it runs.
  void dataFolderTakesTheReports_data() {
    QTest::addColumn<bool>("dataFolder");
    QTest::newRow("--data-folder") << true;
    QTest::newRow("terminal") << false;
  }
  void dataFolderTakesTheReports() {
    QFETCH(bool, dataFolder);
    const QString work = Sub("work");
    const QString data = Sub("data");
    QProcessEnvironment environment = SessionEnvironment();
    environment.insert("XDG_DATA_HOME", data);
    QStringList arguments = {"--batch",   "--set",       "amount=1000",    "--calculate", "--mode",
                             "refinance", "--calculate", "--print-report", "report.pdf"};
    if (dataFolder)
      arguments.prepend("--data-folder");
    const Outcome outcome = RunProgram(arguments, work, environment);
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, QByteArray());
    const QString folder = QDir(data).filePath("Tarvelo");
    const QStringList reports = {"payrep.html", "refi.html", "report.pdf", "tarvelo.html"};
    QCOMPARE(QDir(folder).entryList(QDir::Files), dataFolder ? reports : QStringList());
    QCOMPARE(QDir(work).entryList(QDir::Files), dataFolder ? QStringList() : reports);
  }

  // A relative XDG_DATA_HOME is invalid and ignored: the reports go under the
  // home, not into a folder named after it below where the program started.
  void relativeDataHomeIsIgnored() {
    const QString work = Sub("work");
    const QString home = Sub("home");
    QProcessEnvironment environment = SessionEnvironment();
    environment.insert("XDG_DATA_HOME", "relative/data");
    environment.insert("HOME", home);
    const Outcome outcome = RunProgram({"--data-folder", "--batch", "--set", "amount=1000",
                                        "--calculate", "--print-report", "report.pdf"},
                                       work, environment);
    QCOMPARE(outcome.status, 0);
    QVERIFY(!QFileInfo::exists(QDir(work).filePath("relative")));
    QVERIFY(QFileInfo::exists(QDir(home).filePath(".local/share/Tarvelo/report.pdf")));
  }

  // The settings file is read only when it is a plain file of bounded size:
  // a pipe would block the start for good, a link would be written through.
  // The window then starts with its defaults, warns, and writes nothing.
  void settingsThatAreNotAPlainFileAreLeftAlone_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("planted link") << "link";
    QTest::newRow("oversized") << "big";
    QTest::newRow("folder") << "folder";
  }
  void settingsThatAreNotAPlainFileAreLeftAlone() {
    QFETCH(QString, what);
    QTemporaryDir config;
    const QString folder = QDir(config.path()).filePath("tarvelo");
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath("org.example.tarvelo.conf");
    const QString victim = QDir(config.path()).filePath("victim");
    const QByteArray big(128 * 1024, '#');
    WriteFile(victim, "precious");
    if (what == "pipe")
      QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    if (what == "link")
      QVERIFY(QFile::link(victim, file));
    if (what == "big")
      WriteFile(file, big);
    if (what == "folder")
      QVERIFY(QDir().mkdir(file));
    QProcessEnvironment environment = SessionEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("TARVELO_QUIT_AFTER_FIRST_PAINT", "1");
    QProcess process;
    process.setWorkingDirectory(dir_->Path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARVELO_BINARY), QStringList());
    const bool ended = process.waitForFinished(20000); // a hang is the fault
    if (!ended) {
      process.kill();
      process.waitForFinished();
    }
    QVERIFY2(ended, "the window did not start");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY2(process.readAllStandardError().contains("warning: settings not used"), "no warning");
    QCOMPARE(FileBytes(victim), QByteArray("precious"));
    if (what == "big")
      QCOMPARE(FileBytes(file), big);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             QStringList("org.example.tarvelo.conf"));
  }

  // In the data folder the window finds its banners and help pages there.
  void dataFolderHoldsBannersAndHelpPages() {
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(Sub("data")));
    const auto error = tarvelo::EnterDataFolder();
    qputenv("XDG_DATA_HOME", home);
    QVERIFY2(!error, qPrintable(error.value_or("")));
    QCOMPARE(QDir::currentPath(), QDir(Sub("data")).filePath(QCoreApplication::applicationName()));
    WriteBanner("kyr3.bmp", {120, 40});
    WriteFile("kyr1.txt", "https://banner.example\n");
    WriteFile("help.html", "<p>help");
    FakePlatform desktop;
    MainWindow window(&desktop);
    QCOMPARE(Find<QWidget>(window, names::kPictureFrame1)->toolTip(),
             QString("https://banner.example"));
    Find<QAction>(window, names::kQA1)->trigger();
    QCOMPARE(desktop.opened,
             QList<QUrl>{QUrl::fromLocalFile(QDir::current().absoluteFilePath("help.html"))});
  }

  void dataFolderThatCannotBeMadeIsTold() {
    const QString blocker = QDir(dir_->Path()).filePath("not-a-folder");
    WriteFile(blocker, "a file where the data directory should be");
    QProcessEnvironment environment = SessionEnvironment();
    environment.insert("XDG_DATA_HOME", blocker);
    const Outcome outcome =
        RunProgram({"--data-folder", "--batch", "--calculate"}, Sub("work"), environment);
    QCOMPARE(outcome.status, tarvelo::kExitStepFailed);
    QVERIFY2(outcome.err.startsWith("tarvelo: cannot make the data folder "),
             outcome.err.constData());
    QVERIFY(QDir(Sub("work")).entryList(QDir::Files).isEmpty());
    const QString before = QDir::currentPath();
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker));
    const auto error = tarvelo::EnterDataFolder();
    qputenv("XDG_DATA_HOME", home);
    QVERIFY(error);
    QCOMPARE(QDir::currentPath(), before);
  }

  // ------------------------------------------------------------ tarvelo FILE

  void fileOnTheCommandLineOpensAsFileOpen() {
    WriteFile("loan.mtg", "1\r\n12\r\n600\r\n550\r\n50\r\n\r\n\x1a");
    FakePlatform desktop;
    tarvelo::StartupPlatform platform(desktop);
    MainWindow window(&platform);
    tarvelo::OpenAtStart(window, platform, "loan.mtg");
    const QString full = QDir::current().absoluteFilePath("loan.mtg");
    QCOMPARE(window.Document().FileName(), full);
    QCOMPARE(window.windowTitle(), "Loan Tarvelo - " + full);
    QCOMPARE(window.Document().OpenDialogName(), full);
    QCOMPARE(Find<EditCombo>(window, names::kTerm)->Text(), QString("1"));
    QCOMPARE(Find<EditCombo>(window, names::kRate)->Text(), QString("12"));
    QCOMPARE(Find<QLineEdit>(window, names::kAmount)->text(), QString("600"));
    QCOMPARE(Find<QLineEdit>(window, names::kCurrBalance)->text(), QString("550"));
    QCOMPARE(Find<QLineEdit>(window, names::kExtraMonthly)->text(), QString("50"));
    QCOMPARE(Find<QLineEdit>(window, names::kPaymentTxt)->text(), QString("53.31"));
    QVERIFY(desktop.openProposed.isEmpty()); // no dialog was shown
    // Later Opens are the desktop's own dialogs again, proposing the file.
    Find<QAction>(window, names::kOpen1)->trigger();
    QCOMPARE(desktop.openProposed, QStringList{full});
    QCOMPARE(window.Document().FileName(), full);
  }
};

QTEST_MAIN(TestBatch)
#include "test_batch.moc"
