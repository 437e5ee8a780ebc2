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
#include "app/plan/eventtable.h"
#include "app/plan/goalbox.h"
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

QDate ToQDate(const Date& d) {
  return QDate(d.year, d.month, d.day);
}
Date FromQDate(const QDate& d) {
  return {d.year(), d.month(), d.day()};
}

QString Number(double v) {
  return NumberText(v);
}

// A number as typed (see ReadNumberText); nothing when empty, a value that is
// not finite when it is no number.
std::optional<double> ReadNumber(const QString& typed) {
  if (typed.trimmed().isEmpty())
    return std::nullopt;
  return ReadNumberText(typed).value_or(NAN);
}

// A form's label whose access key goes to `field`.
QLabel* Buddy(const QString& text, QWidget* field) {
  auto* label = new QLabel(text, field->parentWidget());
  label->setBuddy(field);
  return label;
}

// The controls under `part` that Tab stops at, in the order they were made
// (each page is made top to bottom); a control's own parts are not counted.
void TabStops(QWidget* part, std::vector<QWidget*>& stops) {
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
  for (size_t k = 1; k < stops.size(); ++k)
    QWidget::setTabOrder(stops[k - 1], stops[k]);
}

QLineEdit* Field(QWidget* parent, const char* name, const QString& spoken) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(name));
  field->setAccessibleName(spoken);
  return field;
}

} // namespace

PlanWindow::PlanWindow(const Plan& seed, Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform) {
  PlanDocument document(seed);
  document.SetHorizon(PlanDocument::kDefaultHorizonYears);
  history_ = new PlanHistory(document, this);
  shown_.document = document;
  setObjectName(QStringLiteral("PlanWindow"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  files_ = new PlanFiles(*this, *history_, platform_);
  outputs_ = new PlanOutputs(*this, shown_, files_->File(), platform_);

  auto* menuBar = new QMenuBar(this);
  QMenu* file = menuBar->addMenu(tr("&File"));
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
  auto* costPage = new QWidget(this);
  BuildCostPage(costPage);
  goal_ = new GoalBox(this);
  auto* goalPage = new QWidget(this);
  auto* goalBox = new QVBoxLayout(goalPage);
  goalBox->addWidget(goal_);
  goalBox->addStretch();

  auto* inputs = new QTabWidget(this);
  inputs->setObjectName(QStringLiteral("planInputs"));
  inputs->setAccessibleName(tr("Scenario inputs"));
  inputs->addTab(loanPage, tr("Loan and events"));
  inputs->addTab(costPage, tr("Costs"));
  inputs->addTab(goalPage, tr("Goal"));

  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("planProblem"));
  problem_->setWordWrap(true);
  problem_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  told_ = new QLabel(this);
  told_->setObjectName(QStringLiteral("planTold"));
  told_->setWordWrap(true);
  undoReading_ = new QPushButton(tr("&Undo"), this);
  undoReading_->setObjectName(QStringLiteral("planUndoReading"));
  undoReading_->setAccessibleName(tr("Undo that reading"));
  undoReading_->hide();
  connect(undoReading_, &QPushButton::clicked, this, [this] { history_->undo(); });
  auto* toldRow = new QHBoxLayout;
  toldRow->addWidget(told_, 1);
  toldRow->addWidget(undoReading_);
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
  left->addLayout(toldRow);
  left->addWidget(problem_);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 2);
  columns->addWidget(views, 3);
  auto* whole = new QVBoxLayout(this);
  whole->setMenuBar(menuBar);
  whole->addLayout(scenarioRow);
  whole->addLayout(columns);
  resize(1100, 720);

  connect(history_, &PlanHistory::documentChanged, this, [this] {
    ShowAndSay(told_, {}, {}); // a reading told is about the edit before
    undoReading_->hide();
    FillControls();
    Recompute();
  });
  connect(files_, &PlanFiles::fileUsed, this, &PlanWindow::planFileUsed);
  connect(scenarioTabs_, &QTabBar::currentChanged, this, &PlanWindow::ChooseScenario);
  connect(addScenario_, &QPushButton::clicked, this, &PlanWindow::AddScenario);
  connect(removeScenario_, &QPushButton::clicked, this, &PlanWindow::RemoveScenario);
  connect(compare_, &ComparisonView::horizonPicked, this, [this](int years) {
    Do([years](PlanDocument& d) { return d.SetHorizon(years); }, tr("Years kept"));
  });
  connect(schedule_, &QTableView::activated, this, [this](const QModelIndex& index) {
    // The year's line keeps its place, and the keyboard stays on it.
    const int line = index.row();
    if (model_->ToggleYear(line))
      schedule_->setCurrentIndex(model_->index(line, 0));
  });
  connect(goal_, &GoalBox::applyRequested, this, [this](GoalKind goal, double value, Date date) {
    Do([&](PlanDocument& d) { return d.ApplyGoal({goal, date, {}, 0}, value); }, tr("Apply Goal"));
  });

  TabInScreenOrder({scenarioTabs_, addScenario_, removeScenario_, inputs->tabBar(), loanPage,
                    costPage, goalPage, totals_, undoReading_, problem_, views->tabBar(),
                    schedulePage, compare_});
  OpenOnF10(menuBar);

  // Enter in a field finishes the field: no button of the window is its default.
  for (QPushButton* button : findChildren<QPushButton*>())
    button->setAutoDefault(false);
  FillControls();
  Recompute();
}

