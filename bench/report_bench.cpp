// Report writers and the viewer: page writing, load to first paint, a scroll
// repaint and printing to PDF. Run with --peak-rows=N to print the peak
// resident memory after loading an N-row schedule page instead.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdio>
#include <cstring>
#include <string>

#include "report/pages.h"
#include "report/viewer.h"

namespace {

tarvelo::Grid ScheduleGrid(int months) {
  tarvelo::Grid g;
  g.SetRowCount(2 + months);
  g.SetCell(7, 2, "$ 200000");
  for (int m = 1; m <= months; ++m) {
    const int r = 2 + m;
    if (m % 12 == 0) g.SetCell(0, r, std::to_string(m / 12));
    g.SetCell(1, r, (m < 10 ? " " : "") + std::to_string(m));
    g.SetCell(2, r, "$ 1199.10");
    g.SetCell(3, r, "$ 50.00");
    g.SetCell(4, r, "$ 1249.10");
    g.SetCell(5, r, "$ 249.10");
    g.SetCell(6, r, "$ 1000.00");
    g.SetCell(7, r, "$ 199750.90");
  }
  return g;
}

void BM_WriteSchedulePage(benchmark::State& state) {
  const tarvelo::Grid g = ScheduleGrid(int(state.range(0)) * 12);
  for (auto _ : state) tarvelo::WriteSchedulePage(g);
  state.SetLabel(std::to_string(state.range(0)) + " years");
}
BENCHMARK(BM_WriteSchedulePage)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LoadToFirstPaint(benchmark::State& state) {
  tarvelo::WriteSchedulePage(ScheduleGrid(int(state.range(0))));
  for (auto _ : state) {
    auto* viewer = new tarvelo::ReportViewer;
    viewer->resize(640, 300);
    viewer->show();
    viewer->LoadFromFile(tarvelo::kSchedulePage);
    benchmark::DoNotOptimize(viewer->grab());
    state.PauseTiming(); // the viewer's teardown is not part of the load
    delete viewer;
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(state.range(0)) + " rows");
}
BENCHMARK(BM_LoadToFirstPaint)->Arg(360)->Arg(1200)->Arg(12000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ScrollRepaint(benchmark::State& state) {
  tarvelo::WriteSchedulePage(ScheduleGrid(12000));
  tarvelo::ReportViewer viewer;
  viewer.resize(640, 300);
  viewer.show();
  viewer.LoadFromFile(tarvelo::kSchedulePage);
  viewer.grab();
  QScrollBar* bar = viewer.View()->verticalScrollBar();
  int step = 0;
  for (auto _ : state) {
    bar->setValue((++step % 40) * 200);
    benchmark::DoNotOptimize(viewer.grab());
  }
}
BENCHMARK(BM_ScrollRepaint)->Unit(benchmark::kMillisecond);

void BM_PrintReportToPdf(benchmark::State& state) {
  tarvelo::ScheduleInput in;
  in.term = "30";
  tarvelo::WriteScheduleReport(ScheduleGrid(360), in, {});
  tarvelo::ReportViewer viewer;
  viewer.LoadFromFile(tarvelo::kPrintableReport);
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("payrep.pdf"));
    viewer.PrintPages(printer, 1, 100);
  }
}
BENCHMARK(BM_PrintReportToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  QDir::setCurrent(dir.path()); // reports land in the working directory

  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--peak-rows=", 12) == 0) {
      const int rows = std::atoi(argv[i] + 12);
      tarvelo::WriteSchedulePage(ScheduleGrid(rows));
      tarvelo::ReportViewer viewer;
      viewer.resize(640, 300);
      viewer.show();
      viewer.LoadFromFile(tarvelo::kSchedulePage);
      viewer.grab();
      viewer.Document(); // the whole page, as after the event loop has shown it all
      viewer.grab();
      rusage ru{};
      getrusage(RUSAGE_SELF, &ru);
      std::printf("peak resident memory after %d rows: %ld MB\n", rows, ru.ru_maxrss / 1024);
      return 0;
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
