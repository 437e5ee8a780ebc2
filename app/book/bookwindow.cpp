// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/book/bookwindow.h"

#include <QAbstractTableModel>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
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
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include "app/book/importdialog.h"
#include "app/desktop/platform.h"
#include "book/reconcile.h"
#include "bookfile/bookfile.h"
#include "calc/failure.h"

namespace tarvelo {

namespace {

// The undo steps kept; older ones are dropped.
constexpr size_t kUndoDepth = 200;

QDate ToQDate(const Date& d) {
  return QDate(d.year, d.month, d.day);
}
Date FromQDate(const QDate& d) {
  return {d.year(), d.month(), d.day()};
}

QString Money(Cents c) {
  return QLocale().toString(static_cast<double>(c) / 100, 'f', 2);
}

// An amount as typed: the locale's decimal point or '.', no grouping.
std::optional<Cents> ReadMoney(QString text) {
  text = text.trimmed().replace(QLocale().decimalPoint(), QLatin1String("."));
  return ParseCents(text.toStdString());
}

// A date as a point on the chart's axis of years.
double Years(const Date& d) {
  return d.year + (ToQDate(d).dayOfYear() - 1) / 366.0;
}

template <typename W> W* Named(W* widget, const char* name, const QString& accessible) {
  widget->setObjectName(QLatin1String(name));
  widget->setAccessibleName(accessible);
  return widget;
}

QDateEdit* DateEdit(const char* name, const QString& accessible) {
  auto* edit = Named(new QDateEdit, name, accessible);
  edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  edit->setCalendarPopup(true);
  return edit;
}

QTableView* Table(const char* name, const QString& accessible, QAbstractItemModel* model) {
  auto* table = Named(new QTableView, name, accessible);
  table->setModel(model);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->setTabKeyNavigation(false); // Tab leaves the table for the next control
  return table;
}

// The journal entry standing for entry `id` now: the last correction of it,
// which is the one a further correction replaces.
int64_t LatestVersion(const Book& book, int64_t id) {
  for (const Entry& e : book.journal)
    if (e.corrects == id)
      id = e.id;
  return id;
}

} // namespace

// Rows of text, replaced whole on each edit: the view asks only for the rows
// it shows, so a long register costs little to follow.
class RowsModel : public QAbstractTableModel {
public:
  RowsModel(QStringList headings, QObject* parent)
      : QAbstractTableModel(parent), headings_(std::move(headings)) {}
  void SetRows(std::vector<QStringList> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  QString Text(int row, int column) const {
    return row >= 0 && size_t(row) < rows_.size() ? rows_[size_t(row)].value(column) : QString();
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole)
      return Text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && index.column() > 2)
      return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
      return headings_.value(section);
    return {};
  }

private:
  QStringList headings_;
  std::vector<QStringList> rows_;
};

