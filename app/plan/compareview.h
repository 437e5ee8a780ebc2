// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <vector>

#include "calc/compare.h"

class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QSpinBox;
class QTableView;

namespace tarvelo {

class ComparisonModel;

// The comparison page: the years picked for the cost if kept, the table of
// figures with one column per scenario, a note under it, and the balance and
// cumulative cost of every scenario drawn over each other, a square where one
// overtakes another.
class ComparisonView : public QWidget {
  Q_OBJECT
public:
  explicit ComparisonView(QWidget* parent = nullptr);

  // `comparison` is null when there is none; `note` then says why.
  void Show(const std::vector<Scenario>& scenarios, const Comparison* comparison,
            const QString& note);
  ComparisonModel& Table() { return *model_; }
  void SetHorizon(int years);
  QString Note() const;

signals:
  void horizonPicked(int years);

private:
  void Draw(const std::vector<Scenario>& scenarios, const Comparison& comparison);

  ComparisonModel* model_;
  QTableView* table_;
  QSpinBox* horizon_;
  QLabel* note_;
  QChartView* balanceChart_;
  QChartView* costChart_;
  std::vector<QLineSeries*> balanceLines_, costLines_;
  QScatterSeries* balanceCrossings_;
  QScatterSeries* costCrossings_;
};

} // namespace tarvelo
