// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The legacy-markup normaliser and the page reader over any page bytes; the
// normaliser's markup is laid out, and the reader is read whole, or in slices
// that stop between rows (byte 0 odd).
#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "report/legacyhtml.h"
#include "report/safedocument.h"

using namespace tarvelo;

// Fontconfig keeps its pattern caches until the process ends; they are not
// ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Measuring column widths needs fonts, and fonts need an application.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const uint8_t pick = data[0];
  const QByteArray page(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  {
    // What it writes must also lay out: nesting Qt's layout pays for level by
    // level would hang the page that shows it.
    QElapsedTimer timer;
    timer.start();
    // A folder that is not there: no picture the markup names is read.
    SafeDocument doc(QDir(QStringLiteral("/nonexistent/pictures")), QFont());
    doc.setHtml(NormaliseLegacyHtml(page));
    doc.setTextWidth(700);
    doc.documentLayout()->documentSize();
    if (timer.elapsed() > 2000)
      __builtin_trap();
  }
  DecodePageBytes(page);
  PageReader reader(page);
  if (pick & 1) {
    // An expired deadline: every call reads at least one row or ends.
    int calls = 0;
    while (!reader.Read(QDeadlineTimer(0)))
      if (++calls > int(size) + 16)
        __builtin_trap();
  } else if (!reader.Read()) {
    __builtin_trap();
  }
  if (!reader.Done())
    __builtin_trap();
  const PageTable& table = reader.Table();
  for (int row = 0; row < table.RowCount(); ++row)
    for (int column = 0; column < table.ColumnCount(); ++column)
      if (const PageTable::Cell* cell = table.At(row, column))
        table.Text(*cell);
  return 0;
}
