// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/helpwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/desktop/commandguard.h"
#include "app/desktop/links.h"
#include "app/desktop/objectnames.h"
#include "app/desktop/platform.h"
#include "files/safefile.h"
#include "report/safedocument.h"

namespace names = tarvelo::names;

namespace tarvelo {

namespace {
// Our pages are a few kilobytes; a page far past that is not one of ours.
constexpr qint64 kMaxHelpPageBytes = 1 << 20;

QString CannotOpen(const QUrl& url) {
  return QCoreApplication::translate("HelpWindow", "The desktop could not open %1")
      .arg(url.toDisplayString());
}

// The pages carried in the program, for a program run where no copy is on disk.
bool IsBuiltIn(const QUrl& page) {
  return page.scheme() == QLatin1String("qrc");
}
QString BuiltInFile(const QUrl& page) {
  return QLatin1Char(':') + page.path();
}

// The page folder's canonical path (":/help" for the built-in pages), or
// nothing when `page` is neither a local file nor built in.
QString FolderOf(const QUrl& page) {
  if (IsBuiltIn(page))
    return QFileInfo(BuiltInFile(page)).path();
  return page.isLocalFile() ? QFileInfo(page.toLocalFile()).canonicalPath() : QString();
}

// The pages' header is white on a blue band the browser does not draw, and
// their colours are fixed for a light page: the heading gets the pages' own
// blue, and the browser the pages' background and text, in any theme.
constexpr char kPageColours[] = "header h1, header p { color: #1b5ca6; }";
const QColor kPageBackground(0xf7, 0xfa, 0xfd);
const QColor kPageText(0x23, 0x36, 0x4d);
const QColor kPageLink(0x1b, 0x5c, 0xa6);

// A browser that reads what it shows only by the report viewer's rules: pages
// and pictures are regular files of bounded size in the help folder, read
// without blocking. Whatever else is asked for is given as nothing; never null,
// or the document would open the file itself.
class HelpBrowser : public QTextBrowser {
public:
  using QTextBrowser::QTextBrowser;
  QString folder; // canonical

