// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/comparecsv.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "calc/format.h"
#include "report/csv.h"

namespace tarvelo {

namespace {

// The shortest text that reads back as `value`: "5.5", "6".
std::string Number(double value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string Percent(double value) {
  return FormatReal("%0.3f", value);
}

std::string MiEndText(const MiEnd& end) {
  switch (end.kind) {
  case MiEnd::Automatic78:
    return "78";
  case MiEnd::Request80:
    return "80";
  case MiEnd::Never:
    return "never";
  case MiEnd::AfterPayments:
    break;
  }
  return "after " + std::to_string(end.payments) + " payments";
}

} // namespace

std::string EventText(const PlanEvent& e) {
  const std::string date = e.date.Iso() + ": ";
  switch (e.kind) {
  case PlanEvent::Kind::LumpSum:
    return date + "lump sum " + PlanMoney(e.amount) +
           (e.keepPayment ? ", payment kept" : ", payment lowered");
  case PlanEvent::Kind::RateChange:
    return date + "rate " + Number(e.amount) +
           (e.keepPayment ? "%, payment kept" : "%, payment recomputed");
  case PlanEvent::Kind::ExtraChange:
    return date + "extra " + PlanMoney(e.amount) + " per payment" +
           (e.until ? " until " + e.until->Iso() : std::string());
  case PlanEvent::Kind::PaymentChange:
    return date + "payment " + PlanMoney(e.amount);
  }
  return date;
}

std::string CompareCsv(const std::vector<Scenario>& scenarios, const Comparison& c) {
  std::string out;
  const size_t n = std::min(scenarios.size(), c.scenarios.size());
  // One line: the item, then a cell per scenario.
  const auto line = [&](const std::string& item, const std::function<std::string(size_t)>& cell) {
    out += CsvField(item);
    for (size_t k = 0; k < n; ++k)
      out.append(",").append(CsvField(cell(k)));
    out += "\r\n";
  };
  const auto money = [](double v) { return PlanMoney(v); };
  line("Scenario", [&](size_t k) { return scenarios[k].name; });

  const auto plan = [&](size_t k) -> const Plan& { return scenarios[k].plan; };
  const auto up = [&](size_t k) -> const UpfrontCosts& { return scenarios[k].costs.upfront; };
  const auto own = [&](size_t k) -> const OwnershipCosts& { return scenarios[k].costs.owning; };
  line("Loan amount", [&](size_t k) { return money(plan(k).loan.amount); });
  line("Balance", [&](size_t k) { return money(plan(k).loan.StartBalance()); });
  line("Rate (%)", [&](size_t k) { return Number(plan(k).loan.annualRatePercent); });
  line("Term (months)", [&](size_t k) { return std::to_string(plan(k).loan.termMonths); });
  line("Compounding",
       [&](size_t k) { return std::string(plan(k).loan.canadian ? "semi-annual" : "monthly"); });
  line("First payment", [&](size_t k) { return plan(k).firstPayment.Iso(); });
  line("Frequency", [&](size_t k) { return std::string(FrequencyName(plan(k).frequency)); });
  line("Rounding", [&](size_t k) { return std::string(RoundingName(plan(k).rounding)); });
  line("Events", [&](size_t k) {
    std::string text;
    for (const PlanEvent& e : plan(k).events)
      text.append(text.empty() ? "" : "; ").append(EventText(e));
    return text;
  });
  line("Points (%)", [&](size_t k) { return Percent(up(k).pointsPercent); });
  line("Prepaid finance charges", [&](size_t k) { return money(up(k).prepaid); });
  line("Prepaid interest", [&](size_t k) { return money(up(k).prepaidInterest); });
  line("Other closing costs", [&](size_t k) { return money(up(k).other); });
  line("Property tax a year", [&](size_t k) { return money(own(k).taxPerYear); });
  line("Home insurance a year", [&](size_t k) { return money(own(k).insurancePerYear); });
  line("HOA dues a month", [&](size_t k) { return money(own(k).hoaPerMonth); });
  line("Mortgage insurance a month", [&](size_t k) { return money(own(k).miPerMonth); });
  line("Mortgage insurance (% a year)", [&](size_t k) { return Percent(own(k).miRatePercent); });
  line("Home price",
       [&](size_t k) { return own(k).homePrice ? money(*own(k).homePrice) : std::string(); });
  line("Mortgage insurance ends", [&](size_t k) { return MiEndText(own(k).miEnds); });

  for (const CompareLine& figure : CompareLines(c))
    line(figure.PlainLabel(c), [&](size_t k) {
      const std::optional<FigureValue> value = figure.Value(c, k);
      return value ? PlainFigure(figure.figure->unit, *value) : std::string();
    });
  for (size_t h = 0; h < c.horizons.size() && h < c.cheapest.size(); ++h)
    line("Cheapest if kept " + std::to_string(c.horizons[h]) + " years",
         [&](size_t k) { return std::string(size_t(c.cheapest[h]) == k ? "yes" : ""); });
  return out;
}

} // namespace tarvelo
