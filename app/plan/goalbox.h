// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFutureWatcher>
#include <QGroupBox>

#include <atomic>
#include <memory>

#include "calc/compare.h"
#include "calc/goal.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo {

class DateField;

// Goal-seek on one scenario: the goal and its inputs, Solve, the answer in
// words, and Apply for an answer that becomes an event or a loan field. A
// solve runs off the event loop; its answer shows when it is ready. While it
// runs the Solve button cancels it; the box never waits for it when it goes.
class GoalBox : public QGroupBox {
  Q_OBJECT
public:
  // The goals in the order of the list (one enum with scripted runs).
  using Goal = GoalKind;
  static constexpr Goal ExtraMonthly = GoalKind::ExtraToPayOffBy;
  static constexpr Goal LumpSum = GoalKind::LumpSumToPayOffBy;
  static constexpr Goal LargestLoan = GoalKind::LargestLoan;
  static constexpr Goal RateForPayment = GoalKind::RateForPayment;
  static constexpr Goal TermUnderCap = GoalKind::TermForPaymentCap;

  explicit GoalBox(QWidget* parent = nullptr);
  ~GoalBox() override;

  // The scenario the next Solve works on; an answer shown is then out of date.
  void SetScenario(const Scenario& scenario);
  // Starts a solve, or cancels the one running.
  void Solve();
  void Cancel();
  bool Solving() const { return watcher_.isRunning(); }
  // Blocks until the running solve is done and its answer shown.
  void WaitForAnswer();

  Goal CurrentGoal() const;
  const GoalAnswer& Answer() const { return answer_; }
  QString AnswerText() const;

signals:
  // Apply: the goal's answer, and for a lump sum the date it is paid on.
  void applyRequested(tarvelo::GoalKind goal, double value, tarvelo::Date date);

private:
  void ShowInputs();
  void ShowAnswer();
  void Forget();
  void ShowSolving(bool solving);
  void ShowText(const QString& text); // the answer line, read out when it changes

  Scenario scenario_;
  GoalAnswer answer_;
  Goal solved_ = ExtraMonthly;
  Date lumpDate_;
  QString readAs_;           // how an amount typed otherwise was read, told with the answer
  bool stale_ = false;       // the scenario changed while a solve ran
  bool datesChosen_ = false; // by the user; until then they follow the scenario
  QFutureWatcher<GoalAnswer> watcher_;
  // Raised to stop the running solve; each solve has its own, which the
  // worker keeps alive after the box is gone.
  std::shared_ptr<std::atomic<bool>> cancel_;
  QComboBox* goal_;
  DateField* debtFreeBy_;
  DateField* lumpOn_;
  QLineEdit* amount_;
  QLabel* amountLabel_;
  QLabel* debtFreeLabel_;
  QLabel* lumpLabel_;
  QPushButton* solve_;
  QPushButton* apply_;
  QLabel* answerLabel_;
};

} // namespace tarvelo
