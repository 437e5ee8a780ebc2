#pragma once
#include <cstdint>
#include <string>

#include "grid.h"

namespace tarvelo {

// Above this many months a schedule is refused before anything is written.
constexpr int64_t kMaxScheduleMonths = 12000;

// What a schedule run reads from the worksheet, as texts, plus the plain payment.
struct ScheduleInput {
  std::string term, rate, amount, currBalance, extraMonthly, extraAnnual;
  std::string paymentTxt; // the payment field's text, for the reports
  bool canadian = false;
  bool fullView = true;
  double plainPayment = 0; // CurrentPayment, used unchanged
};

// Fills columns 0..7 from row 2 and sets the row count. On a failure it throws
// Failure, leaving the cells written so far and the row count as last set.
// `decimalSep` is the regional separator: written in the formatted cells and
// accepted in the field texts.
void FillSchedule(Grid& grid, const ScheduleInput& in, char decimalSep = '.');

struct NoExtraRun {
  int32_t months = 0;
  double interest = 0;
};
// The loan paid at the plain payment alone from `balance`. Throws Failure on
// overflow, when a month's balance does not fall, or past 1,200,000 months.
NoExtraRun InterestWithoutExtra(double balance, double payment, double monthlyRate);

} // namespace tarvelo
