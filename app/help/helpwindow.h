// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QUrl>
#include <QWidget>

#include <optional>

class QTextBrowser;
class QToolButton;

namespace tarvelo {

class Platform;

// Opens `url` with the desktop; when the desktop cannot, the error box names
// the address and the result is false.
bool OpenWithDesktop(Platform& platform, QWidget* owner, const QUrl& url);
// A help page: in the desktop's browser, or else in the help window of
// `window` (made at first use); the error box when neither can show it.
void OpenHelpPage(Platform& platform, QWidget& window, const QUrl& page);

// The program's own help window, for a desktop that cannot open the help
// pages itself (no browser): the page with Back and Forward, following the
// pages' links between each other; a link that leaves the pages goes to the
// desktop, and one it cannot open gets the error box.
// Why `page` may not be shown in the help window whose pages are in `folder`
// (canonical): only a regular file of bounded size in that folder is.
std::optional<QString> HelpPageProblem(const QString& folder, const QUrl& page);

class HelpWindow : public QWidget {
  Q_OBJECT
public:
  HelpWindow(Platform& platform, QWidget* owner);

  // Shows `page`, the first one fixing the help folder; a page that is not a
  // help page is refused with the error box (false).
  bool ShowPage(const QUrl& page);

private:
  void Follow(const QUrl& link);

  Platform& platform_;
  QToolButton* back_;
  QToolButton* forward_;
  QTextBrowser* browser_;
};

} // namespace tarvelo
