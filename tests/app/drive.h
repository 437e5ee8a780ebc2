// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving the window as a user does, and reading what it wrote, for the
// window's test suites.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QtTest>

#include "app/desktop/objectnames.h"
#include "app/widgets/editcombo.h"
#include "find.h"
#include "scratchdir.h"

namespace names = tarvelo::names;

using tarvelo::EditCombo;
using testsupport::Find;
using testsupport::ScratchWorkingDir;

namespace {

inline QByteArray FileBytes(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly))
    return "<missing>";
  return file.readAll();
}

inline void WriteFile(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

inline void WriteBanner(const QString& name, QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  QVERIFY(picture.save(name, "BMP"));
}

inline QLineEdit* EditOf(QWidget* field) {
  if (auto* combo = qobject_cast<QComboBox*>(field))
    return combo->lineEdit();
  return qobject_cast<QLineEdit*>(field);
}

// Replaces a field's text by typing: select all, then one keystroke per
// character (an empty text erases the selection).
inline void Type(QWidget* field, const QString& text) {
  QLineEdit* edit = EditOf(field);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Backspace);
  else
    QTest::keyClicks(edit, text);
}

// The worked refinance example: a 2-year loan, 12 payments of 60.00 made,
// refinanced over 1 year at 50.00 a month with 30 closing costs.
inline void TypeRefinanceExample(QWidget& w) {
  Type(Find<EditCombo>(w, names::kOTerm), "2");
  Type(Find<EditCombo>(w, names::kOPaymentsMade), "12");
  Type(Find<QLineEdit>(w, names::kOPayment), "60.00");
  Type(Find<EditCombo>(w, names::kNTerm), "1");
  Type(Find<QLineEdit>(w, names::kNPayment), "50.00");
  Type(Find<QLineEdit>(w, names::kNClosing), "30");
}

// Chooses a list entry with the mouse from the dropped-down list.
inline void ChooseFromList(tarvelo::EditCombo* combo, const QString& entry) {
  const int index = combo->findText(entry);
  QVERIFY2(index >= 0, qPrintable(entry));
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  const QModelIndex item = view->model()->index(index, 0);
  view->scrollTo(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
  QTRY_VERIFY(!view->isVisible());
}

} // namespace
