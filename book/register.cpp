// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/register.h"

#include <map>

namespace tarvelo {

namespace {

// A file id comes from outside: quoted, its quotes doubled, and a leading
// character a spreadsheet would take for a formula made plain text.
std::string Field(const std::string& text) {
  std::string s = "\"";
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
    s += '\'';
  for (char c : text)
    s += c == '"' ? std::string("\"\"") : std::string(1, c);
  return s + "\"";
}

} // namespace

std::string RegisterCsv(const Book& book) {
  const Replay r = ReplayBook(book, book.contract.accrual, {});
  std::map<int64_t, Entry> entries;
  for (const Entry& e : EffectiveEntries(book.journal))
    entries[e.id] = e;
  std::string s = "id,date,kind,amount,interest,principal,escrow,fees,unapplied,balance,late,"
                  "stated_interest,stated_principal,source\n";
  for (const Applied& a : r.register_) {
    const Entry& e = entries[a.id];
    s += std::to_string(a.id) + "," + a.date.Iso() + "," + std::string(EntryKindName(a.kind)) +
         "," + (a.kind == Entry::Kind::RateNotice ? RateText(e.rate) : CentsText(a.amount)) + "," +
         CentsText(a.interest) + "," + CentsText(a.principal) + "," + CentsText(a.escrow) + "," +
         CentsText(a.fees) + "," + CentsText(a.unappliedAfter) + "," + CentsText(a.balanceAfter) +
         "," + (a.late ? "yes" : "no") + "," + (e.stated ? CentsText(e.stated->interest) : "") +
         "," + (e.stated ? CentsText(e.stated->principal) : "") + "," +
         (e.fileId.empty() ? "typed" : Field(e.fileId)) + "\n";
  }
  return s;
}

} // namespace tarvelo
