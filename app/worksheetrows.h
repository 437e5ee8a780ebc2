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

struct ControlRow {
  const char* parent; // the objectName of a box built by an earlier row; nullptr: the panel
  Control kind;
  const char* name; // objectName
  const char* text; // "&" marks an access key: a box's or a caption's key moves to its field
  QRect place;
  const char* tip = "";
  Spoken spoken = {};
  const char* buddy = nullptr; // Caption: the field its access key moves to
};

// The controls made from `rows`, in order (which is also the tab order), by
// objectName.
class BuiltControls {
public:
  BuiltControls(QWidget* panel, std::span<const ControlRow> rows);
  template <class T>
  T* Take(const char* name) const {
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
