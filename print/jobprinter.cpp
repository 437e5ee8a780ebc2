#include "jobprinter.h"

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

} // namespace tarvelo
