// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookargs.h"

#include <algorithm>
#include <string>

#include "calc/failure.h"

namespace tarvelo {

namespace {

// Every fault in an argument ends the scripted step with a Failure carrying one sentence; no
// parser here returns a partly filled result.
[[noreturn]] void Fail(const std::string& message) {
  throw Failure(message);
}

// The single quotes keep an empty or space-padded value visible in the sentence, e.g. an empty key
// shows as ''.
std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

Date DateOf(std::string_view text) {
  const std::optional<Date> d = ParseIsoDate(text);
  if (!d)
    Fail(Quoted(text) + " is not a date YYYY-MM-DD");
  return *d;
}

// Whatever ParseCents refuses fails with this sentence; the range and decimals it names are not
// checked here but left to ParseCents.
Cents MoneyOf(std::string_view text) {
  const std::optional<Cents> c = ParseCents(text);
  if (!c)
    Fail(Quoted(text) +
         " is not an amount from 0 to 1000000000000 with '.' and at most two decimals");
  return *c;
}

// Splits "a:b:c" at the colons.
std::vector<std::string_view> Parts(std::string_view text) {
  std::vector<std::string_view> parts;
  // Each colon ends one part, so "a::b" gives "a", "", "b" and a text without colons gives itself;
  // the result always holds at least one part, which lets callers read parts[0] unchecked.
  for (size_t colon; (colon = text.find(':')) != std::string_view::npos;) {
    parts.push_back(text.substr(0, colon));
    text.remove_prefix(colon + 1);
  }
  parts.push_back(text);
  return parts;
}

// "KEY=VALUE" into its two halves.
std::pair<std::string_view, std::string_view> KeyValue(std::string_view text) {
  // Only the first '=' splits, so a value may itself hold '='; an empty key is refused, while an
  // empty value passes on to the value's own parser.
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0)
    Fail(Quoted(text) + " is not KEY=VALUE");
  return {text.substr(0, equals), text.substr(equals + 1)};
}

// The "DATE=AMOUNT" head of a payment or a recast, and its "key=amount" options.
struct Dated {
  Date date;
  Cents amount = 0;
  std::vector<std::pair<std::string_view, Cents>> options;
};

// Example: "2024-03-01=1500.00:extra=200" gives the date, 150000 cents and one option ("extra",
// 20000). Keys outside `keys` fail, each key at most once, options kept in the text's order; the
// option keys are views into `text`, so a Dated must not outlive it.
Dated ParseDated(std::string_view text, std::initializer_list<std::string_view> keys) {
  const std::vector<std::string_view> parts = Parts(text);
  const auto [date, amount] = KeyValue(parts[0]);
  Dated d{DateOf(date), MoneyOf(amount), {}};
  for (size_t i = 1; i < parts.size(); ++i) {
    const auto [key, value] = KeyValue(parts[i]);
    bool known = false;
    for (std::string_view k : keys)
      known = known || k == key;
    if (!known)
      Fail(Quoted(key) + " is not one of the keys here");
    for (const auto& [seen, ignored] : d.options)
      if (seen == key)
        Fail(Quoted(key) + " is given twice");
    d.options.emplace_back(key, MoneyOf(value));
  }
  return d;
}

} // namespace

// Each call sets one term and a later call for the same key overwrites it; first-due sets the
// plan's first payment date rather than a field of the contract itself.
void SetBookTerm(Contract& c, std::string_view text) {
  const auto [key, value] = KeyValue(text);
  if (key == "note-date") {
    c.noteDate = DateOf(value);
  } else if (key == "first-due") {
    c.plan.firstPayment = DateOf(value);
  } else if (key == "accrual") {
    const std::optional<Accrual> a = ParseAccrual(value);
    if (!a)
      Fail(Quoted(value) + " is not one of 30/360, actual/365, actual/360, actual/actual");
    c.accrual = *a;
  } else if (key == "grace") {
    // Only one or two digits reach stoi, so it cannot throw or overflow: "7" gives 7, "99" is
    // parsed and then refused as above the most, and "+5", " 5" or "100" stay -1 and fail.
    int days = -1;
    if (value.size() >= 1 && value.size() <= 2 &&
        value.find_first_not_of("0123456789") == std::string_view::npos)
      days = std::stoi(std::string(value));
    if (days < 0 || days > kMaxGraceDays)
      Fail(Quoted(value) + " is not a whole number of days from 0 to " +
           std::to_string(kMaxGraceDays));
    c.graceDays = days;
  } else if (key == "order") {
    const std::optional<PartOrder> order = ParsePartOrder(value);
    if (!order)
      Fail(Quoted(value) + " does not name interest, principal, escrow and fees once each");
    c.order = *order;
  } else if (key == "cushion") {
    // Only a single digit is accepted, so this bound holds only while kMaxCushionMonths is below
    // 10.
    if (value.size() != 1 || value[0] < '0' || value[0] > '0' + kMaxCushionMonths)
      Fail(Quoted(value) + " is not a whole number of months from 0 to " +
           std::to_string(kMaxCushionMonths));
    c.cushionMonths = value[0] - '0';
  } else if (key == "escrow") {
    c.escrowDue = MoneyOf(value);
  } else if (key == "late-fee") {
    c.lateFee = MoneyOf(value);
  } else {
    Fail(Quoted(key) +
         " is not one of note-date, first-due, accrual, grace, order, escrow, late-fee, cushion");
  }
}

