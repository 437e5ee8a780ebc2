// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/planwindow.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/desktop/commandguard.h"
#include "app/desktop/platform.h"
#include "app/desktop/printprogress.h"
#include "app/plan/comparemodel.h"
#include "app/plan/goalbox.h"
#include "app/plan/planmodel.h"
#include "app/plan/planseed.h"
#include "app/widgets/fieldtext.h"
#include "calc/failure.h"
#include "files/safefile.h"
#include "planfile/planfile.h"
#include "print/comparesheet.h"
#include "print/jobprinter.h"
#include "print/plansheet.h"
#include "report/comparecsv.h"
#include "report/plancsv.h"

namespace tarvelo {

// Each edit keeps all the scenarios before and after it: they are small, and
// undo then never has to know what an edit did.
class PlanEditCommand : public QUndoCommand {
public:
  PlanEditCommand(PlanWindow* window, PlanWindow::State before, PlanWindow::State after,
                  const QString& text)
      : QUndoCommand(text), window_(window), before_(std::move(before)), after_(std::move(after)) {}
  void redo() override { window_->Apply(after_); }
  void undo() override { window_->Apply(before_); }

private:
  PlanWindow* window_;
  PlanWindow::State before_, after_;
};

namespace {

constexpr Frequency kFrequencies[] = {
    Frequency::Monthly, Frequency::SemiMonthly,         Frequency::Biweekly,
    Frequency::Weekly,  Frequency::AcceleratedBiweekly, Frequency::AcceleratedWeekly};
constexpr PlanEvent::Kind kKinds[] = {PlanEvent::Kind::LumpSum, PlanEvent::Kind::RateChange,
                                      PlanEvent::Kind::ExtraChange, PlanEvent::Kind::PaymentChange};
constexpr MiEnd::Kind kMiEnds[] = {MiEnd::Automatic78, MiEnd::Request80, MiEnd::Never,
                                   MiEnd::AfterPayments};

// The cost fields, in the order of costFields_.
enum CostField { Points, Prepaid, Other, Tax, Insurance, Hoa, Mi, MiRate, HomePrice, CostFields };

double& CostOf(Scenario& s, int field) {
  ScenarioCosts& c = s.costs;
  switch (field) {
  case Points:
    return c.upfront.pointsPercent;
  case Prepaid:
    return c.upfront.prepaid;
  case Other:
    return c.upfront.other;
  case Tax:
    return c.owning.taxPerYear;
  case Insurance:
    return c.owning.insurancePerYear;
  case Hoa:
    return c.owning.hoaPerMonth;
  case Mi:
    return c.owning.miPerMonth;
  default:
    return c.owning.miRatePercent;
  }
}

bool HasOwningCosts(const OwnershipCosts& o) {
  return o.taxPerYear || o.insurancePerYear || o.hoaPerMonth || o.miPerMonth || o.miRatePercent;
}

QString KindText(PlanEvent::Kind kind) {
  switch (kind) {
  case PlanEvent::Kind::LumpSum:
    return PlanWindow::tr("Lump sum");
  case PlanEvent::Kind::RateChange:
    return PlanWindow::tr("Rate change");
  case PlanEvent::Kind::ExtraChange:
    return PlanWindow::tr("Extra per payment");
  case PlanEvent::Kind::PaymentChange:
    return PlanWindow::tr("Payment change");
  }
  return {};
}

QDate ToQDate(const Date& d) {
  return QDate(d.year, d.month, d.day);
}
Date FromQDate(const QDate& d) {
  return {d.year(), d.month(), d.day()};
}

// The option as a scripted step writes it after the value.
QString OptionText(const PlanEvent& e) {
  switch (e.kind) {
  case PlanEvent::Kind::LumpSum:
    return e.keepPayment ? QStringLiteral("shorten") : QStringLiteral("lower");
  case PlanEvent::Kind::RateChange:
    return e.keepPayment ? QStringLiteral("keep-payment") : QString();
  case PlanEvent::Kind::ExtraChange:
    return e.until ? QString::fromStdString(e.until->Iso()) : QString();
  case PlanEvent::Kind::PaymentChange:
    return {};
  }
  return {};
}

QString ValueText(const PlanEvent& e) {
  if (e.kind == PlanEvent::Kind::RateChange)
    return QString::number(e.amount, 'f', 3);
  return QString::fromStdString(PlanMoney(e.amount));
}

QString Number(double v) {
  return NumberText(v);
}

// A number as typed (see ReadNumberText); empty is nothing.
std::optional<double> ReadNumber(const QString& typed, bool* empty) {
  *empty = typed.trimmed().isEmpty();
  if (*empty)
    return 0.0;
  return ReadNumberText(typed);
}

bool IsScenarioName(const QString& name) {
  static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_-]{1,40}$"));
  return allowed.match(name).hasMatch();
}

double Years(const Date& d) {
  return 1970 + double(d.Days()) / 365.2425;
}

// A chart a few hundred pixels wide shows no more than this many points of a
// line; drawing every payment of long plans would cost the live update its frame.
constexpr qsizetype kChartPoints = 150;

QList<QPointF> Thinned(const QList<QPointF>& points) {
  if (points.size() <= kChartPoints)
    return points;
  QList<QPointF> kept;
  kept.reserve(kChartPoints + 1);
  const double step = double(points.size() - 1) / double(kChartPoints - 1);
  for (qsizetype i = 0; i < kChartPoints - 1; ++i)
    kept.append(points[qsizetype(double(i) * step)]);
  kept.append(points.last());
  return kept;
}

// 1, 2, 2.5 or 5 times a power of ten, at least `v`.
double NiceCeiling(double v) {
  if (!(v > 0))
    return 1;
  const double power = std::pow(10.0, std::floor(std::log10(v)));
  for (double step : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (step * power >= v)
      return step * power;
  return 10 * power;
}

// Whole years across, a round top: an edit that moves a line a little leaves
// the axes as they are, and their labels need not be laid out again.
void SetAxes(QChart* chart, double first, double last, double top) {
  const auto x = chart->axes(Qt::Horizontal);
  const auto y = chart->axes(Qt::Vertical);
  auto* xAxis = x.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(x.first());
  auto* yAxis = y.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(y.first());
  if (xAxis && last > first) {
    const double from = std::floor(first), to = std::ceil(last);
    if (xAxis->min() != from || xAxis->max() != to)
      xAxis->setRange(from, to);
  }
  if (yAxis && yAxis->max() != NiceCeiling(top))
    yAxis->setRange(0, NiceCeiling(top));
}

QLineEdit* Field(QWidget* parent, const char* name, const QString& spoken) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(name));
  field->setAccessibleName(spoken);
  return field;
}

