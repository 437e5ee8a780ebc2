// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The longest plan printed to a PDF: 60,000 weekly payments, about 1,100
// pages. Target: near the schedule report's 2.8 ms a page (the time over
// the counter "pages").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include "bench/longestplan.h"
#include "calc/plan.h"
#include "print/plansheet.h"

namespace {

using namespace tarvelo;

void BM_PlanPdfLongest(benchmark::State& state) {
  const Plan p = benchsupport::LongestWeeklyPlan(0);
  const PlanResult result = RunPlan(p);
  QTemporaryDir dir;
  int pages = 0;
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("plan.pdf")));
    PrintPlanSheet(printer, p, result, {}, [&](int page, int) {
      pages = page;
      return true;
    });
  }
  state.counters["pages"] = pages;
  state.SetLabel(std::to_string(result.rows.size()) + " rows");
}
BENCHMARK(BM_PlanPdfLongest)->Unit(benchmark::kMillisecond)->Iterations(1);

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
