// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/comparemodel.h"

#include <QApplication>
#include <QFont>

namespace tarvelo {

namespace {

QString Money(double value) {
  return QString::fromStdString(PlanMoney(value));
}

} // namespace

ComparisonModel::ComparisonModel(QObject* parent) : QAbstractTableModel(parent) {}

void ComparisonModel::SetComparison(Comparison comparison) {
  const bool sameShape = comparison.scenarios.size() == comparison_.scenarios.size() &&
                         comparison.horizons.size() == comparison_.horizons.size();
  if (!sameShape)
    beginResetModel();
  comparison_ = std::move(comparison);
  if (!sameShape) {
    endResetModel();
    return;
  }
  // Same lines and columns: the view repaints without losing its place.
  if (rowCount() && columnCount())
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void ComparisonModel::Clear() {
  beginResetModel();
  comparison_ = {};
  endResetModel();
}

int ComparisonModel::HorizonLine(int years) const {
  for (size_t h = 0; h < comparison_.horizons.size(); ++h)
    if (comparison_.horizons[h] == years)
      return FirstHorizon + int(h);
  return -1;
}

int ComparisonModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || comparison_.scenarios.empty()
             ? 0
             : FirstHorizon + int(comparison_.horizons.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(comparison_.scenarios.size());
}

bool ComparisonModel::Cheapest(int line, int column) const {
  const int h = line - FirstHorizon;
  return h >= 0 && size_t(h) < comparison_.cheapest.size() &&
         comparison_.cheapest[size_t(h)] == column;
}

QString ComparisonModel::Text(int line, int column) const {
  const ScenarioFigures& f = comparison_.scenarios[size_t(column)];
  switch (line) {
  case Payment:
    return Money(f.payment);
  case MonthlyCost:
    return Money(f.monthlyCost);
  case Apr:
    return tr("%1 %").arg(f.disclosure.apr, 0, 'f', 3);
  case FinanceCharge:
    return Money(f.disclosure.financeCharge);
  case AmountFinanced:
    return Money(f.disclosure.amountFinanced);
  case TotalOfPayments:
    return Money(f.disclosure.totalOfPayments);
  case TotalInterestPercentage:
    return tr("%1 %").arg(f.disclosure.tip, 0, 'f', 3);
  case TotalInterest:
    return Money(f.totalInterest);
  case TotalPaid:
    return Money(f.totalPaid);
  case Payoff:
    return QString::fromStdString(f.payoff.Iso());
  case MiEnds:
    return f.mi.lastRow
               ? tr("payment %1, %2").arg(f.mi.lastRow).arg(QString::fromStdString(f.mi.ends.Iso()))
               : tr("none");
  case PrepaidInterest:
    return f.closes ? Money(f.prepaidInterest.amount) : tr("no closing date");
  case OddDays:
    return f.closes ? QString::number(f.prepaidInterest.days) : tr("no closing date");
  case Payback:
    return f.paybackMonths ? tr("%n month(s)", nullptr, int(*f.paybackMonths)) : tr("none");
  default:
    break;
  }
  const size_t h = size_t(line - FirstHorizon);
  if (h >= f.costIfKept.size())
    return {};
  const QString cost = Money(f.costIfKept[h]);
  return Cheapest(line, column) ? tr("%1 (cheapest)").arg(cost) : cost;
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
    return {};
  switch (role) {
  case Qt::DisplayRole:
  case Qt::AccessibleTextRole:
    return Text(index.row(), index.column());
  case Qt::TextAlignmentRole:
    return int(Qt::AlignRight | Qt::AlignVCenter);
  case Qt::FontRole:
    if (Cheapest(index.row(), index.column())) {
      QFont bold = QApplication::font();
      bold.setBold(true);
      return bold;
    }
    return {};
  default:
    return {};
  }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal)
    return size_t(section) < comparison_.scenarios.size()
               ? QVariant(QString::fromStdString(comparison_.scenarios[size_t(section)].name))
               : QVariant();
  switch (section) {
  case Payment:
    return tr("Payment");
  case MonthlyCost:
    return tr("True monthly cost");
  case Apr:
    return tr("APR");
  case FinanceCharge:
    return tr("Finance charge");
  case AmountFinanced:
    return tr("Amount financed");
  case TotalOfPayments:
    return tr("Total of payments");
  case TotalInterestPercentage:
    return tr("Total interest percentage");
  case TotalInterest:
    return tr("Total interest");
  case TotalPaid:
    return tr("Total paid");
  case Payoff:
    return tr("Payoff date");
  case MiEnds:
    return tr("Mortgage insurance ends");
  case PrepaidInterest:
    return tr("Prepaid interest");
  case OddDays:
    return tr("Days of prepaid interest");
  case Payback:
    return tr("Points pay back in");
  default:
    break;
  }
  const size_t h = size_t(section - FirstHorizon);
  if (h >= comparison_.horizons.size())
    return {};
  return tr("Cost if kept %n year(s)", nullptr, comparison_.horizons[h]);
}

} // namespace tarvelo
