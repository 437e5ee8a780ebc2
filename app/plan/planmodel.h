// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractTableModel>
#include <QSet>

#include <vector>

#include "app/plan/regionfigures.h"
#include "calc/costs.h"
#include "calc/plan.h"

namespace tarvelo {

// A plan's dated schedule for a table view: each year's subtotal line, then
// that year's payments unless the year is folded. Only the lines shown are
// indexed; the cells are made as the view asks for them. The payoff line is
// drawn in the palette's highlight colours.
class PlanScheduleModel : public QAbstractTableModel {
  Q_OBJECT
public:
  // The cost columns follow Balance only when costs are given.
  enum Column {
    Number,
    Date,
    Payment,
    Extra,
    Interest,
    Principal,
    Balance,
    MortgageInsurance,
    Tax,
    HomeInsurance,
    Hoa,
    TotalCost,
    ColumnCount
  };

  explicit PlanScheduleModel(QObject* parent = nullptr);

  // `costs`, when given, has one entry per row of `result`; `miLastRow` is
  // the last payment (from 1) that carries mortgage insurance, 0 for none.
  void SetResult(PlanResult result, std::vector<CostRow> costs = {}, int32_t miLastRow = 0);
  bool HasCosts() const { return !costs_.empty(); }
  const PlanResult& Result() const { return result_; }

  // Folds or unfolds the year of a subtotal line; false for a payment line.
  bool ToggleYear(int line);
  bool IsSubtotal(int line) const;
  // The line of the last payment, or -1 when it is folded away or there is none.
  int PayoffLine() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  struct Year {
    int year = 0;
    int first = 0, count = 0; // the rows of the year
    double payment = 0, extra = 0, interest = 0, principal = 0;
    CostRow costs;
  };
  struct Line {
    int year; // index into years_
    int row;  // index into result_.rows, or -1 for the subtotal
  };
  void Index();
  QVariant CostCell(const CostRow& costs, int column, bool miEnds) const;

  PlanResult result_;
  std::vector<CostRow> costs_;
  int32_t miLastRow_ = 0;
  std::vector<Year> years_;
  std::vector<Line> lines_;
  QSet<int> folded_; // calendar years
  FigureText figures_ = RegionFigures();
};

} // namespace tarvelo
