// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include "app/plan/planhistory.h"
#include "plan/fields.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tarvelo {

// The plan window's typed numbers. A field is read as typed or, failing
// that, as what it most plausibly means, which is used and told on a line
// with its own Undo; a refusal of a field goes once the field holds a number
// it takes.
class NumberFields : public QObject {
  Q_OBJECT
public:
  NumberFields(PlanHistory& history, MakeEdit edit, QWidget* parent);

  void Watch(QLineEdit* field, PlanField which);
  // The told line and its Undo, for the window's layout.
  QHBoxLayout* ToldRow() const { return toldRow_; }
  QPushButton* UndoReading() const { return undoReading_; }
  // A reading told is about the edit before the document changed.
  void ClearTold();
  // Any edit, made or refused, ends the watch on the field refused before.
  void ForgetRefused() { refusedField_ = nullptr; }

signals:
  // The field refused now holds a number it takes.
  void refusalMended();
  // A text read otherwise came to the number already kept: shown as that number.
  void showAgain();

private:
  void Finished(QLineEdit* field, PlanField which);

  PlanHistory& history_;
  MakeEdit edit_;
  QLineEdit* refusedField_ = nullptr;
  QLabel* told_;
  QPushButton* undoReading_;
  QHBoxLayout* toldRow_;
};

} // namespace tarvelo
