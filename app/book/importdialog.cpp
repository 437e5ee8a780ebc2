// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/book/importdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace tarvelo {

namespace {

template <typename W> W* Named(W* widget, const char* name, const QString& accessible) {
  widget->setObjectName(QLatin1String(name));
  widget->setAccessibleName(accessible);
  return widget;
}

// Builds a column picker shown 1-based. Required columns run from 1 to 1000. Optional ones may
// also be 0, shown as "none", which ChosenProfile turns into -1. So a stored column 2 shows as 3,
// and a stored -1 shows as "none".
QSpinBox* Column(const char* name, const QString& accessible, bool optional) {
  auto* box = Named(new QSpinBox, name, accessible);
  box->setRange(optional ? 0 : 1, 1000);
  if (optional)
    box->setSpecialValueText(QCoreApplication::translate("tarvelo::ImportDialog", "none"));
  return box;
}

// Controls side by side, each after its label.
QHBoxLayout* Labelled(std::initializer_list<std::pair<QString, QWidget*>> controls) {
  auto* row = new QHBoxLayout;
  for (const auto& [label, control] : controls) {
    // The buddy lets the label's & mnemonic move focus to the control beside it.
    auto* l = new QLabel(label);
    l->setBuddy(control);
    row->addWidget(l);
    row->addWidget(control);
  }
  // The trailing stretch keeps the pairs packed to the left instead of spread across the row.
  row->addStretch();
  return row;
}

// This order must match the separator items, where Tab is the fourth. indexOf gives -1 for a
// separator not listed, which the constructor clamps to the comma.
const QList<QChar> kSeparators = {u',', u';', u'|', u'\t'};

} // namespace

