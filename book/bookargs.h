// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>
#include <vector>

#include "book/book.h"

namespace tarvelo {

// The arguments of the scripted book steps. Money and rates are plain numbers
// with '.'; each throws Failure naming the fault.

// "KEY=VALUE": note-date=DATE, first-due=DATE (the plan's first payment),
// accrual=30/360|actual/365|actual/360|actual/actual, grace=DAYS,
// order=interest,principal,escrow,fees (any order), escrow=AMOUNT (with each
// installment), late-fee=AMOUNT, cushion=MONTHS (0 to 2, the escrow analysis's).
void SetBookTerm(Contract& contract, std::string_view text);

// "DATE=AMOUNT[:extra=X][:escrow=Y][:fee=Z]": AMOUNT toward the installment,
// and beside it extra principal, escrow and a fee paid the same day; one
// entry each part that is not nothing.
std::vector<Entry> ParsePayment(std::string_view text);

// "DATE=BALANCE": what the offset account holds from DATE on.
OffsetBalance ParseOffset(std::string_view text);
// Sets it in the contract, in date order (a balance of the same date replaced).
void SetOffset(Contract& contract, const OffsetBalance& offset);

// "DATE=LUMP[:fee=F]": a lump sum and the payment worked out again.
Entry ParseRecast(std::string_view text);

// "DATE:balance=B[:interest=I][:escrow=E][:interest-year=Y][:unapplied=U]
// [:next-due=DATE][:next-amount=A]".
Statement ParseStatement(std::string_view text);

} // namespace tarvelo
