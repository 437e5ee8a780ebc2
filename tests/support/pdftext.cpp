// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdftext.h"

#include <QProcess>
#include <QRegularExpression>

namespace testsupport {
namespace {

// Standard output of a poppler tool, or a null string when it fails.
QString Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QString PdfText(const QString& pdf, const QStringList& options) {
  const QString text = Run("pdftotext", options + QStringList{pdf, "-"});
  if (text.isNull())
    return QStringLiteral("<pdftotext %1 %2 failed>").arg(options.join(' '), pdf);
  return text.normalized(QString::NormalizationForm_KC);
}

QString PdfPageText(const QString& pdf, int page, const QStringList& options) {
  const QString n = QString::number(page);
  return PdfText(pdf, options + QStringList{"-f", n, "-l", n});
}

QList<QStringList> PdfPages(const QString& pdf) {
  const QString text =
      Run("pdftotext", {"-layout", pdf, "-"}).normalized(QString::NormalizationForm_KC);
  QStringList pages = text.split(QChar('\f'));
  // pdftotext ends every page with a form feed, the last one included.
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
    pages.removeLast();
  QList<QStringList> result;
  for (const QString& page : pages) {
    QStringList lines;
    for (const QString& line : page.split(QChar('\n')))
      if (const QString folded = line.simplified(); !folded.isEmpty())
        lines << folded;
    result << lines;
  }
  return result;
}

int PdfPageCount(const QString& pdf) {
  const QRegularExpressionMatch m =
      QRegularExpression(R"(Pages:\s+(\d+))").match(Run("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

int PdfImageCount(const QString& pdf) {
  // Two heading lines, then one line per image.
  const QStringList lines = Run("pdfimages", {"-list", pdf}).split(QChar('\n'), Qt::SkipEmptyParts);
  return lines.size() < 2 ? -1 : static_cast<int>(lines.size()) - 2;
}

} // namespace testsupport
