// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <iosfwd>
#include <vector>

#include "app/scripted/batchplatform.h"
#include "app/scripted/cli.h"

class QLineEdit;

namespace tarvelo {

class MainWindow;

// Runs `steps` in order through the window's own controls, as a user would.
// `window` must have been made with `platform`. --get lines go to `out`.
// Returns the exit status: 0, or kExitStepFailed when a --choose names an
// entry its list lacks (reported on `err`; the later steps do not run).
int RunBatch(MainWindow& window, BatchPlatform& platform, const std::vector<Step>& steps,
             std::ostream& out, std::ostream& err);

// Types `text` over the whole text of a line edit, one keystroke per
// character (an empty text erases it with Backspace).
void TypeOver(QLineEdit* edit, const QString& text);

} // namespace tarvelo
