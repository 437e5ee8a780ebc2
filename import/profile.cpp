// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/profile.h"

#include <QDate>
#include <QStringList>

namespace tarvelo {
namespace {

// The same bound as the CSV reader uses, so a column accepted here can exist in a line it reads.
constexpr int kMaxColumn = 1000; // as the CSV reader's widest line
constexpr int kMaxSkip = 1000;
constexpr qsizetype kMaxMatch = 200;

QString Quoted(QStringView text) {
  return QLatin1Char('\'') + text.toString() + QLatin1Char('\'');
}

// Digits only, at most five, so there is no sign and toInt cannot overflow before the range check.
std::optional<int> Whole(QStringView text, int low, int high) {
  if (text.isEmpty() || text.size() > 5 ||
      !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
    return std::nullopt;
  const int value = text.toInt();
  return value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
}

// Keys whose value is exactly one character, which may itself be a comma.
bool OneChar(QStringView key) {
  return key == u"decimal" || key == u"separator";
}

} // namespace

std::optional<int> ReadWindowDays(QStringView text) {
  return Whole(text, 0, kMaxImportWindowDays);
}

// Reads comma-separated KEY=VALUE pairs into a copy of `out`, so keys not given keep their values
// from `out` and `out` changes only when the whole text is accepted. Returns the first problem as
// a sentence fragment, or nothing on success.
std::optional<QString> ReadImportProfile(QStringView text, ImportProfile& out) {
  ImportProfile p = out;
  QStringList seen;
  qsizetype at = 0;
  while (at < text.size()) {
    const qsizetype equals = text.indexOf(u'=', at);
    if (equals < 0)
      return Quoted(text.mid(at)) + QStringLiteral(" is not KEY=VALUE");
    const QString key = text.mid(at, equals - at).toString();
    // A one-character value is the single character after '=', so "separator=,,skip=0" gives ','
    // as the separator and then reads skip. Other values run to the next comma or the end.
    qsizetype end = OneChar(key) ? std::min(equals + 2, text.size()) : text.indexOf(u',', equals);
    if (end < 0)
      end = text.size();
    const QStringView value = text.mid(equals + 1, end - equals - 1);
    // "decimal=.." is refused here, because the character after the value is not a comma.
    // "decimal=" at the end gives an empty value, refused below.
    if (end < text.size() && text[end] != u',')
      return Quoted(key) + QStringLiteral(" takes one character");
    // Past the comma; a trailing comma leaves `at` at the end and ends the loop.
    at = end + 1;
    if (seen.contains(key))
      return Quoted(key) + QStringLiteral(" is given twice");
    seen << key;
    const QString bad = Quoted(key + u'=' + value.toString()) + QStringLiteral(" has no ");
    if (key == u"date" || key == u"amount" || key == u"text" || key == u"reference") {
      const std::optional<int> column = Whole(value, 1, kMaxColumn);
      if (!column)
        return bad + QStringLiteral("column from 1 to %1").arg(kMaxColumn);
      (key == u"date"     ? p.csv.dateColumn
       : key == u"amount" ? p.csv.amountColumn
       : key == u"text"   ? p.csv.textColumn
                          : p.csv.referenceColumn) = *column - 1;
    } else if (key == u"date-format") {
      // A format must read back the date it writes, or no row could be read.
      const QDate probe(2027, 11, 28);
      // A format that drops part of the date, such as one without the year, reads back a different
      // date and is refused.
      if (value.isEmpty() || value.size() > 40 ||
          QDate::fromString(probe.toString(value.toString()), value.toString()) != probe)
        return bad + QStringLiteral("date format such as dd.MM.yyyy");
      p.csv.dateFormat = value.toString();
    } else if (OneChar(key)) {
      const bool decimal = key == u"decimal";
      if (value.size() != 1 || (decimal && value != u"." && value != u",") ||
          (!decimal && value[0] != u',' && value[0] != u';' && value[0] != u'\t' &&
           value[0] != u'|'))
        return bad + (decimal ? QStringLiteral("'.' or ','")
                              : QStringLiteral("separator ',', ';', '|' or a tab"));
      (decimal ? p.csv.decimal : p.csv.separator) = value[0];
    } else if (key == u"skip") {
      const std::optional<int> skip = Whole(value, 0, kMaxSkip);
      if (!skip)
        return bad + QStringLiteral("number of lines from 0 to %1").arg(kMaxSkip);
      p.csv.skipRows = *skip;
    } else if (key == u"match") {
      if (value.isEmpty() || value.size() > kMaxMatch)
        return bad + QStringLiteral("text of 1 to %1 characters").arg(kMaxMatch);
      p.csv.match = value.toString();
    } else if (key == u"payments") {
      if (value != u"negative" && value != u"positive")
        return bad + QStringLiteral("'negative' or 'positive'");
      p.csv.paymentsPositive = value == u"positive";
    } else if (key == u"window") {
      const std::optional<int> days = ReadWindowDays(value);
      if (!days)
        return bad + QStringLiteral("number of days from 0 to %1").arg(kMaxImportWindowDays);
      p.windowDays = *days;
    } else {
      return QStringLiteral("unknown key ") + Quoted(key) +
             QStringLiteral(" (date, amount, text, reference, date-format, decimal, separator, "
                            "skip, match, payments, window)");
    }
  }
  // A comma as the decimal point is written with ';' between the fields.
  if (!seen.contains(QStringLiteral("separator")) && p.csv.decimal == u',')
    p.csv.separator = u';';
  // Reached also when decimal=, is given with separator=, stated explicitly.
  if (p.csv.separator == p.csv.decimal)
    return QStringLiteral("the separator and the decimal point are the same character");
  out = p;
  return std::nullopt;
}

// Writes the profile in the KEY=VALUE form ReadImportProfile reads, columns counted from 1, in a
// fixed key order; text, reference and match appear only when set, the other keys always.
QString ImportProfileText(const ImportProfile& p) {
  QStringList parts = {QStringLiteral("date=%1").arg(p.csv.dateColumn + 1),
                       QStringLiteral("amount=%1").arg(p.csv.amountColumn + 1)};
  if (p.csv.textColumn >= 0)
    parts << QStringLiteral("text=%1").arg(p.csv.textColumn + 1);
  if (p.csv.referenceColumn >= 0)
    parts << QStringLiteral("reference=%1").arg(p.csv.referenceColumn + 1);
  parts << QStringLiteral("date-format=") + p.csv.dateFormat
        << QStringLiteral("decimal=") + p.csv.decimal
        << QStringLiteral("separator=") + p.csv.separator
        << QStringLiteral("skip=%1").arg(p.csv.skipRows);
  if (!p.csv.match.isEmpty())
    parts << QStringLiteral("match=") + p.csv.match;
  parts << (p.csv.paymentsPositive ? QStringLiteral("payments=positive")
                                   : QStringLiteral("payments=negative"))
        << QStringLiteral("window=%1").arg(p.windowDays);
  return parts.join(u',');
}

} // namespace tarvelo
