// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/reconcile.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tarvelo {

namespace {

// Payments moved to other days in search of a difference's cause, at most,
// over a whole book: each is a replay.
constexpr int kMaxShiftTrials = 120;
// How far, in days, FindPaymentDay tries a payment either way of its own date, and how far past
// the statement entries are kept for the trial replays; with 0 skipped, an entry gets at most 14
// trial days.
constexpr int kMaxShiftDays = 7;

// The track's interestPaid is cumulative, so the book's interest for statement i is its checkpoint
// less the one before, or the whole figure for the first statement. Example: 1200 at i-1, 1450 at
// i and a stated 260 give a difference of 10. When the statement gave no interest, there is no
// difference.
std::optional<Cents> InterestDiff(const Statement& s, const std::vector<Position>& track,
                                  size_t i) {
  if (!s.interest)
    return std::nullopt;
  return *s.interest - (track[i].interestPaid - (i ? track[i - 1].interestPaid : 0));
}

// Only these kinds are tried on other days by FindPaymentDay; an entry of any other kind keeps its
// date.
bool Moves(Entry::Kind k) {
  return k == Entry::Kind::Regular || k == Entry::Kind::Extra || k == Entry::Kind::LumpSum ||
         k == Entry::Kind::Recast;
}

// An entry of the book that, applied on another day, replays the journal to
// the statement exactly.
bool FindPaymentDay(const Book& book, const PreparedBook& prepared, const Statement& s,
                    const Date& after, Check& check, int& trials) {
  // The search moves dates in this copy, so `prepared` stays as it was for the other statements.
  PreparedBook moved{prepared.entries, prepared.terms};
  // What comes after the statement does not move it.
  std::erase_if(moved.entries,
                [&](const Entry& e) { return s.date.AddDays(kMaxShiftDays) < e.date; });
  // Reconcile passes Date{1, 1, 1} for the first statement, so year 1 means there is no earlier
  // statement: one checkpoint, and interest counted from the start.
  const bool first = after.year == 1;
  // With an earlier statement, the replay also stops at its date, so the interest for this period
  // is the back checkpoint less the front one.
  const std::vector<Date> at = first ? std::vector<Date>{s.date} : std::vector<Date>{after, s.date};
  PreparedBook trial;
  trial.terms = prepared.terms;
  // Only one entry is moved at a time, and only one dated after the earlier statement and on or
  // before this one.
  for (Entry& e : moved.entries) {
    if (!(after < e.date) || s.date < e.date || !Moves(e.kind))
      continue;
    const Date original = e.date;
    // Days run from -7 to +7, so the earliest day that fits wins. `trials` is shared across the
    // whole book, so once it is spent, later entries and statements still loop but replay nothing.
    for (int shift = -kMaxShiftDays; shift <= kMaxShiftDays; ++shift) {
      const Date day = original.AddDays(shift);
      if (shift == 0 || day < book.contract.noteDate || trials >= kMaxShiftTrials)
        continue;
      ++trials;
      // The shifted day stays in `moved` until it is put back, either on a match or after the
      // shifts, so each entry is tried against the others on their own days.
      e.date = day;
      // In the order the book keeps: by date, a day's entries as they were added.
      trial.entries = moved.entries;
      std::sort(trial.entries.begin(), trial.entries.end(), [](const Entry& x, const Entry& y) {
        return x.date < y.date || (x.date == y.date && x.id < y.id);
      });
      // Replays only under the contract's accrual.
      const std::vector<Position> track =
          ReplayPrepared(book, trial, book.contract.accrual, at).checkpoints;
      // Example: front 1200 and back 1460 give 260 for the period.
      const Cents interest = track.back().interestPaid - (first ? 0 : track.front().interestPaid);
      // Unlike the accrual fit, this needs an exact match: the balance, and the interest when the
      // statement gave it.
      if (track.back().balance == s.balance && (!s.interest || *s.interest == interest)) {
        check.entry = e.id;
        check.appliedOn = day;
        e.date = original;
        return true;
      }
    }
    e.date = original;
  }
  return false;
}

// The magnitude with a direction word: -250 gives the text for 250 followed by " lower". Because
// differences are the statement less the book, "lower" means the lender's figure is lower.
std::string Amount(Cents diff) {
  return CentsText(diff < 0 ? -diff : diff) + (diff < 0 ? " lower" : " higher");
}

} // namespace

std::vector<Check> Reconcile(const Book& book) {
  return Reconcile(book, Prepare(book));
}

