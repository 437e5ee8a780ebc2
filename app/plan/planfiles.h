// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

class QWidget;

namespace tarvelo {

class Platform;
class PlanHistory;

// The plan file behind a plan window: opening one (an edit to undo), saving
// every scenario to it, the window's caption (the file's name, "[*]" while
// unsaved) and the question before unsaved work goes.
class PlanFiles : public QObject {
  Q_OBJECT
public:
  PlanFiles(QWidget& window, PlanHistory& history, Platform& platform);

  // Reads `file` as the plan, an edit to undo like any other; false, once
  // told, when it cannot.
  bool Open(const QString& file);
  void OpenChosen();
  // Asks for a name (a name without a suffix gets ".loanplan"); false when
  // nothing was saved.
  bool Save();
  // True when there is nothing unsaved, or once the user saved or discarded
  // it; false when the user cancelled or the save failed.
  bool SettleUnsaved();
  const QString& File() const { return file_; }

signals:
  // A plan file was opened or saved.
  void fileUsed(const QString& file);

private:
  void UpdateCaption();
  // `file` holds the document now.
  void Used(const QString& file);

  QWidget& window_;
  PlanHistory& history_;
  Platform& platform_;
  QString file_;
};

} // namespace tarvelo
