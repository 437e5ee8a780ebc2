// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Report writers and the viewer: page writing, load to first paint and to the
// whole page, beside a plain QTableView over the same rows; the longest hold
// of the event loop while a long page loads; a scroll repaint; printing the
// printable report to PDF. Run with --peak-rows=N to print the peak resident
// memory after loading an N-row schedule page instead.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QPrinter>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "report/csv.h"
#include "report/pages.h"
#include "report/viewer.h"

namespace {

tarvelo::Grid ScheduleGrid(int months) {
  tarvelo::Grid g;
  g.SetRowCount(2 + months);
  g.SetCell(7, 2, "$ 200000");
  for (int m = 1; m <= months; ++m) {
    const int r = 2 + m;
    if (m % 12 == 0)
      g.SetCell(0, r, std::to_string(m / 12));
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
  for (auto _ : state)
    tarvelo::WriteSchedulePage(g);
  state.SetLabel(std::to_string(state.range(0)) + " years");
}
BENCHMARK(BM_WriteSchedulePage)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);

// Export Schedule as CSV after the dialog: the bytes made and the file
// replaced (written beside it, synced, renamed), all on the window's thread.
void BM_ExportScheduleCsv(benchmark::State& state) {
  const tarvelo::Grid g = ScheduleGrid(int(state.range(0)) * 12);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("schedule.csv"));
  for (auto _ : state)
    if (!tarvelo::WriteScheduleCsv(g, file))
      state.SkipWithError("the CSV was not written");
  state.SetLabel(std::to_string(state.range(0)) + " years");
}
BENCHMARK(BM_ExportScheduleCsv)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);

// A fresh viewer as the window's loads the page; `whole`: and then waits,
// the event loop running as in the window, until the page is in whole.
void LoadInFreshViewer(benchmark::State& state, bool whole) {
  for (auto _ : state) {
    auto* viewer = new tarvelo::ReportViewer;
    viewer->resize(640, 300);
    viewer->show();
    viewer->LoadFromFile(tarvelo::kSchedulePage);
    while (whole && viewer->Loading())
      QCoreApplication::processEvents();
    benchmark::DoNotOptimize(viewer->grab());
    state.PauseTiming(); // the viewer's teardown is not part of the load
    delete viewer;
    state.ResumeTiming();
  }
}

void BM_LoadToFirstPaint(benchmark::State& state) {
  tarvelo::WriteSchedulePage(ScheduleGrid(int(state.range(0))));
  LoadInFreshViewer(state, false);
  state.SetLabel(std::to_string(state.range(0)) + " rows");
}
BENCHMARK(BM_LoadToFirstPaint)
    ->Arg(360)
    ->Arg(1200)
    ->Arg(12000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Until the whole page is in, laid out and painted.
void BM_PageFullLoad(benchmark::State& state) {
  const int rows = int(state.range(0));
  tarvelo::WriteSchedulePage(ScheduleGrid(rows));
  LoadInFreshViewer(state, true);
  // Seconds per row: flat from short pages to long ones when loading scales linearly.
  state.counters["per_row"] = benchmark::Counter(
      double(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PageFullLoad)->Arg(360)->Arg(12000)->Unit(benchmark::kMillisecond);

// The limit: the same rows read from the same file into a plain QTableView.
class RowsModel : public QAbstractTableModel {
public:
  std::vector<std::array<QString, 8>> rows;
  int rowCount(const QModelIndex& = {}) const override { return int(rows.size()); }
  int columnCount(const QModelIndex& = {}) const override { return 8; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole)
      return {};
    return rows[size_t(index.row())][size_t(index.column())];
  }
};

void BM_TableViewLimit(benchmark::State& state) {
  tarvelo::WriteSchedulePage(ScheduleGrid(int(state.range(0))));
  const QByteArray cell = "<td align=center>";
  for (auto _ : state) {
    QFile file(QString::fromLatin1(tarvelo::kSchedulePage));
    file.open(QIODevice::ReadOnly);
    const QByteArray page = file.readAll();
    auto* model = new RowsModel;
    const QByteArray rowStart = "<tr>" + cell;
    for (qsizetype at = page.indexOf(rowStart); at >= 0; at = page.indexOf(rowStart, at)) {
      std::array<QString, 8> row;
      at += 4;
      for (QString& text : row) {
        const qsizetype start = at + cell.size();
        qsizetype end = page.indexOf('<', start);
        if (end < 0)
          end = page.size();
        text = QString::fromLatin1(page.mid(start, end - start)).trimmed();
        at = end;
      }
      model->rows.push_back(std::move(row));
    }
    auto* view = new QTableView;
    view->setModel(model);
    view->resize(640, 300);
    view->show();
    benchmark::DoNotOptimize(view->grab());
    state.PauseTiming();
    delete view;
    delete model;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TableViewLimit)->Arg(12000)->Unit(benchmark::kMillisecond);

// The longest time the event loop is held from the load until the page is
// in whole, painting included: a zero timer notes each turn of the loop.
void BM_LongestStall(benchmark::State& state) {
  tarvelo::WriteSchedulePage(ScheduleGrid(int(state.range(0))));
  for (auto _ : state) {
    auto* viewer = new tarvelo::ReportViewer;
    viewer->resize(640, 300);
    viewer->show();
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    auto turn = [&] {
      const qint64 now = clock.nsecsElapsed();
      longest = std::max(longest, now - last);
      last = now;
    };
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, turn);
    probe.start();
    clock.start();
    viewer->LoadFromFile(tarvelo::kSchedulePage);
    turn();
    while (viewer->Loading())
      QCoreApplication::processEvents();
    QCoreApplication::processEvents(); // the last paint
    turn();
    state.SetIterationTime(double(longest) * 1e-9);
    delete viewer;
  }
}
BENCHMARK(BM_LongestStall)->Arg(12000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ScrollRepaint(benchmark::State& state) {
  tarvelo::WriteSchedulePage(ScheduleGrid(12000));
  tarvelo::ReportViewer viewer;
  viewer.resize(640, 300);
  viewer.show();
  viewer.LoadFromFile(tarvelo::kSchedulePage);
  viewer.FinishLoading();
  viewer.grab();
  QScrollBar* bar = viewer.View()->verticalScrollBar();
  int step = 0;
  for (auto _ : state) {
    bar->setValue((++step % 40) * 200);
    benchmark::DoNotOptimize(viewer.grab());
  }
}
BENCHMARK(BM_ScrollRepaint)->Unit(benchmark::kMillisecond);

// Toolbar Print: the report loaded into a hidden viewer and pages 1 to 100
// printed to PDF.
void BM_PrintReport(benchmark::State& state, int months) {
  tarvelo::ScheduleInput in;
  in.term = std::to_string(months / 12);
  tarvelo::WriteScheduleReport(ScheduleGrid(months), in, {});
  for (auto _ : state) {
    tarvelo::ReportViewer viewer;
    viewer.LoadFromFile(tarvelo::kPrintableReport);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("payrep.pdf"));
    viewer.PrintPages(printer, 1, 100);
  }
}
BENCHMARK_CAPTURE(BM_PrintReport, 30y, 360)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintReport, 1000y, 12000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform warns on every window shown; the figures drown in it.
  static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
  qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.contains(QLatin1String("propagateSizeHints")))
          previous(type, context, text);
      });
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
      viewer.FinishLoading(); // the whole page, as after the event loop has shown it all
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
