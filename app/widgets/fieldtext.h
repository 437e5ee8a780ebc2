// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLocale>
#include <QString>

#include <optional>

class QLabel;
class QTableView;

namespace tarvelo {

// Numbers in editable fields, in the region they are read in: shown with its
// decimal sign and no grouping, so that what the program wrote is read back
// as the same number. A group separator typed is refused rather than guessed
// at ("87.125" under a comma-decimal region is not 87125); a plain number
// with '.' is accepted in every region when the region cannot read it.
// `decimals` < 0: as few as the value needs, up to 12 significant digits.
QString NumberText(double value, int decimals = -1, const QLocale& locale = QLocale());
// The number typed, or none when it is not one; empty text is none too.
std::optional<double> ReadNumberText(const QString& typed, const QLocale& locale = QLocale());

// `text` with every run of more than `longest` characters without a space
// (a long text quoted back, a number of many digits) cut to its start and end
// around an ellipsis, so that a wrapping label can wrap it and not widen its
// window.
QString WithLongWordsShortened(const QString& text, int longest = 60);

// A label's text as shown and as a screen reader hears it, changed together
// and announced; `silent` is the name while the text is empty.
void ShowAndSay(QLabel* label, const QString& text, const QString& silent);

// Columns as wide as their headings and the rows in view need, so that no
// heading is cut in a longer language; measured over the rows shown only,
// so that a long schedule costs no more than a short one.
void FitColumnsToContents(QTableView* table);

} // namespace tarvelo
