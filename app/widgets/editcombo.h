// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QComboBox>
#include <QStringList>

namespace tarvelo {

// An editable combo box that raises changed() only for the user's own actions: a
// keystroke that changes its text, or the choice of a list entry (by mouse,
// arrow keys or wheel), the entry's text being in the field before changed() is
// raised. Assigning the text, emptying the list or adding entries raises
// nothing, and keeps the text unless said otherwise; so does leaving the field.
class EditCombo : public QComboBox {
  Q_OBJECT
public:
  explicit EditCombo(QWidget* parent = nullptr);

  QString Text() const;
  void SetText(const QString& text);
  void ClearList();                        // keeps the text
  void AddItems(const QStringList& items); // keeps the text
  void ClearAll();                         // list and text

signals:
  void changed();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tarvelo
