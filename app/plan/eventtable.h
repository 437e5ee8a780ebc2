// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractTableModel>

#include "app/plan/regionfigures.h"

#include <vector>

#include "calc/plan.h"
#include "plan/problem.h"

namespace tarvelo {

// The events of the scenario shown, for a table view: kind, date, amount or
// rate, and option, each but the kind edited as a scripted step writes it
// ("shorten"/"lower", "keep-payment", an end date). An edit read whole is
// asked for through eventEdited; one that is not, through eventRefused.
class EventTableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum Column { Kind, Date, Value, Option, ColumnCount };

  explicit EventTableModel(QObject* parent = nullptr);

  void SetEvents(const std::vector<PlanEvent>& events);
  // Rows the schedule leaves out (dated before the first payment): marked
  // with a warning sign and a sentence, until the next SetMarked.
  void SetMarked(std::vector<int> rows);
  bool Marked(int row) const;
  static QString KindText(PlanEvent::Kind kind);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
  void eventEdited(int row, tarvelo::PlanEvent event);
  void eventRefused(tarvelo::PlanProblem problem);

private:
  QString Text(int row, int column) const;
  std::vector<PlanEvent> events_;
  std::vector<int> marked_;
  FigureText figures_ = RegionFigures();
};

} // namespace tarvelo
