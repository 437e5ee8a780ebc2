// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted runs for the tests: in-process on a window never shown, or the
// built program itself.
#pragma once
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <sstream>
#include <variant>
#include <vector>

#include "app/mainwindow.h"
#include "app/scripted/batch.h"
#include "app/scripted/batchplatform.h"
#include "app/scripted/cli.h"

namespace testsupport {

struct Outcome {
  int status = -1; // -1: the program did not end normally
  QByteArray out;
  QByteArray err;
};

inline std::vector<tarvelo::Step> StepsOf(const QStringList& arguments) {
  const auto parsed = tarvelo::ParseCommandLine(QStringList{"--batch"} + arguments);
  if (const auto* error = std::get_if<QString>(&parsed))
    qFatal("bad steps: %s", qPrintable(*error));
  return std::get<tarvelo::CommandLine>(parsed).steps;
}

// A scripted run in-process, in the working directory, on a window never
// shown; `keep` receives the window when the test looks at it afterwards.
inline Outcome RunInProcess(const QStringList& arguments,
                            std::unique_ptr<tarvelo::MainWindow>* keep = nullptr) {
  std::ostringstream out, err;
  tarvelo::BatchPlatform platform(err);
  auto window = std::make_unique<tarvelo::MainWindow>(&platform);
  Outcome outcome;
  outcome.status = tarvelo::RunBatch(*window, platform, StepsOf(arguments), out, err);
  outcome.out = QByteArray::fromStdString(out.str());
  outcome.err = QByteArray::fromStdString(err.str());
  if (keep)
    *keep = std::move(window);
  return outcome;
}

// The program's environment: a runtime directory of its own, as a desktop
// session gives, so the toolkit has no complaint to print.
inline QProcessEnvironment SessionEnvironment() {
  static QTemporaryDir runtime;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  return environment;
}

// The built program, run in `dir`; killed (status -1) after `limitMs`.
inline Outcome RunProgram(const QStringList& arguments, const QString& dir,
                          const QProcessEnvironment& environment = SessionEnvironment(),
                          int limitMs = 60000) {
  QProcess process;
  process.setWorkingDirectory(dir);
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TARVELO_BINARY), arguments);
  Outcome outcome;
  if (!process.waitForFinished(limitMs)) {
    process.kill();
    process.waitForFinished();
    return outcome;
  }
  outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  outcome.out = process.readAllStandardOutput();
  outcome.err = process.readAllStandardError();
  return outcome;
}

} // namespace testsupport
