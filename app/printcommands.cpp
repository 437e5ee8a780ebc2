// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/printcommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProgressDialog>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <utility>

#include "app/desktop/commandguard.h"
#include "app/desktop/hourglass.h"
#include "app/desktop/objectnames.h"
#include "app/desktop/platform.h"
#include "calc/failure.h"
#include "print/jobprinter.h"
#include "print/sheets.h"
#include "report/pages.h"
#include "report/viewer.h"

namespace names = tarvelo::names;

namespace tarvelo {

namespace {

// When this run started: a kept file linked before then was left by a run that
// was ended while it printed.
const timespec runStart = [] {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}();

// Removes the hidden copies of `name` that an ended run left behind: ours by
// name, regular files (never a link), linked before this run started.
void RemoveStaleKept(const QByteArray& name) {
  const QByteArray prefix = "." + name + ".kept-";
  DIR* dir = ::opendir(".");
  if (!dir)
    return;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray file(entry->d_name);
    if (!file.startsWith(prefix) || file.size() == prefix.size())
      continue;
    if (!std::all_of(file.begin() + prefix.size(), file.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }))
      continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode))
      continue;
    // Linking a name changes the status time: it tells when the copy was kept.
    if (st.st_ctim.tv_sec < runStart.tv_sec ||
        (st.st_ctim.tv_sec == runStart.tv_sec && st.st_ctim.tv_nsec < runStart.tv_nsec))
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

// A file kept as it was while a new one is written under its name: a second,
// hidden name is linked to it, so that it can be put back unless the new file
// is accepted. Nothing is copied, and a link planted under the name is kept
// as the link it is.
class KeptFile {
public:
  explicit KeptFile(const QString& name) : name_(QFile::encodeName(name)) {
    for (int attempt = 0; attempt < 8; ++attempt) {
      const QByteArray kept =
          "." + name_ + ".kept-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
      if (::link(name_.constData(), kept.constData()) == 0) {
        kept_ = kept;
        state_ = State::Kept;
        return;
      }
      if (errno == ENOENT) {
        state_ = State::None;
        return;
      }
      if (errno != EEXIST)
        return; // cannot be kept; left to the writer as before
    }
  }
  ~KeptFile() { PutBack(); }
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;

  // The earlier file back in its place (none, if there was none). The reason
  // when it could not be put back: it is then still there under the hidden name.
  std::optional<QString> PutBack() {
    const State state = std::exchange(state_, State::Unknown);
    if (state == State::None)
      ::unlink(name_.constData());
    if (state != State::Kept || ::rename(kept_.constData(), name_.constData()) == 0)
      return std::nullopt;
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    return QCoreApplication::translate("PrintCommands",
                                       "Could not put back the earlier %1: %2. It is kept as %3.")
        .arg(QFile::decodeName(name_), reason, QFile::decodeName(kept_));
  }

  // The new file stays; the earlier one goes.
  void Accept() {
    if (state_ == State::Kept)
      ::unlink(kept_.constData());
    state_ = State::Unknown;
  }

private:
  enum class State { Unknown, None, Kept };
  QByteArray name_;
  QByteArray kept_;
  State state_ = State::Unknown;
};

// The progress dialog, shown at once: from then on its setValue handles the
// events, from the first page on.
class ProgressDialog : public QProgressDialog {
public:
  using QProgressDialog::forceShow;
  using QProgressDialog::QProgressDialog;
};

// Tells a job's progress page by page. Once the job has run for the delay, a
// dialog shows "page n of m" with Cancel, modal to the window; while it shows,
// its own setValue handles the events between pages, so the window keeps
// painting (and its input stays blocked by the dialog).
class PrintProgress {
public:
  PrintProgress(QWidget& window, int delayMs) : window_(window), delayMs_(delayMs) {
    started_.start();
  }
  ~PrintProgress() {
    if (dialog_) {
      QApplication::restoreOverrideCursor();
      // A child of the window, gone with the job.
      delete dialog_;
    }
  }
  PrintProgress(const PrintProgress&) = delete;
  PrintProgress& operator=(const PrintProgress&) = delete;

