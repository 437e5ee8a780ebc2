// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDir>
#include <QFont>
#include <QSizeF>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

#include "report/pagetable.h"
#include "report/safedocument.h"

class QPainter;

namespace tarvelo {

// The page's margin around its content, as a browser's body margin.
inline constexpr int kPageMargin = 8;

// "Times New Roman" at a browser's 16 px.
QFont PageFont();

// True when normalised markup shows nothing at all.
bool IsBlankMarkup(const QString& markup);

// The laid-out markup of the table's rich cells, made when first asked for.
class RichCells {
public:
  // `device`: where the cells are shown, for its font metrics (nullptr: paper).
  RichCells(const QDir& folder, const QFont& font, QPaintDevice* device = nullptr)
      : folder_(folder), font_(font), device_(device) {}
  // nullptr when the cell is not rich.
  SafeDocument* Get(const PageTable& table, int row, int column);
  // The cell's content width on one line; 0 when it is not rich.
  qreal NaturalWidth(const PageTable& table, int row, int column);
  // Lays out each document made so far at its column's width.
  void SetWidths(const std::vector<qreal>& widths);
  // Height of the row's tallest rich cell, 0 when it has none.
  qreal RowHeight(const PageTable& table, int row);

private:
  QDir folder_;
  QFont font_;
  QPaintDevice* device_;
  struct Entry {
    std::unique_ptr<SafeDocument> doc;
    qreal natural = 0;
  };
  Entry* Find(const PageTable& table, int row, int column);
  std::unordered_map<quint64, Entry> docs_;
  std::vector<qreal> widths_;
};

// The widths of a table's content, measured a slice of rows at a time, and
// the column widths and row heights that follow from them.
class TableMeasure {
public:
  // Measures rows firstRow..endRow-1.
  void Add(const PageTable& table, const TableStyle& style, RichCells& rich, int firstRow,
           int endRow);
  // Column widths as a browser's automatic table layout gives them: each
  // column as wide as its widest content, spare room shared in proportion to
  // that; with too little room, columns shrink towards their widest word and
  // their cells wrap; with less still, the table is wider than `available`.
  std::vector<qreal> Fit(qreal available) const;
  // A row's height at those widths: one line, or more where text wraps or
  // rich content is taller.
  qreal RowHeight(const PageTable& table, const TableStyle& style, RichCells& rich, int row,
                  const std::vector<qreal>& widths) const;

private:
  std::vector<qreal> natural_, minimum_; // per column
  std::vector<float> cells_;             // each cell's natural width
};

// A loaded page laid out on printer pages of `page` size (in 96-dpi pixels),
// only as far as the pages asked for: the markup before the schedule table,
// the table's rows with its heading rows repeated at the top of every page it
// continues on, then the markup after it.
class PrintLayout {
public:
  PrintLayout(const QDir& folder, const QString& before, const PageTable* table,
              const QString& after, const QSizeF& page);
  ~PrintLayout();
  // Lays out up to page `index` (0-based); false when the page has fewer pages.
  bool HasPage(int index);
  int PageCount();
  void Paint(QPainter& painter, int index);

private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

} // namespace tarvelo
