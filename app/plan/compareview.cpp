// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/compareview.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "app/plan/charts.h"
#include "app/plan/comparemodel.h"
#include "app/plan/regionfigures.h"
#include "calc/limits.h"
#include "plan/plandocument.h"

namespace tarvelo {

// The charts' series are made once, here, and then refilled on each Show. The table's model
// belongs to this widget.
ComparisonView::ComparisonView(QWidget* parent) : QWidget(parent) {
  model_ = new ComparisonModel(this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("planComparison"));
  table_->setAccessibleName(tr("Comparison of the scenarios"));
  table_->setModel(model_);
  // Tab leaves the table instead of moving from cell to cell.
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  horizon_ = new QSpinBox(this);
  horizon_->setObjectName(QStringLiteral("planHorizon"));
  horizon_->setAccessibleName(tr("Years the loan is kept"));
  horizon_->setRange(kMinHorizonYears, kMaxHorizonYears);
  horizon_->setValue(PlanDocument::kDefaultHorizonYears);
  // The value is only sent once typing is finished, so partial numbers such as "1" on the way to
  // "15" make no edit.
  horizon_->setKeyboardTracking(false);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("planCompareNote"));
  note_->setWordWrap(true);
  auto* horizonRow = new QHBoxLayout;
  auto* horizonLabel = new QLabel(tr("Also the cost if &kept for"), this);
  horizonLabel->setBuddy(horizon_);
  horizonRow->addWidget(horizonLabel);
  horizonRow->addWidget(horizon_);
  horizonRow->addWidget(new QLabel(tr("years"), this));
  horizonRow->addStretch();

  balanceChart_ =
      ChartView(this, "planCompareBalance", tr("Balance"), tr("Balance of each scenario"));
  costChart_ = ChartView(this, "planCompareCost", tr("Cumulative cost"),
                         tr("Cumulative cost of each scenario"));
  // Both charts are built the same way: kMaxScenarios line series, then one scatter series for
  // crossovers, added last.
  for (auto [view, lines, crossings] :
       {std::tuple{balanceChart_, &balanceLines_, &balanceCrossings_},
        std::tuple{costChart_, &costLines_, &costCrossings_}}) {
    // The lines are made ahead for the most scenarios there can be. Draw indexes them by scenario
    // and shows only those it fills.
    for (int k = 0; k < kMaxScenarios; ++k) {
      auto* line = new QLineSeries;
      lines->push_back(line);
      view->chart()->addSeries(line);
    }
    auto* marks = new QScatterSeries;
    marks->setName(tr("Crossover"));
    marks->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    marks->setMarkerSize(9);
    view->chart()->addSeries(marks);
    *crossings = marks;
    // Called after all the series are added, so every one of them is attached to the axes.
    AddAxes(view->chart());
  }
  auto* charts = new QHBoxLayout;
  charts->addWidget(balanceChart_);
  charts->addWidget(costChart_);
  auto* compareBox = new QVBoxLayout(this);
  compareBox->addLayout(horizonRow);
  // The table takes three parts of the height and the charts take two.
  compareBox->addWidget(table_, 3);
  compareBox->addWidget(note_);
  compareBox->addLayout(charts, 2);

  // Only user changes reach horizonPicked, because SetHorizon blocks the spin box's signals.
  connect(horizon_, &QSpinBox::valueChanged, this, &ComparisonView::horizonPicked);
}

void ComparisonView::SetHorizon(int years) {
  // Blocked so that showing the document's horizon does not send horizonPicked, which would be
  // taken as a new edit.
  const QSignalBlocker quiet(horizon_);
  horizon_->setValue(years);
}

QString ComparisonView::Note() const {
  return note_->text();
}

void ComparisonView::Show(const std::vector<Scenario>& scenarios, const Comparison* comparison,
                          const QString& note) {
  // Every line is emptied and hidden, so the lines of scenarios no longer present disappear. Draw
  // shows only the lines it fills.
  for (auto* lines : {&balanceLines_, &costLines_})
    for (QLineSeries* line : *lines) {
      line->clear();
      line->setVisible(false);
    }
  balanceCrossings_->clear();
  costCrossings_->clear();
  note_->setText(note);
  // With no comparison, the table is emptied and the axes lose their labels. The legend is redone
  // so that the hidden, empty series drop out of it.
  if (!comparison) {
    model_->Clear();
    for (QChartView* view : {balanceChart_, costChart_}) {
      ClearAxes(view->chart());
      ShowLegendOf(view->chart());
    }
    return;
  }
  Draw(scenarios, *comparison);
  model_->SetComparison(*comparison);
}

