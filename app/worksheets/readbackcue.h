// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Telling the user how a number field's text is read: the calculations take
// what they can read of a text ("250,000" is 250), so a field whose text is not
// read whole shows a warning whose tooltip gives the number it is read as.
#include <QObject>
#include <QString>

#include <optional>

#include "app/worksheets/worksheetrows.h"
#include "calc/parse.h"

class QAction;
class QLineEdit;
class QWidget;

namespace tarvelo {

// The rule the keystroke calculations read the field named `field` by;
// nothing for a field that is not read as a number.
std::optional<ReadRule> ReadRuleOf(const QString& field);
// How the calculations read `text` (taken one byte per character, as they get it).
ReadBack ReadFieldText(const QString& text, ReadRule rule, char decimalSep);
// What the warning says about `read`; empty when the text is read whole.
QString ReadBackNote(const ReadBack& read, ReadRule rule, char decimalSep);

// The warning of one field: the note as the field's tooltip and spoken
// description while it stands (the message bar's line shows it) (the field's own tooltip comes back
// when the text is read whole again). It follows every change of the text.
class ReadBackCue : public QObject {
  Q_OBJECT
public:
  // `decimalSep` is the window's, read at each change (the locale may change).
  ReadBackCue(QWidget* field, QLineEdit* edit, ReadRule rule, const char& decimalSep);

  void Update();
  const QString& Note() const { return note_; }

private:
  QWidget* field_;
  QLineEdit* edit_;
  ReadRule rule_;
  const char& decimalSep_;
  QAction* warning_;
  QString note_;
  QString ownTip_;
};

// A cue on every number field under `window`, found by its objectName.
void AttachReadBackCues(QWidget& window, const char& decimalSep);

} // namespace tarvelo
