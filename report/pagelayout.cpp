// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/pagelayout.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextOption>

#include <algorithm>
#include <numeric>

namespace tarvelo {

QFont PageFont() {
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPointSizeF(12); // a browser's 16 px
  return font;
}

bool IsBlankMarkup(const QString& markup) {
  return std::all_of(markup.begin(), markup.end(),
                     [](QChar c) { return c.isSpace() && c != QChar(0xA0); });
}

RichCells::Entry* RichCells::Find(const PageTable& table, int row, int column) {
  const PageTable::Cell* cell = table.At(row, column);
  if (!cell || !cell->rich)
    return nullptr;
  const quint64 key = (quint64(row) << 16) | quint64(column);
  auto found = docs_.find(key);
  if (found != docs_.end())
    return &found->second;
  Entry entry;
  entry.doc = std::make_unique<SafeDocument>(folder_, font_);
  entry.doc->setDocumentMargin(0);
  if (device_)
    entry.doc->documentLayout()->setPaintDevice(device_);
  const Qt::Alignment align = cell->align == PageTable::Align::Center  ? Qt::AlignHCenter
                              : cell->align == PageTable::Align::Right ? Qt::AlignRight
                                                                       : Qt::AlignLeft;
  entry.doc->setDefaultTextOption(QTextOption(align));
  entry.doc->setHtml(table.Markup(*cell));
  entry.natural = entry.doc->idealWidth();
  if (size_t(column) < widths_.size())
    entry.doc->setTextWidth(widths_[size_t(column)]);
  return &docs_.emplace(key, std::move(entry)).first->second;
}

SafeDocument* RichCells::Get(const PageTable& table, int row, int column) {
  Entry* entry = Find(table, row, column);
  return entry ? entry->doc.get() : nullptr;
}

qreal RichCells::NaturalWidth(const PageTable& table, int row, int column) {
  Entry* entry = Find(table, row, column);
  return entry ? entry->natural : 0;
}

void RichCells::SetWidths(const std::vector<qreal>& widths) {
  widths_ = widths;
  for (auto& [key, entry] : docs_) {
    const size_t column = size_t(key & 0xFFFF);
    if (column < widths_.size())
      entry.doc->setTextWidth(widths_[column]);
  }
}

qreal RichCells::RowHeight(const PageTable& table, int row) {
  qreal height = 0;
  for (int c = 0; c < table.CellCount(row); ++c)
    if (SafeDocument* doc = Get(table, row, c))
      height = std::max(height, doc->size().height());
  return height;
}

void TableMeasure::Add(const PageTable& table, const TableStyle& style, RichCells& rich,
                       int firstRow, int endRow) {
  const size_t columns = size_t(table.ColumnCount());
  if (natural_.size() < columns) {
    natural_.resize(columns);
    minimum_.resize(columns);
  }
  for (int r = firstRow; r < endRow; ++r) {
    for (int c = 0; c < table.CellCount(r); ++c) {
      const PageTable::Cell& cell = *table.At(r, c);
      qreal word = 0;
      const qreal w = cell.rich ? (word = rich.NaturalWidth(table, r, c))
                                : style.TextWidth(table.Text(cell), cell.heading, &word);
      natural_[size_t(c)] = std::max(natural_[size_t(c)], w);
      minimum_[size_t(c)] = std::max(minimum_[size_t(c)], word);
      cells_.push_back(float(w));
    }
  }
}

std::vector<qreal> TableMeasure::Fit(qreal available) const {
  const qreal most = std::accumulate(natural_.begin(), natural_.end(), qreal(0));
  const qreal least = std::accumulate(minimum_.begin(), minimum_.end(), qreal(0));
  std::vector<qreal> widths = natural_;
  if (most <= 0)
    return widths;
  if (most <= available) {
    for (qreal& w : widths)
      w += (available - most) * w / most;
  } else if (least < available) {
    const qreal share = (available - least) / (most - least);
    for (size_t c = 0; c < widths.size(); ++c)
      widths[c] = minimum_[c] + (natural_[c] - minimum_[c]) * share;
  } else {
    widths = minimum_;
  }
  return widths;
}

qreal TableMeasure::RowHeight(const PageTable& table, const TableStyle& style, RichCells& rich,
                              int row, const std::vector<qreal>& widths) const {
  qreal height = style.LineHeight();
  const std::uint32_t first = table.FirstCell(row);
  for (int c = 0; c < table.CellCount(row); ++c) {
    const qreal width = widths[size_t(c)];
    if (cells_[first + size_t(c)] <= width + 0.5)
      continue;
    const PageTable::Cell& cell = *table.At(row, c);
    if (cell.rich)
      continue;
    // Wrapped as the painter will wrap it.
    const QFontMetricsF metrics(style.Font(cell.heading));
    const qreal wrapped =
        metrics
            .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, table.Text(cell).toString())
            .height();
    height =
        std::max(height, std::max(1, qRound(wrapped / metrics.lineSpacing())) * style.LineHeight());
  }
  return std::max(height, std::ceil(rich.RowHeight(table, row)));
}

