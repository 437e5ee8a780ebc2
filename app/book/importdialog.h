// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QFutureWatcher>
#include <QString>

#include <vector>

#include "book/book.h"
#include "import/bookimport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QWidget;

namespace tarvelo {

// The preview of a bank statement before it enters a loan book: each row with
// its date, amount, text and the due date it matches (or "to place"), rows
// imported before marked. The user places each payment (a regular payment,
// extra principal, escrow, a fee, or left out) and chooses the CSV columns;
// nothing enters the book until Import is pressed. The file is read and
// parsed off the GUI thread, again whenever the profile changes.
class ImportDialog : public QDialog {
  Q_OBJECT
public:
  ImportDialog(const Book& book, const QString& file, QWidget* parent = nullptr);
  ~ImportDialog() override;

  // The book with the placed payments and the profile chosen: one edit.
  Book Result() const;
  // Waits for the read under way, if any, and shows its rows (for tests).
  void WaitForRows();

signals:
  // A statement other than CSV could not be read; the dialog is done.
  void refused(const QString& reason);

private:
  struct Read {
    ImportFormat format = ImportFormat::Csv;
    ImportProfile profile; // read with
    bool ok = false;
    ImportedStatement statement;
    QString reason;
  };
  void Start();
  void Finished();
  void ShowRows();
  void ShowSelected();
  void Place(int placement);
  ImportProfile ChosenProfile() const;
  ImportFormat ChosenFormat() const;

  Book book_;
  QString file_;
  ImportProfile profile_;
  std::vector<OfferedRow> rows_;
  std::vector<Placement> placements_;
  QFutureWatcher<Read> watcher_; // the latest read; an earlier one is left to finish unseen

  QComboBox* format_ = nullptr;
  QWidget* columns_ = nullptr;
  QSpinBox *date_ = nullptr, *amount_ = nullptr, *text_ = nullptr, *reference_ = nullptr,
           *skip_ = nullptr, *window_ = nullptr;
  QLineEdit *dateFormat_ = nullptr, *match_ = nullptr;
  QComboBox *decimal_ = nullptr, *separator_ = nullptr;
  QCheckBox* positive_ = nullptr;
  QTableWidget* table_ = nullptr;
  QComboBox* place_ = nullptr;
  QLabel* message_ = nullptr;
  QPushButton* import_ = nullptr;
};

} // namespace tarvelo
