// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/viewer.h"

#include <QAbstractTableModel>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>

#include "files/safefile.h"
#include "report/legacyhtml.h"
#include "report/pagelayout.h"

namespace tarvelo {

namespace {

constexpr qreal kPrintMarginMm = 20.0;
// Far more than the longest schedule page takes.
constexpr qint64 kMaxPageBytes = 64 * 1024 * 1024;
// How long one slice of reading a long page may take; showing the rows read
// adds about a third to it, painting a few milliseconds.
constexpr int kSliceMs = 4;

QPalette PagePalette(QPalette pal) {
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  return pal;
}

// A cell's text in a copied row: blanks that only hold a cell open are empty.
QString CopiedCell(QStringView text) {
  return text.toString().replace(QChar(0xA0), u' ').trimmed();
}

} // namespace

// What a page was read into, for showing and for printing.
struct LoadedPage {
  LoadedPage(const QString& file, const QByteArray& bytes)
      : name(file), folder(QFileInfo(file).absoluteDir()), reader(bytes) {}
  QString name;
  QDir folder;
  PageReader reader;
};

// The schedule page as a table model: row 0 is the rich text above the
// schedule table, the last row the rich text below it, the rows between are
// the table's rows read so far. The delegate draws everything.
class PageModel : public QAbstractTableModel {
public:
  PageModel(const PageTable& table, QObject* parent)
      : QAbstractTableModel(parent), table_(&table) {}

  // Another page's table, none of its rows read yet.
  void Reset(const PageTable& table) {
    beginResetModel();
    table_ = &table;
    rows_ = columns_ = 0;
    before.clear();
    after.clear();
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : rows_ + 2;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : std::max(1, columns_);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
      return {};
    const int row = TableRow(index.row());
    if (row < 0)
      return index.column() == 0 ? before : QVariant();
    if (row >= rows_)
      return index.column() == 0 ? after : QVariant();
    const PageTable::Cell* cell = table_->At(row, index.column());
    return cell ? CopiedCell(table_->Text(*cell)) : QString();
  }

  int TableRow(int modelRow) const { return modelRow - 1; }
  int Rows() const { return rows_; }
  // Shows the rows read since the last call.
  void Publish() {
    const int shown = columnCount(), wanted = std::max(1, table_->ColumnCount());
    if (wanted > shown)
      beginInsertColumns({}, shown, wanted - 1);
    columns_ = table_->ColumnCount();
    if (wanted > shown)
      endInsertColumns();
    if (table_->RowCount() > rows_) {
      beginInsertRows({}, rows_ + 1, table_->RowCount());
      rows_ = table_->RowCount();
      endInsertRows();
    }
  }

  QString before, after; // plain text of the rich parts

private:
  const PageTable* table_;
  int rows_ = 0;
  int columns_ = 0;
};

struct ReportViewer::Impl {
  ReportViewer* self = nullptr;
  QTextEdit* text = nullptr;   // pages without a schedule table
  QTableView* table = nullptr; // pages with one
  std::shared_ptr<LoadedPage> page;
  int generation = 0;
  bool loading = false;

  // The schedule page shown.
  PageModel* model = nullptr;
  std::unique_ptr<SafeDocument> before, after;
  QString beforeMarkup;
  std::unique_ptr<TableStyle> style;
  std::unique_ptr<RichCells> rich;
  TableMeasure measure;
  std::vector<qreal> widths; // as laid out
  std::vector<int> tallRows; // rows laid out taller than a line

  // The page's right margin, with the two pixels the rich-text view leaves
  // spare (see FollowWidth), so both kinds of page line up alike.
  static constexpr int kRightMargin = kPageMargin + 2;
  qreal ContentWidth() const {
    return std::max(1, table->viewport()->width() - kPageMargin - kRightMargin);
  }

  std::unique_ptr<SafeDocument> PartDocument(const QString& markup) {
    if (IsBlankMarkup(markup))
      return nullptr;
    auto doc = std::make_unique<SafeDocument>(page->folder, PageFont());
    doc->documentLayout()->setPaintDevice(table->viewport()); // metrics as the table's text
    doc->setDocumentMargin(0);
    doc->setHtml(markup);
    doc->setTextWidth(ContentWidth());
    return doc;
  }

  void ShowRichPage() {
    auto* doc = new SafeDocument(page->folder, PageFont(), text);
    doc->setDocumentMargin(kPageMargin);
    doc->setHtml(page->reader.Before());
    // The editor only frees a document of its own; the pages set here belong
    // to the view and would otherwise pile up until the viewer goes.
    QTextDocument* const replaced = text->document();
    const bool ours = replaced && replaced->parent() == text;
    text->setDocument(doc);
    if (ours)
      delete replaced;
    FollowWidth();
    table->hide();
    text->show();
    DropSchedule();
  }

