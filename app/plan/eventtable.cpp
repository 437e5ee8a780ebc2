// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/eventtable.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include <algorithm>

#include "calc/failure.h"

namespace tarvelo {

EventTableModel::EventTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The event count decides between updating in place and resetting the view.
void EventTableModel::SetEvents(const std::vector<PlanEvent>& events) {
  // Same lines: the cells change in place, so an editor being closed is not
  // pulled from under the view.
  if (events.size() == events_.size()) {
    events_ = events;
    if (!events_.empty())
      emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    return;
  }
  beginResetModel();
  events_ = events;
  endResetModel();
}

void EventTableModel::SetMarked(std::vector<int> rows) {
  // An unchanged set sends no signal, so the view does not repaint.
  if (rows == marked_)
    return;
  marked_ = std::move(rows);
  if (!events_.empty())
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

bool EventTableModel::Marked(int row) const {
  // Rows are kept by index and searched linearly. A repeated row is harmless.
  return std::find(marked_.begin(), marked_.end(), row) != marked_.end();
}

// A value outside the four kinds gets empty text.
QString EventTableModel::KindText(PlanEvent::Kind kind) {
  switch (kind) {
  case PlanEvent::Kind::LumpSum:
    return tr("Lump sum");
  case PlanEvent::Kind::RateChange:
    return tr("Rate change");
  case PlanEvent::Kind::ExtraChange:
    return tr("Extra per payment");
  case PlanEvent::Kind::PaymentChange:
    return tr("Payment change");
  }
  return {};
}

// Plain text, the form ParsePlanEvent reads back in setData. For example, a rate of 6.5 reads
// "6.500".
QString EventTableModel::Text(int row, int column) const {
  const PlanEvent& e = events_[size_t(row)];
  switch (column) {
  case Kind:
    return KindText(e.kind);
  case Date:
    return QString::fromStdString(e.date.Iso());
  case Value:
    return e.kind == PlanEvent::Kind::RateChange ? QString::number(e.amount, 'f', 3)
                                                 : QString::fromStdString(PlanMoney(e.amount));
  case Option:
    switch (e.kind) {
    case PlanEvent::Kind::LumpSum:
      // A lump sum writes keepPayment as "shorten", and otherwise as "lower".
      return e.keepPayment ? QStringLiteral("shorten") : QStringLiteral("lower");
    case PlanEvent::Kind::RateChange:
      return e.keepPayment ? QStringLiteral("keep-payment") : QString();
    case PlanEvent::Kind::ExtraChange:
      return e.until ? QString::fromStdString(e.until->Iso()) : QString();
    case PlanEvent::Kind::PaymentChange:
      return {};
    }
  }
  // An unknown column is empty.
  return {};
}

int EventTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(events_.size());
}

int EventTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant EventTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount())
    return {};
  const bool marked = Marked(index.row());
  const QString left = tr("Not in the schedule: it comes before the first payment");
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole: {
    // Shown the region's way; edited plainly, as the event is read.
    const PlanEvent& e = events_[size_t(index.row())];
    // Only the displayed value uses the region's format. The edit role gets plain Text, so what
    // the editor returns can be parsed back.
    if (role != Qt::EditRole && index.column() == Value)
      return e.kind == PlanEvent::Kind::RateChange ? figures_.Number(e.amount, 3)
                                                   : figures_.Money(e.amount);
    return Text(index.row(), index.column());
  }
  case Qt::AccessibleTextRole:
    // The note is added once per marked row, on the Kind column.
    return marked && index.column() == Kind ? Text(index.row(), Kind) + QStringLiteral(". ") + left
                                            : Text(index.row(), index.column());
  case Qt::ToolTipRole:
    // The tooltip shows on every cell of a marked row.
    return marked ? QVariant(left) : QVariant();
  case Qt::DecorationRole:
    return marked && index.column() == Kind
               ? QVariant(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning))
               : QVariant();
  default:
    return {};
  }
}

bool EventTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Kind is not editable: the edited event keeps the row's kind.
  if (!index.isValid() || index.row() >= rowCount() || role != Qt::EditRole ||
      index.column() == Kind)
    return false;
  // cells[Kind] stays empty. The other cells come from the row's plain text, except the edited
  // cell, which takes the new value.
  QString cells[ColumnCount];
  for (int c = Date; c < ColumnCount; ++c)
    cells[c] = c == index.column() ? value.toString().trimmed() : Text(index.row(), c);
  // Rebuilt as date=value, plus :option when there is one. For example, editing a lump sum's value
  // to 5000 on 2030-01-01 gives "2030-01-01=5000:shorten".
  const QString text = cells[Date] + QLatin1Char('=') + cells[Value] +
                       (cells[Option].isEmpty() ? QString() : QLatin1Char(':') + cells[Option]);
  try {
    const PlanEvent e = ParsePlanEvent(events_[size_t(index.row())].kind, text.toStdString());
    // The model is not changed here. The new event shows only after SetEvents is called with it.
    emit eventEdited(index.row(), e);
    return true;
  } catch (const Failure& failure) {
    // A parse failure is reported as a bad event with the parser's fault, and the cell keeps its
    // old value.
    emit eventRefused({PlanProblem::Kind::BadEvent, {}, failure.fault()});
    return false;
  }
}

Qt::ItemFlags EventTableModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Every column but Kind can be edited.
  return index.column() == Kind ? flags : flags | Qt::ItemIsEditable;
}

QVariant EventTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Row numbers and other roles fall back to the base class.
  if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
    return QAbstractTableModel::headerData(section, orientation, role);
  switch (section) {
  case Kind:
    return tr("Event");
  case Date:
    return tr("Date");
  case Value:
    return tr("Amount or rate");
  case Option:
    return tr("Option");
  default:
    return {};
  }
}

} // namespace tarvelo
