// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "At a Glance" panel, from field texts to a painted panel, against its
// targets: a keystroke to an updated panel under 16 ms for a 30-year loan and
// under 100 ms for a 1,000-year one. Run with --export=DIR to write the
// charts of both loans there instead, for a look at them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstring>
#include <string>

#include "app/desktop/objectnames.h"
#include "app/glance/glancepanel.h"
#include "app/mainwindow.h"
#include "app/scripted/batch.h"
#include "calc/glance.h"
#include "calc/payment.h"

using tarvelo::MainWindow;

namespace names = tarvelo::names;

namespace {

// A new loan with an extra payment, so the plain payment's course is worked
// out too; the 1,000-year one's extra is small enough for it to run about its
// whole term (and its rate low enough for the payment to be more than interest).
tarvelo::ScheduleInput Loan(int years, const std::string& amount = "250000") {
  tarvelo::ScheduleInput in;
  in.term = std::to_string(years);
  in.rate = years > 100 ? "1" : "8";
  in.amount = in.currBalance = amount;
  in.extraMonthly = years > 100 ? "0.01" : "100";
  in.extraAnnual = years > 100 ? "" : "1000";
  in.plainPayment = tarvelo::LoanPayment(in.rate, false, in.term, in.amount);
  return in;
}

tarvelo::RefinanceFields Comparison() {
  tarvelo::RefinanceFields f;
  f.o_payment = "1834.41";
  f.o_term = "30";
  f.o_payments_made = "60";
  f.n_payment = "1580.17";
  f.n_term = "30";
  f.n_closing = "4500";
  f.n_downpayment = "10000";
  return f;
}

void BM_GlanceFigures(benchmark::State& state) {
  const tarvelo::ScheduleInput in = Loan(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto glance = tarvelo::GlanceAtSchedule(in);
    if (!glance)
      state.SkipWithError("no schedule");
    benchmark::DoNotOptimize(glance);
  }
  state.counters["payments"] = tarvelo::GlanceAtSchedule(in)->payments;
}
BENCHMARK(BM_GlanceFigures)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);

// A keystroke in the amount's last digit, and all it leads to: the payment,
// the figures, the panel's update and its repaint.
void BM_KeystrokeToPanel(benchmark::State& state) {
  const int years = static_cast<int>(state.range(0));
  tarvelo::GlancePanel panel;
  panel.resize(320, 1000);
  panel.show();
  int keystroke = 0;
  int payments = 0;
  for (auto _ : state) {
    const auto glance =
        tarvelo::GlanceAtSchedule(Loan(years, "25000" + std::to_string(keystroke++ % 10)));
    if (!glance)
      state.SkipWithError("no schedule");
    payments = glance->payments;
    panel.ShowSchedule(*glance);
    QApplication::processEvents();
    panel.repaint();
  }
  state.counters["payments"] = payments;
}
BENCHMARK(BM_KeystrokeToPanel)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_KeystrokeToRefinancePanel(benchmark::State& state) {
  tarvelo::RefinanceFields fields = Comparison();
  tarvelo::GlancePanel panel;
  panel.resize(320, 1000);
  panel.show();
  int keystroke = 0;
  for (auto _ : state) {
    fields.n_closing = std::to_string(4500 + keystroke++ % 10);
    panel.ShowRefinance(*tarvelo::GlanceAtRefinance(fields));
    QApplication::processEvents();
    panel.repaint();
  }
}
BENCHMARK(BM_KeystrokeToRefinancePanel)->Unit(benchmark::kMillisecond);

// The same in the window, as the user has it: a keystroke in the amount
// field, handled at once (the payment, the balance that follows it), then
// the event loop runs the panel's coalesced update and its repaint.
void BM_WindowKeystrokeToPanel(benchmark::State& state) {
  const int years = static_cast<int>(state.range(0));
  const tarvelo::ScheduleInput loan = Loan(years);
  // The window writes its blank page where it works: a scratch folder.
  QTemporaryDir scratch;
  const QString home = QDir::currentPath();
  QDir::setCurrent(scratch.path());
  MainWindow window;
  window.show();
  // The panel beside the report; widened once shown, as a window shown wider
  // than the (offscreen) screen is fitted to it.
  window.resize(1100, 700);
  auto text = [&](const char* name, const std::string& value) {
    QWidget* field = window.findChild<QWidget*>(QLatin1String(name));
    auto* combo = qobject_cast<QComboBox*>(field);
    tarvelo::TypeOver(combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field),
                      QString::fromStdString(value));
  };
  text("term", loan.term);
  text("rate", loan.rate);
  text("amount", loan.amount);
  text("extraMonthly", loan.extraMonthly);
  text("extraAnnual", loan.extraAnnual);
  QApplication::processEvents();
  auto* amount = window.findChild<QLineEdit*>(QLatin1String(names::kAmount));
  auto* panel = window.findChild<tarvelo::GlancePanel*>();
  int keystroke = 0;
  for (auto _ : state) {
    // The last digit typed over: Backspace, then the next digit.
    for (const auto& [key, typed] :
         {std::pair{int(Qt::Key_Backspace), QString()},
          std::pair{int(Qt::Key_0) + keystroke % 10, QString::number(keystroke % 10)}}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
      QApplication::sendEvent(amount, &press);
    }
    ++keystroke;
    const QStringList before = panel->FigureLines();
    for (int pass = 0; pass < 100 && panel->FigureLines() == before; ++pass)
      QApplication::processEvents();
    panel->repaint();
  }
  if (!panel->isVisible() || panel->FigureLines().value(0) != QLatin1String("mode=schedule"))
    state.SkipWithError("the panel did not follow");
  state.counters["payments"] =
      panel->FigureLines().filter(QStringLiteral("payments=")).value(0).mid(9).toDouble();
  QDir::setCurrent(home);
}
BENCHMARK(BM_WindowKeystrokeToPanel)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);

// What the panel adds to the window's start-up, before the first paint.
void BM_MakePanel(benchmark::State& state) {
  for (auto _ : state) {
    tarvelo::GlancePanel panel;
    benchmark::DoNotOptimize(&panel);
  }
}
BENCHMARK(BM_MakePanel)->Unit(benchmark::kMillisecond);

int ExportCharts(const QString& dir) {
  tarvelo::GlancePanel panel;
  QString error;
  for (int years : {30, 1000}) {
    panel.ShowSchedule(*tarvelo::GlanceAtSchedule(Loan(years)));
    for (const char* type : {"png", "svg"})
      if (!panel.ExportCharts(QStringLiteral("%1/schedule-%2.%3").arg(dir).arg(years).arg(type),
                              &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
      }
  }
  panel.ShowRefinance(*tarvelo::GlanceAtRefinance(Comparison()));
  return panel.ExportCharts(dir + "/refinance.png", &error) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--export=", 9) == 0)
      return ExportCharts(QString::fromLocal8Bit(argv[i] + 9));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
