// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plan window's live update against its target: one edit to an updated
// schedule, totals and chart under 16 ms for a 30-year plan with 20 events;
// the same with four such scenarios compared (table and overlaid charts too).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include "app/desktop/desktopplatform.h"
#include "app/plan/comparemodel.h"
#include "app/plan/eventtable.h"
#include "app/plan/planmodel.h"
#include "app/plan/planwindow.h"
#include "calc/plan.h"

namespace {

tarvelo::Plan ThirtyYearsTwentyEvents() {
  tarvelo::Plan p;
  p.loan.amount = 400000;
  p.loan.annualRatePercent = 6;
  p.loan.termMonths = 360;
  p.firstPayment = {2027, 1, 1};
  for (int i = 0; i < 20; ++i) {
    tarvelo::PlanEvent e;
    e.kind = i % 2 ? tarvelo::PlanEvent::Kind::LumpSum : tarvelo::PlanEvent::Kind::ExtraChange;
    e.date = tarvelo::Date{2028 + i, 3, 1};
    e.amount = i % 2 ? 2000 : 50 + i;
    p.events.push_back(e);
  }
  return p;
}

// An edit in the events table, as typed: the first lump sum's amount.
void BM_PlanWindowLiveUpdate(benchmark::State& state) {
  tarvelo::PlanWindow window(ThirtyYearsTwentyEvents(), tarvelo::TheDesktopPlatform());
  window.show();
  QApplication::processEvents();
  tarvelo::EventTableModel& events = window.Events();
  int i = 0;
  for (auto _ : state) {
    events.setData(events.index(1, tarvelo::EventTableModel::Value),
                   QString::number(2000 + (++i % 2)), Qt::EditRole);
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.Schedule().rowCount());
  }
  if (window.Schedule().Result().payments == 0)
    state.SkipWithError("the plan did not run");
}
BENCHMARK(BM_PlanWindowLiveUpdate)->Unit(benchmark::kMillisecond);

// Four 30-year scenarios with 20 events each and costs, the comparison in
// sight; one edit (the current scenario's rate, as typed) to the updated
// table and charts. With Arg 1, to the last chart painted: the window is
// painted whole before the clock stops.
void BM_CompareWindowLiveUpdate(benchmark::State& state) {
  const bool painted = state.range(0) == 1;
  tarvelo::PlanWindow window(ThirtyYearsTwentyEvents(), tarvelo::TheDesktopPlatform());
  auto* tax = window.findChild<QLineEdit*>(QStringLiteral("planTax"));
  auto* mi = window.findChild<QLineEdit*>(QStringLiteral("planMi"));
  tax->setText(QStringLiteral("4800"));
  emit tax->editingFinished();
  mi->setText(QStringLiteral("120"));
  emit mi->editingFinished();
  for (int k = 1; k < 4; ++k)
    window.AddScenario();
  window.findChild<QTabWidget*>(QStringLiteral("planViews"))->setCurrentIndex(1);
  window.show();
  QApplication::processEvents();
  auto* rate = window.findChild<QLineEdit*>(QStringLiteral("planRate"));
  int i = 0;
  for (auto _ : state) {
    rate->setText(QString::number(6 + (++i % 2) * 0.25));
    emit rate->editingFinished();
    QApplication::processEvents();
    if (painted)
      window.repaint();
    benchmark::DoNotOptimize(window.ComparisonTable().rowCount());
  }
  if (window.Scenarios().size() != 4 || window.ComparisonTable().columnCount() != 4)
    state.SkipWithError("the four scenarios were not compared");
}
BENCHMARK(BM_CompareWindowLiveUpdate)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("painted")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
