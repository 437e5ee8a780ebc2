// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/book.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "calc/failure.h"
#include "calc/offset.h"

namespace tarvelo {

namespace {

using Wide = __int128;

// Half away from zero.
Cents RoundDiv(Wide num, Wide den) {
  const bool negative = (num < 0) != (den < 0);
  if (num < 0)
    num = -num;
  if (den < 0)
    den = -den;
  const Wide q = (num + den / 2) / den;
  return static_cast<Cents>(negative ? -q : q);
}

constexpr Wide kRateUnit = Wide(100) * 1000000; // rate micros in one (100 %)

int64_t Days360(const Date& a, const Date& b) {
  int d1 = std::min(a.day, 30);
  int d2 = b.day;
  if (d1 == 30)
    d2 = std::min(d2, 30);
  return int64_t(b.year - a.year) * 360 + int64_t(b.month - a.month) * 30 + (d2 - d1);
}

constexpr std::string_view kAccrualNames[] = {"30/360", "actual/365", "actual/360",
                                              "actual/actual"};
constexpr std::string_view kPartNames[] = {"interest", "principal", "escrow", "fees"};
constexpr std::string_view kKindNames[] = {"regular",  "extra",  "escrow", "fee",
                                           "lump-sum", "recast", "rate"};

} // namespace

std::string_view AccrualName(Accrual a) {
  return kAccrualNames[static_cast<int>(a)];
}
std::optional<Accrual> ParseAccrual(std::string_view name) {
  for (Accrual a : kAccruals)
    if (AccrualName(a) == name)
      return a;
  return std::nullopt;
}
std::string_view PartName(Part p) {
  return kPartNames[static_cast<int>(p)];
}
std::optional<PartOrder> ParsePartOrder(std::string_view text) {
  PartOrder order{};
  bool seen[4] = {};
  size_t n = 0;
  while (n < 4) {
    const size_t comma = text.find(',');
    const std::string_view word = text.substr(0, comma);
    bool known = false;
    for (int i = 0; i < 4; ++i)
      if (kPartNames[i] == word && !seen[i]) {
        seen[i] = known = true;
        order[n++] = static_cast<Part>(i);
      }
    if (!known || (comma == std::string_view::npos) != (n == 4))
      return std::nullopt;
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
  }
  return order;
}
std::string PartOrderText(const PartOrder& order) {
  std::string s;
  for (Part p : order)
    s += (s.empty() ? "" : ",") + std::string(PartName(p));
  return s;
}
std::string_view EntryKindName(Entry::Kind k) {
  return kKindNames[static_cast<int>(k)];
}
std::optional<Entry::Kind> ParseEntryKind(std::string_view name) {
  for (int i = 0; i < 7; ++i)
    if (kKindNames[i] == name)
      return static_cast<Entry::Kind>(i);
  return std::nullopt;
}

namespace {

// Digits, then an optional '.' and at most `decimals` more; no sign, no
// grouping. The value in units of the last decimal, up to `max`.
std::optional<int64_t> ParseDecimal(std::string_view text, size_t maxWhole, size_t decimals,
                                    int64_t max) {
  const size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view part = dot == std::string_view::npos ? "" : text.substr(dot + 1);
  if (whole.empty() || whole.size() > maxWhole || part.size() > decimals ||
      (dot != std::string_view::npos && part.empty()))
    return std::nullopt;
  int64_t v = 0;
  for (size_t i = 0; i < whole.size() + decimals; ++i) {
    const char ch = i < whole.size()                 ? whole[i]
                    : i - whole.size() < part.size() ? part[i - whole.size()]
                                                     : '0';
    if (ch < '0' || ch > '9')
      return std::nullopt;
    v = v * 10 + (ch - '0');
  }
  if (v > max)
    return std::nullopt;
  return v;
}

} // namespace

std::optional<Cents> ParseCents(std::string_view text) {
  return ParseDecimal(text, 13, 2, kMaxBookCents);
}

std::optional<RateMicros> ParseRate(std::string_view text) {
  return ParseDecimal(text, 3, 6, kMaxBookRate);
}

std::string CentsText(Cents c) {
  const bool negative = c < 0;
  const uint64_t a = negative ? uint64_t(0) - uint64_t(c) : uint64_t(c);
  std::string cents = std::to_string(a % 100);
  if (cents.size() < 2)
    cents.insert(0, "0");
  return (negative ? "-" : "") + std::to_string(a / 100) + "." + cents;
}

std::string RateText(RateMicros r) {
  std::string part = std::to_string(r % 1000000);
  part.insert(0, 6 - part.size(), '0');
  while (!part.empty() && part.back() == '0')
    part.pop_back();
  return std::to_string(r / 1000000) + (part.empty() ? "" : "." + part);
}

Cents InterestBetween(Cents balance, RateMicros rate, Accrual accrual, const Date& from,
                      const Date& to) {
  if (!(from < to))
    return 0;
  const Wide br = Wide(balance) * rate;
  switch (accrual) {
  case Accrual::Monthly30_360:
    return RoundDiv(br * Days360(from, to), kRateUnit * 360);
  case Accrual::Actual365:
    return RoundDiv(br * (to.Days() - from.Days()), kRateUnit * 365);
  case Accrual::Actual360:
    return RoundDiv(br * (to.Days() - from.Days()), kRateUnit * 360);
  case Accrual::ActualActual: {
    // Each day at its own year's length: days of common years count 1/365,
    // of leap years 1/366, over one common denominator.
    int64_t common = 0, leap = 0;
    for (int y = from.year; y <= to.year; ++y) {
      const Date start = y == from.year ? from : Date{y, 1, 1};
      const Date end = y == to.year ? to : Date{y + 1, 1, 1};
      (IsLeapYear(y) ? leap : common) += end.Days() - start.Days();
    }
    return RoundDiv(br * (Wide(common) * 366 + Wide(leap) * 365), kRateUnit * 365 * 366);
  }
  }
  return 0;
}

Cents PeriodInterest(Cents balance, RateMicros rate, int32_t perYear) {
  return RoundDiv(Wide(balance) * rate, kRateUnit * perYear);
}

Cents LevelPayment(Cents balance, RateMicros rate, int32_t perYear, int32_t periods) {
  if (periods < 1)
    periods = 1;
  if (rate == 0)
    return (balance + periods - 1) / periods;
  const long double i = static_cast<long double>(rate) / 1e8L / perYear;
  const long double p =
      static_cast<long double>(balance) * i / -std::expm1(-periods * std::log1p(i));
  if (!std::isfinite(p) || p > static_cast<long double>(kMaxBookCents) * 100)
    throw BookFailure(MakeFault(BookFault::Kind::PaymentTooLarge));
  return static_cast<Cents>(std::llround(p));
}

int64_t Book::NextId() const {
  int64_t id = 0;
  for (const Entry& e : journal)
    id = std::max(id, e.id);
  return id + 1;
}

int64_t Book::Add(Entry e) {
  e.id = NextId();
  journal.push_back(std::move(e));
  return journal.back().id;
}

std::optional<BookFault> FindBookFault(const Book& book) {
  using K = BookFault::Kind;
  const Contract& c = book.contract;
  const auto fault = [](K kind, int64_t entry = 0, int64_t number = 0, Date date = {},
                        Date other = {}) {
    return std::optional<BookFault>(MakeFault(kind, entry, number, date, other));
  };
  if (auto p = BookPlanProblem(c.plan)) {
    BookFault plan;
    plan.plan = *p;
    return plan;
  }
  if (!c.noteDate.IsValid())
    return fault(K::NoteDate);
  if (c.noteDate > c.plan.firstPayment)
    return fault(K::NoteAfterFirstDue, 0, 0, c.noteDate, c.plan.firstPayment);
  if (!c.offsets.empty() && c.accrual == Accrual::Monthly30_360)
    return fault(K::OffsetNeedsDaily);
  if (c.offsets.size() > size_t(kMaxBookEntries))
    return fault(K::TooManyOffsets, 0, kMaxBookEntries);
  for (size_t k = 0; k < c.offsets.size(); ++k) {
    const OffsetBalance& o = c.offsets[k];
    if (!o.date.IsValid() || o.cents < 0 || o.cents > kMaxBookCents ||
        (k > 0 && !(c.offsets[k - 1].date < o.date)))
      return fault(K::OffsetBalances, 0, kMaxBookCents);
  }
  if (c.cushionMonths < 0 || c.cushionMonths > kMaxCushionMonths)
    return fault(K::Cushion, 0, kMaxCushionMonths);
  if (c.graceDays < 0 || c.graceDays > kMaxGraceDays)
    return fault(K::GraceDays, 0, kMaxGraceDays);
  if (c.escrowDue < 0 || c.escrowDue > kMaxBookCents || c.lateFee < 0 || c.lateFee > kMaxBookCents)
    return fault(K::EscrowOrLateFee, 0, kMaxBookCents);
  if (book.journal.size() > size_t(kMaxBookEntries))
    return fault(K::TooManyEntries, 0, kMaxBookEntries);
  if (book.statements.size() > size_t(kMaxBookStatements))
    return fault(K::TooManyStatements, 0, kMaxBookStatements);
  if (book.importProfile.size() > kMaxImportProfileLength)
    return fault(K::ImportProfile, 0, int64_t(kMaxImportProfileLength));
  std::map<int64_t, const Entry*> ids;
  for (const Entry& e : book.journal) {
    if (e.id < 1 || !ids.emplace(e.id, &e).second)
      return fault(K::EntryId, e.id);
    if (e.corrects && (e.corrects >= e.id || !ids.count(e.corrects)))
      return fault(K::EntryCorrects, e.id, e.corrects);
    if (!e.date.IsValid())
      return fault(K::EntryDate, e.id);
    if (e.date < c.noteDate)
      return fault(K::EntryBeforeNote, e.id, 0, e.date, c.noteDate);
    if (e.amount < 0 || e.amount > kMaxBookCents || e.fee < 0 || e.fee > kMaxBookCents)
      return fault(K::EntryAmount, e.id);
    if (e.rate < 0 || e.rate > kMaxBookRate)
      return fault(K::EntryRate, e.id);
    if (e.kind == Entry::Kind::RateNotice && e.fee != 0)
      return fault(K::RateNoticeFee, e.id);
    if (e.fileId.size() > size_t(kMaxFileIdLength))
      return fault(K::FileId, e.id, kMaxFileIdLength);
    if (e.stated) {
      const StatedSplit& s = *e.stated;
      for (Cents v : {s.principal, s.interest, s.escrow, s.fees})
        if (v < -kMaxBookCents || v > kMaxBookCents)
          return fault(K::StatedSplit, e.id);
    }
  }
  const Statement* previous = nullptr;
  for (const Statement& s : book.statements) {
    if (!s.date.IsValid())
      return fault(K::StatementDate);
    if (previous && !(previous->date < s.date))
      return fault(K::StatementOrder, 0, 0, s.date);
    previous = &s;
    for (std::optional<Cents> v : {std::optional<Cents>(s.balance), s.interest, s.escrow,
                                   s.interestYear, s.unapplied, s.nextAmount})
      if (v && (*v < 0 || *v > kMaxBookCents))
        return fault(K::StatementFigure, 0, 0, s.date);
    if (s.nextDue && !s.nextDue->IsValid())
      return fault(K::StatementNextDue, 0, 0, s.date);
  }
  return std::nullopt;
}

BookFault MakeFault(BookFault::Kind kind, int64_t entry, int64_t number, Date date, Date other) {
  BookFault f;
  f.kind = kind;
  f.entry = entry;
  f.number = number;
  f.date = date;
  f.other = other;
  return f;
}

std::string FaultText(const BookFault& f) {
  using K = BookFault::Kind;
  const std::string entry = "Journal entry " + std::to_string(f.entry);
  const std::string statement = "The statement of " + f.date.Iso();
  const std::string number = std::to_string(f.number);
  switch (f.kind) {
  case K::Plan:
    return f.plan;
  case K::NoteDate:
    return "The note date is missing or not a real day";
  case K::NoteAfterFirstDue:
    return "The note date " + f.date.Iso() + " comes after the first due date " + f.other.Iso();
  case K::GraceDays:
    return "The grace days must be from 0 to " + number;
  case K::EscrowOrLateFee:
    return "The escrow deposit and the late fee must be from 0 to " + CentsText(f.number);
  case K::TooManyEntries:
    return "A book holds at most " + number + " journal entries";
  case K::TooManyStatements:
    return "A book holds at most " + number + " statements";
  case K::OffsetNeedsDaily:
    return "An offset account needs daily interest (actual/365, actual/360 or actual/actual)";
  case K::TooManyOffsets:
    return "A book holds at most " + number + " offset balances";
  case K::OffsetBalances:
    return "The offset balances must be dated amounts from 0 to " + CentsText(f.number) +
           ", in date order, one a date";
  case K::Cushion:
    return "The escrow cushion must be from 0 to " + number + " months";
  case K::ImportProfile:
    return "The import profile is longer than " + number + " characters";
  case K::EntryId:
    return "Journal entry ids must be whole numbers from 1, each used once (" +
           std::to_string(f.entry) + ")";
  case K::EntryCorrects:
    return entry + " corrects entry " + number + ", which is not an earlier entry";
  case K::EntryDate:
    return entry + " has no date or one that is not a real day";
  case K::EntryBeforeNote:
    return entry + " is dated " + f.date.Iso() + ", before the note date " + f.other.Iso();
  case K::EntryAmount:
    return entry + " has an amount that is negative or too large";
  case K::EntryRate:
    return entry + " has a rate outside 0 to 100 percent";
  case K::RateNoticeFee:
    return entry + " is a rate notice with a fee";
  case K::FileId:
    return entry + " has a file id longer than " + number;
  case K::StatedSplit:
    return entry + " has a stated split that is too large";
  case K::StatementDate:
    return "A statement has no date or one that is not a real day";
  case K::StatementOrder:
    return statement + " is not after the one before it (statements go in date order, one a day)";
  case K::StatementFigure:
    return statement + " has a figure that is negative or too large";
  case K::StatementNextDue:
    return statement + " has a next due date that is not a real day";
  case K::PaymentTooLarge:
    return "The payment worked out again is too large";
  case K::NeverRepaid:
    return "The payment of " + CentsText(f.entry) + " does not cover the interest of " +
           CentsText(f.number) + ": the loan is never repaid";
  case K::PaidOff:
    return "The loan is paid off by " + f.date.Iso() + ": nothing is left to change";
  }
  return {};
}

BookFailure::BookFailure(BookFault fault) : Failure(FaultText(fault)), fault_(std::move(fault)) {}

std::optional<std::string> BookProblem(const Book& book) {
  const std::optional<BookFault> fault = FindBookFault(book);
  return fault ? std::optional<std::string>(FaultText(*fault)) : std::nullopt;
}

std::vector<Entry> EffectiveEntries(const std::vector<Entry>& journal) {
  // The last correction of an entry stands in its place; a removal takes it out.
  std::map<int64_t, int64_t> root; // entry id -> the id of the original it stands for
  std::map<int64_t, const Entry*> latest;
  for (const Entry& e : journal) {
    const int64_t original = e.corrects ? root[e.corrects] : e.id;
    root[e.id] = original;
    latest[original] = &e;
  }
  std::vector<Entry> out;
  for (const auto& [original, e] : latest)
    if (!e->removes) {
      out.push_back(*e);
      out.back().id = original ? original : e->id;
      out.back().corrects = 0;
      out.back().removes = false;
    }
  std::stable_sort(out.begin(), out.end(),
                   [](const Entry& a, const Entry& b) { return a.date < b.date; });
  return out;
}

namespace {

class Engine {
public:
  Engine(const Book& book, Accrual accrual, const Terms& terms)
      : c_(book.contract), accrual_(accrual), terms_(terms) {
    balance_ = terms_.principal;
    rate_ = terms_.rate;
    payment_ = terms_.payment;
    lastAccrual_ = c_.noteDate;
    nextDue_ = Due(0);
  }

