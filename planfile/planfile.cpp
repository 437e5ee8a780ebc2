// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planfile/planfile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include "calc/limits.h"
#include "files/safefile.h"

namespace tarvelo {

namespace {

// Saves and loads plan documents as indented JSON. Reading checks "format" and "version" and then
// hands off to ReadDocument, which reads through ReadPlan and ReadCosts. Any fault there is thrown
// as a Damage sentence, and ParsePlanFile turns it into `reason`. Writing runs the other way:
// PlanObject and CostsObject build each scenario, and WritePlanFile first asks PlanInputProblem
// about every plan, so a file that would not load is never written.
QString Tr(const char* text) {
  return QCoreApplication::translate("PlanFile", text);
}

// Written by both formatters and required by ParsePlanFile before any other field is read.
constexpr const char* kFormat = "tarvelo-plan";

struct KindName {
  PlanEvent::Kind kind;
  const char* name;
};
// One table serves both directions: ReadPlan looks kinds up by name and PlanObject looks names up
// by kind, so a kind added here is both saved and read.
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

// Separates a missing key from a key of the wrong type, so each gets its own sentence.
QJsonValue Field(const QJsonObject& o, const char* key) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined())
    throw Damage{Tr("\"%1\" is missing").arg(QLatin1String(key))};
  return v;
}

// Any JSON number passes here, whole or not; whole-number checks are left to the callers.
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

// The value must be text first, so a number gives "is not text" rather than the date sentence.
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
  // The balance is optional; when it is absent, p.loan.balance stays unset.
  if (loan.contains(QLatin1String("balance")))
    p.loan.balance = Number(loan, "balance");
  p.loan.annualRatePercent = Number(loan, "rate");
  const double term = Number(loan, "termMonths");
  // Written as a negation so that any value the comparisons cannot order also fails. For example
  // 359.5 fails the floor test, and 360 passes when it is within kMaxPlanTermMonths.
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
  // The count is checked before any event is read, so an overlong list is refused whole.
  if (list.size() > kMaxPlanEvents)
    throw Damage{Tr("more than %1 events").arg(kMaxPlanEvents)};
  for (const QJsonValue& v : list) {
    const QJsonObject o = Object(v, "an event");
    PlanEvent e;
    const QString kind = Text(o, "kind");
    bool known = false;
    // Names in kKinds are distinct, so at most one entry matches even though the loop does not
    // stop early.
    for (const KindName& k : kKinds)
      if (kind == QLatin1String(k.name)) {
        e.kind = k.kind;
        known = true;
      }
    if (!known)
      throw Damage{Tr("an event's \"kind\" is not one we know")};
    e.date = DateField(o, "date");
    // A rate change stores its figure under "rate" and every other kind under "amount", the same
    // as PlanObject writes.
    e.amount = Number(o, e.kind == PlanEvent::Kind::RateChange ? "rate" : "amount");
    // Only these two kinds need "keepPayment"; for any other kind it is neither required nor read.
    if (e.kind == PlanEvent::Kind::LumpSum || e.kind == PlanEvent::Kind::RateChange)
      e.keepPayment = Flag(o, "keepPayment");
    // An "until" on any kind but extra-change is ignored.
    if (e.kind == PlanEvent::Kind::ExtraChange && o.contains(QLatin1String("until")))
      e.until = DateField(o, "until");
    p.events.push_back(e);
  }
  // Once the fields are read one by one, the whole plan must still pass PlanInputProblem, whose
  // sentence becomes the damage text.
  if (const std::optional<Fault> problem = PlanInputProblem(p))
    throw Damage{QString::fromStdString(Sentence(*problem))};
  return p;
}

// Costs by their scripted keys; a key missing is a cost not given, so that a
// cost added later leaves older files readable.
ScenarioCosts ReadCosts(const QJsonObject& o) {
  // Values are set on a default Scenario through the same setters as the scripted keys, so absent
  // keys keep their defaults; only the costs are returned.
  Scenario s;
  for (const FieldRule& rule : CostFieldRules()) {
    const QLatin1String key(rule.key.data(), qsizetype(rule.key.size()));
    if (!o.contains(key))
      continue;
    const double v = Number(o, key.data());
    // SetField returns true when it refuses the value, which makes the file damaged.
    if (SetField(s, rule.field, v))
      throw Damage{Tr("\"%1\" is out of range").arg(key)};
  }
  for (const WordRule& rule : CostWordRules()) {
    const QLatin1String key(rule.key.data(), qsizetype(rule.key.size()));
    // The same holds for SetWord: a true result means the word was refused.
    if (o.contains(key) && SetWord(s, rule.field, Text(o, key.data()).toStdString()))
      throw Damage{Tr("\"%1\" is not one the program takes").arg(key)};
  }
  if (o.contains(QLatin1String("mi-ends"))) {
    const QJsonValue v = o.value(QLatin1String("mi-ends"));
    std::optional<MiEnd> end;
    // A whole number from 0 to kMaxPlanRows means "after that many payments".
    if (v.isDouble() && v.toDouble() >= 0 && v.toDouble() <= kMaxPlanRows &&
        std::floor(v.toDouble()) == v.toDouble())
      end = MiEnd{MiEnd::AfterPayments, int32_t(v.toDouble())};
    else if (v.isString())
      end = ParseMiEnd(v.toString().toStdString());
    // A text naming a payment count is refused, so that each setting has exactly one form on disk:
    // CostsObject writes counts as numbers.
    if (end && v.isString() && end->kind == MiEnd::AfterPayments)
      end.reset(); // a count is saved as a number
    if (!end)
      throw Damage{Tr("\"mi-ends\" is not 78, 80, never or a number of payments")};
    s.costs.owning.miEnds = *end;
  }
  return s.costs;
}

