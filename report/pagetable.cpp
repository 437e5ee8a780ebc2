// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/pagetable.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace tarvelo {

const PageTable::Cell* PageTable::At(int row, int column) const {
  const Row& r = rows_[size_t(row)];
  return column < r.count ? &cells_[r.first + size_t(column)] : nullptr;
}

QStringView PageTable::Text(const Cell& cell) const {
  if (cell.rich)
    return rich_[cell.start].plain;
  if (cell.ownText)
    return own_[cell.start];
  return QStringView(page_).mid(cell.start, cell.length);
}

QColor PageTable::Background(int row, int column) const {
  const Cell* cell = At(row, column);
  std::int32_t index =
      cell && cell->background >= 0 ? cell->background : rows_[size_t(row)].background;
  return index >= 0 ? colours_[size_t(index)] : QColor();
}

int PageTable::HeaderRows() const {
  int rows = 0;
  for (const Row& r : rows_) {
    const auto first = cells_.begin() + r.first;
    if (std::none_of(first, first + r.count, [](const Cell& c) { return c.heading; }))
      break;
    ++rows;
  }
  return rows;
}

void PageTable::AddRow(const QColor& background) {
  Row row;
  row.first = std::uint32_t(cells_.size());
  row.background = background.isValid() ? AddColour(background) : -1;
  rows_.push_back(row);
}

void PageTable::AddCell(Cell cell) {
  Row& row = rows_.back();
  ++row.count;
  columns_ = std::max(columns_, int(row.count));
  cells_.push_back(cell);
}

std::uint32_t PageTable::AddOwnText(QString text) {
  own_.push_back(std::move(text));
  return std::uint32_t(own_.size() - 1);
}

std::uint32_t PageTable::AddMarkup(QString markup, QString plain) {
  rich_.push_back({std::move(markup), std::move(plain)});
  return std::uint32_t(rich_.size() - 1);
}

std::int32_t PageTable::AddColour(const QColor& colour) {
  // Pages use one or two colours; a short search keeps the list as short.
  const auto found = std::find(colours_.begin(), colours_.end(), colour);
  if (found != colours_.end())
    return std::int32_t(found - colours_.begin());
  colours_.push_back(colour);
  return std::int32_t(colours_.size() - 1);
}

TableStyle::TableStyle(const QFont& font)
    : plain_(font), bold_(BoldOf(font)), plainMetrics_(plain_), boldMetrics_(bold_) {
  plainWidths_.fill(-1);
  boldWidths_.fill(-1);
  lineHeight_ = std::ceil(std::max(plainMetrics_.lineSpacing(), boldMetrics_.lineSpacing()));
}

QFont TableStyle::BoldOf(QFont font) {
  font.setBold(true);
  return font;
}

qreal TableStyle::TextWidth(QStringView text, bool heading, qreal* widestWord) const {
  // Per-character advances, each measured on first use: measuring every cell
  // of a long table with the shaper would cost more than the rest of loading
  // it, and measuring all 256 up front more than showing a short page.
  auto& widths = heading ? boldWidths_ : plainWidths_;
  const QFontMetricsF& metrics = heading ? boldMetrics_ : plainMetrics_;
  qreal sum = 0, word = 0, widest = 0;
  for (QChar c : text) {
    if (c.unicode() >= 256) { // beyond the table: measured whole, as one word
      sum = widest = metrics.horizontalAdvance(text.toString());
      break;
    }
    qreal& known = widths[c.unicode()];
    if (known < 0)
      known = metrics.horizontalAdvance(c);
    const qreal w = known;
    sum += w;
    word = c == u' ' ? 0 : word + w;
    widest = std::max(widest, word);
  }
  // Kerning and rounding never make a text wider than this.
  if (widestWord)
    *widestWord = std::ceil(widest) + 1;
  return std::ceil(sum) + 1;
}

void DrawDocument(QPainter& painter, const QTextDocument& doc, const QRectF& clip,
                  const QColor& colour) {
  painter.save();
  painter.setClipRect(clip, Qt::IntersectClip);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = clip;
  context.palette.setColor(QPalette::Text, colour);
  doc.documentLayout()->draw(&painter, context);
  painter.restore();
}

void PaintCell(QPainter& painter, const QRectF& rect, const PageTable& table, int row, int column,
               const TableStyle& style, const QTextDocument* rich, bool background) {
  const PageTable::Cell* cell = table.At(row, column);
  if (!cell)
    return; // a short row leaves the rest of its line empty
  const QColor colour = background ? table.Background(row, column) : QColor();
  if (colour.isValid())
    painter.fillRect(rect, colour);
  const Qt::Alignment align = cell->align == PageTable::Align::Center  ? Qt::AlignHCenter
                              : cell->align == PageTable::Align::Right ? Qt::AlignRight
                                                                       : Qt::AlignLeft;
  if (rich) {
    painter.save();
    const qreal top = rect.top() + std::max<qreal>(0, (rect.height() - rich->size().height()) / 2);
    painter.translate(rect.left(), top);
    DrawDocument(painter, *rich, QRectF(0, 0, rect.width(), rect.height()), painter.pen().color());
    painter.restore();
    return;
  }
  const QStringView text = table.Text(*cell);
  if (text.isEmpty())
    return;
  painter.setFont(style.Font(cell->heading));
  const bool wrap = style.TextWidth(text, cell->heading) > rect.width() + 0.5;
  painter.drawText(rect,
                   int(align | Qt::AlignVCenter | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine)),
                   text.toString());
}

} // namespace tarvelo
