// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/planlists.h"

#include <QCoreApplication>

namespace tarvelo {

QString FrequencyText(Frequency f) {
  switch (f) {
  case Frequency::Monthly:
    return QCoreApplication::translate("PlanWindow", "Monthly");
  case Frequency::SemiMonthly:
    return QCoreApplication::translate("PlanWindow", "Semi-monthly");
  case Frequency::Biweekly:
    return QCoreApplication::translate("PlanWindow", "Biweekly");
  case Frequency::Weekly:
    return QCoreApplication::translate("PlanWindow", "Weekly");
  case Frequency::AcceleratedBiweekly:
    return QCoreApplication::translate("PlanWindow", "Accelerated biweekly");
  case Frequency::AcceleratedWeekly:
    return QCoreApplication::translate("PlanWindow", "Accelerated weekly");
  }
  return {};
}

QString RoundingText(Rounding r) {
  return r == Rounding::Lender
             ? QCoreApplication::translate("PlanWindow", "As lenders do (to the cent)")
             : QCoreApplication::translate("PlanWindow", "Exact");
}

QString MiEndText(MiEnd::Kind kind) {
  switch (kind) {
  case MiEnd::Automatic78:
    return QCoreApplication::translate("PlanWindow", "At 78 % on the original schedule");
  case MiEnd::Request80:
    return QCoreApplication::translate("PlanWindow", "At 80 % on request");
  case MiEnd::Never:
    return QCoreApplication::translate("PlanWindow", "Never");
  case MiEnd::AfterPayments:
    return QCoreApplication::translate("PlanWindow", "After a number of payments");
  }
  return {};
}

} // namespace tarvelo
