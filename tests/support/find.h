// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window controls by objectName, as the tests and scripted runs name them.
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace testsupport {

// The one child of `root` of type T named `objectName`; a missing or
// ambiguous name stops the test program with the name in the message.
template <class T> T* Find(const QObject& root, const char* objectName) {
  const QList<T*> found = root.findChildren<T*>(QLatin1String(objectName));
  if (found.size() != 1)
    qFatal("%d controls of type %s named '%s' under '%s'; expected one", int(found.size()),
           T::staticMetaObject.className(), objectName, qPrintable(root.objectName()));
  return found.first();
}

} // namespace testsupport
