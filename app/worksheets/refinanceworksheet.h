// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFrame>

#include <vector>

#include "calc/refinance.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tarvelo {

class EditCombo;

// The refinance mode's worksheet: the original loan in the first row, the new
// loan in the second, each under a centred heading.
class RefinanceWorksheet : public QFrame {
  Q_OBJECT
public:
  explicit RefinanceWorksheet(QWidget* parent);

  void FillRateLists(const QStringList& rates);
  // Payments made: 0 up to the original term's months, showing 0.
  void FillPaymentsMade();
  // After the original term changed: 1 up to its months, text emptied.
  void PaymentsMadeFollowTerm();
  // The original and the new loan's payments; a field that does not convert leaves them.
  void CalcOriginalPayment(char decimalSep);
  void CalcNewPayment(char decimalSep);
  // The hidden length follows the new term; throws Failure when that is no whole number.
  void LengthFollowsNewTerm();

  RefinanceFields Fields() const;

  void Layout();
  // Puts the keyboard focus in the first field, where typing starts.
  void FocusFirstField();

signals:
  void originalTermChanged();
  void originalRateChanged();
  void originalAmountChanged();
  void paymentsMadeChanged();
  void newTermChanged();
  void newRateChanged();
  void newAmountChanged();
  void originalCanadianClicked();
  void newCanadianClicked();

private:
  QLabel* originalHeading_;
  QLabel* newHeading_;
  std::vector<QWidget*> originalRow_;
  std::vector<QWidget*> newRow_;
  EditCombo* originalTerm_;
  EditCombo* originalRate_;
  QCheckBox* originalCanadian_;
  QLineEdit* originalAmount_;
  QLineEdit* originalPayment_;
  QLineEdit* originalPmi_;
  EditCombo* paymentsMade_;
  EditCombo* newTerm_;
  EditCombo* newRate_;
  QCheckBox* newCanadian_;
  QLineEdit* newAmount_;
  QLineEdit* newPayment_;
  QLineEdit* newPmi_;
  QLineEdit* downPayment_;
  QLineEdit* closingCost_;
  EditCombo* newLength_;
};

} // namespace tarvelo
