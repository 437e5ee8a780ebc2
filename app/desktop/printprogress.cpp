// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/printprogress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressDialog>

#include "app/desktop/objectnames.h"

namespace tarvelo {

// The progress dialog, shown at once: from then on its setValue handles the
// events, from the first page on.
class ProgressDialog : public QProgressDialog {
public:
  using QProgressDialog::forceShow;
  using QProgressDialog::QProgressDialog;
};

PrintProgress::PrintProgress(QWidget& window, int delayMs) : window_(window), delayMs_(delayMs) {
  started_.start();
}

PrintProgress::~PrintProgress() {
  if (dialog_) {
    QApplication::restoreOverrideCursor();
    // A child of the window, gone with the job.
    delete dialog_;
  }
}

bool PrintProgress::operator()(int page, int pageCount) {
  if (!dialog_ && started_.elapsed() >= delayMs_)
    Show();
  if (!dialog_)
    return true;
  dialog_->setMaximum(pageCount);
  dialog_->setLabelText(QCoreApplication::translate("PrintCommands", "Printing page %1 of %2")
                            .arg(page)
                            .arg(pageCount));
  dialog_->setValue(page - 1);
  return !dialog_->wasCanceled();
}

bool PrintProgress::Cancelled() const {
  return dialog_ && dialog_->wasCanceled();
}

void PrintProgress::Show() {
  dialog_ = new ProgressDialog(QString(), QCoreApplication::translate("PrintCommands", "Cancel"), 0,
                               1, &window_);
  dialog_->setObjectName(QLatin1String(names::kPrintProgress));
  dialog_->setWindowTitle(QCoreApplication::applicationName());
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setAutoReset(false);
  dialog_->setAutoClose(false);
  dialog_->setMinimumDuration(0);
  // The hourglass of the command would hide that Cancel can be clicked.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  dialog_->forceShow();
}

} // namespace tarvelo
