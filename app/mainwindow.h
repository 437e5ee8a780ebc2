// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>

#include "calc/grid.h"
#include "calc/refinance.h"
#include "calc/schedule.h"

class QAction;
class QMenu;
class QRadioButton;
class QSettings;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTimer;

namespace tarvelo {
class BannerStrip;
class GlancePanel;
class LoanDocument;
struct LoadedPage;
class MisreadLine;
class PageCalculation;
struct PageResult;
class Platform;
class PlanWindow;
class BookWindow;
class PrintCommands;
class RecentPlanFiles;
class RefinanceWorksheet;
class ReportArea;
class ReportViewer;
class ScheduleWorksheet;
class StalePageBar;
class WorksheetScroller;

// The main window: toolbar and menus, the worksheet of the current mode, the
// banner strip and the report viewer. Its handlers forward to the objects that
// do the work: the two worksheets, the loan document, the print commands and
// the banner strip. Tests and scripted runs reach controls by objectName.
class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  // Whether the whole window is made before the constructor returns, or the
  // parts out of sight at start-up (the refinance worksheet) only after its
  // first paint, which the desktop start-up chooses.
  enum class StartUp { Whole, FirstPaintFirst };
  // `platform` answers the dialogs and opens links; null means the real desktop.
  explicit MainWindow(Platform* platform = nullptr, QWidget* parent = nullptr,
                      StartUp startUp = StartUp::Whole);
  ~MainWindow() override;

  // The About box, made after the window; shown by About.
  void SetAboutBox(QWidget* about) { aboutBox_ = about; }

  // Resize-request answer: widths below the start-up width are refused.
  bool canResizeTo(int newWidth, int newHeight) const;

  // What the window keeps, for reading.
  const LoanDocument& Document() const { return *document_; }
  const ScheduleWorksheet& Schedule() const { return *schedule_; }
  const Grid& AmortizationGrid() const { return grid; }
  // Calculate runs off the event loop; scripted runs and tests wait for its page.
  bool Calculating() const;
  void WaitForCalculation();
  PageCalculation& Calculation() { return *calculation_; }
  int StartUpWidth() const { return minFormWidth_; }
  int StartUpSpacerWidth() const { return spacerWidth_; }
  // Where the toolbar's stretching spacer stood at the first resize.
  int FirstSpacerLeft() const { return spacerLeft_; }

  // "At a Glance" (mainwindowglance.cpp). Its figures for the inputs now in the
  // fields, brought up to date first, as name=value lines.
  QStringList GlanceLines();
  const GlancePanel& Glance() const { return *glance_; }
  // Whether the panel is shown, and the splitter's sizes, kept between runs.
  // Only the desktop start-up uses these: tests and scripted runs leave the
  // user's settings alone.
  void RestoreViewSettings(const QSettings& settings);
  void SaveViewSettings(QSettings& settings) const;

  // The plan window with the plan file `file` (mainwindowcommands.cpp); a file
  // that cannot be read is told, and leaves the recent plans.
  void OpenPlan(const QString& file);
  // The loan book window with the book file `file`; a file that cannot be read is told.
  void OpenBook(const QString& file);
  // File > Recent Plans, the newest first; kept with the view settings.
  QStringList RecentPlans() const;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override; // unsaved inputs: Save, Discard or Cancel

private:
  // Building (mainwindow.cpp).
  void BuildToolBar();
  void BuildMenu();
  void BuildStatusBar();
  void Connect();
  void ConnectRefinance();
  void runStartUpSteps();
  QAction* MenuItem(QMenu* menu, const char* name, const QString& caption);

  // Field changes.
  void onTermChanged();
  void onRateChanged();
  void onAmountChanged();
  void onOriginalAmountChanged();
  void onOriginalRateChanged();
  void onOriginalTermChanged();
  void onNewAmountChanged();
  void onNewRateChanged();
  void onNewTermChanged(); // lets a conversion failure through to the error box
  void onScheduleModeChosen();
  void onRefinanceModeChosen();

  // Commands (mainwindowcommands.cpp).
  void newLoan();
  void openLoan();
  void saveLoan();
  void saveLoanAs();
  void exportCsv();
  void exportChart();
  void showGlance();
  void showPlan(); // the plan window, seeded from the schedule worksheet
  void showBook(); // the loan book, following the plan the worksheet seeds
  void printReport();
  void printSheet();
  void calculate();
  void quit();
  void calculateSchedule();
  void showFullSchedule();
  void showSummary();
  void showTerms();
  void showQuestions();
  void showAbout();
  void relayout();

