// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QString>

#include <vector>

#include "calc/compare.h"
#include "calc/plan.h"

class QCheckBox;
class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QSpinBox;
class QTabBar;
class QTabWidget;
class QTableView;
class QTableWidget;
class QUndoStack;

namespace tarvelo {

class ComparisonModel;
class GoalBox;
class Platform;
class PlanScheduleModel;

// The dated plan of a loan: its frequency, first payment, rounding and events
// edited with undo, the schedule worked out again on every edit, its totals
// against the plain loan and the balance with and without the plan. It never
// changes the loan it was seeded with (only opening a plan file does).
//
// Up to four scenarios (offers) sit side by side, each a loan with its own
// events and costs; the one chosen is the one edited. Their comparison table
// and charts follow every edit, and a goal box solves for what the user asks.
class PlanWindow : public QDialog {
  Q_OBJECT
public:
  PlanWindow(const Plan& seed, Platform& platform, QWidget* parent = nullptr);
  ~PlanWindow() override;

  const Plan& CurrentPlan() const { return scenarios_[size_t(current_)].plan; }
  const std::vector<Scenario>& Scenarios() const { return scenarios_; }
  int CurrentScenario() const { return current_; }
  PlanScheduleModel& Schedule() { return *model_; }
  ComparisonModel& ComparisonTable() { return *comparison_; }
  GoalBox& Goal() { return *goal_; }
  QUndoStack& Undo() { return *undo_; }
  // What is wrong with the plan now; empty when it was worked out.
  QString Problem() const;
  QString Totals() const;

  // One edit, undoable: the current scenario's plan becomes `next` (events in date order).
  void Edit(const Plan& next, const QString& what);
  // One edit, undoable: the scenarios and the one chosen become these.
  void EditScenarios(std::vector<Scenario> next, int current, const QString& what);
  // The scenario shown and edited (not an edit itself).
  void ChooseScenario(int index);
  void AddScenario();    // a copy of the current one
  void RemoveScenario(); // the current one, while others remain

  // Reads `file` as the plan (an undoable edit); false, once told, when it cannot.
  bool OpenPlanFile(const QString& file);
  void openPlan();
  void savePlan();
  void exportCsv();
  void printPlan();
  void exportComparisonCsv();
  void printComparison();

signals:
  // A plan file was opened or saved.
  void planFileUsed(const QString& file);

private:
  friend class PlanEditCommand;
  struct State {
    std::vector<Scenario> scenarios;
    int current = 0;
  };
  void Apply(const State& state);
  void FillControls();
  void Recompute();
  void ShowComparison(const Comparison* comparison);
  // The comparison on show, or null after telling why there is none.
  const Comparison* ShownComparison();
  void EventCellChanged(int row, int column);
  void AddEvent();
  void RemoveEvent();
  void ShowChart(const PlanResult& result, const PlanResult& plain);
  void FieldEdited(QLineEdit* field);
  void SetProblem(const QString& text);
  void ApplyGoal(int goal, double value, const Date& date);

  Platform& platform_;
  std::vector<Scenario> scenarios_;
  int current_ = 0;
  QString planFile_;
  QUndoStack* undo_;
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
  QDateEdit* firstPayment_;
  QTableWidget* events_;
  QComboBox* newKind_;
  QPushButton* add_;
  QPushButton* remove_;
  // Costs: points %, prepaid, other, tax, insurance, HOA, MI a month, MI rate, home price.
  std::vector<QLineEdit*> costFields_;
  QComboBox* miEnds_;
  QSpinBox* miPayments_;
  QLineEdit* closing_; // the closing date, YYYY-MM-DD, or empty
  QComboBox* perDiem_; // how its per-diem interest counts days, in calc's kDayCounts order
  PlanScheduleModel* model_;
  QTableView* schedule_;
  QLabel* totals_;
  QLabel* problem_;
  QChartView* chart_;
  QLineSeries* withPlan_;
  QLineSeries* withoutPlan_;
  QTabWidget* views_;
  ComparisonModel* comparison_;
  QTableView* compareTable_;
  QSpinBox* horizon_;
  QLabel* compareNote_;
  QChartView* balanceChart_;
  QChartView* costChart_;
  std::vector<QLineSeries*> balanceLines_, costLines_;
  QScatterSeries* balanceCrossings_;
  QScatterSeries* costCrossings_;
  GoalBox* goal_;
};

} // namespace tarvelo
