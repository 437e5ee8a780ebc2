// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scripted/batch.h"

#include "app/scripted/armescrow.h"
#include "app/scripted/batchplatform.h"
#include "app/scripted/bookbatch.h"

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
#include "app/widgets/editcombo.h"
#include "app/worksheets/readbackcue.h"
#include "calc/compare.h"
#include "calc/failure.h"
#include "calc/format.h"
#include "calc/goal.h"
#include "calc/plan.h"
#include "files/safefile.h"
#include "plan/seed.h"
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

// The scenarios of a scripted run: none until the first plan step, which
// seeds them from the schedule worksheet (later --set steps leave them alone).
struct ScriptedPlan {
  std::optional<PlanDocument> document;
  bool named = false;       // the first scenario has its name from a --scenario step or a file
  ArmEscrowState armEscrow; // the adjustable rate and escrow steps, run-wide
};

Plan SeedFromWorksheet(MainWindow& w) {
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
  return SeedPlan(fields, DecimalSeparator(QLocale()), {today.year(), today.month(), today.day()});
}

bool IsPlanStep(StepKind kind) {
  return kind >= StepKind::PlanOpen;
}

// The current scenario worked out; nothing (and one line on `err`) when it cannot be.
std::optional<PlanDocument::Worked> Worked(const PlanDocument& document, std::ostream& err) {
  auto worked = document.Work();
  if (auto* problem = std::get_if<PlanProblem>(&worked)) {
    err << "tarvelo: plan: " << Describe(*problem) << std::endl;
    return std::nullopt;
  }
  return std::get<PlanDocument::Worked>(std::move(worked));
}

// The comparison; nothing (and one line on `err`) when there is none.
std::optional<Comparison> Compared(const ScriptedPlan& plan, std::ostream& err) {
  const PlanDocument& document = *plan.document;
  if (document.Scenarios().size() < size_t(kMinScenarios) || !plan.named) {
    err << "tarvelo: compare: two to four scenarios are needed (--scenario NAME)" << std::endl;
    return std::nullopt;
  }
  auto compared = document.Compare();
  if (auto* problem = std::get_if<PlanProblem>(&compared)) {
    err << "tarvelo: compare: " << Describe(*problem) << std::endl;
    return std::nullopt;
  }
  return std::get<Comparison>(std::move(compared));
}

// The answer line of a --goal step for the current scenario; a goal with no
// answer says why on `err` too.
void RunGoal(const PlanDocument& document, const GoalQuestion& goal, std::ostream& out,
             std::ostream& err) {
  auto solved = document.Solve(goal);
  GoalAnswer answer;
  if (const auto* problem = std::get_if<PlanProblem>(&solved))
    answer = {std::nullopt, problem->cause};
  else
    answer = std::get<GoalAnswer>(std::move(solved));
  out << GoalLine(std::string(GoalKey(goal.kind)), answer, GoalDecimals(goal.kind));
  if (!answer.value)
    err << "tarvelo: goal: " << Sentence(answer.none) << std::endl;
}