PlanWindow::~PlanWindow() {
  // The dialog hides as it goes, after the document has gone: a field then
  // losing the focus must not reach back into it.
  for (QObject* child : findChildren<QObject*>())
    QObject::disconnect(child, nullptr, this, nullptr);
}

void PlanWindow::BuildLoanPage(QWidget* page) {
  name_ = Field(page, "planScenarioName", tr("Scenario name"));
  name_->setMaxLength(40);
  amount_ = Field(page, "planAmount", FieldText("amount"));
  rate_ = Field(page, "planRate", FieldText("rate"));
  term_ = new QSpinBox(page);
  term_->setObjectName(QStringLiteral("planTerm"));
  term_->setAccessibleName(FieldText("term-months"));
  term_->setRange(1, kMaxPlanTermMonths);
  term_->setKeyboardTracking(false);
  canadian_ = new QCheckBox(tr("Canadian (semi-annual) compounding"), page);
  canadian_->setObjectName(QStringLiteral("planCanadian"));
  canadian_->setAccessibleName(tr("Canadian compounding"));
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

  connect(name_, &QLineEdit::editingFinished, this, [this] {
    const std::string name = name_->text().trimmed().toStdString();
    Do([&](PlanDocument& d) { return d.Rename(name); }, tr("Rename Scenario"));
  });
  WatchNumberField(amount_, PlanField::Amount);
  WatchNumberField(rate_, PlanField::Rate);
  connect(term_, &QSpinBox::valueChanged, this, [this](int months) {
    Do([&](PlanDocument& d) { return d.SetNumber(PlanField::TermMonths, months); }, tr("Term"));
  });
  connect(canadian_, &QCheckBox::toggled, this, [this](bool on) {
    Do([&](PlanDocument& d) { return d.SetCanadian(on), std::nullopt; }, tr("Compounding"));
  });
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
  connect(events_, &EventTableModel::eventRefused, this, &PlanWindow::Edited);
  connect(add, &QPushButton::clicked, this, &PlanWindow::AddEvent);
  connect(remove, &QPushButton::clicked, this, &PlanWindow::RemoveEvent);
}