// A chart that follows the palette: dark on a dark theme.
QChartView* ChartView(QWidget* parent, const char* name, const QString& title,
                      const QString& spoken) {
  auto* chart = new QChart;
  chart->setTitle(title);
  if (parent->palette().color(QPalette::Window).lightness() < 128)
    chart->setTheme(QChart::ChartThemeDark);
  auto* view = new QChartView(chart, parent);
  view->setObjectName(QLatin1String(name));
  view->setAccessibleName(spoken);
  view->setMinimumHeight(140);
  view->setFocusPolicy(Qt::NoFocus);
  return view;
}

void AddAxes(QChart* chart) {
  auto* x = new QValueAxis;
  x->setLabelFormat(QStringLiteral("%d"));
  auto* y = new QValueAxis;
  y->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
}

} // namespace

PlanWindow::PlanWindow(const Plan& seed, Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform) {
  scenarios_.push_back({"Plan", InDateOrder(seed), {}});
  setObjectName(QStringLiteral("PlanWindow"));
  setWindowTitle(tr("Loan Plan"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  undo_ = new QUndoStack(this);

  auto* menuBar = new QMenuBar(this);
  QMenu* file = menuBar->addMenu(tr("&File"));
  const auto item = [&](QMenu* menu, const char* name, const QString& text, QKeySequence keys,
                        void (PlanWindow::*slot)()) {
    QAction* action = menu->addAction(text, this, slot);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
  };
  item(file, "PlanOpen", tr("&Open Plan…"), QKeySequence::Open, &PlanWindow::openPlan);
  item(file, "PlanSave", tr("&Save Plan…"), QKeySequence::Save, &PlanWindow::savePlan);
  item(file, "PlanExportCsv", tr("&Export Schedule as CSV…"), {}, &PlanWindow::exportCsv);
  item(file, "PlanPrint", tr("&Print…"), QKeySequence::Print, &PlanWindow::printPlan);
  file->addSeparator();
  item(file, "PlanExportComparisonCsv", tr("Export Co&mparison as CSV…"), {},
       &PlanWindow::exportComparisonCsv);
  item(file, "PlanPrintComparison", tr("Print Compa&rison…"), {}, &PlanWindow::printComparison);
  file->addSeparator();
  QAction* closeAction = file->addAction(tr("&Close"), this, [this] { close(); });
  closeAction->setObjectName(QStringLiteral("PlanClose"));
  closeAction->setShortcut(QKeySequence::Close);
  QMenu* edit = menuBar->addMenu(tr("&Edit"));
  QAction* undo = undo_->createUndoAction(this, tr("&Undo"));
  undo->setObjectName(QStringLiteral("PlanUndo"));
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = undo_->createRedoAction(this, tr("&Redo"));
  redo->setObjectName(QStringLiteral("PlanRedo"));
  redo->setShortcut(QKeySequence::Redo);
  edit->addAction(undo);
  edit->addAction(redo);
  QMenu* scenarioMenu = menuBar->addMenu(tr("S&cenario"));
  item(scenarioMenu, "PlanAddScenarioItem", tr("&Add Scenario"), {}, &PlanWindow::AddScenario);
  item(scenarioMenu, "PlanRemoveScenarioItem", tr("&Remove Scenario"), {},
       &PlanWindow::RemoveScenario);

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

  // The loan of the scenario.
  name_ = Field(this, "planScenarioName", tr("Scenario name"));
  name_->setMaxLength(40);
  amount_ = Field(this, "planAmount", tr("Loan amount"));
  rate_ = Field(this, "planRate", tr("Annual interest rate"));
  term_ = new QSpinBox(this);
  term_->setObjectName(QStringLiteral("planTerm"));
  term_->setAccessibleName(tr("Term in months"));
  term_->setRange(1, kMaxPlanTermMonths);
  term_->setKeyboardTracking(false);
  canadian_ = new QCheckBox(tr("Canadian (semi-annual) compounding"), this);
  canadian_->setObjectName(QStringLiteral("planCanadian"));
  canadian_->setAccessibleName(tr("Canadian compounding"));

  frequency_ = new QComboBox(this);
  frequency_->setObjectName(QStringLiteral("planFrequency"));
  frequency_->setAccessibleName(tr("Payment frequency"));
  frequency_->addItems({tr("Monthly"), tr("Semi-monthly"), tr("Biweekly"), tr("Weekly"),
                        tr("Accelerated biweekly"), tr("Accelerated weekly")});
  rounding_ = new QComboBox(this);
  rounding_->setObjectName(QStringLiteral("planRounding"));
  rounding_->setAccessibleName(tr("Rounding"));
  rounding_->addItems({tr("As lenders do (to the cent)"), tr("Exact")});
  firstPayment_ = new QDateEdit(this);
  firstPayment_->setObjectName(QStringLiteral("planFirstPayment"));
  firstPayment_->setAccessibleName(tr("First payment date"));
  firstPayment_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  firstPayment_->setCalendarPopup(true);
  firstPayment_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));

  auto* form = new QFormLayout;
  form->addRow(tr("&Name:"), name_);
  form->addRow(tr("&Amount:"), amount_);
  form->addRow(tr("Ra&te (%):"), rate_);
  form->addRow(tr("Term (mont&hs):"), term_);
  form->addRow(QString(), canadian_);
  form->addRow(tr("&Frequency:"), frequency_);
  form->addRow(tr("First &payment:"), firstPayment_);
  form->addRow(tr("&Rounding:"), rounding_);

  events_ = new QTableWidget(0, 4, this);
  events_->setObjectName(QStringLiteral("planEvents"));
  events_->setAccessibleName(tr("Events"));
  events_->setHorizontalHeaderLabels({tr("Event"), tr("Date"), tr("Amount or rate"), tr("Option")});
  events_->horizontalHeader()->setStretchLastSection(true);
  events_->verticalHeader()->hide();
  events_->setSelectionBehavior(QAbstractItemView::SelectRows);
  events_->setTabKeyNavigation(false);
  newKind_ = new QComboBox(this);
  newKind_->setObjectName(QStringLiteral("planNewEventKind"));
  newKind_->setAccessibleName(tr("Kind of event to add"));
  for (PlanEvent::Kind kind : kKinds)
    newKind_->addItem(KindText(kind));
  add_ = new QPushButton(tr("A&dd"), this);
  add_->setObjectName(QStringLiteral("planAddEvent"));
  add_->setAccessibleName(tr("Add event"));
  remove_ = new QPushButton(tr("Re&move"), this);
  remove_->setObjectName(QStringLiteral("planRemoveEvent"));
  remove_->setAccessibleName(tr("Remove event"));
  auto* eventButtons = new QHBoxLayout;
  eventButtons->addWidget(newKind_);
  eventButtons->addWidget(add_);
  eventButtons->addWidget(remove_);
  eventButtons->addStretch();

  auto* loanPage = new QWidget(this);
  auto* loanBox = new QVBoxLayout(loanPage);
  loanBox->addLayout(form);
  loanBox->addWidget(new QLabel(tr("Events (each from the first payment on or after its date):")));
  loanBox->addWidget(events_, 1);
  loanBox->addLayout(eventButtons);

  // The scenario's costs: a compact form of plain numbers.
  const struct {
    const char* name;
    const char* label;
    const char* spoken;
  } costs[CostFields] = {
      {"planPoints", QT_TR_NOOP("Points (% of the loan):"), QT_TR_NOOP("Points in percent")},
      {"planPrepaid", QT_TR_NOOP("Prepaid finance charges:"),
       QT_TR_NOOP("Prepaid finance charges")},
      {"planOtherCosts", QT_TR_NOOP("Other closing costs:"), QT_TR_NOOP("Other closing costs")},
      {"planTax", QT_TR_NOOP("Property tax a year:"), QT_TR_NOOP("Property tax a year")},
      {"planInsurance", QT_TR_NOOP("Home insurance a year:"), QT_TR_NOOP("Home insurance a year")},
      {"planHoa", QT_TR_NOOP("HOA dues a month:"), QT_TR_NOOP("HOA dues a month")},
      {"planMi", QT_TR_NOOP("Mortgage insurance a month:"),
       QT_TR_NOOP("Mortgage insurance a month")},
      {"planMiRate", QT_TR_NOOP("or its yearly rate (%):"),
       QT_TR_NOOP("Mortgage insurance yearly rate in percent")},
      {"planHomePrice", QT_TR_NOOP("Home price (optional):"), QT_TR_NOOP("Home price")},
  };
  auto* costPage = new QWidget(this);
  auto* costForm = new QFormLayout(costPage);
  for (const auto& c : costs) {
    QLineEdit* field = Field(costPage, c.name, tr(c.spoken));
    costFields_.push_back(field);
    costForm->addRow(tr(c.label), field);
  }
  miEnds_ = new QComboBox(costPage);
  miEnds_->setObjectName(QStringLiteral("planMiEnds"));
  miEnds_->setAccessibleName(tr("Mortgage insurance ends"));
  miEnds_->addItems({tr("At 78 % on the original schedule"), tr("At 80 % on request"), tr("Never"),
                     tr("After a number of payments")});
  miPayments_ = new QSpinBox(costPage);
  miPayments_->setObjectName(QStringLiteral("planMiPayments"));
  miPayments_->setAccessibleName(tr("Mortgage insurance payments"));
  miPayments_->setRange(0, kMaxPlanRows);
  miPayments_->setKeyboardTracking(false);
  auto* miRow = new QHBoxLayout;
  miRow->addWidget(miEnds_, 1);
  miRow->addWidget(miPayments_);
  auto* miLabel = new QLabel(tr("&When insurance ends:"), costPage);
  miLabel->setBuddy(miEnds_);
  costForm->addRow(miLabel, miRow);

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
  schedule_->verticalHeader()->hide();
  schedule_->setSelectionBehavior(QAbstractItemView::SelectRows);
  schedule_->setTabKeyNavigation(false);

  chart_ = ChartView(this, "planChart", tr("Balance"), tr("Balance with and without the plan"));
  withPlan_ = new QLineSeries;
  withPlan_->setName(tr("With the plan"));
  withoutPlan_ = new QLineSeries;
  withoutPlan_->setName(tr("Without it"));
  chart_->chart()->addSeries(withoutPlan_);
  chart_->chart()->addSeries(withPlan_);
  AddAxes(chart_->chart());

  auto* schedulePage = new QWidget(this);
  auto* scheduleBox = new QVBoxLayout(schedulePage);
  scheduleBox->addWidget(schedule_, 2);
  scheduleBox->addWidget(chart_, 1);

  // The comparison of the scenarios.
  comparison_ = new ComparisonModel(this);
  compareTable_ = new QTableView(this);
  compareTable_->setObjectName(QStringLiteral("planComparison"));
  compareTable_->setAccessibleName(tr("Comparison of the scenarios"));
  compareTable_->setModel(comparison_);
  compareTable_->setTabKeyNavigation(false);
  compareTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  horizon_ = new QSpinBox(this);
  horizon_->setObjectName(QStringLiteral("planHorizon"));
  horizon_->setAccessibleName(tr("Years the loan is kept"));
  horizon_->setRange(1, 1000);
  horizon_->setValue(15);
  horizon_->setKeyboardTracking(false);
  compareNote_ = new QLabel(this);
  compareNote_->setObjectName(QStringLiteral("planCompareNote"));
  compareNote_->setWordWrap(true);
  auto* horizonRow = new QHBoxLayout;
  auto* horizonLabel = new QLabel(tr("Also the cost if &kept for"), this);
  horizonLabel->setBuddy(horizon_);
  horizonRow->addWidget(horizonLabel);
  horizonRow->addWidget(horizon_);
  horizonRow->addWidget(new QLabel(tr("years"), this));
  horizonRow->addStretch();

  balanceChart_ =
      ChartView(this, "planCompareBalance", tr("Balance"), tr("Balance of each scenario"));
  costChart_ = ChartView(this, "planCompareCost", tr("Cumulative cost"),
                         tr("Cumulative cost of each scenario"));
  for (auto [view, lines, crossings] :
       {std::tuple{balanceChart_, &balanceLines_, &balanceCrossings_},
        std::tuple{costChart_, &costLines_, &costCrossings_}}) {
    for (int k = 0; k < kMaxScenarios; ++k) {
      auto* line = new QLineSeries;
      lines->push_back(line);
      view->chart()->addSeries(line);
    }
    auto* marks = new QScatterSeries;
    marks->setName(tr("Crossover"));
    marks->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    marks->setMarkerSize(9);
    view->chart()->addSeries(marks);
    *crossings = marks;
    AddAxes(view->chart());
  }
  auto* charts = new QHBoxLayout;
  charts->addWidget(balanceChart_);
  charts->addWidget(costChart_);
  auto* comparePage = new QWidget(this);
  auto* compareBox = new QVBoxLayout(comparePage);
  compareBox->addLayout(horizonRow);
  compareBox->addWidget(compareTable_, 3);
  compareBox->addWidget(compareNote_);
  compareBox->addLayout(charts, 2);

  views_ = new QTabWidget(this);
  views_->setObjectName(QStringLiteral("planViews"));
  views_->setAccessibleName(tr("Schedule and comparison"));
  views_->addTab(schedulePage, tr("Schedule"));
  views_->addTab(comparePage, tr("Comparison"));

  auto* left = new QVBoxLayout;
  left->addWidget(inputs, 1);
  left->addWidget(totals_);
  left->addWidget(problem_);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 2);
  columns->addWidget(views_, 3);
  auto* whole = new QVBoxLayout(this);
  whole->setMenuBar(menuBar);
  whole->addLayout(scenarioRow);
  whole->addLayout(columns);
  resize(1100, 720);

  connect(scenarioTabs_, &QTabBar::currentChanged, this, &PlanWindow::ChooseScenario);
  connect(addScenario_, &QPushButton::clicked, this, &PlanWindow::AddScenario);
  connect(removeScenario_, &QPushButton::clicked, this, &PlanWindow::RemoveScenario);
  for (QLineEdit* field : {name_, amount_, rate_})
    connect(field, &QLineEdit::editingFinished, this, [this, field] { FieldEdited(field); });
  for (QLineEdit* field : costFields_)
    connect(field, &QLineEdit::editingFinished, this, [this, field] { FieldEdited(field); });
  connect(term_, &QSpinBox::valueChanged, this, [this](int months) {
    if (months == CurrentPlan().loan.termMonths)
      return;
    Plan next = CurrentPlan();
    next.loan.termMonths = months;
    Edit(next, tr("Term"));
  });
  connect(canadian_, &QCheckBox::toggled, this, [this](bool on) {
    Plan next = CurrentPlan();
    next.loan.canadian = on;
    Edit(next, tr("Compounding"));
  });
  connect(miEnds_, &QComboBox::activated, this, [this](int index) {
    std::vector<Scenario> next = scenarios_;
    next[size_t(current_)].costs.owning.miEnds.kind = kMiEnds[index];
    EditScenarios(std::move(next), current_, tr("Insurance ends"));
  });
  connect(miPayments_, &QSpinBox::valueChanged, this, [this](int payments) {
    if (payments == scenarios_[size_t(current_)].costs.owning.miEnds.payments)
      return;
    std::vector<Scenario> next = scenarios_;
    next[size_t(current_)].costs.owning.miEnds.payments = payments;
    EditScenarios(std::move(next), current_, tr("Insurance ends"));
  });
  connect(horizon_, &QSpinBox::valueChanged, this, &PlanWindow::Recompute);
  connect(frequency_, &QComboBox::activated, this, [this](int index) {
    Plan next = CurrentPlan();
    next.frequency = kFrequencies[index];
    Edit(next, tr("Frequency"));
  });
  connect(rounding_, &QComboBox::activated, this, [this](int index) {
    Plan next = CurrentPlan();
    next.rounding = index == 0 ? Rounding::Lender : Rounding::Exact;
    Edit(next, tr("Rounding"));
  });
  connect(firstPayment_, &QDateEdit::dateChanged, this, [this](const QDate& date) {
    if (FromQDate(date) == CurrentPlan().firstPayment)
      return;
    Plan next = CurrentPlan();
    next.firstPayment = FromQDate(date);
    Edit(next, tr("First payment"));
  });
  connect(events_, &QTableWidget::cellChanged, this, &PlanWindow::EventCellChanged);
  connect(add_, &QPushButton::clicked, this, &PlanWindow::AddEvent);
  connect(remove_, &QPushButton::clicked, this, &PlanWindow::RemoveEvent);
  connect(schedule_, &QTableView::activated, this, [this](const QModelIndex& index) {
    // The year's line keeps its place, and the keyboard stays on it.
    const int line = index.row();
    if (model_->ToggleYear(line))
      schedule_->setCurrentIndex(model_->index(line, 0));
  });
  connect(goal_, &GoalBox::applyRequested, this,
          [this](GoalBox::Goal goal, double value, Date date) { ApplyGoal(goal, value, date); });

  // Enter in a field finishes the field: no button of the window is its default.
  for (QPushButton* button : findChildren<QPushButton*>())
    button->setAutoDefault(false);
  Apply({scenarios_, 0});
}

