// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/planhistory.h"

#include "planfile/planfile.h"

namespace tarvelo {

// Each step keeps whole documents. QUndoStack::push calls redo, so pushing a step is also what
// shows the edited document.
class PlanStep : public QUndoCommand {
public:
  PlanStep(PlanHistory& history, PlanDocument before, PlanDocument after, const QString& text)
      : QUndoCommand(text), history_(history), before_(std::move(before)),
        after_(std::move(after)) {}
  void redo() override { history_.Show(after_); }
  void undo() override { history_.Show(before_); }

private:
  PlanHistory& history_;
  PlanDocument before_, after_;
};

PlanHistory::PlanHistory(PlanDocument document, QObject* parent)
    : QUndoStack(parent), document_(std::move(document)) {}

PlanDocument::Refusal
PlanHistory::Edit(const std::function<PlanDocument::Refusal(PlanDocument&)>& edit,
                  const QString& what) {
  PlanDocument next = document_;
  // The edit works on a copy. A refusal returns before any step is pushed, so document_ is
  // untouched.
  if (auto problem = edit(next))
    return problem;
  // Saved bytes are the plainest test of "nothing changed".
  if (FormatPlanFile(next) == FormatPlanFile(document_))
    return std::nullopt;
  // Pushing runs redo, which calls Show with the new document and emits documentChanged.
  push(new PlanStep(*this, document_, std::move(next), what));
  return std::nullopt;
}

// Show also serves undo and redo. Called directly, it changes the document without adding a step
// or touching the clean state.
void PlanHistory::Show(PlanDocument document) {
  document_ = std::move(document);
  emit documentChanged();
}

} // namespace tarvelo