  const Terms& terms() const { return terms_; }

  void Take(const Entry& e, Applied& a) {
    LateChecks(e.date);
    Accrue(e.date);
    a.id = e.id;
    a.date = e.date;
    a.kind = e.kind;
    a.amount = e.amount;
    a.rate = e.rate;
    switch (e.kind) {
    case Entry::Kind::Regular:
      unapplied_ += e.amount;
      break;
    case Entry::Kind::Extra:
    case Entry::Kind::LumpSum:
    case Entry::Kind::Recast:
      unapplied_ += e.amount - ToPrincipal(e.amount, a);
      if (e.kind == Entry::Kind::Recast) {
        a.fees += e.fee;
        feesPaid_ += e.fee;
        payment_ = LevelPayment(balance_, rate_, terms_.perYear, terms_.periods - installments_);
      }
      break;
    case Entry::Kind::Escrow:
      a.escrow = e.amount;
      escrow_ += e.amount;
      escrowPaid_ += e.amount;
      break;
    case Entry::Kind::Fee:
      a.fees = e.amount;
      feesOwed_ = std::max<Cents>(0, feesOwed_ - e.amount);
      feesPaid_ += e.amount;
      break;
    case Entry::Kind::RateNotice:
      rate_ = e.rate;
      payment_ = e.amount > 0 ? e.amount
                              : LevelPayment(balance_, rate_, terms_.perYear,
                                             terms_.periods - installments_);
      break;
    }
    ApplyInstallments(e.date, a);
    a.unappliedAfter = unapplied_;
    a.balanceAfter = balance_;
  }

