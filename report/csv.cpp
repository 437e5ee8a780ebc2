// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/csv.h"

#include "files/safefile.h"

#include <array>
#include <optional>

namespace tarvelo {

namespace {

constexpr std::array<const char*, 8> kHeadings = {
    "Year",      "Month",    "Payment",          "Additional Payment", "Combined Payment",
    "Principal", "Interest", "Principal Balance"};
constexpr int kFirstMoneyCol = 2;
constexpr int kLastMoneyCol = 7;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "$ 1234.56" (with the regional separator) as "1234.56"; nothing when the cell
// is not money as the schedule writes it (the start row holds whatever was
// typed as the balance).
std::optional<std::string> PlainNumber(const std::string& cell, char decimalSep) {
  static const std::string kPrefix = "$ ";
  if (cell.compare(0, kPrefix.size(), kPrefix) != 0)
    return std::nullopt;
  std::string number;
  std::size_t i = kPrefix.size();
  if (i < cell.size() && cell[i] == '-')
    number += cell[i++];
  const std::size_t digitsFrom = i;
  while (i < cell.size() && IsDigit(cell[i]))
    number += cell[i++];
  if (i == digitsFrom)
    return std::nullopt;
  if (i < cell.size() && cell[i] == decimalSep) {
    number += '.';
    const std::size_t fractionFrom = ++i;
    while (i < cell.size() && IsDigit(cell[i]))
      number += cell[i++];
    if (i == fractionFrom)
      return std::nullopt;
  }
  if (i != cell.size())
    return std::nullopt;
  return number;
}

void AppendLine(std::string& out, const std::array<std::string, 14>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i)
      out += ',';
    out += CsvField(fields[i]);
  }
  out += "\r\n";
}

} // namespace

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos)
    return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"')
      quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string ScheduleCsv(const Grid& grid, char decimalSep) {
  std::array<std::string, 14> fields;
  for (std::size_t c = 0; c < kHeadings.size(); ++c)
    fields[c] = kHeadings[c];
  for (int c = kFirstMoneyCol; c <= kLastMoneyCol; ++c)
    fields[8 + c - kFirstMoneyCol] = std::string(kHeadings[c]) + " (number)";
  std::string out;
  AppendLine(out, fields);
  for (int row = 2; row < grid.RowCount(); ++row) {
    for (int c = 0; c < 8; ++c)
      fields[c] = grid.Cell(c, row);
    for (int c = kFirstMoneyCol; c <= kLastMoneyCol; ++c)
      fields[8 + c - kFirstMoneyCol] = PlainNumber(grid.Cell(c, row), decimalSep).value_or("");
    AppendLine(out, fields);
  }
  return out;
}

bool WriteScheduleCsv(const Grid& grid, const QString& fileName, char decimalSep, QString* error) {
  const std::string bytes = ScheduleCsv(grid, decimalSep);
  return WriteFileAtomically(fileName,
                             QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), error);
}

} // namespace tarvelo
