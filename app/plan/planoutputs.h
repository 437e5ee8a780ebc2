// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

#include <optional>

#include "calc/compare.h"
#include "plan/plandocument.h"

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
  PlanOutputs(QWidget& window, const ShownPlan& shown, Platform& platform);

  void ExportSchedule();
  void PrintSchedule();
  void ExportComparison();
  void PrintComparison();

private:
  bool HasSchedule(const QString& title);
  bool HasComparison();

  QWidget& window_;
  const ShownPlan& shown_;
  Platform& platform_;
};

} // namespace tarvelo