PlanWindow::~PlanWindow() {
  // The dialog hides as it goes, after the scenarios have gone: a field then
  // losing the focus must not reach back into them.
  for (QObject* child : findChildren<QObject*>())
    QObject::disconnect(child, nullptr, this, nullptr);
}

QString PlanWindow::Problem() const {
  return problem_->text();
}
QString PlanWindow::Totals() const {
  return totals_->text();
}

void PlanWindow::SetProblem(const QString& text) {
  ShowAndSay(problem_, WithLongWordsShortened(text), tr("No problem"));
}

void PlanWindow::Edit(const Plan& next, const QString& what) {
  std::vector<Scenario> scenarios = scenarios_;
  scenarios[size_t(current_)].plan = InDateOrder(next);
  EditScenarios(std::move(scenarios), current_, what);
}

void PlanWindow::EditScenarios(std::vector<Scenario> next, int current, const QString& what) {
  undo_->push(new PlanEditCommand(this, {scenarios_, current_}, {std::move(next), current}, what));
}

void PlanWindow::Apply(const State& state) {
  scenarios_ = state.scenarios;
  for (Scenario& s : scenarios_)
    s.plan = InDateOrder(s.plan);
  current_ = std::clamp(state.current, 0, int(scenarios_.size()) - 1);
  FillControls();
  Recompute();
}