ImportDialog::ImportDialog(const Book& book, const QString& file, QWidget* parent)
    : QDialog(parent), book_(book), file_(file) {
  setObjectName(QStringLiteral("ImportDialog"));
  setWindowTitle(tr("Import Payments – %1").arg(QFileInfo(file).fileName()));
  // Every control below starts from this profile, so the last import's settings come back.
  ReadImportProfile(QString::fromStdString(book.importProfile), profile_);
  auto* layout = new QVBoxLayout(this);

  auto* top = new QFormLayout;
  format_ = Named(new QComboBox, "importFormat", tr("Statement format"));
  format_->addItems({tr("OFX / QFX"), tr("CAMT.053 (XML)"), tr("CSV")});
  // The combo index is cast to and from ImportFormat, so the items must keep the enum's order.
  // When the file name gives no format, CSV is chosen.
  format_->setCurrentIndex(static_cast<int>(FormatOfName(file).value_or(ImportFormat::Csv)));
  top->addRow(tr("&Format:"), format_);
  window_ = Named(new QSpinBox, "importWindow", tr("Days a payment may lie from its due date"));
  window_->setRange(0, kMaxImportWindowDays);
  window_->setValue(profile_.windowDays);
  top->addRow(tr("&Days from the due date:"), window_);
  layout->addLayout(top);

  // The CSV export's columns, shown for CSV only.
  const CsvProfile& csv = profile_.csv;
  columns_ = new QWidget;
  auto* columns = new QFormLayout(columns_);
  columns->setContentsMargins(0, 0, 0, 0);
  date_ = Column("importDateColumn", tr("Date column"), false);
  amount_ = Column("importAmountColumn", tr("Amount column"), false);
  text_ = Column("importTextColumn", tr("Text column"), true);
  reference_ = Column("importReferenceColumn", tr("Reference column"), true);
  // The profile's 0-based columns are shown 1-based.
  date_->setValue(csv.dateColumn + 1);
  amount_->setValue(csv.amountColumn + 1);
  text_->setValue(csv.textColumn + 1);
  reference_->setValue(csv.referenceColumn + 1);
  columns->addRow(tr("Columns:"), Labelled({{tr("Da&te:"), date_},
                                            {tr("A&mount:"), amount_},
                                            {tr("Te&xt:"), text_},
                                            {tr("&Reference:"), reference_}}));
  // A comma would end the field in the profile's text.
  const auto noComma =
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,]*")), this);
  dateFormat_ = Named(new QLineEdit(csv.dateFormat), "importDateFormat", tr("Date format"));
  dateFormat_->setValidator(noComma);
  decimal_ = Named(new QComboBox, "importDecimal", tr("Decimal separator"));
  decimal_->addItems({QStringLiteral("."), QStringLiteral(",")});
  // Any decimal other than a comma shows as the point.
  decimal_->setCurrentIndex(csv.decimal == u',' ? 1 : 0);
  separator_ = Named(new QComboBox, "importSeparator", tr("Field separator"));
  separator_->addItems({QStringLiteral(","), QStringLiteral(";"), QStringLiteral("|"), tr("Tab")});
  separator_->setCurrentIndex(std::max<int>(0, kSeparators.indexOf(csv.separator)));
  skip_ = Named(new QSpinBox, "importSkip", tr("Heading lines"));
  skip_->setRange(0, 1000);
  skip_->setValue(csv.skipRows);
  columns->addRow(tr("Written as:"), Labelled({{tr("Date f&ormat:"), dateFormat_},
                                               {tr("D&ecimal:"), decimal_},
                                               {tr("&Separator:"), separator_},
                                               {tr("&Heading lines:"), skip_}}));
  match_ = Named(new QLineEdit(csv.match), "importMatch", tr("Only rows whose text holds"));
  match_->setValidator(noComma);
  columns->addRow(tr("Only rows &with the text:"), match_);
  positive_ = Named(new QCheckBox(tr("&Payments are shown as positive amounts")), "importPositive",
                    tr("Payments are shown as positive amounts"));
  positive_->setChecked(csv.paymentsPositive);
  columns->addRow(positive_);
  layout->addWidget(columns_);

  table_ = Named(new QTableWidget(0, 5), "importRows", tr("Statement rows"));
  table_->setHorizontalHeaderLabels(
      {tr("Date"), tr("Amount"), tr("Text"), tr("Due date"), tr("Enter as")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  layout->addWidget(table_, 1);
  auto* placeRow = new QFormLayout;
  place_ = Named(new QComboBox, "importPlace", tr("Enter the selected rows as"));
  // Place casts the chosen index to Placement, and ShowRows indexes these texts by Placement. The
  // items must stay in the enum's order.
  place_->addItems(
      {tr("Left out"), tr("Regular payment"), tr("Extra principal"), tr("Escrow"), tr("Fee")});
  placeRow->addRow(tr("E&nter the selected rows as:"), place_);
  layout->addLayout(placeRow);

  message_ = Named(new QLabel, "importMessage", tr("Import message"));
  message_->setWordWrap(true);
  layout->addWidget(message_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
  import_ = Named(buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole), "importAccept",
                  tr("Import the placed payments"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("importCancel"));
  buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("Cancel the import"));
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The watcher reports the background read's end on the GUI thread, where Finished may touch
  // widgets.
  connect(&watcher_, &QFutureWatcher<Read>::finished, this, &ImportDialog::Finished);
  connect(table_, &QTableWidget::itemSelectionChanged, this, &ImportDialog::ShowSelected);
  connect(place_, &QComboBox::activated, this, &ImportDialog::Place);
  // Any change to the profile's controls rereads the whole statement.
  for (QSpinBox* box : {date_, amount_, text_, reference_, skip_, window_})
    connect(box, &QSpinBox::valueChanged, this, &ImportDialog::Start);
  for (QComboBox* box : {format_, decimal_, separator_})
    connect(box, &QComboBox::currentIndexChanged, this, &ImportDialog::Start);
  // Line edits reread only when editing finishes, not on each keystroke.
  for (QLineEdit* edit : {dateFormat_, match_})
    connect(edit, &QLineEdit::editingFinished, this, &ImportDialog::Start);
  connect(positive_, &QCheckBox::toggled, this, &ImportDialog::Start);
  resize(820, 520);
  Start();
}

// Blocks until a read still running ends, so the watcher is not destroyed while its future is
// live.
ImportDialog::~ImportDialog() {
  watcher_.waitForFinished();
}

ImportFormat ImportDialog::ChosenFormat() const {
  return static_cast<ImportFormat>(format_->currentIndex());
}

// Converts the controls back into a profile. Columns drop to 0-based, so "none" becomes -1. The
// decimal is the first character of "." or ",". Separator index 3 yields the tab.
ImportProfile ImportDialog::ChosenProfile() const {
  ImportProfile p;
  p.windowDays = window_->value();
  p.csv.dateColumn = date_->value() - 1;
  p.csv.amountColumn = amount_->value() - 1;
  p.csv.textColumn = text_->value() - 1;
  p.csv.referenceColumn = reference_->value() - 1;
  p.csv.dateFormat = dateFormat_->text();
  p.csv.decimal = decimal_->currentText().front();
  p.csv.separator = kSeparators.value(separator_->currentIndex(), u',');
  p.csv.skipRows = skip_->value();
  p.csv.match = match_->text();
  p.csv.paymentsPositive = positive_->isChecked();
  return p;
}

// Import stays disabled until a read lands, so an outdated preview cannot be imported. setFuture
// replaces whatever read was being watched.
void ImportDialog::Start() {
  columns_->setVisible(ChosenFormat() == ImportFormat::Csv);
  import_->setEnabled(false);
  message_->setText(tr("Reading the statement…"));
  // The lambda captures copies of the file, format and profile, so the pool thread reads no
  // widget.
  watcher_.setFuture(QtConcurrent::run(
      [file = file_, format = ChosenFormat(), profile = ChosenProfile()]() -> Read {
        Read r;
        r.format = format;
        r.profile = profile;
        // The importer is built for the format, and for CSV it takes the column profile.
        // ImportFile fills the statement and, on failure, the reason.
        r.ok = ImportFile(file, *MakeImporter(format, profile.csv), r.statement, &r.reason);
        return r;
      }));
}

// Takes the result of the read only once it has truly ended.
void ImportDialog::Finished() {
  if (watcher_.isCanceled() || !watcher_.future().isValid() || watcher_.isRunning())
    return;
  const Read read = watcher_.result();
  // The result counts only if format and profile still equal the controls. Otherwise Start has
  // begun a newer read, whose own Finished will follow.
  if (read.format != ChosenFormat() || !(read.profile == ChosenProfile()))
    return; // a later read is under way
  // The profile is kept only from a read that matched the controls, so Result saves settings that
  // were actually read with.
  profile_ = read.profile;
  // Clearing first makes a failed read show an empty table with nothing to import.
  rows_.clear();
  placements_.clear();
  if (read.ok) {
    rows_ = OfferToBook(book_, read.statement, profile_.windowDays);
    // placements_ runs parallel to rows_, one entry per row, starting from the matched ones.
    placements_ = MatchedOnly(rows_);
  }
  ShowRows();
  if (!read.ok) {
    // The user may still mend a CSV profile; another statement is refused.
    if (ChosenFormat() != ImportFormat::Csv) {
      // For OFX or CAMT the dialog goes no further; whoever listens to refused handles the reason.
      emit refused(read.reason);
      return;
    }
    // Set after ShowRows, whose summary would otherwise overwrite this message.
    message_->setText(tr("%1 was not read: %2").arg(QFileInfo(file_).fileName(), read.reason));
  }
}

// Rebuilds every cell from rows_ and placements_, which must be the same length.
void ImportDialog::ShowRows() {
  const QStringList placed = {place_->itemText(0), place_->itemText(1), place_->itemText(2),
                              place_->itemText(3), place_->itemText(4)};
  table_->setRowCount(static_cast<int>(rows_.size()));
  int payments = 0, toPlace = 0, before = 0, entering = 0;
  for (size_t i = 0; i < rows_.size(); ++i) {
    const OfferedRow& r = rows_[i];
    QString due;
    switch (r.state) {
    case OfferedRow::State::Payment:
      ++payments;
      // A payment with no due date still needs the user to choose where it goes.
      toPlace += r.due ? 0 : 1;
      due = r.due ? QString::fromStdString(r.due->Iso()) : tr("to place");
      break;
    case OfferedRow::State::ImportedBefore:
      ++before;
      due = tr("imported before");
      break;
    case OfferedRow::State::NotAPayment:
      due = tr("not a payment");
      break;
    }
    // Counts every row not left out, whatever its state; this count alone enables Import.
    entering += placements_[i] != Placement::LeaveOut ? 1 : 0;
    const QStringList cells = {
        QString::fromStdString(r.row.date.Iso()),
        QLocale().toString(static_cast<double>(-r.row.cents) / 100, 'f', 2), r.row.text, due,
        r.state == OfferedRow::State::Payment ? placed[static_cast<int>(placements_[i])]
                                              : QString()};
    for (int c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (c == 1)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(static_cast<int>(i), c, item);
    }
  }
  message_->setText(tr("%1 payments, %2 of them to place; %3 imported before. %4 will be "
                       "entered.")
                        .arg(payments)
                        .arg(toPlace)
                        .arg(before)
                        .arg(entering));
  import_->setEnabled(entering > 0);
  // Brings the placement combo in line with the rebuilt table.
  ShowSelected();
}

// The combo is enabled if any selected row is a payment. It shows the placement of the first row
// in the selection model's order, which need not be the topmost.
void ImportDialog::ShowSelected() {
  const QModelIndexList rows = table_->selectionModel()->selectedRows();
  bool payment = false;
  for (const QModelIndex& index : rows)
    payment = payment || rows_[size_t(index.row())].state == OfferedRow::State::Payment;
  place_->setEnabled(payment);
  if (!rows.isEmpty())
    place_->setCurrentIndex(static_cast<int>(placements_[size_t(rows.front().row())]));
}

// Runs only on the user's own choice (activated), so setting the index in ShowSelected does not
// re-place rows. Rows that are not payments keep their placement.
void ImportDialog::Place(int placement) {
  const QModelIndexList rows = table_->selectionModel()->selectedRows();
  for (const QModelIndex& index : rows)
    if (rows_[size_t(index.row())].state == OfferedRow::State::Payment)
      placements_[size_t(index.row())] = static_cast<Placement>(placement);
  // The selection outlives the rows' new text.
  QList<int> selected;
  for (const QModelIndex& index : rows)
    selected << index.row();
  ShowRows();
  for (int row : selected)
    table_->selectionModel()->select(table_->model()->index(row, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Applies the placements to the book. It stores the profile as text so the next import starts from
// these settings.
Book ImportDialog::Result() const {
  Book next = WithImported(book_, rows_, placements_);
  next.importProfile = ImportProfileText(profile_).toStdString();
  return next;
}

// Blocks until the latest read has been shown. The loop repeats if delivering events has started
// another read.
void ImportDialog::WaitForRows() {
  const QPointer<ImportDialog> alive(this); // a refused statement closes the preview
  do {
    watcher_.waitForFinished();
    // The watcher learns of the end from a posted event.
    QCoreApplication::sendPostedEvents(&watcher_);
    // Runs Finished and anything it triggers. If a listener deletes the dialog, the guard ends the
    // loop without touching watcher_.
    QCoreApplication::processEvents();
  } while (alive && watcher_.isRunning());
}

} // namespace tarvelo
