// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dated plan in scripted runs: seeded from the schedule worksheet, its
// steps' figures against RunPlan's for the same plan, its files, and every
// bad step refused before anything runs.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sstream>

#include "app/mainwindow.h"
#include "app/scripted/batch.h"
#include "app/scripted/cli.h"
#include "calc/plan.h"
#include "pdftext.h"
#include "planfile/planfile.h"
#include "plans.h"
#include "report/plancsv.h"
#include "scratchdir.h"
#include "scriptedrun.h"

using tarvelo::Date;
using tarvelo::Frequency;
using tarvelo::Plan;
using tarvelo::PlanEvent;
using tarvelo::Rounding;

// Registers Plan as a Qt meta-type, so that the data functions can put it in a column with
// addColumn<Plan> and the tests can read it back with QFETCH.
Q_DECLARE_METATYPE(tarvelo::Plan)

using testsupport::Day;
using testsupport::MakeEvent;
using testsupport::MakePlan;
using testsupport::Outcome;
using testsupport::RunInProcess;
using testsupport::RunProgram;

namespace {

// Builds the expected --plan-summary bytes straight from RunPlan and PlanSummary. A scripted run
// is then held to the calculation's own output rather than to fixed text, so changing a formula
// never needs these expectations edited.
QByteArray SummaryOf(const Plan& plan) {
  return QByteArray::fromStdString(tarvelo::PlanSummary(tarvelo::RunPlan(plan)));
}

// The worksheet of most cases: 200,000 over 30 years at 6 %.
const QStringList kLoan = {"--set", "term=30", "--set", "rate=6", "--set", "amount=200000"};

// On failure this returns a marker instead of an empty array. A missing or unreadable file then
// fails the comparison with a readable difference instead of matching an empty expectation.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// Each test runs scripted steps in process inside a fresh scratch working directory. Relative
// names such as p.csv, plan.pdf or a.loanplan land there and never leak into the next test.
class TestPlan : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchWorkingDir> dir_;

private slots:
  // A new scratch directory before every test. If it could not be entered, the test stops here,
  // before any run writes files.
  void init() {
    dir_ = std::make_unique<testsupport::ScratchWorkingDir>();
    QVERIFY(dir_->Entered());
  }
  // Drops the scratch directory before the next init makes another.
  void cleanup() { dir_.reset(); }

  // ------------------------------------------------------------ --plan-summary

