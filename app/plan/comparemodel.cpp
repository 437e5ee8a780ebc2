// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/comparemodel.h"

#include <QApplication>
#include <QFont>

namespace tarvelo {

ComparisonModel::ComparisonModel(QObject* parent) : QAbstractTableModel(parent) {}

void ComparisonModel::SetComparison(Comparison comparison) {
  // The shape is judged by counts only. Equal counts of scenarios and horizons keep the view's
  // rows and columns and update them in place. Any other change resets the view.
  const bool sameShape = comparison.scenarios.size() == comparison_.scenarios.size() &&
                         comparison.horizons.size() == comparison_.horizons.size();
  // The reset has to start before comparison_ changes, so the view never reads the new data with
  // the old counts.
  if (!sameShape)
    beginResetModel();
  comparison_ = std::move(comparison);
  // Derived from the moved-in comparison, so it must follow the assignment.
  lines_ = CompareLines(comparison_);
  if (!sameShape) {
    endResetModel();
    return;
  }
  // Same lines and columns: the view repaints without losing its place.
  if (rowCount() && columnCount())
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  // Headers are re-sent because scenario names and figure labels can change while the counts stay.
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void ComparisonModel::Clear() {
  beginResetModel();
  comparison_ = {};
  lines_.clear();
  endResetModel();
}

// Compares each line's key against the current comparison, so the first matching line wins. It
// gives -1 when nothing matches or there are no lines.
int ComparisonModel::LineOf(const std::string& key) const {
  for (size_t k = 0; k < lines_.size(); ++k)
    if (lines_[k].Key(comparison_) == key)
      return int(k);
  return -1;
}

int ComparisonModel::rowCount(const QModelIndex& parent) const {
  // No scenarios means no rows, even if lines_ still holds some.
  return parent.isValid() || comparison_.scenarios.empty() ? 0 : int(lines_.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(comparison_.scenarios.size());
}

// Only per-horizon figures can be cheapest. A horizon past the end of `cheapest` never is. The
// entry for a horizon holds the column of its cheapest scenario.
bool ComparisonModel::Cheapest(int line, int column) const {
  const CompareLine& l = lines_[size_t(line)];
  return l.figure->perHorizon && l.horizon < comparison_.cheapest.size() &&
         comparison_.cheapest[l.horizon] == column;
}

QString ComparisonModel::Text(int line, int column) const {
  const QString text = text_.Cell(lines_[size_t(line)], comparison_, size_t(column));
  // The words go into the text itself, so the accessible text says what the bold shows.
  return Cheapest(line, column) ? tr("%1 (cheapest)").arg(text) : text;
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const {
  // Checked against the counts, because Text and Cheapest index lines_ and the scenarios without
  // bounds checks.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
    return {};
  switch (role) {
  case Qt::DisplayRole:
  case Qt::AccessibleTextRole:
    return Text(index.row(), index.column());
  case Qt::TextAlignmentRole:
    return int(Qt::AlignRight | Qt::AlignVCenter);
  case Qt::FontRole:
    // Bold only in the cheapest cell; other cells keep the view's font.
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
  // Other roles, such as size hints, fall back to the base class.
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal)
    return size_t(section) < comparison_.scenarios.size()
               ? QVariant(QString::fromStdString(comparison_.scenarios[size_t(section)].name))
               : QVariant();
  // Vertical sections are figure lines, labelled the way the comparison names them.
  return size_t(section) < lines_.size()
             ? QVariant(FigureText::Label(lines_[size_t(section)], comparison_))
             : QVariant();
}

} // namespace tarvelo