  void DropSchedule() {
    if (!model)
      return;
    table->setModel(nullptr);
    delete model;
    model = nullptr;
    before.reset();
    after.reset();
    rich.reset();
  }

  void ShowSchedulePage() {
    // One style and one model for every schedule page shown: making them
    // again costs more than a short page.
    if (!style || style->Font(false) != PageFont())
      style = std::make_unique<TableStyle>(PageFont());
    before.reset();
    after.reset();
    rich = std::make_unique<RichCells>(page->folder, PageFont(), table->viewport());
    measure = TableMeasure();
    widths.clear();
    tallRows.clear();
    if (model) {
      model->Reset(page->reader.Table());
      table->clearSpans();
    } else {
      model = new PageModel(page->reader.Table(), table);
      table->setModel(model);
    }
    table->verticalHeader()->setDefaultSectionSize(int(style->LineHeight()));
    text->hide();
    table->show();
    beforeMarkup = page->reader.Before();
    before = PartDocument(beforeMarkup);
    model->before = before ? before->toPlainText() : QString();
    Publish();
  }

  // Shows the rows read since the last call.
  void Publish() {
    const PageTable& t = page->reader.Table();
    const int from = model->Rows();
    const int columns = model->columnCount();
    measure.Add(t, *style, *rich, from, t.RowCount());
    model->Publish();
    if (model->columnCount() != columns || from == 0) {
      table->setSpan(0, 0, 1, model->columnCount());
    }
    table->setSpan(model->rowCount() - 1, 0, 1, model->columnCount());
    LayOutColumns(from);
  }

  void Complete() {
    after = PartDocument(page->reader.After());
    model->after = after ? after->toPlainText() : QString();
    // Content pushed out of the table goes before it: shown now that it is all in.
    const QString markup = page->reader.Before();
    if (markup != beforeMarkup) {
      beforeMarkup = markup;
      before = PartDocument(markup);
      model->before = before ? before->toPlainText() : QString();
    }
    // The rows were laid out as they came; only the parts around them are
    // new (all rows again if the widths move).
    LayOutColumns(model->Rows());
  }

  // Column widths for the viewport's width; the heights of the rows from
  // `fromRow` on that hold rich text, and of the parts above and below.
  void LayOutColumns(int fromRow) {
    // A hidden viewer (the one that prints) lays nothing out for the screen;
    // being shown brings it here.
    if (!model || !table->isVisible())
      return;
    std::vector<qreal> fitted = measure.Fit(ContentWidth());
    QHeaderView* rows = table->verticalHeader();
    // Each resized row would otherwise have Qt find every row's position
    // again to repaint it: quadratic in a long, narrow table.
    rows->setUpdatesEnabled(false);
    if (fitted != widths)
      fromRow = 0;
    if (fromRow == 0)
      for (int r : std::exchange(tallRows, {}))
        rows->resizeSection(r + 1, int(style->LineHeight()));
    if (fitted != widths) {
      widths = std::move(fitted);
      rich->SetWidths(widths);
      qreal x = 0;
      for (size_t c = 0; c < widths.size(); ++c) {
        // Whole pixels that add up to the viewport's width: no scroll bar
        // for a table that fits.
        const qreal end = x + widths[c];
        const int extra = (c == 0 ? kPageMargin : 0) + (c + 1 == widths.size() ? kRightMargin : 0);
        table->setColumnWidth(int(c), int(std::round(end)) - int(std::round(x)) + extra);
        x = end;
      }
    }
    const PageTable& t = page->reader.Table();
    for (int r = fromRow; r < model->Rows(); ++r) {
      const qreal h = measure.RowHeight(t, *style, *rich, r, widths);
      if (h <= style->LineHeight())
        continue;
      rows->resizeSection(r + 1, int(std::ceil(h)));
      tallRows.push_back(r);
    }
    for (SafeDocument* doc : {before.get(), after.get()})
      if (doc)
        doc->setTextWidth(ContentWidth());
    rows->resizeSection(0, kPageMargin + (before ? int(std::ceil(before->size().height())) : 0));
    rows->resizeSection(model->rowCount() - 1,
                        kPageMargin + (after ? int(std::ceil(after->size().height())) : 0));
    rows->setUpdatesEnabled(true);
  }

  void FollowWidth() {
    // Qt's own width-following mode lays the page out two pixels wider than
    // the viewport, which shows a useless horizontal scroll bar under a
    // full-width table.
    text->setLineWrapColumnOrWidth(std::max(1, text->viewport()->width() - 2));
  }

