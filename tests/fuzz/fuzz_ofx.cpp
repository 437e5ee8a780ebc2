// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The OFX/QFX importer over libofx.
#include <cstddef>
#include <cstdint>

#include "import/ofximport.h"
#include "import_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tarvelo::CheckImport(tarvelo::OfxImporter(), QByteArray(reinterpret_cast<const char*>(data),
                                                          static_cast<qsizetype>(size)));
  return 0;
}
