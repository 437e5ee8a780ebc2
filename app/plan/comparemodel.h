// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractTableModel>

#include "app/plan/regionfigures.h"
#include "calc/compare.h"

namespace tarvelo {

// The comparison table: one column a scenario, one line a figure. The
// cheapest scenario of each horizon is bold and says so in words.
class ComparisonModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit ComparisonModel(QObject* parent = nullptr);

  void SetComparison(Comparison comparison);
  void Clear();
  const Comparison& Figures() const { return comparison_; }
  // The line of the figure `key` ("apr", "cost_at_5y"), or -1.
  int LineOf(const std::string& key) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QString Text(int line, int column) const;
  bool Cheapest(int line, int column) const;

  Comparison comparison_;
  std::vector<CompareLine> lines_;
  FigureText text_ = RegionFigures();
};

} // namespace tarvelo