namespace {

// A rich part of the page laid out on pages of its own.
struct PagedDocument {
  std::unique_ptr<SafeDocument> doc;
  int pages = 0;

  PagedDocument(const QDir& folder, const QString& markup, const QSizeF& page) {
    if (IsBlankMarkup(markup))
      return;
    doc = std::make_unique<SafeDocument>(folder, PageFont());
    doc->setDocumentMargin(kPageMargin);
    doc->setHtml(markup);
    doc->setPageSize(page);
    pages = doc->pageCount();
  }
  // Where the content ends on its last page.
  qreal EndOnLastPage(qreal pageHeight) const {
    const QRectF last = doc->documentLayout()->blockBoundingRect(doc->lastBlock());
    return last.bottom() - (pages - 1) * pageHeight;
  }
  void Paint(QPainter& painter, int index, const QSizeF& page) const {
    painter.save();
    const QRectF view(0, index * page.height(), page.width(), page.height());
    painter.translate(0, -view.top());
    DrawDocument(painter, *doc, view, Qt::black);
    painter.restore();
  }
};

// The font of the table on paper: the page font in pixels, so that it scales
// with the painter as the rich text does.
QFont PrintFont() {
  QFont font = PageFont();
  font.setPixelSize(qRound(font.pointSizeF() * 96 / 72));
  return font;
}

} // namespace

struct PrintLayout::Impl {
  Impl(const QDir& folder, const QString& beforeMarkup, const PageTable* t,
       const QString& afterMarkup, const QSizeF& pageSize)
      : page(pageSize), before(folder, beforeMarkup, pageSize), table(t),
        after(folder, afterMarkup, pageSize), style(PrintFont()), rich(folder, PageFont()) {
    for (int p = 0; p < before.pages; ++p)
      pages.push_back(Page{p});
    tableDone = !table || table->RowCount() == 0;
    if (!tableDone)
      StartTable();
    if (pages.empty() && after.pages == 0)
      pages.emplace_back(); // an empty page still prints, blank
  }

  void StartTable() {
    measure.Add(*table, style, rich, 0, table->RowCount());
    const qreal available = page.width() - 2 * kPageMargin;
    widths = measure.Fit(available);
    const qreal total = std::accumulate(widths.begin(), widths.end(), qreal(0));
    scale = total > available ? available / total : 1; // too wide for the paper: drawn smaller
    rich.SetWidths(widths);
    headerRows = table->HeaderRows();
    for (int r = 0; r < headerRows; ++r)
      headerHeight += RowHeight(r);
    if (headerHeight > (page.height() - 2 * kPageMargin) / 2)
      headerRows = 0, headerHeight = 0;
    // The table goes on below the part before it, if its heading and a first
    // row fit there.
    const qreal firstRows = headerHeight + RowHeight(std::min(headerRows, table->RowCount() - 1));
    if (pages.empty() || before.EndOnLastPage(page.height()) + firstRows * scale > Bottom()) {
      NewTablePage(false);
    } else {
      y = before.EndOnLastPage(page.height());
      pages.back().tableTop = y;
    }
  }

