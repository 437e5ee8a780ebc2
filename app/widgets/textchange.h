// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

class QLineEdit;

namespace tarvelo {

// The one place a field's change is raised: when its text becomes different.
// Qt also reports a keystroke that puts the same text back (a selected "5"
// typed over with "5"), so the text before the edit is kept and compared.
// `Any`: every change counts, the program's assignments too (an edit box);
// `User`: only the user's keystrokes (the edit part of a list field).
class TextChange : public QObject {
  Q_OBJECT
public:
  enum class Source { Any, User };
  TextChange(QLineEdit* edit, Source source);

signals:
  void changed();

private:
  QString before_;
};

} // namespace tarvelo