// All entries share the date, with the installment part first and the options in the text's order;
// zero parts are dropped, so "2024-03-01=0:escrow=300" gives one Escrow entry. Ids stay 0 for
// Book::Add to assign.
std::vector<Entry> ParsePayment(std::string_view text) {
  const Dated d = ParseDated(text, {"extra", "escrow", "fee"});
  std::vector<Entry> entries;
  Entry regular;
  regular.date = d.date;
  regular.amount = d.amount;
  if (d.amount > 0)
    entries.push_back(regular);
  for (const auto& [key, amount] : d.options) {
    Entry e = regular;
    e.amount = amount;
    // Any key other than extra or escrow can only be fee, since ParseDated refused the rest.
    e.kind = key == "extra"    ? Entry::Kind::Extra
             : key == "escrow" ? Entry::Kind::Escrow
                               : Entry::Kind::Fee;
    if (amount > 0)
      entries.push_back(e);
  }
  if (entries.empty())
    Fail(Quoted(text) + " pays nothing");
  return entries;
}

OffsetBalance ParseOffset(std::string_view text) {
  // No option keys are allowed, so any ":key=value" after the balance fails.
  const Dated d = ParseDated(text, {});
  return {d.date, d.amount};
}

// Removing the same date first and then inserting before the first later date keeps the offsets in
// date order with one balance per date: with dates 1 and 5, setting 3 gives 1, 3, 5, and setting 5
// again replaces the old 5 at the end.
void SetOffset(Contract& contract, const OffsetBalance& offset) {
  std::vector<OffsetBalance>& all = contract.offsets;
  std::erase_if(all, [&](const OffsetBalance& o) { return o.date == offset.date; });
  all.insert(std::find_if(all.begin(), all.end(),
                          [&](const OffsetBalance& o) { return offset.date < o.date; }),
             offset);
}

Entry ParseRecast(std::string_view text) {
  const Dated d = ParseDated(text, {"fee"});
  Entry e;
  e.kind = Entry::Kind::Recast;
  e.date = d.date;
  e.amount = d.amount;
  // Fee is the only key allowed and appears at most once, so the first option is it; without one
  // the fee stays 0.
  if (!d.options.empty())
    e.fee = d.options.front().second;
  return e;
}

Statement ParseStatement(std::string_view text) {
  // Unlike a payment, the head is a bare date with no "="; every later part is a key, and repeated
  // keys fail even when their values agree.
  const std::vector<std::string_view> parts = Parts(text);
  Statement s;
  s.date = DateOf(parts[0]);
  bool balance = false;
  std::vector<std::string_view> seen;
  for (size_t i = 1; i < parts.size(); ++i) {
    const auto [key, value] = KeyValue(parts[i]);
    for (std::string_view k : seen)
      if (k == key)
        Fail(Quoted(key) + " is given twice");
    seen.push_back(key);
    if (key == "balance") {
      s.balance = MoneyOf(value);
      balance = true;
    } else if (key == "interest") {
      s.interest = MoneyOf(value);
    } else if (key == "escrow") {
      s.escrow = MoneyOf(value);
    } else if (key == "interest-year") {
      s.interestYear = MoneyOf(value);
    } else if (key == "unapplied") {
      s.unapplied = MoneyOf(value);
    } else if (key == "next-due") {
      s.nextDue = DateOf(value);
    } else if (key == "next-amount") {
      s.nextAmount = MoneyOf(value);
    } else {
      Fail(Quoted(key) + " is not one of balance, interest, escrow, interest-year, unapplied, "
                         "next-due, next-amount");
    }
  }
  // Balance is not optional in Statement, so without this a missing balance= would pass as a
  // stated balance of 0.
  if (!balance)
    Fail(Quoted(text) + " gives no balance=");
  return s;
}

} // namespace tarvelo