  // Before page `page` of `pageCount`: false once the user cancelled.
  bool operator()(int page, int pageCount) {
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
  bool Cancelled() const { return dialog_ && dialog_->wasCanceled(); }

private:
  void Show() {
    dialog_ = new ProgressDialog(QString(), QCoreApplication::translate("PrintCommands", "Cancel"),
                                 0, 1, &window_);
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

  QWidget& window_;
  const int delayMs_;
  QElapsedTimer started_;
  ProgressDialog* dialog_ = nullptr;
};

} // namespace

PrintCommands::PrintCommands(QWidget& window, Platform& platform)
    : window_(window), platform_(platform), sheets_(std::make_unique<SheetPrinter>()) {}

PrintCommands::~PrintCommands() = default;

ReportViewer& PrintCommands::ReportPrinter() {
  if (!reportPrinter_) {
    reportPrinter_ = new ReportViewer(&window_);
    reportPrinter_->setObjectName(QLatin1String(names::kHTMLReport));
    reportPrinter_->setAccessibleName(
        QCoreApplication::translate("PrintCommands", "Printable report"));
    reportPrinter_->hide();
  }
  return *reportPrinter_;
}

QPrinter& PrintCommands::Printer() {
  if (!printer_)
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool PrintCommands::ChoosePrinter(int pageCount) {
  QPrinter& printer = Printer();
  // Each dialog starts from all pages: a range belongs to the document it was chosen for.
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(0, 0);
  return platform_.ChoosePrinter(&window_, printer, pageCount);
}

void PrintCommands::RunJob(const Job& job, Hourglass* cursor) {
  PrintJob print(Printer());
  bool completed = false;
  bool cancelled = false;
  if (print.Ready()) {
    PrintProgress progress(window_, platform_.PrintProgressDelayMs());
    try {
      completed = job(print.Printer(), std::ref(progress));
    } catch (const Failure&) {
      completed = false;
    }
    cancelled = progress.Cancelled();
  }
  // A cancelled job leaves nothing behind and is not a failure to tell.
  if (print.Finish(completed) || cancelled)
    return;
  if (cursor)
    cursor->Restore();
  ShowFailure(platform_, &window_, print.Error());
}

void PrintCommands::PrintReport(const std::function<void()>& write) {
  const QString name = QString::fromLatin1(kPrintableReport);
  RemoveStaleKept(kPrintableReport);
  KeptFile earlier(name);
  write();
  ReportViewer& viewer = ReportPrinter();
  if (!viewer.LoadFromFile(name) || !ChoosePrinter(viewer.PrintedPageCount(Printer()))) {
    if (const std::optional<QString> error = earlier.PutBack())
      ShowFailure(platform_, &window_, *error);
    return;
  }
  earlier.Accept();
  const QPrinter& chosen = Printer();
  const bool range = chosen.printRange() == QPrinter::PageRange && chosen.fromPage() > 0;
  const int first = range ? chosen.fromPage() : 1;
  const int last = range ? chosen.toPage() : 100;
  RunJob(
      [&](QPrinter& printer, const PageHook& progress) {
        return viewer.PrintPages(printer, first, last, progress);
      },
      nullptr);
}

void PrintCommands::PrintSchedule(const Grid& grid, const ScheduleInput& fields) {
  Hourglass cursor(&window_);
  if (!ChoosePrinter(0))
    return;
  RunJob(
      [&](QPrinter& printer, const PageHook& progress) {
        return sheets_->PrintSchedule(printer, grid, fields, progress);
      },
      &cursor);
}

void PrintCommands::PrintRefinance(const Grid& grid, const RefinanceFields& fields,
                                   char decimalSep) {
  Hourglass cursor(&window_);
  if (!ChoosePrinter(0))
    return;
  RunJob(
      [&](QPrinter& printer, const PageHook& progress) {
        return sheets_->PrintRefinance(printer, grid, fields, decimalSep, progress);
      },
      &cursor);
}

} // namespace tarvelo
