#include "viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "legacyhtml.h"

namespace tarvelo {

namespace {

// Years of a schedule: the visible part of a long table lays out first.
constexpr int kRowsPerPart = 12;
constexpr int kFirstPartRows = 48;
constexpr int kLaterPartRows = 240;
constexpr qreal kPrintMarginMm = 20.0;

QFont PageFont() {
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPointSizeF(12); // a browser's 16 px
  return font;
}

} // namespace

struct ReportViewer::Impl {
  QTextEdit* view = nullptr;
  QString loaded;
  // Parts of a long page not yet shown; appended from the event loop so the
  // first screenful paints without waiting for the whole page.
  QStringList pending;
  int generation = 0;

  void AppendNext() {
    if (pending.isEmpty()) return;
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertHtml(pending.takeFirst());
  }
  void Finish() {
    while (!pending.isEmpty()) AppendNext();
  }
};

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent), d_(new Impl) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  d_->view = new QTextEdit(this);
  d_->view->setReadOnly(true);
  d_->view->setUndoRedoEnabled(false);
  // The scroll bar is always there, so a long page is not laid out twice.
  d_->view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette pal = d_->view->palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  d_->view->setPalette(pal);
  d_->view->document()->setDefaultFont(PageFont());
  d_->view->document()->setDocumentMargin(8);
  layout->addWidget(d_->view);
  // Following the viewport's width by hand: Qt's own width-following mode lays
  // the page out two pixels wider than the viewport, which shows a useless
  // horizontal scroll bar under a full-width table.
  d_->view->setLineWrapMode(QTextEdit::FixedPixelWidth);
  d_->view->viewport()->installEventFilter(this);
}

bool ReportViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == d_->view->viewport() && event->type() == QEvent::Resize)
    d_->view->setLineWrapColumnOrWidth(std::max(1, d_->view->viewport()->width() - 2));
  return QWidget::eventFilter(watched, event);
}

ReportViewer::~ReportViewer() { delete d_; }

bool ReportViewer::LoadFromFile(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;

  LegacyHtmlOptions options;
  options.font = PageFont();
  options.splitRows = kRowsPerPart;
  options.firstPartRows = kFirstPartRows;
  options.partRows = kLaterPartRows;
  QStringList parts = NormaliseLegacyHtmlParts(bytes, options);

  auto* doc = new QTextDocument(d_->view);
  doc->setUndoRedoEnabled(false);
  doc->setDefaultFont(PageFont());
  doc->setDocumentMargin(8);
  // Images resolve beside the page, in the working directory at load time.
  doc->setBaseUrl(QUrl::fromLocalFile(QFileInfo(name).absoluteDir().absolutePath() + QLatin1Char('/')));
  doc->setHtml(parts.takeFirst());
  // The editor only frees a document of its own; the pages set here belong to
  // the view and would otherwise pile up until the viewer goes.
  QTextDocument* const replaced = d_->view->document();
  const bool ours = replaced && replaced->parent() == d_->view;
  d_->view->setDocument(doc);
  if (ours) delete replaced;
  d_->pending = std::move(parts);
  const int generation = ++d_->generation;
  if (!d_->pending.isEmpty()) ScheduleNextPart(generation);
  d_->loaded = name;
  return true;
}

void ReportViewer::ScheduleNextPart(int generation) {
  QTimer::singleShot(0, this, [this, generation] {
    if (generation != d_->generation || d_->pending.isEmpty()) return;
    d_->AppendNext();
    if (!d_->pending.isEmpty()) ScheduleNextPart(generation);
  });
}

QString ReportViewer::LoadedFile() const { return d_->loaded; }

QTextDocument* ReportViewer::Document() const {
  d_->Finish();
  return d_->view->document();
}
QTextEdit* ReportViewer::View() const { return d_->view; }

void ReportViewer::PrintPages(QPrinter& printer, int firstPage, int lastPage) {
  if (firstPage < 1) firstPage = 1;
  if (lastPage < firstPage) return;
  d_->Finish();
  printer.setFullPage(false);
  printer.setPageMargins(QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm),
                         QPageLayout::Millimeter);
  std::unique_ptr<QTextDocument> doc(d_->view->document()->clone());
  QPainter painter(&printer);
  if (!painter.isActive()) return;
  // Laid out as on a 96 dpi screen and scaled onto the page: tables laid out
  // directly at a printer's resolution come out at a fraction of their width.
  const qreal scale = printer.logicalDpiX() / 96.0;
  doc->setDefaultFont(PageFont());
  doc->setDocumentMargin(8);
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  const QSizeF size(page.width() / scale, page.height() / scale);
  doc->setPageSize(size);
  painter.scale(scale, scale);
  const int last = std::min(lastPage, doc->pageCount());
  for (int p = firstPage; p <= last; ++p) {
    if (p > firstPage) printer.newPage();
    painter.save();
    const QRectF view(0, (p - 1) * size.height(), size.width(), size.height());
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = view;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    doc->documentLayout()->draw(&painter, ctx);
    painter.restore();
  }
}

} // namespace tarvelo