void ComparisonView::Draw(const std::vector<Scenario>& scenarios, const Comparison& c) {
  // These sentinels are replaced by the first scenario. Both tops start at 0, so SetAxes clears
  // the axes when every top stays 0.
  double first = 1e300, last = -1e300, topBalance = 0, topCost = 0;
  // Cost after each row, per scenario, kept so cost crossovers can be placed on the line.
  std::vector<std::vector<double>> cumulative(c.scenarios.size());
  for (size_t k = 0; k < c.scenarios.size(); ++k) {
    const ScenarioFigures& f = c.scenarios[k];
    // `scenarios` must line up with c.scenarios by index and be at least as long.
    const Scenario& s = scenarios[k];
    const double start = ChartYears(s.plan.firstPayment);
    // Cost starts at the upfront costs. Each row then adds its payment, its extra and its mortgage
    // insurance, which is 0 past the end of perRow. For example, 5000 upfront plus 1200, 100 and
    // 80 gives 6380 after the first row.
    double cost = s.costs.UpfrontTotal(s.plan.loan.StartBalance());
    QList<QPointF> balance, costs;
    balance.reserve(qsizetype(f.run.rows.size()) + 1);
    costs.reserve(qsizetype(f.run.rows.size()) + 1);
    balance.append({start, s.plan.loan.StartBalance()});
    costs.append({start, cost});
    cumulative[k].reserve(f.run.rows.size());
    for (size_t r = 0; r < f.run.rows.size(); ++r) {
      const PlanRow& row = f.run.rows[r];
      cost += row.payment + row.extra + (r < f.mi.perRow.size() ? f.mi.perRow[r] : 0);
      cumulative[k].push_back(cost);
      const double x = ChartYears(row.date);
      balance.append({x, row.balance});
      costs.append({x, cost});
    }
    first = std::min(first, start);
    // This is the last row's date, or the start when the run has no rows.
    last = std::max(last, balance.back().x());
    // Balances are scaled to the largest starting balance, and costs to the largest final total.
    topBalance = std::max(topBalance, s.plan.loan.StartBalance());
    topCost = std::max(topCost, cost);
    // Both lines take the scenario's name, which the legend shows.
    for (auto [line, points] : {std::pair{balanceLines_[k], &balance}, {costLines_[k], &costs}}) {
      line->setName(QString::fromStdString(s.name));
      line->replace(Thinned(*points));
      line->setVisible(true);
    }
  }
  // The crossovers, on the line of the scenario that goes ahead there.
  for (const Crossover& x : c.crossovers) {
    const ScenarioFigures& f = c.scenarios[size_t(x.ahead)];
    // Finds the first row not dated before the crossover. This relies on rows being in date order.
    const auto row = std::lower_bound(f.run.rows.begin(), f.run.rows.end(), x.date,
                                      [](const PlanRow& r, const Date& d) { return r.date < d; });
    if (f.run.rows.empty())
      continue;
    // Clamped to the last row when the crossover falls after every row. For example, with 360 rows
    // an end position of 360 becomes 359.
    const size_t r = std::min(size_t(row - f.run.rows.begin()), f.run.rows.size() - 1);
    // Marked at the crossover's date, at the height of the leading scenario's balance or
    // cumulative cost on that row.
    if (x.what == Crossover::Balance)
      balanceCrossings_->append(ChartYears(x.date), f.run.rows[r].balance);
    else
      costCrossings_->append(ChartYears(x.date), cumulative[size_t(x.ahead)][r]);
  }
  // Axis money is written in this widget's locale.
  const FigureText figures = RegionFigures(locale());
  SetAxes(balanceChart_->chart(), first, last, topBalance, figures);
  SetAxes(costChart_->chart(), first, last, topCost, figures);
  // Run after every series is filled, so empty lines and empty crossover series get no legend
  // entry.
  ShowLegendOf(balanceChart_->chart());
  ShowLegendOf(costChart_->chart());
}

} // namespace tarvelo
