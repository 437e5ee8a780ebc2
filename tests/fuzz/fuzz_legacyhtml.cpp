// The legacy-markup normaliser over any page bytes, whole and in parts.
// Byte 0 picks the table splitting.
#include <QByteArray>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "report/legacyhtml.h"

using namespace tarvelo;

// Fontconfig keeps its pattern caches until the process ends; they are not
// ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Measuring column widths needs fonts, and fonts need an application.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t pick = data[0];
  const QByteArray page(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  LegacyHtmlOptions options;
  options.splitRows = (pick & 1) ? 1 + (pick >> 1) % 8 : 0;
  options.firstPartRows = (pick >> 4) % 4;
  options.partRows = (pick >> 6) % 4;
  NormaliseLegacyHtml(page, options);
  const QStringList parts = NormaliseLegacyHtmlParts(page, options);
  if (parts.isEmpty()) __builtin_trap();
  DecodePageBytes(page);
  return 0;
}