void PlanWindow::ChooseScenario(int index) {
  if (index < 0 || index >= int(scenarios_.size()) || index == current_)
    return;
  current_ = index;
  FillControls();
  Recompute();
}

void PlanWindow::AddScenario() {
  if (scenarios_.size() >= size_t(kMaxScenarios))
    return;
  std::vector<Scenario> next = scenarios_;
  Scenario copy = scenarios_[size_t(current_)];
  // The first "OfferN" no other scenario is named.
  for (int n = int(next.size()) + 1;; ++n) {
    copy.name = "Offer" + std::to_string(n);
    if (std::none_of(next.begin(), next.end(),
                     [&](const Scenario& s) { return s.name == copy.name; }))
      break;
  }
  next.push_back(copy);
  EditScenarios(std::move(next), int(scenarios_.size()), tr("Add Scenario"));
}

void PlanWindow::RemoveScenario() {
  if (scenarios_.size() <= 1)
    return;
  std::vector<Scenario> next = scenarios_;
  next.erase(next.begin() + current_);
  EditScenarios(std::move(next), std::min(current_, int(next.size()) - 1), tr("Remove Scenario"));
}

void PlanWindow::FieldEdited(QLineEdit* field) {
  std::vector<Scenario> next = scenarios_;
  Scenario& s = next[size_t(current_)];
  const QString text = field->text().trimmed();
  const auto refuse = [&](const QString& why) {
    FillControls(); // the field shows the scenario again
    SetProblem(why);
  };
  if (field == name_) {
    if (text.toStdString() == s.name)
      return;
    if (!IsScenarioName(text))
      return refuse(tr("A scenario name is 1 to 40 letters, digits, '-' or '_'."));
    for (const Scenario& other : scenarios_)
      if (other.name == text.toStdString())
        return refuse(tr("Another scenario is named %1.").arg(text));
    s.name = text.toStdString();
    return EditScenarios(std::move(next), current_, tr("Rename Scenario"));
  }
  bool empty = false;
  const std::optional<double> value = ReadNumber(text, &empty);
  const QString what = field->accessibleName();
  if (!value || *value < 0 || *value > kMaxPlanAmount)
    return refuse(tr("%1: type a number from 0 to %2.").arg(what).arg(kMaxPlanAmount, 0, 'f', 0));
  const auto costField = std::find(costFields_.begin(), costFields_.end(), field);
  if (field == amount_) {
    if (*value <= 0)
      return refuse(tr("%1: type a number above 0.").arg(what));
    if (*value == s.plan.loan.amount)
      return;
    s.plan.loan.amount = *value;
  } else if (field == rate_) {
    if (*value > kMaxPlanRatePercent)
      return refuse(tr("%1: type a rate from 0 to 100.").arg(what));
    if (*value == s.plan.loan.annualRatePercent)
      return;
    s.plan.loan.annualRatePercent = *value;
  } else if (costField != costFields_.end()) {
    const int index = int(costField - costFields_.begin());
    if ((index == Points || index == MiRate) && *value > 100)
      return refuse(tr("%1: type a percentage from 0 to 100.").arg(what));
    if (index == HomePrice) {
      const std::optional<double> price = empty ? std::nullopt : std::optional<double>(*value);
      if (price == s.costs.owning.homePrice)
        return;
      if (price && *price <= 0)
        return refuse(tr("%1: type a number above 0, or nothing.").arg(what));
      s.costs.owning.homePrice = price;
    } else {
      double& cost = CostOf(s, index);
      if (cost == *value)
        return;
      cost = *value;
    }
  } else {
    return;
  }
  EditScenarios(std::move(next), current_, what);
}

