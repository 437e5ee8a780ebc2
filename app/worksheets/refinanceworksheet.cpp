// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheets/refinanceworksheet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/desktop/commandguard.h"
#include "app/desktop/objectnames.h"
#include "app/widgets/editcombo.h"
#include "app/widgets/layout.h"
#include "app/widgets/textchange.h"
#include "app/worksheets/lists.h"
#include "app/worksheets/worksheetrows.h"
#include "calc/format.h"
#include "calc/parse.h"
#include "calc/payment.h"
#include "loanfile/loanfile.h"

namespace names = tarvelo::names;

namespace tarvelo {

namespace {

constexpr const char* kTermTip =
    QT_TRANSLATE_NOOP("Worksheet", "Enter the term of the loan in years");
constexpr const char* kAmountTip = QT_TRANSLATE_NOOP("Worksheet", "Enter the mortgage amount");
constexpr const char* kPaymentTip =
    QT_TRANSLATE_NOOP("Worksheet", "The calculated monthly loan payment");
constexpr const char* kPmiTip = QT_TRANSLATE_NOOP("Worksheet", "Enter the PMI Payment");

// Access keys, one a box: R, I, U, P, M, D (original loan), O, S, L, Y, N, W, C
// (new loan); the menu bar holds F, E, V, T, Q, A.
const ControlRow kRows[] = {
    {nullptr,
     Control::Caption,
     names::kLabel6,
     QT_TRANSLATE_NOOP("Worksheet", "Original Loan Information"),
     {254, 2, 0, 0}},
    {nullptr,
     Control::Caption,
     names::kLabel7,
     QT_TRANSLATE_NOOP("Worksheet", "New Loan Information"),
     {258, 84, 0, 0}},
    // The original loan.
    {nullptr,
     Control::Box,
     names::kGroupBox6,
     QT_TRANSLATE_NOOP("Worksheet", "Te&rm of Loan"),
     {16, 18, 81, 61}},
    {names::kGroupBox6,
     Control::Combo,
     names::kOTerm,
     "30",
     {6, 24, 69, 21},
     kTermTip,
     {QT_TRANSLATE_NOOP("Worksheet", "Original term of loan"),
      QT_TRANSLATE_NOOP("Worksheet", "Original loan: term in years")},
     nullptr,
     ReadRule::Whole},
    {nullptr,
     Control::Box,
     names::kGroupBox9,
     QT_TRANSLATE_NOOP("Worksheet", "&Interest Rate"),
     {114, 20, 89, 61}},
    {names::kGroupBox9,
     Control::Combo,
     names::kORate,
     "8.000",
     {5, 16, 66, 20},
     "",
     {QT_TRANSLATE_NOOP("Worksheet", "Original interest rate"),
      QT_TRANSLATE_NOOP("Worksheet", "Original loan: interest rate")},
     nullptr,
     ReadRule::Real},
    {names::kGroupBox9, Control::Caption, names::kLabel9, "%", {74, 19, 0, 0}},
    {names::kGroupBox9,
     Control::Check,
     names::kOCanadian,
     QT_TRANSLATE_NOOP("Worksheet", "Canadian"),
     {6, 39, 80, 18},
     "",
     {QT_TRANSLATE_NOOP("Worksheet", "Original Canadian rate"),
      QT_TRANSLATE_NOOP("Worksheet", "Original loan: the rate is compounded twice a year")}},
    {nullptr,
     Control::Box,
     names::kGroupBox8,
     QT_TRANSLATE_NOOP("Worksheet", "Loan Amo&unt"),
     {223, 20, 90, 61}},
    {names::kGroupBox8,
     Control::Edit,
     names::kOAmount,
     "",
     {6, 24, 78, 21},
     kAmountTip,
     {QT_TRANSLATE_NOOP("Worksheet", "Original loan amount"),
      QT_TRANSLATE_NOOP("Worksheet", "Original loan: loan amount")},
     nullptr,
     ReadRule::Real},
    {nullptr,
     Control::Box,
     names::kGroupBox10,
     QT_TRANSLATE_NOOP("Worksheet", "&Payment"),
     {328, 20, 79, 61}},
    {names::kGroupBox10,
     Control::Edit,
     names::kOPayment,
     "",
     {6, 24, 67, 21},
     kPaymentTip,
     {QT_TRANSLATE_NOOP("Worksheet", "Original monthly payment"),
      QT_TRANSLATE_NOOP("Worksheet", "Original loan: monthly payment")},
     nullptr,
     ReadRule::Real},
    {nullptr,
     Control::Box,
     names::kGroupBox15,
     QT_TRANSLATE_NOOP("Worksheet", "P&MI Payment"),
     {424, 20, 81, 61}},
    {names::kGroupBox15,
     Control::Edit,
     names::kOPmi,
     "",
     {6, 24, 69, 21},
     kPmiTip,
     {QT_TRANSLATE_NOOP("Worksheet", "Original PMI payment"),
      QT_TRANSLATE_NOOP("Worksheet", "Original loan: mortgage insurance payment")},
     nullptr,
     ReadRule::Real},
    {nullptr,
     Control::Box,
     names::kGroupBox7,
     QT_TRANSLATE_NOOP("Worksheet", "Payments Ma&de"),
     {521, 20, 89, 61}},
    {names::kGroupBox7,
     Control::Combo,
     names::kOPaymentsMade,
     "0",
     {6, 24, 77, 21},
     QT_TRANSLATE_NOOP("Worksheet", "Enter the number of payments made to date"),
     {QT_TRANSLATE_NOOP("Worksheet", "Payments made"),
      QT_TRANSLATE_NOOP("Worksheet", "Original loan: payments made to date")},
     nullptr,
     ReadRule::Whole},
    // The new loan.
    {nullptr,
     Control::Box,
     names::kGroupBox12,
     QT_TRANSLATE_NOOP("Worksheet", "Term &of Loan"),
     {2, 96, 79, 61}},
    {names::kGroupBox12,
     Control::Combo,
     names::kNTerm,
     "30",
     {6, 24, 67, 21},
     kTermTip,
     {QT_TRANSLATE_NOOP("Worksheet", "New term of loan"),
      QT_TRANSLATE_NOOP("Worksheet", "New loan: term in years")},
     nullptr,
     ReadRule::Whole},
    {nullptr,
     Control::Box,
     names::kGroupBox13,
     QT_TRANSLATE_NOOP("Worksheet", "Intere&st Rate"),
     {82, 96, 83, 61}},
    {names::kGroupBox13,
     Control::Combo,
     names::kNRate,
     "8.000",
     {5, 16, 62, 20},
     "",
     {QT_TRANSLATE_NOOP("Worksheet", "New interest rate"),
      QT_TRANSLATE_NOOP("Worksheet", "New loan: interest rate")},
     nullptr,
     ReadRule::Real},
    {names::kGroupBox13, Control::Caption, names::kLabel8, "%", {70, 19, 0, 0}},
    {names::kGroupBox13,
     Control::Check,
     names::kNCanadian,
     QT_TRANSLATE_NOOP("Worksheet", "Canadian"),
     {6, 39, 75, 18},
     "",
     {QT_TRANSLATE_NOOP("Worksheet", "New Canadian rate"),
      QT_TRANSLATE_NOOP("Worksheet", "New loan: the rate is compounded twice a year")}},
    {nullptr,
     Control::Box,
     names::kGroupBox11,
     QT_TRANSLATE_NOOP("Worksheet", "&Loan Amount"),
     {166, 96, 77, 61}},
    {names::kGroupBox11,
     Control::Edit,
     names::kNAmount,
     "",
     {6, 24, 65, 21},
     kAmountTip,
     {QT_TRANSLATE_NOOP("Worksheet", "New loan amount"),
      QT_TRANSLATE_NOOP("Worksheet", "New loan: loan amount")},
     nullptr,
     ReadRule::Real},
    {nullptr,
     Control::Box,
     names::kGroupBox14,
     QT_TRANSLATE_NOOP("Worksheet", "Pa&yment"),
     {244, 96, 67, 61}},
    {names::kGroupBox14,
     Control::Edit,
     names::kNPayment,
     "",
     {6, 24, 55, 21},
     kPaymentTip,
     {QT_TRANSLATE_NOOP("Worksheet", "New monthly payment"),
      QT_TRANSLATE_NOOP("Worksheet", "New loan: monthly payment")},
     nullptr,
     ReadRule::Real},
    {nullptr,
     Control::Box,
     names::kGroupBox17,
     QT_TRANSLATE_NOOP("Worksheet", "PMI Payme&nt"),
     {312, 96, 81, 61}},
    {names::kGroupBox17,
     Control::Edit,
     names::kNPmi,
     "",
     {6, 24, 69, 21},
     kPmiTip,
     {QT_TRANSLATE_NOOP("Worksheet", "New PMI payment"),
      QT_TRANSLATE_NOOP("Worksheet", "New loan: mortgage insurance payment")},
     nullptr,
     ReadRule::Real},
    {nullptr,
     Control::Box,
     names::kGroupBox18,
     QT_TRANSLATE_NOOP("Worksheet", "Do&wn Payment"),
     {394, 96, 81, 61}},
    {names::kGroupBox18,
     Control::Edit,
     names::kNDownpayment,
     "",
     {6, 24, 69, 21},
     QT_TRANSLATE_NOOP("Worksheet", "Enter the Amount used as a  Down Payment"),
     {QT_TRANSLATE_NOOP("Worksheet", "Down payment"),
      QT_TRANSLATE_NOOP("Worksheet", "New loan: down payment")},
     nullptr,
     ReadRule::Real},
    {nullptr,
     Control::Box,
     names::kGroupBox19,
     QT_TRANSLATE_NOOP("Worksheet", "&Closing Cost"),
     {476, 96, 81, 61}},
    {names::kGroupBox19,
     Control::Edit,
     names::kNClosing,
     "",
     {6, 24, 69, 21},
     QT_TRANSLATE_NOOP("Worksheet", "Enter the Closing Cost of the Loan"),
     {QT_TRANSLATE_NOOP("Worksheet", "Closing costs"),
      QT_TRANSLATE_NOOP("Worksheet", "New loan: closing costs")},
     nullptr,
     ReadRule::Real},
    // Never shown: the program keeps the length equal to the new term for the analysis.
    {nullptr,
     Control::Box,
     names::kGroupBox16,
     QT_TRANSLATE_NOOP("Worksheet", "Length of Loan"),
     {558, 96, 85, 61}},
    {names::kGroupBox16,
     Control::Combo,
     names::kNLength,
     "30",
     {6, 24, 73, 21},
     QT_TRANSLATE_NOOP("Worksheet", "Select the length you plan on having the mortgage (Years).  "
                                    "Used to calculate how much saved for short term loans."),
     {QT_TRANSLATE_NOOP("Worksheet", "Length of new loan"),
      QT_TRANSLATE_NOOP("Worksheet", "New loan: years the loan is kept, equal to its term")},
     nullptr,
     ReadRule::None,
     FieldUse::Kept},
};

std::string S(const QString& text) {
  return FieldBytes(text);
}

QString PaymentText(const EditCombo* rate, const QCheckBox* canadian, const EditCombo* term,
                    const QLineEdit* amount, char decimalSep) {
  const double p = LoanPayment(S(rate->Text()), canadian->isChecked(), S(term->Text()),
                               S(amount->text()), decimalSep);
  return QString::fromStdString(FormatReal("%2.2f", p, decimalSep));
}

} // namespace

std::span<const ControlRow> RefinanceRows() {
  return kRows;
}

RefinanceWorksheet::RefinanceWorksheet(QWidget* parent) : QFrame(parent) {
  setObjectName(QLatin1String(names::kRefinancePanel));
  setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outer, raised inner bevel
  setFixedHeight(166);
  hide();

  const BuiltControls built(this, kRows);
  originalHeading_ = built.Take<QLabel>(names::kLabel6);
  newHeading_ = built.Take<QLabel>(names::kLabel7);
  QFont heading = WorksheetFont();
  heading.setBold(true);
  for (QLabel* label : {originalHeading_, newHeading_}) {
    label->setFont(heading);
    label->adjustSize();
  }
  for (const char* box : {names::kGroupBox6, names::kGroupBox9, names::kGroupBox8,
                          names::kGroupBox10, names::kGroupBox15, names::kGroupBox7})
    originalRow_.push_back(built.Take<QWidget>(box));
  for (const char* box :
       {names::kGroupBox12, names::kGroupBox13, names::kGroupBox11, names::kGroupBox14,
        names::kGroupBox17, names::kGroupBox18, names::kGroupBox19})
    newRow_.push_back(built.Take<QWidget>(box));
  originalTerm_ = built.Take<EditCombo>(names::kOTerm);
  originalRate_ = built.Take<EditCombo>(names::kORate);
  originalCanadian_ = built.Take<QCheckBox>(names::kOCanadian);
  originalAmount_ = built.Take<QLineEdit>(names::kOAmount);
  originalPayment_ = built.Take<QLineEdit>(names::kOPayment);
  originalPmi_ = built.Take<QLineEdit>(names::kOPmi);
  paymentsMade_ = built.Take<EditCombo>(names::kOPaymentsMade);
  newTerm_ = built.Take<EditCombo>(names::kNTerm);
  newRate_ = built.Take<EditCombo>(names::kNRate);
  newCanadian_ = built.Take<QCheckBox>(names::kNCanadian);
  newAmount_ = built.Take<QLineEdit>(names::kNAmount);
  newPayment_ = built.Take<QLineEdit>(names::kNPayment);
  newPmi_ = built.Take<QLineEdit>(names::kNPmi);
  downPayment_ = built.Take<QLineEdit>(names::kNDownpayment);
  closingCost_ = built.Take<QLineEdit>(names::kNClosing);
  newLength_ = built.Take<EditCombo>(names::kNLength);
  originalTerm_->AddItems(TermEntries());
  newTerm_->AddItems(TermEntries());
  newLength_->AddItems(CountingDown(30));
  built.Take<QWidget>(names::kGroupBox16)->hide();

  connect(originalTerm_, &EditCombo::changed, this, &RefinanceWorksheet::originalTermChanged);
  connect(originalRate_, &EditCombo::changed, this, &RefinanceWorksheet::originalRateChanged);
  connect(new TextChange(originalAmount_, TextChange::Source::Any), &TextChange::changed, this,
          &RefinanceWorksheet::originalAmountChanged);
  connect(paymentsMade_, &EditCombo::changed, this, &RefinanceWorksheet::paymentsMadeChanged);
  connect(newTerm_, &EditCombo::changed, this, &RefinanceWorksheet::newTermChanged);
  connect(newRate_, &EditCombo::changed, this, &RefinanceWorksheet::newRateChanged);
  connect(new TextChange(newAmount_, TextChange::Source::Any), &TextChange::changed, this,
          &RefinanceWorksheet::newAmountChanged);
  connect(originalCanadian_, &QCheckBox::clicked, this,
          &RefinanceWorksheet::originalCanadianClicked);
  connect(newCanadian_, &QCheckBox::clicked, this, &RefinanceWorksheet::newCanadianClicked);
}

void RefinanceWorksheet::FillRateLists(const QStringList& rates) {
  originalRate_->AddItems(rates);
  newRate_->AddItems(rates);
}

void RefinanceWorksheet::FillPaymentsMade() {
  paymentsMade_->ClearAll();
  const int months = MonthsOf(ParseWholeStrict(S(originalTerm_->Text())));
  paymentsMade_->AddItems(CountingUp(0, months));
  paymentsMade_->SetText(QStringLiteral("0"));
}

void RefinanceWorksheet::PaymentsMadeFollowTerm() {
  paymentsMade_->ClearAll();
  const int months = MonthsOf(ParseWholeStrict(S(originalTerm_->Text())));
  paymentsMade_->AddItems(CountingUp(1, months));
}

void RefinanceWorksheet::CalcOriginalPayment(char decimalSep) {
  Quietly([&] {
    originalPayment_->setText(
        PaymentText(originalRate_, originalCanadian_, originalTerm_, originalAmount_, decimalSep));
  });
}

void RefinanceWorksheet::CalcNewPayment(char decimalSep) {
  Quietly([&] {
    newPayment_->setText(PaymentText(newRate_, newCanadian_, newTerm_, newAmount_, decimalSep));
  });
}

void RefinanceWorksheet::LengthFollowsNewTerm() {
  newLength_->ClearList();
  const int years = ParseWholeStrict(S(newTerm_->Text()));
  newLength_->AddItems(CountingDown(years));
  newLength_->SetText(newTerm_->Text());
}

RefinanceFields RefinanceWorksheet::Fields() const {
  RefinanceFields f;
  f.o_term = S(originalTerm_->Text());
  f.o_rate = S(originalRate_->Text());
  f.o_amount = S(originalAmount_->text());
  f.o_payment = S(originalPayment_->text());
  f.o_pmi = S(originalPmi_->text());
  f.o_payments_made = S(paymentsMade_->Text());
  f.o_canadian = originalCanadian_->isChecked();
  f.n_term = S(newTerm_->Text());
  f.n_rate = S(newRate_->Text());
  f.n_amount = S(newAmount_->text());
  f.n_payment = S(newPayment_->text());
  f.n_pmi = S(newPmi_->text());
  f.n_downpayment = S(downPayment_->text());
  f.n_closing = S(closingCost_->text());
  f.n_length = S(newLength_->Text());
  f.n_canadian = newCanadian_->isChecked();
  return f;
}

void RefinanceWorksheet::Layout() {
  for (QLabel* heading : {originalHeading_, newHeading_})
    heading->move(CentredLeft(width(), heading->width()), heading->y());
  PlaceSpread(originalRow_, width());
  PlaceFixed(newRow_, 10, 13);
}

void RefinanceWorksheet::FocusFirstField() {
  originalTerm_->setFocus(Qt::OtherFocusReason);
  originalTerm_->lineEdit()->selectAll(); // the first digits typed replace the term
}

} // namespace tarvelo
