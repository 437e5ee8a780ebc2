// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/comboaccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "app/widgets/editcombo.h"

namespace tarvelo {

namespace {

class EditComboAccessible : public QAccessibleWidget {
public:
  explicit EditComboAccessible(EditCombo* combo)
      : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value)
      return Combo()->Text();
    return QAccessibleWidget::text(kind);
  }
  // The drop-down list, then the text field that holds the focus.
  int childCount() const override { return 2; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0)
      return QAccessible::queryAccessibleInterface(Combo()->view());
    if (index == 1)
      return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* other) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child(i) == other)
        return i;
    return -1;
  }
  QAccessibleInterface* focusChild() const override { return child(1); }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << showMenuAction();
  }
  void doAction(const QString& name) override {
    if (name == showMenuAction())
      Combo()->showPopup();
    else
      QAccessibleWidget::doAction(name);
  }

private:
  EditCombo* Combo() const { return static_cast<EditCombo*>(widget()); }
};

QAccessibleInterface* EditComboFactory(const QString& className, QObject* object) {
  if (auto* combo = qobject_cast<EditCombo*>(object);
      combo && className == QLatin1String(EditCombo::staticMetaObject.className()))
    return new EditComboAccessible(combo);
  return nullptr;
}

} // namespace

void SpeakEditCombosByName() {
  static const bool installed = (QAccessible::installFactory(EditComboFactory), true);
  (void)installed;
}

} // namespace tarvelo
