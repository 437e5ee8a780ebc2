// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <utility>
#include <vector>

#include "app/plan/planhistory.h"
#include "plan/fields.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace tarvelo {

class DateField;
class NumberFields;

// The plan window's Costs page: the current scenario's points, closing and
// yearly costs, when its mortgage insurance ends, and its closing date with
// how per-diem interest counts days. Each change is an edit of the document.
class CostPage : public QWidget {
  Q_OBJECT
public:
  CostPage(const PlanHistory& history, NumberFields& numbers, MakeEdit edit, QWidget* parent);

  // Shows the scenario's costs; nothing is edited by it.
  void Fill(const Scenario& scenario);

private:
  const PlanHistory& history_;
  MakeEdit edit_;
  std::vector<std::pair<QLineEdit*, PlanField>> fields_;
  QComboBox* miEnds_;
  QSpinBox* miPayments_;
  DateField* closing_; // the closing date, or none
  QComboBox* perDiem_; // how its per-diem interest counts days, the DayCount in each item's data
};

} // namespace tarvelo
