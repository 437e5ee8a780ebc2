// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QUndoStack>

#include <functional>

#include "plan/plandocument.h"

namespace tarvelo {

// One edit of the document, as the plan window's parts hand it on.
using PlanEdit = std::function<PlanDocument::Refusal(PlanDocument&)>;
// Makes `edit` a step named `what`, telling a refusal; true when it was made.
using MakeEdit = std::function<bool(const PlanEdit& edit, const QString& what)>;

// The plan document with undo: every edit is one step that keeps the whole
// document before and after it (a few scenarios are small), so undo never
// has to know what an edit did. Clean while it matches the file last saved.
class PlanHistory : public QUndoStack {
  Q_OBJECT
public:
  PlanHistory(PlanDocument document, QObject* parent = nullptr);

  const PlanDocument& Document() const { return document_; }
  // Makes `edit` on a copy; a step named `what` when it is made, the problem
  // (and nothing done) when it is refused, nothing when nothing changed.
  PlanDocument::Refusal Edit(const std::function<PlanDocument::Refusal(PlanDocument&)>& edit,
                             const QString& what);
  // The document shown, not an edit (choosing a scenario's tab).
  void Show(PlanDocument document);

signals:
  void documentChanged();

private:
  PlanDocument document_;
};

} // namespace tarvelo
