// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bad command lines: each refused with one sentence before anything runs.
#include <QDir>
#include <QtTest>

#include <variant>

#include "app/scripted/cli.h"
#include "scratchdir.h"
#include "scriptedrun.h"

using testsupport::Outcome;
using testsupport::RunProgram;
using testsupport::ScratchWorkingDir;

class TestCommandLine : public QObject {
  Q_OBJECT

private slots:
  // Each row pairs an argument list with the exact sentence the parser must return; the sentence
  // is compared byte for byte after UTF-8 encoding, so punctuation, quoting and capitals all
  // matter.
  void badCommandLinesAreRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    // The helper wraps the message in QByteArray so every row matches the QByteArray column
    // declared above; QTest requires each value pushed into a row to have the declared column
    // type.
    const auto row = [](const char* name, const QStringList& arguments, const char* message) {
      QTest::newRow(name) << arguments << QByteArray(message);
    };
    // The window, its fields and files.
    row("unknown option", {"--batch", "--calculate", "--bogus"}, "unknown option '--bogus'");
    // Field names are matched case-sensitively: "Amount" is unknown while "amount" is accepted by
    // other rows.
    row("unknown field", {"--batch", "--set", "Amount=5"}, "--set: unknown field 'Amount'");
    row("unknown field to get", {"--batch", "--calculate", "--get", "payment"},
        "--get: unknown field 'payment'");
    // The next rows cross --set, --check and --choose with fields of the wrong kind; each setter
    // accepts only its own kind of field.
    row("set on a check box", {"--batch", "--set", "canadian=on"},
        "--set: 'canadian' is not a field that is typed into");
    // The refusal here is not "unknown field", so n_length is a known field that simply cannot be
    // typed into.
    row("set on the hidden length", {"--batch", "--set", "n_length=5"},
        "--set: 'n_length' is not a field that is typed into");
    row("check on an edit box", {"--batch", "--check", "amount=on"},
        "--check: 'amount' is not a check box");
    row("bad check state", {"--batch", "--check", "canadian=yes"},
        "--check: 'yes' is not one of on, off");
    row("choose from an edit box", {"--batch", "--choose", "amount=5"},
        "--choose: 'amount' is not a field with a list");
    // Without '=' the argument is refused as a whole before any value is looked at.
    row("no equals sign", {"--batch", "--set", "amount"}, "--set: 'amount' is not FIELD=TEXT");
    // Choices are matched exactly: "Refinance" fails although "refinance" is listed, so case
    // counts here too.
    row("bad mode", {"--batch", "--mode", "Refinance"},
        "--mode: 'Refinance' is not one of schedule, refinance");
    row("bad view", {"--batch", "--view", "short"}, "--view: 'short' is not one of full, summary");
    // Only the file name's ending decides; .jpg is refused before any chart is drawn.
    row("chart of another type", {"--batch", "--export-chart", "charts.jpg"},
        "--export-chart: 'charts.jpg' does not end in .png or .svg");
    // A value-taking option at the very end of the list has nothing to consume and reports a
    // missing argument.
    row("missing at the end", {"--batch", "--calculate", "--export-csv"},
        "--export-csv: missing argument");
    // A following token that starts with "--" is not taken as the value, so --save does not write
    // a file named "--new".
    row("option instead of a file", {"--batch", "--save", "--new"}, "--save: missing argument");
    // An empty string counts as missing, with the same sentence as no token at all.
    row("empty file name", {"--batch", "--open", ""}, "--open: missing argument");
    // --readback accepts only fields read as a number; the check box and the payment text are both
    // refused.
    row("read back a check box", {"--batch", "--readback", "canadian"},
        "--readback: 'canadian' is not a field read as a number");
    row("read back the payment", {"--batch", "--readback", "paymentTxt"},
        "--readback: 'paymentTxt' is not a field read as a number");
    // Bare arguments name a loan file, and a second one is refused.
    row("two loan files", {"a.mtg", "b.mtg"}, "only one loan file can be opened");
    // --batch is checked for its position, not just its presence: after a file name it is refused.
    row("batch not first", {"a.mtg", "--batch"}, "--batch must come first");
    // The dated plan.
    row("no such day", {"--batch", "--plan-start", "2027-02-30"},
        "--plan-start: '2027-02-30' is not a date YYYY-MM-DD");
    // A day that does not exist (2027-02-30) and a date in another layout get the same sentence,
    // so the check covers the calendar, not only the YYYY-MM-DD shape.
    row("not a date", {"--batch", "--plan-start", "01/02/2027"},
        "--plan-start: '01/02/2027' is not a date YYYY-MM-DD");
    // The message lists every accepted frequency in order, so adding or renaming one changes this
    // expected string.
    row("unknown frequency", {"--batch", "--plan-frequency", "fortnightly"},
        "--plan-frequency: 'fortnightly' is not one of monthly, semi-monthly, biweekly, weekly, "
        "accelerated-biweekly, accelerated-weekly, biweekly-from-monthly, weekly-from-monthly");
    // As with frequencies, the accepted rounding names are spelled out in the message and must
    // match exactly.
    row("unknown rounding", {"--batch", "--plan-rounding", "bank"},
        "--plan-rounding: 'bank' is not one of lender, lender-half-even, lender-down, exact");
    // Lump-sum sentences begin with a capital "The" after the option prefix, unlike most others.
    row("lump without a value", {"--batch", "--plan-lump", "2030-06-01"},
        "--plan-lump: The lump sum '2030-06-01' is not DATE=VALUE (DATE as YYYY-MM-DD)");
    // Month 13 makes the date part invalid even though the value after '=' is fine.
    row("lump on a bad date", {"--batch", "--plan-lump", "2030-13-01=5000"},
        "--plan-lump: The lump sum '2030-13-01=5000' has no date as YYYY-MM-DD before '='");
    // Grouped thousands are refused; a plain number uses only digits and '.'.
    row("lump with a comma", {"--batch", "--plan-lump", "2030-06-01=5,000"},
        "--plan-lump: The lump sum '2030-06-01=5,000' has no plain number after '=' (such as "
        "1500.00)");
    // After the value a ':' option may follow, and only shorten or lower are known.
    row("lump with an unknown option", {"--batch", "--plan-lump", "2030-06-01=5000:never"},
        "--plan-lump: The lump sum '2030-06-01=5000:never' has an unknown option 'never' "
        "(shorten or lower)");
    // The minus sign makes "-5" not a plain number, so negative payments are refused by format
    // rather than by a range check.
    row("negative payment", {"--batch", "--plan-payment", "2030-06-01=-5"},
        "--plan-payment: The payment change '2030-06-01=-5' has no plain number after '=' (such "
        "as 1500.00)");
    row("missing file", {"--batch", "--plan-summary", "--plan-csv"},
        "--plan-csv: missing argument");
    // The whole list is parsed before any step is carried out: valid steps before the bad one do
    // not save it, and the sentence names only the bad step.
    row("bad step after good ones",
        {"--batch", "--set", "amount=1000", "--plan-summary", "--plan-start", "tomorrow"},
        "--plan-start: 'tomorrow' is not a date YYYY-MM-DD");
    // Offers side by side and goals.
    row("cost without a value", {"--batch", "--plan-costs", "points"},
        "--plan-costs: 'points' is not KEY=VALUE");
    // The message lists every known cost key, so a new key changes this expected string.
    row("unknown cost", {"--batch", "--plan-costs", "fees=100"},
        "--plan-costs: unknown cost 'fees' (points, prepaid, other, tax, insurance, hoa, mi, "
        "mi-rate, home-price, mi-ends, closing-date, per-diem)");
    // closing-date takes a real calendar day, checked like the plan start.
    row("closing on no day", {"--batch", "--plan-costs", "closing-date=2027-02-30"},
        "--plan-costs: 'closing-date=2027-02-30' has no date as YYYY-MM-DD after '='");
    // Only three day-count conventions are accepted; actual/366 is not among them.
    row("unknown day count", {"--batch", "--plan-costs", "per-diem=actual/366"},
        "--plan-costs: 'per-diem=actual/366' counts days neither actual/365, actual/360 nor "
        "30/360");
    // Costs run from 0 to 1000000000000; a negative value, a grouped value and an empty value all
    // get this same sentence.
    row("negative cost", {"--batch", "--plan-costs", "tax=-5"},
        "--plan-costs: 'tax=-5' has no plain number from 0 to 1000000000000 after '='");
    row("grouped cost", {"--batch", "--plan-costs", "tax=1,200"},
        "--plan-costs: 'tax=1,200' has no plain number from 0 to 1000000000000 after '='");
    // points have their own range of 0 to 100, and 100.5 is just above it.
    row("points above 100", {"--batch", "--plan-costs", "points=100.5"},
        "--plan-costs: 'points=100.5' has no plain number from 0 to 100 after '='");
    row("empty cost", {"--batch", "--plan-costs", "hoa="},
        "--plan-costs: 'hoa=' has no plain number from 0 to 1000000000000 after '='");
    // mi-ends takes 78, 80, never or a count of payments; any other word is refused.
    row("unknown insurance end", {"--batch", "--plan-costs", "mi-ends=sometimes"},
        "--plan-costs: 'mi-ends=sometimes' does not end insurance at 78, 80, never or a number "
        "of payments");
    // The loan rate shares the 0 to 100 range used for points.
    row("loan rate above 100", {"--batch", "--plan-loan", "rate=101"},
        "--plan-loan: 'rate=101' has no plain number from 0 to 100 after '='");
    // term-months must be a whole number from 1 to 12000: 0 falls below the range and 12.5 is not
    // whole, and both get the same sentence.
    row("term of no months", {"--batch", "--plan-loan", "term-months=0"},
        "--plan-loan: 'term-months=0' has no whole number from 1 to 12000 after '='");
    row("term in part months", {"--batch", "--plan-loan", "term-months=12.5"},
        "--plan-loan: 'term-months=12.5' has no whole number from 1 to 12000 after '='");
    // canadian takes only on or off, unlike --check, which reports its own wording.
    row("canadian neither on nor off", {"--batch", "--plan-loan", "canadian=yes"},
        "--plan-loan: 'canadian=yes' is not canadian=on|off");
    // The message lists the five loan terms --plan-loan knows.
    row("unknown loan term", {"--batch", "--plan-loan", "years=30"},
        "--plan-loan: unknown loan term 'years' (amount, balance, rate, term-months, canadian)");
    // Scenario names are 1 to 40 ASCII letters, digits, '-' or '_'; a blank, a dot, a non-ASCII
    // letter and a 41st character are each refused.
    row("name with a blank", {"--batch", "--scenario", "offer a"},
        "--scenario: 'offer a' is not a name of 1 to 40 letters, digits, '-' or '_'");
    row("name with a dot", {"--batch", "--scenario", "a.b"},
        "--scenario: 'a.b' is not a name of 1 to 40 letters, digits, '-' or '_'");
    row("name not ASCII", {"--batch", "--scenario", "offre-é"},
        "--scenario: 'offre-é' is not a name of 1 to 40 letters, digits, '-' or '_'");
    // QString(41, 'x') is one character over the limit, and the message repeats the whole name.
    row("name too long", {"--batch", "--scenario", QString(41, 'x')},
        "--scenario: 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx' is not a name of 1 to 40 "
        "letters, digits, '-' or '_'");
    // Duplicates are found even when not adjacent: 'a' is refused after 'b' came between.
    row("name twice", {"--batch", "--scenario", "a", "--scenario", "b", "--scenario", "a"},
        "--scenario: 'a' names a scenario already");
    // Four scenarios are allowed, so the fifth --scenario is the one refused.
    row("a fifth scenario",
        {"--batch", "--scenario", "a", "--scenario", "b", "--scenario", "c", "--scenario", "d",
         "--scenario", "e"},
        "--scenario: at most 4 scenarios");
    // The message lists the five goal kinds in the order the program accepts them.
    row("unknown goal", {"--batch", "--goal", "speed=5"},
        "--goal: unknown goal 'speed' (payoff-by, lump, budget, payment or payment-cap)");
    // A goal kind without '=' is refused with the full KIND=VALUE form and the list of kinds.
    row("goal without a value", {"--batch", "--goal", "budget"},
        "--goal: 'budget' is not KIND=VALUE (payoff-by, lump, budget, payment or payment-cap)");
    // payoff-by needs a real calendar day, so February 30 is refused.
    row("payoff on no such day", {"--batch", "--goal", "payoff-by=2040-02-30"},
        "--goal: 'payoff-by=2040-02-30' has no date as YYYY-MM-DD after '='");
    // lump needs both a date and a target date, joined by '@'.
    row("lump without its target", {"--batch", "--goal", "lump=2030-01-01"},
        "--goal: 'lump=2030-01-01' is not lump=DATE@TARGET (dates as YYYY-MM-DD)");
    // Goal values must be above 0, so budget=0 is refused although costs accept 0.
    row("budget of nothing", {"--batch", "--goal", "budget=0"},
        "--goal: 'budget=0' has no plain number above 0 after '='");
    // A word in place of a number gets the same sentence as a value that is too small.
    row("payment not a number", {"--batch", "--goal", "payment=lots"},
        "--goal: 'payment=lots' has no plain number above 0 after '='");
    // Same tag as an earlier row; this one checks a file option on the comparison side.
    row("missing file", {"--batch", "--scenario", "a", "--compare-pdf"},
        "--compare-pdf: missing argument");
    // As on the plan side, an invalid --scenario after valid steps is still refused before
    // anything runs.
    row("bad step after good ones",
        {"--batch", "--scenario", "a", "--compare-summary", "--scenario", "a b"},
        "--scenario: 'a b' is not a name of 1 to 40 letters, digits, '-' or '_'");
    // The loan book.
    row("pay on no day", {"--batch", "--pay", "2025-02-30=5"},
        "--pay: '2025-02-30' is not a date YYYY-MM-DD");
    // --pay amounts use '.' and at most two decimals, from 0 to 1000000000000; the message quotes
    // only the amount, not the whole argument.
    row("pay with a comma", {"--batch", "--pay", "2025-02-01=1,000"},
        "--pay: '1,000' is not an amount from 0 to 1000000000000 with '.' and at most two "
        "decimals");
    // 1.333 has three decimals, a fraction of a cent, and is refused.
    row("pay a third of a cent", {"--batch", "--pay", "2025-02-01=1.333"},
        "--pay: '1.333' is not an amount from 0 to 1000000000000 with '.' and at most two "
        "decimals");
    // A ':' key may appear once per argument; a second extra is refused by name.
    row("pay twice extra", {"--batch", "--pay", "2025-02-01=5:extra=1:extra=2"},
        "--pay: 'extra' is given twice");
    // A zero amount passes the format check but is refused separately as paying nothing, quoting
    // the whole argument.
    row("pay nothing", {"--batch", "--pay", "2025-02-01=0"}, "--pay: '2025-02-01=0' pays nothing");
    // --recast accepts only its own set of keys, and cost is not one of them.
    row("recast with an unknown key", {"--batch", "--recast", "2025-02-01=5:cost=1"},
        "--recast: 'cost' is not one of the keys here");
    // A statement must carry a balance= key; other keys alone are refused.
    row("statement without a balance", {"--batch", "--statement", "2025-02-01:interest=5"},
        "--statement: '2025-02-01:interest=5' gives no balance=");
    // The message lists every known book term, so a new term changes this expected string.
    row("unknown term", {"--batch", "--book-terms", "rate=5"},
        "--book-terms: 'rate' is not one of note-date, first-due, accrual, grace, order, "
        "escrow, late-fee, cushion");
    // Grace is a whole number of days from 0 to 90, and 91 is just over.
    row("too much grace", {"--batch", "--book-terms", "grace=91"},
        "--book-terms: '91' is not a whole number of days from 0 to 90");
    // --now takes a calendar date only, not a word such as "soon".
    row("now on no day", {"--batch", "--now", "soon"}, "--now: 'soon' is not a date YYYY-MM-DD");
    // --whatif checks its date the same way, so month 13 is refused.
    row("what if on no day", {"--batch", "--whatif", "2025-13-01"},
        "--whatif: '2025-13-01' is not a date YYYY-MM-DD");
    // The book CSV export needs a file name, and the end of the list gives none.
    row("csv without a file", {"--batch", "--book-csv"}, "--book-csv: missing argument");
  }
  // A refusal is the QString alternative of the parser's result; any other alternative fails the
  // check before the message is compared.
  void badCommandLinesAreRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    // Only the parser is called, so nothing is run or written, whatever the arguments ask for.
    const auto parsed = tarvelo::ParseCommandLine(arguments);
    QVERIFY(std::holds_alternative<QString>(parsed));
    // The QString is encoded to UTF-8 to compare against the byte-array column, which keeps the
    // 'é' row comparable byte for byte.
    QCOMPARE(std::get<QString>(parsed).toUtf8(), message);
  }

  // The built program: the sentence on standard error with where to look,
  // the usage status, and nothing of the steps before the bad one run.
  void aBadCommandLineStopsTheProgramBeforeAnything() {
    // The run happens in an empty scratch directory, so the listing at the end can show that no
    // file was written.
    ScratchWorkingDir dir;
    QVERIFY(dir.Entered());
    // --save loan.mtg comes before the bad step; if steps ran before the whole line was parsed,
    // loan.mtg would appear in the directory.
    const Outcome outcome = RunProgram({"--batch", "--set", "amount=1000", "--save", "loan.mtg",
                                        "--plan-summary", "--plan-start", "tomorrow"},
                                       dir.Path());
    // A refused command line exits with the usage status, not 0 and not a run-time failure code.
    QCOMPARE(outcome.status, tarvelo::kExitUsage);
    // On standard error the parser's sentence is prefixed with the program name and followed by
    // the --help pointer and a newline.
    QCOMPARE(outcome.err, QByteArray("tarvelo: --plan-start: 'tomorrow' is not a date YYYY-MM-DD "
                                     "(see tarvelo --help)\n"));
    // Standard output stays empty: not even the earlier --set produced output.
    QCOMPARE(outcome.out, QByteArray());
    // Apart from . and .., the directory must still be empty, proving --save never ran.
    QCOMPARE(QDir(dir.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
