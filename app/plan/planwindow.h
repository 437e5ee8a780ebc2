// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QString>

#include "calc/plan.h"

class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableView;
class QTableWidget;
class QUndoStack;

namespace tarvelo {

class Platform;
class PlanScheduleModel;

// The dated plan of a loan: its frequency, first payment, rounding and events
// edited with undo, the schedule worked out again on every edit, its totals
// against the plain loan and the balance with and without the plan. It never
// changes the loan it was seeded with (only opening a plan file does).
class PlanWindow : public QDialog {
  Q_OBJECT
public:
  PlanWindow(const Plan& seed, Platform& platform, QWidget* parent = nullptr);
  ~PlanWindow() override;

  const Plan& CurrentPlan() const { return plan_; }
  PlanScheduleModel& Schedule() { return *model_; }
  QUndoStack& Undo() { return *undo_; }
  // What is wrong with the plan now; empty when it was worked out.
  QString Problem() const;
  QString Totals() const;

  // One edit, undoable: the plan becomes `next` (events in date order).
  void Edit(const Plan& next, const QString& what);

  void openPlan();
  void savePlan();
  void exportCsv();
  void printPlan();

private:
  friend class PlanEditCommand;
  void Apply(const Plan& plan);
  void FillControls();
  void Recompute();
  void EventCellChanged(int row, int column);
  void AddEvent();
  void RemoveEvent();
  void ShowChart(const PlanResult& result, const PlanResult& plain);

  Platform& platform_;
  Plan plan_;
  QString planFile_;
  QUndoStack* undo_;
  QComboBox* frequency_;
  QComboBox* rounding_;
  QDateEdit* firstPayment_;
  QTableWidget* events_;
  QComboBox* newKind_;
  QPushButton* add_;
  QPushButton* remove_;
  PlanScheduleModel* model_;
  QTableView* schedule_;
  QLabel* totals_;
  QLabel* problem_;
  QChartView* chart_;
  QLineSeries* withPlan_;
  QLineSeries* withoutPlan_;
};

} // namespace tarvelo
