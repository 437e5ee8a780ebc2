// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/editcombo.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "app/widgets/textchange.h"

namespace tarvelo {

EditCombo::EditCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // Inline completion would rewrite the text behind the user's keystrokes.
  setCompleter(nullptr);
  lineEdit()->installEventFilter(this);
  // Qt re-selects a matching entry when editing finishes (focus leaving the
  // field) and reports it as a choice; leaving a field is no user change.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  connect(new TextChange(lineEdit(), TextChange::Source::User), &TextChange::changed, this,
          &EditCombo::changed);
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index >= 0 && lineEdit()->text() != itemText(index))
      lineEdit()->setText(itemText(index));
    emit changed();
  });
}

QString EditCombo::Text() const {
  return lineEdit()->text();
}

void EditCombo::SetText(const QString& text) {
  if (lineEdit()->text() != text)
    lineEdit()->setText(text);
}

void EditCombo::ClearList() {
  const QString text = Text();
  clear();
  SetText(text);
}

void EditCombo::AddItems(const QStringList& items) {
  const QString text = Text();
  addItems(items);
  SetText(text);
}

void EditCombo::ClearAll() {
  clear();
  SetText(QString());
}

bool EditCombo::eventFilter(QObject* watched, QEvent* event) {
  // Enter would otherwise re-select a matching entry and raise changed() for a
  // text the user did not alter.
  if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
      return true;
  }
  return QComboBox::eventFilter(watched, event);
}

} // namespace tarvelo
