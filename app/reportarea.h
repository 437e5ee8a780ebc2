// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QWidget>

class QSplitter;
class QTabWidget;

namespace tarvelo {

// The lower part of the window: the report and, beside it, a side panel. Where
// the area is wide enough for the report's table and the panel together they
// stand side by side in a splitter; where it is not, they are two tabs. With
// the panel turned off the report has the whole area.
//
// The area asks for no width of its own, so the window's smallest width stays
// what the worksheet needs.
class ReportArea : public QWidget {
  Q_OBJECT
public:
  // The report keeps at least this width beside the panel: what it has at
  // the window's start-up size, where the schedule's eight columns of money
  // in the page's fonts fit.
  static constexpr int kReportMinimumWidth = 640;

  ReportArea(QWidget* report, QWidget* panel, const QString& panelTitle, QWidget* parent = nullptr);

  void SetPanelWanted(bool wanted);
  bool PanelWanted() const { return wanted_; }
  // True while report and panel are tabs rather than side by side.
  bool Tabbed() const;

  // The splitter's sizes, for keeping between runs; restored the next time
  // the two stand side by side (at once when they do now).
  QByteArray SplitterState() const;
  void RestoreSplitterState(const QByteArray& state);

  // Ctrl+Tab, Ctrl+PgDn and back: the other tab, or beside each other the
  // focus to the other of report and panel.
  void SwitchPage();
  // The narrowest width at which report and panel stand side by side.
  int SideBySideWidth() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

signals:
  // The panel has come into sight (shown, its tab chosen, the window shown).
  void panelShown();

protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Arrange();
  void SideBySide();
  void AsTabs();

  QWidget* report_;
  QWidget* panel_;
  QString panelTitle_;
  QSplitter* splitter_;
  QTabWidget* tabs_;
  bool wanted_ = true;
  bool beside_ = false; // the panel stands beside the report
  int tab_ = 0;         // the tab last chosen
  QByteArray splitterState_;
};

} // namespace tarvelo
