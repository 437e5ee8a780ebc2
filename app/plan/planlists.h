// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QComboBox>
#include <QString>
#include <QVariant>

#include <algorithm>

#include "calc/costs.h"
#include "calc/plan.h"

class QLabel;
class QLineEdit;

namespace tarvelo {

// The plan window's lists: every value of one enum, each entry carrying its
// value in the item data.
constexpr PlanEvent::Kind kEventKinds[] = {PlanEvent::Kind::LumpSum, PlanEvent::Kind::RateChange,
                                           PlanEvent::Kind::ExtraChange,
                                           PlanEvent::Kind::PaymentChange};
constexpr MiEnd::Kind kMiEnds[] = {MiEnd::Automatic78, MiEnd::Request80, MiEnd::Never,
                                   MiEnd::AfterPayments};

QString FrequencyText(Frequency f);
QString RoundingText(Rounding r);
QString MiEndText(MiEnd::Kind kind);
QString DayCountText(DayCount count);

template <typename T, size_t N, typename Text>
QComboBox* ListOf(QWidget* parent, const char* name, const QString& spoken, const T (&all)[N],
                  Text text) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  combo->setAccessibleName(spoken);
  for (const T& value : all)
    combo->addItem(text(value), QVariant::fromValue(int(value)));
  return combo;
}

// Shows the entry of `value`.
// A form's label whose access key goes to `field`.
QLabel* Buddy(const QString& text, QWidget* field);
// A line of text with its object name and the name a screen reader speaks.
QLineEdit* LineField(QWidget* parent, const char* name, const QString& spoken);

inline void Select(QComboBox* combo, int value) {
  combo->setCurrentIndex(std::max(0, combo->findData(value)));
}

} // namespace tarvelo
