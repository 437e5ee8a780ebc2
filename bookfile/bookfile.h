// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

#include "book/book.h"

namespace tarvelo {

// A loan book file (*.loanbook) is JSON: {"format": "tarvelo-loanbook",
// "version": 1, "contract": {..., "plan": a plan as a plan file holds it},
// "journal": [...], "statements": [...]}. Money is text ("1234.56") and rates
// are text ("6.125"), so that both stay exact.
constexpr int kBookFileVersion = 1;
constexpr qint64 kMaxBookFileBytes = qint64(16) << 20;

QByteArray FormatBookFile(const Book& book);
// False for anything but a book file of a version we read holding a book
// BookProblem accepts; `reason` (when given) then begins "Damaged loan book
// file: " or says the file was made by a newer version.
bool ParseBookFile(const QByteArray& bytes, Book& out, QString* reason = nullptr);

// Reads only a regular file of at most kMaxBookFileBytes, opened without
// blocking; `out` is untouched on failure.
bool ReadBookFile(const QString& path, Book& out, QString* reason = nullptr);
// Atomic: on failure the old file is left as it was.
bool WriteBookFile(const QString& path, const Book& book, QString* reason = nullptr);

} // namespace tarvelo
