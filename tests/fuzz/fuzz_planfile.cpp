// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plan-file reader, then everything a read file is used for: any bytes
// are refused or give a document that saves to bytes reading back the same;
// each of its scenarios is worked out or refused, every schedule within the
// plan's bounds; and the comparison holds a column per scenario.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <variant>

#include <QByteArray>

#include "planfile/planfile.h"

using namespace tarvelo;

namespace {

void Check(bool holds) {
  if (!holds)
    __builtin_trap();
}

void CheckRun(const Plan& plan, const PlanResult& run) {
  Check(run.payments == int32_t(run.rows.size()));
  Check(run.rows.size() <= size_t(kMaxPlanRows));
  Date last = plan.firstPayment;
  for (const PlanRow& row : run.rows) {
    Check(!(row.date < last));
    last = row.date;
    Check(std::isfinite(row.balance) && row.balance >= 0);
    Check(std::isfinite(row.interest) && std::isfinite(row.payment));
  }
  Check(std::isfinite(run.totalPaid) && std::isfinite(run.totalInterest));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  PlanDocument document;
  if (!ParsePlanFile(bytes, document))
    return 0;
  const QByteArray saved = FormatPlanFile(document);
  PlanDocument again;
  Check(ParsePlanFile(saved, again));
  Check(FormatPlanFile(again) == saved);

  for (int k = 0; k < int(document.Scenarios().size()); ++k) {
    PlanDocument one = document;
    Check(!one.Choose(k));
    const auto worked = one.Work();
    if (const auto* w = std::get_if<PlanDocument::Worked>(&worked)) {
      CheckRun(one.Current().plan, w->run);
      Check(w->mi.perRow.size() <= w->run.rows.size());
      Check(w->costColumns.empty() || w->costColumns.size() == w->run.rows.size());
    }
  }
  const auto compared = document.Compare();
  if (const auto* c = std::get_if<Comparison>(&compared)) {
    Check(c->scenarios.size() == document.Scenarios().size());
    Check(c->cheapest.size() == c->horizons.size());
    for (int cheapest : c->cheapest)
      Check(cheapest >= 0 && cheapest < int(c->scenarios.size()));
    for (const ScenarioFigures& f : c->scenarios)
      Check(f.costIfKept.size() == c->horizons.size());
  }
  return 0;
}