BookWindow::BookWindow(const Book& seed, Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform), book_(seed) {
  setObjectName(QStringLiteral("BookWindow"));
  setWindowTitle(tr("Loan Book"));
  auto* layout = new QVBoxLayout(this);

  // The contract's terms the user may change here; the loan is the plan's.
  auto* terms = new QHBoxLayout;
  accrual_ = Named(new QComboBox, "bookAccrual", tr("Interest accrual"));
  for (Accrual a : kAccruals)
    accrual_->addItem(QString::fromUtf8(AccrualName(a).data()));
  grace_ = Named(new QSpinBox, "bookGrace", tr("Grace days"));
  grace_->setRange(0, kMaxGraceDays);
  noteDate_ = DateEdit("bookNoteDate", tr("Note date"));
  auto* accrualLabel = new QLabel(tr("&Accrual:"));
  accrualLabel->setBuddy(accrual_);
  auto* graceLabel = new QLabel(tr("&Grace days:"));
  graceLabel->setBuddy(grace_);
  auto* noteLabel = new QLabel(tr("N&ote date:"));
  noteLabel->setBuddy(noteDate_);
  for (QWidget* w : {static_cast<QWidget*>(accrualLabel), static_cast<QWidget*>(accrual_),
                     static_cast<QWidget*>(graceLabel), static_cast<QWidget*>(grace_),
                     static_cast<QWidget*>(noteLabel), static_cast<QWidget*>(noteDate_)})
    terms->addWidget(w);
  terms->addStretch();
  layout->addLayout(terms);

  auto* tabs = Named(new QTabWidget, "bookTabs", tr("Loan book pages"));
  layout->addWidget(tabs, 1);

  // The register.
  auto* registerPage = new QWidget;
  auto* registerLayout = new QVBoxLayout(registerPage);
  registerRows_ =
      new RowsModel({tr("Entry"), tr("Date"), tr("Kind"), tr("Amount"), tr("Interest"),
                     tr("Principal"), tr("Escrow"), tr("Fees"), tr("Unapplied"), tr("Balance")},
                    this);
  register_ = Table("bookRegister", tr("Payments"), registerRows_);
  registerLayout->addWidget(register_, 1);
  auto* entryRow = new QHBoxLayout;
  entryDate_ = DateEdit("bookEntryDate", tr("Payment date"));
  entryKind_ = Named(new QComboBox, "bookEntryKind", tr("Payment kind"));
  for (const QString& kind : {tr("Regular payment"), tr("Extra principal"), tr("Escrow"), tr("Fee"),
                              tr("Lump sum"), tr("Recast"), tr("Rate notice (%)")})
    entryKind_->addItem(kind);
  entryAmount_ = Named(new QLineEdit, "bookEntryAmount", tr("Payment amount"));
  auto* add = Named(new QPushButton(tr("A&dd")), "bookAdd", tr("Add payment"));
  auto* correct = Named(new QPushButton(tr("&Correct")), "bookCorrect", tr("Correct payment"));
  auto* remove = Named(new QPushButton(tr("&Remove")), "bookRemove", tr("Remove payment"));
  undoButton_ = Named(new QPushButton(tr("&Undo")), "bookUndo", tr("Undo"));
  for (QWidget* w : {static_cast<QWidget*>(entryDate_), static_cast<QWidget*>(entryKind_),
                     static_cast<QWidget*>(entryAmount_), static_cast<QWidget*>(add),
                     static_cast<QWidget*>(correct), static_cast<QWidget*>(remove),
                     static_cast<QWidget*>(undoButton_)})
    entryRow->addWidget(w);
  registerLayout->addLayout(entryRow);
  tabs->addTab(registerPage, tr("Re&gister"));

  // The statements.
  auto* statementPage = new QWidget;
  auto* statementLayout = new QVBoxLayout(statementPage);
  statementRows_ =
      new RowsModel({tr("Date"), tr("Balance"), tr("Interest"), tr("Balance difference"),
                     tr("Interest difference"), tr("Best fit"), tr("Check")},
                    this);
  statements_ = Table("bookStatements", tr("Statements"), statementRows_);
  statementLayout->addWidget(statements_, 1);
  auto* statementRow = new QHBoxLayout;
  statementDate_ = DateEdit("bookStatementDate", tr("Statement date"));
  statementBalance_ = Named(new QLineEdit, "bookStatementBalance", tr("Statement balance"));
  statementBalance_->setPlaceholderText(tr("Balance"));
  statementInterest_ =
      Named(new QLineEdit, "bookStatementInterest", tr("Statement interest since the last"));
  statementInterest_->setPlaceholderText(tr("Interest (optional)"));
  auto* addStatement =
      Named(new QPushButton(tr("Add &Statement")), "bookAddStatement", tr("Add statement"));
  for (QWidget* w :
       {static_cast<QWidget*>(statementDate_), static_cast<QWidget*>(statementBalance_),
        static_cast<QWidget*>(statementInterest_), static_cast<QWidget*>(addStatement)})
    statementRow->addWidget(w);
  statementLayout->addLayout(statementRow);
  tabs->addTab(statementPage, tr("S&tatements"));

  // Where the loan stands, and its balance over the plan's.
  auto* nowPage = new QWidget;
  auto* nowLayout = new QVBoxLayout(nowPage);
  auto* nowForm = new QFormLayout;
  nowDate_ = DateEdit("bookNowDate", tr("Date to show the loan on"));
  nowDate_->setDate(QDate::currentDate());
  nowForm->addRow(tr("O&n:"), nowDate_);
  now_ = Named(new QLabel, "bookNow", tr("Where the loan stands"));
  now_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  now_->setFocusPolicy(Qt::StrongFocus);
  nowForm->addRow(now_);
  nowLayout->addLayout(nowForm);
  auto* chart = new QChart;
  chart->setTitle(tr("Balance: the book and its plan"));
  chart_ = Named(new QChartView(chart), "bookChart", tr("Balance chart"));
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setMinimumHeight(220);
  planLine_ = new QLineSeries;
  planLine_->setName(tr("Plan"));
  bookLine_ = new QLineSeries;
  bookLine_->setName(tr("Book"));
  years_ = new QValueAxis;
  years_->setLabelFormat(QStringLiteral("%.0f"));
  money_ = new QValueAxis;
  money_->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(years_, Qt::AlignBottom);
  chart->addAxis(money_, Qt::AlignLeft);
  for (QLineSeries* line : {planLine_, bookLine_}) {
    chart->addSeries(line);
    line->attachAxis(years_);
    line->attachAxis(money_);
  }
  nowLayout->addWidget(chart_, 1);
  tabs->addTab(nowPage, tr("&Now"));

  // The plan's rate steps: an adjustable rate's changes and what each costs.
  rateStepRows_ = new RowsModel({tr("From"), tr("Rate (%)"), tr("Payment")}, this);
  tabs->addTab(Table("bookRateSteps", tr("Rate steps"), rateStepRows_), tr("Rate ste&ps"));

  message_ = Named(new QLabel, "bookMessage", tr("Message"));
  message_->setWordWrap(true);
  layout->addWidget(message_);
  auto* buttons = new QHBoxLayout;
  auto* open = Named(new QPushButton(tr("&Open\u2026")), "bookOpen", tr("Open loan book"));
  auto* save = Named(new QPushButton(tr("Sa&ve\u2026")), "bookSave", tr("Save loan book"));
  auto* closeButton = Named(new QPushButton(tr("C&lose")), "bookClose", tr("Close"));
  buttons->addWidget(open);
  buttons->addWidget(save);
  buttons->addStretch();
  buttons->addWidget(closeButton);
  layout->addLayout(buttons);
  auto* menus = new QMenuBar;
  QMenu* fileMenu = menus->addMenu(tr("&File"));
  fileMenu->addAction(tr("&Open\u2026"), this, &BookWindow::openBook);
  fileMenu->addAction(tr("&Save\u2026"), this, [this] { saveBook(); });
  fileMenu
      ->addAction(tr("&Import Payments\u2026"), QKeySequence(tr("Ctrl+I")), this,
                  &BookWindow::importPayments)
      ->setObjectName(QStringLiteral("bookImport"));
  fileMenu->addSeparator();
  fileMenu->addAction(tr("&Close"), this, &QWidget::close);
  layout->setMenuBar(menus);

  connect(add, &QPushButton::clicked, this, &BookWindow::addEntry);
  connect(correct, &QPushButton::clicked, this, &BookWindow::correctEntry);
  connect(remove, &QPushButton::clicked, this, &BookWindow::removeEntry);
  connect(undoButton_, &QPushButton::clicked, this, &BookWindow::undo);
  connect(addStatement, &QPushButton::clicked, this, &BookWindow::addStatement);
  connect(open, &QPushButton::clicked, this, &BookWindow::openBook);
  connect(save, &QPushButton::clicked, this, [this] { saveBook(); });
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  connect(accrual_, &QComboBox::activated, this, &BookWindow::termsChanged);
  connect(grace_, &QSpinBox::editingFinished, this, &BookWindow::termsChanged);
  connect(noteDate_, &QDateEdit::editingFinished, this, &BookWindow::termsChanged);
  connect(nowDate_, &QDateEdit::dateChanged, this, &BookWindow::Refresh);
  connect(register_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &BookWindow::showSelected);
  resize(900, 600);
  ShowRateSteps();
  Refresh();
}

