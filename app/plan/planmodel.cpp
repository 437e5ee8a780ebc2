// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/planmodel.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace tarvelo {

PlanScheduleModel::PlanScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

// The cost rows are kept only when there is exactly one for each schedule row. Otherwise they are
// dropped, and columnCount hides the cost columns.
void PlanScheduleModel::SetResult(PlanResult result, std::vector<CostRow> costs,
                                  int32_t miLastRow) {
  beginResetModel();
  result_ = std::move(result);
  costs_ = costs.size() == result_.rows.size() ? std::move(costs) : std::vector<CostRow>{};
  miLastRow_ = miLastRow;
  years_.clear();
  for (int i = 0; i < int(result_.rows.size()); ++i) {
    const PlanRow& row = result_.rows[size_t(i)];
    // A new year group starts whenever a row's year differs from the previous row's. A year that
    // comes back after a gap becomes a second group.
    if (years_.empty() || years_.back().year != row.date.year)
      years_.push_back({row.date.year, i, 0, 0, 0, 0, 0, {}});
    Year& y = years_.back();
    if (!costs_.empty()) {
      const CostRow& c = costs_[size_t(i)];
      y.costs.mi += c.mi;
      y.costs.tax += c.tax;
      y.costs.insurance += c.insurance;
      y.costs.hoa += c.hoa;
      y.costs.total += c.total;
    }
    ++y.count;
    y.payment += row.payment;
    y.extra += row.extra;
    y.interest += row.interest;
    y.principal += row.principal;
  }
  // The lines are rebuilt inside the reset, so views never see years_ and lines_ out of step.
  Index();
  endResetModel();
}

// lines_ is the flat list the view shows: each year's subtotal line (row −1) followed by its rows,
// unless the year is folded. Two years of 12 rows with the second folded give 1 + 12 + 1 = 14
// lines.
void PlanScheduleModel::Index() {
  lines_.clear();
  lines_.reserve(years_.size() + result_.rows.size());
  for (int y = 0; y < int(years_.size()); ++y) {
    lines_.push_back({y, -1});
    // Folding is keyed by calendar year, not by group index, so a folded year stays folded after
    // SetResult.
    if (folded_.contains(years_[size_t(y)].year))
      continue;
    for (int r = 0; r < years_[size_t(y)].count; ++r)
      lines_.push_back({y, years_[size_t(y)].first + r});
  }
}

// `line` is a view row. Only a subtotal line folds or unfolds; any other line returns false and
// changes nothing.
bool PlanScheduleModel::ToggleYear(int line) {
  if (!IsSubtotal(line))
    return false;
  const int year = years_[size_t(lines_[size_t(line)].year)].year;
  beginResetModel();
  // remove returns false when the year was not folded, so the year is inserted instead; together
  // this toggles it.
  if (!folded_.remove(year))
    folded_.insert(year);
  Index();
  endResetModel();
  return true;
}

bool PlanScheduleModel::IsSubtotal(int line) const {
  return line >= 0 && line < int(lines_.size()) && lines_[size_t(line)].row < 0;
}

// The payoff line is the last line only when it is a payment row. It is −1 when there are no lines
// or the last year is folded.
int PlanScheduleModel::PayoffLine() const {
  if (lines_.empty() || lines_.back().row < 0)
    return -1;
  return int(lines_.size()) - 1;
}

int PlanScheduleModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(lines_.size());
}

int PlanScheduleModel::columnCount(const QModelIndex& parent) const {
  // Without costs, the columns stop at Balance.
  return parent.isValid() ? 0 : costs_.empty() ? Balance + 1 : ColumnCount;
}

