// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planfile/planfile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include "files/safefile.h"

namespace tarvelo {

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("PlanFile", text);
}

constexpr const char* kFormat = "tarvelo-plan";

struct KindName {
  PlanEvent::Kind kind;
  const char* name;
};
constexpr KindName kKinds[] = {{PlanEvent::Kind::LumpSum, "lump-sum"},
                               {PlanEvent::Kind::RateChange, "rate-change"},
                               {PlanEvent::Kind::ExtraChange, "extra-change"},
                               {PlanEvent::Kind::PaymentChange, "payment-change"}};

QString IsoText(const Date& d) {
  return QString::fromStdString(d.Iso());
}

// Reading fails by throwing what is wrong, in a sentence of its own.
struct Damage {
  QString what;
};

QJsonValue Field(const QJsonObject& o, const char* key) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined())
    throw Damage{Tr("\"%1\" is missing").arg(QLatin1String(key))};
  return v;
}

double Number(const QJsonObject& o, const char* key) {
  const QJsonValue v = Field(o, key);
  if (!v.isDouble())
    throw Damage{Tr("\"%1\" is not a number").arg(QLatin1String(key))};
  return v.toDouble();
}

QString Text(const QJsonObject& o, const char* key) {
  const QJsonValue v = Field(o, key);
  if (!v.isString())
    throw Damage{Tr("\"%1\" is not text").arg(QLatin1String(key))};
  return v.toString();
}

bool Flag(const QJsonObject& o, const char* key) {
  const QJsonValue v = Field(o, key);
  if (!v.isBool())
    throw Damage{Tr("\"%1\" is not true or false").arg(QLatin1String(key))};
  return v.toBool();
}

QJsonObject Object(const QJsonValue& v, const char* what) {
  if (!v.isObject())
    throw Damage{Tr("%1 is not an object").arg(QLatin1String(what))};
  return v.toObject();
}

Date DateField(const QJsonObject& o, const char* key) {
  const std::optional<Date> d = ParseIsoDate(Text(o, key).toStdString());
  if (!d)
    throw Damage{Tr("\"%1\" is not a date as YYYY-MM-DD").arg(QLatin1String(key))};
  return *d;
}

Plan ReadPlan(const QJsonObject& root) {
  Plan p;
  const QJsonObject loan = Object(Field(root, "loan"), "\"loan\"");
  p.loan.amount = Number(loan, "amount");
  if (loan.contains(QLatin1String("balance")))
    p.loan.balance = Number(loan, "balance");
  p.loan.annualRatePercent = Number(loan, "rate");
  const double term = Number(loan, "termMonths");
  if (!(term >= 0 && term <= kMaxPlanTermMonths && std::floor(term) == term))
    throw Damage{
        Tr("\"termMonths\" is not a whole number of months up to %1").arg(kMaxPlanTermMonths)};
  p.loan.termMonths = static_cast<int32_t>(term);
  p.loan.canadian = Flag(loan, "canadian");
  p.firstPayment = DateField(root, "firstPayment");
  const std::optional<Frequency> f = ParseFrequency(Text(root, "frequency").toStdString());
  if (!f)
    throw Damage{Tr("\"frequency\" is not a payment frequency")};
  p.frequency = *f;
  const std::optional<Rounding> r = ParseRounding(Text(root, "rounding").toStdString());
  if (!r)
    throw Damage{Tr("\"rounding\" is neither \"lender\" nor \"exact\"")};
  p.rounding = *r;
  const QJsonValue events = Field(root, "events");
  if (!events.isArray())
    throw Damage{Tr("\"events\" is not a list")};
  const QJsonArray list = events.toArray();
  if (list.size() > kMaxPlanEvents)
    throw Damage{Tr("more than %1 events").arg(kMaxPlanEvents)};
  for (const QJsonValue& v : list) {
    const QJsonObject o = Object(v, "an event");
    PlanEvent e;
    const QString kind = Text(o, "kind");
    bool known = false;
    for (const KindName& k : kKinds)
      if (kind == QLatin1String(k.name)) {
        e.kind = k.kind;
        known = true;
      }
    if (!known)
      throw Damage{Tr("an event's \"kind\" is not one we know")};
    e.date = DateField(o, "date");
    e.amount = Number(o, e.kind == PlanEvent::Kind::RateChange ? "rate" : "amount");
    if (e.kind == PlanEvent::Kind::LumpSum || e.kind == PlanEvent::Kind::RateChange)
      e.keepPayment = Flag(o, "keepPayment");
    if (e.kind == PlanEvent::Kind::ExtraChange && o.contains(QLatin1String("until")))
      e.until = DateField(o, "until");
    p.events.push_back(e);
  }
  if (const std::optional<std::string> problem = PlanInputProblem(p))
    throw Damage{QString::fromStdString(*problem)};
  return p;
}

} // namespace

