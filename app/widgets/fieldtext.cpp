// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/fieldtext.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include <cmath>

namespace tarvelo {

namespace {
QLocale Ungrouped(QLocale locale) {
  locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return locale;
}
} // namespace

QString NumberText(double value, int decimals, const QLocale& locale) {
  if (decimals >= 0)
    return Ungrouped(locale).toString(value, 'f', decimals);
  return Ungrouped(locale).toString(value, 'g', 12);
}

std::optional<double> ReadNumberText(const QString& typed, const QLocale& locale) {
  const QString text = typed.trimmed();
  if (text.isEmpty())
    return std::nullopt;
  bool ok = false;
  double v = Ungrouped(locale).toDouble(text, &ok);
  // '.' is read as the decimal point only when the region does not group
  // with it: there it would be a thousands separator, and is refused.
  if (!ok && locale.groupSeparator() != QLatin1String("."))
    v = Ungrouped(QLocale::c()).toDouble(text, &ok);
  if (!ok || !std::isfinite(v))
    return std::nullopt;
  return v;
}

QString WithLongWordsShortened(const QString& text, int longest) {
  QString out;
  qsizetype start = 0;
  const auto flush = [&](qsizetype end) {
    const QStringView word = QStringView(text).mid(start, end - start);
    if (word.size() > longest) {
      const qsizetype part = (longest - 1) / 2;
      QStringView head = word.left(part), tail = word.right(part);
      // Never half a character.
      if (head.back().isHighSurrogate())
        head.chop(1);
      if (tail.front().isLowSurrogate())
        tail = tail.mid(1);
      out += head;
      out += QChar(0x2026);
      out += tail;
    } else {
      out += word;
    }
  };
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i].isSpace()) {
      flush(i);
      out += text[i];
      start = i + 1;
    }
  flush(text.size());
  return out;
}

void ShowAndSay(QLabel* label, const QString& text, const QString& silent) {
  const QString name = text.isEmpty() ? silent : text;
  const bool changed = label->accessibleName() != name;
  label->setText(text);
  label->setAccessibleName(name);
  if (changed) {
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void FitColumnsToContents(QTableView* table) {
  QHeaderView* header = table->horizontalHeader();
  header->setResizeContentsPrecision(0);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
}

} // namespace tarvelo
