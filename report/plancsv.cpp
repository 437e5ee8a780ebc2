// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/plancsv.h"

#include "report/csv.h"

namespace tarvelo {

std::string PlanCsv(const PlanResult& result) {
  std::string out = "Payment Number,Date,Payment,Extra,Interest,Principal,Balance\r\n";
  out.reserve(out.size() + result.rows.size() * 72);
  for (const PlanRow& row : result.rows) {
    out += std::to_string(row.number);
    out += ',';
    out += row.date.Iso();
    for (double v : {row.payment, row.extra, row.interest, row.principal, row.balance}) {
      out += ',';
      out += CsvField(PlanMoney(v));
    }
    out += "\r\n";
  }
  return out;
}

} // namespace tarvelo
