// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scripted/armescrow.h"

#include <QStringList>

#include <algorithm>

#include "calc/failure.h"
#include "import/importer.h"

namespace tarvelo {
namespace {

QString Quoted(const QString& text) {
  return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// A rate as a plain number with '.' and up to eight decimals, to rate units
// exactly; nothing when it is not one or above 100.
std::optional<int64_t> Rate(const QString& text) {
  const qsizetype dot = text.indexOf(u'.');
  const QString whole = dot < 0 ? text : text.left(dot),
                frac = dot < 0 ? QString() : text.mid(dot + 1);
  const auto digits = [](const QString& t) {
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  };
  if (whole.isEmpty() || whole.size() > 3 || frac.size() > 8 || !digits(whole) || !digits(frac))
    return std::nullopt;
  const int64_t units = whole.toLongLong() * kRateUnitsPerPercent +
                        (frac.isEmpty() ? 0 : frac.leftJustified(8, u'0').toLongLong());
  return units <= 100 * kRateUnitsPerPercent ? std::optional<int64_t>(units) : std::nullopt;
}

std::optional<int32_t> Months(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok && value >= 1 && value <= kMaxPlanTermMonths && !text.startsWith(u'+')
             ? std::optional<int32_t>(value)
             : std::nullopt;
}

// Sets one term; an error text or nothing.
std::optional<QString> SetTerm(ArmEscrowState& s, const QString& argument) {
  const qsizetype equals = argument.indexOf(u'=');
  if (equals < 0)
    return Quoted(argument) + QStringLiteral(" is not KEY=VALUE");
  const QString key = argument.left(equals), value = argument.mid(equals + 1);
  const QString bad = Quoted(argument) + QStringLiteral(" has no ");
  if (key == u"margin" || key == u"floor" || key == u"index") {
    const std::optional<int64_t> rate = Rate(value);
    if (!rate)
      return bad + QStringLiteral("rate from 0 to 100 after '='");
    (key == u"margin"  ? s.terms.margin
     : key == u"floor" ? s.terms.floor
                       : s.index.emplace()) = *rate;
  } else if (key == u"first-change" || key == u"every") {
    const std::optional<int32_t> months = Months(value);
    if (!months)
      return bad + QStringLiteral("whole number of months from 1 to 12000 after '='");
    (key == u"every" ? s.terms.everyMonths : s.terms.firstChangeMonths) = *months;
  } else if (key == u"caps") {
    const QStringList caps = value.split(u'/');
    std::vector<int64_t> rates;
    for (const QString& c : caps)
      if (const std::optional<int64_t> rate = Rate(c))
        rates.push_back(*rate);
    if (caps.size() != 3 || rates.size() != 3)
      return bad + QStringLiteral("initial/periodic/lifetime caps after '=' (0 for none)");
    s.terms.initialCap = rates[0];
    s.terms.periodicCap = rates[1];
    s.terms.lifetimeCap = rates[2];
  } else if (key == u"rounding") {
    const QStringList parts = value.split(u'/');
    const QStringList rules = {QStringLiteral("nearest"), QStringLiteral("up"),
                               QStringLiteral("down")};
    const std::optional<int64_t> step =
        parts.size() == 2 ? Rate(parts[1]) : std::optional<int64_t>(kRateUnitsPerPercent / 8);
    if (parts.size() > 2 || !rules.contains(parts[0]) || !step)
      return bad + QStringLiteral("nearest, up or down, and /STEP if not 0.125, after '='");
    s.terms.round = static_cast<ArmTerms::Round>(rules.indexOf(parts[0]));
    s.terms.step = *step;
  } else {
    return QStringLiteral("unknown term ") + Quoted(key) +
           QStringLiteral(" (margin, index, first-change, every, caps, floor, rounding)");
  }
  return std::nullopt;
}

// DATE=VALUE[:NAME]: the date and the two texts, or nothing.
std::optional<std::pair<Date, QStringList>> DatedValue(const QString& argument) {
  const qsizetype equals = argument.indexOf(u'=');
  const std::optional<Date> date =
      equals < 0 ? std::nullopt : ParseIsoDate(argument.left(equals).toStdString());
  if (!date)
    return std::nullopt;
  const QString rest = argument.mid(equals + 1);
  const qsizetype colon = rest.indexOf(u':');
  return std::pair{*date, colon < 0 ? QStringList{rest}
                                    : QStringList{rest.left(colon), rest.mid(colon + 1)}};
}

std::optional<QString> AddPathPoint(ArmEscrowState& s, const QString& argument) {
  const auto point = DatedValue(argument);
  const std::optional<int64_t> rate =
      point && point->second.size() == 1 ? Rate(point->second[0]) : std::nullopt;
  if (!rate)
    return Quoted(argument) + QStringLiteral(" is not DATE=INDEX (a rate from 0 to 100)");
  if (!s.path.empty() && !(s.path.back().date < point->first))
    return Quoted(argument) + QStringLiteral(" is not after the index value before it");
  s.path.push_back({point->first, *rate});
  return std::nullopt;
}

std::optional<QString> AddBill(ArmEscrowState& s, const QString& argument) {
  const auto bill = DatedValue(argument);
  const std::optional<int64_t> cents = bill ? ParseImportAmount(bill->second[0]) : std::nullopt;
  if (!cents || *cents < 0 || bill->second[0].contains(u',') || bill->second[0].startsWith(u'+'))
    return Quoted(argument) +
           QStringLiteral(" is not DATE=AMOUNT[:NAME] (a plain amount with '.')");
  if (s.bills.size() >= static_cast<size_t>(kMaxEscrowBills))
    return QStringLiteral("at most 1000 escrow bills");
  s.bills.push_back({bill->first, *cents, bill->second.value(1).toStdString()});
  return std::nullopt;
}

QString Money(int64_t cents) {
  const int64_t a = cents < 0 ? -cents : cents;
  return QStringLiteral("%1%2.%3")
      .arg(cents < 0 ? QStringLiteral("-") : QString())
      .arg(a / 100)
      .arg(a % 100, 2, 10, QLatin1Char('0'));
}

void ApplyArm(Plan& plan, const ArmEscrowState& s) {
  if (!s.worstCase && s.path.empty() && !s.index)
    return;
  std::vector<IndexValue> path = s.path;
  if (!s.worstCase && s.index)
    path.insert(path.begin(), {Date{1, 1, 1}, *s.index});
  plan = WithArm(plan, ArmRates(plan, s.terms, s.worstCase ? std::vector<IndexValue>{} : path));
}

} // namespace

bool IsArmEscrowStep(StepKind kind) {
  return kind >= StepKind::PlanArm && kind <= StepKind::EscrowAnalysis;
}

std::optional<QString> ArmEscrowArgumentError(StepKind kind, const QString& argument) {
  ArmEscrowState scratch;
  if (kind == StepKind::PlanArm)
    return SetTerm(scratch, argument);
  if (kind == StepKind::PlanArmPath)
    return AddPathPoint(scratch, argument);
  if (kind == StepKind::EscrowBill)
    return AddBill(scratch, argument);
  return std::nullopt;
}

void RunArmEscrowStep(Plan& plan, ArmEscrowState& s, const Step& step, std::ostream& out,
                      std::ostream& err) {
  const auto tell = [&](const QString& what) {
    err << "tarvelo: " << what.toStdString() << std::endl;
  };
  std::optional<QString> error;
  try {
    switch (step.kind) {
    case StepKind::PlanArm:
      error = SetTerm(s, step.value);
      break;
    case StepKind::PlanArmPath:
      error = AddPathPoint(s, step.value);
      break;
    case StepKind::PlanArmWorstCase:
      s.worstCase = true;
      break;
    case StepKind::EscrowBill:
      error = AddBill(s, step.value);
      break;
    case StepKind::EscrowSettlement:
      s.settlement = ParseIsoDate(step.value.toStdString());
      break;
    case StepKind::EscrowAnalysis: {
      // Settlement: as given, else the book's note date, else the day before
      // the plan's first payment.
      EscrowInput in{s.bills,
                     s.settlement.value_or(s.noteDate.value_or(plan.firstPayment.AddDays(-1))),
                     plan.firstPayment, s.cushionMonths};
      EscrowAnalysis a = AnalyseEscrow(in);
      // At settlement the account is funded with what it needs.
      in.currentBalance = a.initialBalance;
      a = AnalyseEscrow(in);
      out << "deposit=" << Money(a.deposit).toStdString()
          << "\ninitial_balance=" << Money(a.initialBalance).toStdString()
          << "\nlowest=" << Money(a.lowest).toStdString() << "\nlowest_month="
          << QStringLiteral("%1-%2")
                 .arg(a.lowestYear, 4, 10, QLatin1Char('0'))
                 .arg(a.lowestMonth, 2, 10, QLatin1Char('0'))
                 .toStdString()
          << "\nshortage=" << Money(a.shortage).toStdString()
          << "\nsurplus=" << Money(a.surplus).toStdString()
          << "\nnew_deposit=" << Money(a.newDeposit).toStdString() << "\n";
      return;
    }
    default:
      return;
    }
    if (!error && step.kind != StepKind::EscrowBill && step.kind != StepKind::EscrowSettlement)
      ApplyArm(plan, s);
  } catch (const Failure& failure) {
    error = QString::fromStdString(failure.what());
  }
  if (error)
    tell(*error);
}

} // namespace tarvelo
