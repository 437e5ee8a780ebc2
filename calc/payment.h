// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string_view>

namespace tarvelo {

struct Annuity {
  long double F; // annuity factor
  long double G; // growth factor (1 + rate)^periods
};

// timing: 0 = payments at the end of each period, 1 = at the start.
Annuity AnnuityFactor(long double rate, int32_t periods, int timing);
// Throws Failure("Payment") when rate <= -1, and Failure on any
// floating-point failure (never returns an infinity or NaN).
long double Payment(long double rate, int32_t periods, long double presentValue,
                    long double futureValue, int timing);

// The calculator behind every payment field: yearly rate text (percent), the
// Canadian flag, the term text (years) and the amount text give the monthly
// payment as a double; `decimalSep` is the regional separator the texts may
// use. Throws Failure on failure.
double LoanPayment(std::string_view rateText, bool canadian, std::string_view termText,
                   std::string_view amountText, char decimalSep = '.');

// Monthly rate from a yearly percentage: the sixth root (1 + y/200)^(1/6) is
// taken first whatever the flag (a negative base throws), then y = 1200 (s - 1)
// when canadian; result y / 1200.
double MonthlyRate(long double yearlyPercent, bool canadian);
// The schedule's own conversion: the same sixth root (a negative base throws),
// then s - 1 when canadian, else y / 1200.
double ScheduleMonthlyRate(long double yearlyPercent, bool canadian);

} // namespace tarvelo
