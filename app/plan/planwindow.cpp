// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/planwindow.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/desktop/platform.h"
#include "app/plan/charts.h"
#include "app/plan/compareview.h"
#include "app/plan/costpage.h"
#include "app/plan/eventtable.h"
#include "app/plan/goalbox.h"
#include "app/plan/numberfields.h"
#include "app/plan/planfiles.h"
#include "app/plan/planhistory.h"
#include "app/plan/planlists.h"
#include "app/plan/planmodel.h"
#include "app/plan/problemtext.h"
#include "app/plan/regionfigures.h"
#include "app/widgets/datefield.h"
#include "app/widgets/fieldtext.h"
#include "app/widgets/menukey.h"
#include "print/plansheet.h"

namespace tarvelo {

namespace {

// Plan window: builds the menus, scenario tabs, input pages, schedule, chart and comparison, and
// routes every user edit through PlanHistory by way of Do. An accepted edit reaches the window
// through documentChanged, which refills the controls and recomputes. A refused edit refills the
// controls too and keeps the refusal text in refused_. Recompute rebuilds shown_, which
// PlanOutputs reads by reference, and hands the results to the schedule model, totals, chart,
// comparison view and goal box. FillControls blocks the signals of the lists, date field, spin
// box, check box and tabs, so showing the document there does not itself start edits.
QDate ToQDate(const Date& d) {
  return QDate(d.year, d.month, d.day);
}
Date FromQDate(const QDate& d) {
  return {d.year(), d.month(), d.day()};
}

// The controls under `part` that Tab stops at, in the order they were made
// (each page is made top to bottom); a control's own parts are not counted.
void TabStops(QWidget* part, std::vector<QWidget*>& stops) {
  // A control that takes Tab focus ends the descent, so the inner parts of a table or spin box are
  // never listed.
  if (part->focusPolicy() & Qt::TabFocus)
    return stops.push_back(part);
  for (QObject* child : part->children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
      TabStops(widget, stops);
}

// Tab goes through `parts` as they stand on the screen: without this a tab
// page's fields, made before the tab bar that shows them, came after
// everything made later (the schedule on the right).
void TabInScreenOrder(std::initializer_list<QWidget*> parts) {
  std::vector<QWidget*> stops;
  for (QWidget* part : parts)
    TabStops(part, stops);
  // Each stop is chained to the next; with fewer than two stops nothing is set.
  for (size_t k = 1; k < stops.size(); ++k)
    QWidget::setTabOrder(stops[k - 1], stops[k]);
}

} // namespace

PlanWindow::PlanWindow(const Plan& seed, Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform) {
  // The horizon is set before PlanHistory takes the document, so the first state already has it.
  PlanDocument document(seed);
  document.SetHorizon(PlanDocument::kDefaultHorizonYears);
  history_ = new PlanHistory(document, this);
  shown_.document = document;
  setObjectName(QStringLiteral("PlanWindow"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Order matters: files_ and numbers_ take the history, and outputs_ takes files_->File(), so
  // each must exist before the next is made.
  files_ = new PlanFiles(*this, *history_, platform_);
  // The number fields and the cost page edit through this, so their edits also clear refusal text
  // and pass through Do.
  const MakeEdit makeEdit = [this](const PlanEdit& e, const QString& what) { return Do(e, what); };
  numbers_ = new NumberFields(*history_, makeEdit, this);
  outputs_ = new PlanOutputs(*this, shown_, files_->File(), platform_);

  auto* menuBar = new QMenuBar(this);
  QMenu* file = menuBar->addMenu(tr("&File"));
  // Each action gets an object name to be found by and a shortcut; an empty key sequence leaves it
  // with none.
  const auto item = [&](QMenu* menu, const char* name, const QString& text, QKeySequence keys,
                        auto slot) {
    QAction* action = menu->addAction(text, this, slot);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
  };
  item(file, "PlanOpen", tr("&Open Plan…"), QKeySequence::Open, [this] { files_->OpenChosen(); });
  item(file, "PlanSave", tr("&Save Plan…"), QKeySequence::Save, [this] { files_->Save(); });
  item(file, "PlanExportCsv", tr("&Export Schedule as CSV…"), {},
       [this] { outputs_->ExportSchedule(); });
  item(file, "PlanPrint", tr("&Print…"), QKeySequence::Print,
       [this] { outputs_->PrintSchedule(); });
  file->addSeparator();
  item(file, "PlanExportComparisonCsv", tr("Export Co&mparison as CSV…"), {},
       [this] { outputs_->ExportComparison(); });
  item(file, "PlanPrintComparison", tr("Print Compa&rison…"), {},
       [this] { outputs_->PrintComparison(); });
  file->addSeparator();
  item(file, "PlanClose", tr("&Close"), QKeySequence::Close, [this] { close(); });
  QMenu* edit = menuBar->addMenu(tr("&Edit"));
  // Undo and redo come from the history, which is a QUndoStack, so they are enabled only while
  // there is something to undo or redo.
  QAction* undo = history_->createUndoAction(this, tr("&Undo"));
  undo->setObjectName(QStringLiteral("PlanUndo"));
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = history_->createRedoAction(this, tr("&Redo"));
  redo->setObjectName(QStringLiteral("PlanRedo"));
  redo->setShortcut(QKeySequence::Redo);
  edit->addAction(undo);
  edit->addAction(redo);
  QMenu* scenarioMenu = menuBar->addMenu(tr("S&cenario"));
  item(scenarioMenu, "PlanAddScenarioItem", tr("&Add Scenario"), {}, [this] { AddScenario(); });
  item(scenarioMenu, "PlanRemoveScenarioItem", tr("&Remove Scenario"), {},
       [this] { RemoveScenario(); });

  // The scenarios, one tab each.
  scenarioTabs_ = new QTabBar(this);
  scenarioTabs_->setObjectName(QStringLiteral("planScenarios"));
  scenarioTabs_->setAccessibleName(tr("Scenarios"));
  // StrongFocus lets Tab reach the tab bar, and it also makes TabStops count the bar as one stop.
  scenarioTabs_->setFocusPolicy(Qt::StrongFocus);
  addScenario_ = new QPushButton(tr("Add Scenar&io"), this);
  addScenario_->setObjectName(QStringLiteral("planAddScenario"));
  addScenario_->setAccessibleName(tr("Add scenario"));
  removeScenario_ = new QPushButton(tr("Remove Scenario"), this);
  removeScenario_->setObjectName(QStringLiteral("planRemoveScenario"));
  removeScenario_->setAccessibleName(tr("Remove scenario"));
  auto* scenarioRow = new QHBoxLayout;
  scenarioRow->addWidget(scenarioTabs_, 1);
  scenarioRow->addWidget(addScenario_);
  scenarioRow->addWidget(removeScenario_);

  auto* loanPage = new QWidget(this);
  BuildLoanPage(loanPage);
  // The cost page shares the same history, number fields and edit function as the loan page.
  costs_ = new CostPage(*history_, *numbers_, makeEdit, this);
  goal_ = new GoalBox(this);
  auto* goalPage = new QWidget(this);
  auto* goalBox = new QVBoxLayout(goalPage);
  goalBox->addWidget(goal_);
  goalBox->addStretch();

  auto* inputs = new QTabWidget(this);
  inputs->setObjectName(QStringLiteral("planInputs"));
  inputs->setAccessibleName(tr("Scenario inputs"));
  inputs->addTab(loanPage, tr("Loan and events"));
  inputs->addTab(costs_, tr("Costs"));
  inputs->addTab(goalPage, tr("Goal"));

  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("planProblem"));
  problem_->setWordWrap(true);
  problem_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  totals_ = new QLabel(this);
  totals_->setObjectName(QStringLiteral("planTotals"));
  totals_->setWordWrap(true);
  totals_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

  model_ = new PlanScheduleModel(this);
  schedule_ = new QTableView(this);
  schedule_->setObjectName(QStringLiteral("planSchedule"));
  schedule_->setAccessibleName(tr("Dated schedule"));
  schedule_->setAccessibleDescription(tr("Enter on a year's line folds or unfolds it"));
  schedule_->setModel(model_);
  FitColumnsToContents(schedule_);
  schedule_->verticalHeader()->hide();
  schedule_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab leaves the table instead of moving between its cells, so the order set by TabInScreenOrder
  // holds.
  schedule_->setTabKeyNavigation(false);

  chart_ = std::make_unique<BalanceChart>(this);

  auto* schedulePage = new QWidget(this);
  auto* scheduleBox = new QVBoxLayout(schedulePage);
  scheduleBox->addWidget(schedule_, 2);
  scheduleBox->addWidget(chart_->View(), 1);

  compare_ = new ComparisonView(this);
  auto* views = new QTabWidget(this);
  views->setObjectName(QStringLiteral("planViews"));
  views->setAccessibleName(tr("Schedule and comparison"));
  views->addTab(schedulePage, tr("Schedule"));
  views->addTab(compare_, tr("Comparison"));

  auto* left = new QVBoxLayout;
  left->addWidget(inputs, 1);
  left->addWidget(totals_);
  left->addLayout(numbers_->ToldRow());
  left->addWidget(problem_);
  auto* columns = new QHBoxLayout;
  // The inputs column gets two parts of the width, and the schedule and comparison get three.
  columns->addLayout(left, 2);
  columns->addWidget(views, 3);
  auto* whole = new QVBoxLayout(this);
  whole->setMenuBar(menuBar);
  whole->addLayout(scenarioRow);
  whole->addLayout(columns);
  resize(1100, 720);

  // Any change to the document clears the told notes, shows the document in the controls, then
  // works the plan out again.
  connect(history_, &PlanHistory::documentChanged, this, [this] {
    numbers_->ClearTold();
    FillControls();
    Recompute();
  });
  // Once a number field's refusal is mended, the line falls back to the plan or comparison
  // problem, if there is one.
  connect(numbers_, &NumberFields::refusalMended, this, [this] {
    refused_.clear();
    ShowProblem();
  });
  connect(numbers_, &NumberFields::showAgain, this, &PlanWindow::FillControls);
  connect(files_, &PlanFiles::fileUsed, this, &PlanWindow::planFileUsed);
  connect(scenarioTabs_, &QTabBar::currentChanged, this, &PlanWindow::ChooseScenario);
  connect(addScenario_, &QPushButton::clicked, this, &PlanWindow::AddScenario);
  connect(removeScenario_, &QPushButton::clicked, this, &PlanWindow::RemoveScenario);
  // Picking a horizon in the comparison view is an undoable edit named "Years kept".
  connect(compare_, &ComparisonView::horizonPicked, this, [this](int years) {
    Do([years](PlanDocument& d) { return d.SetHorizon(years); }, tr("Years kept"));
  });
  connect(schedule_, &QTableView::activated, this, [this](const QModelIndex& index) {
    // The year's line keeps its place, and the keyboard stays on it.
    const int line = index.row();
    // ToggleYear returns false for a payment line, so activating a payment does nothing.
    if (model_->ToggleYear(line))
      schedule_->setCurrentIndex(model_->index(line, 0));
  });
  connect(goal_, &GoalBox::applyRequested, this, [this](GoalKind goal, double value, Date date) {
    Do([&](PlanDocument& d) { return d.ApplyGoal({goal, date, {}, 0}, value); }, tr("Apply Goal"));
  });

  // The parts are listed top to bottom, the left column before the right, so Tab follows the
  // screen.
  TabInScreenOrder({scenarioTabs_, addScenario_, removeScenario_, inputs->tabBar(), loanPage,
                    costs_, goalPage, totals_, numbers_->UndoReading(), problem_, views->tabBar(),
                    schedulePage, compare_});
  OpenOnF10(menuBar);

  // Enter in a field finishes the field: no button of the window is its default.
  for (QPushButton* button : findChildren<QPushButton*>())
    button->setAutoDefault(false);
  // The first display does not wait for a document change.
  FillControls();
  Recompute();
}

// Every descendant, found recursively by findChildren, loses its connections to the window, the
// number fields and the cost page; its other connections are left in place.
PlanWindow::~PlanWindow() {
  // The dialog hides as it goes, after the document has gone: a field then
  // losing the focus must not reach back into it.
  for (QObject* child : findChildren<QObject*>())
    for (QObject* reader : {static_cast<QObject*>(this), static_cast<QObject*>(numbers_),
                            static_cast<QObject*>(costs_)})
      QObject::disconnect(child, nullptr, reader, nullptr);
}

void PlanWindow::BuildLoanPage(QWidget* page) {
  name_ = LineField(page, "planScenarioName", tr("Scenario name"));
  name_->setMaxLength(40);
  amount_ = LineField(page, "planAmount", FieldText("amount"));
  rate_ = LineField(page, "planRate", FieldText("rate"));
  term_ = new QSpinBox(page);
  term_->setObjectName(QStringLiteral("planTerm"));
  term_->setAccessibleName(FieldText("term-months"));
  term_->setRange(1, kMaxPlanTermMonths);
  // Without keyboard tracking, typing 360 makes one edit when the value is committed, not three
  // edits for 3, 36 and 360.
  term_->setKeyboardTracking(false);
  canadian_ = new QCheckBox(tr("Canadian (semi-annual) compounding"), page);
  canadian_->setObjectName(QStringLiteral("planCanadian"));
  canadian_->setAccessibleName(tr("Canadian compounding"));
  // Each list item carries the enum's int as data, which the activated handlers read back.
  frequency_ = ListOf(page, "planFrequency", tr("Payment frequency"), kFrequencies, FrequencyText);
  firstPayment_ = new DateField(page);
  firstPayment_->setObjectName(QStringLiteral("planFirstPayment"));
  firstPayment_->setAccessibleName(tr("First payment date"));
  rounding_ = ListOf(page, "planRounding", tr("Rounding"), kRoundings, RoundingText);

  auto* form = new QFormLayout;
  form->addRow(tr("&Name:"), name_);
  form->addRow(tr("&Amount:"), amount_);
  form->addRow(tr("Ra&te (%):"), rate_);
  form->addRow(tr("Term (mont&hs):"), term_);
  form->addRow(QString(), canadian_);
  form->addRow(tr("Fre&quency:"), frequency_);
  form->addRow(Buddy(tr("First &payment:"), firstPayment_), firstPayment_->WithNote());
  form->addRow(tr("&Rounding:"), rounding_);

  events_ = new EventTableModel(this);
  eventView_ = new QTableView(page);
  eventView_->setObjectName(QStringLiteral("planEvents"));
  eventView_->setAccessibleName(tr("Events"));
  eventView_->setModel(events_);
  FitColumnsToContents(eventView_);
  eventView_->horizontalHeader()->setStretchLastSection(true);
  eventView_->verticalHeader()->hide();
  eventView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  eventView_->setTabKeyNavigation(false);
  // Only the Date column gets the date delegate; other cells use the default editing.
  eventView_->setItemDelegate(new DateDelegate(EventTableModel::Date, eventView_));
  newKind_ = ListOf(page, "planNewEventKind", tr("Kind of event to add"), kEventKinds,
                    &EventTableModel::KindText);
  auto* kindLabel = Buddy(tr("Ne&w event:"), newKind_);
  auto* add = new QPushButton(tr("A&dd"), page);
  add->setObjectName(QStringLiteral("planAddEvent"));
  add->setAccessibleName(tr("Add event"));
  auto* remove = new QPushButton(tr("Re&move"), page);
  remove->setObjectName(QStringLiteral("planRemoveEvent"));
  remove->setAccessibleName(tr("Remove event"));
  auto* eventButtons = new QHBoxLayout;
  eventButtons->addWidget(kindLabel);
  eventButtons->addWidget(newKind_);
  eventButtons->addWidget(add);
  eventButtons->addWidget(remove);
  eventButtons->addStretch();

  auto* box = new QVBoxLayout(page);
  box->addLayout(form);
  box->addWidget(new QLabel(tr("Events (each from the first payment on or after its date):")));
  box->addWidget(eventView_, 1);
  box->addLayout(eventButtons);

  // The name is trimmed before renaming. editingFinished also fires when the field loses focus,
  // not only on Enter.
  connect(name_, &QLineEdit::editingFinished, this, [this] {
    const std::string name = name_->text().trimmed().toStdString();
    Do([&](PlanDocument& d) { return d.Rename(name); }, tr("Rename Scenario"));
  });
  // Amount and rate go through the number fields' watch, not a direct connection like the other
  // controls.
  numbers_->Watch(amount_, PlanField::Amount);
  numbers_->Watch(rate_, PlanField::Rate);
  connect(term_, &QSpinBox::valueChanged, this, [this](int months) {
    Do([&](PlanDocument& d) { return d.SetNumber(PlanField::TermMonths, months); }, tr("Term"));
  });
  connect(canadian_, &QCheckBox::toggled, this, [this](bool on) {
    // The comma expression makes the setter's call and then yields nullopt, so this edit is never
    // refused.
    Do([&](PlanDocument& d) { return d.SetCanadian(on), std::nullopt; }, tr("Compounding"));
  });
  // activated fires only on a user's choice, not when Select sets the list while refilling.
  connect(frequency_, &QComboBox::activated, this, [this] {
    const auto f = Frequency(frequency_->currentData().toInt());
    Do([&](PlanDocument& d) { return d.SetFrequency(f), std::nullopt; }, tr("Frequency"));
  });
  connect(rounding_, &QComboBox::activated, this, [this] {
    const auto r = Rounding(rounding_->currentData().toInt());
    Do([&](PlanDocument& d) { return d.SetRounding(r), std::nullopt; }, tr("Rounding"));
  });
  connect(firstPayment_, &DateField::dateChanged, this, [this](const QDate& date) {
    Do([&](PlanDocument& d) { return d.SetFirstPayment(FromQDate(date)), std::nullopt; },
       tr("First payment"));
  });
  connect(events_, &EventTableModel::eventEdited, this, [this](int row, PlanEvent e) {
    Do([&](PlanDocument& d) { return d.SetEvent(row, e); }, tr("Event"));
  });
  // A refusal found by the event table goes straight to Edited, which refills the controls and
  // keeps the refusal text.
  connect(events_, &EventTableModel::eventRefused, this, &PlanWindow::Edited);
  connect(add, &QPushButton::clicked, this, &PlanWindow::AddEvent);
  connect(remove, &QPushButton::clicked, this, &PlanWindow::RemoveEvent);
}

const PlanDocument& PlanWindow::Document() const {
  return history_->Document();
}
ComparisonModel& PlanWindow::ComparisonTable() {
  return compare_->Table();
}
QUndoStack& PlanWindow::Undo() {
  return *history_;
}
QString PlanWindow::Problem() const {
  return problem_->text();
}
QString PlanWindow::Totals() const {
  return totals_->text();
}

// The shown text is chosen in order: the refusal, then the plan's problem, then the comparison's
// problem. The comparison's problem is shown only when there are at least kMinScenarios scenarios.
// With no text, the label reads as "No problem".
void PlanWindow::ShowProblem() {
  const bool several = shown_.document.Scenarios().size() >= size_t(kMinScenarios);
  const QString text = !refused_.isEmpty()             ? refused_
                       : !shown_.planProblem.isEmpty() ? shown_.planProblem
                       : several                       ? shown_.compareProblem
                                                       : QString();
  ShowAndSay(problem_, WithLongWordsShortened(text), tr("No problem"));
}

// Old refusal texts are cleared before the edit, so a success leaves none behind. Edited acts only
// on a refusal, and the return value is true when the edit was accepted.
bool PlanWindow::Do(const PlanEdit& edit, const QString& what) {
  refused_.clear();
  numbers_->ForgetRefused();
  const PlanDocument::Refusal refusal = history_->Edit(edit, what);
  Edited(refusal);
  return !refusal;
}

void PlanWindow::Edited(const PlanDocument::Refusal& refusal) {
  if (!refusal)
    return;
  // The controls show the document again; the line says what was wrong.
  refused_ = ProblemText(*refusal);
  // Refill comes before Recompute, whose last step, ShowProblem, shows the new refused_ text.
  FillControls();
  Recompute();
}

// The whole plan is replaced as one edit, named by `what`.
void PlanWindow::Edit(const Plan& next, const QString& what) {
  Do([&](PlanDocument& d) { return d.ReplacePlan(next), std::nullopt; }, what);
}

// Choose is applied to a copy. A non-empty result from Choose, or the index already shown, leaves
// the document alone. Otherwise the copy is passed to history_->Show rather than Edit. Since
// FillControls blocks the tab bar's signals, its setCurrentIndex does not come back here.
void PlanWindow::ChooseScenario(int index) {
  PlanDocument shown = Document();
  if (index == shown.CurrentIndex() || shown.Choose(index))
    return;
  history_->Show(std::move(shown));
}

void PlanWindow::AddScenario() {
  Do([](PlanDocument& d) { return d.AddScenario(); }, tr("Add Scenario"));
}

void PlanWindow::RemoveScenario() {
  Do([](PlanDocument& d) { return d.RemoveScenario(); }, tr("Remove Scenario"));
}

void PlanWindow::FillControls() {
  const PlanDocument& document = Document();
  const Scenario& s = document.Current();
  const Plan& plan = s.plan;
  const QSignalBlocker b1(frequency_), b2(rounding_), b3(firstPayment_), b4(scenarioTabs_),
      b5(term_), b6(canadian_);
  const std::vector<Scenario>& scenarios = document.Scenarios();
  // Tabs are reused: extra ones are removed from the end, kept ones renamed, missing ones
  // appended. With 3 tabs and 2 scenarios, tab 2 goes and tabs 0 and 1 are renamed.
  while (scenarioTabs_->count() > int(scenarios.size()))
    scenarioTabs_->removeTab(scenarioTabs_->count() - 1);
  for (int k = 0; k < int(scenarios.size()); ++k) {
    const QString name = QString::fromStdString(scenarios[size_t(k)].name);
    if (k < scenarioTabs_->count())
      scenarioTabs_->setTabText(k, name);
    else
      scenarioTabs_->addTab(name);
  }
  scenarioTabs_->setCurrentIndex(document.CurrentIndex());
  addScenario_->setEnabled(scenarios.size() < size_t(kMaxScenarios));
  // Removing is allowed only while more than one scenario remains; adding only below
  // kMaxScenarios.
  removeScenario_->setEnabled(scenarios.size() > 1);

  name_->setText(QString::fromStdString(s.name));
  amount_->setText(NumberText(plan.loan.amount, 2));
  rate_->setText(NumberText(plan.loan.annualRatePercent));
  term_->setValue(plan.loan.termMonths);
  canadian_->setChecked(plan.loan.canadian);
  Select(frequency_, int(plan.frequency));
  Select(rounding_, int(plan.rounding));
  firstPayment_->setDate(ToQDate(plan.firstPayment));
  events_->SetEvents(plan.events);
  costs_->Fill(s);
  // A document with no horizon shows the default horizon.
  compare_->SetHorizon(document.HorizonYears().value_or(PlanDocument::kDefaultHorizonYears));
}

void PlanWindow::Recompute() {
  // shown_ is rebuilt from the document on every pass, so nothing from the last result stays
  // behind.
  shown_ = ShownPlan{Document(), {}, {}, {}, {}};
  auto worked = shown_.document.Work();
  std::vector<int> early;
  if (auto* problem = std::get_if<PlanProblem>(&worked)) {
    shown_.planProblem = ProblemText(*problem);
    // The schedule is shown without the events dated before the first
    // payment, which are marked on their rows, rather than not at all.
    PlanDocument::EarlyEvents without = shown_.document.WorkWithoutEarlyEvents();
    // The rows of early events are marked in the event table; with no plan problem the list is
    // empty, which clears any marks.
    early = std::move(without.early);
    shown_.worked = std::move(without.rest);
  } else {
    shown_.worked = std::get<PlanDocument::Worked>(std::move(worked));
  }
  events_->SetMarked(std::move(early));
  auto compared = shown_.document.Compare();
  if (auto* problem = std::get_if<PlanProblem>(&compared))
    shown_.compareProblem = ProblemText(*problem);
  else
    shown_.comparison = std::get<Comparison>(std::move(compared));
  const FigureText figures = RegionFigures(locale());

  if (shown_.worked) {
    const PlanResult& result = shown_.worked->run;
    const MiSchedule& mi = shown_.worked->mi;
    const Rounding rounding = shown_.document.Current().plan.rounding;
    ShowAndSay(totals_, PlanTotalsText(result, mi, rounding, figures), tr("No totals"));
    // The cost columns and the last mortgage-insurance row go to the model along with the result.
    model_->SetResult(result, shown_.worked->costColumns, mi.lastRow);
  } else {
    ShowAndSay(totals_, {}, tr("No totals"));
    // An empty result empties the schedule.
    model_->SetResult({});
  }
  chart_->Show(shown_.document.Current().plan, shown_.worked ? &shown_.worked->run : nullptr,
               shown_.worked ? &shown_.worked->plain : nullptr, figures);
  ShowProblem();
  // A comparison is shown with the explanatory caption; without one, the comparison's problem
  // takes the caption's place.
  compare_->Show(shown_.document.Scenarios(), shown_.comparison ? &*shown_.comparison : nullptr,
                 shown_.comparison ? tr("Cost if kept: what is paid at closing and until then, "
                                        "plus the balance still owed. Bold: the cheapest. Points "
                                        "pay back counts only the lower monthly cost; cost if "
                                        "kept also counts the lower balance, so both can be "
                                        "right.")
                                   : shown_.compareProblem);
  goal_->SetScenario(shown_.document.Current());
}

void PlanWindow::AddEvent() {
  const Plan& plan = CurrentPlan();
  PlanEvent e;
  e.kind = PlanEvent::Kind(newKind_->currentData().toInt());
  // With no events, the new event is dated a year after the first payment. Otherwise it is a year
  // after the last event in the list.
  e.date =
      plan.events.empty() ? plan.firstPayment.AddMonths(12) : plan.events.back().date.AddMonths(12);
  // A new rate or payment is the one in effect then: no effect until typed.
  const std::vector<PlanRow>& rows = model_->Result().rows;
  // This finds the shown schedule's first row dated on or after the event. A new rate or payment
  // takes that row's value, or the loan's rate or the result's payment when no row is that late.
  const auto then = std::find_if(rows.begin(), rows.end(),
                                 [&e](const PlanRow& row) { return !(row.date < e.date); });
  switch (e.kind) {
  case PlanEvent::Kind::LumpSum:
    e.amount = 1000;
    break;
  case PlanEvent::Kind::RateChange:
    e.amount = then != rows.end() ? then->ratePercent : plan.loan.annualRatePercent;
    e.keepPayment = false;
    break;
  case PlanEvent::Kind::ExtraChange:
    e.amount = 100;
    break;
  case PlanEvent::Kind::PaymentChange:
    e.amount = then != rows.end() ? then->payment : model_->Result().payment;
    break;
  }
  // A refused addition leaves the focus where it was.
  if (!Do([&](PlanDocument& d) { return d.AddEvent(e); }, tr("Add event")))
    return;
  // The keyboard goes on in the new event's first cell that is typed into.
  const std::vector<PlanEvent>& now = CurrentPlan().events;
  // The search starts from the back for an event of the same kind and date, so it finds the newest
  // such event. rend minus the match, minus 1, is its index from the front. For example, a match
  // on the last of three events gives 3 - 1 = 2.
  const auto added = std::find_if(now.rbegin(), now.rend(), [&](const PlanEvent& x) {
    return x.kind == e.kind && x.date == e.date;
  });
  if (added == now.rend())
    return;
  eventView_->setCurrentIndex(events_->index(int(now.rend() - added) - 1, EventTableModel::Date));
  eventView_->setFocus(Qt::OtherFocusReason);
}

void PlanWindow::RemoveEvent() {
  const int row = eventView_->currentIndex().row();
  // With no current row the index is -1, and nothing is removed.
  if (row >= 0)
    Do([&](PlanDocument& d) { return d.RemoveEvent(row); }, tr("Remove event"));
}

bool PlanWindow::OpenPlanFile(const QString& file) {
  return files_->Open(file);
}

bool PlanWindow::SettleUnsaved() {
  if (!files_->SettleUnsaved())
    return false;
  // If the history is still not clean after settling, the work was discarded. Marking it clean
  // before close() keeps closeEvent's own SettleUnsaved from asking a second time.
  if (!history_->isClean()) { // discarded: the work goes with its window, asked once
    history_->setClean();
    close();
  }
  return true;
}

// If SettleUnsaved returns false, the close is ignored and the window stays open.
void PlanWindow::closeEvent(QCloseEvent* event) {
  if (files_->SettleUnsaved())
    QDialog::closeEvent(event);
  else
    event->ignore();
}

// Escape, which QDialog answers by calling reject(), leaves the window open; closing goes through
// close() and closeEvent.
void PlanWindow::reject() {}

} // namespace tarvelo
