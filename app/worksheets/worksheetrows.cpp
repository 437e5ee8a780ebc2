// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheets/worksheetrows.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

#include <algorithm>

#include "app/widgets/comboaccessible.h"
#include "app/widgets/editcombo.h"
#include "app/widgets/layout.h"

namespace tarvelo {

QFont WorksheetFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(11);
  return font;
}

const QStringList& TermEntries() {
  static const QStringList entries = {QStringLiteral("30"), QStringLiteral("25"),
                                      QStringLiteral("15"), QStringLiteral("10"),
                                      QStringLiteral("5")};
  return entries;
}

namespace {

// The rows' texts are marked for translation where they are written.
QString Translated(const char* text) {
  return *text ? QCoreApplication::translate("Worksheet", text) : QString();
}

QWidget* Make(QWidget* parent, const ControlRow& row) {
  const QString text = Translated(row.text);
  switch (row.kind) {
  case Control::Box:
    return new QGroupBox(text, parent);
  case Control::Edit:
    return new QLineEdit(parent);
  case Control::Combo: {
    SpeakEditCombosByName();
    auto* combo = new EditCombo(parent);
    combo->setMaxVisibleItems(12);
    combo->SetText(text);
    return combo;
  }
  case Control::Caption:
    return new QLabel(text, parent);
  case Control::Check:
    return new QCheckBox(text, parent);
  }
  return nullptr;
}

// The application's style, except that a box's caption may use the whole
// width of its box when the style leaves it too little room or lets it run
// past the box: the boxes keep their drawn widths, and some styles indent
// titles more than these narrow boxes allow.
class CaptionRoomStyle : public QProxyStyle {
public:
  CaptionRoomStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || part != SC_GroupBoxLabel || !box || box->text.isEmpty())
      return rect;
    constexpr int kEdge = 2; // keeps the frame's corners visible
    const int needed =
        box->fontMetrics.size(Qt::TextShowMnemonic, box->text + QLatin1Char(' ')).width();
    if (rect.width() >= needed && box->rect.contains(rect))
      return rect;
    const QRect room = box->rect.adjusted(kEdge, 0, -kEdge, 0);
    const int width = std::min(needed, room.width());
    const int left = std::clamp(rect.left(), room.left(), room.right() + 1 - width);
    return {left, rect.top(), width, rect.height()};
  }
};

// A box's access key moves to its first field. The group box itself would go
// to whichever of its controls had the focus last, so after a Tab round Alt+I
// would land on the Canadian box and the rate typed next would be lost.
class BoxKeyToField : public QObject {
public:
  BoxKeyToField(QWidget* field, QObject* parent) : QObject(parent), field_(field) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Shortcut || !field_->isEnabled() || !field_->isVisible())
      return QObject::eventFilter(watched, event);
    field_->setFocus(Qt::ShortcutFocusReason);
    return true;
  }

private:
  QWidget* field_;
};

void Speak(QWidget* field, const Spoken& spoken) {
  if (!*spoken.name)
    return;
  const QString name = Translated(spoken.name);
  const QString description = Translated(spoken.description);
  field->setAccessibleName(name);
  field->setAccessibleDescription(description);
  // An editable list's text field is what has the focus: it says the same.
  if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit()) {
    combo->lineEdit()->setAccessibleName(name);
    combo->lineEdit()->setAccessibleDescription(description);
  }
}

void Place(const std::vector<QWidget*>& boxes, const std::vector<int>& lefts) {
  for (std::size_t i = 0; i < boxes.size(); ++i)
    boxes[i]->move(lefts[i], boxes[i]->y());
}

std::vector<int> Widths(const std::vector<QWidget*>& boxes) {
  std::vector<int> widths;
  for (QWidget* box : boxes)
    widths.push_back(box->width());
  return widths;
}

} // namespace

void PlaceSpread(const std::vector<QWidget*>& boxes, int width) {
  Place(boxes, SpreadLefts(width, Widths(boxes)));
}

void PlaceFixed(const std::vector<QWidget*>& boxes, int first, int spacing) {
  Place(boxes, FixedLefts(first, spacing, Widths(boxes)));
}

BuiltControls::BuiltControls(QWidget* panel, std::span<const ControlRow> rows) {
  for (const ControlRow& row : rows) {
    QWidget* parent = row.parent ? widgets_.value(QLatin1String(row.parent)) : panel;
    QWidget* widget = Make(parent, row);
    widget->setObjectName(QLatin1String(row.name));
    if (row.kind == Control::Caption) {
      widget->adjustSize();
      widget->move(row.place.topLeft());
    } else {
      widget->setGeometry(row.place);
    }
    if (row.kind == Control::Edit || row.kind == Control::Combo)
      widget->setToolTip(Translated(row.tip));
    Speak(widget, row.spoken);
    widgets_.insert(widget->objectName(), widget);
  }
  // Made last, so it is deleted after the boxes that use it.
  auto* boxStyle = new CaptionRoomStyle;
  boxStyle->setParent(panel);
  for (const ControlRow& row : rows) {
    if (row.kind == Control::Box)
      Take<QWidget>(row.name)->setStyle(boxStyle);
    if (row.buddy)
      Take<QLabel>(row.name)->setBuddy(Take<QWidget>(row.buddy));
  }
  for (const ControlRow& box : rows) {
    if (box.kind != Control::Box)
      continue;
    const auto field = std::find_if(rows.begin(), rows.end(), [&](const ControlRow& row) {
      return row.parent && qstrcmp(row.parent, box.name) == 0 &&
             (row.kind == Control::Edit || row.kind == Control::Combo);
    });
    if (field != rows.end()) {
      QWidget* boxWidget = Take<QWidget>(box.name);
      boxWidget->installEventFilter(new BoxKeyToField(Take<QWidget>(field->name), boxWidget));
    }
  }
}

const ControlRow* FieldRow(const QString& name) {
  for (std::span<const ControlRow> rows : {ScheduleRows(), RefinanceRows()})
    for (const ControlRow& row : rows)
      if (IsField(row) && name == QLatin1String(row.name))
        return &row;
  return nullptr;
}

} // namespace tarvelo