  void summaryIsThePlansOwn_data() {
    // "steps" are the command-line arguments before --plan-summary. "plan" is the Plan those steps
    // should build.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Plan>("plan");
    const QStringList start = {"--plan-start", "2027-01-01"};
    QTest::newRow("seeded, monthly") << kLoan + start << MakePlan(200000, 6, 360, "2027-01-01");
    {
      // The steps ask for exact rounding, so the expected plan must carry Rounding::Exact too, or
      // the summaries differ.
      Plan p = MakePlan(200000, 6, 360, "2027-01-15", Frequency::Biweekly);
      p.rounding = Rounding::Exact;
      QTest::newRow("biweekly, exact")
          << kLoan + QStringList{"--plan-frequency", "biweekly",  "--plan-rounding", "exact",
                                 "--plan-start",     "2027-01-15"}
          << p;
    }
    {
      // Given out of date order: they run in date order.
      Plan p = MakePlan(200000, 6, 360, "2027-01-01");
      // Listed in date order, while the steps below give them newest first. Equal summaries
      // therefore show that the run sorts events by date. The false on the lump sum stands for
      // ":lower", and the true on the rate change stands for ":keep-payment".
      p.events = {MakeEvent(PlanEvent::Kind::ExtraChange, "2028-01-01", 150),
                  MakeEvent(PlanEvent::Kind::LumpSum, "2030-06-01", 10000, false),
                  MakeEvent(PlanEvent::Kind::RateChange, "2032-01-01", 7.25, true),
                  MakeEvent(PlanEvent::Kind::PaymentChange, "2035-01-01", 2500)};
      QTest::newRow("every event, out of order")
          << kLoan + start + QStringList{"--plan-payment", "2035-01-01=2500",
                                         "--plan-rate",    "2032-01-01=7.25:keep-payment",
                                         "--plan-lump",    "2030-06-01=10000:lower",
                                         "--plan-extra",   "2028-01-01=150"}
          << p;
    }
    {
      // The worksheet's monthly extra is paid from the first payment; a
      // balance of its own makes a loan partly paid.
      Plan p = MakePlan(250000, 5, 300, "2027-03-31");
      // currBalance=180000 becomes the plan's balance, while the amount stays 250000.
      p.loan.balance = 180000;
      // extraMonthly=75 from the worksheet becomes an ExtraChange on the first payment date,
      // 2027-03-31.
      p.events = {MakeEvent(PlanEvent::Kind::ExtraChange, "2027-03-31", 75)};
      QTest::newRow("worksheet extra and balance")
          << QStringList{"--set", "term=25",         "--set",        "rate=5",
                         "--set", "amount=250000",   "--set",        "currBalance=180000",
                         "--set", "extraMonthly=75", "--plan-start", "2027-03-31"}
          << p;
    }
    {
      // The plan keeps the worksheet as it was at its first step.
      QTest::newRow("later fields leave the plan alone")
          << kLoan + start + QStringList{"--set", "amount=999999", "--set", "rate=1"}
          << MakePlan(200000, 6, 360, "2027-01-01");
    }
    // canadian=on maps to MakePlan's final true. term=20 years is 240 monthly terms.
    QTest::newRow("Canadian, accelerated weekly")
        << QStringList{"--check",
                       "canadian=on",
                       "--set",
                       "term=20",
                       "--set",
                       "rate=4.5",
                       "--set",
                       "amount=400000",
                       "--plan-start",
                       "2027-06-07",
                       "--plan-frequency",
                       "accelerated-weekly"}
        << MakePlan(400000, 4.5, 240, "2027-06-07", Frequency::AcceleratedWeekly, true);
    {
      // term=25 gives 300 months. "lender-half-even" maps to Rounding::LenderHalfEven, set after
      // construction.
      Plan p = MakePlan(500000, 5, 300, "2027-01-08", Frequency::BiweeklyFromMonthly, true);
      p.rounding = Rounding::LenderHalfEven;
      QTest::newRow("Canadian biweekly from monthly, half to even")
          << QStringList{"--check",
                         "canadian=on",
                         "--set",
                         "term=25",
                         "--set",
                         "rate=5",
                         "--set",
                         "amount=500000",
                         "--plan-start",
                         "2027-01-08",
                         "--plan-frequency",
                         "biweekly-from-monthly",
                         "--plan-rounding",
                         "lender-half-even"}
          << p;
    }
    {
      // At 100 % the worked-out payment is raised a cent until it repays,
      // and a lump sum that repays the loan is a plan, not a refusal.
      Plan p = MakePlan(200000, 100, 360, "2027-01-01");
      // A lump of 199000 on the very first payment leaves 1000 of the 200000 owed.
      p.events = {MakeEvent(PlanEvent::Kind::LumpSum, "2027-01-01", 199000)};
      QTest::newRow("a hundred percent with a lump sum")
          << QStringList{"--set",       "term=30",          "--set",        "rate=100",
                         "--set",       "amount=200000",    "--plan-start", "2027-01-01",
                         "--plan-lump", "2027-01-01=199000"}
          << p;
    }
  }
  void summaryIsThePlansOwn() {
    QFETCH(QStringList, steps);
    QFETCH(Plan, plan);
    // --plan-summary is appended last, so it reports the plan as every earlier step left it.
    const Outcome outcome = RunInProcess(steps + QStringList{"--plan-summary"});
    // stderr is checked first, so a refusal shows its message instead of a bare status or output
    // mismatch.
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, SummaryOf(plan));
  }

  // Consumer Financial Protection Bureau, "amortize" (github.com/cfpb/amortize,
  // README usage example): $180,000 at 4.25% for 360 months pays 885.49 a month.
  // eFunda, "Mortgage Payment Calculator (Canada)", its accelerated-payments
  // example: $200,000 at 7.5% compounded semi-annually over 15 years pays
  // $1,841.03 monthly, and accelerated biweekly $920.51.
  void publishedPaymentsFromTheWorksheet_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("line");
    // Each row gives the worksheet steps and the opening lines the summary must begin with.
    QTest::newRow("CFPB") << QStringList{"--set",     "term=30", "--set",
                                         "rate=4.25", "--set",   "amount=180000"}
                          << QByteArray("payment=885.49\npayments=360\n");
    QTest::newRow("eFunda monthly")
        << QStringList{"--check", "canadian=on", "--set", "term=15",
                       "--set",   "rate=7.5",    "--set", "amount=200000"}
        << QByteArray("payment=1841.03\npayments=180\n");
    // eFunda halves the monthly payment before rounding, as exact rounding
    // does; a lender halves the disclosed 1,841.03: 920.515 is 920.52.
    const QStringList accelerated = {
        "--check",  "canadian=on", "--set",         "term=15",          "--set",
        "rate=7.5", "--set",       "amount=200000", "--plan-frequency", "accelerated-biweekly"};
    // Exact rounding halves 1841.025… before rounding, which gives 920.51.
    QTest::newRow("eFunda accelerated biweekly")
        << accelerated + QStringList{"--plan-rounding", "exact"} << QByteArray("payment=920.51\n");
    // The default rounding halves the rounded 1841.03 to 920.515, and that rounds to 920.52.
    QTest::newRow("accelerated biweekly from the disclosed payment")
        << accelerated << QByteArray("payment=920.52\n");
  }
  void publishedPaymentsFromTheWorksheet() {
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, line);
    const Outcome outcome =
        RunInProcess(steps + QStringList{"--plan-start", "2027-01-01", "--plan-summary"});
    QCOMPARE(outcome.err, QByteArray());
    // Only a prefix is fixed, because the later summary lines depend on the start date and are not
    // published figures.
    QVERIFY2(outcome.out.startsWith(line), outcome.out.constData());
    // Money as plain numbers with '.' and two decimals, whatever the locale.
    QVERIFY(outcome.out.contains("\ntotal_interest="));
  }

  // Which month follows today is the plan document's test; here, that the
  // run seeds a first payment on the first of a month.
  void withoutAStartTheFirstPaymentIsAMonthsFirstDay() {
    // No --plan-start here, so the run picks the first payment itself.
    const Outcome outcome = RunInProcess(kLoan + QStringList{"--plan-summary"});
    QCOMPARE(outcome.err, QByteArray());
    // Anchored to the start of the output or of a line, so that only the first_payment key
    // matches, and it must end in day 01.
    const QRegularExpression first(QStringLiteral("(^|\n)first_payment=\\d{4}-\\d{2}-01\n"));
    QVERIFY2(QString::fromUtf8(outcome.out).contains(first), outcome.out.constData());
  }

  // ------------------------------------------------------------ failures during the run

  void aPlanThatCannotRunIsOneLineAndTheRunGoesOn_data() {
    // "first" is the prefix of the first stderr line. "lines" is how many newline-ended lines
    // stderr must hold in all.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<int>("lines");
    // One line for each step that needed the plan's figures (and for the file).
    QTest::newRow("event after the payoff")
        << kLoan + QStringList{"--plan-start", "2027-01-01", "--plan-lump", "2090-01-01=5000"}
        << QByteArray("tarvelo: plan: ") << 2;
    QTest::newRow("payment that never repays")
        << kLoan + QStringList{"--plan-start", "2027-01-01", "--plan-payment", "2028-01-01=100"}
        << QByteArray("tarvelo: plan: ") << 2;
    // No --set steps, so the worksheet has no loan to seed the plan from.
    QTest::newRow("no loan") << QStringList{"--plan-start", "2027-01-01"}
                             << QByteArray("tarvelo: plan: ") << 2;
    // Three lines: one for the unreadable file, then one each for the summary and the CSV that
    // needed the plan.
    QTest::newRow("missing plan file")
        << QStringList{"--plan", "none.loanplan"} << QByteArray("tarvelo: none.loanplan: ") << 3;
  }
  void aPlanThatCannotRunIsOneLineAndTheRunGoesOn() {
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, first);
    QFETCH(int, lines);
    const Outcome outcome =
        RunInProcess(steps + QStringList{"--plan-summary", "--plan-csv", "p.csv", "--get", "term"});
    QCOMPARE(outcome.status, 0);
    QVERIFY2(outcome.err.startsWith(first), outcome.err.constData());
    QCOMPARE(outcome.err.count('\n'), lines);
    // chopped(1) drops the final newline, so split yields no empty last element. Over 20
    // characters rules out a line that is only the prefix.
    for (const QByteArray& line : outcome.err.chopped(1).split('\n'))
      QVERIFY2(line.startsWith("tarvelo: ") && line.size() > 20, line.constData());
    QCOMPARE(outcome.out, QByteArray("30\n")); // no figures, and the run went on
    // A plan that cannot run writes no CSV at all, not even an empty one.
    QVERIFY(!QFile::exists("p.csv"));
  }

  // ------------------------------------------------------------ files

  void planFileKeepsThePlan() {
    // The extra carries an end date after the colon, so it runs from 2028-01-01 to 2029-12-01.
    const QStringList events = {"--plan-start",     "2027-01-01",   "--plan-lump",
                                "2030-06-01=10000", "--plan-extra", "2028-01-01=100:2029-12-01"};
    const Outcome saved =
        RunInProcess(kLoan + events + QStringList{"--plan-save", "a.loanplan", "--plan-summary"});
    QCOMPARE(saved.err, QByteArray());
    tarvelo::PlanDocument document;
    QString reason;
    QVERIFY2(tarvelo::ReadPlanFile("a.loanplan", document, &reason), qPrintable(reason));
    const Plan& read = document.Current().plan;
    QCOMPARE(read.events.size(), size_t(2));
    // The lump was given first but is dated later, so the file's first event is the 2028 extra.
    QCOMPARE(read.events[0].kind, PlanEvent::Kind::ExtraChange); // saved in date order
    // Loaded into a worksheet of another loan: the file's plan is the whole plan.
    const Outcome loaded = RunInProcess({"--set", "amount=5000", "--set", "extraMonthly=10",
                                         "--plan", "a.loanplan", "--plan-summary"});
    // The worksheet set here (amount 5000, extra 10) must not leak into the loaded plan. Identical
    // summaries prove the file's plan replaced it whole.
    QCOMPARE(loaded.err, QByteArray());
    QCOMPARE(loaded.out, saved.out);
  }

  void csvIsThePlansScheduleByteForByte() {
    // Both dates are month ends, including a February, so the CSV must match RunPlan on how such
    // dates fall.
    Plan p = MakePlan(200000, 6, 360, "2027-01-31");
    p.events = {MakeEvent(PlanEvent::Kind::LumpSum, "2029-02-28", 20000)};
    const Outcome outcome =
        RunInProcess(kLoan + QStringList{"--plan-start", "2027-01-31", "--plan-lump",
                                         "2029-02-28=20000", "--plan-csv", "plan.csv"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(ReadAll("plan.csv"), QByteArray::fromStdString(tarvelo::PlanCsv(tarvelo::RunPlan(p))));
  }

  void pdfHasTheInputsAndHeadingsOnEveryPage() {
    const Outcome outcome = RunInProcess(
        kLoan + QStringList{"--plan-start", "2027-01-01", "--plan-lump", "2030-06-01=10000:lower",
                            "--plan-rate", "2032-01-01=5.5", "--plan-pdf", "plan.pdf"});
    QCOMPARE(outcome.err, QByteArray());
    // The lambda is invoked at once, so the expected plan can be const while its events are filled
    // in.
    const Plan plan = [] {
      Plan p = MakePlan(200000, 6, 360, "2027-01-01");
      // false on the rate change matches the step's bare "=5.5" with no ":keep-payment", which the
      // first page words as "payment recomputed".
      p.events = {MakeEvent(PlanEvent::Kind::LumpSum, "2030-06-01", 10000, false),
                  MakeEvent(PlanEvent::Kind::RateChange, "2032-01-01", 5.5, false)};
      return p;
    }();
    const tarvelo::PlanResult result = tarvelo::RunPlan(plan);
    const QList<QStringList> pages = testsupport::PdfPages("plan.pdf");
    // More than one page is required, so the loop below really checks that the headings repeat on
    // later pages.
    QVERIFY(pages.size() > 1);
    const QString first = pages[0].join('\n');
    QVERIFY2(first.contains("First payment 2027-01-01, monthly, lender rounding"),
             qPrintable(first));
    QVERIFY(first.contains("2030-06-01: lump sum 10000.00, payment lowered"));
    QVERIFY(first.contains("2032-01-01: rate 5.5%, payment recomputed"));
    // PdfPages gives each page as lines. Joining them lets a heading split across text runs still
    // match.
    for (const QStringList& page : pages)
      QVERIFY2(page.join('\n').contains("Payment Number Date Payment Extra Interest Principal "
                                        "Balance"),
               qPrintable(page.join('\n')));
    const tarvelo::PlanRow& last = result.rows.back();
    // Rebuilds the start of the final schedule row as the PDF prints it: number, ISO date and
    // PlanMoney payment, separated by single spaces.
    const QString lastLine = QString::number(last.number) + ' ' +
                             QString::fromStdString(last.date.Iso()) + ' ' +
                             QString::fromStdString(tarvelo::PlanMoney(last.payment));
    QVERIFY2(pages.back().join('\n').contains(lastLine), qPrintable(lastLine));
  }
};

// QTEST_MAIN supplies main(). The .moc include compiles the meta-object code for this file's
// Q_OBJECT class.
QTEST_MAIN(TestPlan)
#include "test_plan.moc"
