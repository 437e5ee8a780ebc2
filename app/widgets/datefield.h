// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QStyledItemDelegate>

class QCalendarWidget;
class QLabel;
class QVBoxLayout;

namespace tarvelo {

// The date typed, whole: as the field shows it (2027-06-15) or in the
// region's short format, its year in two digits or four (two digits are read
// in 2000–2099). A partial or impossible date is none.
QDate ReadDate(const QString& typed, const QLocale& locale = QLocale());

// A date as it is typed: the text is read whole when the field is left or
// Enter is pressed, never digit by digit, so a year typed in full cannot
// spill into the month. A date that is not whole is said on the note under
// the field and not used; the date kept is the last good one. F4 or Alt+Down
// opens a calendar.
class DateField : public QLineEdit {
  Q_OBJECT
public:
  explicit DateField(QWidget* parent = nullptr);

  QDate date() const { return date_; }
  // Shows `date`; dateChanged when it differs. An invalid date is "no date"
  // (an empty field), for a field that may be left empty.
  void setDate(const QDate& date);
  void SetEmptyAllowed(bool allowed) { emptyAllowed_ = allowed; }
  // The field with its note under it, for a form's row; without it the
  // sentence is only the field's tooltip (a table cell's editor).
  QVBoxLayout* WithNote();
  QString Note() const;
  void ShowCalendar();
  // Reads the text typed as the field's date; false, once said, when it is
  // not a whole date (a command run from a key has not left the field).
  bool ReadTyped();
  void setVisible(bool visible) override;

signals:
  void dateChanged(const QDate& date);

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void SetNote(const QString& text);

  QDate date_;
  bool emptyAllowed_ = false;
  QLabel* note_ = nullptr;
  QCalendarWidget* calendar_ = nullptr;
};

// A table column's cells edited in a DateField; the text it commits is the
// date as the cells show it (ISO), or the text typed when it is no date, for
// the model to refuse with its own sentence.
class DateDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  DateDelegate(int column, QObject* parent);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

private:
  int column_;
};

} // namespace tarvelo