// Only a book opened brings another plan, so its steps are not worked out
// again with every edit.
void BookWindow::ShowRateSteps() {
  std::vector<QStringList> rows;
  try {
    for (const RateStep& s : RateSteps(book_.contract.plan))
      rows.push_back({QString::fromStdString(s.date.Iso()),
                      QString::fromStdString(RateText(s.rate)), Money(s.payment)});
  } catch (const Failure&) {
    rows.clear(); // the plan's fault is told by Refresh
  }
  rateStepRows_->SetRows(std::move(rows));
}

QString BookWindow::Problem() const {
  return problem_;
}

void BookWindow::Tell(const QString& problem) {
  problem_ = problem;
  message_->setText(problem);
}

bool BookWindow::Edit(const Book& next) {
  if (const auto problem = BookProblem(next)) {
    Tell(tr("Not changed: %1").arg(QString::fromStdString(*problem)));
    return false;
  }
  undo_.push_back(book_);
  if (undo_.size() > kUndoDepth)
    undo_.erase(undo_.begin());
  book_ = next;
  modified_ = true;
  Refresh();
  return true;
}

void BookWindow::undo() {
  if (undo_.empty())
    return;
  book_ = undo_.back();
  undo_.pop_back();
  modified_ = true;
  Refresh();
}

