// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

#include "app/plan/planhistory.h"
#include "app/plan/planoutputs.h"
#include "plan/plandocument.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTableView;
class QUndoStack;

namespace tarvelo {

class BalanceChart;
class ComparisonModel;
class ComparisonView;
class CostPage;
class DateField;
class EventTableModel;
class GoalBox;
class NumberFields;
class Platform;
class PlanFiles;
class PlanHistory;
class PlanScheduleModel;

// The plan window: the scenarios of a plan document, one tab each, with the
// loan, frequency, first payment, rounding, events and costs of the one
// chosen; its dated schedule, totals against the plain loan and balance with
// and without the plan; the comparison of the scenarios; and goal-seek. Every
// edit goes through the document's rules and its undo history, and the
// figures are worked out again. It never changes the loan it was seeded with.
// Its files, outputs, undo history, typed numbers, costs page, events table,
// comparison and goal box are classes of their own; it lays them out and
// shows the document worked out.
// Closing it with unsaved work asks first; Escape does not close it.
class PlanWindow : public QDialog {
  Q_OBJECT
public:
  PlanWindow(const Plan& seed, Platform& platform, QWidget* parent = nullptr);
  ~PlanWindow() override;

  const PlanDocument& Document() const;
  const Plan& CurrentPlan() const { return Document().Current().plan; }
  const std::vector<Scenario>& Scenarios() const { return Document().Scenarios(); }
  int CurrentScenario() const { return Document().CurrentIndex(); }
  PlanScheduleModel& Schedule() { return *model_; }
  ComparisonModel& ComparisonTable();
  EventTableModel& Events() { return *events_; }
  GoalBox& Goal() { return *goal_; }
  QUndoStack& Undo();
  // What is wrong now (a refused edit, the plan, the comparison); empty when nothing is.
  QString Problem() const;
  QString Totals() const;

  // One edit, undoable: the current scenario's plan becomes `next`.
  void Edit(const Plan& next, const QString& what);
  // The scenario shown and edited (not an edit itself).
  void ChooseScenario(int index);
  void AddScenario();    // a copy of the current one
  void RemoveScenario(); // the current one, while others remain

  // Reads `file`: its scenarios, the one shown and the horizon replace the
  // window's (an undoable edit); false, once told, when it cannot.
  bool OpenPlanFile(const QString& file);
  // Asks Save / Discard / Cancel about unsaved work; true when none is left to
  // lose (the window closed when the user discarded it).
  bool SettleUnsaved();

signals:
  // A plan file was opened or saved.
  void planFileUsed(const QString& file);

protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override; // Escape: work is not closed away by a key

private:
  void BuildLoanPage(QWidget* page);
  void Edited(const PlanDocument::Refusal& refusal);
  bool Do(const PlanEdit& edit, const QString& what);
  void FillControls();
  void Recompute();
  void AddEvent();
  void RemoveEvent();
  void ShowProblem();

  Platform& platform_;
  PlanHistory* history_;
  PlanFiles* files_;
  ShownPlan shown_;
  PlanOutputs* outputs_;
  QString refused_; // why the last edit was refused, until the next edit or the field mended
  NumberFields* numbers_;
  QTabBar* scenarioTabs_;
  QPushButton* addScenario_;
  QPushButton* removeScenario_;
  QLineEdit* name_;
  QLineEdit* amount_;
  QLineEdit* rate_;
  QSpinBox* term_;
  QCheckBox* canadian_;
  QComboBox* frequency_;
  QComboBox* rounding_;
  DateField* firstPayment_;
  EventTableModel* events_;
  QTableView* eventView_;
  QComboBox* newKind_;
  CostPage* costs_;
  PlanScheduleModel* model_;
  QTableView* schedule_;
  QLabel* totals_;
  QLabel* problem_;
  std::unique_ptr<BalanceChart> chart_;
  ComparisonView* compare_;
  GoalBox* goal_;
};

} // namespace tarvelo
