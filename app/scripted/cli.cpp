// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scripted/cli.h"

#include "app/scripted/armescrow.h"
#include "app/scripted/bookbatch.h"
#include "app/worksheets/readbackcue.h"
#include "app/worksheets/worksheetrows.h"
#include "calc/compare.h"
#include "calc/failure.h"
#include "calc/limits.h"
#include "calc/plan.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <utility>

namespace tarvelo {

namespace {

// One command-line option of a batch run: its spelling, the step it makes, and how ParseSteps
// checks and stores the word that follows it.
struct Option {
  const char* name;
  StepKind kind;
  // None takes no word. Every other value takes the next word and picks the check done on it in
  // ParseSteps; File and Word are stored in value, FieldOnly in field, and FieldText is split into
  // both.
  enum Argument {
    None,
    File,
    FieldText,
    FieldOnly,
    Word,
    Date,
    Event,
    Loan,
    Cost,
    Name,
    GoalText,
    BookText,
    Checked // by ArmEscrowArgumentError
  } argument;
};

// FindOption searches this table in order, so the first entry with a given spelling wins. More
// initializers than the declared size do not compile, so the size has to grow along with the list.
constexpr std::array<Option, 56> kOptions = {{
    {"--open", StepKind::Open, Option::File},
    {"--save", StepKind::Save, Option::File},
    {"--new", StepKind::New, Option::None},
    {"--set", StepKind::Set, Option::FieldText},
    {"--check", StepKind::Check, Option::FieldText},
    {"--choose", StepKind::Choose, Option::FieldText},
    {"--mode", StepKind::Mode, Option::Word},
    {"--view", StepKind::View, Option::Word},
    {"--calculate", StepKind::Calculate, Option::None},
    {"--calculate-menu", StepKind::CalculateMenu, Option::None},
    {"--print-report", StepKind::PrintReport, Option::File},
    {"--print-sheet", StepKind::PrintSheet, Option::File},
    {"--export-csv", StepKind::ExportCsv, Option::File},
    {"--export-chart", StepKind::ExportChart, Option::File},
    {"--glance", StepKind::Glance, Option::None},
    {"--get", StepKind::Get, Option::FieldOnly},
    {"--readback", StepKind::ReadBack, Option::FieldOnly},
    {"--plan", StepKind::PlanOpen, Option::File},
    {"--plan-save", StepKind::PlanSave, Option::File},
    {"--plan-start", StepKind::PlanStart, Option::Date},
    {"--plan-frequency", StepKind::PlanFrequency, Option::Word},
    {"--plan-rounding", StepKind::PlanRounding, Option::Word},
    {"--plan-lump", StepKind::PlanLump, Option::Event},
    {"--plan-rate", StepKind::PlanRate, Option::Event},
    {"--plan-extra", StepKind::PlanExtra, Option::Event},
    {"--plan-payment", StepKind::PlanPayment, Option::Event},
    {"--plan-summary", StepKind::PlanSummary, Option::None},
    {"--plan-csv", StepKind::PlanCsv, Option::File},
    {"--plan-pdf", StepKind::PlanPdf, Option::File},
    {"--plan-loan", StepKind::PlanLoan, Option::Loan},
    {"--plan-costs", StepKind::PlanCosts, Option::Cost},
    {"--scenario", StepKind::Scenario, Option::Name},
    {"--compare-summary", StepKind::CompareSummary, Option::None},
    {"--compare-csv", StepKind::CompareCsv, Option::File},
    {"--compare-pdf", StepKind::ComparePdf, Option::File},
    {"--goal", StepKind::Goal, Option::GoalText},
    {"--book", StepKind::BookOpen, Option::File},
    {"--book-save", StepKind::BookSave, Option::File},
    {"--book-terms", StepKind::BookTerms, Option::BookText},
    {"--pay", StepKind::Pay, Option::BookText},
    {"--recast", StepKind::Recast, Option::BookText},
    {"--statement", StepKind::Statement, Option::BookText},
    {"--reconcile", StepKind::Reconcile, Option::None},
    {"--now", StepKind::Now, Option::Date},
    {"--whatif", StepKind::WhatIf, Option::Date},
    {"--book-csv", StepKind::BookCsv, Option::File},
    {"--offset", StepKind::Offset, Option::BookText},
    {"--import", StepKind::Import, Option::BookText},
    {"--import-columns", StepKind::ImportColumns, Option::BookText},
    {"--import-window", StepKind::ImportWindow, Option::BookText},
    {"--plan-arm", StepKind::PlanArm, Option::Checked},
    {"--plan-arm-path", StepKind::PlanArmPath, Option::Checked},
    {"--plan-arm-worst-case", StepKind::PlanArmWorstCase, Option::None},
    {"--escrow-bill", StepKind::EscrowBill, Option::Checked},
    {"--escrow-settlement", StepKind::EscrowSettlement, Option::Date},
    {"--escrow-analysis", StepKind::EscrowAnalysis, Option::None},
}};

// Recognized before --batch only as the very first argument; in the other mode it may stand
// anywhere before "--".
constexpr const char* kDataFolder = "--data-folder";

// An exact, case-sensitive match on the whole word; an abbreviation or "--set=x" yields nullptr.
const Option* FindOption(const QString& word) {
  for (const Option& option : kOptions)
    if (word == QLatin1String(option.name))
      return &option;
  return nullptr;
}

QString Quoted(const QString& text) {
  return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The words a --mode, --view, --plan-frequency or --plan-rounding step takes.
QStringList WordsOf(StepKind kind) {
  // ParseSteps calls this only for the Word options. --view is the one left to the final return,
  // and any other kind would get the same two words.
  if (kind == StepKind::Mode)
    return {QStringLiteral("schedule"), QStringLiteral("refinance")};
  // Turns each value of an enum list into its name by the given naming function, whose result is
  // read through data() and size() as UTF-8.
  const auto names = [](const auto& all, auto name) {
    QStringList words;
    for (auto each : all)
      words << QString::fromUtf8(name(each).data(), qsizetype(name(each).size()));
    return words;
  };
  if (kind == StepKind::PlanFrequency)
    return names(kFrequencies, FrequencyName);
  if (kind == StepKind::PlanRounding)
    return names(kRoundings, RoundingName);
  return {QStringLiteral("full"), QStringLiteral("summary")};
}

// Checks a field against what the step does with it; an error text or nothing.
std::optional<QString> FieldError(StepKind step, const QString& option, const QString& field) {
  // The field is checked first, so an unknown name is reported before any mismatch of kind. Steps
  // not listed in the switch, --get among them, accept any known field, read-only ones included.
  const std::optional<FieldKind> kind = KindOfField(field);
  if (!kind)
    return option + QStringLiteral(": unknown field ") + Quoted(field);
  bool fits = true;
  QString needs;
  switch (step) {
  case StepKind::Set:
    fits = *kind == FieldKind::Edit || *kind == FieldKind::Combo;
    needs = QStringLiteral("a field that is typed into");
    break;
  case StepKind::Check:
    fits = *kind == FieldKind::Check;
    needs = QStringLiteral("a check box");
    break;
  case StepKind::Choose:
    fits = *kind == FieldKind::Combo;
    needs = QStringLiteral("a field with a list");
    break;
  case StepKind::ReadBack:
    // A --readback field must have a read rule; its control type does not matter.
    fits = ReadRuleOf(field).has_value();
    needs = QStringLiteral("a field read as a number");
    break;
  default:
    break;
  }
  if (!fits)
    return option + QStringLiteral(": ") + Quoted(field) + QStringLiteral(" is not ") + needs;
  return std::nullopt;
}

// A plain number with '.' (no sign, no grouping) from 0 to `most`.
std::optional<double> PlainNumber(const QString& text, double most) {
  bool ok = !text.isEmpty() && text != QLatin1String(".") && text.count(QLatin1Char('.')) <= 1 &&
            std::all_of(text.begin(), text.end(),
                        [](QChar c) { return c == QLatin1Char('.') || c.isDigit(); });
  const double value = ok ? text.toDouble(&ok) : 0;
  // The upper bound is inclusive. The lower bound of 0 follows from the missing sign.
  if (!ok || !(value <= most))
    return std::nullopt;
  return value;
}

// The steps after --batch, or the first error.
std::variant<std::vector<Step>, QString> ParseSteps(const QStringList& words) {
  std::vector<Step> steps;
  // The scenario names seen so far, used to refuse a repeated name and to cap how many there are.
  QStringList scenarios;
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString& word = words[i];
    const Option* option = FindOption(word);
    if (!option)
      return QStringLiteral("unknown option ") + Quoted(word);
    // Field and value start null. The field stays null unless a FieldOnly or FieldText option
    // fills it, which is what decides later whether FieldError runs.
    Step step{option->kind, {}, {}};
    if (option->argument == Option::None) {
      steps.push_back(step);
      continue;
    }
    // Every option begins with "--", so such a word is taken for a forgotten
    // argument rather than a file name ("./--x" names that file).
    if (i + 1 >= words.size() || words[i + 1].startsWith(QLatin1String("--")) ||
        words[i + 1].isEmpty())
      return word + QStringLiteral(": missing argument");
    // Consumes the argument word, so the loop goes on with the next option.
    const QString argument = words[++i];
    switch (option->argument) {
    case Option::File:
      step.value = argument;
      break;
    case Option::Word:
      // The word must match one of the listed words exactly, case included; the error lists them
      // all.
      if (!WordsOf(option->kind).contains(argument))
        return word + QStringLiteral(": ") + Quoted(argument) + QStringLiteral(" is not one of ") +
               WordsOf(option->kind).join(QStringLiteral(", "));
      step.value = argument;
      break;
    case Option::FieldOnly:
      step.field = argument;
      break;
    case Option::Date:
      // Only the form is checked here. The text itself is stored and parsed again when the step
      // runs.
      if (!ParseIsoDate(argument.toStdString()))
        return word + QStringLiteral(": ") + Quoted(argument) +
               QStringLiteral(" is not a date YYYY-MM-DD");
      step.value = argument;
      break;
    case Option::Event:
      try {
        // The parsed event is discarded; only a thrown Failure matters. EventKindOf maps
        // --plan-lump, through its default branch, to a lump sum.
        ParsePlanEvent(EventKindOf(option->kind), argument.toStdString());
      } catch (const Failure& failure) {
        return word + QStringLiteral(": ") + QString::fromStdString(failure.what());
      }
      step.value = argument;
      break;
    case Option::Loan:
    case Option::Cost: {
      // A scratch document, so checking the term here leaves the plans the run works on untouched.
      PlanDocument scratch;
      if (const auto error = SetScenarioTerm(scratch, option->kind, argument))
        return word + QStringLiteral(": ") + *error;
      step.value = argument;
      break;
    }
    case Option::Name:
      // The form is checked first, then a repeat, then the count. Once kMaxScenarios names are
      // taken, any further --scenario is refused.
      if (!IsScenarioName(argument.toStdString()))
        return word + QStringLiteral(": ") + Quoted(argument) +
               QStringLiteral(" is not a name of 1 to 40 letters, digits, '-' or '_'");
      if (scenarios.contains(argument))
        return word + QStringLiteral(": ") + Quoted(argument) +
               QStringLiteral(" names a scenario already");
      if (scenarios.size() == kMaxScenarios)
        return word + QStringLiteral(": at most ") + QString::number(kMaxScenarios) +
               QStringLiteral(" scenarios");
      scenarios << argument;
      step.value = argument;
      break;
    case Option::BookText:
      try {
        // Each book argument is checked by the same parsers the run uses, so a bad argument fails
        // here before any step runs.
        CheckBookArgument(option->kind, argument.toStdString());
      } catch (const Failure& failure) {
        return word + QStringLiteral(": ") + QString::fromStdString(failure.what());
      }
      step.value = argument;
      break;
    case Option::GoalText:
      if (const auto goal = ParseGoal(argument); std::holds_alternative<QString>(goal))
        return word + QStringLiteral(": ") + std::get<QString>(goal);
      step.value = argument;
      break;
    case Option::FieldText: {
      // The split is at the first '=', so TEXT may contain '=' itself: "amount=a=b" gives the
      // field "amount" and the text "a=b".
      const qsizetype equals = argument.indexOf(QLatin1Char('='));
      if (equals < 0)
        return word + QStringLiteral(": ") + Quoted(argument) + QStringLiteral(" is not FIELD=") +
               (option->kind == StepKind::Check ? QStringLiteral("on|off")
                                                : QStringLiteral("TEXT"));
      step.field = argument.left(equals);
      step.value = argument.mid(equals + 1);
      break;
    }
    case Option::Checked:
      if (const auto error = ArmEscrowArgumentError(option->kind, argument))
        return word + QStringLiteral(": ") + *error;
      step.value = argument;
      break;
    case Option::None:
      break;
    }
    // Only options that name a field reach this check, and it compares the field against the
    // step's use of it.
    if (!step.field.isNull())
      if (const auto error = FieldError(step.kind, word, step.field))
        return *error;
    // The extension test ignores case, so "chart.PNG" is accepted.
    if (step.kind == StepKind::ExportChart &&
        !step.value.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) &&
        !step.value.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
      return word + QStringLiteral(": ") + Quoted(step.value) +
             QStringLiteral(" does not end in .png or .svg");
    // The on/off test comes after the field check, so an unknown field or one that is not a check
    // box is reported first.
    if (step.kind == StepKind::Check && step.value != QLatin1String("on") &&
        step.value != QLatin1String("off"))
      return word + QStringLiteral(": ") + Quoted(step.value) +
             QStringLiteral(" is not one of on, off");
    steps.push_back(step);
  }
  // Reached only when every word parsed; the first error returns at once and no step list is made.
  return steps;
}

} // namespace

std::optional<QString> SetScenarioTerm(PlanDocument& document, StepKind kind,
                                       const QString& argument) {
  // The key is handled in this order: canadian (loan only), mi-ends (costs only), the cost word
  // rules, and then the numeric field rules of the chosen group.
  const bool loan = kind == StepKind::PlanLoan;
  const qsizetype equals = argument.indexOf(QLatin1Char('='));
  // The key and value are split before the '=' is checked, but they are used only after the check
  // has passed.
  const QString key = argument.left(equals), value = argument.mid(equals + 1);
  if (equals < 0)
    return Quoted(argument) + QStringLiteral(" is not KEY=VALUE");
  if (loan && key == QLatin1String("canadian")) {
    if (value != QLatin1String("on") && value != QLatin1String("off"))
      return Quoted(argument) + QStringLiteral(" is not canadian=on|off");
    document.SetCanadian(value == QLatin1String("on"));
    return std::nullopt;
  }
  if (!loan && key == QLatin1String("mi-ends")) {
    const auto end = ParseMiEnd(value.toStdString());
    // A true result from SetMiEnds counts as refusal here, as SetNumber's does below, while
    // SetWord's false counts as success.
    if (!end || document.SetMiEnds(*end))
      return Quoted(argument) +
             QStringLiteral(" does not end insurance at 78, 80, never or a number of payments");
    return std::nullopt;
  }
  // Word rules are looked up only for costs; for a loan the null pointer skips this branch.
  if (const WordRule* word = loan ? nullptr : FindWordRule(key.toStdString())) {
    if (!document.SetWord(word->field, value.toStdString()))
      return std::nullopt;
    // Any word field other than ClosingDate gets the day-count message.
    return Quoted(argument) + (word->field == PlanWordField::ClosingDate
                                   ? QStringLiteral(" has no date as YYYY-MM-DD after '='")
                                   : QStringLiteral(" counts days neither actual/365, actual/360 "
                                                    "nor 30/360"));
  }
  const std::span<const FieldRule> rules = loan ? LoanFieldRules() : CostFieldRules();
  const FieldRule* rule = FindRule(rules, key.toStdString());
  // An unknown key is answered with every key the group accepts: its numeric keys, then canadian
  // or mi-ends, then the cost word keys for costs.
  if (!rule) {
    QStringList keys;
    for (const FieldRule& r : rules)
      keys << QString::fromUtf8(r.key.data(), qsizetype(r.key.size()));
    keys << (loan ? QStringLiteral("canadian") : QStringLiteral("mi-ends"));
    if (!loan)
      for (const WordRule& r : CostWordRules())
        keys << QString::fromUtf8(r.key.data(), qsizetype(r.key.size()));
    return (loan ? QStringLiteral("unknown loan term ") : QStringLiteral("unknown cost ")) +
           Quoted(key) + QStringLiteral(" (") + keys.join(QStringLiteral(", ")) + QLatin1Char(')');
  }
  // A value must pass PlainNumber up to the rule's most, and SetNumber may still refuse it. Either
  // way the wording comes from the rule's whole and aboveZero flags. most is printed with 13
  // significant digits, so 1000000000 shows in full rather than as 1e+09.
  const std::optional<double> number = PlainNumber(value, rule->most);
  if (!number || document.SetNumber(rule->field, *number)) {
    const QString most = QString::number(rule->most, 'g', 13);
    return Quoted(argument) +
           (rule->whole       ? QStringLiteral(" has no whole number from 1 to ") + most
            : rule->aboveZero ? QStringLiteral(" has no plain number above 0 up to ") + most
                              : QStringLiteral(" has no plain number from 0 to ") + most) +
           QStringLiteral(" after '='");
  }
  return std::nullopt;
}

std::variant<GoalQuestion, QString> ParseGoal(const QString& argument) {
  const qsizetype equals = argument.indexOf(QLatin1Char('='));
  // The split is at the first '='. Without one, the error below is returned before kind or value
  // is used.
  const QString kind = argument.left(equals), value = argument.mid(equals + 1);
  const QString kinds = QStringLiteral("payoff-by, lump, budget, payment or payment-cap");
  if (equals < 0)
    return Quoted(argument) + QStringLiteral(" is not KIND=VALUE (") + kinds + QLatin1Char(')');
  GoalQuestion goal;
  const auto date = [](const QString& text) { return ParseIsoDate(text.toStdString()); };
  if (kind == QLatin1String("payoff-by")) {
    const auto target = date(value);
    if (!target)
      return Quoted(argument) + QStringLiteral(" has no date as YYYY-MM-DD after '='");
    goal.kind = GoalKind::ExtraToPayOffBy;
    goal.target = *target;
    return goal;
  }
  if (kind == QLatin1String("lump")) {
    // The split is at the first '@' of the value, as in lump=D1@D2. When there is none, both
    // halves hold the whole value, and the at < 0 test refuses it anyway.
    const qsizetype at = value.indexOf(QLatin1Char('@'));
    const auto when = date(value.left(at)), target = date(value.mid(at + 1));
    if (at < 0 || !when || !target)
      return Quoted(argument) + QStringLiteral(" is not lump=DATE@TARGET (dates as YYYY-MM-DD)");
    goal.kind = GoalKind::LumpSumToPayOffBy;
    goal.date = *when;
    goal.target = *target;
    return goal;
  }
  // The three amount goals share one check: a plain number above 0 and at most kMaxPlanAmount, so
  // a zero is refused.
  const std::array<std::pair<const char*, GoalKind>, 3> amounts = {
      {{"budget", GoalKind::LargestLoan},
       {"payment", GoalKind::RateForPayment},
       {"payment-cap", GoalKind::TermForPaymentCap}}};
  for (const auto& [name, goalKind] : amounts) {
    if (kind != QLatin1String(name))
      continue;
    const std::optional<double> amount = PlainNumber(value, kMaxPlanAmount);
    if (!amount || *amount <= 0)
      return Quoted(argument) + QStringLiteral(" has no plain number above 0 after '='");
    goal.kind = goalKind;
    goal.amount = *amount;
    return goal;
  }
  // Reached only when the kind matches none of the names above.
  return QStringLiteral("unknown goal ") + Quoted(kind) + QStringLiteral(" (") + kinds +
         QLatin1Char(')');
}

PlanEvent::Kind EventKindOf(StepKind kind) {
  // Every kind not listed, --plan-lump included, maps to a lump sum.
  switch (kind) {
  case StepKind::PlanRate:
    return PlanEvent::Kind::RateChange;
  case StepKind::PlanExtra:
    return PlanEvent::Kind::ExtraChange;
  case StepKind::PlanPayment:
    return PlanEvent::Kind::PaymentChange;
  default:
    return PlanEvent::Kind::LumpSum;
  }
}

std::optional<FieldKind> KindOfField(const QString& name) {
  const ControlRow* row = FieldRow(name);
  if (!row)
    return std::nullopt;
  // A kept row is read-only whatever control shows it. Other rows are a list, a check box, or else
  // an edit.
  if (row->use == FieldUse::Kept)
    return FieldKind::ReadOnly;
  switch (row->kind) {
  case Control::Combo:
    return FieldKind::Combo;
  case Control::Check:
    return FieldKind::Check;
  default:
    return FieldKind::Edit;
  }
}

QStringList FieldNames() {
  // Schedule rows come before refinance rows, in the order of their tables, and only rows IsField
  // accepts are listed.
  QStringList names;
  for (std::span<const ControlRow> rows : {ScheduleRows(), RefinanceRows()})
    for (const ControlRow& row : rows)
      if (IsField(row))
        names << QLatin1String(row.name);
  return names;
}

bool AsksForBatch(const QStringList& arguments) {
  // --batch is recognized only as the first argument, or as the second right after --data-folder.
  // ["--data-folder", "--batch"] gives first = 1 and a match, while ["x", "--batch"] does not
  // match.
  const qsizetype first =
      !arguments.isEmpty() && arguments.first() == QLatin1String(kDataFolder) ? 1 : 0;
  return arguments.size() > first && arguments[first] == QLatin1String("--batch");
}

std::variant<CommandLine, QString> ParseCommandLine(const QStringList& arguments) {
  CommandLine line;
  if (AsksForBatch(arguments)) {
    // AsksForBatch has already proved the list non-empty, so first() is safe. The steps start
    // after --batch, one or two words in.
    line.dataFolder = arguments.first() == QLatin1String(kDataFolder);
    auto steps = ParseSteps(arguments.mid(line.dataFolder ? 2 : 1));
    if (auto* error = std::get_if<QString>(&steps))
      return *error;
    line.action = CommandLine::Action::Batch;
    line.steps = std::move(std::get<std::vector<Step>>(steps));
    return line;
  }
  bool optionsEnd = false;
  bool fileSeen = false;
  // --help and --version answer whatever else stands beside them.
  for (const QString& word : arguments) {
    // The scan stops at "--", so a "--help" after it is taken as a file name.
    if (word == QLatin1String("--"))
      break;
    if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
      line.action = CommandLine::Action::Help;
      return line;
    }
    if (word == QLatin1String("--version")) {
      line.action = CommandLine::Action::Version;
      return line;
    }
  }
  // A second pass, reached when neither --help nor --version stands before "--", sorts the words
  // into the folder flag, one file, or an error.
  for (const QString& word : arguments) {
    if (!optionsEnd && word == QLatin1String("--")) {
      optionsEnd = true;
      continue;
    }
    if (!optionsEnd && word == QLatin1String("--batch"))
      return QStringLiteral("--batch must come first");
    if (!optionsEnd && word == QLatin1String(kDataFolder)) {
      line.dataFolder = true;
      continue;
    }
    // A lone "-" is too short to count as an option and is taken as a file name.
    if (!optionsEnd && word.startsWith(QLatin1Char('-')) && word.size() > 1)
      return QStringLiteral("unknown option ") + Quoted(word);
    // A second name is refused, even after "--".
    if (fileSeen)
      return QStringLiteral("only one loan file can be opened");
    if (word.isEmpty())
      return QStringLiteral("empty file name");
    line.file = word;
    fileSeen = true;
  }
  return line;
}

