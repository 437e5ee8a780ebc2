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

#include <algorithm>

#include "app/book/booktext.h"
#include "app/book/importdialog.h"
#include "app/desktop/platform.h"
#include "app/widgets/fieldtext.h"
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

// An amount that may be below nothing, as a lender's split may be.
std::optional<Cents> ReadSignedMoney(QString text) {
  text = text.trimmed();
  const bool negative = text.startsWith(QLatin1Char('-'));
  const std::optional<Cents> c = ReadMoney(negative ? text.mid(1) : text);
  return c && negative ? std::optional<Cents>(-*c) : c;
}

// Every order the four parts of a payment can be applied in.
const std::vector<PartOrder>& AllOrders() {
  static const std::vector<PartOrder> orders = [] {
    std::vector<PartOrder> all;
    PartOrder o = kUsualOrder;
    std::sort(o.begin(), o.end());
    do
      all.push_back(o);
    while (std::next_permutation(o.begin(), o.end()));
    return all;
  }();
  return orders;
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
  order_ = Named(new QComboBox, "bookOrder", tr("Order a payment is applied in"));
  const QString partNames[] = {tr("interest"), tr("principal"), tr("escrow"), tr("fees")};
  for (const PartOrder& o : AllOrders()) {
    QStringList words;
    for (Part part : o)
      words << partNames[static_cast<int>(part)];
    order_->addItem(words.join(QStringLiteral(", ")));
  }
  auto* orderLabel = new QLabel(tr("Pa&yment order:"));
  orderLabel->setBuddy(order_);
  for (QWidget* w : {static_cast<QWidget*>(accrualLabel), static_cast<QWidget*>(accrual_),
                     static_cast<QWidget*>(graceLabel), static_cast<QWidget*>(grace_),
                     static_cast<QWidget*>(noteLabel), static_cast<QWidget*>(noteDate_),
                     static_cast<QWidget*>(orderLabel), static_cast<QWidget*>(order_)})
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
  entryDate_->setDate(QDate::currentDate());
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
  // The split the lender's statement gave the payment, kept beside the engine's.
  auto* statedRow = new QHBoxLayout;
  const char* statedNames[] = {"bookStatedInterest", "bookStatedPrincipal", "bookStatedEscrow",
                               "bookStatedFees"};
  const QString statedTexts[] = {tr("Stated interest"), tr("Stated principal"), tr("Stated escrow"),
                                 tr("Stated fees")};
  const QString statedHints[] = {tr("Interest"), tr("Principal"), tr("Escrow"), tr("Fees")};
  auto* statedLabel = new QLabel(tr("Lender's s&plit:"));
  statedRow->addWidget(statedLabel);
  for (size_t i = 0; i < stated_.size(); ++i) {
    stated_[i] = Named(new QLineEdit, statedNames[i], statedTexts[i]);
    stated_[i]->setPlaceholderText(statedHints[i]);
    statedRow->addWidget(stated_[i]);
  }
  statedLabel->setBuddy(stated_[0]);
  registerLayout->addLayout(statedRow);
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
  statementDate_->setDate(QDate::currentDate());
  statementBalance_ = Named(new QLineEdit, "bookStatementBalance", tr("Statement balance"));
  statementBalance_->setPlaceholderText(tr("Balance"));
  statementInterest_ =
      Named(new QLineEdit, "bookStatementInterest", tr("Statement interest since the last"));
  statementInterest_->setPlaceholderText(tr("Interest (optional)"));
  auto* addStatement =
      Named(new QPushButton(tr("Add &Statement")), "bookAddStatement", tr("Add statement"));
  auto* correctStatement = Named(new QPushButton(tr("Corr&ect Statement")), "bookCorrectStatement",
                                 tr("Correct statement"));
  auto* removeStatement = Named(new QPushButton(tr("Re&move Statement")), "bookRemoveStatement",
                                tr("Remove statement"));
  for (QWidget* w :
       {static_cast<QWidget*>(statementDate_), static_cast<QWidget*>(statementBalance_),
        static_cast<QWidget*>(statementInterest_), static_cast<QWidget*>(addStatement),
        static_cast<QWidget*>(correctStatement), static_cast<QWidget*>(removeStatement)})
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
  // A change from the Now date on, against paying on as the book stands.
  auto* whatIfRow = new QHBoxLayout;
  whatIfKind_ = Named(new QComboBox, "bookWhatIfKind", tr("What-if change"));
  for (const QString& kind :
       {tr("Lump sum"), tr("Extra each period"), tr("New rate (%)"), tr("New payment")})
    whatIfKind_->addItem(kind);
  whatIfAmount_ = Named(new QLineEdit, "bookWhatIfAmount", tr("What-if amount"));
  whatIfAmount_->setPlaceholderText(tr("Amount or rate"));
  whatIfRow->addWidget(whatIfKind_);
  whatIfRow->addWidget(whatIfAmount_);
  auto* whatIfLabel = new QLabel(tr("&What if from this date:"));
  whatIfLabel->setBuddy(whatIfKind_);
  nowForm->addRow(whatIfLabel, whatIfRow);
  whatIf_ = Named(new QLabel, "bookWhatIf", tr("What the change would do"));
  whatIf_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  whatIf_->setFocusPolicy(Qt::StrongFocus);
  whatIf_->setWordWrap(true);
  nowForm->addRow(whatIf_);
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
  whatIfLine_ = new QLineSeries;
  whatIfLine_->setName(tr("What if"));
  years_ = new QValueAxis;
  years_->setLabelFormat(QStringLiteral("%.0f"));
  money_ = new QValueAxis;
  money_->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(years_, Qt::AlignBottom);
  chart->addAxis(money_, Qt::AlignLeft);
  for (QLineSeries* line : {planLine_, bookLine_, whatIfLine_}) {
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
  connect(correctStatement, &QPushButton::clicked, this, &BookWindow::correctStatement);
  connect(removeStatement, &QPushButton::clicked, this, &BookWindow::removeStatement);
  connect(statements_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &BookWindow::showSelectedStatement);
  connect(order_, &QComboBox::activated, this, &BookWindow::termsChanged);
  connect(open, &QPushButton::clicked, this, &BookWindow::openBook);
  connect(save, &QPushButton::clicked, this, [this] { saveBook(); });
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  connect(accrual_, &QComboBox::activated, this, &BookWindow::termsChanged);
  connect(grace_, &QSpinBox::editingFinished, this, &BookWindow::termsChanged);
  connect(noteDate_, &QDateEdit::editingFinished, this, &BookWindow::termsChanged);
  connect(nowDate_, &QDateEdit::dateChanged, this, &BookWindow::Refresh);
  connect(whatIfKind_, &QComboBox::currentIndexChanged, this, &BookWindow::showWhatIf);
  connect(whatIfAmount_, &QLineEdit::editingFinished, this, &BookWindow::showWhatIf);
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
  if (const auto fault = FindBookFault(next)) {
    Tell(tr("Not changed: %1").arg(FaultSentence(*fault)));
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
  bool anyStated = false;
  StatedSplit split;
  Cents* parts[] = {&split.interest, &split.principal, &split.escrow, &split.fees};
  for (size_t i = 0; i < stated_.size(); ++i) {
    if (stated_[i]->text().trimmed().isEmpty())
      continue;
    const std::optional<Cents> part = ReadSignedMoney(stated_[i]->text());
    if (!part) {
      Tell(tr("Not added: the lender's %1 is not an amount of money")
               .arg(stated_[i]->placeholderText().toLower()));
      return;
    }
    *parts[i] = *part;
    anyStated = true;
  }
  if (anyStated)
    e.stated = split;
  if (const int64_t corrected = property("correcting").toLongLong()) {
    e.corrects = corrected;
    setProperty("correcting", QVariant());
  }
  Book next = book_;
  next.Add(e);
  if (Edit(next)) {
    entryAmount_->selectAll();
    for (QLineEdit* part : stated_) // the split was this payment's alone
      part->clear();
  }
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

std::optional<Statement> BookWindow::TypedStatement() {
  Statement s;
  s.date = FromQDate(statementDate_->date());
  const std::optional<Cents> balance = ReadMoney(statementBalance_->text());
  if (!balance) {
    Tell(tr("Not added: the statement's balance is not an amount of money"));
    return std::nullopt;
  }
  s.balance = *balance;
  if (!statementInterest_->text().trimmed().isEmpty()) {
    s.interest = ReadMoney(statementInterest_->text());
    if (!s.interest) {
      Tell(tr("Not added: the statement's interest is not an amount of money"));
      return std::nullopt;
    }
  }
  return s;
}

namespace {

// `s` in its place by date; a statement of the same date is replaced.
void PutStatement(Book& book, const Statement& s) {
  std::erase_if(book.statements, [&](const Statement& x) { return x.date == s.date; });
  book.statements.insert(std::find_if(book.statements.begin(), book.statements.end(),
                                      [&](const Statement& x) { return s.date < x.date; }),
                         s);
}

} // namespace

void BookWindow::addStatement() {
  if (const std::optional<Statement> s = TypedStatement()) {
    Book next = book_;
    PutStatement(next, *s);
    Edit(next);
  }
}

int BookWindow::SelectedStatement() const {
  const QModelIndexList selected = statements_->selectionModel()->selectedRows();
  return selected.isEmpty() ? -1 : selected.front().row();
}

void BookWindow::correctStatement() {
  const int row = SelectedStatement();
  if (row < 0) {
    Tell(tr("Choose the statement to correct first"));
    return;
  }
  if (const std::optional<Statement> s = TypedStatement()) {
    Book next = book_;
    // What the statement did not say, the correction keeps.
    Statement corrected = next.statements[size_t(row)];
    corrected.date = s->date;
    corrected.balance = s->balance;
    corrected.interest = s->interest;
    next.statements.erase(next.statements.begin() + row);
    PutStatement(next, corrected);
    Edit(next);
  }
}

void BookWindow::removeStatement() {
  const int row = SelectedStatement();
  if (row < 0) {
    Tell(tr("Choose the statement to remove first"));
    return;
  }
  Book next = book_;
  next.statements.erase(next.statements.begin() + row);
  Edit(next);
}

void BookWindow::showSelectedStatement() {
  const int row = SelectedStatement();
  if (row < 0 || size_t(row) >= book_.statements.size())
    return;
  const Statement& s = book_.statements[size_t(row)];
  statementDate_->setDate(ToQDate(s.date));
  statementBalance_->setText(Money(s.balance));
  statementInterest_->setText(s.interest ? Money(*s.interest) : QString());
}

void BookWindow::termsChanged() {
  Book next = book_;
  next.contract.accrual = kAccruals[size_t(accrual_->currentIndex())];
  next.contract.graceDays = grace_->value();
  next.contract.noteDate = FromQDate(noteDate_->date());
  next.contract.order = AllOrders()[size_t(order_->currentIndex())];
  if (next.contract.accrual != book_.contract.accrual ||
      next.contract.order != book_.contract.order ||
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
  const int64_t id = LatestVersion(book_, registerRows_->Text(row, 0).toLongLong());
  for (const Entry& e : book_.journal)
    if (e.id == id) {
      const Cents parts[] = {e.stated ? e.stated->interest : 0, e.stated ? e.stated->principal : 0,
                             e.stated ? e.stated->escrow : 0, e.stated ? e.stated->fees : 0};
      for (size_t i = 0; i < stated_.size(); ++i)
        stated_[i]->setText(e.stated ? Money(parts[i]) : QString());
    }
}

void BookWindow::Refresh() {
  const Contract& c = book_.contract;
  accrual_->setCurrentIndex(static_cast<int>(c.accrual));
  grace_->setValue(c.graceDays);
  noteDate_->setDate(ToQDate(c.noteDate));
  order_->setCurrentIndex(static_cast<int>(
      std::find(AllOrders().begin(), AllOrders().end(), c.order) - AllOrders().begin()));
  undoButton_->setEnabled(!undo_.empty());
  setWindowTitle(
      tr("Loan Book") +
      (file_.isEmpty() ? QString() : QStringLiteral(" \u2013 ") + QFileInfo(file_).fileName()) +
      (modified_ ? QStringLiteral(" *") : QString()));
  problem_.clear();
  message_->clear();
  nowAt_.reset();
  std::vector<QStringList> entries, checked;
  QList<QPointF> planPoints, bookPoints;
  try {
    if (trackedPlan_ != c.plan) {
      trackedPlan_.reset(); // until both are worked out
      planTrack_ = PlanTrack(c.plan);
      planTerms_ = TermsOf(c.plan);
      trackedPlan_ = c.plan;
    }
    const PreparedBook prepared = Prepare(book_, planTerms_);
    const Date on = FromQDate(nowDate_->date());
    const Replay r = ReplayPrepared(book_, prepared, c.accrual, {on});
    const std::vector<TrackPoint>& planTrack = planTrack_;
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
                         CheckSentence(k, c.accrual)});
    }
    nowAt_ = r.checkpoints.front();
    terms_ = r.terms;
    const Now n = NowOf(book_, r.terms, r.checkpoints.front(), planTrack);
    const QString ahead = n.paymentsAhead >= 0 ? tr("Payments ahead: %1").arg(n.paymentsAhead)
                                               : tr("Payments behind: %1").arg(-n.paymentsAhead);
    ShowAndSay(now_,
               tr("Balance: %1\nInterest accrued: %2\nPayoff amount on this date: %3\n"
                  "Payment due each period: %4\n%5\nUnapplied funds: %6\n"
                  "Interest paid: %7\nInterest saved against the plan: %8")
                   .arg(Money(n.at.balance), Money(n.at.accrued), Money(n.payoff),
                        Money(n.paymentDue), ahead, Money(n.at.unapplied), Money(n.at.interestPaid),
                        Money(n.interestSaved)),
               tr("Where the loan stands"));
    for (const TrackPoint& t : planTrack)
      planPoints.append({Years(t.date), static_cast<double>(t.balance) / 100});
  } catch (const Failure& failure) {
    ShowAndSay(now_, QString(), tr("Where the loan stands")); // nothing stale
    Tell(FailureSentence(failure));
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
  showWhatIf();
}

void BookWindow::showWhatIf() {
  QList<QPointF> points;
  QString text;
  const QString typed =
      whatIfAmount_->text().trimmed().replace(QLocale().decimalPoint(), QLatin1String("."));
  if (nowAt_ && !typed.isEmpty()) {
    PlanEvent change;
    change.kind = std::array{PlanEvent::Kind::LumpSum, PlanEvent::Kind::ExtraChange,
                             PlanEvent::Kind::RateChange,
                             PlanEvent::Kind::PaymentChange}[size_t(whatIfKind_->currentIndex())];
    change.date = nowAt_->date;
    change.keepPayment = change.kind != PlanEvent::Kind::RateChange; // as a rate notice does
    const std::optional<int64_t> amount = change.kind == PlanEvent::Kind::RateChange
                                              ? ParseRate(typed.toStdString())
                                              : ParseCents(typed.toStdString());
    if (!amount) {
      text = change.kind == PlanEvent::Kind::RateChange
                 ? tr("The rate is not a number from 0 to 100")
                 : tr("The amount is not an amount of money");
    } else {
      change.amount = change.kind == PlanEvent::Kind::RateChange ? double(*amount) / 1e6
                                                                 : double(*amount) / 100;
      Book changed = book_;
      changed.contract.plan.events = {change};
      try {
        const WhatIf w = WhatIfOf(changed, terms_, *nowAt_);
        text = tr("Paid off on %1 (paying on as now: %2)\nInterest from this date: %3 "
                  "(paying on as now: %4)\nInterest saved: %5")
                   .arg(QString::fromStdString(w.payoff.Iso()),
                        QString::fromStdString(w.trackPayoff.Iso()), Money(w.interest),
                        Money(w.trackInterest), Money(w.trackInterest - w.interest));
        points.append({Years(nowAt_->date), static_cast<double>(nowAt_->balance) / 100});
        for (const TrackPoint& t : w.balances)
          points.append({Years(t.date), static_cast<double>(t.balance) / 100});
      } catch (const Failure& failure) {
        text = FailureSentence(failure);
      }
    }
  }
  ShowAndSay(whatIf_, text, tr("What the change would do"));
  whatIfLine_->replace(points);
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
  if (const std::optional<QString> file =
          platform_.GetFileName(this, Platform::FileKind::OpenBook, file_))
    OpenBookFile(*file);
}

bool BookWindow::saveBook() {
  std::optional<QString> file = platform_.GetFileName(this, Platform::FileKind::SaveBook, file_);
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
  const std::optional<QString> file =
      platform_.GetFileName(this, Platform::FileKind::Statement, statementFile_);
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
