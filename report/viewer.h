#pragma once
#include <QString>
#include <QWidget>

class QPrinter;
class QTextDocument;
class QTextEdit;

namespace tarvelo {

// The HTML viewer: loads a page from a file by its plain name (relative names
// resolve in the working directory, and so do its images), replacing the page
// shown, and prints a range of pages of the loaded page. The file's bytes are
// never changed; legacy markup is normalised in memory only.
class ReportViewer : public QWidget {
  Q_OBJECT
public:
  explicit ReportViewer(QWidget* parent = nullptr);
  ~ReportViewer() override;

  // False when the file cannot be read; the page shown then stays.
  bool LoadFromFile(const QString& name);
  QString LoadedFile() const;
  // Prints pages firstPage..lastPage (1-based) of the loaded page.
  void PrintPages(QPrinter& printer, int firstPage, int lastPage);

  // The document shown (normalised markup; a long page is completed first)
  // and the widget showing it, for tests and benchmarks.
  QTextDocument* Document() const;
  QTextEdit* View() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ScheduleNextPart(int generation);
  struct Impl;
  Impl* d_;
};

} // namespace tarvelo
