// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scripted/bookimport.h"

#include <ostream>

#include "app/scripted/batchplatform.h"
#include "import/bookimport.h"

namespace tarvelo {

namespace {

// The book's profile; the defaults when it has none (or one no longer read).
ImportProfile ProfileOf(const Book& book) {
  ImportProfile profile;
  // Any error the reader returns is dropped, so the result is the profile's defaults plus whatever
  // the stored text supplies.
  ReadImportProfile(QString::fromStdString(book.importProfile), profile);
  return profile;
}

QString Money(Cents c) {
  return QString::fromStdString(CentsText(c));
}

} // namespace

bool IsImportStep(StepKind kind) {
  return kind == StepKind::Import || kind == StepKind::ImportColumns ||
         kind == StepKind::ImportWindow;
}

std::optional<QString> ImportArgumentError(StepKind kind, const QString& argument) {
  if (kind == StepKind::Import) {
    ImportSource source;
    return ReadImportSource(argument, source);
  }
  if (kind == StepKind::ImportColumns) {
    ImportProfile profile;
    return ReadImportProfile(argument, profile);
  }
  if (kind == StepKind::ImportWindow && !ReadWindowDays(argument))
    return QLatin1Char('\'') + argument +
           QStringLiteral("' is not a whole number of days from 0 to %1").arg(kMaxImportWindowDays);
  return std::nullopt;
}

void RunImportStep(Book& book, const Book& current, const Step& step, std::ostream& out,
                   std::ostream& err) {
  // The profile and the window are read from the book on each step, because the book is where both
  // are kept between steps and across saves.
  ImportProfile profile = ProfileOf(book);
  if (step.kind == StepKind::ImportColumns) {
    // The columns anew, the window as it was unless given.
    ImportProfile columns;
    columns.windowDays = profile.windowDays;
    ReadImportProfile(step.value, columns);
    book.importProfile = ImportProfileText(columns).toStdString();
    return;
  }
  if (step.kind == StepKind::ImportWindow) {
    // The dereference relies on ImportArgumentError having accepted this argument when the command
    // line was parsed.
    profile.windowDays = *ReadWindowDays(step.value);
    book.importProfile = ImportProfileText(profile).toStdString();
    return;
  }
  const auto tell = [&](const QString& what) { err << "tarvelo: " << OneLine(what) << std::endl; };
  ImportSource source;
  ReadImportSource(step.value, source);
  ImportedStatement statement;
  QString reason;
  // The file name is taken against the working directory. The importer is chosen by the source's
  // format and uses the book's CSV settings. On a failed read the book is left unchanged and no
  // counts are printed.
  if (!ImportFile(AbsoluteName(source.file), *MakeImporter(source.format, profile.csv), statement,
                  &reason)) {
    tell(source.file + QStringLiteral(": ") + reason);
    return;
  }
  // MatchedOnly gives one placement for each offered row, at the same index, which the loop below
  // relies on when it reads placed[i].
  const std::vector<OfferedRow> rows = OfferToBook(current, statement, profile.windowDays);
  const std::vector<Placement> placed = MatchedOnly(rows);
  int added = 0, before = 0, toPlace = 0;
  // Rows already imported count toward already_imported. Any other row that is not a payment is
  // skipped. A payment is added unless its placement is LeaveOut, in which case it counts toward
  // to_place and gets one line on `err`. A payment is money out, so its cents are negated to print
  // a positive amount: a row of -125000 cents prints as CentsText(125000).
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].state == OfferedRow::State::ImportedBefore)
      ++before;
    if (rows[i].state != OfferedRow::State::Payment)
      continue;
    if (placed[i] != Placement::LeaveOut) {
      ++added;
      continue;
    }
    ++toPlace;
    tell(source.file +
         QStringLiteral(": the payment of %1 on %2 is not within %3 days of a due "
                        "date; not added (add it with --pay)")
             .arg(Money(-rows[i].row.cents), QString::fromStdString(rows[i].row.date.Iso()))
             .arg(profile.windowDays));
  }
  Book next = WithImported(book, rows, placed);
  // The check uses the run's current contract rather than the book's stored one, so the book is
  // judged on the plan it is actually paid by. The check runs only when a payment was added.
  Book checked = next;
  checked.contract = current.contract;
  const auto problem = added ? BookProblem(checked) : std::nullopt;
  // A refused book keeps the whole import out, the already-imported marks included, and added
  // drops to 0 in the printed counts.
  if (problem) {
    tell(source.file + QStringLiteral(": nothing imported: ") + QString::fromStdString(*problem));
    added = 0;
  } else {
    book = std::move(next);
  }
  // The three counts are printed after every readable file, even when the import was refused.
  out << "added=" << added << "\nalready_imported=" << before << "\nto_place=" << toPlace << "\n";
}

} // namespace tarvelo
