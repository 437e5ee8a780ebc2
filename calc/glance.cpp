// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/glance.h"

#include <algorithm>
#include <cmath>

#include "calc/checked.h"
#include "calc/failure.h"
#include "calc/format.h"
#include "calc/money.h"
#include "calc/parse.h"
#include "calc/payment.h"

namespace tarvelo {

std::optional<ScheduleGlance> GlanceAtSchedule(const ScheduleInput& in, char decimalSep) {
  try {
    const ScheduleRun run(in, decimalSep);
    if (run.Months() < 1 || run.StartBalance() <= 0)
      return std::nullopt;

    ScheduleGlance g;
    g.payment = run.Plain();
    g.monthlyExtra = run.MonthlyExtra();
    g.annualExtra = run.AnnualExtra();
    g.paymentWithExtras = Checked(static_cast<long double>(g.payment) + g.monthlyExtra);
    g.extras = run.Extras();
    g.months = run.Months();
    g.balance.reserve(static_cast<size_t>(g.months) + 1);
    g.balance.push_back(run.StartBalance());
    const ScheduleTotals t = run.RunMonths({}, [&g](const ScheduleMonth& mo) {
      g.balance.push_back(mo.balance);
      const size_t year = static_cast<size_t>(mo.month - 1) / 12;
      if (year == g.principalPerYear.size()) {
        g.principalPerYear.push_back(0);
        g.interestPerYear.push_back(0);
      }
      g.principalPerYear[year] =
          Checked(static_cast<long double>(g.principalPerYear[year]) + mo.principal);
      g.interestPerYear[year] =
          Checked(static_cast<long double>(g.interestPerYear[year]) + mo.interest);
    });
    g.payments = t.payoff;
    g.totalInterest = t.interest;
    g.totalPaid = t.paid;
    if (g.extras) {
      g.balanceWithout.push_back(run.StartBalance());
      const ScheduleSavings s = run.Savings(t, [&g](double b) {
        // Its last month may overpay: the chart shows the loan ending at 0.
        g.balanceWithout.push_back(std::max(b, 0.0));
      });
      g.paymentsWithout = s.monthsWithout;
      g.paidWithout = s.paidWithout;
      g.interestWithout = s.interestWithout;
      g.interestSaved = s.interestSaved;
      g.monthsSaved = s.monthsSaved;
    } else {
      g.paymentsWithout = t.payoff;
      g.paidWithout = t.paid;
      g.interestWithout = t.interest;
    }
    return g;
  } catch (const Failure&) {
    return std::nullopt;
  }
}

namespace {

std::string Verdict(const RefinanceGlance& g, char sep) {
  if (g.newAmountMissing) {
    std::string s = "Type the new loan's amount to compare the two loans";
    if (g.remainingBalance)
      s += ": the original loan still owes " + MoneyCell(*g.remainingBalance, sep);
    return s + ".";
  }
  if (g.savingCounted > 0) {
    std::string s = "Yes!, go ahead and refinance: counting the closing costs, it saves " +
                    MoneyCell(g.savingCounted, sep) + " over the full term";
    if (g.breakEven == RefinanceGlance::BreakEven::Months && g.breakEvenMonths > 0)
      s += " and pays them back in " + FormatReal("%2.2f", g.breakEvenMonths, sep) + " months";
    return s + ".";
  }
  if (g.savingCounted == 0)
    return "Do not refinance at this time: counting the closing costs, it saves nothing over "
           "the full term.";
  return "Do not refinance at this time: counting the closing costs, it costs " +
         MoneyCell(-g.savingCounted, sep) + " more over the full term.";
}

// Where the panel's verdict and the page's part: the page leaves the closing
// costs out.
std::string Note(const RefinanceGlance& g, char sep) {
  if (g.newAmountMissing || g.refinance == g.refinanceCounted)
    return {};
  if (g.savingCounted < 0)
    return "Counting the closing costs, refinancing costs " + MoneyCell(-g.savingCounted, sep) +
           " more.";
  if (g.savingCounted == 0)
    return "Counting the closing costs, refinancing saves nothing.";
  return "Counting the closing costs, refinancing saves " + MoneyCell(g.savingCounted, sep) + ".";
}

RefinanceGlance::BreakEven BreakEvenKind(const RefinanceGlance& g, double newMonths) {
  if (!(g.monthlySaving > 0))
    return RefinanceGlance::BreakEven::NotLower;
  if (!g.hasBreakEven)
    return RefinanceGlance::BreakEven::Unknown;
  if (!(g.breakEvenMonths <= newMonths))
    return RefinanceGlance::BreakEven::NotWithinTerm;
  return RefinanceGlance::BreakEven::Months;
}

// What `monthly` comes to after `m` months of a loan that lasts `months`.
double Paid(double monthly, int64_t m, double months) {
  const double paidMonths = std::clamp(static_cast<double>(m), 0.0, std::max(months, 0.0));
  return Checked(static_cast<long double>(monthly) * paidMonths);
}

} // namespace

std::optional<double> BalanceAfter(const std::string& rate, bool canadian, const std::string& term,
                                   const std::string& amount, int64_t paid, char decimalSep) {
  try {
    const double payment = LoanPayment(rate, canadian, term, amount, decimalSep);
    double balance = Checked(ParseReal(amount, decimalSep));
    if (!(payment > 0) || !(balance > 0))
      return std::nullopt;
    const long double growth = 1.0L + MonthlyRate(ParseReal(rate, decimalSep), canadian);
    // Month by month, as the lender's statement runs; never past the term.
    const int64_t months = std::min<int64_t>(paid, kMaxScheduleMonths);
    for (int64_t m = 0; m < months && balance > 0; ++m)
      balance = Checked(balance * growth - payment);
    return std::max(balance, 0.0);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

std::optional<RefinanceGlance> GlanceAtRefinance(const RefinanceFields& fields, char decimalSep) {
  try {
    const RefinanceAnalysis a(fields, decimalSep);
    RefinanceGlance g;
    g.originalTotal = a.OriginalTotal();
    g.newTotal = a.NewTotal();
    g.closingCosts = a.ClosingCosts();
    g.downPayment = a.DownPayment();
    g.newTotalWithDown = a.NewTotalWithDown();
    g.netSaving = a.NetSaving();
    g.refinance = g.netSaving > 0;
    g.monthlySaving = a.MonthlySaving();
    try {
      a.CheckNewTermWhole();
      g.breakEvenMonths = a.BreakEvenMonths();
      g.breakEvenYears = a.BreakEvenYears();
      g.hasBreakEven = true;
    } catch (const Failure&) {
      // The comparison stops before its break-even point; its totals stand.
    }

    const double remaining = a.RemainingMonths(), newMonths = a.NewMonths();
    const double length = std::ceil(std::max(remaining, newMonths));
    if (!(length >= 1) || length > kMaxScheduleMonths)
      return std::nullopt;
    const double keepMonthly =
        Checked(static_cast<long double>(a.OriginalPayment()) + a.OriginalPmi());
    const double newMonthly = Checked(static_cast<long double>(a.NewPayment()) + a.NewPmi());
    const double upFront = Checked(static_cast<long double>(g.closingCosts) + g.downPayment);
    const auto months = static_cast<int64_t>(length);
    g.keepCost.reserve(static_cast<size_t>(months) + 1);
    g.refinanceCost.reserve(static_cast<size_t>(months) + 1);
    for (int64_t m = 0; m <= months; ++m) {
      g.keepCost.push_back(Paid(keepMonthly, m, remaining));
      g.refinanceCost.push_back(
          Checked(upFront + static_cast<long double>(Paid(newMonthly, m, newMonths))));
    }
    g.savingCounted = Checked(static_cast<long double>(g.keepCost.back()) - g.refinanceCost.back());
    g.refinanceCounted = g.savingCounted > 0;
    g.breakEven = BreakEvenKind(g, newMonths);
    g.newAmountMissing =
        a.NewPayment() == 0 && !(ReadBackReal(fields.n_amount, decimalSep).value > 0);
    if (g.newAmountMissing)
      g.remainingBalance =
          BalanceAfter(fields.o_rate, fields.o_canadian, fields.o_term, fields.o_amount,
                       ParseWhole(fields.o_payments_made), decimalSep);
    g.verdict = Verdict(g, decimalSep);
    g.note = Note(g, decimalSep);
    return g;
  } catch (const Failure&) {
    return std::nullopt;
  }
}

} // namespace tarvelo
