// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window's page loader over any page bytes: the page is shown and
// painted, and each of its links followed. Whatever the page names, nothing
// outside the help folder is read or shown, only http, https and mailto go to
// the desktop, and each page is done within two seconds.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>

#include "app/desktop/links.h"
#include "app/desktop/platform.h"
#include "app/help/helpwindow.h"

using namespace tarvelo;

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

// A desktop that opens nothing and says nothing; it checks what it is given.
class NoDesktop : public Platform {
public:
  std::optional<QString> GetFileName(QWidget*, FileKind, const QString&) override { return {}; }
  bool ChoosePrinter(QWidget*, QPrinter&, int) override { return false; }
  bool ConfirmReplace(QWidget*, const QString&) override { return false; }
  bool OpenUrl(const QUrl& url) override {
    if (!IsWebOrMailAddress(url))
      __builtin_trap();
    return false;
  }
  void ShowError(QWidget*, const QString&, const QString&) override {}
  SaveChoice AskSaveChanges(QWidget*, const QString&) override { return SaveChoice::Discard; }
  void Quit() override {}
};

QTemporaryDir* folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication app(*argc, *argv);
  // The help folder, with what a hostile page would name in it: a pipe and a
  // link to an endless device.
  static QTemporaryDir dir;
  folder = &dir;
  ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.png"))).constData(), 0600);
  QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.png")));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString name = folder->filePath(QStringLiteral("help.html"));
  {
    QFile page(name);
    if (!page.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return 0;
    page.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  const QString here = QFileInfo(folder->path()).canonicalFilePath();
  NoDesktop desktop;
  QElapsedTimer timer;
  timer.start();
  {
    HelpWindow window(desktop, nullptr);
    if (!window.ShowPage(QUrl::fromLocalFile(name)))
      return 0; // refused, and told
    auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    browser->grab();
    QStringList links;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd() && links.size() < 8; ++it)
        if (it.fragment().charFormat().isAnchor())
          links << it.fragment().charFormat().anchorHref();
    for (const QString& link : links) {
      emit browser->anchorClicked(QUrl(link));
      const QUrl shown = browser->source();
      if (shown.isLocalFile() && QFileInfo(shown.toLocalFile()).canonicalPath() != here)
        __builtin_trap();
      browser->grab();
    }
  }
  if (timer.elapsed() > 2000)
    __builtin_trap();
  return 0;
}