void PlanWindow::FillControls() {
  const Scenario& s = scenarios_[size_t(current_)];
  const Plan& plan = s.plan;
  const QSignalBlocker b1(frequency_), b2(rounding_), b3(firstPayment_), b4(events_),
      b5(scenarioTabs_), b6(term_), b7(canadian_), b8(miEnds_), b9(miPayments_);
  while (scenarioTabs_->count() > int(scenarios_.size()))
    scenarioTabs_->removeTab(scenarioTabs_->count() - 1);
  for (int k = 0; k < int(scenarios_.size()); ++k) {
    const QString name = QString::fromStdString(scenarios_[size_t(k)].name);
    if (k < scenarioTabs_->count())
      scenarioTabs_->setTabText(k, name);
    else
      scenarioTabs_->addTab(name);
  }
  scenarioTabs_->setCurrentIndex(current_);
  addScenario_->setEnabled(scenarios_.size() < size_t(kMaxScenarios));
  removeScenario_->setEnabled(scenarios_.size() > 1);

  name_->setText(QString::fromStdString(s.name));
  amount_->setText(NumberText(plan.loan.amount, 2));
  rate_->setText(Number(plan.loan.annualRatePercent));
  term_->setValue(plan.loan.termMonths);
  canadian_->setChecked(plan.loan.canadian);
  for (int i = 0; i < int(std::size(kFrequencies)); ++i)
    if (kFrequencies[i] == plan.frequency)
      frequency_->setCurrentIndex(i);
  rounding_->setCurrentIndex(plan.rounding == Rounding::Lender ? 0 : 1);
  firstPayment_->setDate(ToQDate(plan.firstPayment));
  events_->setRowCount(int(plan.events.size()));
  // Items are reused, not replaced: an edit's own item may still be on the call stack.
  const auto cell = [this](int row, int column, const QString& text) {
    if (QTableWidgetItem* item = events_->item(row, column)) {
      item->setText(text);
      return item;
    }
    auto* item = new QTableWidgetItem(text);
    events_->setItem(row, column, item);
    return item;
  };
  for (int r = 0; r < int(plan.events.size()); ++r) {
    const PlanEvent& e = plan.events[size_t(r)];
    QTableWidgetItem* kind = cell(r, 0, KindText(e.kind));
    kind->setFlags(kind->flags() & ~Qt::ItemIsEditable);
    cell(r, 1, QString::fromStdString(e.date.Iso()));
    cell(r, 2, ValueText(e));
    cell(r, 3, OptionText(e));
  }

  Scenario copy = s;
  for (int f = 0; f < CostFields; ++f)
    costFields_[size_t(f)]->setText(
        f == HomePrice ? (s.costs.owning.homePrice ? Number(*s.costs.owning.homePrice) : QString())
                       : Number(CostOf(copy, f)));
  for (int i = 0; i < int(std::size(kMiEnds)); ++i)
    if (kMiEnds[i] == s.costs.owning.miEnds.kind)
      miEnds_->setCurrentIndex(i);
  miPayments_->setValue(s.costs.owning.miEnds.payments);
  miPayments_->setEnabled(s.costs.owning.miEnds.kind == MiEnd::AfterPayments);
}