  Position At(const Date& d) {
    LateChecks(d);
    Position p;
    p.date = d;
    p.balance = balance_;
    if (accrual_ == Accrual::Monthly30_360) {
      // Paid through the due date of the last installment applied.
      const Date through = installments_ ? Due(installments_ - 1) : c_.noteDate;
      p.accrued =
          accrued_ + (balance_ ? InterestBetween(balance_, rate_, accrual_, through, d) : 0);
    } else {
      p.accrued = accrued_ + DailyInterest(lastAccrual_, d);
    }
    p.unapplied = unapplied_;
    p.escrow = escrow_;
    p.feesOwed = feesOwed_;
    p.interestPaid = interestPaid_;
    p.interestYear = year_ == d.year ? interestYear_ : 0;
    p.escrowPaid = escrowPaid_;
    p.installments = installments_;
    p.dueCount = DueBy(d);
    p.payment = balance_ ? payment_ : 0;
    p.rate = rate_;
    p.nextDue = nextDue_;
    p.paidOff = balance_ == 0;
    return p;
  }

private:
  // The due date of installment `k`, worked out once.
  const Date& Due(int32_t k) {
    while (due_.size() <= size_t(k)) {
      due_.push_back(DueDate(c_.plan, static_cast<int64_t>(due_.size())));
      dueDays_.push_back(due_.back().Days());
    }
    return due_[size_t(k)];
  }
  int64_t DueDay(int32_t k) {
    Due(k);
    return dueDays_[size_t(k)];
  }

