// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheets/scheduleworksheet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include "app/desktop/commandguard.h"
#include "app/desktop/objectnames.h"
#include "app/widgets/editcombo.h"
#include "app/widgets/layout.h"
#include "app/widgets/textchange.h"
#include "app/worksheets/worksheetrows.h"
#include "calc/format.h"
#include "calc/payment.h"

namespace names = tarvelo::names;

namespace tarvelo {

namespace {

// Access keys: R, I, L, B, D, M, N, P (the menu bar holds F, E, V, T, Q, A).
const ControlRow kRows[] = {
    {nullptr,
     Control::Box,
     names::kGroupBox1,
     QT_TRANSLATE_NOOP("Worksheet", "Te&rm of Loan"),
     {26, 2, 97, 75}},
    {names::kGroupBox1,
     Control::Combo,
     names::kTerm,
     "30",
     {8, 28, 81, 21},
     QT_TRANSLATE_NOOP("Worksheet", "Enter the term of the loan in years"),
     {QT_TRANSLATE_NOOP("Worksheet", "Term of loan"),
      QT_TRANSLATE_NOOP("Worksheet", "Loan: term in years")},
     nullptr,
     ReadRule::Whole},
    {nullptr,
     Control::Box,
     names::kGroupBox2,
     QT_TRANSLATE_NOOP("Worksheet", "&Interest Rate"),
     {140, 2, 93, 75}},
    {names::kGroupBox2,
     Control::Combo,
     names::kRate,
     "8.000",
     {6, 18, 68, 21},
     "",
     {QT_TRANSLATE_NOOP("Worksheet", "Interest rate"),
      QT_TRANSLATE_NOOP("Worksheet", "Loan: yearly interest rate in percent")},
     nullptr,
     ReadRule::Real},
    {names::kGroupBox2, Control::Caption, names::kLabel2, "%", {77, 22, 0, 0}},
    {names::kGroupBox2,
     Control::Check,
     names::kCanadian,
     QT_TRANSLATE_NOOP("Worksheet", "Canadian"),
     {8, 47, 80, 18},
     "",
     {QT_TRANSLATE_NOOP("Worksheet", "Canadian rate"),
      QT_TRANSLATE_NOOP("Worksheet", "Loan: the rate is compounded twice a year")}},
    {nullptr,
     Control::Box,
     names::kGroupBox3,
     QT_TRANSLATE_NOOP("Worksheet", "&Loan Amount"),
     {252, 2, 105, 75}},
    {names::kGroupBox3,
     Control::Edit,
     names::kAmount,
     "",
     {7, 18, 91, 19},
     QT_TRANSLATE_NOOP("Worksheet", "Enter the mortgage amount"),
     {QT_TRANSLATE_NOOP("Worksheet", "Loan amount"),
      QT_TRANSLATE_NOOP("Worksheet", "Loan: amount borrowed")},
     nullptr,
     ReadRule::Real},
    {names::kGroupBox3,
     Control::Caption,
     names::kLabel1,
     QT_TRANSLATE_NOOP("Worksheet", "Current &Balance"),
     {8, 38, 0, 0},
     "",
     {},
     names::kCurrBalance},
    {names::kGroupBox3,
     Control::Edit,
     names::kCurrBalance,
     "",
     {7, 51, 91, 19},
     QT_TRANSLATE_NOOP("Worksheet", "Enter the current balance of the loan"),
     {QT_TRANSLATE_NOOP("Worksheet", "Current balance"),
      QT_TRANSLATE_NOOP("Worksheet", "Loan: balance still owed")},
     nullptr,
     ReadRule::Whole},
    {nullptr,
     Control::Box,
     names::kGroupBox4,
     QT_TRANSLATE_NOOP("Worksheet", "A&dditional Payment"),
     {376, 2, 125, 75}},
    {names::kGroupBox4,
     Control::Caption,
     names::kLabel4,
     QT_TRANSLATE_NOOP("Worksheet", "&Monthly"),
     {7, 23, 0, 0},
     "",
     {},
     names::kExtraMonthly},
    {names::kGroupBox4,
     Control::Edit,
     names::kExtraMonthly,
     "",
     {56, 19, 62, 21},
     QT_TRANSLATE_NOOP("Worksheet", "Enter the extra monthly payment"),
     {QT_TRANSLATE_NOOP("Worksheet", "Additional monthly payment"),
      QT_TRANSLATE_NOOP("Worksheet", "Loan: extra payment every month")},
     nullptr,
     ReadRule::Real},
    {names::kGroupBox4,
     Control::Caption,
     names::kLabel5,
     QT_TRANSLATE_NOOP("Worksheet", "A&nnually"),
     {7, 50, 0, 0},
     "",
     {},
     names::kExtraAnnual},
    {names::kGroupBox4,
     Control::Edit,
     names::kExtraAnnual,
     "",
     {56, 46, 62, 21},
     QT_TRANSLATE_NOOP("Worksheet", "Enter the extra annual payment"),
     {QT_TRANSLATE_NOOP("Worksheet", "Additional annual payment"),
      QT_TRANSLATE_NOOP("Worksheet", "Loan: extra payment once a year")},
     nullptr,
     ReadRule::Real},
    {nullptr,
     Control::Box,
     names::kGroupBox5,
     QT_TRANSLATE_NOOP("Worksheet", "&Payment"),
     {520, 2, 101, 75}},
    {names::kGroupBox5,
     Control::Edit,
     names::kPaymentTxt,
     "",
     {8, 28, 85, 21},
     QT_TRANSLATE_NOOP("Worksheet", "The calculated monthly loan payment"),
     {QT_TRANSLATE_NOOP("Worksheet", "Monthly payment"),
      QT_TRANSLATE_NOOP("Worksheet", "Loan: calculated monthly payment")},
     nullptr,
     ReadRule::None,
     FieldUse::Result},
};

std::string S(const QString& text) {
  return FieldBytes(text);
}

} // namespace

std::span<const ControlRow> ScheduleRows() {
  return kRows;
}

ScheduleWorksheet::ScheduleWorksheet(QWidget* parent) : QFrame(parent) {
  setObjectName(QLatin1String(names::kPanel1));
  setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outer, raised inner bevel
  setFixedHeight(83);

  const BuiltControls built(this, kRows);
  termBox_ = built.Take<QGroupBox>(names::kGroupBox1);
  rateBox_ = built.Take<QGroupBox>(names::kGroupBox2);
  amountBox_ = built.Take<QGroupBox>(names::kGroupBox3);
  extraBox_ = built.Take<QGroupBox>(names::kGroupBox4);
  paymentBox_ = built.Take<QGroupBox>(names::kGroupBox5);
  term_ = built.Take<EditCombo>(names::kTerm);
  rate_ = built.Take<EditCombo>(names::kRate);
  canadian_ = built.Take<QCheckBox>(names::kCanadian);
  amount_ = built.Take<QLineEdit>(names::kAmount);
  currentBalance_ = built.Take<QLineEdit>(names::kCurrBalance);
  extraMonthly_ = built.Take<QLineEdit>(names::kExtraMonthly);
  extraAnnual_ = built.Take<QLineEdit>(names::kExtraAnnual);
  payment_ = built.Take<QLineEdit>(names::kPaymentTxt);
  term_->AddItems(TermEntries());

  connect(term_, &EditCombo::changed, this, &ScheduleWorksheet::termChanged);
  connect(rate_, &EditCombo::changed, this, &ScheduleWorksheet::rateChanged);
  connect(new TextChange(amount_, TextChange::Source::Any), &TextChange::changed, this,
          &ScheduleWorksheet::amountChanged);
  connect(canadian_, &QCheckBox::clicked, this, &ScheduleWorksheet::canadianClicked);
}

void ScheduleWorksheet::FillRateList(const QStringList& rates) {
  rate_->AddItems(rates);
}

void ScheduleWorksheet::CalcPayment(char decimalSep) {
  Quietly([&] {
    const double p = LoanPayment(S(rate_->Text()), canadian_->isChecked(), S(term_->Text()),
                                 S(amount_->text()), decimalSep);
    payment_->setText(QString::fromStdString(FormatReal("%2.2f", p, decimalSep)));
    currentPayment_ = p;
  });
}

void ScheduleWorksheet::BalanceFollowsAmount() {
  if (currentBalance_->text().isEmpty() || currentBalance_->text() == lastAmountText_)
    currentBalance_->setText(amount_->text());
  lastAmountText_ = amount_->text();
}

void ScheduleWorksheet::Clear(char decimalSep) {
  term_->SetText(QStringLiteral("30"));
  amount_->setText(QString());
  currentBalance_->setText(QString());
  extraMonthly_->setText(QString());
  extraAnnual_->setText(QString());
  CalcPayment(decimalSep);
}

ScheduleInput ScheduleWorksheet::Fields(bool fullView) const {
  ScheduleInput in;
  in.term = S(term_->Text());
  in.rate = S(rate_->Text());
  in.amount = S(amount_->text());
  in.currBalance = S(currentBalance_->text());
  in.extraMonthly = S(extraMonthly_->text());
  in.extraAnnual = S(extraAnnual_->text());
  in.paymentTxt = S(payment_->text());
  in.canadian = canadian_->isChecked();
  in.fullView = fullView;
  in.plainPayment = currentPayment_;
  return in;
}

LoanTexts ScheduleWorksheet::Texts() const {
  return {term_->Text(),           rate_->Text(),         amount_->text(),
          currentBalance_->text(), extraMonthly_->text(), extraAnnual_->text()};
}

void ScheduleWorksheet::SetTexts(const LoanTexts& texts) {
  term_->SetText(texts[0]);
  rate_->SetText(texts[1]);
  amount_->setText(texts[2]);
  currentBalance_->setText(texts[3]);
  extraMonthly_->setText(texts[4]);
  extraAnnual_->setText(texts[5]);
}

void ScheduleWorksheet::Layout() {
  PlaceSpread({termBox_, rateBox_, amountBox_, extraBox_, paymentBox_}, width());
}

void ScheduleWorksheet::FocusFirstField() {
  term_->setFocus(Qt::OtherFocusReason);
  term_->lineEdit()->selectAll(); // the first digits typed replace the term
}

} // namespace tarvelo