int64_t BookWindow::SelectedId() const {
  const QModelIndexList selected = register_->selectionModel()->selectedRows();
  return selected.isEmpty() ? 0 : registerRows_->Text(selected.front().row(), 0).toLongLong();
}

void BookWindow::addEntry() {
  Entry e;
  e.date = FromQDate(entryDate_->date());
  e.kind = static_cast<Entry::Kind>(entryKind_->currentIndex());
  if (e.kind == Entry::Kind::RateNotice) {
    const std::optional<RateMicros> rate =
        ParseRate(entryAmount_->text()
                      .trimmed()
                      .replace(QLocale().decimalPoint(), QLatin1String("."))
                      .toStdString());
    if (!rate) {
      Tell(tr("Not added: the rate is not a number from 0 to 100"));
      return;
    }
    e.rate = *rate;
  } else {
    const std::optional<Cents> amount = ReadMoney(entryAmount_->text());
    if (!amount || *amount == 0) {
      Tell(tr("Not added: the amount is not an amount of money above nothing"));
      return;
    }
    e.amount = *amount;
  }
  if (const int64_t corrected = property("correcting").toLongLong()) {
    e.corrects = corrected;
    setProperty("correcting", QVariant());
  }
  Book next = book_;
  next.Add(e);
  if (Edit(next))
    entryAmount_->selectAll();
}

void BookWindow::correctEntry() {
  const int64_t id = SelectedId();
  if (!id) {
    Tell(tr("Choose the payment to correct in the register first"));
    return;
  }
  setProperty("correcting", QVariant::fromValue<qlonglong>(LatestVersion(book_, id)));
  addEntry();
  setProperty("correcting", QVariant());
}

void BookWindow::removeEntry() {
  const int64_t id = SelectedId();
  if (!id) {
    Tell(tr("Choose the payment to remove in the register first"));
    return;
  }
  Entry removal;
  removal.corrects = LatestVersion(book_, id);
  removal.removes = true;
  for (const Entry& e : book_.journal)
    if (e.id == id)
      removal.date = e.date;
  Book next = book_;
  next.Add(removal);
  Edit(next);
}

void BookWindow::addStatement() {
  Statement s;
  s.date = FromQDate(statementDate_->date());
  const std::optional<Cents> balance = ReadMoney(statementBalance_->text());
  if (!balance) {
    Tell(tr("Not added: the statement's balance is not an amount of money"));
    return;
  }
  s.balance = *balance;
  if (!statementInterest_->text().trimmed().isEmpty()) {
    s.interest = ReadMoney(statementInterest_->text());
    if (!s.interest) {
      Tell(tr("Not added: the statement's interest is not an amount of money"));
      return;
    }
  }
  Book next = book_;
  std::erase_if(next.statements, [&](const Statement& x) { return x.date == s.date; });
  next.statements.insert(std::find_if(next.statements.begin(), next.statements.end(),
                                      [&](const Statement& x) { return s.date < x.date; }),
                         s);
  Edit(next);
}

