// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule fill from any field texts: it completes or throws Failure,
// stays within its month limit, and never stores an infinity or NaN.
// Byte 0: bit 0 Canadian, bit 1 full view, bit 2 decimal comma; then the
// texts of term, rate, amount, balance, extra monthly, extra annual and,
// optionally, the plain payment, separated by line ends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/failure.h"
#include "calc/parse.h"
#include "calc/payment.h"
#include "calc/schedule.h"

using namespace tarvelo;

namespace {
bool HasNonFinite(std::string_view text) {
  for (std::string_view word : {"inf", "INF", "nan", "NAN", "Inf", "NaN"})
    if (text.find(word) != std::string_view::npos)
      return true;
  return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const uint8_t flags = data[0];
  std::vector<std::string> fields;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  for (size_t pos = 0; fields.size() < 7;) {
    const size_t end = rest.find('\n', pos);
    fields.emplace_back(
        rest.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    if (end == std::string_view::npos)
      break;
    pos = end + 1;
  }
  fields.resize(7);

  ScheduleInput in;
  in.term = fields[0];
  in.rate = fields[1];
  in.amount = fields[2];
  in.currBalance = fields[3];
  in.extraMonthly = fields[4];
  in.extraAnnual = fields[5];
  in.canadian = flags & 1;
  in.fullView = flags & 2;
  const char sep = (flags & 4) ? ',' : '.';
  if (!fields[6].empty()) {
    in.plainPayment = static_cast<double>(ParseReal(fields[6]));
  } else {
    try {
      in.plainPayment = LoanPayment(in.rate, in.canadian, in.term, in.amount);
    } catch (const Failure&) {
    }
  }
  in.paymentTxt = std::to_string(in.plainPayment);

  Grid grid;
  try {
    FillSchedule(grid, in, sep);
  } catch (const Failure&) {
  }
  if (grid.RowCount() < 1 || grid.RowCount() > kMaxScheduleMonths + 64)
    __builtin_trap();
  bool fromFields = false;
  for (const std::string& f : fields)
    fromFields |= HasNonFinite(f);
  if (!fromFields)
    for (int r = 2; r < grid.RowCount(); ++r)
      for (int c = 0; c < 8; ++c)
        if (HasNonFinite(grid.Cell(c, r)))
          __builtin_trap();
  return 0;
}
