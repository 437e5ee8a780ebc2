// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <string>

#include "calc/grid.h"

namespace tarvelo {

// The schedule of `grid` as RFC 4180 CSV (UTF-8, no byte-order mark, CR LF
// line ends). A header line, then one line per schedule row (rows 2 to the row
// count - 1, as the pages read them). Each line holds the eight cells of the
// row as shown, followed by the six money columns (2 to 7) as plain numbers
// with "." as decimal point and no "$ ", so that spreadsheets can add them up;
// a money cell that does not read as "$ <number>" leaves its number empty.
// `decimalSep` is the separator the cells were formatted with.
std::string ScheduleCsv(const Grid& grid, char decimalSep = '.');

// Writes ScheduleCsv to `fileName` atomically: either the whole new file is in
// place or the old one (if any) stays untouched. False on failure, with the
// reason in `error` when given.
bool WriteScheduleCsv(const Grid& grid, const QString& fileName, char decimalSep = '.',
                      QString* error = nullptr);

// One CSV field: quoted (inner quotes doubled) when it holds a comma, a quote,
// CR or LF; otherwise as it stands.
std::string CsvField(const std::string& text);

} // namespace tarvelo
