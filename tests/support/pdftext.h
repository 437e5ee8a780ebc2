// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printed PDFs read back with poppler's command-line tools.
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// Text of `pdf` as `pdftotext` reads it with `options` (lines as on the page
// by default), the font's "fi"/"ff" ligatures read back as letters. A tool
// that fails gives a marker naming the file, never text another PDF gives.
QString PdfText(const QString& pdf, const QStringList& options = {"-layout"});
// The same for page `page` (counted from 1) alone.
QString PdfPageText(const QString& pdf, int page, const QStringList& options = {});
// Each page's lines that hold text, runs of blanks folded to one.
QList<QStringList> PdfPages(const QString& pdf);
// Number of pages, by `pdfinfo`; -1 when it cannot be read.
int PdfPageCount(const QString& pdf);
// Number of pictures drawn in the PDF, by `pdfimages -list`; -1 when unreadable.
int PdfImageCount(const QString& pdf);

} // namespace testsupport
