// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees of Calculate in the real window: from the press to the
// first rows painted, the longest the event loop is held until the page is in
// whole, and how long a key typed right after the press takes to be painted.
// Beside them, the parts measured alone, for the "within twice" comparison.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "app/desktop/desktopplatform.h"
#include "app/mainwindow.h"
#include "app/widgets/editcombo.h"
#include "calc/payment.h"
#include "calc/schedule.h"
#include "report/pages.h"
#include "report/viewer.h"

using tarvelo::MainWindow;

namespace {

// A window in a scratch folder, showing a loan of `months` months.
class Session {
public:
  explicit Session(int months) : home_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
    window_ = std::make_unique<MainWindow>(&tarvelo::TheDesktopPlatform());
    window_->show();
    window_->findChild<tarvelo::EditCombo*>(QStringLiteral("term"))
        ->SetText(QString::number(months / 12));
    window_->findChild<QLineEdit*>(QStringLiteral("amount"))->setText(QStringLiteral("250000"));
    viewer_ = window_->findChild<tarvelo::ReportViewer*>();
    QCoreApplication::processEvents();
  }
  ~Session() {
    window_.reset();
    QDir::setCurrent(home_);
  }
  MainWindow& Window() { return *window_; }
  tarvelo::ReportViewer& Viewer() { return *viewer_; }
  void Press() { window_->findChild<QToolButton*>(QStringLiteral("ToolButton8"))->click(); }
  bool PageIn() const { return !window_->Calculating() && !viewer_->Loading(); }
  void Settle() {
    while (!PageIn())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
  }

private:
  QTemporaryDir dir_;
  QString home_;
  std::unique_ptr<MainWindow> window_;
  tarvelo::ReportViewer* viewer_ = nullptr;
};

// Notes each turn of the event loop: a zero timer fires once a turn.
class StallProbe {
public:
  StallProbe() {
    probe_.setInterval(0);
    QObject::connect(&probe_, &QTimer::timeout, [this] { Turn(); });
    probe_.start();
    clock_.start();
  }
  void Turn() {
    const qint64 now = clock_.nsecsElapsed();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
  }
  double LongestSeconds() const { return double(longest_) * 1e-9; }

private:
  QTimer probe_;
  QElapsedTimer clock_;
  qint64 last_ = 0, longest_ = 0;
};

// Paints of one widget, counted.
class PaintWatch : public QObject {
public:
  explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++paints;
    return false;
  }
};

// The press to the first rows of the new page painted in the viewer.
void BM_CalculateToRows(benchmark::State& state) {
  Session session(int(state.range(0)));
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    session.Press();
    while (session.Window().Calculating())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The first slice is read on the load; this turn paints it.
    QCoreApplication::processEvents();
    state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9);
    session.Settle();
  }
}
BENCHMARK(BM_CalculateToRows)->Arg(360)->Arg(12000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same steps run one after another with no window: the fill, the page
// written, the first slice read into a viewer and painted.
void BM_CalculateParts(benchmark::State& state) {
  QTemporaryDir dir;
  const QString home = QDir::currentPath();
  QDir::setCurrent(dir.path());
  tarvelo::ScheduleInput in;
  in.term = std::to_string(state.range(0) / 12);
  in.rate = "8.000";
  in.amount = in.currBalance = "250000";
  in.extraMonthly = in.extraAnnual = "0";
  in.plainPayment = tarvelo::LoanPayment(in.rate, false, in.term, in.amount);
  in.paymentTxt = std::to_string(in.plainPayment);
  tarvelo::ReportViewer viewer;
  viewer.resize(640, 300);
  viewer.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    tarvelo::Grid grid;
    tarvelo::FillSchedule(grid, in);
    tarvelo::WriteSchedulePage(grid);
    viewer.LoadFromFile(QString::fromLatin1(tarvelo::kSchedulePage));
    viewer.repaint();
    state.PauseTiming();
    viewer.FinishLoading();
    state.ResumeTiming();
  }
  QDir::setCurrent(home);
}
BENCHMARK(BM_CalculateParts)->Arg(360)->Arg(12000)->Unit(benchmark::kMillisecond);

// The longest the event loop is held from the press until the page is in whole.
void BM_CalculateLongestStall(benchmark::State& state) {
  Session session(int(state.range(0)));
  for (auto _ : state) {
    StallProbe probe;
    session.Press();
    probe.Turn();
    while (!session.PageIn())
      QCoreApplication::processEvents();
    QCoreApplication::processEvents(); // the last paint
    probe.Turn();
    state.SetIterationTime(probe.LongestSeconds());
  }
}
BENCHMARK(BM_CalculateLongestStall)->Arg(12000)->UseManualTime()->Unit(benchmark::kMillisecond);

// A digit typed into a field right after the press, until the field paints it.
void BM_KeyEchoDuringCalculate(benchmark::State& state) {
  Session session(int(state.range(0)));
  auto* field = session.Window().findChild<QLineEdit*>(QStringLiteral("extraMonthly"));
  PaintWatch watch(field);
  for (auto _ : state) {
    field->setText(QString());
    field->setFocus();
    QCoreApplication::processEvents();
    session.Press();
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::postEvent(
        field, new QKeyEvent(QEvent::KeyPress, Qt::Key_5, {}, QStringLiteral("5")));
    QCoreApplication::postEvent(
        field, new QKeyEvent(QEvent::KeyRelease, Qt::Key_5, {}, QStringLiteral("5")));
    const int before = watch.paints;
    while (field->text().isEmpty() || watch.paints == before)
      QCoreApplication::processEvents();
    state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9);
    session.Settle();
  }
}
BENCHMARK(BM_KeyEchoDuringCalculate)->Arg(12000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
