// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheets/worksheetscroller.h"

#include <QApplication>
#include <QLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "app/desktop/objectnames.h"

namespace names = tarvelo::names;

namespace tarvelo {

WorksheetScroller::WorksheetScroller(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QLatin1String(names::kWorksheetScroller));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Not a stop of its own on the way to the fields: they scroll themselves into view.
  setFocusPolicy(Qt::NoFocus);
  auto* panels = new QWidget;
  panels->setObjectName(QLatin1String(names::kWorksheetPanels));
  auto* column = new QVBoxLayout(panels);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  setWidget(panels);
  // The scroll bar comes and goes with the window's width; the height follows.
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
  // A field reached by Tab, an access key or a click is scrolled into view.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (!now || !widget()->isAncestorOf(now))
      return;
    // The whole field, not only its text cursor as ensureWidgetVisible() does.
    const QRect place(now->mapTo(widget(), QPoint(0, 0)), now->size());
    ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 8, 0);
  });
}

void WorksheetScroller::AddPanel(QWidget* panel) {
  widget()->layout()->addWidget(panel);
}

void WorksheetScroller::SetNarrowestPanels(int width) {
  widget()->setMinimumWidth(width);
}

void WorksheetScroller::Settle() {
  QWidget* panels = widget();
  panels->resize(std::max(width(), panels->minimumWidth()), panels->sizeHint().height());
  panels->layout()->activate();
}

QSize WorksheetScroller::sizeHint() const {
  const bool scrolls = horizontalScrollBar()->maximum() > horizontalScrollBar()->minimum();
  return {0, widget()->sizeHint().height() +
                 (scrolls ? horizontalScrollBar()->sizeHint().height() : 0)};
}

QSize WorksheetScroller::minimumSizeHint() const {
  return sizeHint();
}

} // namespace tarvelo
