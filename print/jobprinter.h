// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "files/replacement.h"

namespace tarvelo {

// A printer for one job, set up as the user's chosen printer. Qt's PDF engine
// carries a scaled painter's state into the printer's next job and draws no
// text there, so no job runs on the chosen printer itself.
std::unique_ptr<QPrinter> JobPrinter(const QPrinter& chosen);

// One print job on a JobPrinter of the chosen printer. When the output is a
// file, the job prints into a temporary file made beside it (exclusively, never
// through a link) that Finish moves into place only when the job completed and
// the file came out whole; otherwise the temporary goes, any previous file is
// kept and the failure is told. An unfinished job's temporary is removed.
class PrintJob {
public:
  explicit PrintJob(const QPrinter& chosen);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // False when the temporary file could not be made: print nothing, and
  // Finish reports why.
  bool Ready() const { return error_.isEmpty(); }
  QPrinter& Printer() { return *printer_; }
  // `completed`: the job ran to its end without error and was not cancelled.
  // False when the output was not delivered; Error() then says why, naming
  // the file.
  bool Finish(bool completed);
  const QString& Error() const { return error_; }

private:
  bool Fail(const QString& reason);

  std::unique_ptr<QPrinter> printer_;
  QString target_; // the chosen output file; empty for a printer
  std::optional<Replacement> output_;
  bool finished_ = false;
  QString error_;
};

// Runs `draw` as one print job on the chosen printer (a file is replaced
// only once it came out whole). A Failure thrown by `draw` ends the job. None
// when the output was delivered; otherwise why not.
std::optional<QString> PrintAsJob(const QPrinter& chosen,
                                  const std::function<void(QPrinter&)>& draw);

// The same into a PDF file.
std::optional<QString> PrintPdfFile(const QString& file,
                                    const std::function<void(QPrinter&)>& draw);

} // namespace tarvelo
