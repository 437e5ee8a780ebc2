#pragma once
#include <QString>
#include <QStringList>

#include <ostream>

namespace tarvelo::testing {

// Text of a PDF as `pdftotext -layout` reads it, one entry per page, each
// line with its runs of blanks folded to one and blank lines dropped.
QList<QStringList> PdfPages(const QString& pdf);
// Number of pictures drawn in the PDF, by `pdfimages -list`.
int PdfImageCount(const QString& pdf);

} // namespace tarvelo::testing

// Readable strings in test failure messages.
void PrintTo(const QString& text, std::ostream* os);
