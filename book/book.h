// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/date.h"
#include "calc/failure.h"
#include "calc/escrow.h"
#include "calc/offset.h"
#include "calc/plan.h"

namespace tarvelo {

// The loan book: one real loan as it was paid, beside the plan it follows.
// Money is whole cents; a yearly rate is an exact decimal, millionths of a
// percent (6 % is 6000000). Plain C++; a fault is a Failure with one sentence.

using Cents = int64_t;
using RateMicros = int64_t; // millionths of a percent a year

// Above these a book is refused.
constexpr int32_t kMaxBookEntries = 20000;
constexpr int32_t kMaxBookStatements = 5000;
constexpr Cents kMaxBookCents = Cents(100000000000000); // 1e12 in money
constexpr RateMicros kMaxBookRate = RateMicros(100) * 1000000;
constexpr int32_t kMaxGraceDays = 90;
constexpr int32_t kMaxFileIdLength = 200;
constexpr size_t kMaxImportProfileLength = 2000;

// How interest accrues. Monthly: each period's interest is the balance times
// the yearly rate / periods a year, whatever the days (30/360). Daily: the
// balance times the rate times the days since the last payment over 365, 360
// or the days of the year each day falls in.
enum class Accrual { Monthly30_360, Actual365, Actual360, ActualActual };
constexpr std::array<Accrual, 4> kAccruals = {Accrual::Monthly30_360, Accrual::Actual365,
                                              Accrual::Actual360, Accrual::ActualActual};
// "30/360", "actual/365", "actual/360", "actual/actual".
std::string_view AccrualName(Accrual a);
std::optional<Accrual> ParseAccrual(std::string_view name);

// Where the money of an installment goes, in turn.
enum class Part { Interest, Principal, Escrow, Fees };
using PartOrder = std::array<Part, 4>;
constexpr PartOrder kUsualOrder = {Part::Interest, Part::Principal, Part::Escrow, Part::Fees};
std::string_view PartName(Part p); // interest, principal, escrow, fees
// "interest,principal,escrow,fees" in any order, each once.
std::optional<PartOrder> ParsePartOrder(std::string_view text);
std::string PartOrderText(const PartOrder& order);

struct Contract {
  Date noteDate; // interest runs from here to the first due date
  Plan plan;     // the loan, the first due date, the frequency; its events are plans only
  Accrual accrual = Accrual::Monthly30_360;
  int32_t graceDays = 15;
  PartOrder order = kUsualOrder;
  Cents escrowDue = 0; // the escrow deposit of each installment
  Cents lateFee = 0;   // charged when an installment is not in by its due date + grace
  int32_t cushionMonths = kMaxCushionMonths; // the escrow analysis's cushion, in months of deposits
  // An offset account: daily interest is charged on the balance less what it
  // holds (dated balances, in date order); none under 30/360.
  std::vector<OffsetBalance> offsets;
};

struct StatedSplit { // the split the lender's statement gave a payment
  Cents principal = 0, interest = 0, escrow = 0, fees = 0;
  bool operator==(const StatedSplit&) const = default;
};

struct Entry {
  enum class Kind {
    Regular,    // toward the installment; held as unapplied funds until one is whole
    Extra,      // extra principal
    Escrow,     // to the escrow account
    Fee,        // a fee paid
    LumpSum,    // principal, the payment kept
    Recast,     // principal, then the payment worked out again over the remaining term
    RateNotice, // a new rate from its date, and the payment worked out again (or `amount`)
  };
  int64_t id = 0;       // from 1, unique in the book
  int64_t corrects = 0; // the id of the entry this one replaces (0: none)
  bool removes = false; // a correction that takes the corrected entry out
  Date date;            // received (or in effect)
  Kind kind = Kind::Regular;
  Cents amount = 0;    // the money; a rate notice's new payment (0: worked out)
  Cents fee = 0;       // a recast's fee
  RateMicros rate = 0; // a rate notice's yearly rate
  std::optional<StatedSplit> stated;
  std::string fileId; // empty: typed; otherwise the entry's id in the file it came from
  bool operator==(const Entry&) const = default;
};
std::string_view
EntryKindName(Entry::Kind k); // regular, extra, escrow, fee, lump-sum, recast, rate
std::optional<Entry::Kind> ParseEntryKind(std::string_view name);

struct Statement {
  Date date;
  Cents balance = 0;                     // principal after the statement's date
  std::optional<Cents> interest, escrow; // since the last statement
  std::optional<Cents> interestYear;     // so far this year
  std::optional<Cents> unapplied;
  std::optional<Date> nextDue;
  std::optional<Cents> nextAmount;
  bool operator==(const Statement&) const = default;
};

struct Book {
  Contract contract;
  std::vector<Entry> journal; // only added to
  std::vector<Statement> statements;
  // How its bank's statements are imported, as import/profile.h writes it;
  // empty: not yet chosen.
  std::string importProfile;