  QVariant loadResource(int type, const QUrl& name) override {
    if (type == QTextDocument::ImageResource)
      return IsBuiltIn(name) ? QImage() : PagePicture(folder, name);
    if (type != QTextDocument::HtmlResource || HelpPageProblem(folder, name))
      return QStringLiteral(" ");
    QByteArray page;
    if (IsBuiltIn(name)) {
      QFile builtIn(BuiltInFile(name));
      if (builtIn.open(QIODevice::ReadOnly))
        return QString::fromUtf8(builtIn.read(kMaxHelpPageBytes));
    } else if (ReadRegularFile(name.toLocalFile(), kMaxHelpPageBytes, page)) {
      return QString::fromUtf8(page);
    }
    return QStringLiteral(" ");
  }
};
} // namespace

namespace {
QString Missing(const QUrl& page) {
  return QCoreApplication::translate("HelpWindow", "The help page %1 is missing")
      .arg(page.toDisplayString());
}
} // namespace

std::optional<QString> HelpPageProblem(const QString& folder, const QUrl& page) {
  if (page.isLocalFile() && !folder.isEmpty()) {
    const QFileInfo file(page.toLocalFile());
    if (!file.exists() && !file.isSymLink() &&
        QFileInfo(file.absolutePath()).canonicalFilePath() == folder)
      return Missing(page);
  }
  const bool builtIn = IsBuiltIn(page);
  if ((!page.isLocalFile() && !builtIn) || folder.isEmpty() || FolderOf(page) != folder ||
      (builtIn && !QFileInfo(BuiltInFile(page)).isFile()))
    return QCoreApplication::translate("HelpWindow", "%1 is not one of the help pages")
        .arg(page.toDisplayString());
  if (builtIn)
    return std::nullopt; // carried in the program: ours
  QString reason;
  if (!IsRegularFileWithin(page.toLocalFile(), kMaxHelpPageBytes)) {
    QByteArray unused;
    ReadRegularFile(page.toLocalFile(), kMaxHelpPageBytes, unused, &reason);
    if (reason.isEmpty())
      reason = QCoreApplication::translate("HelpWindow", "File too large (more than %1 bytes)")
                   .arg(kMaxHelpPageBytes);
    return QCoreApplication::translate("HelpWindow", "Cannot show %1: %2")
        .arg(page.toLocalFile(), reason);
  }
  return std::nullopt;
}

HelpWindow::HelpWindow(Platform& platform, QWidget* owner)
    : QWidget(owner, Qt::Window), platform_(platform) {
  setObjectName(QLatin1String(names::kHelpWindow));
  setAccessibleName(QCoreApplication::translate("HelpWindow", "Loan Tarvelo help"));
  setWindowTitle(QCoreApplication::translate("HelpWindow", "Loan Tarvelo Help"));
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
  back_ = button(names::kHelpBack, QCoreApplication::translate("HelpWindow", "Back"),
                 QStyle::SP_ArrowBack);
  forward_ = button(names::kHelpForward, QCoreApplication::translate("HelpWindow", "Forward"),
                    QStyle::SP_ArrowForward);
  back_->setShortcut(QKeySequence::Back);
  forward_->setShortcut(QKeySequence::Forward);
  browser_ = new HelpBrowser(this);
  browser_->setObjectName(QLatin1String(names::kHelpBrowser));
  browser_->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help page"));
  // Links are followed here so that one leaving the pages goes to the desktop.
  browser_->setOpenLinks(false);
  browser_->document()->setDefaultStyleSheet(QLatin1String(kPageColours));
  QPalette page = browser_->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    page.setColor(group, QPalette::Base, kPageBackground);
    page.setColor(group, QPalette::Text, kPageText);
    page.setColor(group, QPalette::Link, kPageLink);
  }
  browser_->setPalette(page);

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
    setWindowTitle(browser_->documentTitle().isEmpty()
                       ? QCoreApplication::translate("HelpWindow", "Loan Tarvelo Help")
                       : browser_->documentTitle());
  });
}

bool HelpWindow::ShowPage(const QUrl& page) {
  auto* browser = static_cast<HelpBrowser*>(browser_);
  if (browser->folder.isEmpty())
    browser->folder = FolderOf(page);
  if (const auto problem = HelpPageProblem(browser->folder, page)) {
    ShowFailure(platform_, this, *problem);
    return false;
  }
  browser_->setSource(page);
  show();
  raise();
  activateWindow();
  return true;
}

void HelpWindow::Follow(const QUrl& link) {
  const QUrl target = browser_->source().resolved(link);
  if (target.isLocalFile() || IsBuiltIn(target))
    ShowPage(target);
  else if (IsWebOrMailAddress(target))
    OpenWithDesktop(platform_, this, target);
  else
    ShowFailure(platform_, this,
                QCoreApplication::translate("HelpWindow", "Links of this kind are not followed: %1")
                    .arg(target.toDisplayString()));
}

bool OpenWithDesktop(Platform& platform, QWidget* owner, const QUrl& url) {
  if (platform.OpenUrl(url))
    return true;
  ShowFailure(platform, owner, CannotOpen(url));
  return false;
}

void OpenHelpPage(Platform& platform, QWidget& window, const QUrl& page) {
  // The desktop cannot open the pages carried in the program: those show here.
  if (!IsBuiltIn(page) && platform.OpenUrl(page))
    return;
  if (const auto problem = HelpPageProblem(FolderOf(page), page)) {
    // A page that is simply missing is no fault of the desktop's.
    const bool missing = page.isLocalFile() && !QFileInfo::exists(page.toLocalFile());
    ShowFailure(platform, &window,
                missing ? Missing(page) : CannotOpen(page) + QStringLiteral(". ") + *problem);
    return;
  }
  auto* help = window.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!help)
    help = new HelpWindow(platform, &window);
  help->ShowPage(page);
}

} // namespace tarvelo
