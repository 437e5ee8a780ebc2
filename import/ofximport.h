// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "import/importer.h"

namespace tarvelo {

// OFX and QFX statements, read by libofx: each transaction with its posted
// date, amount and the bank's transaction id (FITID), its name and memo as
// the text; the ledger balance as the closing balance. libofx reads only
// files, so the checked bytes are written to a private folder first. A parse
// loads libofx's DTDs and takes 40-150 ms even for a small statement: never
// on the GUI thread. libofx leaks a few KiB on some malformed files (its
// fuzz harness finds them under LeakSanitizer); that is within libofx.
class OfxImporter : public Importer {
public:
  bool Parse(const QByteArray& bytes, const QString& fileId, ImportedStatement& out,
             QString* reason) const override;
};

} // namespace tarvelo