  // The loaded page laid out for the printer's pages, with the page margins
  // set; `scale` takes it from 96-dpi pixels to the printer's.
  std::unique_ptr<PrintLayout> PrintLayoutFor(QPrinter& printer, qreal& scale) {
    self->FinishLoading();
    printer.setFullPage(false);
    printer.setPageMargins(
        QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm),
        QPageLayout::Millimeter);
    // Laid out as on a 96 dpi screen and scaled onto the page: tables laid out
    // directly at a printer's resolution come out at a fraction of their width.
    scale = printer.logicalDpiX() / 96.0;
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    const PageReader& reader = page->reader;
    return std::make_unique<PrintLayout>(
        page->folder, reader.Before(), reader.HasTable() ? &reader.Table() : nullptr,
        reader.After(), QSizeF(area.width() / scale, area.height() / scale));
  }

  QString RowText(int modelRow) const {
    const int row = model->TableRow(modelRow);
    if (row < 0)
      return model->before;
    if (row >= model->Rows())
      return model->after;
    const PageTable& t = page->reader.Table();
    QStringList cells;
    for (int c = 0; c < t.CellCount(row); ++c)
      cells << CopiedCell(t.Text(*t.At(row, c)));
    return cells.join(u'\t');
  }

  QString TextOfRows(const std::vector<int>& modelRows) const {
    QString out;
    for (int r : modelRows) {
      const QString line = RowText(r);
      if ((r == 0 || r == model->rowCount() - 1) && line.isEmpty())
        continue;
      out += line;
      out += u'\n';
    }
    return out;
  }
};

// Draws the schedule page's cells: the rich parts in the first and last row,
// table cells with the page's margin at the left and right.
class PageDelegate : public QStyledItemDelegate {
public:
  PageDelegate(ReportViewer::Impl& d, QObject* parent) : QStyledItemDelegate(parent), d_(d) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    PageModel* model = d_.model;
    if (!model)
      return;
    const bool selected = option.state & QStyle::State_Selected;
    const int row = model->TableRow(index.row());
    painter->save();
    painter->setPen(Qt::black);
    if (row < 0 || row >= model->Rows()) {
      const SafeDocument* doc = row < 0 ? d_.before.get() : d_.after.get();
      if (doc) {
        const QRectF area =
            QRectF(option.rect).adjusted(kPageMargin, row < 0 ? kPageMargin : 0, 0, 0);
        if (selected)
          painter->fillRect(area, option.palette.color(QPalette::Highlight).lighter(160));
        painter->translate(area.topLeft());
        DrawDocument(*painter, *doc, QRectF(0, 0, area.width(), area.height()), Qt::black);
      }
      painter->restore();
      return;
    }
    QRectF cell(option.rect);
    if (index.column() == 0)
      cell.setLeft(cell.left() + kPageMargin);
    if (index.column() == model->columnCount() - 1)
      cell.setRight(cell.right() - ReportViewer::Impl::kRightMargin);
    const PageTable& t = d_.page->reader.Table();
    if (selected) {
      painter->fillRect(cell, option.palette.color(QPalette::Highlight));
      painter->setPen(option.palette.color(QPalette::HighlightedText));
    }
    PaintCell(*painter, cell, t, row, index.column(), *d_.style,
              d_.rich->Get(t, row, index.column()), !selected);
    painter->restore();
  }

private:
  ReportViewer::Impl& d_;
};

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent), d_(new Impl) {
  d_->self = this;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  d_->text = new QTextEdit(this);
  d_->text->setReadOnly(true);
  d_->text->setUndoRedoEnabled(false);
  // The scroll bar is always there, so a long page is not laid out twice.
  d_->text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  d_->text->setPalette(PagePalette(d_->text->palette()));
  d_->text->document()->setDefaultFont(PageFont());
  d_->text->document()->setDocumentMargin(kPageMargin);
  d_->text->setLineWrapMode(QTextEdit::FixedPixelWidth);
  d_->text->viewport()->installEventFilter(this);
  layout->addWidget(d_->text);

  QTableView* table = d_->table = new QTableView(this);
  table->setPalette(PagePalette(table->palette()));
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->verticalHeader()->setMinimumSectionSize(0);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->horizontalHeader()->setMinimumSectionSize(0);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->setShowGrid(false);
  table->setWordWrap(false);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table (a 30-year schedule has thousands of cells); the
  // arrows move inside it.
  table->setTabKeyNavigation(false);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  table->setItemDelegate(new PageDelegate(*d_, table));
  table->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(table, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    menu.addAction(tr("&Copy"), this, &ReportViewer::Copy);
    menu.addAction(tr("Select All"), this, &ReportViewer::SelectAll);
    menu.exec(d_->table->viewport()->mapToGlobal(at));
  });
  table->installEventFilter(this);
  table->viewport()->installEventFilter(this);
  table->hide();
  layout->addWidget(table);
}

