// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <memory>

#include "report/pagetable.h"

namespace tarvelo {

// Reads page bytes the way a web browser does (entities without ';', unclosed
// and bracketless tags, stray content inside tables, <center>) and writes them
// back as well-formed markup that QTextDocument shows the same way.
QString NormaliseLegacyHtml(const QByteArray& page);

// Bytes to text one byte per character (Latin-1), as the pages are written.
QString DecodePageBytes(const QByteArray& page);

// Reads a page whose schedule table (the table our schedule pages open with
// the schedule table head) may hold thousands of rows: the table's rows go
// into a PageTable, the rest of the page into normalised markup before and
// after it. Reading can stop between two rows and go on later, so a long
// page is read in slices from the event loop.
class PageReader {
public:
  explicit PageReader(const QByteArray& page);
  ~PageReader();
  PageReader(const PageReader&) = delete;
  PageReader& operator=(const PageReader&) = delete;

  // Reads on. Inside the schedule table's rows it stops before a row once
  // `deadline` has passed. True when the whole page has been read.
  bool Read(const QDeadlineTimer& deadline = QDeadlineTimer(QDeadlineTimer::Forever));
  bool Done() const;
  // Whether the page has a schedule table; known once Read has returned.
  bool HasTable() const;
  // The table's rows read so far; each row is complete.
  const PageTable& Table() const;
  // Markup of what comes before the table (the whole page when it has none),
  // and after it; content that the table pushes out in front of itself can
  // still add to Before() until the page is read whole.
  QString Before() const;
  QString After() const;

private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

} // namespace tarvelo