void BookWindow::termsChanged() {
  Book next = book_;
  next.contract.accrual = kAccruals[size_t(accrual_->currentIndex())];
  next.contract.graceDays = grace_->value();
  next.contract.noteDate = FromQDate(noteDate_->date());
  if (next.contract.accrual != book_.contract.accrual ||
      next.contract.graceDays != book_.contract.graceDays ||
      next.contract.noteDate != book_.contract.noteDate)
    if (!Edit(next))
      Refresh(); // the terms shown go back to the book's
}

void BookWindow::showSelected() {
  const QModelIndexList selected = register_->selectionModel()->selectedRows();
  if (selected.isEmpty())
    return;
  const int row = selected.front().row();
  entryDate_->setDate(QDate::fromString(registerRows_->Text(row, 1), Qt::ISODate));
  entryKind_->setCurrentIndex(entryKind_->findText(registerRows_->Text(row, 2)));
  entryAmount_->setText(registerRows_->Text(row, 3));
}

void BookWindow::Refresh() {
  const Contract& c = book_.contract;
  accrual_->setCurrentIndex(static_cast<int>(c.accrual));
  grace_->setValue(c.graceDays);
  noteDate_->setDate(ToQDate(c.noteDate));
  undoButton_->setEnabled(!undo_.empty());
  setWindowTitle(
      tr("Loan Book") +
      (file_.isEmpty() ? QString() : QStringLiteral(" \u2013 ") + QFileInfo(file_).fileName()) +
      (modified_ ? QStringLiteral(" *") : QString()));
  problem_.clear();
  message_->clear();
  std::vector<QStringList> entries, checked;
  QList<QPointF> planPoints, bookPoints;
  try {
    const PreparedBook prepared = Prepare(book_);
    const Date on = FromQDate(nowDate_->date());
    const Replay r = ReplayPrepared(book_, prepared, c.accrual, {on});
    const std::vector<TrackPoint> planTrack = PlanTrack(c.plan);
    entries.reserve(r.register_.size());
    bookPoints.append({Years(c.noteDate), static_cast<double>(r.terms.principal) / 100});
    for (const Applied& a : r.register_) {
      entries.push_back({QString::number(a.id), QString::fromStdString(a.date.Iso()),
                         entryKind_->itemText(static_cast<int>(a.kind)),
                         a.kind == Entry::Kind::RateNotice
                             ? QString::fromStdString(RateText(a.rate))
                             : Money(a.amount),
                         Money(a.interest), Money(a.principal), Money(a.escrow), Money(a.fees),
                         Money(a.unappliedAfter), Money(a.balanceAfter)});
      bookPoints.append({Years(a.date), static_cast<double>(a.balanceAfter) / 100});
    }
    const std::vector<Check> checks = Reconcile(book_, prepared);
    for (size_t i = 0; i < checks.size(); ++i) {
      const Check& k = checks[i];
      const Statement& s = book_.statements[i];
      checked.push_back({QString::fromStdString(s.date.Iso()), Money(s.balance),
                         s.interest ? Money(*s.interest) : QString(), Money(k.balanceDiff),
                         k.interestDiff ? Money(*k.interestDiff) : QString(),
                         k.bestFit ? QString::fromUtf8(AccrualName(*k.bestFit).data()) : tr("none"),
                         QString::fromStdString(CheckNote(k, c.accrual))});
    }
    const Now n = NowOf(book_, r.terms, r.checkpoints.front(), planTrack);
    const QString ahead = n.paymentsAhead >= 0 ? tr("Payments ahead: %1").arg(n.paymentsAhead)
                                               : tr("Payments behind: %1").arg(-n.paymentsAhead);
    now_->setText(tr("Balance: %1\nInterest accrued: %2\nPayoff amount on this date: %3\n"
                     "Payment due each period: %4\n%5\nUnapplied funds: %6\n"
                     "Interest paid: %7\nInterest saved against the plan: %8")
                      .arg(Money(n.at.balance), Money(n.at.accrued), Money(n.payoff),
                           Money(n.paymentDue), ahead, Money(n.at.unapplied),
                           Money(n.at.interestPaid), Money(n.interestSaved)));
    for (const TrackPoint& t : planTrack)
      planPoints.append({Years(t.date), static_cast<double>(t.balance) / 100});
  } catch (const Failure& failure) {
    Tell(QString::fromStdString(failure.what()));
  }
  registerRows_->SetRows(std::move(entries));
  statementRows_->SetRows(std::move(checked));
  // The chart: the book's balance after each entry over the plan's.
  planLine_->replace(planPoints);
  bookLine_->replace(bookPoints);
  double first = Years(c.noteDate), last = first + 1, top = 1;
  for (const QList<QPointF>* points : {&planPoints, &bookPoints})
    for (const QPointF& p : *points) {
      last = std::max(last, p.x());
      top = std::max(top, p.y());
    }
  years_->setRange(first, last);
  money_->setRange(0, top);
}

