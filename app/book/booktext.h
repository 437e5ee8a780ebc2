// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#pragma once
#include <QString>

#include "book/book.h"
#include "book/reconcile.h"

namespace tarvelo {

// The engine's faults and statement checks in the reader's language; the
// scripted runs keep the engine's own English.
QString FaultSentence(const BookFault& fault);
// A failure of working the book out: a book's fault translated, any other
// (the plan's) as it came.
QString FailureSentence(const Failure& failure);
QString CheckSentence(const Check& check, Accrual contractAccrual);

} // namespace tarvelo