QJsonObject CostsObject(const Scenario& s) {
  QJsonObject o;
  // Only the fields that FieldValue reports are written, so absent costs stay absent and read back
  // as not given.
  for (const FieldRule& rule : CostFieldRules())
    if (const std::optional<double> v = FieldValue(s, rule.field))
      o[QLatin1String(rule.key.data(), qsizetype(rule.key.size()))] = *v;
  for (const WordRule& rule : CostWordRules())
    if (const std::optional<std::string> word = WordValue(s, rule.field))
      o[QLatin1String(rule.key.data(), qsizetype(rule.key.size()))] = QString::fromStdString(*word);
  const MiEnd& end = s.costs.owning.miEnds;
  switch (end.kind) {
  case MiEnd::Automatic78:
    o[QLatin1String("mi-ends")] = QLatin1String("78");
    break;
  case MiEnd::Request80:
    o[QLatin1String("mi-ends")] = QLatin1String("80");
    break;
  case MiEnd::Never:
    o[QLatin1String("mi-ends")] = QLatin1String("never");
    break;
  // Written as a number, the one form ReadCosts accepts for a count.
  case MiEnd::AfterPayments:
    o[QLatin1String("mi-ends")] = end.payments;
    break;
  }
  return o;
}

// Version 1 holds one plan; version 2 every scenario, the one shown and the
// years picked.
PlanDocument ReadDocument(const QJsonObject& root, int version) {
  // A version-1 file has its plan fields at the top level and no scenario list.
  if (version == 1)
    return PlanDocument(ReadPlan(root));
  const QJsonValue list = Field(root, "scenarios");
  // Between 1 and kMaxScenarios scenarios are needed.
  if (!list.isArray() || list.toArray().isEmpty() || list.toArray().size() > kMaxScenarios)
    throw Damage{Tr("\"scenarios\" is not a list of 1 to %1").arg(kMaxScenarios)};
  std::vector<Scenario> scenarios;
  for (const QJsonValue& v : list.toArray()) {
    const QJsonObject o = Object(v, "a scenario");
    Scenario s;
    s.name = Text(o, "name").toStdString();
    if (!IsScenarioName(s.name))
      throw Damage{Tr("a scenario's \"name\" is not 1 to 40 letters, digits, '-' or '_'")};
    // Each scenario object holds its plan fields beside "name" and "costs", so ReadPlan reads it
    // like a version-1 root.
    s.plan = ReadPlan(o);
    s.costs = ReadCosts(Object(Field(o, "costs"), "\"costs\""));
    scenarios.push_back(std::move(s));
  }
  const double shown = Number(root, "shown");
  std::optional<int> horizon;
  if (root.contains(QLatin1String("horizonYears"))) {
    const double years = Number(root, "horizonYears");
    if (!(years >= kMinHorizonYears && years <= kMaxHorizonYears && std::floor(years) == years))
      throw Damage{Tr("\"horizonYears\" is not a whole number from %1 to %2")
                       .arg(kMinHorizonYears)
                       .arg(kMaxHorizonYears)};
    horizon = int(years);
  }
  // "shown" is checked only once the number of scenarios is known; with 3 scenarios, only 0, 1 and
  // 2 pass.
  if (!(shown >= 0 && shown < double(scenarios.size()) && std::floor(shown) == shown))
    throw Damage{Tr("\"shown\" is not the number of a scenario")};
  // An empty result from Make is reported as two scenarios sharing a name.
  std::optional<PlanDocument> document =
      PlanDocument::Make(std::move(scenarios), int(shown), horizon);
  if (!document)
    throw Damage{Tr("two scenarios have one name")};
  return std::move(*document);
}

