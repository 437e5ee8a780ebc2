// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "book/book.h"

namespace tarvelo {

// One statement checked against the book. The differences are the
// statement's figures less the book's under the contract's accrual; they are
// shown as they are, whatever fits.
struct Check {
  Date date;
  Cents balanceDiff = 0;
  std::optional<Cents> interestDiff; // when the statement gave its interest
  Cents tolerance = 0;               // a cent an installment applied so far
  // The accrual that replays the journal to the statement within the
  // tolerance (the closest; the one fitting before wins a tie, then the
  // contract's); none when no accrual does.
  std::optional<Accrual> bestFit;
  bool keeps = true; // the same best fit as the statement before
  enum class Why {
    Matches,      // no difference
    WithinCents,  // a difference within the tolerance: rounding
    OtherAccrual, // the lender's figures fit another accrual
    PaymentDay,   // a payment applied on another day fits exactly
    Unexplained,  // the difference is the lender's or the book's to find
  } why = Why::Matches;
  int64_t entry = 0; // PaymentDay: the entry, and the day the lender applied it
  Date appliedOn;
};

// Checks every statement of the book.
std::vector<Check> Reconcile(const Book& book);
std::vector<Check> Reconcile(const Book& book, const PreparedBook& prepared);

// The sentence --reconcile prints for a check.
std::string CheckNote(const Check& c, Accrual contractAccrual);
// The "checkpoint.N.name=value" lines of --reconcile (N from 1).
std::string ReconcileLines(const std::vector<Check>& checks, Accrual contractAccrual);

} // namespace tarvelo