QString HelpText() {
  // The field names are joined in between the two translated parts, so the list follows FieldNames
  // when the help is shown.
  return QCoreApplication::translate(
             "CommandLine",
             "Usage: tarvelo [FILE]\n"
             "       tarvelo --data-folder [FILE]\n"
             "       tarvelo [--data-folder] --batch STEP...\n"
             "       tarvelo --help | --version\n"
             "\n"
             "Loan Tarvelo, a mortgage calculator. With FILE, the window starts with that\n"
             "loan file opened, as File > Open does.\n"
             "\n"
             "The program works in the current folder: the reports (tarvelo.html, refi.html,\n"
             "payrep.html) are written there, and the banners (kyr1.txt to kyr4.bmp) and the\n"
             "help pages (terms.html, help.html) are looked up there.\n"
             "--data-folder works in a folder of the program's own instead, made when\n"
             "missing: ~/.local/share/Tarvelo ($XDG_DATA_HOME/Tarvelo when that is set).\n"
             "The desktop launcher starts the program so, keeping the reports out of the\n"
             "home folder. Help pages not found there come from the installed copies.\n"
             "\n"
             "--batch runs the steps in order on a window that is never shown, in the\n"
             "working directory, where the reports land as they do from the window:\n"
             "  --new                    File > New\n"
             "  --open FILE              File > Open, the dialog answered with FILE\n"
             "  --save FILE              File > Save As, the dialog answered with FILE\n"
             "  --set FIELD=TEXT         select the field's text and type TEXT over it\n"
             "                           (an empty TEXT deletes the selection)\n"
             "  --check FIELD=on|off     click the check box when its state differs\n"
             "  --choose FIELD=TEXT      choose the entry TEXT of the field's list\n"
             "  --mode schedule|refinance  click the mode's radio button\n"
             "  --view full|summary      View > Full Amortization or Summary\n"
             "  --calculate              the toolbar's Calculate\n"
             "  --calculate-menu         Edit > Calculate Amortization\n"
             "  --print-report PDF       the toolbar's Print, printed to the file PDF\n"
             "  --print-sheet PDF        File > Print, printed to the file PDF\n"
             "  --export-csv FILE        File > Export Schedule as CSV\n"
             "  --export-chart FILE      File > Export Chart: the At a Glance charts as a\n"
             "                           PNG or SVG picture, by FILE's extension\n"
             "  --glance                 print the At a Glance figures as name=value lines\n"
             "  --get FIELD              print the field's text (check boxes: on/off)\n"
             "  --readback FIELD         print the number the field's text is read as and\n"
             "                           'whole', or 'fallback' when only its leading digits\n"
             "                           count; 'too-large' for a number too large to hold\n"
             "\n"
             "The dated plan, seeded from the schedule worksheet's term, rate, canadian,\n"
             "amount, currBalance and extraMonthly at its first step (first payment: the\n"
             "first day of next month; monthly; lender rounding):\n"
             "  --plan FILE              load a plan file (*.loanplan), loan and events\n"
             "  --plan-save FILE         save the plan to a plan file\n"
             "  --plan-start YYYY-MM-DD  the first payment date\n"
             "  --plan-frequency F       monthly, semi-monthly, biweekly, weekly,\n"
             "                           accelerated-biweekly, accelerated-weekly,\n"
             "                           biweekly-from-monthly or weekly-from-monthly\n"
             "  --plan-rounding R        lender, lender-half-even, lender-down or exact\n"
             "  --plan-lump DATE=AMOUNT[:shorten|:lower]  a lump sum\n"
             "  --plan-rate DATE=RATE[:keep-payment]      a new yearly rate\n"
             "  --plan-extra DATE=AMOUNT[:UNTIL]  the extra paid with every payment from DATE\n"
             "  --plan-payment DATE=AMOUNT        a new payment\n"
             "  --plan-summary           print the plan's figures as name=value lines\n"
             "  --plan-csv FILE          the dated schedule as CSV\n"
             "  --plan-pdf FILE          the dated schedule printed to the PDF file FILE\n"
             "  A plan that cannot be worked out is one line on standard error.\n"
             "\n"
             "Offers side by side, 2 to 4 scenarios; the plan steps change the current one:\n"
             "  --plan-loan KEY=VALUE    the current plan's loan: amount, balance, rate,\n"
             "                           term-months or canadian=on|off\n"
             "  --plan-costs KEY=VALUE   the current plan's costs: points (% of the loan),\n"
             "                           prepaid (finance charges), other (closing costs),\n"
             "                           tax and insurance (a year), hoa and mi (a month),\n"
             "                           mi-rate (% of the loan a year), home-price,\n"
             "                           mi-ends=78|80|never|N (after N payments),\n"
             "                           closing-date=YYYY-MM-DD (per-diem interest to the\n"
             "                           first period), per-diem=actual/365|actual/360|30/360\n"
             "  --scenario NAME          the first names the current plan; each later one\n"
             "                           starts a new scenario as a copy of the current one\n"
             "  --compare-summary        print NAME.key=value lines per scenario, then\n"
             "                           cheapest_at_Ny=NAME lines\n"
             "  --compare-csv FILE       the comparison as CSV\n"
             "  --compare-pdf FILE       the comparison printed to the PDF file FILE\n"
             "  --goal payoff-by=DATE    print extra_monthly=, the smallest extra with\n"
             "                           every payment that pays the loan off by DATE\n"
             "  --goal lump=DATE@TARGET  print lump_sum=, the smallest lump sum on DATE\n"
             "                           that pays it off by TARGET\n"
             "  --goal budget=AMOUNT     print max_amount=, the largest loan whose true\n"
             "                           monthly cost fits AMOUNT\n"
             "  --goal payment=AMOUNT    print rate=, the rate at which the payment is AMOUNT\n"
             "  --goal payment-cap=AMOUNT  print term_months=, the shortest term whose\n"
             "                           payment is at most AMOUNT\n"
             "  A comparison or goal that cannot be worked out is one line on standard\n"
             "  error (a goal without an answer prints its key =none as well).\n"
             "\n"
             "The loan book (*.loanbook), a real loan as paid, follows the current plan;\n"
             "the plan's first payment is the first due date. Amounts plain with '.':\n"
             "  --book FILE              load a loan book, its plan with it\n"
             "  --book-save FILE         save the loan book\n"
             "  --book-terms KEY=VALUE   note-date=DATE, first-due=DATE,\n"
             "                           accrual=30/360|actual/365|actual/360|actual/actual,\n"
             "                           grace=DAYS, order=interest,principal,escrow,fees (any\n"
             "                           order), escrow=AMOUNT (each installment), "
             "late-fee=AMOUNT,\n"
             "                           cushion=MONTHS (the escrow analysis's, 0 to 2; 2)\n"
             "  --pay DATE=AMOUNT[:extra=X][:escrow=Y][:fee=Z]  a payment received: AMOUNT\n"
             "                           toward the installment, X extra principal, Y escrow,\n"
             "                           Z fees\n"
             "  --recast DATE=LUMP[:fee=F]  a lump sum, the payment worked out again over\n"
             "                           the remaining term\n"
             "  --statement DATE:balance=B[:interest=I][:escrow=E]  a lender's statement\n"
             "                           (also interest-year=, unapplied=, next-due=,\n"
             "                           next-amount=)\n"
             "  --reconcile              print checkpoint.N.balance_diff=, interest_diff=,\n"
             "                           best_fit=, keeps= and note= for each statement\n"
             "  --now DATE               print where the loan stands on DATE: balance=,\n"
             "                           accrued=, payoff=, payment=, payments_ahead=,\n"
             "                           unapplied=, interest_paid=, interest_saved=, ...\n"
             "  --whatif DATE            the plan's events dated DATE or later, from the real\n"
             "                           balance on DATE: print whatif_payoff_date=,\n"
             "                           whatif_interest=, whatif_interest_saved= against\n"
             "                           paying on as now (track_payoff_date=, track_interest=)\n"
             "  --book-csv FILE          the register with the engine's split, as CSV\n"
             "  --offset DATE=BALANCE    what an offset account holds from DATE on: daily\n"
             "                           interest is charged on the balance less it\n"
             "Bank statements into the book: each payment (money out of the account)\n"
             "within the window of a due date enters as a regular payment with its source;\n"
             "one already in the book never again:\n"
             "  --import FILE[:ofx|:camt|:csv]  an OFX/QFX, CAMT.053 or CSV statement (by\n"
             "                           the extension when not given); prints added=,\n"
             "                           already_imported= and to_place=\n"
             "  --import-columns date=N,amount=N[,text=N][,reference=N][,date-format=F]\n"
             "                           [,decimal=C][,separator=C][,skip=N][,match=TEXT]\n"
             "                           [,payments=negative|positive]  the CSV profile\n"
             "                           (columns from 1), kept in the book\n"
             "  --import-window DAYS     the days a payment may lie from its due date (10)\n"
             "An adjustable rate on the current plan (its rate is the initial rate; put\n"
             "these after the loan's terms); each step turns it into the plan's rate changes:\n"
             "  --plan-arm KEY=VALUE     margin, index (for the whole term), first-change\n"
             "                           and every (months), caps=I/P/L (0: none), floor,\n"
             "                           rounding=nearest|up|down[/STEP] (0.125 by default)\n"
             "  --plan-arm-path DATE=INDEX  the index from DATE on\n"
             "  --plan-arm-worst-case    the largest increase the caps allow at every change\n"
             "The escrow account's aggregate analysis for the year from the first payment:\n"
             "  --escrow-bill DATE=AMOUNT[:NAME]  a tax or insurance bill of that year\n"
             "  --escrow-settlement DATE the settlement (by default the book's note-date, or\n"
             "                           the day before the plan's first payment)\n"
             "  --escrow-analysis        print deposit=, initial_balance=, lowest=,\n"
             "                           lowest_month=, shortage=, surplus=, new_deposit=\n"
             "\n"
             "Fields: ") +
         FieldNames().join(QStringLiteral(", ")) +
         QCoreApplication::translate(
             "CommandLine",
             "\n"
             "  (check boxes: canadian, o_canadian, n_canadian; n_length is read only)\n"
             "\n"
             "An error box the window would show is written to standard error as one line\n"
             "and the run goes on; a step the window would end quietly ends quietly.\n"
             "Exit status: 0 when the run ends; 1 when --choose names an entry that is not\n"
             "in the list (the run stops there) or the data folder cannot be made; 2 for a\n"
             "bad command line (nothing runs).\n");
}

QString VersionText() {
  // The version number is appended outside the translated text, so translations leave it alone.
  return QStringLiteral("Loan Tarvelo ") + QLatin1String(kVersion) + QLatin1Char('\n') +
         QCoreApplication::translate(
             "tarvelo::VersionText",
             "Copyright (C) 2026 The Loan Tarvelo developers\n"
             "License GPLv3+: GNU GPL version 3 or later "
             "<https://gnu.org/licenses/gpl.html>.\n"
             "This is free software: you are free to change and redistribute it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n");
}

} // namespace tarvelo