void PlanWindow::Recompute() {
  const Scenario& s = scenarios_[size_t(current_)];
  std::optional<Comparison> comparison;
  QString compareProblem;
  if (scenarios_.size() >= size_t(kMinScenarios)) {
    try {
      comparison = Compare(scenarios_, horizon_->value());
    } catch (const Failure& failure) {
      compareProblem = QString::fromStdString(failure.what());
    }
  }
  try {
    PlanResult result;
    MiSchedule mi;
    if (comparison) {
      result = comparison->scenarios[size_t(current_)].run;
      mi = comparison->scenarios[size_t(current_)].mi;
    } else {
      result = RunPlan(s.plan);
      const PlanResult original = s.plan.events.empty() ? result : RunPlan(OriginalPlan(s.plan));
      mi = MortgageInsurance(s.plan, result, original, s.costs.owning);
    }
    Plan plainPlan = s.plan;
    plainPlan.frequency = Frequency::Monthly;
    plainPlan.events.clear();
    const PlanResult plain = RunPlan(plainPlan);
    const auto money = [](double v) { return QString::fromStdString(PlanMoney(v)); };
    QString totals = tr("Payment %1, %2 payments, paid off %3 (without the plan %4).\n"
                        "Interest %5 (without the plan %6): %7 saved, %8 months sooner.")
                         .arg(money(result.payment), QString::number(result.payments),
                              QString::fromStdString(result.payoff.Iso()),
                              QString::fromStdString(result.payoffWithout.Iso()),
                              money(result.totalInterest), money(result.interestWithout),
                              money(result.interestSaved), QString::number(result.monthsSaved));
    if (mi.lastRow)
      totals += QLatin1Char('\n') + tr("Mortgage insurance ends with payment %1 on %2.")
                                        .arg(mi.lastRow)
                                        .arg(QString::fromStdString(mi.ends.Iso()));
    ShowAndSay(totals_, totals, tr("No totals"));
    std::vector<CostRow> columns;
    if (HasOwningCosts(s.costs.owning))
      columns = CostColumns(s.plan, result, mi, s.costs.owning);
    ShowChart(result, plain);
    model_->SetResult(std::move(result), std::move(columns), mi.lastRow);
    SetProblem(compareProblem);
  } catch (const Failure& failure) {
    SetProblem(QString::fromStdString(failure.what()));
    ShowAndSay(totals_, {}, tr("No totals"));
    model_->SetResult({});
    withPlan_->clear();
    withoutPlan_->clear();
  }
  ShowComparison(comparison ? &*comparison : nullptr);
  compareNote_->setText(scenarios_.size() < size_t(kMinScenarios)
                            ? tr("Add a scenario to compare offers side by side.")
                        : comparison ? tr("Cost if kept: what is paid at closing and until then, "
                                          "plus the balance still owed. Bold: the cheapest.")
                                     : compareProblem);
  goal_->SetScenario(s);
}