QByteArray FormatPlanFile(const Plan& plan) {
  QJsonObject loan;
  loan[QLatin1String("amount")] = plan.loan.amount;
  if (plan.loan.balance)
    loan[QLatin1String("balance")] = *plan.loan.balance;
  loan[QLatin1String("rate")] = plan.loan.annualRatePercent;
  loan[QLatin1String("termMonths")] = plan.loan.termMonths;
  loan[QLatin1String("canadian")] = plan.loan.canadian;
  QJsonArray events;
  for (const PlanEvent& e : plan.events) {
    QJsonObject o;
    for (const KindName& k : kKinds)
      if (k.kind == e.kind)
        o[QLatin1String("kind")] = QLatin1String(k.name);
    o[QLatin1String("date")] = IsoText(e.date);
    o[QLatin1String(e.kind == PlanEvent::Kind::RateChange ? "rate" : "amount")] = e.amount;
    if (e.kind == PlanEvent::Kind::LumpSum || e.kind == PlanEvent::Kind::RateChange)
      o[QLatin1String("keepPayment")] = e.keepPayment;
    if (e.kind == PlanEvent::Kind::ExtraChange && e.until)
      o[QLatin1String("until")] = IsoText(*e.until);
    events.append(o);
  }
  QJsonObject root;
  root[QLatin1String("format")] = QLatin1String(kFormat);
  root[QLatin1String("version")] = kPlanFileVersion;
  root[QLatin1String("loan")] = loan;
  root[QLatin1String("firstPayment")] = IsoText(plan.firstPayment);
  root[QLatin1String("frequency")] =
      QString::fromUtf8(FrequencyName(plan.frequency).data(),
                        static_cast<qsizetype>(FrequencyName(plan.frequency).size()));
  root[QLatin1String("rounding")] =
      QString::fromUtf8(RoundingName(plan.rounding).data(),
                        static_cast<qsizetype>(RoundingName(plan.rounding).size()));
  root[QLatin1String("events")] = events;
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool ParsePlanFile(const QByteArray& bytes, Plan& out, QString* reason) {
  const auto fail = [reason](const QString& why) {
    if (reason)
      *reason = why;
    return false;
  };
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError)
    return fail(Tr("Damaged plan file: %1 at byte %2").arg(error.errorString()).arg(error.offset));
  if (!doc.isObject())
    return fail(Tr("Damaged plan file: not a JSON object"));
  const QJsonObject root = doc.object();
  if (root.value(QLatin1String("format")).toString() != QLatin1String(kFormat))
    return fail(Tr("Damaged plan file: it is not a Loan Tarvelo plan"));
  const QJsonValue version = root.value(QLatin1String("version"));
  if (!version.isDouble() || version.toDouble() < 1 ||
      std::floor(version.toDouble()) != version.toDouble())
    return fail(Tr("Damaged plan file: \"version\" is not a version number"));
  if (version.toDouble() > kPlanFileVersion)
    return fail(
        Tr("The plan file was made by a newer version of Loan Tarvelo (plan file version %1; this "
           "version reads version %2)")
            .arg(version.toDouble())
            .arg(kPlanFileVersion));
  try {
    out = ReadPlan(root);
  } catch (const Damage& d) {
    return fail(Tr("Damaged plan file: %1").arg(d.what));
  }
  return true;
}

bool ReadPlanFile(const QString& path, Plan& out, QString* reason) {
  QByteArray data;
  if (!ReadRegularFile(path, kMaxPlanFileBytes, data, reason))
    return false;
  return ParsePlanFile(data, out, reason);
}

bool WritePlanFile(const QString& path, const Plan& plan, QString* reason) {
  if (const std::optional<std::string> problem = PlanInputProblem(plan)) {
    if (reason)
      *reason = QString::fromStdString(*problem);
    return false;
  }
  return WriteFileAtomically(path, FormatPlanFile(plan), reason);
}

} // namespace tarvelo
