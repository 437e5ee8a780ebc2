// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Offers side by side in scripted runs: which scenario each step changes, the
// summary, CSV and PDF against Compare() of the same scenarios, the goal
// lines, and every bad step refused before anything runs.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sstream>

#include "app/mainwindow.h"
#include "app/scripted/batch.h"
#include "app/scripted/cli.h"
#include "calc/compare.h"
#include "calc/format.h"
#include "calc/goalseek.h"
#include "pdftext.h"
#include "plans.h"
#include "report/comparecsv.h"
#include "scratchdir.h"
#include "scriptedrun.h"

using tarvelo::Date;
using tarvelo::Frequency;
using tarvelo::MiEnd;
using tarvelo::Plan;
using tarvelo::PlanEvent;
using tarvelo::Scenario;

// Registering the vector type lets QTest columns and QFETCH carry whole scenario lists as expected
// values.
Q_DECLARE_METATYPE(std::vector<tarvelo::Scenario>)

using testsupport::Day;
using testsupport::MakeEvent;
using testsupport::MakePlan;
using testsupport::Outcome;
using testsupport::RunInProcess;
using testsupport::RunProgram;

namespace {

// The expected summary comes from the library itself: Compare on the hand-built scenarios, then
// CompareSummary, so the tests check that the scripted run builds the same scenarios rather than
// checking fixed figures.
QByteArray SummaryOf(const std::vector<Scenario>& scenarios) {
  return QByteArray::fromStdString(tarvelo::CompareSummary(tarvelo::Compare(scenarios)));
}

// 200,000 over 30 years at 6 %, its first payment on 2027-01-01.
const QStringList kLoan = {"--set", "term=30",       "--set",        "rate=6",
                           "--set", "amount=200000", "--plan-start", "2027-01-01"};
// kPlan mirrors kLoan in the library's terms, with the 30-year term given as 360 months.
const Plan kPlan = MakePlan(200000, 6, 360, "2027-01-01");

// Two offers for kLoan: 1,500 prepaid and 3,000 other closing costs at 6 %,
// and the same with 1.5 points bought for 5.75 %.
const QStringList kTwoOffers =
    kLoan + QStringList{"--plan-costs", "prepaid=1500", "--plan-costs", "other=3000",
                        "--scenario",   "par",          "--scenario",   "points",
                        "--plan-loan",  "rate=5.75",    "--plan-costs", "points=1.5"};
// Builds by hand what kTwoOffers should produce: the costs set before the first --scenario belong
// to par, and points starts as a copy of par before its own steps apply.
std::vector<Scenario> TwoOffers() {
  Scenario par{"par", kPlan, {}};
  par.costs.upfront.prepaid = 1500;
  par.costs.upfront.other = 3000;
  // Copying par keeps both closing costs, so the two offers differ only in name, rate and points.
  Scenario points = par;
  points.name = "points";
  points.plan.loan.annualRatePercent = 5.75;
  points.costs.upfront.pointsPercent = 1.5;
  return {par, points};
}

// A file that cannot be opened reads as "(unreadable)", so a failed write shows as a readable
// mismatch instead of an empty file comparing against expected text.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// Scripted steps run through RunInProcess, or through RunProgram when the built program's exit and
// time matter, and their output is compared with library calls on Scenario values built by hand.
class TestCompare : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchWorkingDir> dir_;

private slots:
  // Each test function gets a new scratch working directory, so relative names such as offers.csv
  // or three.loanplan are written inside it.
  void init() {
    dir_ = std::make_unique<testsupport::ScratchWorkingDir>();
    QVERIFY(dir_->Entered());
  }
  // Releasing the scratch directory after each test function means the next init starts from a new
  // one.
  void cleanup() { dir_.reset(); }

  // ------------------------------------------------------------ --compare-summary

