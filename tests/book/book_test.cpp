// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/book.h"
#include "book/reconcile.h"
#include "book/register.h"

#include <gtest/gtest.h>

#include <random>

#include "calc/failure.h"

namespace tarvelo {
namespace {

Date D(const char* iso) {
  return *ParseIsoDate(iso);
}

// 100,000 at 6 % over 30 years, monthly from 2024-02-01, the note signed a
// month before: 599.55 a month.
Book Loan(Accrual accrual, double amount = 100000, double rate = 6, int months = 360) {
  Book b;
  b.contract.noteDate = D("2024-01-01");
  b.contract.plan.loan.amount = amount;
  b.contract.plan.loan.annualRatePercent = rate;
  b.contract.plan.loan.termMonths = months;
  b.contract.plan.firstPayment = D("2024-02-01");
  b.contract.accrual = accrual;
  return b;
}

Statement Stated(const Date& date, Cents balance, std::optional<Cents> interest = {}) {
  Statement s;
  s.date = date;
  s.balance = balance;
  s.interest = interest;
  return s;
}

Entry Pay(const Date& date, Cents amount, Entry::Kind kind = Entry::Kind::Regular) {
  Entry e;
  e.date = date;
  e.amount = amount;
  e.kind = kind;
  return e;
}

// Every installment paid on its due date for `n` months.
void PayOnTime(Book& b, int n, Cents amount) {
  for (int i = 0; i < n; ++i)
    b.Add(Pay(b.contract.plan.firstPayment.AddMonths(i), amount));
}

// Hand-worked: 100,000 × 6 % / 12 = 500.00; a day 100,000 × 6 % / 365 = 16.44;
// 30 days 493.15, 31 days 509.59 (actual/365); 31 days on actual/360 516.67;
// across a year end actual/actual counts 2023's days over 365 and 2024's over
// 366: 6,000 × (15/365 + 15/366) = 492.48.
TEST(BookInterest, HandWorkedFigures) {
  const Cents balance = 10000000;
  const RateMicros six = 6000000;
  EXPECT_EQ(PeriodInterest(balance, six, 12), 50000);
  struct Case {
    Accrual accrual;
    const char* from;
    const char* to;
    Cents interest;
  } cases[] = {
      {Accrual::Actual365, "2025-03-01", "2025-03-02", 1644},
      {Accrual::Actual365, "2025-04-01", "2025-05-01", 49315},
      {Accrual::Actual365, "2025-03-01", "2025-04-01", 50959},
      {Accrual::Actual360, "2025-03-01", "2025-04-01", 51667},
      {Accrual::ActualActual, "2023-12-17", "2024-01-16", 49248},
      {Accrual::Monthly30_360, "2025-01-15", "2025-02-15", 50000},
      {Accrual::Monthly30_360, "2025-02-01", "2025-03-01", 50000},
      {Accrual::Monthly30_360, "2025-01-31", "2025-03-01", 51667}, // the 31st counts as the 30th
      {Accrual::Actual365, "2025-03-02", "2025-03-01", 0},         // backwards: nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(InterestBetween(balance, six, c.accrual, D(c.from), D(c.to)), c.interest)
        << AccrualName(c.accrual) << " " << c.from << " to " << c.to;
}

// The standard level payment P·i / (1 − (1 + i)^−n), in every amortisation
// table: 250,000 at 4 % over 300 months is 1,319.59; 100,000 at 6 % over 360
// is 599.55; nothing at 0 % spreads the cents up.
TEST(BookInterest, LevelPayments) {
  EXPECT_EQ(LevelPayment(25000000, 4000000, 12, 300), 131959);
  EXPECT_EQ(LevelPayment(10000000, 6000000, 12, 360), 59955);
  EXPECT_EQ(LevelPayment(1000, 0, 12, 3), 334);
}

TEST(BookText, MoneyAndRatesAreExact) {
  struct Case {
    const char* text;
    std::optional<Cents> cents;
  } money[] = {{"1234.56", 123456},
               {"0.1", 10},
               {"7", 700},
               {"", std::nullopt},
               {"1.", std::nullopt},
               {".5", std::nullopt},
               {"1.234", std::nullopt},
               {"-1", std::nullopt},
               {"1e3", std::nullopt},
               {"10000000000000", std::nullopt},
               {"1,5", std::nullopt}};
  for (const Case& c : money)
    EXPECT_EQ(ParseCents(c.text), c.cents) << c.text;
  EXPECT_EQ(ParseRate("6.125"), 6125000);
  EXPECT_EQ(ParseRate("100.000001"), std::nullopt);
  EXPECT_EQ(ParseRate("0.0000001"), std::nullopt);
  EXPECT_EQ(CentsText(-1), "-0.01");
  EXPECT_EQ(CentsText(123405), "1234.05");
  EXPECT_EQ(RateText(6125000), "6.125");
  EXPECT_EQ(RateText(7000000), "7");
  EXPECT_EQ(ParsePartOrder("fees,interest,principal,escrow"),
            (PartOrder{Part::Fees, Part::Interest, Part::Principal, Part::Escrow}));
  for (const char* bad : {"interest,principal,escrow", "interest,interest,escrow,fees",
                          "interest,principal,escrow,fees,", "interest,principal,escrow,fee"})
    EXPECT_EQ(ParsePartOrder(bad), std::nullopt) << bad;
}

// Regulation Z, 12 CFR 1026.41 (official interpretation, 41(d)(3)): with a
// periodic payment of $1,000, a partial payment of $600 is held as $600 of
// unapplied funds; a further $300 makes $900; the last $100 completes the
// payment, which is then applied.
TEST(BookReplay, PartialPaymentsWaitAsUnappliedFunds) {
  Book b = Loan(Accrual::Monthly30_360);
  b.contract.escrowDue = 100000 - 59955; // the $1,000 periodic payment
  b.Add(Pay(D("2024-02-01"), 60000));
  b.Add(Pay(D("2024-02-05"), 30000));
  b.Add(Pay(D("2024-02-09"), 10000));
  const Replay r =
      ReplayBook(b, b.contract.accrual, {D("2024-02-01"), D("2024-02-05"), D("2024-02-09")});
  EXPECT_EQ(r.checkpoints[0].unapplied, 60000);
  EXPECT_EQ(r.checkpoints[0].installments, 0);
  EXPECT_EQ(r.checkpoints[1].unapplied, 90000);
  EXPECT_EQ(r.checkpoints[1].balance, 10000000);
  EXPECT_EQ(r.checkpoints[2].unapplied, 0);
  EXPECT_EQ(r.checkpoints[2].installments, 1);
  EXPECT_EQ(r.register_[2].interest, 50000);
  EXPECT_EQ(r.register_[2].principal, 9955);
  EXPECT_EQ(r.register_[2].escrow, 40045);
}

// A recast: 300,000 at 4 % over 360 months (1,432.25), five years paid, then
// a lump sum bringing the balance to 250,000; the payment is worked out again
// over the 300 months left: 1,319.59, as above.
TEST(BookReplay, RecastReamortisesOverTheRemainingTerm) {
  Book b = Loan(Accrual::Monthly30_360, 300000, 4, 360);
  PayOnTime(b, 60, 143225);
  const Now before = NowOn(b, D("2029-01-15"));
  ASSERT_EQ(before.at.installments, 60);
  Entry recast = Pay(D("2029-01-15"), before.at.balance - 25000000, Entry::Kind::Recast);
  recast.fee = 25000;
  b.Add(recast);
  const Now after = NowOn(b, D("2029-01-16"));
  EXPECT_EQ(after.at.balance, 25000000);
  EXPECT_EQ(after.paymentDue, 131959);
  const Replay r = ReplayBook(b, b.contract.accrual, {});
  EXPECT_EQ(r.register_.back().fees, 25000);
  EXPECT_EQ(r.register_.back().interest, 0);
}

// Under daily interest a payment made 10 days late pays 10 more days of
// interest (100,000 × 6 % × 10 / 365 = 164.38) and so 164.38 less principal;
// under 30/360 it changes nothing. 15 years: 843.86 a month.
TEST(BookReplay, LatePaymentCostsTheDaysInterestUnderDailyAccrual) {
  for (Accrual accrual : kAccruals) {
    Book onTime = Loan(accrual, 100000, 6, 180);
    onTime.contract.noteDate = D("2024-01-02"); // 30 days to the first due date
    Book late = onTime;
    onTime.Add(Pay(D("2024-02-01"), 84386));
    late.Add(Pay(D("2024-02-11"), 84386));
    const Applied a = ReplayBook(onTime, accrual, {}).register_.front();
    const Applied b = ReplayBook(late, accrual, {}).register_.front();
    const Cents tenDays = accrual == Accrual::Monthly30_360 ? 0
                          : accrual == Accrual::Actual360   ? 16667
                          : accrual == Accrual::Actual365   ? 16438
                                                            : 16393; // 2024 has 366 days
    // Each payment's interest is rounded once: a cent either way.
    EXPECT_NEAR(b.interest - a.interest, tenDays, 1) << AccrualName(accrual);
    EXPECT_EQ(a.principal - b.principal, b.interest - a.interest) << AccrualName(accrual);
    EXPECT_FALSE(b.late); // within the 15 days of grace
  }
  Book late = Loan(Accrual::Actual365);
  late.contract.graceDays = 5;
  late.contract.lateFee = 2500;
  late.Add(Pay(D("2024-02-11"), 59955));
  late.Add(Pay(D("2024-02-12"), 2500, Entry::Kind::Fee));
  const Replay r = ReplayBook(late, late.contract.accrual, {D("2024-02-11"), D("2024-02-12")});
  EXPECT_TRUE(r.register_.front().late);
  EXPECT_EQ(r.checkpoints[0].feesOwed, 2500);
  EXPECT_EQ(r.checkpoints[1].feesOwed, 0);
}

// The order a payment is applied in: fees first takes the late fee out of the
// installment, and principal gets that much less.
TEST(BookReplay, ApplicationOrderDecidesWhoWaits) {
  Book b = Loan(Accrual::Monthly30_360);
  b.contract.graceDays = 0;
  b.contract.lateFee = 1500;
  b.Add(Pay(D("2024-02-03"), 59955));
  const Applied usual = ReplayBook(b, b.contract.accrual, {}).register_.front();
  EXPECT_EQ(usual.fees, 0);
  EXPECT_EQ(usual.principal, 9955);
  b.contract.order = {Part::Fees, Part::Interest, Part::Principal, Part::Escrow};
  const Applied feesFirst = ReplayBook(b, b.contract.accrual, {}).register_.front();
  EXPECT_EQ(feesFirst.fees, 1500);
  EXPECT_EQ(feesFirst.interest, 50000);
  EXPECT_EQ(feesFirst.principal, 9955 - 1500);
}

// A daily-interest installment paid five weeks late owes more interest than
// its principal-and-interest part: the rest of the interest waits, and the
// escrow still gets its share.
TEST(BookReplay, InterestNeverTakesTheEscrowsShare) {
  Book b = Loan(Accrual::Actual365);
  b.contract.escrowDue = 40045;
  b.Add(Pay(D("2024-02-01"), 100000));
  b.Add(Pay(D("2024-03-10"), 100000));
  const Replay r = ReplayBook(b, b.contract.accrual, {D("2024-03-10")});
  const Applied& late = r.register_.back();
  EXPECT_EQ(late.interest, 59955);
  EXPECT_EQ(late.principal, 0);
  EXPECT_EQ(late.escrow, 40045);
  // 38 days on the balance after February, less what was paid, still owed.
  EXPECT_EQ(r.checkpoints[0].accrued,
            InterestBetween(r.register_.front().balanceAfter, 6000000, Accrual::Actual365,
                            D("2024-02-01"), D("2024-03-10")) -
                59955);
}

TEST(BookReplay, ExtrasEscrowAndRateNotices) {
  Book b = Loan(Accrual::Monthly30_360);
  PayOnTime(b, 2, 59955);
  b.Add(Pay(D("2024-03-10"), 1000000, Entry::Kind::Extra));
  b.Add(Pay(D("2024-03-10"), 30000, Entry::Kind::Escrow));
  Entry notice = Pay(D("2024-03-20"), 0, Entry::Kind::RateNotice);
  notice.rate = 7000000;
  b.Add(notice);
  b.Add(Pay(D("2024-04-01"), 200000)); // three installments' worth: two paid ahead
  const Now n = NowOn(b, D("2024-04-02"));
  EXPECT_EQ(n.at.escrow, 30000);
  EXPECT_EQ(n.at.rate, 7000000);
  // 90,000 less what two installments repaid, over the 358 months left at 7 %.
  const Replay r = ReplayBook(b, b.contract.accrual, {D("2024-03-20")});
  EXPECT_EQ(n.at.payment, LevelPayment(r.checkpoints[0].balance, 7000000, 12, 358));
  EXPECT_EQ(n.at.installments, 2 + 200000 / n.at.payment);
  EXPECT_EQ(n.paymentsAhead, n.at.installments - 2); // April's is within its grace
  EXPECT_EQ(n.at.unapplied, 200000 % n.at.payment);
  EXPECT_EQ(n.payoff, n.at.balance + n.at.accrued - n.at.unapplied);
}

TEST(BookJournal, CorrectionsReplaceAndRemove) {
  Book b = Loan(Accrual::Actual365);
  const int64_t first = b.Add(Pay(D("2024-02-01"), 59955));
  const int64_t typo = b.Add(Pay(D("2024-03-01"), 5995500));
  Entry fix = Pay(D("2024-03-01"), 59955);
  fix.corrects = typo;
  const int64_t fixed = b.Add(fix);
  Entry fixAgain = Pay(D("2024-03-02"), 59955);
  fixAgain.corrects = fixed; // a correction of a correction
  b.Add(fixAgain);
  Entry drop;
  drop.corrects = first;
  drop.removes = true;
  drop.date = D("2024-02-01");
  b.Add(drop);
  const std::vector<Entry> standing = EffectiveEntries(b.journal);
  ASSERT_EQ(standing.size(), 1u);
  EXPECT_EQ(standing[0].id, typo);
  EXPECT_EQ(standing[0].amount, 59955);
  EXPECT_EQ(standing[0].date, D("2024-03-02"));
  EXPECT_EQ(b.journal.size(), 5u); // nothing taken out of the journal itself

  Book wrong = b;
  wrong.journal.back().corrects = 99;
  EXPECT_NE(BookProblem(wrong), std::nullopt);
  wrong = b;
  wrong.journal.push_back(wrong.journal.front()); // the same id twice
  EXPECT_NE(BookProblem(wrong), std::nullopt);
  wrong = b;
  wrong.journal.front().date = D("2023-12-31"); // before the note
  EXPECT_NE(BookProblem(wrong), std::nullopt);
  wrong = b;
  wrong.statements = {Stated(D("2024-05-01"), 1), Stated(D("2024-05-01"), 1)};
  EXPECT_NE(BookProblem(wrong), std::nullopt);
  EXPECT_THROW(ReplayBook(wrong, Accrual::Actual365, {}), Failure);
}

// Statements as a lender under `accrual` would print them for the book.
std::vector<Statement> StatementsOf(const Book& b, Accrual accrual, std::vector<Date> dates) {
  const Replay r = ReplayBook(b, accrual, dates);
  std::vector<Statement> out;
  Cents interestBefore = 0;
  for (const Position& p : r.checkpoints) {
    out.push_back(Stated(p.date, p.balance, p.interestPaid - interestBefore));
    interestBefore = p.interestPaid;
  }
  return out;
}

std::vector<Date> Monthly(const char* first, int n) {
  std::vector<Date> dates;
  for (int i = 0; i < n; ++i)
    dates.push_back(D(first).AddMonths(i));
  return dates;
}

TEST(BookReconcile, FindsTheLendersAccrualAndShowsAPlantedCent) {
  Book b = Loan(Accrual::Monthly30_360);
  for (int i = 0; i < 12; ++i) // paid a few days either side of the due date
    b.Add(Pay(D("2024-02-01").AddMonths(i).AddDays(i % 3 * 4 - 3), 59955));
  b.statements = StatementsOf(b, Accrual::Actual365, Monthly("2024-02-20", 12));
  std::vector<Check> checks = Reconcile(b);
  ASSERT_EQ(checks.size(), 12u);
  for (const Check& c : checks) {
    EXPECT_EQ(c.bestFit, Accrual::Actual365) << c.date.Iso();
    EXPECT_TRUE(c.keeps);
  }
  EXPECT_EQ(checks.back().why, Check::Why::OtherAccrual);
  EXPECT_NE(checks.back().balanceDiff, 0); // the book's own figures, not the fitting ones

  b.contract.accrual = Accrual::Actual365;
  b.statements[6].balance += 1;
  checks = Reconcile(b);
  EXPECT_EQ(checks[5].why, Check::Why::Matches);
  EXPECT_EQ(checks[6].balanceDiff, 1);
  EXPECT_EQ(checks[6].bestFit, Accrual::Actual365);
  EXPECT_EQ(checks[6].why, Check::Why::WithinCents);
  EXPECT_NE(CheckNote(checks[6], b.contract.accrual).find("0.01 higher"), std::string::npos);
  const std::string lines = ReconcileLines(checks, b.contract.accrual);
  EXPECT_NE(lines.find("checkpoint.7.balance_diff=0.01\n"), std::string::npos);
  EXPECT_NE(lines.find("checkpoint.7.best_fit=actual/365\n"), std::string::npos);
}

TEST(BookReconcile, ExplainsAPaymentAppliedOnAnotherDay) {
  Book lender = Loan(Accrual::Actual365);
  PayOnTime(lender, 6, 59955);
  Book b = lender;
  lender.journal[3].date = lender.journal[3].date.AddDays(4);
  b.statements = StatementsOf(lender, Accrual::Actual365, Monthly("2024-02-15", 6));
  const std::vector<Check> checks = Reconcile(b);
  EXPECT_EQ(checks[2].why, Check::Why::Matches);
  EXPECT_EQ(checks[3].why, Check::Why::PaymentDay);
  EXPECT_EQ(checks[3].entry, lender.journal[3].id);
  EXPECT_EQ(checks[3].appliedOn, lender.journal[3].date);
  EXPECT_EQ(checks[3].bestFit, std::nullopt);

  // A fee the book lacks is shown and left unexplained, never absorbed.
  b.statements = StatementsOf(b, Accrual::Actual365, Monthly("2024-02-15", 6));
  b.statements[4].balance += 5000;
  const Check fee = Reconcile(b)[4];
  EXPECT_EQ(fee.balanceDiff, 5000);
  EXPECT_EQ(fee.why, Check::Why::Unexplained);
  EXPECT_NE(CheckNote(fee, Accrual::Actual365).find("50.00 higher"), std::string::npos);
}

// Against an independent replay: interest summed day by day in exact
// fractions of a cent, payments of random sizes on random days, installments
// applied whole from unapplied funds.
TEST(BookReplay, MatchesADayByDayExactReplayOnRandomBooks) {
  std::mt19937_64 random(20261217);
  for (int round = 0; round < 200; ++round) {
    const Cents principal = 100000 + random() % 100000000;
    const RateMicros rate = random() % 15000001;
    Book b = Loan(Accrual::Actual365, principal / 100.0, rate / 1e6, 120 + random() % 241);
    const Terms t = TermsOf(b.contract.plan);
    ASSERT_EQ(t.principal, principal);
    ASSERT_EQ(t.rate, rate);
    Date day = b.contract.noteDate;
    for (int i = 0; i < 40; ++i) {
      day = day.AddDays(1 + random() % 40);
      b.Add(Pay(day, random() % (2 * t.payment + 1)));
    }
    // The exact replay.
    using Wide = __int128;
    const Wide perCent = Wide(365) * 100 * 1000000; // a cent of interest, in day-units
    Cents balance = principal, unapplied = 0, interestPaid = 0;
    Wide accrued = 0; // day-units since the last payment
    Cents owed = 0;   // interest accrued before, in cents
    Date at = b.contract.noteDate;
    for (const Entry& e : b.journal) {
      for (; at < e.date; at = at.AddDays(1))
        accrued += Wide(balance) * rate;
      owed += static_cast<Cents>((accrued * 2 + perCent) / (perCent * 2));
      accrued = 0;
      unapplied += e.amount;
      while (balance > 0) {
        const bool last = balance + owed <= t.payment;
        const Cents due = last ? balance + owed : t.payment;
        if (unapplied < due)
          break;
        unapplied -= due;
        const Cents interest = std::min(due, owed);
        owed -= interest;
        interestPaid += interest;
        balance -= std::min(balance, due - interest);
      }
    }
    const Position p = ReplayBook(b, Accrual::Actual365, {day}).checkpoints.front();
    ASSERT_EQ(p.balance, balance) << "round " << round;
    ASSERT_EQ(p.unapplied, unapplied) << "round " << round;
    ASSERT_EQ(p.interestPaid, interestPaid) << "round " << round;
  }
}

TEST(BookNow, PayoffAndPlanComparison) {
  Book b = Loan(Accrual::Actual365);
  PayOnTime(b, 3, 59955);
  // 20 days after the third payment: the balance plus 20 days' interest.
  const Now n = NowOn(b, D("2024-04-21"));
  EXPECT_EQ(n.at.accrued, InterestBetween(n.at.balance, 6000000, Accrual::Actual365,
                                          D("2024-04-01"), D("2024-04-21")));
  EXPECT_EQ(n.payoff, n.at.balance + n.at.accrued);
  EXPECT_EQ(n.paymentsAhead, 0);
  EXPECT_EQ(n.paymentDue, 59955);
  const Now behind = NowOn(b, D("2024-06-10"));
  EXPECT_EQ(behind.paymentsAhead, -1); // May's is past its grace, June's not yet
  const std::string lines = NowLines(n);
  for (const char* key : {"balance=", "accrued=", "payoff=", "payment=", "payments_ahead=",
                          "unapplied=", "interest_paid=", "interest_saved="})
    EXPECT_NE(lines.find(std::string("\n") + key), std::string::npos) << key;
}

// Paid as planned on the plan's own terms, nothing is saved; an extra saves,
// and paying late on daily interest costs.
TEST(BookNow, InterestSavedAgainstThePlan) {
  Book b = Loan(Accrual::Monthly30_360);
  PayOnTime(b, 24, 59955);
  EXPECT_EQ(NowOn(b, D("2026-01-10")).interestSaved, 0);
  Book extra = b;
  extra.Add(Pay(D("2025-06-10"), 1000000, Entry::Kind::Extra));
  EXPECT_GT(NowOn(extra, D("2026-01-10")).interestSaved, 1000000);
  Book late = Loan(Accrual::Actual365);
  for (int i = 0; i < 24; ++i)
    late.Add(Pay(D("2024-02-11").AddMonths(i), 59955));
  EXPECT_LT(NowOn(late, D("2026-01-20")).interestSaved, 0);
}

TEST(BookRegister, CsvShowsTheEnginesSplit) {
  Book b = Loan(Accrual::Monthly30_360);
  Entry e = Pay(D("2024-02-01"), 59955);
  e.fileId = "=HYPERLINK(\"x\")";
  e.stated = StatedSplit{9955, 50000, 0, 0};
  b.Add(e);
  EXPECT_EQ(RegisterCsv(b),
            "id,date,kind,amount,interest,principal,escrow,fees,unapplied,balance,late,"
            "stated_interest,stated_principal,source\n"
            "1,2024-02-01,regular,599.55,500.00,99.55,0.00,0.00,0.00,99900.45,no,500.00,99.55,"
            "\"'=HYPERLINK(\"\"x\"\")\"\n");
}

TEST(BookWhatIf, PlanEventsAfterTheDateRunOnTheRealBalance) {
  Book b = Loan(Accrual::Monthly30_360);
  PlanEvent lump{PlanEvent::Kind::LumpSum, D("2024-06-01"), 10000, true, std::nullopt};
  b.contract.plan.events = {lump};
  PayOnTime(b, 3, 59955);
  b.Add(Pay(D("2024-03-15"), 500000, Entry::Kind::Extra));
  const Plan whatIf = WhatIfFrom(b, D("2024-04-10"));
  const Now n = NowOn(b, D("2024-04-10"));
  EXPECT_DOUBLE_EQ(*whatIf.loan.balance, n.at.balance / 100.0);
  EXPECT_EQ(whatIf.firstPayment, D("2024-05-01"));
  ASSERT_EQ(whatIf.events.size(), 1u);
  EXPECT_EQ(whatIf.events[0].date, D("2024-06-01"));
  EXPECT_TRUE(WhatIfFrom(b, D("2024-07-01")).events.empty());
}

// Hand-worked: 1,000 at 12 % over 3 months pays 340.02; after the first
// payment (interest 10.00) the balance is 669.98, and paying on costs 6.70
// and then 3.37 on 336.66, to 2024-04-01. Each change is planned for
// 2024-02-10, between payments, and so lands on the next due date.
TEST(BookWhatIf, ChangeFromADateAgainstPayingOn) {
  const auto planned = [](PlanEvent::Kind kind, const char* date, double amount) {
    PlanEvent e;
    e.kind = kind;
    e.date = D(date);
    e.amount = amount;
    return e;
  };
  struct Case {
    const char* name;
    PlanEvent change;
    const char* payoff;
    Cents interest;
  } cases[] = {
      // 6.70, then 336.66 repays the rest with that payment.
      {"lump sum", planned(PlanEvent::Kind::LumpSum, "2024-02-10", 336.66), "2024-03-01", 670},
      {"no interest", planned(PlanEvent::Kind::RateChange, "2024-02-10", 0), "2024-04-01", 0},
      // 100 more in March leaves 236.66, whose April interest is 2.37.
      {"extra", planned(PlanEvent::Kind::ExtraChange, "2024-02-10", 100), "2024-04-01", 907},
      {"payment", planned(PlanEvent::Kind::PaymentChange, "2024-02-10", 680), "2024-03-01", 670},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Book b = Loan(Accrual::Monthly30_360, 1000, 12, 3);
    b.Add(Pay(D("2024-02-01"), 34002));
    // Planned before the date: the journal says what happened instead.
    b.contract.plan.events = {planned(PlanEvent::Kind::LumpSum, "2024-02-01", 500), c.change};
    const WhatIf w = WhatIfOn(b, D("2024-02-10"));
    EXPECT_EQ(w.trackPayoff, D("2024-04-01"));
    EXPECT_EQ(w.trackInterest, 670 + 337);
    EXPECT_EQ(w.payoff, D(c.payoff));
    EXPECT_EQ(w.interest, c.interest);
    ASSERT_FALSE(w.balances.empty());
    EXPECT_EQ(w.balances.back().balance, 0);
  }
}

TEST(BookWhatIf, APaidOffLoanHasNothingToChange) {
  Book b = Loan(Accrual::Monthly30_360, 1000, 12, 3);
  b.Add(Pay(D("2024-02-01"), 100000, Entry::Kind::LumpSum));
  EXPECT_THROW(WhatIfOn(b, D("2024-02-10")), Failure);
}

} // namespace
} // namespace tarvelo