  // Adds `e` with the next id (returned); a correction must name an entry.
  int64_t Add(Entry e);
  int64_t NextId() const;
};

// A fault of a book or of working it out: its kind and figures, so that a
// window can say it in the reader's language.
struct BookFault {
  enum class Kind {
    Plan, // `plan` holds the plan's own sentence
    NoteDate,
    NoteAfterFirstDue, // date: the note's; other: the first due date
    GraceDays,         // number: the most
    EscrowOrLateFee,   // number: the most, in cents
    TooManyEntries,    // number: the most
    TooManyStatements, // number: the most
    OffsetNeedsDaily,
    TooManyOffsets, // number: the most
    OffsetBalances, // number: the most, in cents
    Cushion,        // number: the most months
    ImportProfile,  // number: the longest
    EntryId,           // entry: the id used twice or below 1
    EntryCorrects,     // number: the id it names
    EntryDate,
    EntryBeforeNote, // date: the entry's; other: the note's
    EntryAmount,
    EntryRate,
    RateNoticeFee,
    FileId, // number: the longest
    StatedSplit,
    StatementDate,
    StatementOrder, // date: the statement's, as the kinds below
    StatementFigure,
    StatementNextDue,
    PaymentTooLarge,
    NeverRepaid, // entry: the payment, number: the interest, in cents
    PaidOff,     // date: the day asked about
  };
  Kind kind = Kind::Plan;
  int64_t entry = 0;  // the journal entry's id
  int64_t number = 0; // as the kind says
  Date date, other;
  std::string plan;
};
BookFault MakeFault(BookFault::Kind kind, int64_t entry = 0, int64_t number = 0, Date date = {},
                    Date other = {});
// The English sentence of a fault, as scripted runs print it.
std::string FaultText(const BookFault& fault);

// The engine's failure: what() is FaultText.
class BookFailure : public Failure {
public:
  explicit BookFailure(BookFault fault);
  const BookFault& Fault() const { return fault_; }

private:
  BookFault fault_;
};

// The faults that can be told without replaying: nothing when none.
std::optional<BookFault> FindBookFault(const Book& book);
std::optional<std::string> BookProblem(const Book& book); // FaultText of it

// The entries as they stand after every correction, in date order (a day's
// entries in the order they were added).
std::vector<Entry> EffectiveEntries(const std::vector<Entry>& journal);

// One applied entry, as the engine split it.
struct Applied {
  int64_t id = 0;
  Date date;
  Entry::Kind kind = Entry::Kind::Regular;
  Cents amount = 0;
  RateMicros rate = 0; // a rate notice's
  Cents interest = 0, principal = 0, escrow = 0, fees = 0;
  Cents unappliedAfter = 0;
  Cents balanceAfter = 0;
  int32_t installments = 0; // installments this entry completed
  bool late = false;        // an installment it completed was past its due date + grace
};

// Where the loan stands at the end of a day.
struct Position {
  Date date;
  Cents balance = 0;   // principal
  Cents accrued = 0;   // interest owed on this date, not yet paid
  Cents unapplied = 0; // funds waiting for a whole installment
  Cents escrow = 0;    // escrow received less nothing paid out (the book keeps no bills)
  Cents feesOwed = 0;
  Cents interestPaid = 0;   // since the note date
  Cents interestYear = 0;   // paid this calendar year
  Cents escrowPaid = 0;     // since the note date
  int32_t installments = 0; // applied
  int32_t dueCount = 0;     // installments past their due date + grace
  Cents payment = 0;        // principal and interest of each installment now
  RateMicros rate = 0;
  Date nextDue; // of the next installment to apply
  bool paidOff = false;
};

// The terms the contract's plan gives: what the loan was on the note.
struct Terms {
  Cents principal = 0;
  RateMicros rate = 0;
  Cents payment = 0;   // principal and interest each period
  int32_t periods = 0; // installments to maturity
  int32_t perYear = 12;
};

struct Replay {
  Terms terms;
  std::vector<Applied> register_;    // in the order applied
  std::vector<Position> checkpoints; // one a requested date, in that order
};

// Replays the journal under `accrual` to each of `dates` (ascending). Throws
// Failure for a book BookProblem refuses or arithmetic past the limits.
Replay ReplayBook(const Book& book, Accrual accrual, const std::vector<Date>& dates);

// A book checked and its corrections applied, for several replays.
struct PreparedBook {
  std::vector<Entry> entries; // EffectiveEntries
  Terms terms;
};
PreparedBook Prepare(const Book& book); // throws Failure as ReplayBook
// The same with the terms of the book's plan already worked out (TermsOf).
PreparedBook Prepare(const Book& book, const Terms& terms);
Replay ReplayPrepared(const Book& book, const PreparedBook& prepared, Accrual accrual,
                      const std::vector<Date>& dates);

// The interest on `balance` at `rate` from `from` to `to` under a daily
// accrual, to the cent (half up); for 30/360 the days are counted 30 a month.
Cents InterestBetween(Cents balance, RateMicros rate, Accrual accrual, const Date& from,
                      const Date& to);
// One period's interest under 30/360.
Cents PeriodInterest(Cents balance, RateMicros rate, int32_t perYear);
// The level payment repaying `balance` over `periods` at `rate`.
Cents LevelPayment(Cents balance, RateMicros rate, int32_t perYear, int32_t periods);

// The interest of repaying `balance` period by period at `payment`.
Cents InterestToRepay(Cents balance, RateMicros rate, int32_t perYear, Cents payment);

// A money or rate text: "1234.56" as cents, "6.125" as rate micros.
std::optional<Cents> ParseCents(std::string_view text);
std::optional<RateMicros> ParseRate(std::string_view text);
std::string CentsText(Cents c);     // "1234.56", "-0.01"
std::string RateText(RateMicros r); // "6.125"

// A payment of the plan: the balance after it and its interest.
struct TrackPoint {
  Date date;
  Cents balance = 0, interest = 0;
};

// What the book says on a date.
struct Now {
  Position at;
  Cents payoff = 0;          // balance + interest to the date + fees owed - unapplied funds
  Cents paymentDue = 0;      // each installment now: principal, interest and escrow
  int32_t paymentsAhead = 0; // installments applied less installments due (negative: behind)
  // The plan's interest over its life less the book's: the interest paid, and
  // what paying on at the payment from the next due date will cost.
  Cents interestSaved = 0;
  Cents planBalance = 0; // the plan's balance on the date
};
Now NowOn(const Book& book, const Date& date);
// The same from a replay's position on the date and the plan's track.
Now NowOf(const Book& book, const Terms& terms, const Position& at,
          const std::vector<TrackPoint>& planTrack);
// The "name=value" lines of --now.
std::string NowLines(const Now& now);

// A plan that starts from the real balance on `date` with the plan's events
// dated on or after it: what the plan's changes would do from here.
Plan WhatIfFrom(const Book& book, const Date& date);

// What the plan's events from `date` on would do to the real loan, beside
// paying on as the book stands (the track). Interest counts from `date`.
struct WhatIf {
  Date date;
  Date payoff, trackPayoff;
  Cents interest = 0, trackInterest = 0;
  std::vector<TrackPoint> balances; // the what-if's balance after each payment
};
// Throws Failure when the loan is paid off on `date` or the plan is refused.
WhatIf WhatIfOn(const Book& book, const Date& date);
// The same from a replay's position on the date.
WhatIf WhatIfOf(const Book& book, const Terms& terms, const Position& at);
// The "whatif_name=value" lines of --whatif.
std::string WhatIfLines(const WhatIf& w);

// The plan's own track and terms (the one place calc/plan is used).
Terms TermsOf(const Plan& plan);
std::vector<TrackPoint> PlanTrack(const Plan& plan);
Date DueDate(const Plan& plan, int64_t index); // index 0: the first due date
// Where the plan's rate or payment changes (an adjustable rate's steps): the
// first payment at each, from the first payment on.
struct RateStep {
  Date date;
  RateMicros rate = 0;
  Cents payment = 0;
};
std::vector<RateStep> RateSteps(const Plan& plan);
std::optional<std::string> BookPlanProblem(const Plan& plan);

} // namespace tarvelo
