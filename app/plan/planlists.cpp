// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/planlists.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace tarvelo {

// These texts are translated in the "PlanWindow" context, so they share translations with the plan
// window. A value outside the enum gives an empty string.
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
  case Frequency::BiweeklyFromMonthly:
    // Both "from monthly" kinds spell out the scaling of the monthly payment in their text.
    return QCoreApplication::translate("PlanWindow", "Biweekly from monthly (× 12 / 26)");
  case Frequency::WeeklyFromMonthly:
    return QCoreApplication::translate("PlanWindow", "Weekly from monthly (× 12 / 52)");
  }
  return {};
}

// The three lender entries round to the cent and differ only in how halves and remainders go.
// "Exact" is the one entry that does not name the cent.
QString RoundingText(Rounding r) {
  switch (r) {
  case Rounding::Lender:
    return QCoreApplication::translate("PlanWindow",
                                       "As lenders do (to the cent, half away from zero)");
  case Rounding::LenderHalfEven:
    return QCoreApplication::translate("PlanWindow", "As lenders do (to the cent, half to even)");
  case Rounding::LenderDown:
    return QCoreApplication::translate("PlanWindow", "As lenders do (to the cent, down)");
  case Rounding::Exact:
    return QCoreApplication::translate("PlanWindow", "Exact");
  }
  return {};
}

// Each entry names the day count rule in its text, such as "30-day months / 360"; a value outside
// the enum gives an empty string.
QString DayCountText(DayCount count) {
  switch (count) {
  case DayCount::Actual365:
    return QCoreApplication::translate("PlanWindow", "Actual days / 365");
  case DayCount::Actual360:
    return QCoreApplication::translate("PlanWindow", "Actual days / 360");
  case DayCount::Thirty360:
    return QCoreApplication::translate("PlanWindow", "30-day months / 360");
  }
  return {};
}

// The texts name the percent or the payment count at which mortgage insurance ends, as the enum
// value says.
QString MiEndText(MiEnd::Kind kind) {
  switch (kind) {
  case MiEnd::Automatic78:
    return QCoreApplication::translate("PlanWindow", "At 78 % on the schedule in effect");
  case MiEnd::Request80:
    return QCoreApplication::translate("PlanWindow", "At 80 % on request");
  case MiEnd::Never:
    return QCoreApplication::translate("PlanWindow", "Never");
  case MiEnd::AfterPayments:
    return QCoreApplication::translate("PlanWindow", "After a number of payments");
  }
  return {};
}

// The label takes the field's parent, so the field must have its parent already. Without one, the
// label has no parent either.
QLabel* Buddy(const QString& text, QWidget* field) {
  auto* label = new QLabel(text, field->parentWidget());
  label->setBuddy(field);
  return label;
}

// The object name is set from a Latin-1 literal, and the spoken name is what screen readers
// announce.
QLineEdit* LineField(QWidget* parent, const char* name, const QString& spoken) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(name));
  field->setAccessibleName(spoken);
  return field;
}

} // namespace tarvelo