  // Installments whose due date + grace is before `d`.
  int32_t DueBy(const Date& d) {
    const int64_t day = d.Days() - c_.graceDays;
    while (dueSeen_ < terms_.periods && DueDay(dueSeen_) < day)
      ++dueSeen_;
    return dueSeen_;
  }

  // Late fees of installments not in by their due date + grace, up to `d`.
  void LateChecks(const Date& d) {
    const int32_t before = dueSeen_;
    const int32_t now = DueBy(d);
    if (c_.lateFee > 0)
      for (int32_t j = std::max(before, installments_); j < now; ++j)
        feesOwed_ += c_.lateFee;
  }

  void Accrue(const Date& d) {
    if (accrual_ == Accrual::Monthly30_360 || !(lastAccrual_ < d))
      return;
    accrued_ += DailyInterest(lastAccrual_, d);
    lastAccrual_ = d;
  }

  // The interest from `from` to `to` on the balance, less the offset
  // account's when there is one (under actual/actual a year at a time).
  Cents DailyInterest(const Date& from, const Date& to) const {
    if (c_.offsets.empty() || !(from < to))
      return InterestBetween(balance_, rate_, accrual_, from, to);
    const int64_t units = rate_ * (kRateUnitsPerPercent / 1000000);
    if (accrual_ != Accrual::ActualActual)
      return OffsetInterest(balance_, units, c_.offsets, from, to,
                            accrual_ == Accrual::Actual360 ? 360 : 365);
    Cents sum = 0;
    for (Date start = from; start < to;) {
      const Date end = std::min(to, Date{start.year + 1, 1, 1});
      sum += OffsetInterest(balance_, units, c_.offsets, start, end,
                            IsLeapYear(start.year) ? 366 : 365);
      start = end;
    }
    return sum;
  }

