// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

namespace tarvelo {

// The one failure type of the program's libraries: conversion failures,
// floating-point failures (division by zero, invalid operation, overflow),
// invalid arguments and failed report writes. Handlers catch it and end quietly.
class Failure : public std::runtime_error {
public:
  explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tarvelo
