// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFrame>
#include <QString>

#include "calc/schedule.h"
#include "loanfile/loanfile.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace tarvelo {

class EditCombo;

// The schedule mode's worksheet: term, rate, amount, current balance, extra
// payments and the calculated payment, in five boxes spread over the width.
class ScheduleWorksheet : public QFrame {
  Q_OBJECT
public:
  explicit ScheduleWorksheet(QWidget* parent);

  void FillRateList(const QStringList& rates);
  // The payment for the fields now; a field that does not convert leaves it.
  void CalcPayment(char decimalSep);
  // The current balance follows the amount while it is empty or still the
  // amount last typed.
  void BalanceFollowsAmount();
  // A new loan's fields: 30 years, no amounts; the payment recalculated.
  void Clear(char decimalSep);

  ScheduleInput Fields(bool fullView) const;
  LoanTexts Texts() const;
  // One by one, in file order: assigning the amount raises amountChanged at once.
  void SetTexts(const LoanTexts& texts);

  void Layout();
  // Puts the keyboard focus in the first field, where typing starts.
  void FocusFirstField();

  double CurrentPayment() const { return currentPayment_; }
  const QString& LastAmountText() const { return lastAmountText_; }

signals:
  void termChanged();
  void rateChanged();
  void amountChanged();
  void canadianClicked();

private:
  QGroupBox* termBox_;
  QGroupBox* rateBox_;
  QGroupBox* amountBox_;
  QGroupBox* extraBox_;
  QGroupBox* paymentBox_;
  EditCombo* term_;
  EditCombo* rate_;
  QCheckBox* canadian_;
  QLineEdit* amount_;
  QLineEdit* currentBalance_;
  QLineEdit* extraMonthly_;
  QLineEdit* extraAnnual_;
  QLineEdit* payment_;

  double currentPayment_ = 0;
  QString lastAmountText_;
};

} // namespace tarvelo
