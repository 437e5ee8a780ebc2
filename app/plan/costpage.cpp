// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/costpage.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "app/plan/numberfields.h"
#include "app/plan/planlists.h"
#include "app/plan/problemtext.h"
#include "app/widgets/datefield.h"
#include "app/widgets/fieldtext.h"

namespace tarvelo {

// Number fields are left to `numbers`. This page sends edits itself only for the insurance end,
// the closing date and the per-diem count.
CostPage::CostPage(const PlanHistory& history, NumberFields& numbers, MakeEdit edit,
                   QWidget* parent)
    : QWidget(parent), history_(history), edit_(std::move(edit)) {
  // The window's own names and captions; the rules are the document's.
  const struct {
    // Each cost field's document field, its object name and its label. Labels are only marked here
    // and translated at tr(c.label) when the row is added.
    PlanField field;
    const char* name;
    const char* label;
  } costs[] = {
      {PlanField::Points, "planPoints", QT_TR_NOOP("&Points (% of the loan):")},
      {PlanField::Prepaid, "planPrepaid", QT_TR_NOOP("Prepaid finance char&ges:")},
      {PlanField::Other, "planOtherCosts", QT_TR_NOOP("&Other closing costs:")},
      {PlanField::Tax, "planTax", QT_TR_NOOP("Property &tax a year:")},
      {PlanField::Insurance, "planInsurance", QT_TR_NOOP("Home i&nsurance a year:")},
      {PlanField::Hoa, "planHoa", QT_TR_NOOP("&HOA dues a month:")},
      {PlanField::Mi, "planMi", QT_TR_NOOP("&Mortgage insurance a month:")},
      {PlanField::MiRate, "planMiRate", QT_TR_NOOP("or its yearly r&ate (%):")},
      {PlanField::HomePrice, "planHomePrice", QT_TR_NOOP("Home p&rice (optional):")},
  };
  auto* form = new QFormLayout(this);
  for (const auto& c : costs) {
    // The field's text comes from FieldText, looked up by the rule key of its document field.
    QLineEdit* field = LineField(this, c.name, FieldText(std::string(RuleOf(c.field).key)));
    // Kept so Fill can write each field's value back.
    fields_.emplace_back(field, c.field);
    form->addRow(Buddy(tr(c.label), field), field);
    // Typing in the field is handled by `numbers`, not by this page.
    numbers.Watch(field, c.field);
  }
  miEnds_ = ListOf(this, "planMiEnds", tr("Mortgage insurance ends"), kMiEnds, MiEndText);
  miPayments_ = new QSpinBox(this);
  miPayments_->setObjectName(QStringLiteral("planMiPayments"));
  miPayments_->setAccessibleName(FieldText("mi-ends"));
  // 0 up to the most rows a plan can have.
  miPayments_->setRange(0, kMaxPlanRows);
  miPayments_->setKeyboardTracking(false);
  auto* miRow = new QHBoxLayout;
  miRow->addWidget(miEnds_, 1);
  miRow->addWidget(miPayments_);
  auto* miLabel = new QLabel(tr("&When insurance ends:"), this);
  miLabel->setBuddy(miEnds_);
  form->addRow(miLabel, miRow);
  const auto setMiEnds = [this] {
    // Both widgets are read on each change, so the kind and the payment count always go into the
    // document together.
    const MiEnd end{MiEnd::Kind(miEnds_->currentData().toInt()), int32_t(miPayments_->value())};
    edit_([&](PlanDocument& d) { return d.SetMiEnds(end); }, tr("Insurance ends"));
  };
  // `activated` comes only from user picks, so Fill's Select sends no edit.
  connect(miEnds_, &QComboBox::activated, this, setMiEnds);
  connect(miPayments_, &QSpinBox::valueChanged, this, setMiEnds);
  closing_ = new DateField(this);
  closing_->setObjectName(QStringLiteral("planClosingDate"));
  closing_->setAccessibleName(FieldText("closing-date"));
  // An empty field is allowed and stands for no closing date.
  closing_->SetEmptyAllowed(true);
  closing_->setPlaceholderText(tr("A date, or nothing"));
  form->addRow(Buddy(tr("C&losing date:"), closing_), closing_->WithNote());
  perDiem_ = ListOf(this, "planPerDiem", tr("Per-diem interest counts"), kDayCounts, DayCountText);
  form->addRow(tr("Per-&diem interest:"), perDiem_);
  connect(closing_, &DateField::dateChanged, this, [this](const QDate& date) {
    // An invalid date, including an empty field, becomes no word. Otherwise the date is stored as
    // ISO text.
    const std::optional<std::string> word =
        date.isValid() ? std::optional(date.toString(Qt::ISODate).toStdString()) : std::nullopt;
    // No edit is made when the word already matches the current scenario.
    if (word == WordValue(history_.Document().Current(), PlanWordField::ClosingDate))
      return;
    edit_([&](PlanDocument& d) { return d.SetWord(PlanWordField::ClosingDate, word); },
          closing_->accessibleName());
  });
  connect(perDiem_, &QComboBox::activated, this, [this] {
    // The item's data holds the DayCount, and the document stores its name.
    const std::string word(DayCountName(DayCount(perDiem_->currentData().toInt())));
    edit_([&](PlanDocument& d) { return d.SetWord(PlanWordField::PerDiem, word); },
          tr("Per-diem interest"));
  });
}

void CostPage::Fill(const Scenario& s) {
  // Signals are blocked so that showing the scenario sends no edits.
  const QSignalBlocker b1(miEnds_), b2(miPayments_), b3(closing_), b4(perDiem_);
  for (auto [field, which] : fields_) {
    const std::optional<double> v = FieldValue(s, which);
    // A field with no value is left empty.
    field->setText(v ? NumberText(*v) : QString());
  }
  Select(miEnds_, s.costs.owning.miEnds.kind);
  miPayments_->setValue(s.costs.owning.miEnds.payments);
  // The payment count matters only when insurance ends after a number of payments.
  miPayments_->setEnabled(s.costs.owning.miEnds.kind == MiEnd::AfterPayments);
  // A missing word becomes an empty string. That gives an invalid QDate, which leaves the field
  // empty.
  closing_->setDate(QDate::fromString(
      QString::fromStdString(WordValue(s, PlanWordField::ClosingDate).value_or(std::string())),
      Qt::ISODate));
  Select(perDiem_, int(s.costs.perDiem));
}

} // namespace tarvelo