  void summaryIsTheComparisonsOwn_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<std::vector<Scenario>>("scenarios");
    // This row checks the basic copy rule: the costs carry into the copy, while the rate and
    // points change only the newest scenario.
    QTest::newRow("points buy a lower rate") << kTwoOffers << TwoOffers();
    {
      // The offers closing mid-month: per-diem interest to the first
      // period's start, counted two ways.
      std::vector<Scenario> offers = TwoOffers();
      // Both offers close on the same day, but only points switches to 30/360, given after its
      // --scenario; par keeps the default day count.
      offers[0].costs.closing = Day("2026-11-17");
      offers[1].costs.closing = Day("2026-11-17");
      offers[1].costs.perDiem = tarvelo::DayCount::Thirty360;
      QTest::newRow("closing dates")
          << kLoan + QStringList{"--plan-costs",   "prepaid=1500", "--plan-costs",
                                 "other=3000",     "--plan-costs", "closing-date=2026-11-17",
                                 "--scenario",     "par",          "--scenario",
                                 "points",         "--plan-loan",  "rate=5.75",
                                 "--plan-costs",   "points=1.5",   "--plan-costs",
                                 "per-diem=30/360"}
          << offers;
    }
    {
      // Each copy starts from the scenario before it, events and costs
      // included; later steps change only the newest.
      Scenario auto78{"auto78", kPlan, {}};
      // A reference, so the costs land in auto78 itself before the later scenarios are copied from
      // it.
      tarvelo::OwnershipCosts& own = auto78.costs.owning;
      own.miPerMonth = 95;
      own.homePrice = 250000;
      own.taxPerYear = 3000;
      own.insurancePerYear = 1200;
      own.hoaPerMonth = 40;
      // asked80 is copied after auto78's owning costs are set, so it inherits mi, home price, tax,
      // insurance and hoa, and then differs in when insurance ends and in an extra payment.
      Scenario asked80 = auto78;
      asked80.name = "asked80";
      asked80.costs.owning.miEnds.kind = MiEnd::Request80;
      // --plan-extra 2027-06-01=300 becomes an ExtraChange event of 300 from that date, on asked80
      // alone.
      asked80.plan.events = {MakeEvent(PlanEvent::Kind::ExtraChange, "2027-06-01", 300)};
      Scenario lump = asked80;
      lump.name = "lump";
      // lump copies asked80, so it keeps the 300 extra and adds the 20000 lump sum given with
      // :lower.
      lump.plan.events.push_back(MakeEvent(PlanEvent::Kind::LumpSum, "2030-01-01", 20000, false));
      // Only lump sets never; auto78 keeps whatever insurance end a default Scenario has.
      lump.costs.owning.miEnds.kind = MiEnd::Never;
      QTest::newRow("insurance rules, events stay with their scenario")
          << kLoan + QStringList{"--plan-costs", "mi=95",
                                 "--plan-costs", "home-price=250000",
                                 "--plan-costs", "tax=3000",
                                 "--plan-costs", "insurance=1200",
                                 "--plan-costs", "hoa=40",
                                 "--scenario",   "auto78",
                                 "--scenario",   "asked80",
                                 "--plan-costs", "mi-ends=80",
                                 "--plan-extra", "2027-06-01=300",
                                 "--scenario",   "lump",
                                 "--plan-lump",  "2030-01-01=20000:lower",
                                 "--plan-costs", "mi-ends=never"}
          << std::vector<Scenario>{auto78, asked80, lump};
    }
    {
      // The first --scenario seeds the plan from the worksheet (its extra
      // paid from the first payment), and steps after it change it alone.
      Scenario one{"one", MakePlan(150000, 4.5, 180, "2027-03-01"), {}};
      // --set extraMonthly=100 on the worksheet becomes an ExtraChange of 100, dated at the plan
      // start, even though that start is given only after --scenario one.
      one.plan.events = {MakeEvent(PlanEvent::Kind::ExtraChange, "2027-03-01", 100)};
      Scenario two = one;
      two.name = "two";
      // two is one copied with only the frequency changed to biweekly.
      two.plan.frequency = Frequency::Biweekly;
      Scenario three = two;
      three.name = "three";
      // three shortens the term to 240 months and starts from a balance of 140000, below the
      // 150000 amount.
      three.plan.loan.termMonths = 240;
      three.plan.loan.balance = 140000;
      three.costs.owning.miRatePercent = 0.6;
      // mi-ends=60 becomes an end after 60 payments.
      three.costs.owning.miEnds = {MiEnd::AfterPayments, 60};
      Scenario four = three;
      four.name = "four";
      // canadian=on and exact rounding follow --scenario four, so only four carries them.
      four.plan.loan.canadian = true;
      four.plan.rounding = tarvelo::Rounding::Exact;
      QTest::newRow("four, seeded at the first --scenario")
          << QStringList{"--set",
                         "term=15",
                         "--set",
                         "rate=4.5",
                         "--set",
                         "amount=150000",
                         "--set",
                         "extraMonthly=100",
                         "--scenario",
                         "one",
                         "--plan-start",
                         "2027-03-01",
                         "--scenario",
                         "two",
                         "--plan-frequency",
                         "biweekly",
                         "--scenario",
                         "three",
                         "--plan-loan",
                         "term-months=240",
                         "--plan-loan",
                         "balance=140000",
                         "--plan-costs",
                         "mi-rate=0.6",
                         "--plan-costs",
                         "mi-ends=60",
                         "--scenario",
                         "four",
                         "--plan-loan",
                         "canadian=on",
                         "--plan-rounding",
                         "exact"}
          << std::vector<Scenario>{one, two, three, four};
    }
  }
  // --compare-summary is appended after the row's steps; the run must succeed silently on standard
  // error and print exactly the library's summary.
  void summaryIsTheComparisonsOwn() {
    QFETCH(QStringList, steps);
    QFETCH(std::vector<Scenario>, scenarios);
    const Outcome outcome = RunInProcess(steps + QStringList{"--compare-summary"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, SummaryOf(scenarios));
  }

  // The lines the scripted summary promises, whatever the figures.
  void summaryHasEveryPromisedKey() {
    // Each scenario's keys must start a line: either after a newline or at the very start of the
    // output.
    const Outcome outcome = RunInProcess(kTwoOffers + QStringList{"--compare-summary"});
    for (const char* name : {"par", "points"})
      for (const char* key :
           {"payment", "monthly_cost", "apr", "finance_charge", "amount_financed",
            "total_of_payments", "tip", "payoff_date", "cost_at_5y", "cost_at_7y", "cost_at_10y"})
        QVERIFY2(outcome.out.contains(QByteArray("\n") + name + '.' + key + '=') ||
                     outcome.out.startsWith(QByteArray(name) + '.' + key + '='),
                 qPrintable(QString("%1.%2").arg(name, key)));
    // The cheapest_at_ lines carry no scenario prefix and appear once for each of 5, 7 and 10
    // years.
    for (const char* years : {"5", "7", "10"})
      QVERIFY(outcome.out.contains(QByteArray("\ncheapest_at_") + years + "y="));
    // Three decimals for the APR: the figure a disclosure shows.
    QVERIFY(QRegularExpression("\npar\\.apr=\\d+\\.\\d{3}\n")
                .match(QString::fromLatin1(outcome.out))
                .hasMatch());
  }

  // ------------------------------------------------------------ files

  void csvIsTheComparisonByteForByte() {
    // The CSV is written into the scratch directory under a relative name.
    const Outcome outcome = RunInProcess(kTwoOffers + QStringList{"--compare-csv", "offers.csv"});
    QCOMPARE(outcome.err, QByteArray());
    const std::vector<Scenario> scenarios = TwoOffers();
    // Byte for byte, the file equals CompareCsv given the same scenarios and their comparison.
    QCOMPARE(ReadAll("offers.csv"), QByteArray::fromStdString(tarvelo::CompareCsv(
                                        scenarios, tarvelo::Compare(scenarios))));
  }

  // A plan file keeps every scenario with its loan, events and costs: a
  // run that loads it, on a worksheet of another loan, compares the same.
  void threeOffersSavedReloadWithTheSameSummary() {
    // Steps right after kTwoOffers still change points, the newest scenario; then biweekly is
    // copied from points and changes frequency, home price, term and adds an extra that ends in
    // 2030.
    const QStringList three =
        kTwoOffers +
        QStringList{"--plan-costs",    "tax=4200",          "--plan-costs",
                    "mi-rate=0.5",     "--plan-costs",      "mi-ends=80",
                    "--plan-lump",     "2031-03-01=9000",   "--scenario",
                    "biweekly",        "--plan-frequency",  "biweekly",
                    "--plan-costs",    "home-price=260000", "--plan-loan",
                    "term-months=300", "--plan-extra",      "2027-01-01=75:2030-12-01"};
    // --plan-save runs before --compare-summary in the same run, and the summary must include the
    // third scenario.
    const Outcome saved =
        RunInProcess(three + QStringList{"--plan-save", "three.loanplan", "--compare-summary"});
    QCOMPARE(saved.err, QByteArray());
    QVERIFY(saved.out.contains("biweekly.cost_at_10y="));
    // The second run sets a different worksheet loan (10 years, 9 %, 1000), so an identical
    // summary shows the plan file, not the worksheet, supplies every scenario.
    const Outcome loaded =
        RunInProcess({"--set", "term=10", "--set", "rate=9", "--set", "amount=1000", "--plan",
                      "three.loanplan", "--compare-summary"});
    QCOMPARE(loaded.err, QByteArray());
    QCOMPARE(loaded.out, saved.out);
    // Steps after the file go on from it: the last scenario is the one changed.
    const Outcome changed =
        RunInProcess({"--plan", "three.loanplan", "--plan-costs", "tax=0", "--compare-summary"});
    // Only a difference from the saved summary and a remaining par line are checked, not which
    // figures changed.
    QVERIFY(changed.out.contains("par.monthly_cost=") && changed.out != saved.out);
  }

  void pdfHasTheInputsAndTheTable() {
    // The PDF is read back as text lines, grouped by page.
    const Outcome outcome = RunInProcess(kTwoOffers + QStringList{"--compare-pdf", "offers.pdf"});
    QCOMPARE(outcome.err, QByteArray());
    const QList<QStringList> pages = testsupport::PdfPages("offers.pdf");
    QVERIFY(!pages.isEmpty());
    const QString first = pages[0].join('\n');
    // The first line of the first page is the title, naming the scenarios in order.
    QCOMPARE(pages[0].value(0), QString("Comparing offers: par, points"));
    // Amounts print with two decimals and points with three; finding the 5.75% rate shows the
    // points offer's own inputs are on the page.
    QVERIFY2(first.contains("Loan amount 200000.00, balance 200000.00, rate 5.75% (US), term "
                            "360 months"),
             qPrintable(first));
    QVERIFY(first.contains("Points 1.500%, prepaid 1500.00, other closing costs 3000.00"));
    // The APRs come from Compare on the same scenarios, formatted with three decimals and listed
    // in scenario order.
    const tarvelo::Comparison c = tarvelo::Compare(TwoOffers());
    const QString apr = QString("APR %1 % %2 %")
                            .arg(QString::fromStdString(
                                     tarvelo::FormatReal("%0.3f", c.scenarios[0].disclosure.apr)),
                                 QString::fromStdString(
                                     tarvelo::FormatReal("%0.3f", c.scenarios[1].disclosure.apr)));
    QVERIFY2(first.contains(apr), qPrintable(apr + "\n" + first));
  }

  // ------------------------------------------------------------ --goal

  // Consumer Financial Protection Bureau, "amortize" (github.com/cfpb/amortize,
  // README usage example): $180,000 at 4.25% for 360 months pays 885.49 a
  // month, so that payment asks for 4.25 %. The others are the goal-seek's
  // own answers for the plan the steps made: each goal reads the current
  // scenario, its events and its costs.
  void goalLinesAnswerForTheCurrentScenario_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("CFPB payment to rate")
        << QStringList{"--set",         "term=30",      "--set",      "rate=4.25", "--set",
                       "amount=180000", "--plan-start", "2027-01-01", "--goal",    "payment=885.49"}
        << QByteArray("rate=4.250\n");
    // Each expected line is GoalLine of the library's own answer for the same plan, so only
    // agreement is checked here, not the figure itself.
    QTest::newRow("extra to pay off by a date")
        << kLoan + QStringList{"--goal", "payoff-by=2045-01-01"}
        << QByteArray::fromStdString(tarvelo::GoalLine(
               "extra_monthly", tarvelo::ExtraToPayOffBy(kPlan, Day("2045-01-01"))));
    QTest::newRow("lump sum to pay off by a date")
        << kLoan + QStringList{"--goal", "lump=2030-01-01@2045-01-01"}
        << QByteArray::fromStdString(
               tarvelo::GoalLine("lump_sum", tarvelo::LumpSumToPayOffBy(kPlan, Day("2030-01-01"),
                                                                        Day("2045-01-01"))));
    {
      // The owning costs mirror the three --plan-costs steps; LargestLoanFor gets them apart from
      // the plan.
      tarvelo::OwnershipCosts owning;
      owning.taxPerYear = 3600;
      owning.insurancePerYear = 1200;
      owning.miPerMonth = 80;
      QTest::newRow("largest loan within a budget, costs counted")
          << kLoan + QStringList{"--plan-costs", "tax=3600", "--plan-costs", "insurance=1200",
                                 "--plan-costs", "mi=80",    "--goal",       "budget=2000"}
          << QByteArray::fromStdString(
                 tarvelo::GoalLine("max_amount", tarvelo::LargestLoanFor(kPlan, owning, 2000)));
    }
    QTest::newRow("shortest term under a payment cap")
        << kLoan + QStringList{"--goal", "payment-cap=1500"}
        << QByteArray::fromStdString(
               tarvelo::GoalLine("term_months", tarvelo::TermForPaymentCap(kPlan, 1500), 0));
    {
      // --plan-extra follows --scenario b, so only b has the extra 500, and the goal must read b
      // with its event.
      Plan withExtra = kPlan;
      withExtra.events = {MakeEvent(PlanEvent::Kind::ExtraChange, "2027-01-01", 500)};
      QTest::newRow("the newest scenario's events")
          << kLoan +
                 QStringList{"--scenario",     "a",      "--scenario",          "b", "--plan-extra",
                             "2027-01-01=500", "--goal", "payoff-by=2040-01-01"}
          << QByteArray::fromStdString(tarvelo::GoalLine(
                 "extra_monthly", tarvelo::ExtraToPayOffBy(withExtra, Day("2040-01-01"))));
    }
  }
  // The output must be exactly the one goal line, with nothing on standard error.
  void goalLinesAnswerForTheCurrentScenario() {
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, line);
    const Outcome outcome = RunInProcess(steps);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.out, line);
    // Because both sides come from the same library, a goal with no answer would still compare
    // equal; this check rejects that case.
    QVERIFY(!line.contains("=none"));
  }

  // A 1000-year weekly loan paid 1.00 a week with 999 lump sums near its end
  // (every figure inside its limits): each goal on it ends in a few seconds,
  // however many events the answers leave after the payoff. The program is
  // killed past the bound, which a goal that re-runs the plan once per event
  // went far beyond.
  void goalsOnTheLongestPlanEndInTime_data() {
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("extra to pay off by") << "payoff-by=3017-01-01" << QByteArray("extra_monthly=");
    QTest::newRow("lump sum to pay off by")
        << "lump=2027-01-01@3100-01-01" << QByteArray("lump_sum=");
  }
  void goalsOnTheLongestPlanEndInTime() {
    QFETCH(QString, goal);
    QFETCH(QByteArray, key);
    // At rate 0 and 60000 borrowed, the payment change sets 1.00 a week from the first payment.
    QStringList steps{"--batch", "--set",          "term=1000",    "--set",      "rate=0",
                      "--set",   "amount=60000",   "--plan-start", "2017-01-01", "--plan-frequency",
                      "weekly",  "--plan-payment", "2017-01-01=1"};
    // The 999 lumps of 0.01 fall on consecutive days from 3150-01-01, so each event has its own
    // date.
    for (int k = 0; k < 999; ++k)
      steps << "--plan-lump"
            << QString::fromStdString(Day("3150-01-01").AddDays(k).Iso()) + "=0.01";
    // The built program runs in the scratch directory; 20000 is the bound past which the run is
    // killed.
    const Outcome outcome = RunProgram(steps + QStringList{"--goal", goal}, dir_->Path(),
                                       testsupport::SessionEnvironment(), 20000);
    QCOMPARE(outcome.status, 0);
    // The answer must be a real figure under the expected key, not "none".
    QVERIFY2(outcome.out.startsWith(key) && !outcome.out.contains("none"), outcome.out.constData());
    QCOMPARE(outcome.err, QByteArray());
  }

  // ------------------------------------------------------------ failures during the run

  void whatCannotBeWorkedOutIsOneLineAndTheRunGoesOn_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // Zero and one scenario get the same sentence.
    const QByteArray needsTwo =
        "tarvelo: compare: two to four scenarios are needed (--scenario NAME)\n";
    // With too few scenarios the summary prints nothing on standard output.
    QTest::newRow("no scenario") << kLoan + QStringList{"--compare-summary"} << QByteArray()
                                 << needsTwo;
    QTest::newRow("one scenario") << kLoan +
                                         QStringList{"--scenario", "only", "--compare-csv", "c.csv"}
                                  << QByteArray() << needsTwo;
    // The target date falls before the first payment on 2027-01-01, so no extra can reach it and
    // the key prints "none".
    QTest::newRow("no goal answer")
        << kLoan + QStringList{"--goal", "payoff-by=2026-06-01"}
        << QByteArray("extra_monthly=none\n")
        << QByteArray(
               "tarvelo: goal: No extra payment pays it off before the first payment date\n");
    // No amount is set, so the plan cannot run and the goal prints none with the reason on
    // standard error.
    QTest::newRow("goal on a plan that cannot run")
        << QStringList{"--plan-start", "2027-01-01", "--goal", "payoff-by=2040-01-01"}
        << QByteArray("extra_monthly=none\n")
        << QByteArray("tarvelo: goal: The loan amount must be more than 0\n");
    // A payment of 500000 is more than any rate up to 100 % needs on this loan.
    QTest::newRow("no rate that high")
        << kLoan + QStringList{"--goal", "payment=500000"} << QByteArray("rate=none\n")
        << QByteArray("tarvelo: goal: No rate up to 100 % gives a payment that high\n");
  }
  void whatCannotBeWorkedOutIsOneLineAndTheRunGoesOn() {
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // --get term after the failing step shows later steps still run; every row expects 30, from
    // kLoan or, where no term is set, from the worksheet as it starts.
    const Outcome outcome = RunInProcess(steps + QStringList{"--get", "term"});
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, err);
    QCOMPARE(outcome.out, out + "30\n");
    // The comparison that needed two scenarios must not have written c.csv.
    QVERIFY(!QFile::exists("c.csv"));
  }

  // A scenario that cannot run is named; a file that cannot be written is
  // named; each is one line, and later steps still run.
  void failuresNameTheirScenarioOrFile_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("start");
    // A payment of 100 from 2028 never repays the points loan, and the message names that
    // scenario.
    QTest::newRow("payment that never repays")
        << kTwoOffers + QStringList{"--plan-payment", "2028-01-01=100", "--compare-summary"}
        << QByteArray("tarvelo: compare: points: ");
    // The file cannot be created because its folder does not exist, and the message starts with
    // the path.
    QTest::newRow("CSV in a missing folder")
        << kTwoOffers + QStringList{"--compare-csv", "missing/c.csv"}
        << QByteArray("tarvelo: missing/c.csv: ");
    QTest::newRow("PDF in a missing folder")
        << kTwoOffers + QStringList{"--compare-pdf", "missing/c.pdf"}
        << QByteArray("tarvelo: missing/c.pdf: ");
  }
  void failuresNameTheirScenarioOrFile() {
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, start);
    // As before, --get term is appended to prove the run goes on after the failure.
    const Outcome outcome = RunInProcess(steps + QStringList{"--get", "term"});
    QCOMPARE(outcome.status, 0);
    QVERIFY2(outcome.err.startsWith(start), outcome.err.constData());
    // Exactly one newline on standard error: the failure is one line.
    QCOMPARE(outcome.err.count('\n'), 1);
    QCOMPARE(outcome.out, QByteArray("30\n"));
  }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestCompare)
#include "test_compare.moc"
