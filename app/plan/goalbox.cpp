// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/goalbox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <utility>

#include "app/plan/problemtext.h"
#include "app/plan/regionfigures.h"
#include "app/widgets/datefield.h"
#include "app/widgets/fieldtext.h"
#include "calc/failure.h"

namespace tarvelo {

namespace {

QDate ToQDate(const Date& d) {
  return QDate(d.year, d.month, d.day);
}
Date FromQDate(const QDate& d) {
  return {d.year(), d.month(), d.day()};
}

DateField* NamedDateField(QWidget* parent, const char* name, const QString& spoken) {
  auto* field = new DateField(parent);
  field->setObjectName(QLatin1String(name));
  field->setAccessibleName(spoken);
  return field;
}

} // namespace

GoalBox::GoalBox(QWidget* parent) : QGroupBox(tr("Goal"), parent) {
  setObjectName(QStringLiteral("planGoal"));
  goal_ = new QComboBox(this);
  goal_->setObjectName(QStringLiteral("planGoalKind"));
  goal_->setAccessibleName(tr("Goal to solve for"));
  // The entries follow the GoalKind order, because CurrentGoal casts the current index straight to
  // a Goal; adding or reordering an entry here means changing the enum the same way.
  goal_->addItems({tr("Extra each payment to be debt-free by a date"),
                   tr("Lump sum on a date to be debt-free by a date"),
                   tr("Largest loan for a monthly budget"), tr("Rate for a payment"),
                   tr("Shortest term under a payment cap")});
  debtFreeBy_ = NamedDateField(this, "planGoalBy", tr("Debt-free by"));
  lumpOn_ = NamedDateField(this, "planGoalLumpDate", tr("Lump sum paid on"));
  amount_ = new QLineEdit(this);
  amount_->setObjectName(QStringLiteral("planGoalAmount"));
  amount_->setAccessibleName(tr("Goal amount"));
  solve_ = new QPushButton(tr("&Solve"), this);
  solve_->setObjectName(QStringLiteral("planGoalSolve"));
  solve_->setAccessibleName(tr("Solve the goal"));
  apply_ = new QPushButton(tr("&Apply"), this);
  apply_->setObjectName(QStringLiteral("planGoalApply"));
  apply_->setAccessibleName(tr("Apply the answer"));
  // Apply starts disabled, and ShowAnswer is the only place that enables it, once a solve gives an
  // answer worth applying.
  apply_->setEnabled(false);
  answerLabel_ = new QLabel(this);
  answerLabel_->setObjectName(QStringLiteral("planGoalAnswer"));
  answerLabel_->setWordWrap(true);
  answerLabel_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  answerLabel_->setAccessibleName(tr("No answer yet"));

  auto* form = new QFormLayout(this);
  form->addRow(tr("&Goal:"), goal_);
  debtFreeLabel_ = new QLabel(tr("Debt-free &by:"), this);
  debtFreeLabel_->setBuddy(debtFreeBy_);
  form->addRow(debtFreeLabel_, debtFreeBy_->WithNote());
  lumpLabel_ = new QLabel(tr("Lump sum &on:"), this);
  lumpLabel_->setBuddy(lumpOn_);
  form->addRow(lumpLabel_, lumpOn_->WithNote());
  amountLabel_ = new QLabel(this);
  amountLabel_->setBuddy(amount_);
  form->addRow(amountLabel_, amount_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(solve_);
  buttons->addWidget(apply_);
  buttons->addStretch();
  form->addRow(buttons);
  form->addRow(answerLabel_);

  // A new goal needs other inputs, and an answer to the old goal must not stay applicable.
  connect(goal_, &QComboBox::currentIndexChanged, this, [this] {
    ShowInputs();
    Forget();
  });
  // Only changes that reach these fields as signals count as the user's choice. SetScenario blocks
  // the signals while it sets its starting dates, so those do not set the flag.
  for (DateField* field : {debtFreeBy_, lumpOn_})
    connect(field, &DateField::dateChanged, this, [this] { datesChosen_ = true; });
  connect(solve_, &QPushButton::clicked, this, &GoalBox::Solve);
  // Return starts a solve but never cancels one. The Solve button does both.
  connect(amount_, &QLineEdit::returnPressed, this, [this] {
    if (!Solving())
      Solve();
  });
  // The handler runs on the box's thread once the worker returns, whether it finished, was
  // cancelled or became stale.
  connect(&watcher_, &QFutureWatcher<GoalAnswer>::finished, this, [this] {
    ShowSolving(false);
    // An answer for a scenario since edited would be applied to the wrong
    // one; a cancelled solve has none.
    const bool cancelled = cancel_ && cancel_->load();
    // std::exchange reads stale_ and clears it in one step, so the next solve starts fresh. The
    // result is read only when the answer is neither stale nor cancelled.
    if (std::exchange(stale_, false) || cancelled) {
      Forget();
      if (cancelled)
        ShowText(tr("Cancelled."));
      return;
    }
    answer_ = watcher_.result();
    ShowAnswer();
  });
  // The emit uses solved_ and lumpDate_, which were captured when the solve started. The answer
  // and the date sent therefore match even if the date fields were changed since.
  connect(apply_, &QPushButton::clicked, this, [this] {
    if (answer_.value)
      emit applyRequested(solved_, *answer_.value, lumpDate_);
  });
  ShowInputs();
}

// The destructor does not wait for the worker. Raising the flag asks it to stop, and the lambda's
// own shared_ptr keeps the flag alive until the worker returns.
GoalBox::~GoalBox() {
  // The worker holds its own copy of the scenario and of the flag.
  if (cancel_)
    cancel_->store(true);
}

// Cancel only raises the flag. The watcher's finished handler then clears the answer and shows
// "Cancelled.".
void GoalBox::Cancel() {
  if (Solving() && cancel_)
    cancel_->store(true);
}

// While a solve runs, the same button cancels it, so its text and spoken name change with it.
void GoalBox::ShowSolving(bool solving) {
  solve_->setText(solving ? tr("Ca&ncel") : tr("&Solve"));
  solve_->setAccessibleName(solving ? tr("Cancel the solve") : tr("Solve the goal"));
}

void GoalBox::ShowText(const QString& text) {
  // Screen readers hear the new answer ("Solving…" too) without moving to it.
  ShowAndSay(answerLabel_, text, tr("No answer yet"));
}

GoalBox::Goal GoalBox::CurrentGoal() const {
  // An index of -1 (no current item) becomes the first goal.
  return Goal(std::max(0, goal_->currentIndex()));
}

void GoalBox::ShowInputs() {
  const Goal goal = CurrentGoal();
  // Extra each payment and lump sum need a debt-free date; a lump sum also needs its payment date;
  // the other three goals need an amount.
  debtFreeBy_->setVisible(goal == ExtraMonthly || goal == LumpSum);
  // isVisibleTo(this) reads the field's own visibility relative to the box, so the result holds
  // even while the box itself is hidden.
  debtFreeLabel_->setVisible(debtFreeBy_->isVisibleTo(this));
  lumpOn_->setVisible(goal == LumpSum);
  lumpLabel_->setVisible(goal == LumpSum);
  const bool amount = goal != ExtraMonthly && goal != LumpSum;
  amount_->setVisible(amount);
  amountLabel_->setVisible(amount);
  amountLabel_->setText(goal == LargestLoan      ? tr("Monthly &budget:")
                        : goal == RateForPayment ? tr("Target &payment:")
                                                 : tr("Payment ca&p:"));
  // The spoken name comes from the label: "Monthly &budget:" loses its '&' and chopped(1) drops
  // the colon, giving "Monthly budget".
  amount_->setAccessibleName(amountLabel_->text().remove(QLatin1Char('&')).chopped(1));
}

void GoalBox::SetScenario(const Scenario& scenario) {
  // stale_ has to be set before Cancel. The finished handler then discards the running solve's
  // answer, because it was worked out for the scenario being replaced.
  stale_ = Solving();
  Cancel();
  scenario_ = scenario;
  // Until the user picks a date, the dates follow each scenario set. An invalid first payment date
  // leaves them as they are.
  if (!datesChosen_ && scenario.plan.firstPayment.IsValid()) {
    // Dates to start from, for the plan shown (one opened from a file too):
    // ten years sooner than the term, a lump sum in a year.
    const QSignalBlocker by(debtFreeBy_), on(lumpOn_);
    const Date start = scenario.plan.firstPayment;
    // For a 360-month term the date is 240 months after the first payment. For a 60-month term, 60
    // − 120 is negative, so max gives 12 months.
    debtFreeBy_->setDate(
        ToQDate(start.AddMonths(std::max(12, scenario.plan.loan.termMonths - 120))));
    lumpOn_->setDate(ToQDate(start.AddMonths(12)));
  }
  // While the worker is still running after Cancel, Forget is left to the finished handler, which
  // sees stale_.
  if (!Solving())
    Forget();
}

void GoalBox::Forget() {
  answer_ = {};
  apply_->setEnabled(false);
  ShowText({});
}

void GoalBox::Solve() {
  // Solve doubles as cancel, so a second press of the button stops the running solve.
  if (Solving())
    return Cancel();
  const Goal goal = CurrentGoal();
  double amount = 0;
  readAs_.clear();
  // The amount is read only when the goal shows the field. Otherwise it stays 0, which the date
  // goals do not use.
  if (amount_->isVisibleTo(this)) {
    std::optional<double> typed = ReadNumberText(amount_->text());
    // The plan window's rule for a number typed otherwise ("$1,100"): used,
    // shown in the field, and told with the answer.
    if (const auto read = ReadTypedOtherwise(amount_->accessibleName(), amount_->text(), false)) {
      typed = ReadNumberText(read->meant);
      readAs_ = read->told;
      amount_->setText(read->meant);
    }
    amount = typed.value_or(0);
    // Text that cannot be read becomes 0 through value_or. This check refuses it, along with zero,
    // negatives and amounts above kMaxPlanAmount.
    if (amount <= 0 || amount > kMaxPlanAmount) {
      answer_ = {};
      ShowText(tr("Type the amount as a number above 0."));
      apply_->setEnabled(false);
      return;
    }
  }
  // Only the date fields this goal shows are checked. Any of them that does not hold a whole typed
  // date stops the solve.
  for (DateField* field : {debtFreeBy_, lumpOn_})
    if (field->isVisibleTo(this) && !field->ReadTyped()) {
      answer_ = {};
      ShowText(tr("Type the date whole first."));
      apply_->setEnabled(false);
      return;
    }
  // The goal and lump sum date are captured now, so ShowAnswer and Apply describe this solve, not
  // what the inputs say later.
  solved_ = goal;
  lumpDate_ = FromQDate(lumpOn_->date());
  const Date by = FromQDate(debtFreeBy_->date());
  // The worker gets its own copy of the scenario, so SetScenario can replace scenario_ while the
  // solve runs.
  const Scenario s = scenario_;
  ShowText(tr("Solving…"));
  apply_->setEnabled(false);
  // Each solve gets a fresh flag. An earlier worker still running keeps the flag it was given.
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  ShowSolving(true);
  watcher_.setFuture(QtConcurrent::run(
      [s, question = GoalQuestion{goal, lumpDate_, by, amount}, cancel = cancel_]() -> GoalAnswer {
        try {
          return SolveGoal(s.plan, s.costs.owning, question, cancel.get());
        } catch (const Failure& failure) {
          return GoalAnswer{std::nullopt, failure.fault()};
        }
      }));
}

void GoalBox::WaitForAnswer() {
  // This blocks the calling thread until the worker returns.
  watcher_.waitForFinished();
  // The watcher learns of the end from a posted event.
  QCoreApplication::sendPostedEvents(&watcher_);
  QCoreApplication::processEvents();
}

QString GoalBox::AnswerText() const {
  return answerLabel_->text();
}

void GoalBox::ShowAnswer() {
  QString text;
  if (!answer_.value) {
    // With no value, the answer line tells why, from the fault the solve gave.
    text = FaultText(answer_.none);
  } else {
    const double v = *answer_.value;
    // Figures follow the box's locale, not the model's region figures.
    const FigureText figures = RegionFigures(locale());
    const QString money = figures.Money(v);
    switch (solved_) {
    case ExtraMonthly:
      text = tr("Pay %1 more with every payment.").arg(money);
      break;
    case LumpSum:
      text = tr("Pay a lump sum of %1 on %2.").arg(money, QString::fromStdString(lumpDate_.Iso()));
      break;
    case LargestLoan:
      text = tr("The largest loan that fits the budget is %1.").arg(money);
      break;
    case RateForPayment:
      // The rate is shown to three decimals.
      text = tr("At %1 % the payment meets the target.").arg(figures.Number(v, 3));
      break;
    case TermUnderCap:
      // int(v) drops any fraction of a month before it picks the plural.
      text = tr("A term of %n month(s) keeps the payment under the cap.", nullptr, int(v));
      break;
    }
  }
  // How a typed amount was read comes first, so the user learns which number the answer used.
  ShowText(readAs_.isEmpty() ? text : readAs_ + QLatin1Char(' ') + text);
  // Nothing to apply when the goal is met already.
  apply_->setEnabled(answer_.value && (*answer_.value != 0 || solved_ == RateForPayment));
}

} // namespace tarvelo
