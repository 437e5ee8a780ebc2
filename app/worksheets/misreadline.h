// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message bar's line about number fields whose text the calculations read
// differently from what it shows ("Interest rate is read as 65 %"), with one
// button that sets each such field to the number its text most plausibly means.
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include "app/worksheets/worksheetrows.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace tarvelo {

// The number `text` most plausibly means, as a field's text the rule reads
// whole: "$", "%", blanks and thousands separators taken out, a sign dropped,
// the decimal point written as `decimalSep`. Nothing when no such number is
// there (letters, two decimal points, a fraction in a whole-number field).
std::optional<QString> PlausibleNumber(const QString& text, ReadRule rule, char decimalSep);

// What the line says about one field, and what its fix puts in (nothing: the
// fix only takes the user to the field).
struct Misread {
  QString sentence;
  std::optional<QString> fix;
};

// `spokenName` names the field; `pairedAmount` is the text of the amount the
// field's rate goes with (empty for other fields): an empty rate is told only
// when there is an amount to charge it on. A term in years past 50 is told as
// likely months. Nothing when the text is read as shown.
std::optional<Misread> MisreadOf(const QString& spokenName, const QString& text, ReadRule rule,
                                 char decimalSep, bool isRate, const QString& pairedAmount,
                                 bool isTerm = false);

// Sets a field's text as a keystroke would, so that what follows the user's
// typing (payments, lists) follows this too.
void ReplaceFieldText(QWidget* field, const QString& text);

// The line itself: a text and its fix button. It watches every number field
// under the worksheets given, and tells only about the fields in sight.
class MisreadLine : public QWidget {
  Q_OBJECT
public:
  MisreadLine(const char& decimalSep, QWidget* parent = nullptr);

  // Watches the number fields of `worksheet` (found through the field table).
  void Watch(QWidget& worksheet);
  // Reads the fields again: after a mode switch shows the other worksheet.
  void Update();

  QString Text() const;

private:
  void Fix();

  struct Field {
    QWidget* widget;
    QLineEdit* edit;
    ReadRule rule;
    QLineEdit* pairedAmount; // the amount a rate field goes with
    bool term;               // in years
  };
  const char& decimalSep_;
  std::vector<Field> fields_;
  std::vector<std::pair<QWidget*, std::optional<QString>>> fixes_;
  QLabel* text_;
  QToolButton* fix_;
};

} // namespace tarvelo
