// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractScrollArea;
class QPrinter;
class QTableView;
class QTextDocument;

namespace tarvelo {

struct LoadedPage;

// The HTML viewer: loads a page from a file by its plain name (relative names
// resolve in the working directory, and so do its pictures), replacing the
// page shown, and prints a range of pages of the loaded page. The file's
// bytes are never changed; legacy markup is normalised in memory only.
//
// A page with a schedule table shows the table's rows through a model that
// draws only the rows in sight, the rest of the page as rich text above and
// below it; a long table is read in slices from the event loop, so the window
// stays responsive while it loads. Other pages show as rich text.
class ReportViewer : public QWidget {
  Q_OBJECT
public:
  explicit ReportViewer(QWidget* parent = nullptr);
  ~ReportViewer() override;

  // False when the file cannot be read; the page shown then stays.
  bool LoadFromFile(const QString& name);
  // The same in two steps: the file read and parsed up to its rows on any
  // thread (null when it cannot be read), then shown here.
  static std::shared_ptr<LoadedPage> ReadPage(const QString& name);
  bool Show(std::shared_ptr<LoadedPage> page);
  QString LoadedFile() const;
  // True while the rows of a long page are still being read.
  bool Loading() const;
  // Reads the rest of the page now.
  void FinishLoading();

  // Prints pages firstPage..lastPage (1-based) of the loaded page, laid out
  // for the printer's page; a schedule's heading rows repeat at the top of
  // each page. `progress(n, count)` is called before the n-th of the `count`
  // pages printed; false from it cancels the job. True only when the job ran
  // to its end without error.
  bool PrintPages(QPrinter& printer, int firstPage, int lastPage,
                  const std::function<bool(int page, int pageCount)>& progress = {});
  // How many pages the loaded page takes on that printer (0 when none is
  // loaded); sets the printer's page margins as printing does.
  int PrintedPageCount(QPrinter& printer);

  // The whole page as text, as Select All and Copy give it: rich text as
  // plain text, table rows as tab-separated lines.
  QString PageText();
  void SelectAll();
  void Copy();

  // For tests and benchmarks: the rich text shown (the whole page, or the part
  // above the schedule table), the schedule table's view (nullptr when the page
  // has none) and the widget that scrolls the page.
  QTextDocument* Document() const;
  QTableView* Table() const;
  QAbstractScrollArea* View() const;

signals:
  // The page has been read whole.
  void PageComplete();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  friend class PageDelegate;
  void ReadSlice(int generation);
  struct Impl;
  Impl* d_;
};

} // namespace tarvelo
