#include "worksheetrows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "fields.h"
#include "layout.h"

namespace tarvelo {

QFont WorksheetFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(11);
  return font;
}

const QStringList& TermEntries() {
  static const QStringList entries = {QStringLiteral("30"), QStringLiteral("25"), QStringLiteral("15"),
                                      QStringLiteral("10"), QStringLiteral("5")};
  return entries;
}

namespace {

QWidget* Make(QWidget* parent, const ControlRow& row) {
  const QString text = QString::fromUtf8(row.text);
  switch (row.kind) {
  case Control::Box:
    return new QGroupBox(text, parent);
  case Control::Edit:
    return new QLineEdit(parent);
  case Control::Combo: {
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
      widget->setToolTip(QString::fromUtf8(row.tip));
    widgets_.insert(widget->objectName(), widget);
  }
}

} // namespace tarvelo