void PlanWindow::ShowComparison(const Comparison* comparison) {
  for (auto* lines : {&balanceLines_, &costLines_})
    for (QLineSeries* line : *lines) {
      line->clear();
      line->setVisible(false);
    }
  balanceCrossings_->clear();
  costCrossings_->clear();
  if (!comparison) {
    comparison_->Clear();
    return;
  }
  double first = 1e300, last = -1e300, topBalance = 0, topCost = 0;
  std::vector<std::vector<double>> cumulative(comparison->scenarios.size());
  for (size_t k = 0; k < comparison->scenarios.size(); ++k) {
    const ScenarioFigures& f = comparison->scenarios[k];
    const Scenario& s = scenarios_[k];
    const double start = Years(s.plan.firstPayment);
    double cost = s.costs.UpfrontTotal(s.plan.loan.amount);
    QList<QPointF> balance, costs;
    balance.reserve(qsizetype(f.run.rows.size()) + 1);
    costs.reserve(qsizetype(f.run.rows.size()) + 1);
    balance.append({start, s.plan.loan.StartBalance()});
    costs.append({start, cost});
    cumulative[k].reserve(f.run.rows.size());
    for (size_t r = 0; r < f.run.rows.size(); ++r) {
      const PlanRow& row = f.run.rows[r];
      cost += row.payment + row.extra + (r < f.mi.perRow.size() ? f.mi.perRow[r] : 0);
      cumulative[k].push_back(cost);
      const double x = Years(row.date);
      balance.append({x, row.balance});
      costs.append({x, cost});
    }
    first = std::min(first, start);
    last = std::max(last, balance.back().x());
    topBalance = std::max(topBalance, s.plan.loan.StartBalance());
    topCost = std::max(topCost, cost);
    for (auto [line, points] : {std::pair{balanceLines_[k], &balance}, {costLines_[k], &costs}}) {
      line->setName(QString::fromStdString(s.name));
      line->replace(Thinned(*points));
      line->setVisible(true);
    }
  }
  // The crossovers, on the line of the scenario that goes ahead there.
  for (const Crossover& c : comparison->crossovers) {
    const ScenarioFigures& f = comparison->scenarios[size_t(c.ahead)];
    const auto row = std::lower_bound(f.run.rows.begin(), f.run.rows.end(), c.date,
                                      [](const PlanRow& r, const Date& d) { return r.date < d; });
    if (f.run.rows.empty())
      continue;
    const size_t r = std::min(size_t(row - f.run.rows.begin()), f.run.rows.size() - 1);
    if (c.what == Crossover::Balance)
      balanceCrossings_->append(Years(c.date), f.run.rows[r].balance);
    else
      costCrossings_->append(Years(c.date), cumulative[size_t(c.ahead)][r]);
  }
  SetAxes(balanceChart_->chart(), first, last, topBalance);
  SetAxes(costChart_->chart(), first, last, topCost);
  comparison_->SetComparison(*comparison);
}

void PlanWindow::ShowChart(const PlanResult& result, const PlanResult& plain) {
  const Plan& plan = CurrentPlan();
  const auto points = [&plan](const PlanResult& r) {
    QList<QPointF> list;
    list.reserve(qsizetype(r.rows.size()) + 1);
    list.append({Years(plan.firstPayment), plan.loan.StartBalance()});
    for (const PlanRow& row : r.rows)
      list.append({Years(row.date), row.balance});
    return list;
  };
  withPlan_->replace(Thinned(points(result)));
  withoutPlan_->replace(Thinned(points(plain)));
  if (!plain.rows.empty())
    SetAxes(chart_->chart(), Years(plan.firstPayment),
            std::max(Years(plain.rows.back().date), Years(result.payoff)),
            plan.loan.StartBalance());
}

void PlanWindow::ApplyGoal(int goal, double value, const Date& date) {
  Plan next = CurrentPlan();
  switch (GoalBox::Goal(goal)) {
  case GoalBox::ExtraMonthly: {
    // Simple only while the plan has no extra of its own to add it to.
    if (std::any_of(next.events.begin(), next.events.end(),
                    [](const PlanEvent& e) { return e.kind == PlanEvent::Kind::ExtraChange; })) {
      SetProblem(tr("The plan has extra payments of its own: add this one to them by hand."));
      return;
    }
    PlanEvent e;
    e.kind = PlanEvent::Kind::ExtraChange;
    e.date = next.firstPayment;
    e.amount = value;
    next.events.push_back(e);
    break;
  }
  case GoalBox::LumpSum: {
    PlanEvent e;
    e.kind = PlanEvent::Kind::LumpSum;
    e.date = date;
    e.amount = value;
    e.keepPayment = true;
    next.events.push_back(e);
    break;
  }
  case GoalBox::LargestLoan:
    next.loan.amount = value;
    next.loan.balance.reset();
    break;
  case GoalBox::RateForPayment:
    next.loan.annualRatePercent = value;
    break;
  case GoalBox::TermUnderCap:
    next.loan.termMonths = int32_t(value);
    break;
  }
  Edit(next, tr("Apply Goal"));
}

