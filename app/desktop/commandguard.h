// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a window command runs: the calculation's own failure ends it quietly,
// anything else is logged and the window stays usable; failures worth telling
// go to the error box.
#include <QString>

#include <exception>

#include "calc/failure.h"
#include "report/reportfile.h"

class QWidget;

namespace tarvelo {

// The application's title: the program file's name up to its first full stop,
// first letter upper case, the rest lower case ("/usr/bin/tarvelo" -> "Tarvelo").
QString ApplicationTitle(const QString& programFile);

// The error box's text: the failure's message with a full stop added when it
// does not end in one.
QString ErrorBoxMessage(const QString& failureMessage);

class Platform;

// Logs an exception no command expects (a programming error, not bad input).
void LogUnexpected(const char* what);

// Runs a command's steps; a Failure ends them quietly, keeping what was done.
template <class Steps> void Quietly(Steps steps) {
  try {
    steps();
  } catch (const Failure&) {
  } catch (const std::exception& unexpected) {
    LogUnexpected(unexpected.what());
  } catch (...) {
    LogUnexpected("an exception of unknown type");
  }
}

// The error box with the application's name as its title.
void ShowFailure(Platform& platform, QWidget* owner, const QString& message);
// What was being done with a file that failed.
enum class FileAction { Open, Save, Write };

// The sentence for a file that could not be written or read: its name and
// the system's reason.
QString FileFailureText(FileAction action, const QString& file, const QString& reason);
// The error box with that sentence.
void ShowFileFailure(Platform& platform, QWidget* owner, FileAction action, const QString& file,
                     const QString& reason);

// As Quietly, except that a report page that cannot be written is told in the
// error box: a failed calculation still ends quietly.
template <class Steps> void QuietlyTellingFiles(Platform& platform, QWidget* owner, Steps steps) {
  Quietly([&] {
    try {
      steps();
    } catch (const FileFailure& failure) {
      ShowFileFailure(platform, owner, FileAction::Write, QString::fromLocal8Bit(failure.File()),
                      QString::fromLocal8Bit(failure.Reason()));
    }
  });
}

} // namespace tarvelo
