// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reportarea.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

#include "app/desktop/objectnames.h"

namespace names = tarvelo::names;

namespace tarvelo {

ReportArea::ReportArea(QWidget* report, QWidget* panel, const QString& panelTitle, QWidget* parent)
    : QWidget(parent), report_(report), panel_(panel), panelTitle_(panelTitle),
      splitter_(new QSplitter(Qt::Horizontal, this)), tabs_(new QTabWidget(this)) {
  setObjectName(QLatin1String(names::kReportArea));
  setAccessibleName(QCoreApplication::translate("ReportArea", "Report area"));
  splitter_->setObjectName(QLatin1String(names::kReportSplitter));
  splitter_->setAccessibleName(QCoreApplication::translate("ReportArea", "Report and ") +
                               panelTitle);
  splitter_->setChildrenCollapsible(false);
  tabs_->setObjectName(QLatin1String(names::kReportTabs));
  tabs_->setAccessibleName(QCoreApplication::translate("ReportArea", "Report and ") + panelTitle +
                           QCoreApplication::translate("ReportArea", " tabs"));
  tabs_->tabBar()->setAccessibleName(QCoreApplication::translate("ReportArea", "Report and ") +
                                     panelTitle +
                                     QCoreApplication::translate("ReportArea", " tab bar"));
  tabs_->setDocumentMode(true);
  tabs_->hide();
  splitter_->addWidget(report_);
  splitter_->addWidget(panel_);
  splitter_->handle(1)->setAccessibleName(QCoreApplication::translate("ReportArea", "Report and ") +
                                          panelTitle +
                                          QCoreApplication::translate("ReportArea", " divider"));
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index >= 0)
      tab_ = index;
  });
  panel_->installEventFilter(this);
  // The keys that switch tabs wherever tabs are, for the two tabs here and,
  // side by side, for the focus between the report and the panel.
  const std::pair<int, QList<QKeySequence>> switches[] = {
      {1, {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}},
      {-1,
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_Backtab),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
        QKeySequence(Qt::CTRL | Qt::Key_PageUp)}}};
  for (const auto& [step, keys] : switches) {
    auto* action = new QAction(step > 0 ? QCoreApplication::translate("ReportArea", "Next tab")
                                        : QCoreApplication::translate("ReportArea", "Previous tab"),
                               this);
    action->setObjectName(step > 0 ? QStringLiteral("NextReportTab")
                                   : QStringLiteral("PreviousReportTab"));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, &ReportArea::SwitchPage);
  }
}

void ReportArea::SwitchPage() {
  if (!wanted_)
    return;
  QWidget* focused = QApplication::focusWidget();
  const bool inPanel = focused && panel_->isAncestorOf(focused);
  QWidget* to = panel_;
  if (Tabbed()) {
    tabs_->setCurrentIndex(tabs_->currentIndex() == 0 ? 1 : 0);
    to = tabs_->currentWidget();
  } else if (inPanel) {
    to = report_;
  }
  // The first stop of the page switched to; a panel without one keeps its scroll area's.
  for (QWidget* w = to->nextInFocusChain(); w != to; w = w->nextInFocusChain()) {
    if (!to->isAncestorOf(w))
      continue;
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

bool ReportArea::Tabbed() const {
  return !tabs_->isHidden();
}

void ReportArea::SetPanelWanted(bool wanted) {
  if (wanted == wanted_)
    return;
  wanted_ = wanted;
  Arrange();
}

void ReportArea::RestoreSplitterState(const QByteArray& state) {
  splitterState_ = state;
  if (beside_ && !state.isEmpty())
    splitter_->restoreState(state);
}

QByteArray ReportArea::SplitterState() const {
  return beside_ ? splitter_->saveState() : splitterState_;
}

QSize ReportArea::sizeHint() const {
  return report_->sizeHint();
}

// No width: the window's narrowest is the worksheet's business.
QSize ReportArea::minimumSizeHint() const {
  return {0, report_->minimumSizeHint().height()};
}

void ReportArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

bool ReportArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_ && event->type() == QEvent::Show)
    emit panelShown();
  return QWidget::eventFilter(watched, event);
}

int ReportArea::SideBySideWidth() const {
  return kReportMinimumWidth + splitter_->handleWidth() + panel_->minimumWidth();
}

void ReportArea::Arrange() {
  if (wanted_ && width() < SideBySideWidth())
    AsTabs();
  else
    SideBySide();
  splitter_->setGeometry(rect());
  tabs_->setGeometry(rect());
}

void ReportArea::SideBySide() {
  if (Tabbed()) {
    const int chosen = tab_; // emptying the tabs chooses others on the way
    tabs_->clear();
    tab_ = chosen;
    splitter_->insertWidget(0, report_);
    splitter_->insertWidget(1, panel_);
    tabs_->hide();
    splitter_->show();
    report_->show();
    splitter_->setSizes({width(), 0}); // the panel's share is set below when it is wanted
  }
  if (beside_ && !wanted_)
    splitterState_ = splitter_->saveState();
  report_->setMinimumWidth(wanted_ ? kReportMinimumWidth : 0);
  panel_->setVisible(wanted_);
  const bool arriving = wanted_ && !beside_;
  beside_ = wanted_;
  if (!arriving)
    return;
  // The panel has just come beside the report: the sizes the user left, or
  // a third of the width for the panel.
  if (splitterState_.isEmpty() || !splitter_->restoreState(splitterState_)) {
    const int panelWidth = std::max(panel_->minimumWidth(), width() / 3);
    splitter_->setSizes({width() - panelWidth, panelWidth});
  }
}

void ReportArea::AsTabs() {
  if (Tabbed())
    return;
  const int chosen = tab_;
  if (beside_)
    splitterState_ = splitter_->saveState();
  beside_ = false;
  report_->setMinimumWidth(0);
  tabs_->addTab(report_, QCoreApplication::translate("ReportArea", "Report"));
  tabs_->addTab(panel_, panelTitle_);
  tabs_->setCurrentIndex(chosen);
  splitter_->hide();
  tabs_->show();
}

} // namespace tarvelo