void PlanWindow::EventCellChanged(int row, int) {
  if (row < 0 || row >= int(CurrentPlan().events.size()))
    return;
  const PlanEvent::Kind kind = CurrentPlan().events[size_t(row)].kind;
  const QString option =
      events_->item(row, 3) ? events_->item(row, 3)->text().trimmed() : QString();
  const QString text =
      (events_->item(row, 1) ? events_->item(row, 1)->text().trimmed() : QString()) +
      QLatin1Char('=') +
      (events_->item(row, 2) ? events_->item(row, 2)->text().trimmed() : QString()) +
      (option.isEmpty() ? QString() : QLatin1Char(':') + option);
  try {
    PlanEvent e = ParsePlanEvent(kind, text.toStdString());
    Plan next = CurrentPlan();
    next.events[size_t(row)] = e;
    Edit(next, tr("Event"));
  } catch (const Failure& failure) {
    // The table shows the plan again; the line says what was wrong.
    const QString message = QString::fromStdString(failure.what());
    FillControls();
    SetProblem(message);
  }
}

void PlanWindow::AddEvent() {
  PlanEvent e;
  e.kind = kKinds[std::max(0, newKind_->currentIndex())];
  e.date = CurrentPlan().events.empty() ? CurrentPlan().firstPayment.AddMonths(12)
                                        : CurrentPlan().events.back().date.AddMonths(12);
  switch (e.kind) {
  case PlanEvent::Kind::LumpSum:
    e.amount = 1000;
    break;
  case PlanEvent::Kind::RateChange:
    e.amount = CurrentPlan().loan.annualRatePercent;
    e.keepPayment = false;
    break;
  case PlanEvent::Kind::ExtraChange:
    e.amount = 100;
    break;
  case PlanEvent::Kind::PaymentChange:
    e.amount = model_->Result().payment;
    break;
  }
  Plan next = CurrentPlan();
  next.events.push_back(e);
  Edit(next, tr("Add event"));
}

void PlanWindow::RemoveEvent() {
  const int row = events_->currentRow();
  if (row < 0 || row >= int(CurrentPlan().events.size()))
    return;
  Plan next = CurrentPlan();
  next.events.erase(next.events.begin() + row);
  Edit(next, tr("Remove event"));
}

bool PlanWindow::OpenPlanFile(const QString& file) {
  Plan read;
  QString reason;
  if (!ReadPlanFile(file, read, &reason)) {
    platform_.ShowError(this, tr("Open Plan"), FileFailureText(FileAction::Open, file, reason));
    return false;
  }
  planFile_ = file;
  Edit(read, tr("Open Plan"));
  emit planFileUsed(file);
  return true;
}

void PlanWindow::openPlan() {
  if (const std::optional<QString> file = platform_.GetPlanFileName(this, planFile_, false))
    OpenPlanFile(*file);
}

void PlanWindow::savePlan() {
  const std::optional<QString> chosen = platform_.GetPlanFileName(this, planFile_, true);
  if (!chosen)
    return;
  // A name typed without a suffix is still found by the file type's pattern.
  QString file = *chosen;
  if (QFileInfo(file).suffix().isEmpty())
    file += QStringLiteral(".loanplan");
  QString reason;
  if (!WritePlanFile(file, CurrentPlan(), &reason)) {
    platform_.ShowError(this, tr("Save Plan"), FileFailureText(FileAction::Save, file, reason));
    return;
  }
  planFile_ = file;
  emit planFileUsed(file);
}

void PlanWindow::exportCsv() {
  if (!problem_->text().isEmpty() || model_->Result().rows.empty()) {
    platform_.ShowError(this, tr("Export Schedule as CSV"),
                        tr("The plan has no schedule to export: %1").arg(problem_->text()));
    return;
  }
  const std::optional<QString> file = platform_.GetCsvFileName(this, {});
  if (!file)
    return;
  QString reason;
  if (!WriteFileAtomically(*file, QByteArray::fromStdString(PlanCsv(model_->Result())), &reason))
    platform_.ShowError(this, tr("Export Schedule as CSV"),
                        FileFailureText(FileAction::Write, *file, reason));
}

void PlanWindow::printPlan() {
  if (!problem_->text().isEmpty() || model_->Result().rows.empty()) {
    platform_.ShowError(this, tr("Print"),
                        tr("The plan has no schedule to print: %1").arg(problem_->text()));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  if (!platform_.ChoosePrinter(this, printer, 0))
    return;
  PrintProgress progress(*this, platform_.PrintProgressDelayMs());
  const auto error = PrintAsJob(printer, [&](QPrinter& job) {
    if (!PrintPlanSheet(job, CurrentPlan(), model_->Result(), std::ref(progress)))
      throw Failure("Cancelled"); // the job is dropped, and nothing is told
  });
  if (error && !progress.Cancelled())
    platform_.ShowError(this, tr("Print"), *error);
}

const Comparison* PlanWindow::ShownComparison() {
  const Comparison& shown = comparison_->Figures();
  if (scenarios_.size() >= size_t(kMinScenarios) && shown.scenarios.size() == scenarios_.size())
    return &shown;
  platform_.ShowError(this, tr("Comparison"),
                      tr("There is no comparison to write: %1").arg(compareNote_->text()));
  return nullptr;
}

void PlanWindow::exportComparisonCsv() {
  const Comparison* shown = ShownComparison();
  if (!shown)
    return;
  const std::optional<QString> file = platform_.GetCsvFileName(this, {});
  if (!file)
    return;
  QString reason;
  if (!WriteFileAtomically(*file, QByteArray::fromStdString(CompareCsv(scenarios_, *shown)),
                           &reason))
    platform_.ShowError(this, tr("Export Comparison as CSV"),
                        FileFailureText(FileAction::Write, *file, reason));
}

void PlanWindow::printComparison() {
  const Comparison* shown = ShownComparison();
  if (!shown)
    return;
  QPrinter printer(QPrinter::HighResolution);
  if (!platform_.ChoosePrinter(this, printer, 0))
    return;
  if (const auto error =
          PrintAsJob(printer, [&](QPrinter& job) { PrintCompareSheet(job, scenarios_, *shown); }))
    platform_.ShowError(this, tr("Print"), *error);
}

} // namespace tarvelo