void RunPlanStep(MainWindow& w, ScriptedPlan& scripted, const Step& step, std::ostream& out,
                 std::ostream& err) {
  if (!scripted.document)
    scripted.document.emplace(SeedFromWorksheet(w));
  PlanDocument& document = *scripted.document;
  const QString file = step.value.isEmpty() ? QString() : AbsoluteName(step.value);
  const auto tell = [&](const QString& what) { err << "tarvelo: " << OneLine(what) << std::endl; };
  const auto refused = [&](const std::optional<PlanProblem>& problem) {
    if (problem)
      err << "tarvelo: plan: " << Describe(*problem) << std::endl;
  };
  switch (step.kind) {
  case StepKind::PlanOpen: {
    PlanDocument read;
    QString reason;
    int version = 0;
    if (!ReadPlanFile(file, read, &reason, &version)) {
      tell(step.value + QStringLiteral(": ") + reason);
    } else if (version == 1) {
      document.ReplacePlan(read.Current().plan); // a plan of its own: the scenario keeps the rest
    } else {
      document = std::move(read);
      scripted.named = true;
    }
    break;
  }
  case StepKind::PlanSave: {
    QString reason;
    if (!WritePlanFile(file, document, &reason))
      tell(step.value + QStringLiteral(": ") + reason);
    break;
  }
  case StepKind::PlanStart:
    document.SetFirstPayment(*ParseIsoDate(step.value.toStdString()));
    break;
  case StepKind::PlanFrequency:
    document.SetFrequency(*ParseFrequency(step.value.toStdString()));
    break;
  case StepKind::PlanRounding:
    document.SetRounding(*ParseRounding(step.value.toStdString()));
    break;
  case StepKind::PlanLump:
  case StepKind::PlanRate:
  case StepKind::PlanExtra:
  case StepKind::PlanPayment:
    refused(document.AddEvent(ParsePlanEvent(EventKindOf(step.kind), step.value.toStdString())));
    break;
  case StepKind::PlanSummary:
    if (const auto worked = Worked(document, err))
      out << PlanSummary(worked->run);
    break;
  case StepKind::PlanCsv:
    if (const auto worked = Worked(document, err)) {
      QString reason;
      if (!WriteFileAtomically(file, QByteArray::fromStdString(PlanCsv(worked->run)), &reason))
        tell(step.value + QStringLiteral(": ") + reason);
    }
    break;
  case StepKind::PlanPdf:
    if (const auto worked = Worked(document, err)) {
      if (const auto error = PrintPdfFile(file, [&](QPrinter& printer) {
            PrintPlanSheet(printer, document.Current().plan, worked->run, worked->mi);
          }))
        tell(step.value + QStringLiteral(": ") + *error);
    }
    break;
  case StepKind::PlanLoan:
  case StepKind::PlanCosts:
    SetScenarioTerm(document, step.kind, step.value); // checked with the command line
    break;
  case StepKind::Scenario:
    if (scripted.named)
      refused(document.AddScenario(step.value.toStdString()));
    else
      refused(document.Rename(step.value.toStdString()));
    scripted.named = true;
    break;
  case StepKind::CompareSummary:
    if (const auto compared = Compared(scripted, err))
      out << CompareSummary(*compared);
    break;
  case StepKind::CompareCsv:
    if (const auto compared = Compared(scripted, err)) {
      QString reason;
      if (!WriteFileAtomically(
              file, QByteArray::fromStdString(CompareCsv(document.Scenarios(), *compared)),
              &reason))
        tell(step.value + QStringLiteral(": ") + reason);
    }
    break;
  case StepKind::ComparePdf:
    if (const auto compared = Compared(scripted, err)) {
      if (const auto error = PrintPdfFile(file, [&](QPrinter& printer) {
            PrintCompareSheet(printer, document.Scenarios(), *compared);
          }))
        tell(step.value + QStringLiteral(": ") + *error);
    }
    break;
  case StepKind::Goal:
    RunGoal(document, std::get<GoalQuestion>(ParseGoal(step.value)), out, err);
    break;
  default:
    if (IsArmEscrowStep(step.kind)) {
      Plan plan = document.Current().plan;
      RunArmEscrowStep(plan, scripted.armEscrow, step, out, err);
      document.ReplacePlan(plan);
    }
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
  ScriptedPlan plan;
  Book book;
  for (const Step& step : steps) {
    if (IsBookStep(step.kind)) {
      if (!plan.document)
        plan.document.emplace(SeedFromWorksheet(w));
      PlanDocument& document = *plan.document;
      Plan edited = document.Current().plan;
      const bool replaced = RunBookStep(book, edited, document.Current().plan, step, out, err);
      plan.armEscrow.noteDate = book.contract.noteDate.IsValid()
                                    ? std::optional<Date>(book.contract.noteDate)
                                    : std::nullopt;
      plan.armEscrow.cushionMonths = book.contract.cushionMonths;
      if (replaced)
        document.ReplacePlan(edited); // the book's plan is the whole plan
      else if (edited.firstPayment != document.Current().plan.firstPayment)
        document.SetFirstPayment(edited.firstPayment);
      out.flush();
      continue;
    }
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
