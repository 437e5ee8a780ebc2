// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/planfiles.h"

#include <QFileInfo>
#include <QWidget>

#include "app/desktop/commandguard.h"
#include "app/desktop/platform.h"
#include "app/plan/planhistory.h"
#include "planfile/planfile.h"

namespace tarvelo {

// The window is the parent, so this goes with it. The caption follows the undo stack's clean
// state.
PlanFiles::PlanFiles(QWidget& window, PlanHistory& history, Platform& platform)
    : QObject(&window), window_(window), history_(history), platform_(platform) {
  connect(&history_, &QUndoStack::cleanChanged, this, &PlanFiles::UpdateCaption);
  UpdateCaption();
}

void PlanFiles::UpdateCaption() {
  const QString name = file_.isEmpty() ? tr("Untitled") : QFileInfo(file_).fileName();
  // Qt replaces "[*]" with a modified mark only while setWindowModified is true.
  window_.setWindowTitle(tr("%1[*] - Loan Plan").arg(name));
  window_.setWindowModified(!history_.isClean());
}

void PlanFiles::Used(const QString& file) {
  file_ = file;
  // setClean marks the current step as saved. Undoing or redoing away from it makes the window
  // unsaved again.
  history_.setClean();
  UpdateCaption();
  emit fileUsed(file);
}

bool PlanFiles::Open(const QString& file) {
  PlanDocument read;
  QString reason;
  // The file is read into a separate document, so a failed read leaves the plan untouched.
  if (!ReadPlanFile(file, read, &reason)) {
    platform_.ShowError(&window_, tr("Open Plan"), FileFailureText(FileAction::Open, file, reason));
    return false;
  }
  // The whole document is replaced as one edit, which undo can reverse. A file identical to the
  // current plan adds no step.
  history_.Edit(
      [&](PlanDocument& d) {
        d = read;
        return std::nullopt;
      },
      tr("Open Plan"));
  Used(file);
  return true;
}

void PlanFiles::OpenChosen() {
  if (const std::optional<QString> file =
          platform_.GetFileName(&window_, Platform::FileKind::OpenPlan, file_))
    Open(*file);
}

bool PlanFiles::Save() {
  // Every save asks for a name; the current file is only offered as the default.
  const std::optional<QString> chosen =
      platform_.GetFileName(&window_, Platform::FileKind::SavePlan, file_);
  if (!chosen)
    return false;
  // A name typed without a suffix is still found by the file type's pattern.
  QString file = *chosen;
  // "plan" becomes "plan.loanplan". "plan.txt" is kept as it is.
  if (QFileInfo(file).suffix().isEmpty())
    file += QStringLiteral(".loanplan");
  QString reason;
  if (!WritePlanFile(file, history_.Document(), &reason)) {
    platform_.ShowError(&window_, tr("Save Plan"), FileFailureText(FileAction::Save, file, reason));
    return false;
  }
  Used(file);
  return true;
}

bool PlanFiles::SettleUnsaved() {
  if (history_.isClean())
    return true;
  switch (platform_.AskSaveChanges(&window_, file_.isEmpty() ? tr("Untitled") : file_)) {
  case Platform::SaveChoice::Save:
    // A failed or cancelled save returns false, so nothing unsaved is dropped.
    return Save();
  case Platform::SaveChoice::Discard:
    return true;
  case Platform::SaveChoice::Cancel:
    break;
  }
  return false;
}

} // namespace tarvelo
