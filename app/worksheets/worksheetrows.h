// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Both worksheets are built from a table of rows, one control a row, so each
// control's caption, place and tooltip are read in one line.
#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class QWidget;

namespace tarvelo {

// The worksheet's pixel boxes were drawn for an 8-point bitmap font; an
// 11-pixel sans serif of the same metrics keeps every caption inside its box.
QFont WorksheetFont();

// The term lists' entries, in years.
const QStringList& TermEntries();

enum class Control {
  Box,     // group box: `text` is its title
  Edit,    // line edit
  Combo,   // editable list (EditCombo): `text` is its first text
  Caption, // label: `text`, sized to fit, at the place's top left
  Check,   // check box: `text` is its caption
};

// What a screen reader announces for a field: a name no other control has,
// and a description that says which loan the field belongs to.
struct Spoken {
  const char* name = "";
  const char* description = "";
};

// How the calculations read a field's text as a number.
enum class ReadRule {
  None,  // not read as a number (check boxes, the calculated payment)
  Real,  // amounts and rates: digits with one decimal point
  Whole, // terms, the current balance, the payments made: whole numbers
};

// What a field is to its loan's page and to scripted runs.
enum class FieldUse {
  Input,  // typed, chosen or ticked by the user; the page is made from it
  Result, // the calculated payment: the user may type over it, the page does not read it
  Kept,   // never shown; the program keeps it and the page reads it
};

struct ControlRow {
  const char* parent; // the objectName of a box built by an earlier row; nullptr: the panel
  Control kind;
  const char* name; // objectName
  const char* text; // "&" marks an access key: a box's or a caption's key moves to its field
  QRect place;
  const char* tip = "";
  Spoken spoken = {};
  const char* buddy = nullptr;    // Caption: the field its access key moves to
  ReadRule read = ReadRule::None; // Edit, Combo
  FieldUse use = FieldUse::Input; // Edit, Combo, Check
};

// Whether a row makes a field (an edit box, a list field or a check box).
inline bool IsField(const ControlRow& row) {
  return row.kind == Control::Edit || row.kind == Control::Combo || row.kind == Control::Check;
}

// The rows of each worksheet: the one table of the fields' names, kinds, read
// rules, captions and spoken names. The worksheets are built from them, and
// scripted runs, read-back cues and the stale-page bar find fields through them.
std::span<const ControlRow> ScheduleRows();
std::span<const ControlRow> RefinanceRows();
// A field of either worksheet by its objectName; null for any other name.
const ControlRow* FieldRow(const QString& name);

// The controls made from `rows`, in order (which is also the tab order), by
// objectName.
class BuiltControls {
public:
  BuiltControls(QWidget* panel, std::span<const ControlRow> rows);
  template <class T> T* Take(const char* name) const {
    return static_cast<T*>(widgets_.value(QLatin1String(name)));
  }

private:
  QHash<QString, QWidget*> widgets_;
};

// Moves the boxes along their row, keeping their heights: spread with equal
// gaps over `width`, or from `first` on with a fixed `spacing`.
void PlaceSpread(const std::vector<QWidget*>& boxes, int width);
void PlaceFixed(const std::vector<QWidget*>& boxes, int first, int spacing);

} // namespace tarvelo
