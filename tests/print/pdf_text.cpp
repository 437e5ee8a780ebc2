#include "pdf_text.h"

#include <QProcess>

namespace tarvelo::testing {
namespace {

QString Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QList<QStringList> PdfPages(const QString& pdf) {
  const QString text = Run("pdftotext", {"-layout", pdf, "-"});
  QStringList pages = text.split(QChar('\f'));
  // pdftotext ends every page with a form feed, the last one included.
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  QList<QStringList> result;
  for (const QString& page : pages) {
    QStringList lines;
    for (const QString& line : page.split(QChar('\n'))) {
      // Compatibility form turns the "fi"/"ff" ligatures of the font back into letters.
      const QString folded = line.normalized(QString::NormalizationForm_KC).simplified();
      if (!folded.isEmpty()) lines << folded;
    }
    result << lines;
  }
  return result;
}

int PdfImageCount(const QString& pdf) {
  // Two heading lines, then one line per image.
  const QStringList lines = Run("pdfimages", {"-list", pdf}).split(QChar('\n'), Qt::SkipEmptyParts);
  return lines.size() < 2 ? -1 : static_cast<int>(lines.size()) - 2;
}

} // namespace tarvelo::testing

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
