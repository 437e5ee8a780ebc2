// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/jobprinter.h"

#include "calc/failure.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvelo {

std::unique_ptr<QPrinter> JobPrinter(const QPrinter& chosen) {
  auto job = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (chosen.outputFormat() == QPrinter::NativeFormat)
    job->setPrinterName(chosen.printerName());
  job->setOutputFormat(chosen.outputFormat());
  job->setOutputFileName(chosen.outputFileName());
  job->setPageLayout(chosen.pageLayout());
  job->setCopyCount(chosen.copyCount());
  job->setCollateCopies(chosen.collateCopies());
  job->setDuplex(chosen.duplex());
  job->setColorMode(chosen.colorMode());
  job->setPageOrder(chosen.pageOrder());
  job->setDocName(chosen.docName());
  job->setCreator(chosen.creator());
  return job;
}

namespace {

bool ReadAt(int fd, off_t at, char* into, size_t size) {
  return at >= 0 && ::pread(fd, into, size, at) == static_cast<ssize_t>(size);
}

// A PDF cut short or with bytes lost on the way (a full disk) no longer ends
// with its index, or its index is not where the trailer says: the writer
// counts what it handed over, not what landed.
bool PdfIsWhole(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size < 32)
    return false;
  char tail[64] = {};
  const size_t tailSize = static_cast<size_t>(std::min<off_t>(st.st_size, sizeof tail));
  if (!ReadAt(fd, st.st_size - static_cast<off_t>(tailSize), tail, tailSize))
    return false;
  const std::string_view end(tail, tailSize);
  const size_t mark = end.rfind("startxref");
  if (mark == std::string_view::npos || end.find("%%EOF", mark) == std::string_view::npos)
    return false;
  const size_t digits = end.find_first_not_of(" \r\n", mark + 9);
  if (digits == std::string_view::npos)
    return false;
  long long index = 0;
  if (std::from_chars(end.data() + digits, end.data() + end.size(), index).ec != std::errc())
    return false;
  char at[4] = {};
  if (index <= 0 || index >= st.st_size || !ReadAt(fd, index, at, sizeof at))
    return false;
  // A cross-reference table, or an object holding a cross-reference stream.
  return std::string_view(at, 4) == "xref" || (at[0] >= '1' && at[0] <= '9');
}

} // namespace

PrintJob::PrintJob(const QPrinter& chosen) : printer_(JobPrinter(chosen)) {
  target_ = chosen.outputFileName();
  if (target_.isEmpty())
    return;
  // Hidden, and ending in .pdf so that the printer keeps its output format.
  output_.emplace(target_, QStringLiteral(".tarvelo-print-%1.pdf"));
  QString reason;
  if (!output_->Create(&reason)) {
    error_ = QStringLiteral("Cannot write %1: %2").arg(target_, reason);
    return;
  }
  printer_->setOutputFileName(output_->TemporaryPath());
  printer_->setOutputFormat(chosen.outputFormat());
}

PrintJob::~PrintJob() = default;

bool PrintJob::Fail(const QString& reason) {
  output_.reset();
  error_ = target_.isEmpty() ? QStringLiteral("Printing failed: %1").arg(reason)
                             : QStringLiteral("Cannot write %1: %2").arg(target_, reason);
  return false;
}

bool PrintJob::Finish(bool completed) {
  if (finished_)
    return error_.isEmpty();
  finished_ = true;
  if (!Ready())
    return false;
  if (!completed)
    return Fail(QStringLiteral("the print job did not complete"));
  if (printer_->printerState() == QPrinter::Error)
    return Fail(QStringLiteral("the printer reported an error"));
  if (target_.isEmpty())
    return true;
  if (printer_->outputFormat() == QPrinter::PdfFormat && !PdfIsWhole(output_->Descriptor()))
    return Fail(QStringLiteral("the printed file is incomplete (is the disk full?)"));
  QString reason;
  return output_->PutInPlace(&reason) || Fail(reason);
}

std::optional<QString> PrintAsJob(const QPrinter& chosen,
                                  const std::function<void(QPrinter&)>& draw) {
  PrintJob job(chosen);
  if (job.Ready()) {
    try {
      draw(job.Printer());
    } catch (const Failure& failure) {
      job.Finish(false);
      return QString::fromStdString(failure.what());
    }
  }
  if (job.Finish(true))
    return std::nullopt;
  return job.Error();
}

std::optional<QString> PrintPdfFile(const QString& file,
                                    const std::function<void(QPrinter&)>& draw) {
  QPrinter chosen(QPrinter::HighResolution);
  chosen.setOutputFormat(QPrinter::PdfFormat);
  chosen.setOutputFileName(file);
  return PrintAsJob(chosen, draw);
}

} // namespace tarvelo