  Cents ToPrincipal(Cents amount, Applied& a) {
    const Cents p = std::min(amount, balance_);
    balance_ -= p;
    a.principal += p;
    return p;
  }

  void PayInterest(const Date& d, Cents i, Applied& a) {
    accrued_ -= i;
    interestPaid_ += i;
    if (year_ != d.year) {
      year_ = d.year;
      interestYear_ = 0;
    }
    interestYear_ += i;
    a.interest += i;
  }

  void ApplyInstallments(const Date& d, Applied& a) {
    while (balance_ > 0) {
      const Cents interestDue = accrued_ + (accrual_ == Accrual::Monthly30_360
                                                ? PeriodInterest(balance_, rate_, terms_.perYear)
                                                : 0);
      const bool last = balance_ + interestDue <= payment_;
      const Cents installment = (last ? balance_ + interestDue : payment_) + c_.escrowDue;
      // A loan that never repays stops taking installments somewhere.
      if (installment <= 0 || unapplied_ < installment || installments_ >= kMaxPlanRows)
        return;
      if (accrual_ == Accrual::Monthly30_360)
        accrued_ = interestDue;
      Cents left = installment;
      for (Part part : c_.order) {
        Cents take = 0;
        switch (part) {
        case Part::Interest:
          // Interest past the principal-and-interest part waits: it never
          // takes the escrow's or the fees' share.
          take = std::min({left, accrued_, installment - c_.escrowDue});
          PayInterest(d, take, a);
          break;
        case Part::Principal:
          take = std::min(
              {left, std::max<Cents>(0, installment - c_.escrowDue - interestDue), balance_});
          balance_ -= take;
          a.principal += take;
          break;
        case Part::Escrow:
          take = std::min(left, c_.escrowDue);
          escrow_ += take;
          escrowPaid_ += take;
          a.escrow += take;
          break;
        case Part::Fees:
          take = std::min(left, feesOwed_);
          feesOwed_ -= take;
          feesPaid_ += take;
          a.fees += take;
          break;
        }
        left -= take;
      }
      // What the parts' dues left over goes to principal.
      const Cents more = std::min(left, balance_);
      balance_ -= more;
      a.principal += more;
      unapplied_ -= installment - left + more;
      if (DueDay(installments_) + c_.graceDays < d.Days())
        a.late = true;
      ++installments_;
      ++a.installments;
      nextDue_ = Due(installments_);
    }
  }

