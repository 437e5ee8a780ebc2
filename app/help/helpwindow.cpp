// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/helpwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/desktop/commandguard.h"
#include "app/desktop/platform.h"

namespace tarvelo {

HelpWindow::HelpWindow(Platform& platform, QWidget* owner)
    : QWidget(owner, Qt::Window), platform_(platform) {
  setObjectName(QStringLiteral("HelpWindow"));
  setAccessibleName(QStringLiteral("Loan Tarvelo help"));
  setWindowTitle(QStringLiteral("Loan Tarvelo Help"));
  resize(640, 560);

  auto button = [this](const char* name, const QString& caption, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setAccessibleName(caption);
    b->setToolTip(caption);
    b->setIcon(QApplication::style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setEnabled(false);
    return b;
  };
  back_ =
      button("HelpBack", QCoreApplication::translate("HelpWindow", "Back"), QStyle::SP_ArrowBack);
  forward_ = button("HelpForward", QCoreApplication::translate("HelpWindow", "Forward"),
                    QStyle::SP_ArrowForward);
  back_->setShortcut(QKeySequence::Back);
  forward_->setShortcut(QKeySequence::Forward);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help page"));
  // Links are followed here so that one leaving the pages goes to the desktop.
  browser_->setOpenLinks(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addStretch(1);
  auto* column = new QVBoxLayout(this);
  column->addLayout(buttons);
  column->addWidget(browser_, 1);

  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::Follow);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    setWindowTitle(browser_->documentTitle().isEmpty() ? QStringLiteral("Loan Tarvelo Help")
                                                       : browser_->documentTitle());
  });
}

void HelpWindow::ShowPage(const QUrl& page) {
  browser_->setSource(page);
  show();
  raise();
  activateWindow();
}

void HelpWindow::Follow(const QUrl& link) {
  const QUrl target = browser_->source().resolved(link);
  if (target.isLocalFile())
    browser_->setSource(target);
  else
    OpenWithDesktop(platform_, this, target);
}

namespace {
QString CannotOpen(const QUrl& url) {
  return QCoreApplication::translate("HelpWindow", "The desktop could not open %1")
      .arg(url.toDisplayString());
}
} // namespace

bool OpenWithDesktop(Platform& platform, QWidget* owner, const QUrl& url) {
  if (platform.OpenUrl(url))
    return true;
  ShowFailure(platform, owner, CannotOpen(url));
  return false;
}

void OpenHelpPage(Platform& platform, QWidget& window, const QUrl& page) {
  if (platform.OpenUrl(page))
    return;
  if (!page.isLocalFile() || !QFileInfo(page.toLocalFile()).isFile()) {
    ShowFailure(platform, &window, CannotOpen(page));
    return;
  }
  auto* help = window.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!help)
    help = new HelpWindow(platform, &window);
  help->ShowPage(page);
}

} // namespace tarvelo
