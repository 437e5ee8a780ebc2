// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scripted/bookbatch.h"

#include <ostream>

#include "app/scripted/batchplatform.h"
#include "app/scripted/bookimport.h"
#include "book/bookargs.h"
#include "book/reconcile.h"
#include "book/register.h"
#include "bookfile/bookfile.h"
#include "calc/failure.h"
#include "files/safefile.h"

namespace tarvelo {

namespace {

// The book as the engine takes it: on the current plan, and signed a period
// before its first due date unless the terms say when.
Book Current(const Book& book, const Plan& effective) {
  // Works on a copy, so the caller's book keeps its own stored plan and note date; only the copy
  // handed to the engine, a save or the CSV carries the run's effective plan.
  Book b = book;
  b.contract.plan = effective;
  // The default note date is the first payment moved back one month by AddMonths(-1); a note date
  // the terms already set is kept as it is.
  if (!b.contract.noteDate.IsValid())
    b.contract.noteDate = effective.firstPayment.AddMonths(-1);
  return b;
}

} // namespace

// Relies on StepKind declaring every book step, the import steps included, between BookOpen and
// ImportWindow; a kind declared outside that range is not treated as a book step.
bool IsBookStep(StepKind kind) {
  return kind >= StepKind::BookOpen && kind <= StepKind::ImportWindow;
}

// The parsed values are thrown away, along with the scratch contract, so the only effect is the
// Failure a parser throws. For the import kinds, the error text ImportArgumentError returns is
// turned into a Failure; any other kind that reaches the default branch passes unchecked.
void CheckBookArgument(StepKind kind, const std::string& argument) {
  Contract contract;
  switch (kind) {
  case StepKind::BookTerms:
    SetBookTerm(contract, argument);
    break;
  case StepKind::Pay:
    ParsePayment(argument);
    break;
  case StepKind::Recast:
    ParseRecast(argument);
    break;
  case StepKind::Offset:
    ParseOffset(argument);
    break;
  case StepKind::Statement:
    ParseStatement(argument);
    break;
  default:
    if (const auto error = ImportArgumentError(kind, QString::fromStdString(argument)))
      throw Failure(error->toStdString());
    break;
  }
}

bool RunBookStep(Book& book, Plan& plan, const Plan& effective, const Step& step, std::ostream& out,
                 std::ostream& err) {
  // An empty value leaves the name null instead of resolving it against the working directory, as
  // the steps without an argument have none.
  const QString file = step.value.isEmpty() ? QString() : AbsoluteName(step.value);
  const std::string argument = step.value.toStdString();
  const auto tell = [&](const QString& what) { err << "tarvelo: " << OneLine(what) << std::endl; };
  try {
    switch (step.kind) {
    case StepKind::BookOpen: {
      QString reason;
      Book loaded;
      // The file is read into a separate Book, so a failed read leaves the run's book and plan as
      // they were.
      if (!ReadBookFile(file, loaded, &reason)) {
        tell(step.value + QStringLiteral(": ") + reason);
        return false;
      }
      // A loaded book replaces the run's plan with its own, and the true result is the only way
      // the caller learns that the plan changed.
      book = loaded;
      plan = loaded.contract.plan;
      return true;
    }
    case StepKind::BookSave: {
      QString reason;
      // Writes the effective plan and the defaulted note date, not the book's stored plan. A
      // failed write is one line on `err`, and the run goes on.
      if (!WriteBookFile(file, Current(book, effective), &reason))
        tell(step.value + QStringLiteral(": ") + reason);
      break;
    }
    case StepKind::BookTerms:
      SetBookTerm(book.contract, argument);
      // A first-due term also moves the run's plan to that first payment, so the plan's first
      // payment and the book's first due date stay the same. The date is the text after the first
      // '='.
      if (step.value.startsWith(QLatin1String("first-due=")))
        plan.firstPayment = *ParseIsoDate(argument.substr(argument.find('=') + 1));
      break;
    case StepKind::Pay:
      // One --pay argument may yield several entries, and each one is added on its own.
      for (Entry& e : ParsePayment(argument))
        book.Add(e);
      break;
    case StepKind::Recast:
      book.Add(ParseRecast(argument));
      break;
    case StepKind::Offset:
      SetOffset(book.contract, ParseOffset(argument));
      break;
    case StepKind::Statement: {
      Statement s = ParseStatement(argument);
      // Keeps at most one statement per date, in date order. A statement on a date already present
      // replaces the old one; otherwise it goes in before the first later statement. With
      // statements on dates A and C, a new one on B lands between them.
      std::erase_if(book.statements, [&](const Statement& x) { return x.date == s.date; });
      const auto at = std::find_if(book.statements.begin(), book.statements.end(),
                                   [&](const Statement& x) { return s.date < x.date; });
      book.statements.insert(at, s);
      break;
    }
    case StepKind::Reconcile: {
      const Book b = Current(book, effective);
      out << ReconcileLines(Reconcile(b), b.contract.accrual);
      break;
    }
    case StepKind::Now:
      // The date was checked by ParseSteps as an Option::Date, so the dereference holds for steps
      // that came from the parser.
      out << NowLines(NowOn(Current(book, effective), *ParseIsoDate(argument)));
      break;
    case StepKind::WhatIf:
      out << WhatIfLines(WhatIfOn(Current(book, effective), *ParseIsoDate(argument)));
      break;
    case StepKind::BookCsv: {
      QString reason;
      if (!WriteFileAtomically(
              file, QByteArray::fromStdString(RegisterCsv(Current(book, effective))), &reason))
        tell(step.value + QStringLiteral(": ") + reason);
      break;
    }
    default:
      // The import gets the live book to change and a copy on the effective plan to match rows
      // against.
      if (IsImportStep(step.kind))
        RunImportStep(book, Current(book, effective), step, out, err);
      break;
    }
  } catch (const Failure& failure) {
    err << "tarvelo: book: " << failure.what() << std::endl;
  }
  // Every step except a successful --book ends here, so false means only that the plan was not
  // replaced.
  return false;
}

} // namespace tarvelo