  struct Page {
    int beforePage = -1;
    int afterPage = -1;
    int firstRow = 0, endRow = 0; // table rows on the page
    qreal tableTop = 0;
    bool repeatHeader = false;
  };

  qreal Bottom() const { return page.height() - kPageMargin; }
  qreal RowHeight(int row) { return measure.RowHeight(*table, style, rich, row, widths); }

  void NewTablePage(bool repeat) {
    Page p;
    p.repeatHeader = repeat;
    y = kPageMargin + (repeat ? headerHeight * scale : 0);
    p.firstRow = p.endRow = nextRow;
    p.tableTop = y;
    pages.push_back(p);
  }

  // Lays out one more page; false when there is none.
  bool LayOutPage() {
    if (!tableDone) {
      while (nextRow < table->RowCount()) {
        const qreal h = RowHeight(nextRow) * scale;
        Page& current = pages.back();
        if (y + h > Bottom() && current.endRow > current.firstRow) {
          NewTablePage(headerRows > 0 && nextRow >= headerRows);
          return true;
        }
        y += h;
        ++pages.back().endRow;
        ++nextRow;
      }
      tableDone = true;
    }
    if (afterPagesLaidOut < after.pages) {
      Page p;
      p.afterPage = afterPagesLaidOut++;
      pages.push_back(p);
      return true;
    }
    return false;
  }

  void PaintRows(QPainter& painter, int firstRow, int endRow, qreal top) {
    painter.save();
    painter.translate(kPageMargin, top);
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    qreal rowTop = 0;
    for (int r = firstRow; r < endRow; ++r) {
      const qreal h = RowHeight(r);
      qreal x = 0;
      for (size_t c = 0; c < widths.size(); ++c) {
        PaintCell(painter, QRectF(x, rowTop, widths[c], h), *table, r, int(c), style,
                  rich.Get(*table, r, int(c)));
        x += widths[c];
      }
      rowTop += h;
    }
    painter.restore();
  }

  const QSizeF page;
  PagedDocument before;
  const PageTable* table;
  PagedDocument after;
  TableStyle style;
  RichCells rich;
  TableMeasure measure;
  std::vector<qreal> widths;
  qreal scale = 1;
  int headerRows = 0;
  qreal headerHeight = 0;
  std::vector<Page> pages; // laid out so far; the last may still grow
  int nextRow = 0;
  qreal y = 0; // where the next row goes on the last page
  bool tableDone = false;
  int afterPagesLaidOut = 0;
};

PrintLayout::PrintLayout(const QDir& folder, const QString& before, const PageTable* table,
                         const QString& after, const QSizeF& page)
    : d_(std::make_unique<Impl>(folder, before, table, after, page)) {}
PrintLayout::~PrintLayout() = default;

bool PrintLayout::HasPage(int index) {
  // A page is complete once the one after it has been started (or none follows).
  while (int(d_->pages.size()) <= index + 1)
    if (!d_->LayOutPage())
      break;
  return index >= 0 && index < int(d_->pages.size());
}

int PrintLayout::PageCount() {
  while (d_->LayOutPage()) {
  }
  return int(d_->pages.size());
}

void PrintLayout::Paint(QPainter& painter, int index) {
  if (!HasPage(index))
    return;
  const Impl::Page& p = d_->pages[size_t(index)];
  if (p.beforePage >= 0)
    d_->before.Paint(painter, p.beforePage, d_->page);
  if (p.afterPage >= 0)
    d_->after.Paint(painter, p.afterPage, d_->page);
  if (p.repeatHeader)
    d_->PaintRows(painter, 0, d_->headerRows, kPageMargin);
  if (p.endRow > p.firstRow)
    d_->PaintRows(painter, p.firstRow, p.endRow, p.tableTop);
}

} // namespace tarvelo
