#include "worksheetscroller.h"

#include <QLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo {

WorksheetScroller::WorksheetScroller(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("worksheetScroller"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* panels = new QWidget;
  panels->setObjectName(QStringLiteral("worksheetPanels"));
  auto* column = new QVBoxLayout(panels);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  setWidget(panels);
  // The scroll bar comes and goes with the window's width; the height follows.
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
}

void WorksheetScroller::AddPanel(QWidget* panel) { widget()->layout()->addWidget(panel); }

void WorksheetScroller::SetNarrowestPanels(int width) { widget()->setMinimumWidth(width); }

void WorksheetScroller::Settle() {
  QWidget* panels = widget();
  panels->resize(std::max(width(), panels->minimumWidth()), panels->sizeHint().height());
  panels->layout()->activate();
}

QSize WorksheetScroller::sizeHint() const {
  const bool scrolls = horizontalScrollBar()->maximum() > horizontalScrollBar()->minimum();
  return {0, widget()->sizeHint().height() + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0)};
}

QSize WorksheetScroller::minimumSizeHint() const { return sizeHint(); }

} // namespace tarvelo
