// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/book/booktext.h"

#include <QCoreApplication>
#include <QLocale>

namespace tarvelo {

namespace {

class BookText {
  Q_DECLARE_TR_FUNCTIONS(BookText)
public:
  static QString Fault(const BookFault& f);
  static QString Check(const tarvelo::Check& c, Accrual contract);
};

QString Money(Cents c) {
  return QLocale().toString(static_cast<double>(c) / 100, 'f', 2);
}

QString Iso(const Date& d) {
  return QString::fromStdString(d.Iso());
}

QString AccrualText(Accrual a) {
  return QString::fromUtf8(AccrualName(a).data());
}

QString BookText::Fault(const BookFault& f) {
  using K = BookFault::Kind;
  const QString n = QLocale().toString(static_cast<qlonglong>(f.number));
  switch (f.kind) {
  case K::Plan:
    return QString::fromStdString(f.plan);
  case K::NoteDate:
    return tr("The note date is missing or not a real day");
  case K::NoteAfterFirstDue:
    return tr("The note date %1 comes after the first due date %2").arg(Iso(f.date), Iso(f.other));
  case K::GraceDays:
    return tr("The grace days must be from 0 to %1").arg(n);
  case K::EscrowOrLateFee:
    return tr("The escrow deposit and the late fee must be from 0 to %1").arg(Money(f.number));
  case K::TooManyEntries:
    return tr("A book holds at most %1 journal entries").arg(n);
  case K::TooManyStatements:
    return tr("A book holds at most %1 statements").arg(n);
  case K::OffsetNeedsDaily:
    return tr("An offset account needs daily interest (actual/365, actual/360 or actual/actual)");
  case K::TooManyOffsets:
    return tr("A book holds at most %1 offset balances").arg(n);
  case K::OffsetBalances:
    return tr("The offset balances must be dated amounts from 0 to %1, in date order, one a date")
        .arg(Money(f.number));
  case K::Cushion:
    return tr("The escrow cushion must be from 0 to %1 months").arg(n);
  case K::ImportProfile:
    return tr("The import profile is longer than %1 characters").arg(n);
  case K::EntryId:
    return tr("Journal entry ids must be whole numbers from 1, each used once (%1)").arg(f.entry);
  case K::EntryCorrects:
    return tr("Journal entry %1 corrects entry %2, which is not an earlier entry")
        .arg(f.entry)
        .arg(f.number);
  case K::EntryDate:
    return tr("Journal entry %1 has no date or one that is not a real day").arg(f.entry);
  case K::EntryBeforeNote:
    return tr("Journal entry %1 is dated %2, before the note date %3")
        .arg(QString::number(f.entry), Iso(f.date), Iso(f.other));
  case K::EntryAmount:
    return tr("Journal entry %1 has an amount that is negative or too large").arg(f.entry);
  case K::EntryRate:
    return tr("Journal entry %1 has a rate outside 0 to 100 percent").arg(f.entry);
  case K::RateNoticeFee:
    return tr("Journal entry %1 is a rate notice with a fee").arg(f.entry);
  case K::FileId:
    return tr("Journal entry %1 has a file id longer than %2").arg(f.entry).arg(f.number);
  case K::StatedSplit:
    return tr("Journal entry %1 has a stated split that is too large").arg(f.entry);
  case K::StatementDate:
    return tr("A statement has no date or one that is not a real day");
  case K::StatementOrder:
    return tr("The statement of %1 is not after the one before it (statements go in date "
              "order, one a day)")
        .arg(Iso(f.date));
  case K::StatementFigure:
    return tr("The statement of %1 has a figure that is negative or too large").arg(Iso(f.date));
  case K::StatementNextDue:
    return tr("The statement of %1 has a next due date that is not a real day").arg(Iso(f.date));
  case K::PaymentTooLarge:
    return tr("The payment worked out again is too large");
  case K::NeverRepaid:
    return tr("The payment of %1 does not cover the interest of %2: the loan is never repaid")
        .arg(Money(f.entry), Money(f.number));
  case K::PaidOff:
    return tr("The loan is paid off by %1: nothing is left to change").arg(Iso(f.date));
  }
  return QString::fromStdString(FaultText(f));
}

QString BookText::Check(const tarvelo::Check& c, Accrual contract) {
  using Why = tarvelo::Check::Why;
  if (c.why == Why::Matches)
    return tr("matches the book");
  const bool balance = c.balanceDiff != 0;
  const Cents diff = balance ? c.balanceDiff : c.interestDiff.value_or(0);
  const QString amount = Money(diff < 0 ? -diff : diff);
  const QString what = balance ? (diff < 0 ? tr("the balance is %1 lower than the book's")
                                           : tr("the balance is %1 higher than the book's"))
                                     .arg(amount)
                               : (diff < 0 ? tr("the interest is %1 lower than the book's")
                                           : tr("the interest is %1 higher than the book's"))
                                     .arg(amount);
  switch (c.why) {
  case Why::Matches:
    break;
  case Why::WithinCents:
    return tr("%1, within a cent an installment under %2: the lender's rounding or a typing slip")
        .arg(what, AccrualText(contract));
  case Why::OtherAccrual:
    return tr("%1; the lender's figures fit %2, not the book's %3")
        .arg(what, c.bestFit ? AccrualText(*c.bestFit) : QString(), AccrualText(contract));
  case Why::PaymentDay:
    return tr("%1; it matches if the lender applied entry %2 on %3")
        .arg(what, QString::number(c.entry), Iso(c.appliedOn));
  case Why::Unexplained:
    return c.balanceDiff > 0 || (c.balanceDiff == 0 && c.interestDiff > 0)
               ? tr("%1, not explained: a fee or charge the book lacks, or a payment the lender "
                    "has not applied")
                     .arg(what)
               : tr("%1, not explained: a payment or credit the book lacks").arg(what);
  }
  return what;
}

} // namespace

QString FaultSentence(const BookFault& fault) {
  return BookText::Fault(fault);
}

QString FailureSentence(const Failure& failure) {
  if (const auto* book = dynamic_cast<const BookFailure*>(&failure))
    return FaultSentence(book->Fault());
  return QString::fromStdString(failure.what());
}

QString CheckSentence(const Check& check, Accrual contractAccrual) {
  return BookText::Check(check, contractAccrual);
}

} // namespace tarvelo
