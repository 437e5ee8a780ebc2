// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace tarvelo {

// A list of the scripted names of an enumeration, both ways; the first
// entry's name for a value not listed.
template <typename T, size_t N> using NameTable = std::pair<T, std::string_view>[N];

template <typename T, size_t N> std::string_view NameIn(const NameTable<T, N>& table, T value) {
  for (const auto& [known, name] : table)
    if (known == value)
      return name;
  return table[0].second;
}

template <typename T, size_t N>
std::optional<T> ValueIn(const NameTable<T, N>& table, std::string_view name) {
  for (const auto& [value, known] : table)
    if (known == name)
      return value;
  return std::nullopt;
}

} // namespace tarvelo
