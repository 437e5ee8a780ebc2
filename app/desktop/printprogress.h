// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QElapsedTimer>

class QWidget;

namespace tarvelo {

class ProgressDialog;

// Tells a job's progress page by page. Once the job has run for the delay, a
// dialog shows "page n of m" with Cancel, modal to the window; while it shows,
// its own setValue handles the events between pages, so the window keeps
// painting (and its input stays blocked by the dialog).
class PrintProgress {
public:
  PrintProgress(QWidget& window, int delayMs);
  ~PrintProgress();
  PrintProgress(const PrintProgress&) = delete;
  PrintProgress& operator=(const PrintProgress&) = delete;

  // Before page `page` of `pageCount`: false once the user cancelled.
  bool operator()(int page, int pageCount);
  bool Cancelled() const;

private:
  void Show();

  QWidget& window_;
  const int delayMs_;
  QElapsedTimer started_;
  ProgressDialog* dialog_ = nullptr;
};

} // namespace tarvelo
