// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "calc/costs.h"
#include "calc/plan.h"
#include "print/figuretext.h"
#include "print/sheets.h"

class QPagedPaintDevice;

namespace tarvelo {

// The lines that head a printed plan: the loan, the first payment, the
// frequency, the rounding, then one line per event.
QStringList PlanInputLines(const Plan& plan, const FigureText& text = {});

// What a plan comes to, in sentences: the payment and each change of it, the
// payoff and the interest against the plain loan, what the events save or
// cost, and where mortgage insurance (`mi`) ends.
QStringList PlanAnswerLines(const PlanResult& result, const MiSchedule& mi,
                            const FigureText& text = {});

// Draws a plan's dated schedule on `device` (a printer or a PDF writer that is
// not painting yet): the answer (PlanAnswerLines), its inputs and events at
// the top of the first page, the column headings at the top of every page,
// one line per payment and a subtotal line after each year. Throws Failure
// when the device cannot be painted on. `progress` is told of every page
// begun; when it returns false the drawing stops and false is returned.
bool PrintPlanSheet(QPagedPaintDevice& device, const Plan& plan, const PlanResult& result,
                    const MiSchedule& mi, const SheetProgress& progress = {},
                    const FigureText& text = {});

} // namespace tarvelo