bool ReportViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == d_->text->viewport() && event->type() == QEvent::Resize)
    d_->FollowWidth();
  if (watched == d_->table->viewport() &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    d_->LayOutColumns(0);
  if (watched == d_->table && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy)) {
      Copy();
      return true;
    }
    if (key->matches(QKeySequence::SelectAll)) {
      SelectAll();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

ReportViewer::~ReportViewer() {
  delete d_;
}

std::shared_ptr<LoadedPage> ReportViewer::ReadPage(const QString& name) {
  QByteArray bytes;
  if (!ReadRegularFile(name, kMaxPageBytes, bytes))
    return nullptr;
  auto page = std::make_shared<LoadedPage>(name, bytes);
  // Up to the schedule table's rows nothing stops: the part above it.
  page->reader.Read(QDeadlineTimer(0));
  return page;
}

bool ReportViewer::LoadFromFile(const QString& name) {
  return Show(ReadPage(name));
}

bool ReportViewer::Show(std::shared_ptr<LoadedPage> page) {
  if (!page)
    return false;
  // A first slice of rows.
  const bool done = page->reader.Read(QDeadlineTimer(kSliceMs));
  const int generation = ++d_->generation;
  d_->DropSchedule();
  d_->page = std::move(page);
  if (d_->page->reader.HasTable()) {
    d_->ShowSchedulePage();
    d_->loading = !done;
    if (done)
      d_->Complete();
    else
      ReadSlice(generation);
  } else {
    d_->loading = false;
    d_->ShowRichPage();
  }
  if (!d_->loading)
    emit PageComplete();
  return true;
}

void ReportViewer::ReadSlice(int generation) {
  QTimer::singleShot(0, this, [this, generation] {
    if (generation != d_->generation || !d_->loading)
      return;
    const bool done = d_->page->reader.Read(QDeadlineTimer(kSliceMs));
    d_->Publish();
    if (!done) {
      ReadSlice(generation);
      return;
    }
    d_->loading = false;
    d_->Complete();
    emit PageComplete();
  });
}

void ReportViewer::FinishLoading() {
  if (!d_->loading)
    return;
  d_->page->reader.Read();
  d_->Publish();
  d_->loading = false;
  d_->Complete();
  emit PageComplete();
}

bool ReportViewer::Loading() const {
  return d_->loading;
}
QString ReportViewer::LoadedFile() const {
  return d_->page ? d_->page->name : QString();
}

QTextDocument* ReportViewer::Document() const {
  return d_->model ? d_->before.get() : d_->text->document();
}
QTableView* ReportViewer::Table() const {
  return d_->model ? d_->table : nullptr;
}
QAbstractScrollArea* ReportViewer::View() const {
  return d_->model ? static_cast<QAbstractScrollArea*>(d_->table) : d_->text;
}

QString ReportViewer::PageText() {
  if (!d_->model)
    return d_->text->toPlainText();
  FinishLoading();
  std::vector<int> rows(size_t(d_->model->rowCount()));
  std::iota(rows.begin(), rows.end(), 0);
  return d_->TextOfRows(rows);
}

void ReportViewer::SelectAll() {
  if (!d_->model) {
    d_->text->selectAll();
    return;
  }
  FinishLoading();
  d_->table->selectAll();
}

void ReportViewer::Copy() {
  if (!d_->model) {
    d_->text->copy();
    return;
  }
  std::set<int> rows;
  for (const QModelIndex& index : d_->table->selectionModel()->selectedIndexes())
    rows.insert(index.row());
  if (rows.empty())
    return;
  QApplication::clipboard()->setText(d_->TextOfRows({rows.begin(), rows.end()}));
}

int ReportViewer::PrintedPageCount(QPrinter& printer) {
  if (!d_->page)
    return 0;
  qreal scale = 1;
  return d_->PrintLayoutFor(printer, scale)->PageCount();
}

bool ReportViewer::PrintPages(QPrinter& printer, int firstPage, int lastPage,
                              const std::function<bool(int, int)>& progress) {
  if (!d_->page)
    return false;
  firstPage = std::max(firstPage, 1);
  qreal scale = 1;
  const std::unique_ptr<PrintLayout> layout = d_->PrintLayoutFor(printer, scale);
  int last = firstPage - 1;
  while (last < lastPage && layout->HasPage(last))
    ++last;
  if (last < firstPage)
    return false; // nothing of the range exists
  QPainter painter;
  if (!painter.begin(&printer))
    return false;
  const int count = last - firstPage + 1;
  for (int p = firstPage; p <= last; ++p) {
    if (progress && !progress(p - firstPage + 1, count)) {
      printer.abort();
      painter.end();
      return false;
    }
    if (p > firstPage && !printer.newPage()) {
      painter.end();
      return false;
    }
    painter.save();
    painter.scale(scale, scale);
    layout->Paint(painter, p - 1);
    painter.restore();
  }
  return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace tarvelo
