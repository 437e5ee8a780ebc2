// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "book/book.h"
#include "import/importer.h"
#include "import/profile.h"

namespace tarvelo {

enum class ImportFormat { Ofx, Camt, Csv };

// "FILE[:ofx|:camt|:csv]": the file and its format, by the file's extension
// (.ofx/.qfx, .xml, .csv) when not given. An error sentence otherwise.
struct ImportSource {
  QString file;
  ImportFormat format = ImportFormat::Csv;
};
std::optional<QString> ReadImportSource(const QString& text, ImportSource& out);
// The format a file name's extension says; nothing for another.
std::optional<ImportFormat> FormatOfName(const QString& file);

std::unique_ptr<Importer> MakeImporter(ImportFormat format, const CsvProfile& csv);

// A statement row as offered to a loan book, before anything is added.
struct OfferedRow {
  enum class State {
    Payment,        // new money out of the account: a payment to the loan
    ImportedBefore, // its key is in the journal already (or earlier in the file)
    NotAPayment,    // money into the account
  };
  ImportRow row;
  State state = State::Payment;
  std::optional<Date> due; // the due date it is matched to; none: left to place
  QString key;             // the entry's id in its file, as the journal keeps it
};

// Each row's state and due date within ±windowDays of the book's plan.
std::vector<OfferedRow> OfferToBook(const Book& book, const ImportedStatement& statement,
                                    int windowDays);

// What the user makes of an offered row.
enum class Placement { LeaveOut, Regular, Extra, Escrow, Fee };

// The book with the placed rows added to its journal, in the rows' order,
// each with its source: one edit. Rows not new payments are never added.
Book WithImported(const Book& book, const std::vector<OfferedRow>& rows,
                  const std::vector<Placement>& placements);

// What a scripted run places: payments matched to a due date as regular
// payments, the others left out.
std::vector<Placement> MatchedOnly(const std::vector<OfferedRow>& rows);

} // namespace tarvelo
