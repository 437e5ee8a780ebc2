// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

#include <optional>

#include "calc/compare.h"
#include "plan/plandocument.h"

class QPrinter;
class QWidget;

namespace tarvelo {

class Platform;

// What a plan window shows: the document, the scenario shown worked out and
// the comparison, or why each is missing.
struct ShownPlan {
  PlanDocument document;
  std::optional<PlanDocument::Worked> worked;
  std::optional<Comparison> comparison;
  QString planProblem, compareProblem;
};

// The plan window's CSV exports and printing, of what is shown: allowed by
// whether there is a schedule or a comparison, told why not otherwise.
class PlanOutputs : public QObject {
  Q_OBJECT
public:
  // `planFile`: the plan's file, empty while it has none.
  PlanOutputs(QWidget& window, const ShownPlan& shown, const QString& planFile, Platform& platform);

  void ExportSchedule();
  void PrintSchedule();
  void ExportComparison();
  void PrintComparison();

private:
  bool HasSchedule(const QString& title);
  bool HasComparison();
  // The print dialog's first choice of name: `suffix` to the plan's name.
  void NameTheJob(QPrinter& printer, const QString& suffix) const;

  QWidget& window_;
  const ShownPlan& shown_;
  const QString& planFile_;
  Platform& platform_;
};

} // namespace tarvelo
