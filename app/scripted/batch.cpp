// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scripted/batch.h"

#include "app/scripted/armescrow.h"
#include "app/scripted/batchplatform.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>
#include <ostream>

#include "app/desktop/objectnames.h"
#include "app/desktop/regional.h"
#include "app/mainwindow.h"
#include "app/pagecalculation.h"
#include "app/plan/planseed.h"
#include "app/widgets/editcombo.h"
#include "app/worksheets/readbackcue.h"
#include "calc/compare.h"
#include "calc/failure.h"
#include "calc/format.h"
#include "calc/goalseek.h"
#include "calc/plan.h"
#include "files/safefile.h"
#include "planfile/planfile.h"
#include "print/comparesheet.h"
#include "print/jobprinter.h"
#include "print/plansheet.h"
#include "report/comparecsv.h"
#include "report/plancsv.h"

#include <QCheckBox>
#include <QDate>
#include <algorithm>
#include <cstdint>

namespace names = tarvelo::names;

namespace tarvelo {

namespace {

void SendKey(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &release);
}

// The key a keyboard reports for a character: printable ASCII has key codes
// of its own (letters as capitals); anything else arrives as text alone.
int KeyOf(QChar c) {
  const char16_t u = c.toUpper().unicode();
  return u >= 0x20 && u <= 0x7e ? int(u) : int(Qt::Key_unknown);
}

QLineEdit* EditOf(QWidget* field) {
  if (auto* combo = qobject_cast<QComboBox*>(field))
    return combo->lineEdit();
  return qobject_cast<QLineEdit*>(field);
}

// A worksheet field by its name; null for a name the command line does not know.
QWidget* FieldWidget(MainWindow& w, const QString& name) {
  return KindOfField(name) ? w.findChild<QWidget*>(name) : nullptr;
}

// A command or button of the window by its objectName.
QAction& Command(MainWindow& w, const char* name) {
  return *w.findChild<QAction*>(QLatin1String(name));
}
QAbstractButton& Button(MainWindow& w, const char* name) {
  return *w.findChild<QAbstractButton*>(QLatin1String(name));
}

// As the user picks an entry: drops the list down, moves to the entry and
// presses Enter. A keyboard's Enter comes first as a shortcut override, and
// the dropped-down list takes the choice from that.
void Choose(EditCombo* combo, int index) {
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  list->setCurrentIndex(combo->model()->index(index, combo->modelColumn()));
  QKeyEvent enter(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(list, &enter);
}

// What --readback prints: the number and whether the text was read whole.
std::string ReadBackLine(const QString& text, ReadRule rule) {
  const ReadBack read = ReadFieldText(text, rule, DecimalSeparator(QLocale()));
  if (!std::isfinite(read.value))
    return "too-large";
  if (!read.whole)
    return FormatReal("%0.0f", read.value, '.') + " fallback";
  return QString::number(static_cast<double>(read.value), 'g', 15).toStdString() + " whole";
}

// The plan of a scripted run: seeded from the schedule worksheet at its first
// plan step, and from then on its own (later --set steps leave it alone).
struct PlanState {
  Plan plan;
  std::optional<PlanEvent> seedExtra; // the worksheet's extra, dated at the first payment
  ScenarioCosts costs;
  std::string name; // empty until a --scenario names it
  ArmEscrowState armEscrow;
};

// The scenarios of a run: empty until the first plan step, then the plan and
// any copies --scenario made of it. The last is the one the steps change.
using PlanStates = std::vector<PlanState>;

PlanState SeedFromWorksheet(MainWindow& w) {
  ScheduleInput fields;
  const auto text = [&](const char* name) {
    return EditOf(w.findChild<QWidget*>(QLatin1String(name)))->text().toStdString();
  };
  fields.term = text("term");
  fields.rate = text("rate");
  fields.amount = text("amount");
  fields.currBalance = text("currBalance");
  fields.extraMonthly = text("extraMonthly");
  fields.canadian = w.findChild<QCheckBox*>(QStringLiteral("canadian"))->isChecked();
  const QDate today = QDate::currentDate();
  PlanState s;
  s.plan =
      SeedPlan(fields, DecimalSeparator(QLocale()), {today.year(), today.month(), today.day()});
  if (!s.plan.events.empty()) {
    s.seedExtra = s.plan.events.front();
    s.plan.events.clear();
  }
  return s;
}

Plan EffectivePlan(const PlanState& s) {
  Plan plan = s.plan;
  if (s.seedExtra) {
    PlanEvent extra = *s.seedExtra;
    extra.date = plan.firstPayment;
    plan.events.insert(plan.events.begin(), extra);
  }
  return InDateOrder(std::move(plan));
}

std::optional<PlanResult> ComputePlan(const Plan& plan, std::ostream& err) {
  try {
    return RunPlan(plan);
  } catch (const Failure& failure) {
    err << "tarvelo: plan: " << failure.what() << std::endl;
    return std::nullopt;
  }
}

bool IsPlanStep(StepKind kind) {
  return kind >= StepKind::PlanOpen;
}

// The scenarios as the comparison takes them; nothing (and one line on `err`)
// when they cannot be compared.
std::optional<std::pair<std::vector<Scenario>, Comparison>>
ComputeComparison(const PlanStates& states, std::ostream& err) {
  std::vector<Scenario> scenarios;
  for (const PlanState& s : states)
    scenarios.push_back({s.name, EffectivePlan(s), s.costs});
  if (scenarios.size() < size_t(kMinScenarios) || scenarios.front().name.empty()) {
    err << "tarvelo: compare: two to four scenarios are needed (--scenario NAME)" << std::endl;
    return std::nullopt;
  }
  try {
    Comparison comparison = Compare(scenarios);
    return std::make_pair(std::move(scenarios), std::move(comparison));
  } catch (const Failure& failure) {
    err << "tarvelo: compare: " << failure.what() << std::endl;
    return std::nullopt;
  }
}

// The answer line of a --goal step for the current scenario; a goal with no
// answer says why on `err` too.
void RunGoal(const PlanState& state, const Goal& goal, std::ostream& out, std::ostream& err) {
  const Plan plan = EffectivePlan(state);
  std::string key;
  GoalAnswer answer;
  int decimals = 2;
  try {
    switch (goal.kind) {
    case Goal::PayoffBy:
      key = "extra_monthly";
      answer = ExtraToPayOffBy(plan, goal.target);
      break;
    case Goal::LumpBy:
      key = "lump_sum";
      answer = LumpSumToPayOffBy(plan, goal.date, goal.target);
      break;
    case Goal::Budget:
      key = "max_amount";
      answer = LargestLoanFor(plan, state.costs.owning, goal.amount);
      break;
    case Goal::Payment:
      key = "rate";
      decimals = 3;
      answer = RateForPayment(plan, goal.amount);
      break;
    case Goal::PaymentCap:
      key = "term_months";
      decimals = 0;
      answer = TermForPaymentCap(plan, goal.amount);
      break;
    }
  } catch (const Failure& failure) {
    err << "tarvelo: goal: " << failure.what() << std::endl;
    return;
  }
  out << GoalLine(key, answer, decimals);
  if (!answer.value)
    err << "tarvelo: goal: " << answer.none << std::endl;
}

void RunPlanStep(MainWindow& w, PlanStates& states, const Step& step, std::ostream& out,
                 std::ostream& err) {
  if (states.empty())
    states.push_back(SeedFromWorksheet(w));
  PlanState* state = &states.back();
  Plan& plan = state->plan;
  const QString file = step.value.isEmpty() ? QString() : AbsoluteName(step.value);
  const auto tell = [&](const QString& what) { err << "tarvelo: " << OneLine(what) << std::endl; };
  switch (step.kind) {
  case StepKind::PlanOpen: {
    QString reason;
    if (!ReadPlanFile(file, plan, &reason))
      tell(step.value + QStringLiteral(": ") + reason);
    else
      state->seedExtra.reset(); // the file's events are the whole plan
    break;
  }
  case StepKind::PlanSave: {
    QString reason;
    if (!WritePlanFile(file, EffectivePlan(*state), &reason))
      tell(step.value + QStringLiteral(": ") + reason);
    break;
  }
  case StepKind::PlanStart:
    plan.firstPayment = *ParseIsoDate(step.value.toStdString());
    break;
  case StepKind::PlanFrequency:
    plan.frequency = *ParseFrequency(step.value.toStdString());
    break;
  case StepKind::PlanRounding:
    plan.rounding = *ParseRounding(step.value.toStdString());
    break;
  case StepKind::PlanLump:
  case StepKind::PlanRate:
  case StepKind::PlanExtra:
  case StepKind::PlanPayment:
    plan.events.push_back(ParsePlanEvent(EventKindOf(step.kind), step.value.toStdString()));
    break;
  case StepKind::PlanSummary:
    if (const auto result = ComputePlan(EffectivePlan(*state), err))
      out << PlanSummary(*result);
    break;
  case StepKind::PlanCsv:
    if (const auto result = ComputePlan(EffectivePlan(*state), err)) {
      QString reason;
      if (!WriteFileAtomically(file, QByteArray::fromStdString(PlanCsv(*result)), &reason))
        tell(step.value + QStringLiteral(": ") + reason);
    }
    break;
  case StepKind::PlanPdf: {
    const Plan effective = EffectivePlan(*state);
    if (const auto result = ComputePlan(effective, err)) {
      if (const auto error = PrintPdfFile(
              file, [&](QPrinter& printer) { PrintPlanSheet(printer, effective, *result); }))
        tell(step.value + QStringLiteral(": ") + *error);
    }
    break;
  }
  case StepKind::PlanLoan:
    SetPlanLoan(plan.loan, step.value);
    break;
  case StepKind::PlanCosts:
    SetPlanCost(state->costs, step.value);
    break;
  case StepKind::Scenario:
    if (!state->name.empty()) {
      states.push_back(PlanState(*state));
      state = &states.back();
    }
    state->name = step.value.toStdString();
    break;
  case StepKind::CompareSummary:
    if (const auto compared = ComputeComparison(states, err))
      out << CompareSummary(compared->second);
    break;
  case StepKind::CompareCsv:
    if (const auto compared = ComputeComparison(states, err)) {
      QString reason;
      if (!WriteFileAtomically(
              file, QByteArray::fromStdString(CompareCsv(compared->first, compared->second)),
              &reason))
        tell(step.value + QStringLiteral(": ") + reason);
    }
    break;
  case StepKind::ComparePdf:
    if (const auto compared = ComputeComparison(states, err)) {
      if (const auto error = PrintPdfFile(file, [&](QPrinter& printer) {
            PrintCompareSheet(printer, compared->first, compared->second);
          }))
        tell(step.value + QStringLiteral(": ") + *error);
    }
    break;
  case StepKind::Goal:
    RunGoal(*state, std::get<Goal>(ParseGoal(step.value)), out, err);
    break;
  default:
    if (IsArmEscrowStep(step.kind))
      RunArmEscrowStep(plan, state->armEscrow, step, out, err);
    break;
  }
}

} // namespace

void TypeOver(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  if (text.isEmpty()) {
    SendKey(edit, Qt::Key_Backspace);
    return;
  }
  for (QChar c : text)
    SendKey(edit, KeyOf(c), QString(c));
}

int RunBatch(MainWindow& w, BatchPlatform& platform, const std::vector<Step>& steps,
             std::ostream& out, std::ostream& err) {
  w.Calculation().SetWaitForEach(true); // a step's page is complete before the next step
  PlanStates plan;
  for (const Step& step : steps) {
    if (IsPlanStep(step.kind)) {
      RunPlanStep(w, plan, step, out, err);
      out.flush();
      continue;
    }
    QWidget* field = step.field.isEmpty() ? nullptr : FieldWidget(w, step.field);
    switch (step.kind) {
    case StepKind::New:
      Command(w, names::kNew1).trigger();
      break;
    case StepKind::Open:
      platform.AnswerNextDialog(step.value);
      Command(w, names::kOpen1).trigger();
      break;
    case StepKind::Save:
      platform.AnswerNextDialog(step.value);
      Command(w, names::kSaveAs1).trigger();
      break;
    case StepKind::Set:
      TypeOver(EditOf(field), step.value);
      break;
    case StepKind::Check:
      if (auto* box = qobject_cast<QCheckBox*>(field);
          box->isChecked() != (step.value == QLatin1String("on")))
        box->click();
      break;
    case StepKind::Choose: {
      auto* combo = qobject_cast<EditCombo*>(field);
      const int index = combo->findText(step.value);
      if (index < 0) {
        err << "tarvelo: --choose " << step.field.toStdString() << ": no entry '"
            << step.value.toStdString() << "' in the list; stopped" << std::endl;
        return kExitStepFailed;
      }
      Choose(combo, index);
      break;
    }
    case StepKind::Mode:
      Button(w, step.value == QLatin1String("schedule") ? names::kRadioTarvelo
                                                        : names::kRadioRefinance)
          .click();
      break;
    case StepKind::View:
      Command(w, step.value == QLatin1String("full") ? names::kFullAmorization1 : names::kSummary1)
          .trigger();
      break;
    case StepKind::Calculate:
      Button(w, names::kToolButton8).click();
      break;
    case StepKind::CalculateMenu:
      Command(w, names::kCalculateAmorization1).trigger();
      break;
    case StepKind::PrintReport:
      platform.AnswerNextDialog(step.value);
      Button(w, names::kToolButton5).click();
      break;
    case StepKind::PrintSheet:
      platform.AnswerNextDialog(step.value);
      Command(w, names::kPrint1).trigger();
      break;
    case StepKind::ExportCsv:
      platform.AnswerNextDialog(step.value);
      Command(w, names::kExportCsv1).trigger();
      break;
    case StepKind::ExportChart:
      platform.AnswerNextDialog(step.value);
      Command(w, names::kExportChart1).trigger();
      break;
    case StepKind::Glance:
      for (const QString& line : w.GlanceLines())
        out << line.toStdString() << '\n';
      break;
    case StepKind::Get:
      if (auto* box = qobject_cast<QCheckBox*>(field))
        out << (box->isChecked() ? "on" : "off") << '\n';
      else
        out << EditOf(field)->text().toStdString() << '\n';
      break;
    case StepKind::ReadBack:
      out << ReadBackLine(EditOf(field)->text(), *ReadRuleOf(step.field)) << '\n';
      break;
    default: // the plan's steps, above
      break;
    }
    // A dialog the step did not show must not answer a later step's.
    platform.ForgetAnswer();
    // What the message loop would do between two user actions.
    QCoreApplication::processEvents();
  }
  out.flush();
  return 0;
}

} // namespace tarvelo
