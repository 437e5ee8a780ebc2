// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "book/book.h"

class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QLineSeries;
class QValueAxis;
class QPushButton;
class QSpinBox;
class QTableView;

namespace tarvelo {

class Platform;
class RowsModel;

// A real loan as it was paid: the register of payments (added, corrected or
// removed by a correction, each edit undoable), the lender's statements
// checked against it, where it stands on a date, and its balance over the
// plan's. Every edit replays the whole book.
class BookWindow : public QDialog {
  Q_OBJECT
public:
  BookWindow(const Book& seed, Platform& platform, QWidget* parent = nullptr);

  const Book& CurrentBook() const { return book_; }
  bool IsModified() const { return modified_; }
  // What the engine could not work out now; empty when all went well.
  QString Problem() const;

  // Reads `file` as the book; false, once told, when it cannot.
  bool OpenBookFile(const QString& file);
  void openBook();
  bool saveBook(); // false when not saved (cancelled or failed, told)
  // File > Import Payments…: a bank statement's payments, previewed first.
  void importPayments();

  // One edit, undoable: the book becomes `next` unless the book would be
  // refused, which is told in the message bar.
  bool Edit(const Book& next);
  void undo();

signals:
  void bookFileUsed(const QString& file);

protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override; // Esc closes as the title bar's button does

private:
  void addEntry();
  void correctEntry();
  void removeEntry();
  void addStatement();
  void correctStatement();
  void removeStatement();
  void showSelectedStatement();
  int SelectedStatement() const; // -1: none
  // The statement the fields describe; nothing, once told, when they do not.
  std::optional<Statement> TypedStatement();
  void termsChanged();
  void showSelected();
  void showWhatIf();
  void Refresh();
  void ShowRateSteps();
  void Tell(const QString& problem);
  int64_t SelectedId() const;

  Platform& platform_;
  Book book_;
  std::vector<Book> undo_;
  QString file_;
  QString statementFile_; // the last one imported
  bool modified_ = false;

  QComboBox* accrual_ = nullptr;
  QSpinBox* grace_ = nullptr;
  QComboBox* order_ = nullptr; // every order of the four parts
  QDateEdit* noteDate_ = nullptr;
  QTableView* register_ = nullptr;
  RowsModel* registerRows_ = nullptr;
  QDateEdit* entryDate_ = nullptr;
  QComboBox* entryKind_ = nullptr;
  QLineEdit* entryAmount_ = nullptr;
  std::array<QLineEdit*, 4> stated_{}; // the lender's interest, principal, escrow, fees
  QPushButton* undoButton_ = nullptr;
  QTableView* statements_ = nullptr;
  RowsModel* statementRows_ = nullptr;
  RowsModel* rateStepRows_ = nullptr;
  QDateEdit* statementDate_ = nullptr;
  QLineEdit* statementBalance_ = nullptr;
  QLineEdit* statementInterest_ = nullptr;
  QDateEdit* nowDate_ = nullptr;
  QLabel* now_ = nullptr;
  QComboBox* whatIfKind_ = nullptr;
  QLineEdit* whatIfAmount_ = nullptr;
  QLabel* whatIf_ = nullptr;
  // Where the loan stands on the Now date, for the what-if; none when the
  // book could not be replayed.
  std::optional<Position> nowAt_;
  Terms terms_;
  // The plan's track and terms, worked out again only when the plan changes.
  std::optional<Plan> trackedPlan_;
  std::vector<TrackPoint> planTrack_;
  Terms planTerms_;
  QChartView* chart_ = nullptr;
  QLineSeries* planLine_ = nullptr;
  QLineSeries* bookLine_ = nullptr;
  QLineSeries* whatIfLine_ = nullptr;
  QValueAxis* years_ = nullptr;
  QValueAxis* money_ = nullptr;
  QLabel* message_ = nullptr;
  QString problem_;
};

} // namespace tarvelo
