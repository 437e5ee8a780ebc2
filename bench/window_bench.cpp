// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke in a number field of the real window, with and without what the
// window tells beside it (the read-back warning; the stale-page bar watching a
// computed page): the telling must add less than 1 us to a keystroke.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/desktop/desktopplatform.h"
#include "app/desktop/objectnames.h"
#include "app/mainwindow.h"
#include "app/worksheets/readbackcue.h"

using tarvelo::MainWindow;

namespace names = tarvelo::names;

namespace {

// How the warning reads a text, alone: what each keystroke adds.
void BM_ReadBackNote(benchmark::State& state) {
  const QString text = state.range(0) ? QStringLiteral("250,000") : QStringLiteral("250000.00");
  for (auto _ : state) {
    const QString note = tarvelo::ReadBackNote(
        tarvelo::ReadFieldText(text, tarvelo::ReadRule::Real, '.'), tarvelo::ReadRule::Real, '.');
    benchmark::DoNotOptimize(note);
  }
}
BENCHMARK(BM_ReadBackNote)->Arg(0)->Arg(1)->ArgName("fallback");

// Two keystrokes in `amount` (typing a digit, then Backspace) through the
// window: its payment, the current balance following, the warning and, with
// a computed page shown, the bar's comparison (the bar staying shown).
void BM_AmountKeystrokes(benchmark::State& state) {
  QTemporaryDir dir;
  const QString home = QDir::currentPath();
  QDir::setCurrent(dir.path());
  {
    MainWindow window(&tarvelo::TheDesktopPlatform());
    auto* amount = window.findChild<QLineEdit*>(QLatin1String(names::kAmount));
    amount->setText(QStringLiteral("250000"));
    if (state.range(0)) {
      // A computed page, then an input changed: the bar shows for the whole run.
      window.findChild<QToolButton*>(QLatin1String(names::kToolButton8))->click();
      amount->setText(QStringLiteral("250001"));
    }
    for (auto _ : state) {
      amount->insert(QStringLiteral("1"));
      amount->backspace();
    }
  }
  QDir::setCurrent(home);
}
BENCHMARK(BM_AmountKeystrokes)->Arg(0)->Arg(1)->ArgName("page");

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