QVariant PlanScheduleModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(lines_.size()))
    return {};
  const Line& line = lines_[size_t(index.row())];
  const bool payoff = index.row() == PayoffLine();
  switch (role) {
  case Qt::DisplayRole:
  case Qt::AccessibleTextRole:
    break;
  case Qt::TextAlignmentRole:
    // Every cell is right-aligned, the subtotal lines too.
    return int(Qt::AlignRight | Qt::AlignVCenter);
  case Qt::FontRole:
    if (line.row < 0) {
      QFont bold = QApplication::font();
      bold.setBold(true);
      return bold;
    }
    return {};
  // Palette roles, so that a dark theme keeps its contrast.
  case Qt::BackgroundRole:
    return payoff         ? QVariant(QApplication::palette().brush(QPalette::Highlight))
           : line.row < 0 ? QVariant(QApplication::palette().brush(QPalette::AlternateBase))
                          : QVariant();
  case Qt::ForegroundRole:
    return payoff         ? QVariant(QApplication::palette().brush(QPalette::HighlightedText))
           : line.row < 0 ? QVariant(QApplication::palette().brush(QPalette::Text))
                          : QVariant();
  default:
    return {};
  }
  if (line.row < 0) {
    const Year& y = years_[size_t(line.year)];
    switch (index.column()) {
    case Number:
      // "+" marks a folded year and "−" an open one.
      return (folded_.contains(y.year) ? tr("+ %1") : tr("- %1")).arg(y.year);
    case Date:
      return tr("%n payment(s)", nullptr, y.count);
    case Payment:
      return figures_.Money(y.payment);
    case Extra:
      return figures_.Money(y.extra);
    case Interest:
      return figures_.Money(y.interest);
    case Principal:
      return figures_.Money(y.principal);
    case Balance:
      // A year's balance is the balance after its last payment.
      return figures_.Money(result_.rows[size_t(y.first + y.count - 1)].balance);
    default:
      // The cost columns of a subtotal use the year's summed costs, with no end-of-insurance mark.
      return CostCell(y.costs, index.column(), false);
    }
  }
  const PlanRow& row = result_.rows[size_t(line.row)];
  switch (index.column()) {
  case Number:
    return row.number;
  case Date:
    return QString::fromStdString(row.date.Iso());
  case Payment:
    return figures_.Money(row.payment);
  case Extra:
    return figures_.Money(row.extra);
  case Interest:
    return figures_.Money(row.interest);
  case Principal:
    return figures_.Money(row.principal);
  case Balance:
    return figures_.Money(row.balance);
  default:
    return costs_.empty()
               ? QVariant()
               : CostCell(costs_[size_t(line.row)], index.column(), row.number == miLastRow_);
  }
}

QVariant PlanScheduleModel::CostCell(const CostRow& costs, int column, bool miEnds) const {
  // With no cost rows, every cost cell is empty.
  if (costs_.empty())
    return {};
  switch (column) {
  case MortgageInsurance:
    // The month insurance ends is marked in words, not by colour alone.
    return miEnds ? tr("%1 (last)").arg(figures_.Money(costs.mi)) : figures_.Money(costs.mi);
  case Tax:
    return figures_.Money(costs.tax);
  case HomeInsurance:
    return figures_.Money(costs.insurance);
  case Hoa:
    return figures_.Money(costs.hoa);
  case TotalCost:
    return figures_.Money(costs.total);
  default:
    return {};
  }
}

QVariant PlanScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and roles other than display text are left to the base class.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  switch (section) {
  case Number:
    return tr("Payment Number");
  case Date:
    return tr("Date");
  case Payment:
    return tr("Payment");
  case Extra:
    return tr("Extra");
  case Interest:
    return tr("Interest");
  case Principal:
    return tr("Principal");
  case Balance:
    return tr("Balance");
  case MortgageInsurance:
    return tr("Mortgage Insurance");
  case Tax:
    return tr("Property Tax");
  case HomeInsurance:
    return tr("Home Insurance");
  case Hoa:
    return tr("HOA Dues");
  case TotalCost:
    return tr("Total Cost");
  default:
    return {};
  }
}

} // namespace tarvelo