// Mirrors ReadPlan key for key, so any object written here reads back.
QJsonObject PlanObject(const Plan& plan) {
  QJsonObject loan;
  loan[QLatin1String("amount")] = plan.loan.amount;
  // The key is written only when a balance is set, matching ReadPlan's optional read.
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
    // "until" is written only for an extra change that has an end date.
    if (e.kind == PlanEvent::Kind::ExtraChange && e.until)
      o[QLatin1String("until")] = IsoText(*e.until);
    events.append(o);
  }
  // Uses the view's explicit length because a string_view need not end in a null.
  const auto text = [](std::string_view name) {
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
  };
  QJsonObject o;
  o[QLatin1String("loan")] = loan;
  o[QLatin1String("firstPayment")] = IsoText(plan.firstPayment);
  o[QLatin1String("frequency")] = text(FrequencyName(plan.frequency));
  o[QLatin1String("rounding")] = text(RoundingName(plan.rounding));
  o[QLatin1String("events")] = events;
  return o;
}

// Gives the sentence for the first scenario, in document order, whose plan PlanInputProblem
// refuses.
std::optional<QString> DocumentProblem(const PlanDocument& document) {
  for (const Scenario& s : document.Scenarios())
    if (const std::optional<Fault> problem = PlanInputProblem(s.plan))
      return QString::fromStdString(Sentence(*problem));
  return std::nullopt;
}

} // namespace

QByteArray FormatPlanFile(const PlanDocument& document) {
  QJsonArray scenarios;
  for (const Scenario& s : document.Scenarios()) {
    QJsonObject o = PlanObject(s.plan);
    o[QLatin1String("name")] = QString::fromStdString(s.name);
    o[QLatin1String("costs")] = CostsObject(s);
    scenarios.append(o);
  }
  QJsonObject root;
  root[QLatin1String("format")] = QLatin1String(kFormat);
  root[QLatin1String("version")] = kPlanFileVersion;
  root[QLatin1String("scenarios")] = scenarios;
  root[QLatin1String("shown")] = document.CurrentIndex();
  // Omitted when no horizon is picked, which ReadDocument reads back as none.
  if (const std::optional<int> years = document.HorizonYears())
    root[QLatin1String("horizonYears")] = *years;
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Writes the version-1 layout, with the plan's fields at the top and no name, costs or "shown".
QByteArray FormatSinglePlan(const Plan& plan) {
  QJsonObject root = PlanObject(plan);
  root[QLatin1String("format")] = QLatin1String(kFormat);
  root[QLatin1String("version")] = 1;
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool ParsePlanFile(const QByteArray& bytes, PlanDocument& out, QString* reason, int* versionRead) {
  // Stores the reason only when a pointer was given, and always gives false.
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
  // A missing or non-text "format" fails this test, just as a different name does.
  if (root.value(QLatin1String("format")).toString() != QLatin1String(kFormat))
    return fail(Tr("Damaged plan file: it is not a Loan Tarvelo plan"));
  const QJsonValue version = root.value(QLatin1String("version"));
  if (!version.isDouble() || version.toDouble() < 1 ||
      std::floor(version.toDouble()) != version.toDouble())
    return fail(Tr("Damaged plan file: \"version\" is not a version number"));
  // A newer version is refused apart from damage, so the message can tell the user to upgrade
  // rather than report a broken file.
  if (version.toDouble() > kPlanFileVersion)
    return fail(
        Tr("The plan file was made by a newer version of Loan Tarvelo (plan file version %1; this "
           "version reads version %2)")
            .arg(version.toDouble())
            .arg(kPlanFileVersion));
  // `out` is assigned only after ReadDocument returns, so any Damage leaves it as it was;
  // `versionRead` is likewise set only on success.
  try {
    out = ReadDocument(root, int(version.toDouble()));
    if (versionRead)
      *versionRead = int(version.toDouble());
  } catch (const Damage& d) {
    return fail(Tr("Damaged plan file: %1").arg(d.what));
  }
  return true;
}

bool ReadPlanFile(const QString& path, PlanDocument& out, QString* reason, int* version) {
  QByteArray data;
  // The size limit and the regular-file check happen before any parsing; that read's own reason
  // passes through.
  if (!ReadRegularFile(path, kMaxPlanFileBytes, data, reason))
    return false;
  return ParsePlanFile(data, out, reason, version);
}

bool WritePlanFile(const QString& path, const PlanDocument& document, QString* reason) {
  // The check comes before writing, so a refused document never touches the file on disk.
  if (const std::optional<QString> problem = DocumentProblem(document)) {
    if (reason)
      *reason = *problem;
    return false;
  }
  return WriteFileAtomically(path, FormatPlanFile(document), reason);
}

} // namespace tarvelo
