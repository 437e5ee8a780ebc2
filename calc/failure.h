// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tarvelo {

// Why a calculation cannot be done: a kind with its arguments (dates as
// YYYY-MM-DD, plain numbers, names, and the keys listed below), for each
// reader to put in its own words: Sentence() in English for scripted runs,
// the window in the user's language.
//
// Keys: an event is "lump", "rate", "extra" or "payment"; a subject is
// "amount", "balance", "rate", "budget", "payment" or "payment-cap", or,
// with a date, "lump", "new-rate", "new-payment" or "extra".
struct Fault {
  enum class Kind {
    Said, // [sentence]: told in English only (files, formats, the scripted-only calculations)
    // Arithmetic
    Overflow,
    InvalidOperation,
    DivisionByZero,
    NoPayment,
    TermTooLong,
    // The annual percentage rate
    FirstPaymentNotAfterStart,
    UnitPeriodOutOfRange,
    NothingFinanced,
    PaymentOutOfRange,
    NoPayments,
    NoPaymentAfterStart,
    NoApr,
    // An event as typed: [event, text] (EventUnknownOption: [event, text, option])
    EventNotDateValue,
    EventNoDate,
    EventNoNumber,
    EventUnknownOption,
    // A plan's inputs
    NotANumber,     // [subject, date]
    Negative,       // [subject, date]
    NotAboveZero,   // [subject, date]
    TooLarge,       // [subject, date, most]
    RateOutOfRange, // [subject, date]
    TermTooShort,
    PlanTermTooLong, // [most months, in years]
    NoFirstPayment,
    TooManyEvents,           // [most]
    EventNoRealDay,          // [event]
    EventBeforeFirstPayment, // [event, date, first payment]
    EventOutOfOrder,         // [event, date, event before, its date]
    ExtraEndsNoRealDay,      // [date]
    ExtraEndsBeforeStart,    // [date, last date]
    // A plan's run
    TooManyPayments, // [most]
    PastYear9999,
    // [cause: "payment", "new-rate" or "new-payment"; the new rate; its date;
    //  payment; extra or ""; due date; interest; payment needed or ""; by date]
    NeverRepays,
    EventAfterPayoff, // [event, date, payoff]
    PlainNeverRepays, // [payment]
    // Costs
    ClosingNotBeforeFirstPayment,
    ClosingTooFar,
    CostOutOfRange,
    MiRateOutOfRange,
    MiEndsNegative,
    YearsKeptOutOfRange, // [least, most]
    // Comparison
    ScenarioName,
    ScenarioCount,      // [least, most]
    ScenarioNamedTwice, // [name]
    // Goals
    GoalAmountOutOfRange, // [subject, most]
    DebtFreeDateNotReal,
    GoalDatesNotReal,
    Cancelled,
    // Goals without an answer
    NoExtraBeforeFirstPayment,
    NoExtraByDate,
    LumpBeforeFirstPayment,
    LumpTooLate,
    NoLumpByDate,
    CostsTakeBudget,
    NoLoanRepaid,
    SmallestLoanCostsMore,
    NoRateThatLow,
    NoRateThatHigh,
    NoTermUnderCap,
    Unconfirmed,
  };
  Fault() = default;
  Fault(Kind kind, std::vector<std::string> args = {}, std::string scenario = {})
      : kind(kind), args(std::move(args)), scenario(std::move(scenario)) {}

  Kind kind = Kind::Said;
  std::vector<std::string> args;
  std::string scenario; // the scenario it concerns, when a comparison tells it

  bool operator==(const Fault&) const = default;
};

// The fault in English, as scripted runs print it: "NAME: " before it when
// it concerns a scenario.
std::string Sentence(const Fault& fault);

// The one failure type of the program's libraries: conversion failures,
// floating-point failures (division by zero, invalid operation, overflow),
// invalid arguments and failed report writes. Handlers catch it and end
// quietly; what() is the fault's sentence.
class Failure : public std::runtime_error {
public:
  explicit Failure(const std::string& message) : Failure(Fault(Fault::Kind::Said, {message})) {}
  explicit Failure(Fault fault) : std::runtime_error(Sentence(fault)), fault_(std::move(fault)) {}
  Failure(Fault::Kind kind, std::vector<std::string> args = {})
      : Failure(Fault(kind, std::move(args))) {}

  const Fault& fault() const { return fault_; }

private:
  Fault fault_;
};

} // namespace tarvelo
