// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plan/planwindow.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QValueAxis>

#include "app/desktop/platform.h"
#include "app/plan/planmodel.h"
#include "app/plan/planseed.h"
#include "calc/failure.h"
#include "files/safefile.h"
#include "planfile/planfile.h"
#include "print/jobprinter.h"
#include "print/plansheet.h"
#include "report/plancsv.h"

namespace tarvelo {

// Each edit keeps the whole plan before and after it: plans are small, and
// undo then never has to know what an edit did.
class PlanEditCommand : public QUndoCommand {
public:
  PlanEditCommand(PlanWindow* window, Plan before, Plan after, const QString& text)
      : QUndoCommand(text), window_(window), before_(std::move(before)), after_(std::move(after)) {}
  void redo() override { window_->Apply(after_); }
  void undo() override { window_->Apply(before_); }

private:
  PlanWindow* window_;
  Plan before_, after_;
};

namespace {

constexpr Frequency kFrequencies[] = {
    Frequency::Monthly, Frequency::SemiMonthly,         Frequency::Biweekly,
    Frequency::Weekly,  Frequency::AcceleratedBiweekly, Frequency::AcceleratedWeekly};
constexpr PlanEvent::Kind kKinds[] = {PlanEvent::Kind::LumpSum, PlanEvent::Kind::RateChange,
                                      PlanEvent::Kind::ExtraChange, PlanEvent::Kind::PaymentChange};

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

double Years(const Date& d) {
  return 1970 + double(d.Days()) / 365.2425;
}

} // namespace

PlanWindow::PlanWindow(const Plan& seed, Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform), plan_(InDateOrder(seed)) {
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
  add_ = new QPushButton(tr("&Add"), this);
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

  withPlan_ = new QLineSeries;
  withPlan_->setName(tr("With the plan"));
  withoutPlan_ = new QLineSeries;
  withoutPlan_->setName(tr("Without it"));
  auto* chart = new QChart;
  chart->addSeries(withoutPlan_);
  chart->addSeries(withPlan_);
  chart->createDefaultAxes();
  chart->setTitle(tr("Balance"));
  chart_ = new QChartView(chart, this);
  chart_->setObjectName(QStringLiteral("planChart"));
  chart_->setAccessibleName(tr("Balance with and without the plan"));
  chart_->setMinimumHeight(160);
  chart_->setFocusPolicy(Qt::NoFocus);

  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addWidget(new QLabel(tr("Events (each from the first payment on or after its date):")));
  left->addWidget(events_, 1);
  left->addLayout(eventButtons);
  left->addWidget(totals_);
  left->addWidget(problem_);
  auto* right = new QVBoxLayout;
  right->addWidget(schedule_, 2);
  right->addWidget(chart_, 1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 2);
  columns->addLayout(right, 3);
  auto* whole = new QVBoxLayout(this);
  whole->setMenuBar(menuBar);
  whole->addLayout(columns);
  resize(1000, 640);

  connect(frequency_, &QComboBox::activated, this, [this](int index) {
    Plan next = plan_;
    next.frequency = kFrequencies[index];
    Edit(next, tr("Frequency"));
  });
  connect(rounding_, &QComboBox::activated, this, [this](int index) {
    Plan next = plan_;
    next.rounding = index == 0 ? Rounding::Lender : Rounding::Exact;
    Edit(next, tr("Rounding"));
  });
  connect(firstPayment_, &QDateEdit::dateChanged, this, [this](const QDate& date) {
    if (FromQDate(date) == plan_.firstPayment)
      return;
    Plan next = plan_;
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

  Apply(plan_);
}

PlanWindow::~PlanWindow() = default;

QString PlanWindow::Problem() const {
  return problem_->text();
}
QString PlanWindow::Totals() const {
  return totals_->text();
}

void PlanWindow::Edit(const Plan& next, const QString& what) {
  undo_->push(new PlanEditCommand(this, plan_, InDateOrder(next), what));
}

void PlanWindow::Apply(const Plan& plan) {
  plan_ = InDateOrder(plan);
  FillControls();
  Recompute();
}

void PlanWindow::FillControls() {
  const QSignalBlocker b1(frequency_), b2(rounding_), b3(firstPayment_), b4(events_);
  for (int i = 0; i < int(std::size(kFrequencies)); ++i)
    if (kFrequencies[i] == plan_.frequency)
      frequency_->setCurrentIndex(i);
  rounding_->setCurrentIndex(plan_.rounding == Rounding::Lender ? 0 : 1);
  firstPayment_->setDate(ToQDate(plan_.firstPayment));
  events_->setRowCount(int(plan_.events.size()));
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
  for (int r = 0; r < int(plan_.events.size()); ++r) {
    const PlanEvent& e = plan_.events[size_t(r)];
    QTableWidgetItem* kind = cell(r, 0, KindText(e.kind));
    kind->setFlags(kind->flags() & ~Qt::ItemIsEditable);
    cell(r, 1, QString::fromStdString(e.date.Iso()));
    cell(r, 2, ValueText(e));
    cell(r, 3, OptionText(e));
  }
}

void PlanWindow::Recompute() {
  try {
    const PlanResult result = RunPlan(plan_);
    Plan plainPlan = plan_;
    plainPlan.frequency = Frequency::Monthly;
    plainPlan.events.clear();
    const PlanResult plain = RunPlan(plainPlan);
    const auto money = [](double v) { return QString::fromStdString(PlanMoney(v)); };
    totals_->setText(tr("Payment %1, %2 payments, paid off %3 (without the plan %4).\n"
                        "Interest %5 (without the plan %6): %7 saved, %8 months sooner.")
                         .arg(money(result.payment), QString::number(result.payments),
                              QString::fromStdString(result.payoff.Iso()),
                              QString::fromStdString(result.payoffWithout.Iso()),
                              money(result.totalInterest), money(result.interestWithout),
                              money(result.interestSaved), QString::number(result.monthsSaved)));
    totals_->setAccessibleName(totals_->text());
    problem_->clear();
    model_->SetResult(result);
    ShowChart(result, plain);
  } catch (const Failure& failure) {
    problem_->setText(QString::fromStdString(failure.what()));
    totals_->clear();
    model_->SetResult({});
    withPlan_->clear();
    withoutPlan_->clear();
  }
  problem_->setAccessibleName(problem_->text().isEmpty() ? tr("No problem") : problem_->text());
}

void PlanWindow::ShowChart(const PlanResult& result, const PlanResult& plain) {
  const auto points = [](const PlanResult& r, const Plan& plan) {
    QList<QPointF> list;
    list.reserve(qsizetype(r.rows.size()) + 1);
    list.append({Years(plan.firstPayment), plan.loan.StartBalance()});
    for (const PlanRow& row : r.rows)
      list.append({Years(row.date), row.balance});
    return list;
  };
  withPlan_->replace(points(result, plan_));
  withoutPlan_->replace(points(plain, plan_));
  QChart* chart = chart_->chart();
  const auto axesX = chart->axes(Qt::Horizontal);
  const auto axesY = chart->axes(Qt::Vertical);
  if (!axesX.isEmpty() && !plain.rows.empty())
    axesX.first()->setRange(Years(plan_.firstPayment),
                            std::max(Years(plain.rows.back().date), Years(result.payoff)));
  if (!axesY.isEmpty())
    axesY.first()->setRange(0, plan_.loan.StartBalance());
  if (auto* x = qobject_cast<QValueAxis*>(axesX.value(0)))
    x->setLabelFormat(QStringLiteral("%d"));
}

void PlanWindow::EventCellChanged(int row, int) {
  if (row < 0 || row >= int(plan_.events.size()))
    return;
  const PlanEvent::Kind kind = plan_.events[size_t(row)].kind;
  const QString option =
      events_->item(row, 3) ? events_->item(row, 3)->text().trimmed() : QString();
  const QString text =
      (events_->item(row, 1) ? events_->item(row, 1)->text().trimmed() : QString()) +
      QLatin1Char('=') +
      (events_->item(row, 2) ? events_->item(row, 2)->text().trimmed() : QString()) +
      (option.isEmpty() ? QString() : QLatin1Char(':') + option);
  try {
    PlanEvent e = ParsePlanEvent(kind, text.toStdString());
    Plan next = plan_;
    next.events[size_t(row)] = e;
    Edit(next, tr("Event"));
  } catch (const Failure& failure) {
    // The table shows the plan again; the line says what was wrong.
    const QString message = QString::fromStdString(failure.what());
    Apply(plan_);
    problem_->setText(message);
    problem_->setAccessibleName(message);
  }
}

void PlanWindow::AddEvent() {
  PlanEvent e;
  e.kind = kKinds[std::max(0, newKind_->currentIndex())];
  e.date = plan_.events.empty() ? plan_.firstPayment.AddMonths(12)
                                : plan_.events.back().date.AddMonths(12);
  switch (e.kind) {
  case PlanEvent::Kind::LumpSum:
    e.amount = 1000;
    break;
  case PlanEvent::Kind::RateChange:
    e.amount = plan_.loan.annualRatePercent;
    e.keepPayment = false;
    break;
  case PlanEvent::Kind::ExtraChange:
    e.amount = 100;
    break;
  case PlanEvent::Kind::PaymentChange:
    e.amount = model_->Result().payment;
    break;
  }
  Plan next = plan_;
  next.events.push_back(e);
  Edit(next, tr("Add event"));
}

void PlanWindow::RemoveEvent() {
  const int row = events_->currentRow();
  if (row < 0 || row >= int(plan_.events.size()))
    return;
  Plan next = plan_;
  next.events.erase(next.events.begin() + row);
  Edit(next, tr("Remove event"));
}

void PlanWindow::openPlan() {
  const std::optional<QString> file = platform_.GetOpenFileName(this, planFile_);
  if (!file)
    return;
  Plan read;
  QString reason;
  if (!ReadPlanFile(*file, read, &reason)) {
    platform_.ShowError(this, tr("Open Plan"), reason);
    return;
  }
  planFile_ = *file;
  Edit(read, tr("Open Plan"));
}

void PlanWindow::savePlan() {
  const std::optional<QString> file = platform_.GetSaveFileName(this, planFile_);
  if (!file)
    return;
  QString reason;
  if (!WritePlanFile(*file, plan_, &reason)) {
    platform_.ShowError(this, tr("Save Plan"), reason);
    return;
  }
  planFile_ = *file;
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
    platform_.ShowError(this, tr("Export Schedule as CSV"), reason);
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
  if (const auto error = PrintAsJob(
          printer, [this](QPrinter& job) { PrintPlanSheet(job, plan_, model_->Result()); }))
    platform_.ShowError(this, tr("Print"), *error);
}

} // namespace tarvelo
