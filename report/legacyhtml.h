#pragma once
#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

namespace tarvelo {

// Reads page bytes the way a web browser does (entities without ';', unclosed
// and bracketless tags, stray content inside tables, <center>) and writes them
// back as well-formed markup that QTextDocument shows the same way.
//
// A table with more than `splitRows` rows is written as consecutive tables of
// at most `splitRows` rows sharing one set of column widths, measured with
// `font`, so the viewer lays out what is visible first; 0 keeps tables whole.
struct LegacyHtmlOptions {
  QFont font;
  int splitRows = 0;
  // With splitting, the markup is also cut into parts between the split
  // tables (each part well-formed on its own, wrappers closed and reopened):
  // the first after about `firstPartRows` rows, then every `partRows` rows.
  int firstPartRows = 0;
  int partRows = 0;
};
QString NormaliseLegacyHtml(const QByteArray& page, const LegacyHtmlOptions& options);
// The same markup as consecutive parts, to be shown one after the other.
QStringList NormaliseLegacyHtmlParts(const QByteArray& page, const LegacyHtmlOptions& options);

// Bytes to text as a browser without a declared charset would: UTF-8 when the
// bytes are valid UTF-8, Windows-1252/Latin-1 otherwise.
QString DecodePageBytes(const QByteArray& page);

} // namespace tarvelo
