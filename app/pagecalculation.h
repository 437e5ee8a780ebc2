// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page's calculation off the event loop: the fill and the page write run on
// one worker thread, one job after another, so the window keeps painting and
// echoing keys. A job started while another is pending supersedes it: the
// older one's page is never written after the newer one's, and its result is
// never delivered.
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calc/failure.h"
#include "calc/grid.h"
#include "report/viewer.h"

class QStatusBar;
class QWidget;

namespace tarvelo {

class Hourglass;

// What a job hands back to the window.
struct PageResult {
  bool hasGrid = false;             // a schedule's job: `grid` is the one to keep
  Grid grid;                        // its rows, also those of a fill that failed part-way
  bool fillFailed = false;          // the fill threw: no page was written
  bool pageWritten = false;         // the page file is complete and may be shown
  std::shared_ptr<LoadedPage> page; // that file read back, ready to show (null: read it there)
  bool fileFailed = false;          // writing the page failed: told with file and reason
  std::string file, reason;
  std::optional<Fault> failure; // why the calculation stopped, when it did
  std::string unexpected;       // an exception no job expects, for the log
};

class PageCalculation : public QObject {
  Q_OBJECT
public:
  // `stillWanted` turns false once a newer job or a cancel has superseded this
  // one; a job asks before writing its page.
  using Job = std::function<void(PageResult&, const std::function<bool()>& stillWanted)>;
  using Done = std::function<void(PageResult&)>;

  // `window` takes the hourglass and `status` the note when a job runs long.
  PageCalculation(QWidget* window, QStatusBar* status);
  ~PageCalculation() override;

  // Queues `job`; `done` runs on this thread with its result, unless superseded.
  // `always`: a file the user asked for, written and told even when a newer
  // job or a cancel supersedes it.
  void Start(Job job, Done done, bool always = false);
  bool Running() const { return running_; }
  // Scripted runs and most window tests: Start returns once the job's result
  // is delivered, so each step runs to its end before the next.
  void SetWaitForEach(bool wait) { waitForEach_ = wait; }
  // Blocks until every queued job has ended, then delivers the newest result.
  void Wait();
  // Drops every queued job's result and waits for the one running to end, so
  // nothing writes a page after this returns.
  void Supersede();
  // Esc while a job runs: its result is dropped, the page shown stays.
  void Cancel();

signals:
  void finished(); // a result was delivered, or a cancel ended the wait
  void runningChanged(bool running);

private:
  void Deliver(int generation, const std::shared_ptr<PageResult>& result, const Done& done,
               bool always);
  void EndBusy();

  QWidget* window_;
  QStatusBar* status_;
  QThreadPool pool_; // one thread: jobs run in the order started
  QTimer slow_;      // a job past half a second shows that it runs
  std::unique_ptr<Hourglass> hourglass_;
  std::atomic<int> generation_{0};
  bool running_ = false;
  bool waitForEach_ = false;
};

} // namespace tarvelo