void PlanWindow::BuildCostPage(QWidget* page) {
  // The window's own names and captions; the rules are the document's.
  const struct {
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
  auto* form = new QFormLayout(page);
  for (const auto& c : costs) {
    QLineEdit* field = Field(page, c.name, FieldText(std::string(RuleOf(c.field).key)));
    costFields_.emplace_back(field, c.field);
    form->addRow(Buddy(tr(c.label), field), field);
    WatchNumberField(field, c.field);
  }
  miEnds_ = ListOf(page, "planMiEnds", tr("Mortgage insurance ends"), kMiEnds, MiEndText);
  miPayments_ = new QSpinBox(page);
  miPayments_->setObjectName(QStringLiteral("planMiPayments"));
  miPayments_->setAccessibleName(FieldText("mi-ends"));
  miPayments_->setRange(0, kMaxPlanRows);
  miPayments_->setKeyboardTracking(false);
  auto* miRow = new QHBoxLayout;
  miRow->addWidget(miEnds_, 1);
  miRow->addWidget(miPayments_);
  auto* miLabel = new QLabel(tr("&When insurance ends:"), page);
  miLabel->setBuddy(miEnds_);
  form->addRow(miLabel, miRow);
  const auto setMiEnds = [this] {
    const MiEnd end{MiEnd::Kind(miEnds_->currentData().toInt()), int32_t(miPayments_->value())};
    Do([&](PlanDocument& d) { return d.SetMiEnds(end); }, tr("Insurance ends"));
  };
  connect(miEnds_, &QComboBox::activated, this, setMiEnds);
  connect(miPayments_, &QSpinBox::valueChanged, this, setMiEnds);
  closing_ = new DateField(page);
  closing_->setObjectName(QStringLiteral("planClosingDate"));
  closing_->setAccessibleName(FieldText("closing-date"));
  closing_->SetEmptyAllowed(true);
  closing_->setPlaceholderText(tr("A date, or nothing"));
  form->addRow(Buddy(tr("C&losing date:"), closing_), closing_->WithNote());
  perDiem_ = ListOf(page, "planPerDiem", tr("Per-diem interest counts"), kDayCounts, DayCountText);
  form->addRow(tr("Per-&diem interest:"), perDiem_);
  connect(closing_, &DateField::dateChanged, this, [this](const QDate& date) {
    const std::optional<std::string> word =
        date.isValid() ? std::optional(date.toString(Qt::ISODate).toStdString()) : std::nullopt;
    if (word == WordValue(Document().Current(), PlanWordField::ClosingDate))
      return;
    Do([&](PlanDocument& d) { return d.SetWord(PlanWordField::ClosingDate, word); },
       closing_->accessibleName());
  });
  connect(perDiem_, &QComboBox::activated, this, [this] {
    const std::string word(DayCountName(DayCount(perDiem_->currentData().toInt())));
    Do([&](PlanDocument& d) { return d.SetWord(PlanWordField::PerDiem, word); },
       tr("Per-diem interest"));
  });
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

void PlanWindow::ShowProblem() {
  const bool several = shown_.document.Scenarios().size() >= size_t(kMinScenarios);
  const QString text = !refused_.isEmpty()             ? refused_
                       : !shown_.planProblem.isEmpty() ? shown_.planProblem
                       : several                       ? shown_.compareProblem
                                                       : QString();
  ShowAndSay(problem_, WithLongWordsShortened(text), tr("No problem"));
}

void PlanWindow::WatchNumberField(QLineEdit* field, PlanField which) {
  connect(field, &QLineEdit::editingFinished, this,
          [this, field, which] { FieldEdited(field, which); });
  // A refusal goes once its field holds a number the field takes.
  connect(field, &QLineEdit::textEdited, this, [this, field, which](const QString& text) {
    if (field != refusedField_)
      return;
    const std::optional<double> value = ReadNumber(text);
    if (value && std::isfinite(*value) && !CheckField(which, value)) {
      refused_.clear();
      refusedField_ = nullptr;
      ShowProblem();
    }
  });
}

bool PlanWindow::Do(const std::function<PlanDocument::Refusal(PlanDocument&)>& edit,
                    const QString& what) {
  refused_.clear();
  refusedField_ = nullptr;
  const PlanDocument::Refusal refusal = history_->Edit(edit, what);
  Edited(refusal);
  return !refusal;
}

void PlanWindow::Edited(const PlanDocument::Refusal& refusal) {
  if (!refusal)
    return;
  // The controls show the document again; the line says what was wrong.
  refused_ = ProblemText(*refusal);
  FillControls();
  Recompute();
}

void PlanWindow::Edit(const Plan& next, const QString& what) {
  Do([&](PlanDocument& d) { return d.ReplacePlan(next), std::nullopt; }, what);
}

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

void PlanWindow::FieldEdited(QLineEdit* field, PlanField which) {
  const QString typed = field->text().trimmed();
  std::optional<double> value = ReadNumber(typed);
  QString told;
  if (value && !std::isfinite(*value)) {
    // What else the text most plausibly means, by the main window's rule:
    // "6.5%" is 6.5, "300,000" under a decimal point 300000; it is used and told.
    if (const auto read = ReadTypedOtherwise(field->accessibleName(), typed, RuleOf(which).whole)) {
      value = ReadNumberText(read->meant);
      told = read->told;
    }
  }
  if (value == FieldValue(Document().Current(), which)) {
    if (!told.isEmpty())
      FillControls(); // the text shown as the number it is
    return;
  }
  if (!Do([&](PlanDocument& d) { return d.SetNumber(which, value); }, field->accessibleName()))
    refusedField_ = field;
  else if (!told.isEmpty())
    ShowAndSay(told_, told, {});
  undoReading_->setVisible(!told_->text().isEmpty());
}

void PlanWindow::FillControls() {
  const PlanDocument& document = Document();
  const Scenario& s = document.Current();
  const Plan& plan = s.plan;
  const QSignalBlocker b1(frequency_), b2(rounding_), b3(firstPayment_), b4(closing_),
      b5(scenarioTabs_), b6(term_), b7(canadian_), b8(miEnds_), b9(miPayments_), b10(perDiem_);
  const std::vector<Scenario>& scenarios = document.Scenarios();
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
  removeScenario_->setEnabled(scenarios.size() > 1);

  name_->setText(QString::fromStdString(s.name));
  amount_->setText(NumberText(plan.loan.amount, 2));
  rate_->setText(Number(plan.loan.annualRatePercent));
  term_->setValue(plan.loan.termMonths);
  canadian_->setChecked(plan.loan.canadian);
  Select(frequency_, int(plan.frequency));
  Select(rounding_, int(plan.rounding));
  firstPayment_->setDate(ToQDate(plan.firstPayment));
  events_->SetEvents(plan.events);
  for (auto [field, which] : costFields_) {
    const std::optional<double> v = FieldValue(s, which);
    field->setText(v ? Number(*v) : QString());
  }
  Select(miEnds_, s.costs.owning.miEnds.kind);
  miPayments_->setValue(s.costs.owning.miEnds.payments);
  miPayments_->setEnabled(s.costs.owning.miEnds.kind == MiEnd::AfterPayments);
  closing_->setDate(QDate::fromString(
      QString::fromStdString(WordValue(s, PlanWordField::ClosingDate).value_or(std::string())),
      Qt::ISODate));
  Select(perDiem_, int(s.costs.perDiem));
  compare_->SetHorizon(document.HorizonYears().value_or(PlanDocument::kDefaultHorizonYears));
}

void PlanWindow::Recompute() {
  shown_ = ShownPlan{Document(), {}, {}, {}, {}};
  auto worked = shown_.document.Work();
  std::vector<int> early;
  if (auto* problem = std::get_if<PlanProblem>(&worked)) {
    shown_.planProblem = ProblemText(*problem);
    // Events dated before the first payment are marked on their rows, and
    // the schedule is shown without them rather than not at all.
    const Plan& plan = shown_.document.Current().plan;
    Plan kept = plan;
    kept.events.clear();
    for (size_t k = 0; k < plan.events.size(); ++k) {
      if (plan.firstPayment.IsValid() && plan.events[k].date < plan.firstPayment)
        early.push_back(int(k));
      else
        kept.events.push_back(plan.events[k]);
    }
    if (!early.empty()) {
      PlanDocument without = shown_.document;
      without.ReplacePlan(kept);
      if (auto rest = without.Work(); auto* w = std::get_if<PlanDocument::Worked>(&rest))
        shown_.worked = std::move(*w);
    }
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
    const QString totals =
        (PlanAnswerLines(result, mi, figures)
         << (rounding == Rounding::Exact
                 ? tr("Figures worked exactly, as the main window works them.")
                 : tr("Figures rounded: %1. The main window works exactly, so its totals can "
                      "differ by a few cents.")
                       .arg(RoundingText(rounding))))
            .join(QLatin1Char('\n'));
    ShowAndSay(totals_, totals, tr("No totals"));
    model_->SetResult(result, shown_.worked->costColumns, mi.lastRow);
  } else {
    ShowAndSay(totals_, {}, tr("No totals"));
    model_->SetResult({});
  }
  chart_->Show(shown_.document.Current().plan, shown_.worked ? &shown_.worked->run : nullptr,
               shown_.worked ? &shown_.worked->plain : nullptr, figures);
  ShowProblem();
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
  e.date =
      plan.events.empty() ? plan.firstPayment.AddMonths(12) : plan.events.back().date.AddMonths(12);
  // A new rate or payment is the one in effect then: no effect until typed.
  const std::vector<PlanRow>& rows = model_->Result().rows;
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
  if (!Do([&](PlanDocument& d) { return d.AddEvent(e); }, tr("Add event")))
    return;
  // The keyboard goes on in the new event's first cell that is typed into.
  const std::vector<PlanEvent>& now = CurrentPlan().events;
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
  if (row >= 0)
    Do([&](PlanDocument& d) { return d.RemoveEvent(row); }, tr("Remove event"));
}

bool PlanWindow::OpenPlanFile(const QString& file) {
  return files_->Open(file);
}

bool PlanWindow::SettleUnsaved() {
  if (!files_->SettleUnsaved())
    return false;
  if (!history_->isClean()) { // discarded: the work goes with its window, asked once
    history_->setClean();
    close();
  }
  return true;
}

void PlanWindow::closeEvent(QCloseEvent* event) {
  if (files_->SettleUnsaved())
    QDialog::closeEvent(event);
  else
    event->ignore();
}

void PlanWindow::reject() {}

} // namespace tarvelo