bool BookWindow::OpenBookFile(const QString& file) {
  Book loaded;
  QString reason;
  if (!ReadBookFile(file, loaded, &reason)) {
    platform_.ShowError(
        this, tr("Open Loan Book"),
        tr("The loan book %1 was not opened: %2").arg(QFileInfo(file).fileName(), reason));
    return false;
  }
  undo_.clear();
  book_ = loaded;
  file_ = file;
  modified_ = false;
  ShowRateSteps();
  Refresh();
  emit bookFileUsed(file);
  return true;
}

void BookWindow::openBook() {
  if (modified_) {
    const Platform::SaveChoice choice = platform_.AskSaveChanges(this, file_);
    if (choice == Platform::SaveChoice::Cancel ||
        (choice == Platform::SaveChoice::Save && !saveBook()))
      return;
  }
  if (const std::optional<QString> file = platform_.GetBookFileName(this, file_, false))
    OpenBookFile(*file);
}

bool BookWindow::saveBook() {
  std::optional<QString> file = platform_.GetBookFileName(this, file_, true);
  if (!file)
    return false;
  if (!file->endsWith(QLatin1String(".loanbook"), Qt::CaseInsensitive) &&
      QFileInfo(*file).suffix().isEmpty())
    *file += QStringLiteral(".loanbook");
  QString reason;
  if (!WriteBookFile(*file, book_, &reason)) {
    platform_.ShowError(
        this, tr("Save Loan Book"),
        tr("The loan book was not saved to %1: %2").arg(QFileInfo(*file).fileName(), reason));
    return false;
  }
  file_ = *file;
  modified_ = false;
  Refresh();
  emit bookFileUsed(file_);
  return true;
}

void BookWindow::importPayments() {
  const std::optional<QString> file = platform_.GetStatementFileName(this, statementFile_);
  if (!file)
    return;
  statementFile_ = *file;
  auto* preview = new ImportDialog(book_, *file, this);
  preview->setAttribute(Qt::WA_DeleteOnClose);
  connect(preview, &ImportDialog::refused, this, [this, preview, file = *file](const QString& why) {
    preview->close();
    platform_.ShowError(
        this, tr("Import Payments"),
        tr("The statement %1 was not imported: %2").arg(QFileInfo(file).fileName(), why));
  });
  connect(preview, &QDialog::accepted, this, [this, preview] { Edit(preview->Result()); });
  preview->open();
}

void BookWindow::closeEvent(QCloseEvent* event) {
  if (modified_) {
    const Platform::SaveChoice choice =
        platform_.AskSaveChanges(this, file_.isEmpty() ? tr("Loan Book") : file_);
    if (choice == Platform::SaveChoice::Cancel ||
        (choice == Platform::SaveChoice::Save && !saveBook())) {
      event->ignore();
      return;
    }
    modified_ = false;
  }
  event->accept();
}

void BookWindow::reject() {
  close();
}

} // namespace tarvelo
