// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "import/importer.h"

namespace tarvelo {

// ISO 20022 bank-to-customer statements (camt.053, any version): the booked
// entries of the first statement, signed by their credit/debit indicator,
// dated by their booking date, referenced by the servicer's reference (the
// entry reference when there is none), and the opening and closing booked
// balances.
class CamtImporter : public Importer {
public:
  bool Parse(const QByteArray& bytes, const QString& fileId, ImportedStatement& out,
             QString* reason) const override;
};

} // namespace tarvelo