  const Contract& c_;
  Accrual accrual_;
  Terms terms_;
  Cents balance_ = 0, accrued_ = 0, unapplied_ = 0, escrow_ = 0, escrowPaid_ = 0;
  Cents feesOwed_ = 0, feesPaid_ = 0, interestPaid_ = 0, interestYear_ = 0, payment_ = 0;
  RateMicros rate_ = 0;
  int year_ = 0;
  int32_t installments_ = 0, dueSeen_ = 0;
  Date lastAccrual_, nextDue_;
  std::vector<Date> due_;
  std::vector<int64_t> dueDays_;
};

} // namespace

PreparedBook Prepare(const Book& book) {
  if (auto fault = FindBookFault(book))
    throw BookFailure(*fault);
  return {EffectiveEntries(book.journal), TermsOf(book.contract.plan)};
}

PreparedBook Prepare(const Book& book, const Terms& terms) {
  if (auto fault = FindBookFault(book))
    throw BookFailure(*fault);
  return {EffectiveEntries(book.journal), terms};
}

Replay ReplayBook(const Book& book, Accrual accrual, const std::vector<Date>& dates) {
  return ReplayPrepared(book, Prepare(book), accrual, dates);
}

Replay ReplayPrepared(const Book& book, const PreparedBook& prepared, Accrual accrual,
                      const std::vector<Date>& dates) {
  const std::vector<Entry>& entries = prepared.entries;
  Engine engine(book, accrual, prepared.terms);
  Replay r;
  r.terms = engine.terms();
  r.register_.reserve(entries.size());
  r.checkpoints.reserve(dates.size());
  size_t next = 0;
  const auto takeUpTo = [&](const Date* until) {
    while (next < entries.size() && (!until || !(*until < entries[next].date))) {
      r.register_.emplace_back();
      engine.Take(entries[next++], r.register_.back());
    }
  };
  for (const Date& d : dates) {
    takeUpTo(&d);
    r.checkpoints.push_back(engine.At(d));
  }
  takeUpTo(nullptr);
  return r;
}

Cents InterestToRepay(Cents balance, RateMicros rate, int32_t perYear, Cents payment) {
  Cents total = 0;
  for (int32_t n = 0; balance > 0 && n < kMaxPlanRows; ++n) {
    const Cents i = PeriodInterest(balance, rate, perYear);
    if (payment <= i)
      throw BookFailure(MakeFault(BookFault::Kind::NeverRepaid, payment, i));
    total += i;
    balance -= std::min(payment - i, balance);
  }
  return total;
}

Now NowOn(const Book& book, const Date& date) {
  const Replay r = ReplayBook(book, book.contract.accrual, {date});
  return NowOf(book, r.terms, r.checkpoints.front(), PlanTrack(book.contract.plan));
}

Now NowOf(const Book& book, const Terms& terms, const Position& at,
          const std::vector<TrackPoint>& planTrack) {
  Now n;
  n.at = at;
  n.payoff = at.balance + at.accrued + at.feesOwed - at.unapplied;
  n.paymentDue = at.paidOff ? 0 : at.payment + book.contract.escrowDue;
  n.paymentsAhead = at.installments - at.dueCount;
  Cents planInterest = 0;
  n.planBalance = terms.principal;
  for (const TrackPoint& t : planTrack) {
    planInterest += t.interest;
    if (!(at.date < t.date))
      n.planBalance = t.balance;
  }
  // The interest accrued since the last payment is in the next period's.
  n.interestSaved = planInterest - at.interestPaid -
                    InterestToRepay(at.balance, at.rate, terms.perYear, at.payment);
  return n;
}

std::string NowLines(const Now& n) {
  std::string s;
  const auto line = [&](const char* name, const std::string& value) {
    s += std::string(name) + "=" + value + "\n";
  };
  line("date", n.at.date.Iso());
  line("balance", CentsText(n.at.balance));
  line("accrued", CentsText(n.at.accrued));
  line("payoff", CentsText(n.payoff));
  line("payment", CentsText(n.paymentDue));
  line("payments_ahead", std::to_string(n.paymentsAhead));
  line("unapplied", CentsText(n.at.unapplied));
  line("interest_paid", CentsText(n.at.interestPaid));
  line("interest_saved", CentsText(n.interestSaved));
  line("next_due", n.at.nextDue.Iso());
  line("rate", RateText(n.at.rate));
  line("plan_balance", CentsText(n.planBalance));
  return s;
}

} // namespace tarvelo
