// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Adjustable rates and the escrow analysis in scripted runs: the published
// figures through the steps, the steps' plan against calc's for the same
// terms, and bad arguments refused before anything runs.
#include <QtTest>

#include <memory>

#include "app/scripted/cli.h"
#include "calc/arm.h"
#include "scratchdir.h"
#include "scriptedrun.h"

using testsupport::Outcome;
using testsupport::RunInProcess;

namespace {

tarvelo::Date Day(const char* iso) {
  return *tarvelo::ParseIsoDate(iso);
}

// CFPB, Consumer Handbook on Adjustable-Rate Mortgages: 216,000 over 30
// years at 3 % for 5 years, margin 2.25 %, 2 % caps, 8 % at most.
const QStringList kHandbook = {"--set",      "term=30",       "--set",        "rate=3",
                               "--set",      "amount=216000", "--plan-start", "2027-01-01",
                               "--plan-arm", "margin=2.25",   "--plan-arm",   "caps=2/2/5"};

} // namespace

class TestArmEscrow : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchWorkingDir> dir_;

private slots:
  void init() {
    dir_ = std::make_unique<testsupport::ScratchWorkingDir>();
    QVERIFY(dir_->Entered());
  }
  void cleanup() { dir_.reset(); }

  // 3 → 5 → 7 → 8 %: 910.66, 1,122.64, 1,349.95, 1,467.45 a month.
  void handbookWorstCase() {
    const Outcome outcome =
        RunInProcess(kHandbook + QStringList{"--plan-arm-worst-case", "--plan-csv", "arm.csv"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    QFile csv("arm.csv");
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QVERIFY(lines.size() > 361);
    const struct {
      int row;
      const char* start;
    } expect[] = {{1, "1,2027-01-01,910.66,"},    {60, "60,2031-12-01,910.66,"},
                  {61, "61,2032-01-01,1122.64,"}, {73, "73,2033-01-01,1349.95,"},
                  {85, "85,2034-01-01,1467.45,"}, {359, "359,2056-11-01,1467.45,"}};
    for (const auto& e : expect)
      QVERIFY2(lines[e.row].startsWith(e.start), lines[e.row].constData());
  }

  // The steps give the plan calc works out for the same terms and path, and
  // the last of --plan-arm-worst-case and a path is not mixed up: a path
  // given later still leaves the worst case (it was asked for).
  void pathThroughTheSteps() {
    const QStringList steps = {
        "--set",           "term=3",           "--set",           "rate=5",
        "--set",           "amount=100000",    "--plan-start",    "2027-01-01",
        "--plan-arm",      "margin=2",         "--plan-arm",      "first-change=12",
        "--plan-arm",      "every=6",          "--plan-arm",      "caps=1/1/0",
        "--plan-arm",      "rounding=up/0.25", "--plan-arm-path", "2027-06-01=3.01",
        "--plan-arm-path", "2028-07-01=0.5",   "--plan-summary"};
    const Outcome outcome = RunInProcess(steps);
    QCOMPARE(outcome.err, QByteArray());
    tarvelo::Plan plan;
    plan.loan.amount = 100000;
    plan.loan.annualRatePercent = 5;
    plan.loan.termMonths = 36;
    plan.firstPayment = Day("2027-01-01");
    tarvelo::ArmTerms t;
    t.margin = tarvelo::RateUnits(2);
    t.firstChangeMonths = 12;
    t.everyMonths = 6;
    t.initialCap = t.periodicCap = tarvelo::RateUnits(1);
    t.round = tarvelo::ArmTerms::Round::Up;
    t.step = tarvelo::RateUnits(0.25);
    const auto changes = tarvelo::ArmRates(plan, t,
                                           {{Day("2027-06-01"), tarvelo::RateUnits(3.01)},
                                            {Day("2028-07-01"), tarvelo::RateUnits(0.5)}});
    // 5.01 rounds up to 5.25 (within the 1 % cap); then 2.5, capped a
    // point a change: 4.25, 3.25, 2.5.
    QCOMPARE(changes.size(), size_t(4));
    QCOMPARE(changes[0].rate, tarvelo::RateUnits(5.25));
    QCOMPARE(changes[1].rate, tarvelo::RateUnits(4.25));
    QCOMPARE(changes[2].rate, tarvelo::RateUnits(3.25));
    QCOMPARE(changes[3].rate, tarvelo::RateUnits(2.5));
    QCOMPARE(outcome.out, QByteArray::fromStdString(tarvelo::PlanSummary(
                              tarvelo::RunPlan(tarvelo::WithArm(plan, changes)))));
  }

  // Regulation X, 12 CFR part 1024, Appendix E, the aggregate example.
  void appendixEThroughTheSteps() {
    const QStringList bills = {"--escrow-bill",         "2027-09-20=360:school", "--escrow-bill",
                               "2027-07-25=500:county", "--escrow-bill",         "2027-12-10=700"};
    const QByteArray expected = "deposit=130.00\ninitial_balance=1040.00\nlowest=260.00\n"
                                "lowest_month=2027-12\nshortage=0.00\nsurplus=0.00\n"
                                "new_deposit=130.00\n";
    Outcome outcome = RunInProcess(
        QStringList{"--plan-start", "2027-07-01", "--escrow-settlement", "2027-05-15"} + bills +
        QStringList{"--escrow-analysis"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.out, expected);
    // Settled the day before the first payment: the same year, the same figures.
    outcome = RunInProcess(QStringList{"--plan-start", "2027-07-01"} + bills +
                           QStringList{"--escrow-analysis"});
    QCOMPARE(outcome.out, expected);
    // A bill outside the year is told, on one line.
    outcome = RunInProcess(QStringList{"--plan-start", "2027-07-01", "--escrow-bill",
                                       "2028-07-01=5", "--escrow-analysis"});
    QCOMPARE(outcome.out, QByteArray());
    QVERIFY(outcome.err.startsWith("tarvelo: "));
    QCOMPARE(outcome.err.count('\n'), 1);
  }

  // The loan book's terms feed the analysis: its note date is the
  // settlement (a bill between it and the first payment is then within the
  // year), and its cushion, two months' deposits unless it says less.
  void theBookSettlesAndSetsTheCushion_data() {
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QByteArray>("initial");
    QTest::addColumn<QByteArray>("lowest");
    QTest::newRow("two months") << QStringList{} << QByteArray("1040.00") << QByteArray("260.00");
    QTest::newRow("one month") << QStringList{"--book-terms", "cushion=1"} << QByteArray("910.00")
                               << QByteArray("130.00");
    QTest::newRow("none") << QStringList{"--book-terms", "cushion=0"} << QByteArray("780.00")
                          << QByteArray("0.00");
  }
  void theBookSettlesAndSetsTheCushion() {
    QFETCH(QStringList, terms);
    QFETCH(QByteArray, initial);
    QFETCH(QByteArray, lowest);
    // Appendix E's bills, the school tax moved to June 10, before the first payment.
    const QStringList bills = {"--escrow-bill",  "2027-06-10=360", "--escrow-bill",
                               "2027-07-25=500", "--escrow-bill",  "2027-12-10=700"};
    const Outcome outcome = RunInProcess(
        QStringList{"--plan-start", "2027-07-01", "--book-terms", "note-date=2027-05-15"} + terms +
        bills + QStringList{"--escrow-analysis"});
    QCOMPARE(outcome.err, QByteArray());
    QVERIFY2(outcome.out.startsWith("deposit=130.00\ninitial_balance=" + initial +
                                    "\nlowest=" + lowest + "\nlowest_month=2027-12\n"),
             outcome.out);
  }

  // An offset account: 350,000 at 4.14 % costs 14,490.00 over a year of 365
  // days, 13,869.00 with 15,000 in the offset account all year (335,000 ×
  // 4.14 %), worked by hand; from July 2 the offset saves 183 days' 621 / 365.
  void offsetLowersDailyInterest_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("accrued");
    QTest::newRow("no offset") << QStringList{} << QByteArray("14490.00");
    QTest::newRow("all year") << QStringList{"--offset", "2027-01-01=15000"}
                              << QByteArray("13869.00");
    QTest::newRow("from July 2") << QStringList{"--offset", "2027-07-02=15000"}
                                 << QByteArray("14178.65");
    QTest::newRow("emptied on July 2")
        << QStringList{"--offset", "2027-07-02=0", "--offset", "2027-01-01=15000"}
        << QByteArray("14180.35");
    QTest::newRow("more than the loan")
        << QStringList{"--offset", "2027-01-01=400000"} << QByteArray("0.00");
    // 13,869.00 × 365 / 360 = 14,061.625.
    QTest::newRow("actual/360") << QStringList{"--book-terms", "accrual=actual/360", "--offset",
                                               "2027-01-01=15000"}
                                << QByteArray("14061.63");
  }
  void offsetLowersDailyInterest() {
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, accrued);
    const QStringList loan = {
        "--set",         "term=30",           "--set",      "rate=4.14",    "--set",
        "amount=350000", "--plan-start",      "2027-02-01", "--book-terms", "note-date=2027-01-01",
        "--book-terms",  "accrual=actual/365"};
    const Outcome outcome = RunInProcess(
        loan + steps + QStringList{"--now", "2028-01-01", "--book-save", "o.loanbook"});
    QCOMPARE(outcome.err, QByteArray());
    QVERIFY2(outcome.out.contains("\naccrued=" + accrued + "\n"), outcome.out);
    // The book file keeps the offset balances.
    const Outcome reloaded = RunInProcess({"--book", "o.loanbook", "--now", "2028-01-01"});
    QCOMPARE(reloaded.out, outcome.out);
  }

  void offsetNeedsDailyInterest() {
    const Outcome outcome =
        RunInProcess({"--set", "term=30", "--set", "rate=4.14", "--set", "amount=350000",
                      "--offset", "2027-01-01=15000", "--now", "2028-01-01"});
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.err, QByteArray("tarvelo: book: An offset account needs daily interest "
                                     "(actual/365, actual/360 or actual/actual)\n"));
  }

  void badArgumentsRefused_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("no key") << QStringList{"--plan-arm", "2.25"};
    QTest::newRow("unknown key") << QStringList{"--plan-arm", "spread=2"};
    QTest::newRow("negative margin") << QStringList{"--plan-arm", "margin=-1"};
    QTest::newRow("margin over 100") << QStringList{"--plan-arm", "margin=100.5"};
    QTest::newRow("nine decimals") << QStringList{"--plan-arm", "margin=2.123456789"};
    QTest::newRow("two caps") << QStringList{"--plan-arm", "caps=2/2"};
    QTest::newRow("zero months") << QStringList{"--plan-arm", "every=0"};
    QTest::newRow("fraction of a month") << QStringList{"--plan-arm", "first-change=1.5"};
    QTest::newRow("unknown rounding") << QStringList{"--plan-arm", "rounding=even"};
    QTest::newRow("bad step") << QStringList{"--plan-arm", "rounding=up/x"};
    QTest::newRow("path without a date") << QStringList{"--plan-arm-path", "3.5"};
    QTest::newRow("path with a name") << QStringList{"--plan-arm-path", "2027-01-01=3:x"};
    QTest::newRow("bill with a comma") << QStringList{"--escrow-bill", "2027-01-01=1,200"};
    QTest::newRow("bill of nothing") << QStringList{"--escrow-bill", "2027-01-01="};
    QTest::newRow("settlement no date") << QStringList{"--escrow-settlement", "May 15"};
    QTest::newRow("offset with a comma") << QStringList{"--offset", "2027-01-01=15,000"};
    QTest::newRow("offset with a key") << QStringList{"--offset", "2027-01-01=15000:fee=1"};
    QTest::newRow("offset on no day") << QStringList{"--offset", "2027-02-29=15000"};
    QTest::newRow("cushion of three months") << QStringList{"--book-terms", "cushion=3"};
    QTest::newRow("worst case takes nothing") << QStringList{"--plan-arm-worst-case", "2027-01-01"};
  }
  void badArgumentsRefused() {
    QFETCH(QStringList, steps);
    const auto line =
        tarvelo::ParseCommandLine(QStringList{"--batch"} + steps + QStringList{"--plan-summary"});
    QVERIFY(std::holds_alternative<QString>(line));
    QVERIFY(!std::get<QString>(line).contains(u'\n'));
  }
  // The built program: status 2 and one line, nothing run.
  void badArgumentStopsTheProgram() {
    const Outcome outcome = testsupport::RunProgram(
        {"--batch", "--escrow-bill", "2027-01-01=5", "--plan-arm", "caps=1/2", "--escrow-analysis"},
        dir_->Path());
    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.err.count('\n'), 1);
    QVERIFY(outcome.err.contains("caps=1/2"));
  }
};

QTEST_MAIN(TestArmEscrow)
#include "test_armescrow.moc"