// Replays once for each accrual, with a checkpoint at each statement date, so tracks[a][i] is
// statement i under accrual a.
std::vector<Check> Reconcile(const Book& book, const PreparedBook& prepared) {
  std::vector<Date> dates;
  for (const Statement& s : book.statements)
    dates.push_back(s.date);
  std::array<std::vector<Position>, kAccruals.size()> tracks;
  for (size_t a = 0; a < kAccruals.size(); ++a)
    tracks[a] = ReplayPrepared(book, prepared, kAccruals[a], dates).checkpoints;
  // The code treats kAccruals[own] as the contract's accrual when ranking ties.
  const size_t own = static_cast<size_t>(book.contract.accrual);
  std::vector<Check> checks;
  // The best fit of the latest earlier statement that had one; a statement with no fit leaves it
  // unchanged.
  std::optional<Accrual> before;
  int trials = 0;
  for (size_t i = 0; i < book.statements.size(); ++i) {
    const Statement& s = book.statements[i];
    Check c;
    c.date = s.date;
    c.balanceDiff = s.balance - tracks[own][i].balance;
    c.interestDiff = InterestDiff(s, tracks[own], i);
    // One cent for each installment applied so far, at least 1: 36 installments give a tolerance
    // of 36.
    c.tolerance = std::max<Cents>(1, tracks[own][i].installments);
    Cents bestScore = 0;
    for (size_t a = 0; a < kAccruals.size(); ++a) {
      const Cents bal = std::llabs(s.balance - tracks[a][i].balance);
      // A statement without interest counts as an interest difference of 0 for every accrual.
      const Cents interest = std::llabs(InterestDiff(s, tracks[a], i).value_or(0));
      // An accrual is a candidate only when both differences are within the tolerance. Example,
      // with tolerance 36: balance 10 and interest 5 score 15, which beats balance 0 and interest
      // 20, scoring 20.
      if (bal > c.tolerance || interest > c.tolerance)
        continue;
      const Cents score = bal + interest;
      // On equal scores, the earlier best fit comes first, then the contract's accrual. Among the
      // others, the first in kAccruals stays, because only a strictly lower rank replaces it.
      const auto rank = [&](Accrual x) { return x == before ? 0 : x == kAccruals[own] ? 1 : 2; };
      if (!c.bestFit || score < bestScore ||
          (score == bestScore && rank(kAccruals[a]) < rank(*c.bestFit))) {
        c.bestFit = kAccruals[a];
        bestScore = score;
      }
    }
    // True when no earlier statement had a fit. Otherwise it is false when this statement fits a
    // different accrual, or none.
    c.keeps = !before || c.bestFit == before;
    // Reasons are tried in order. A contract fit reads as rounding only when the contract's
    // accrual is the best fit; a closer other accrual makes it OtherAccrual. The payment-day
    // replays run only when no accrual fits at all.
    if (c.balanceDiff == 0 && c.interestDiff.value_or(0) == 0)
      c.why = Check::Why::Matches;
    else if (c.bestFit == book.contract.accrual)
      c.why = Check::Why::WithinCents;
    else if (c.bestFit)
      c.why = Check::Why::OtherAccrual;
    else if (FindPaymentDay(book, prepared, s, i ? book.statements[i - 1].date : Date{1, 1, 1}, c,
                            trials))
      c.why = Check::Why::PaymentDay;
    else
      c.why = Check::Why::Unexplained;
    // The fit carried to the next statement.
    if (c.bestFit)
      before = c.bestFit;
    checks.push_back(c);
  }
  return checks;
}

std::string CheckNote(const Check& c, Accrual contractAccrual) {
  if (c.why == Check::Why::Matches)
    return "matches the book";
  // For a check made by Reconcile that is not Matches, a zero balance difference means the
  // interest difference is present and nonzero.
  const std::string what = c.balanceDiff != 0
                               ? "the balance is " + Amount(c.balanceDiff) + " than the book's"
                               : "the interest is " + Amount(*c.interestDiff) + " than the book's";
  switch (c.why) {
  case Check::Why::Matches:
    // Matches has already returned above; this falls through to the plain text.
    break;
  case Check::Why::WithinCents:
    return what + ", within a cent an installment under " +
           std::string(AccrualName(contractAccrual)) + ": the lender's rounding or a typing slip";
  case Check::Why::OtherAccrual:
    return what + "; the lender's figures fit " + std::string(AccrualName(*c.bestFit)) +
           ", not the book's " + std::string(AccrualName(contractAccrual));
  case Check::Why::PaymentDay:
    return what + "; it matches if the lender applied entry " + std::to_string(c.entry) + " on " +
           c.appliedOn.Iso();
  case Check::Why::Unexplained:
    // A positive difference means the lender's figure is above the book's. An absent interest
    // difference compares as not greater than 0, so it selects the second text.
    return what + ", not explained: " +
           (c.balanceDiff > 0 || (c.balanceDiff == 0 && c.interestDiff > 0)
                ? "a fee or charge the book lacks, or a payment the lender has not applied"
                : "a payment or credit the book lacks");
  }
  // Reached only through the Matches case, or a value outside the enum.
  return what;
}

// Each check gives six lines, or five when its statement gave no interest:
// "checkpoint.1.date=...", then the balance difference, the interest difference when present, the
// best fit, keeps and the note.
std::string ReconcileLines(const std::vector<Check>& checks, Accrual contractAccrual) {
  std::string s;
  for (size_t i = 0; i < checks.size(); ++i) {
    const Check& c = checks[i];
    const std::string head = "checkpoint." + std::to_string(i + 1) + ".";
    s += head + "date=" + c.date.Iso() + "\n";
    s += head + "balance_diff=" + CentsText(c.balanceDiff) + "\n";
    if (c.interestDiff)
      s += head + "interest_diff=" + CentsText(*c.interestDiff) + "\n";
    s += head + "best_fit=" + (c.bestFit ? std::string(AccrualName(*c.bestFit)) : "none") + "\n";
    s += head + "keeps=" + (c.keeps ? "yes" : "no") + "\n";
    s += head + "note=" + CheckNote(c, contractAccrual) + "\n";
  }
  return s;
}

} // namespace tarvelo
