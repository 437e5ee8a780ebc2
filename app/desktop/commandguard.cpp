// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/commandguard.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

#include "app/desktop/platform.h"

namespace tarvelo {

QString ApplicationTitle(const QString& programFile) {
  QString name = QFileInfo(programFile).fileName();
  const qsizetype dot = name.indexOf(u'.');
  if (dot >= 0)
    name.truncate(dot);
  if (name.isEmpty())
    return name;
  return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ErrorBoxMessage(const QString& failureMessage) {
  if (failureMessage.endsWith(u'.'))
    return failureMessage;
  return failureMessage + u'.';
}

void LogUnexpected(const char* what) {
  qCritical("tarvelo: command stopped by an unexpected error: %s", what);
}

void ShowFailure(Platform& platform, QWidget* owner, const QString& message) {
  platform.ShowError(owner, QCoreApplication::applicationName(), ErrorBoxMessage(message));
}

QString FileFailureText(FileAction action, const QString& file, const QString& reason) {
  const char* sentence =
      action == FileAction::Open   ? QT_TRANSLATE_NOOP("CommandGuard", "Could not open %1: %2")
      : action == FileAction::Save ? QT_TRANSLATE_NOOP("CommandGuard", "Could not save %1: %2")
                                   : QT_TRANSLATE_NOOP("CommandGuard", "Could not write %1: %2");
  return QCoreApplication::translate("CommandGuard", sentence).arg(file, reason);
}

void ShowFileFailure(Platform& platform, QWidget* owner, FileAction action, const QString& file,
                     const QString& reason) {
  ShowFailure(platform, owner, FileFailureText(action, file, reason));
}

} // namespace tarvelo
