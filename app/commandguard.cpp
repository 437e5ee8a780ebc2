#include "commandguard.h"

#include <QApplication>
#include <QWidget>

#include "platform.h"
#include "support.h"

namespace tarvelo {

void LogUnexpected(const char* what) { qCritical("tarvelo: command stopped by an unexpected error: %s", what); }

Hourglass::Hourglass(QWidget* window) : window_(window) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  window_->setCursor(Qt::WaitCursor);
}

void Hourglass::Restore() {
  if (on_) {
    window_->unsetCursor();
    QApplication::restoreOverrideCursor();
  }
  on_ = false;
}

void ShowFailure(Platform& platform, QWidget* owner, const QString& message) {
  platform.ShowError(owner, QCoreApplication::applicationName(), ErrorBoxMessage(message));
}

void ShowFileFailure(Platform& platform, QWidget* owner, const QString& verb, const QString& file,
                     const QString& reason) {
  ShowFailure(platform, owner, QStringLiteral("Could not %1 %2: %3").arg(verb, file, reason));
}

} // namespace tarvelo
