// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planfile/planfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "filesizelimit.h"

namespace tarvelo {
namespace {

// Builds a plan with fractional amounts, a non-default frequency and rounding, and one event of
// each of four kinds. Any digit lost or field dropped on a round trip then shows up as a mismatch.
Plan BusyPlan() {
  Plan p;
  p.loan.amount = 412345.67;
  p.loan.balance = 400000.01;
  p.loan.annualRatePercent = 6.125;
  p.loan.termMonths = 300;
  p.loan.canadian = true;
  p.firstPayment = *ParseIsoDate("2026-01-31");
  p.frequency = Frequency::AcceleratedBiweekly;
  p.rounding = Rounding::Exact;
  // The aggregate order is kind, date, amount, keepPayment, until. Only the extra-payment change
  // below carries an end date; the other events leave it empty.
  PlanEvent lump{PlanEvent::Kind::LumpSum, *ParseIsoDate("2027-01-01"), 10000.5, false,
                 std::nullopt};
  PlanEvent rate{PlanEvent::Kind::RateChange, *ParseIsoDate("2031-01-31"), 4.75, true,
                 std::nullopt};
  PlanEvent extra{PlanEvent::Kind::ExtraChange, *ParseIsoDate("2031-02-01"), 0.1, true,
                  *ParseIsoDate("2033-12-31")};
  PlanEvent pay{PlanEvent::Kind::PaymentChange, *ParseIsoDate("2034-05-05"), 1500, true,
                std::nullopt};
  // The events must stay in date order, since files with events out of order are refused. The
  // EventOutOfOrder case depends on the payment change being last and coming right after the
  // extra-payment change.
  p.events = {lump, rate, extra, pay};
  return p;
}

// Doubles are compared with exact equality, so the file must bring every amount and rate back bit
// for bit. keepPayment is not compared for extra-payment and payment changes, so those two kinds
// need not round trip it. The ASSERT on size stops the test before the loop could index past the
// shorter list.
void ExpectSame(const Plan& a, const Plan& b) {
  EXPECT_EQ(a.loan.amount, b.loan.amount);
  EXPECT_EQ(a.loan.balance, b.loan.balance);
  EXPECT_EQ(a.loan.annualRatePercent, b.loan.annualRatePercent);
  EXPECT_EQ(a.loan.termMonths, b.loan.termMonths);
  EXPECT_EQ(a.loan.canadian, b.loan.canadian);
  EXPECT_EQ(a.firstPayment, b.firstPayment);
  EXPECT_EQ(a.frequency, b.frequency);
  EXPECT_EQ(a.rounding, b.rounding);
  ASSERT_EQ(a.events.size(), b.events.size());
  for (size_t i = 0; i < a.events.size(); ++i) {
    EXPECT_EQ(a.events[i].kind, b.events[i].kind);
    EXPECT_EQ(a.events[i].date, b.events[i].date);
    EXPECT_EQ(a.events[i].amount, b.events[i].amount);
    if (a.events[i].kind != PlanEvent::Kind::ExtraChange &&
        a.events[i].kind != PlanEvent::Kind::PaymentChange) {
      EXPECT_EQ(a.events[i].keepPayment, b.events[i].keepPayment);
    }
    EXPECT_EQ(a.events[i].until, b.events[i].until);
  }
}

// Each test gets a fresh QTemporaryDir, which is removed with the fixture, so files such as
// a.loanplan never carry over between tests.
class PlanFile : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // A fatal assertion here returns only from this helper, not from the test that called it.
  void Write(const char* name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  QByteArray Contents(const char* name) const {
    QFile file(Path(name));
    // An unreadable file yields a marker instead of failing, so a later comparison reports a
    // readable mismatch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }
};

TEST_F(PlanFile, RoundTripKeepsEveryInput) {
  // The loop takes each plan by value so the empty Plan{} can be filled in. It is the one with no
  // events, and it is given an amount, a term and a first payment because plans that cannot run
  // are not written.
  for (Plan p : {BusyPlan(), Plan{}}) {
    if (p.events.empty()) { // a plain loan with no balance of its own
      p.loan.amount = 1000;
      p.loan.termMonths = 12;
      p.firstPayment = *ParseIsoDate("2026-03-01");
    }
    QString why;
    // Both plans go to the same path, so the format checks after the loop see the second, plain
    // plan's file.
    ASSERT_TRUE(WritePlanFile(Path("a.loanplan"), PlanDocument(p), &why)) << why.toStdString();
    PlanDocument back;
    ASSERT_TRUE(ReadPlanFile(Path("a.loanplan"), back, &why)) << why.toStdString();
    ExpectSame(p, back.Current().plan);
  }
  // Matching ": " with a space assumes the writer puts one after each key.
  EXPECT_TRUE(Contents("a.loanplan").contains("\"format\": \"tarvelo-plan\""));
  EXPECT_TRUE(Contents("a.loanplan").contains("\"version\": 2"));
}

TEST_F(PlanFile, DamagedFilesAreRefusedSayingWhy) {
  // Every case below is the good file with one piece of text swapped. replaced copies it first
  // because QByteArray::replace changes its object in place and swaps every match.
  const QByteArray good = FormatPlanFile(PlanDocument(BusyPlan()));
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* reason;
  };
  auto replaced = [&](const char* from, const char* to) {
    return QByteArray(good).replace(from, to);
  };
  // Reasons are matched as prefixes. For "Cut" and "EventsNotAList", only the common prefix is
  // checked. EventsNotAList turns "events" into the number 5 and moves the real list under a new
  // key "x", so the text stays valid JSON.
  const Case cases[] = {
      {"Empty", "", "Damaged plan file: illegal value at byte 0"},
      {"Cut", good.left(good.size() / 2), "Damaged plan file: "},
      {"NotAnObject", "[1, 2]", "Damaged plan file: not a JSON object"},
      {"OtherFormat", replaced("tarvelo-plan", "tarvelo-loan"),
       "Damaged plan file: it is not a Loan Tarvelo plan"},
      {"NoVersion", replaced("\"version\"", "\"versio\""),
       "Damaged plan file: \"version\" is not a version number"},
      {"VersionText", replaced("\"version\": 2", "\"version\": \"2\""),
       "Damaged plan file: \"version\" is not a version number"},
      {"AmountText", replaced("\"amount\": 412345.67", "\"amount\": \"412345.67\""),
       "Damaged plan file: \"amount\" is not a number"},
      {"NoLoan", replaced("\"loan\"", "\"lone\""), "Damaged plan file: \"loan\" is missing"},
      {"CanadianNumber", replaced("\"canadian\": true", "\"canadian\": 1"),
       "Damaged plan file: \"canadian\" is not true or false"},
      {"TermFraction", replaced("\"termMonths\": 300", "\"termMonths\": 300.5"),
       "Damaged plan file: \"termMonths\" is not a whole number of months up to 12000"},
      {"BadDate", replaced("2026-01-31", "2026-02-31"),
       "Damaged plan file: \"firstPayment\" is not a date as YYYY-MM-DD"},
      {"BadFrequency", replaced("accelerated-biweekly", "fortnightly"),
       "Damaged plan file: \"frequency\" is not a payment frequency"},
      {"BadKind", replaced("lump-sum", "windfall"),
       "Damaged plan file: an event's \"kind\" is not one we know"},
      {"EventsNotAList", replaced("\"events\": [", "\"events\": 5, \"x\": ["),
       "Damaged plan file: "},
      {"EventOutOfOrder", replaced("2034-05-05", "2026-05-05"),
       "Damaged plan file: The payment change on 2026-05-05 is out of order: it is listed after "
       "the extra "
       "payment change on 2031-02-01 (events go in date order)"},
      {"Newer", replaced("\"version\": 2", "\"version\": 3"),
       "The plan file was made by a newer version of Loan Tarvelo (plan file version 3; this "
       "version reads "
       "version 2)"},
  };
  for (const Case& c : cases) {
    // The document holds an amount of 7 before each parse. Still finding 7 afterwards shows that a
    // refused file leaves the document exactly as it was, with nothing half-applied.
    Plan kept = BusyPlan();
    kept.loan.amount = 7;
    PlanDocument out(kept);
    QString why;
    EXPECT_FALSE(ParsePlanFile(c.bytes, out, &why)) << c.name;
    EXPECT_TRUE(why.startsWith(QString::fromUtf8(c.reason))) << c.name << ": " << why.toStdString();
    EXPECT_EQ(out.Current().plan.loan.amount, 7) << c.name << ": the plan was touched";
  }
  // Builds a list of 1001 lump sums, one more than the limit the message names. The comma goes
  // before every element but the first, and the old list is moved under "x" as in the
  // EventsNotAList case.
  QByteArray many = "[";
  for (int i = 0; i < 1001; ++i)
    many += QByteArray(i ? "," : "") +
            "{\"kind\": \"lump-sum\", \"date\": \"2027-01-01\", \"amount\": 1, "
            "\"keepPayment\": true}";
  PlanDocument out;
  QString why;
  EXPECT_FALSE(
      ParsePlanFile(replaced("\"events\": [", "\"events\": " + many + "], \"x\": ["), out, &why));
  EXPECT_EQ(why, "Damaged plan file: more than 1000 events");
}

// Three offers with every cost: what is saved reads back to the same bytes,
// costs by name, an insurance end after a count of payments apart from "78",
// a closing date on the first offer only, each with its own per-diem days.
PlanDocument ThreeOffers() {
  // Each edit must return a false value. Edits after AddScenario land on the newest scenario,
  // which is what the reads in the next test check: 78 payments on "par", no closing date and
  // 30/360 on "points", and Never on "credit_union".
  PlanDocument d(BusyPlan());
  EXPECT_FALSE(d.Rename("par"));
  // A field whose upper bound is at most 100, as with points, gets 1.25; the rest get 1234.5. The
  // PointsPast100 case later edits the "points": 1.25 text this produces.
  for (const FieldRule& rule : CostFieldRules())
    EXPECT_FALSE(d.SetNumber(rule.field, rule.most <= 100 ? 1.25 : 1234.5));
  EXPECT_FALSE(d.SetMiEnds({MiEnd::AfterPayments, 78}));
  EXPECT_FALSE(d.SetWord(PlanWordField::ClosingDate, "2025-12-17"));
  EXPECT_FALSE(d.SetWord(PlanWordField::PerDiem, "actual/360"));
  EXPECT_FALSE(d.AddScenario("points"));
  EXPECT_FALSE(d.SetMiEnds({MiEnd::Request80, 0}));
  // "points" drops its closing date and home price on purpose, so the read-back shows that an
  // absent value stays absent rather than becoming zero.
  EXPECT_FALSE(d.SetWord(PlanWordField::ClosingDate, std::nullopt));
  EXPECT_FALSE(d.SetWord(PlanWordField::PerDiem, "30/360"));
  EXPECT_FALSE(d.SetNumber(PlanField::HomePrice, std::nullopt));
  EXPECT_FALSE(d.AddScenario("credit_union"));
  EXPECT_FALSE(d.SetMiEnds({MiEnd::Never, 0}));
  // These edits produce the "shown": 1 and "horizonYears": 12 texts that the damaged-scenario
  // cases later edit.
  EXPECT_FALSE(d.Choose(1));
  EXPECT_FALSE(d.SetHorizon(12));
  return d;
}

TEST_F(PlanFile, EveryScenarioWithItsCostsIsKept) {
  const PlanDocument d = ThreeOffers();
  QString why;
  ASSERT_TRUE(WritePlanFile(Path("three.loanplan"), d, &why)) << why.toStdString();
  PlanDocument back;
  int version = 0;
  ASSERT_TRUE(ReadPlanFile(Path("three.loanplan"), back, &why, &version)) << why.toStdString();
  EXPECT_EQ(version, 2);
  // Formatting the document that was read gives the same bytes as the file, so writing then
  // reading loses nothing and reorders nothing.
  EXPECT_EQ(FormatPlanFile(back), Contents("three.loanplan"));
  ASSERT_EQ(back.Scenarios().size(), 3u);
  EXPECT_EQ(back.CurrentIndex(), 1);
  EXPECT_EQ(back.HorizonYears(), 12);
  const Scenario& par = back.Scenarios()[0];
  EXPECT_EQ(par.name, "par");
  ExpectSame(BusyPlan(), par.plan);
  for (const FieldRule& rule : CostFieldRules())
    EXPECT_EQ(FieldValue(par, rule.field), FieldValue(d.Scenarios()[0], rule.field)) << rule.key;
  EXPECT_EQ(par.costs.owning.miEnds.kind, MiEnd::AfterPayments);
  EXPECT_EQ(par.costs.owning.miEnds.payments, 78);
  EXPECT_EQ(back.Scenarios()[1].costs.owning.homePrice, std::nullopt);
  EXPECT_EQ(back.Scenarios()[2].costs.owning.miEnds.kind, MiEnd::Never);
  EXPECT_EQ(par.costs.closing, ParseIsoDate("2025-12-17"));
  EXPECT_EQ(par.costs.perDiem, DayCount::Actual360);
  EXPECT_EQ(back.Scenarios()[1].costs.closing, std::nullopt);
  EXPECT_EQ(back.Scenarios()[1].costs.perDiem, DayCount::Thirty360);
}

TEST_F(PlanFile, AFileOfVersionOneIsOneScenario) {
  // A version-1 file is built from version-2 output. The first scenario's object becomes the root,
  // its name and costs are dropped, and the format and version sit beside the plan's fields. Read
  // back, it is one scenario named "Plan".
  QByteArray one = FormatPlanFile(PlanDocument(BusyPlan()));
  // The version-1 layout: the plan's fields at the top.
  const QJsonObject scenario =
      QJsonDocument::fromJson(one).object()["scenarios"].toArray()[0].toObject();
  QJsonObject root = scenario;
  root.remove("name");
  root.remove("costs");
  root["format"] = "tarvelo-plan";
  root["version"] = 1;
  PlanDocument read;
  int version = 0;
  QString why;
  ASSERT_TRUE(ParsePlanFile(QJsonDocument(root).toJson(), read, &why, &version))
      << why.toStdString();
  EXPECT_EQ(version, 1);
  ASSERT_EQ(read.Scenarios().size(), 1u);
  EXPECT_EQ(read.Current().name, "Plan");
  ExpectSame(BusyPlan(), read.Current().plan);
}

TEST_F(PlanFile, DamagedScenariosAreRefusedSayingWhy) {
  // The cases edit texts that ThreeOffers is known to write, such as "shown": 1 and "mi-ends": 78.
  const QByteArray good = FormatPlanFile(ThreeOffers());
  const auto replaced = [&](const char* from, const char* to) {
    return QByteArray(good).replace(from, to);
  };
  const struct {
    const char* name;
    QByteArray bytes;
    const char* reason;
  } cases[] = {
      {"NameTwice", replaced("\"points\"", "\"par\""),
       "Damaged plan file: two scenarios have one name"},
      {"BadName", replaced("\"credit_union\"", "\"credit union\""),
       "Damaged plan file: a scenario's \"name\" is not 1 to 40 letters"},
      {"ShownPast", replaced("\"shown\": 1", "\"shown\": 3"),
       "Damaged plan file: \"shown\" is not the number of a scenario"},
      {"HorizonZero", replaced("\"horizonYears\": 12", "\"horizonYears\": 0"),
       "Damaged plan file: \"horizonYears\" is not a whole number from 1 to 1000"},
      {"PointsPast100", replaced("\"points\": 1.25", "\"points\": 101"),
       "Damaged plan file: \"points\" is out of range"},
      {"CostText", replaced("\"points\": 1.25", "\"points\": \"1.25\""),
       "Damaged plan file: \"points\" is not a number"},
      {"MiEndsCountAsText", replaced("\"mi-ends\": 78", "\"mi-ends\": \"120\""),
       "Damaged plan file: \"mi-ends\" is not 78, 80, never or a number of payments"},
      {"ClosingNotADate", replaced("\"2025-12-17\"", "\"2025-13-17\""),
       "Damaged plan file: \"closing-date\" is not one the program takes"},
      {"PerDiemUnknown", replaced("\"actual/360\"", "\"actual/366\""),
       "Damaged plan file: \"per-diem\" is not one the program takes"},
      {"ClosingAsNumber", replaced("\"2025-12-17\"", "20251217"),
       "Damaged plan file: \"closing-date\" is not text"},
      {"NoCosts", replaced("\"costs\"", "\"coasts\""), "Damaged plan file: \"costs\" is missing"},
      {"NoScenarios", replaced("\"scenarios\"", "\"scenes\""),
       "Damaged plan file: \"scenarios\" is missing"},
  };
  for (const auto& c : cases) {
    // A replacement that matched nothing would test the good file. This assertion stops such a
    // case before it can pass for the wrong reason.
    ASSERT_NE(c.bytes, good) << c.name << ": the case changes nothing";
    PlanDocument out;
    QString why;
    EXPECT_FALSE(ParsePlanFile(c.bytes, out, &why)) << c.name;
    EXPECT_TRUE(why.startsWith(QString::fromUtf8(c.reason))) << c.name << ": " << why.toStdString();
    // A default PlanDocument holds one scenario, so a count of one after a refusal means nothing
    // was loaded.
    EXPECT_EQ(out.Scenarios().size(), 1u) << c.name << ": the document was touched";
  }
}

TEST_F(PlanFile, OnlyRegularFilesOfBoundedSizeAreRead) {
  // One byte over kMaxPlanFileBytes, so the size limit is checked exactly at its edge.
  Write("big.loanplan", QByteArray(kMaxPlanFileBytes + 1, ' '));
  // Plainly opening a FIFO for reading blocks until a writer appears, so this case would hang the
  // test unless the reader refuses it first. The symlink then checks that the refusal also holds
  // when the FIFO is reached through a link.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.loanplan")).constData(), 0600), 0);
  ASSERT_EQ(::symlink(QFile::encodeName(Path("fifo.loanplan")).constData(),
                      QFile::encodeName(Path("link.loanplan")).constData()),
            0);
  // Each of these four names, including a file that does not exist, must fail and give a reason.
  for (const char* name : {"big.loanplan", "fifo.loanplan", "link.loanplan", "missing.loanplan"}) {
    PlanDocument out;
    QString why;
    EXPECT_FALSE(ReadPlanFile(Path(name), out, &why)) << name; // and returns: no wait for a writer
    EXPECT_FALSE(why.isEmpty()) << name;
  }
}

TEST_F(PlanFile, NothingIsWrittenThroughALinkOrOverSomethingElse) {
  // The target's "keep" text must survive a write through the link. That shows the link is not
  // followed and the file it points to is not replaced.
  Write("target", "keep");
  ASSERT_EQ(::symlink(QFile::encodeName(Path("target")).constData(),
                      QFile::encodeName(Path("link.loanplan")).constData()),
            0);
  QString why;
  EXPECT_FALSE(WritePlanFile(Path("link.loanplan"), PlanDocument(BusyPlan()), &why));
  EXPECT_FALSE(why.isEmpty());
  EXPECT_EQ(Contents("target"), "keep");
  // A FIFO in place of the file must be refused for writing, just as for reading.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.loanplan")).constData(), 0600), 0);
  EXPECT_FALSE(WritePlanFile(Path("fifo.loanplan"), PlanDocument(BusyPlan()), &why));
}

TEST_F(PlanFile, AFailedSaveLeavesTheOldFile) {
  Plan first = BusyPlan();
  ASSERT_TRUE(WritePlanFile(Path("a.loanplan"), PlanDocument(first)));
  const QByteArray before = Contents("a.loanplan");
  {
    // The inner block ends the limit object before the file is read back. Under the limit the save
    // fails, and the old file must still match byte for byte, so a save may not cut the old
    // contents short before the new ones are whole.
    const testsupport::FileSizeLimit disk(64);
    ASSERT_TRUE(disk.Set());
    QString why;
    Plan bigger = BusyPlan();
    bigger.loan.amount = 1;
    EXPECT_FALSE(WritePlanFile(Path("a.loanplan"), PlanDocument(bigger), &why));
    EXPECT_FALSE(why.isEmpty());
  }
  EXPECT_EQ(Contents("a.loanplan"), before);
  // A plan that cannot run is not saved either: the file would not load.
  Plan bad = BusyPlan();
  // A term of zero fails the plan's own check before anything is written, and the message is that
  // check's text.
  bad.loan.termMonths = 0;
  QString why;
  EXPECT_FALSE(WritePlanFile(Path("a.loanplan"), PlanDocument(bad), &why));
  EXPECT_EQ(why, "The term must be at least 1 month");
  EXPECT_EQ(Contents("a.loanplan"), before);
}

} // namespace
} // namespace tarvelo