  // Named operations.
  void CalcPayment();
  void CalcOriginalPayment();
  void CalcNewPayment();
  void CalcAmortization();
  void ShowCalculated(PageResult& result, bool schedule);
  void ShowBlankSchedule();
  void ShowBlankRefinance();
  void NewLoan();
  void ApplyMode();
  void FillRateLists();
  QStringList RateList() const;
  RefinanceWorksheet& Refinance(); // made on first use
  void FillPaymentsMade();
  void LayoutLoanPanel();
  void LayoutRefinancePanel();
  void LayoutBanners();
  void ShowBanner1();
  void ShowBanner2();
  void writeAndPrintReport();
  void WriteReport();
  void PrintSchedule();
  void PrintRefinance();
  void OpenBannerLink(const QString& link);
  void ShowFailure(const QString& message);
  // The message bar's sentence of a failure raised while typing or of a
  // calculation that stopped; it goes once the cause is gone.
  void TellInMessageBar(const QString& message);
  void ClearToldMessage();
  void SettleLayout();
  bool ScheduleMode() const;
  void FitToScreen();
  void ShowFocusOnViewer();
  void ShowPage(const char* file, std::shared_ptr<LoadedPage> page = {});
  void ExportCsvTo(const QString& file);
  ScheduleInput ScheduleFields() const;
  void ConnectGlance();
  void ConnectGlanceTo(QWidget* sheet);
  void UpdateGlance();
  void ShowGlanceNow();
  RefinanceFields RefinanceFieldsNow() const;

  Platform* platform_;

  QToolBar* toolBar_ = nullptr;
  QToolButton* calculateButton_ = nullptr;
  QRadioButton* scheduleModeButton_ = nullptr;
  QRadioButton* refinanceModeButton_ = nullptr;
  QWidget* stretchingSpacer_ = nullptr; // follows the window's width

  QAction* newAction_ = nullptr;         // File > New and the toolbar's New, as Open and Save
  QAction* printReportAction_ = nullptr; // the toolbar's Print
  QAction* openAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* saveAsAction_ = nullptr;
  QAction* exportCsvAction_ = nullptr;
  QAction* exportChartAction_ = nullptr;
  QAction* printSheetAction_ = nullptr;
  QAction* exitAction_ = nullptr;
  QAction* calculateAction_ = nullptr;
  QAction* fullViewAction_ = nullptr;
  QAction* summaryViewAction_ = nullptr;
  QAction* glanceAction_ = nullptr;
  QAction* planAction_ = nullptr;
  QPointer<PlanWindow> planWindow_;
  QAction* bookAction_ = nullptr;
  QPointer<BookWindow> bookWindow_;
  RecentPlanFiles* recentPlans_ = nullptr;
  // Asks about unsaved plan work before it could go; false when the user cancels.
  bool SettlePlan();
  QAction* termsAction_ = nullptr;
  QAction* questionsAction_ = nullptr;
  QAction* aboutAction_ = nullptr;
  QAction* calculateKeys_ = nullptr; // F9, Ctrl+Return; in no menu

  WorksheetScroller* worksheet_ = nullptr;
  ScheduleWorksheet* schedule_ = nullptr;
  RefinanceWorksheet* refinance_ = nullptr;
  BannerStrip* banners_ = nullptr;
  StalePageBar* staleBar_ = nullptr; // over the viewer: its page no longer matches
  ReportViewer* reportViewer_ = nullptr;
  GlancePanel* glance_ = nullptr;
  ReportArea* reportArea_ = nullptr;
  QTimer* glanceTimer_ = nullptr; // one update for a burst of changes
  bool glanceStale_ = true;       // changed while out of sight
  QString chartDialogName_;
  QStatusBar* statusBar_ = nullptr;
  MisreadLine* misread_ = nullptr; // the message bar's line about misread fields
  QString toldMessage_;            // what TellInMessageBar shows now
  std::unique_ptr<LoanDocument> document_;
  std::unique_ptr<PrintCommands> print_;
  std::unique_ptr<PageCalculation> calculation_; // Calculate's worker
  QWidget* aboutBox_ = nullptr;

  Grid grid;
  bool scheduleIncomplete_ = false; // the last schedule calculation failed part-way
  bool scheduleCleared_ = false;    // File > New cleared the schedule: nothing to export
  bool quitAsked_ = false;          // Exit settled the unsaved inputs: closing asks no more
  char decimalSep_ = '.';
  int minFormWidth_ = 0;
  int spacerWidth_ = 0;
  bool resizeSeen_ = false;
  int spacerLeft_ = 0;
};

} // namespace tarvelo
