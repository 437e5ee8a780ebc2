// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

class QPainter;
class QRectF;
class QTextDocument;

namespace tarvelo {

// The rows of a page's schedule table, held compactly so that twelve thousand
// of them cost little: a cell's text points into the page text, and only cells
// whose text had to be decoded, or that hold markup, keep something of their own.
class PageTable {
public:
  enum class Align : std::uint8_t { Left, Center, Right };
  struct Cell {
    std::uint32_t start = 0;  // in the page text; index into own texts or markup when flagged
    std::uint32_t length = 0; // in the page text
    Align align = Align::Left;
    bool heading = false;         // a <th>: bold
    bool ownText = false;         // text decoded into a string of its own
    bool rich = false;            // holds markup, shown as rich text
    std::int32_t background = -1; // index into the colours, -1 when the row's colour shows
  };

  explicit PageTable(QString pageText = {}) : page_(std::move(pageText)) {}

  int RowCount() const { return int(rows_.size()); }
  int ColumnCount() const { return columns_; }
  int CellCount(int row) const { return int(rows_[size_t(row)].count); }
  // Index of the row's first cell among all cells, in order.
  std::uint32_t FirstCell(int row) const { return rows_[size_t(row)].first; }
  // nullptr past the row's last cell.
  const Cell* At(int row, int column) const;
  // The text shown: white space collapsed, no markup; a rich cell's plain text.
  QStringView Text(const Cell& cell) const;
  const QString& Markup(const Cell& cell) const { return rich_[cell.start].markup; }
  QColor Background(int row, int column) const;
  // Leading rows holding a heading cell: repeated at the top of printed pages.
  int HeaderRows() const;

  // Building, a row at a time.
  void AddRow(const QColor& background);
  void AddCell(Cell cell);
  std::uint32_t AddOwnText(QString text);
  std::uint32_t AddMarkup(QString markup, QString plain);
  std::int32_t AddColour(const QColor& colour);

private:
  struct Row {
    std::uint32_t first = 0;
    std::uint16_t count = 0;
    std::int32_t background = -1;
  };
  struct Rich {
    QString markup, plain;
  };
  QString page_;
  std::vector<Row> rows_;
  std::vector<Cell> cells_;
  std::vector<QString> own_;
  std::vector<Rich> rich_;
  std::vector<QColor> colours_;
  int columns_ = 0;
};

// Fonts and measures of the table's text, the same on screen and on paper.
class TableStyle {
public:
  explicit TableStyle(const QFont& font);
  const QFont& Font(bool heading) const { return heading ? bold_ : plain_; }
  qreal LineHeight() const { return lineHeight_; }
  // Width of a line of text, without wrapping, and of its widest word.
  qreal TextWidth(QStringView text, bool heading, qreal* widestWord = nullptr) const;

private:
  static QFont BoldOf(QFont font);

  QFont plain_, bold_;
  QFontMetricsF plainMetrics_, boldMetrics_;
  mutable std::array<qreal, 256> plainWidths_{}, boldWidths_{}; // -1: not measured yet
  qreal lineHeight_ = 0;
};

// Draws `doc` with its top left at the painter's origin, clipped to `clip`,
// its text in `colour` where the markup gives none.
void DrawDocument(QPainter& painter, const QTextDocument& doc, const QRectF& clip,
                  const QColor& colour);

// Draws one cell's background (unless told not to) and content into `rect`,
// text in the painter's pen colour. `rich` is the laid-out markup of a rich
// cell (nullptr otherwise).
void PaintCell(QPainter& painter, const QRectF& rect, const PageTable& table, int row, int column,
               const TableStyle& style, const QTextDocument* rich, bool background = true);

} // namespace tarvelo
