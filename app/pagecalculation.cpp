// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pagecalculation.h"

#include <QCoreApplication>
#include <QStatusBar>

#include "app/desktop/commandguard.h"
#include "app/desktop/hourglass.h"
#include "report/reportfile.h"

namespace tarvelo {

PageCalculation::PageCalculation(QWidget* window, QStatusBar* status)
    : window_(window), status_(status) {
  pool_.setMaxThreadCount(1);
  pool_.setExpiryTimeout(-1); // the thread stays: no start-up cost per Calculate
  slow_.setSingleShot(true);
  slow_.setInterval(500);
  connect(&slow_, &QTimer::timeout, this, [this] {
    hourglass_ = std::make_unique<Hourglass>(window_);
    if (status_)
      status_->showMessage(tr("Calculating... press Esc to cancel"));
  });
}

PageCalculation::~PageCalculation() {
  ++generation_;
  pool_.waitForDone();
}

void PageCalculation::Start(Job job, Done done, bool always) {
  const int generation = ++generation_;
  if (!running_) {
    running_ = true;
    emit runningChanged(true);
  }
  if (!slow_.isActive() && !hourglass_)
    slow_.start();
  pool_.start([this, generation, always, job = std::move(job), done = std::move(done)] {
    auto result = std::make_shared<PageResult>();
    const auto stillWanted = [this, generation] { return generation_ == generation; };
    if (always || stillWanted()) {
      try {
        job(*result, stillWanted);
      } catch (const FileFailure& failure) {
        result->fileFailed = true;
        result->file = failure.File();
        result->reason = failure.Reason();
      } catch (const Failure& failure) {
        // ends quietly, as a command does; what was written stays
        result->failure = failure.fault();
      } catch (const std::exception& unexpected) {
        result->unexpected = unexpected.what();
      } catch (...) {
        result->unexpected = "an exception of unknown type";
      }
    }
    QMetaObject::invokeMethod(
        this,
        [this, generation, result, done, always] { Deliver(generation, result, done, always); },
        Qt::QueuedConnection);
  });
  if (waitForEach_) {
    Hourglass cursor(window_); // the press holds the window until the page is in
    Wait();
  }
}

void PageCalculation::Deliver(int generation, const std::shared_ptr<PageResult>& result,
                              const Done& done, bool always) {
  if (generation != generation_) {
    // Superseded: a newer job delivers, or a cancel ended the wait; what was
    // written for the user is still told.
    if (always)
      Quietly([&] { done(*result); });
    return;
  }
  EndBusy();
  if (!result->unexpected.empty())
    LogUnexpected(result->unexpected.c_str());
  Quietly([&] { done(*result); });
  emit finished();
}

void PageCalculation::Wait() {
  pool_.waitForDone();
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void PageCalculation::Supersede() {
  ++generation_;
  pool_.waitForDone();
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall); // dropped, but files told
  EndBusy();
}

void PageCalculation::Cancel() {
  if (!running_)
    return;
  ++generation_;
  EndBusy();
  if (status_)
    status_->showMessage(tr("Calculation cancelled"), 3000);
  emit finished();
}

void PageCalculation::EndBusy() {
  if (running_) {
    running_ = false;
    emit runningChanged(false);
  }
  slow_.stop();
  if (hourglass_ && status_)
    status_->clearMessage();
  hourglass_.reset();
}

} // namespace tarvelo
