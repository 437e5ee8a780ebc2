// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "app/bannerstrip.h"
#include "app/desktop/afterfirstpaint.h"
#include "app/desktop/commandguard.h"
#include "app/desktop/desktopplatform.h"
#include "app/desktop/objectnames.h"
#include "app/desktop/regional.h"
#include "app/glance/glancepanel.h"
#include "app/loandocument.h"
#include "app/pagecalculation.h"
#include "app/pictures/icons.h"
#include "app/printcommands.h"
#include "app/recentplans.h"
#include "app/reportarea.h"
#include "app/widgets/layout.h"
#include "app/widgets/menukey.h"
#include "app/widgets/stalepagebar.h"
#include "app/worksheets/misreadline.h"
#include "app/worksheets/readbackcue.h"
#include "app/worksheets/refinanceworksheet.h"
#include "app/worksheets/scheduleworksheet.h"
#include "app/worksheets/worksheetrows.h"
#include "app/worksheets/worksheetscroller.h"
#include "calc/format.h"
#include "report/viewer.h"

namespace tarvelo {

namespace {

// Widgets made later come last in the Tab order: `later`'s stops are put
// right after `earlier`'s, where a panel made with it would have them.
void FollowInTabOrder(QWidget& earlier, QWidget& later) {
  auto stops = [](QWidget& panel) {
    QList<QWidget*> found;
    for (QWidget* w = panel.nextInFocusChain(); panel.isAncestorOf(w); w = w->nextInFocusChain())
      if (w->focusPolicy() & Qt::TabFocus)
        found << w;
    return found;
  };
  const QList<QWidget*> before = stops(earlier);
  if (before.isEmpty())
    return;
  QWidget* previous = before.last();
  for (QWidget* stop : stops(later)) {
    QWidget::setTabOrder(previous, stop);
    previous = stop;
  }
}

} // namespace

MainWindow::MainWindow(tarvelo::Platform* platform, QWidget* parent, StartUp startUp)
    : QMainWindow(parent), platform_(platform ? platform : &tarvelo::TheDesktopPlatform()) {
  setObjectName(QLatin1String(names::kForm1));
  setWindowTitle(QCoreApplication::translate("tarvelo::MainWindow", "Loan Tarvelo"));
  setWindowIcon(tarvelo::WindowIcon());
  setFont(tarvelo::WorksheetFont());
  decimalSep_ = tarvelo::DecimalSeparator(QLocale());

  BuildMenu();
  BuildToolBar();

  auto* body = new QWidget(this);
  body->setObjectName(QLatin1String(names::kBody));
  setCentralWidget(body);
  worksheet_ = new tarvelo::WorksheetScroller(body);
  schedule_ = new tarvelo::ScheduleWorksheet(body);
  worksheet_->AddPanel(schedule_);
  banners_ = new tarvelo::BannerStrip(body);
  staleBar_ = new tarvelo::StalePageBar(body);
  reportViewer_ = new tarvelo::ReportViewer(body);
  reportViewer_->setObjectName(QLatin1String(names::kHTMLGrid));
  glance_ = new tarvelo::GlancePanel(body);
  reportArea_ = new tarvelo::ReportArea(
      reportViewer_, glance_, QCoreApplication::translate("tarvelo::MainWindow", "At a Glance"),
      body);
  ShowFocusOnViewer();
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  for (QWidget* part : std::initializer_list<QWidget*>{worksheet_, banners_, staleBar_})
    column->addWidget(part);
  column->addWidget(reportArea_, 1);

  tarvelo::AttachReadBackCues(*schedule_, decimalSep_);
  document_ = std::make_unique<tarvelo::LoanDocument>(*this, *schedule_, *platform_);
  print_ = std::make_unique<tarvelo::PrintCommands>(*this, *platform_);
  BuildStatusBar();
  calculation_ = std::make_unique<tarvelo::PageCalculation>(this, statusBar_);
  auto* cancel = new QAction(tr("Cancel the calculation"), this);
  cancel->setObjectName(QStringLiteral("CancelCalculation"));
  cancel->setShortcut(QKeySequence(Qt::Key_Escape));
  cancel->setShortcutContext(Qt::WindowShortcut);
  cancel->setEnabled(false); // Esc stays the fields' own while nothing runs
  addAction(cancel);
  connect(calculation_.get(), &tarvelo::PageCalculation::runningChanged, cancel,
          &QAction::setEnabled);
  connect(cancel, &QAction::triggered, calculation_.get(), &tarvelo::PageCalculation::Cancel);

  move(0, 0);
  resize(658, 495);
  Connect();
  runStartUpSteps();
  if (startUp == StartUp::Whole)
    Refinance();
  else
    new tarvelo::AfterFirstPaint(*this, [this] { Refinance(); });
}

tarvelo::RefinanceWorksheet& MainWindow::Refinance() {
  if (refinance_)
    return *refinance_;
  // Out of sight until the mode switch, so it need not hold up the first paint.
  refinance_ = new tarvelo::RefinanceWorksheet(centralWidget());
  refinance_->hide();
  worksheet_->AddPanel(refinance_);
  refinance_->FillRateLists(RateList());
  tarvelo::AttachReadBackCues(*refinance_, decimalSep_);
  misread_->Watch(*refinance_);
  FollowInTabOrder(*schedule_, *refinance_);
  ConnectRefinance();
  ConnectGlanceTo(refinance_);
  tarvelo::Quietly([this] { FillPaymentsMade(); });
  return *refinance_;
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------- building

void MainWindow::BuildToolBar() {
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName(QLatin1String(names::kToolBar1));
  toolBar_->setMovable(false);
  toolBar_->setFloatable(false);
  toolBar_->toggleViewAction()->setVisible(false);
  toolBar_->setFixedHeight(40);
  toolBar_->setIconSize(QSize(16, 16));
  toolBar_->setContentsMargins(0, 0, 0, 0);
  toolBar_->setFont(tarvelo::WorksheetFont());
  addToolBar(Qt::TopToolBarArea, toolBar_);

  // New, Open and Save are the File menu's own actions; Print and Calculate
  // have no menu twin (File > Print draws the sheet instead).
  auto button = [this](const char* name, QAction* action, const QString& tip,
                       ToolbarPicture picture) {
    auto* b = new QToolButton(toolBar_);
    b->setObjectName(QLatin1String(name));
    action->setIcon(tarvelo::ToolbarIcon(picture));
    action->setIconVisibleInMenu(false);
    action->setToolTip(tip);
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setFixedSize(51, 36);
    toolBar_->addWidget(b);
    return b;
  };
  auto gap = [this](const char* name, int width) {
    auto* w = new QWidget(toolBar_);
    w->setObjectName(QLatin1String(name));
    w->setFixedSize(width, 36);
    toolBar_->addWidget(w);
    return w;
  };
  auto command = [this](const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    return action;
  };

  button(names::kToolButton1, newAction_, tr("Start a new loan"), ToolbarPicture::New);
  button(names::kToolButton2, openAction_, tr("Open an existing loan"), ToolbarPicture::Open);
  printReportAction_ = command(names::kPrintReport, tr("Print"));
  button(names::kToolButton5, printReportAction_, tr("Print an amorization report"),
         ToolbarPicture::Print);
  button(names::kToolButton3, saveAction_, tr("Save the loan"), ToolbarPicture::Save);
  gap(names::kToolButton4, 8);
  calculateButton_ = button(names::kToolButton8, command(names::kCalculate, tr("Calculate")),
                            tr("Calculate the amortization (F9)"), ToolbarPicture::Calculate);
  gap(names::kToolButton9, 14);

  auto* modes = new QWidget(toolBar_);
  modes->setObjectName(QLatin1String(names::kPanel4));
  modes->setFixedSize(140, 36);
  auto* column = new QVBoxLayout(modes);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  scheduleModeButton_ =
      new QRadioButton(QCoreApplication::translate("tarvelo::MainWindow", "Lo&an Tarvelo"), modes);
  scheduleModeButton_->setObjectName(QLatin1String(names::kRadioTarvelo));
  scheduleModeButton_->setChecked(true);
  refinanceModeButton_ = new QRadioButton(
      QCoreApplication::translate("tarvelo::MainWindow", "S&hould I Refinance?"), modes);
  refinanceModeButton_->setObjectName(QLatin1String(names::kRadioRefinance));
  column->addWidget(scheduleModeButton_);
  column->addWidget(refinanceModeButton_);
  toolBar_->addWidget(modes);

  stretchingSpacer_ = gap(names::kToolButton13, 29);
  gap(names::kToolButton6, 8);
  // The overflow button shows while buttons are hidden for want of room.
  if (auto* more = toolBar_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
    more->setAccessibleName(
        QCoreApplication::translate("tarvelo::MainWindow", "More toolbar buttons"));
}

QAction* MainWindow::MenuItem(QMenu* menu, const char* name, const QString& caption) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QLatin1String(name));
  menu->addAction(action);
  return action;
}

void MainWindow::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QLatin1String(names::kMainMenu1));
  tarvelo::OpenOnF10(bar);
  QMenu* file = bar->addMenu(QCoreApplication::translate("tarvelo::MainWindow", "&File"));
  file->setObjectName(QLatin1String(names::kFile1));
  newAction_ =
      MenuItem(file, names::kNew1, QCoreApplication::translate("tarvelo::MainWindow", "&New"));
  openAction_ =
      MenuItem(file, names::kOpen1, QCoreApplication::translate("tarvelo::MainWindow", "&Open"));
  saveAction_ =
      MenuItem(file, names::kSave1, QCoreApplication::translate("tarvelo::MainWindow", "&Save"));
  saveAsAction_ = MenuItem(file, names::kSaveAs1,
                           QCoreApplication::translate("tarvelo::MainWindow", "Save &As"));
  exportCsvAction_ =
      MenuItem(file, names::kExportCsv1,
               QCoreApplication::translate("tarvelo::MainWindow", "E&xport Schedule as CSV\u2026"));
  exportChartAction_ =
      MenuItem(file, names::kExportChart1,
               QCoreApplication::translate("tarvelo::MainWindow", "Export C&hart\u2026"));
  printSheetAction_ =
      MenuItem(file, names::kPrint1, QCoreApplication::translate("tarvelo::MainWindow", "&Print"));
  QMenu* recentMenu = file->addMenu(tr("Recent P&lans"));
  recentMenu->setObjectName(QStringLiteral("RecentPlans1"));
  recentPlans_ = new RecentPlanFiles(recentMenu);
  connect(recentPlans_, &RecentPlanFiles::openRequested, this, &MainWindow::OpenPlan);
  exitAction_ =
      MenuItem(file, names::kExit1, QCoreApplication::translate("tarvelo::MainWindow", "&Exit"));
  newAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  openAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  saveAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  saveAsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  printSheetAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  exitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* edit = bar->addMenu(QCoreApplication::translate("tarvelo::MainWindow", "&Edit"));
  edit->setObjectName(QLatin1String(names::kEdit1));
  calculateAction_ =
      MenuItem(edit, names::kCalculateAmorization1,
               QCoreApplication::translate("tarvelo::MainWindow", "&Calculate Amortization"));

  QMenu* view = bar->addMenu(QCoreApplication::translate("tarvelo::MainWindow", "&View"));
  view->setObjectName(QLatin1String(names::kView1));
  fullViewAction_ =
      MenuItem(view, names::kFullAmorization1,
               QCoreApplication::translate("tarvelo::MainWindow", "&Full Amortization"));
  fullViewAction_->setCheckable(true);
  fullViewAction_->setChecked(true);
  summaryViewAction_ = MenuItem(view, names::kSummary1,
                                QCoreApplication::translate("tarvelo::MainWindow", "&Summary "));
  summaryViewAction_->setCheckable(true);
  view->addSeparator();
  glanceAction_ = MenuItem(view, names::kGlance1,
                           QCoreApplication::translate("tarvelo::MainWindow", "At a &Glance"));
  glanceAction_->setCheckable(true);
  glanceAction_->setChecked(true);
  planAction_ = MenuItem(view, "Plan1", tr("&Plan\u2026"));
  bookAction_ = MenuItem(view, "LoanBook1", tr("Loan &Book\u2026"));

  // Commands on the menu bar itself. Their hints are kept but never displayed.
  auto command = [bar](const char* name, const QString& caption, const QString& hint) {
    auto* action = bar->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    return action;
  };
  termsAction_ =
      command(names::kTD1, QCoreApplication::translate("tarvelo::MainWindow", "&T && D"),
              QCoreApplication::translate("tarvelo::MainWindow", "Terms and Definitions"));
  questionsAction_ =
      command(names::kQA1, QCoreApplication::translate("tarvelo::MainWindow", "&Q && A"),
              QCoreApplication::translate("tarvelo::MainWindow", "Questions and Answers"));
  // About gives its A to the "Loan Tarvelo" mode button, every other letter of
  // which a refinance field or menu owns; it is reached by F10 and the arrows.
  aboutAction_ =
      command(names::kAbout1, QCoreApplication::translate("tarvelo::MainWindow", "About Tarvelo"),
              QCoreApplication::translate("tarvelo::MainWindow", "About Loan Tarvelo"));
  questionsAction_->setShortcut(QKeySequence(Qt::Key_F1));

  // The toolbar's Calculate by key. Edit > Calculate Amortization always runs the
  // schedule, the toolbar's button the comparison in refinance mode, so the
  // keys get an item of their own, which shows them.
  calculateKeys_ = new QAction(
      QCoreApplication::translate("tarvelo::MainWindow", "Calculate as the &Toolbar Button"), this);
  calculateKeys_->setObjectName(QLatin1String(names::kCalculateKeys));
  calculateKeys_->setShortcuts({QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
                                QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  addAction(calculateKeys_);
  edit->addAction(calculateKeys_);
}

void MainWindow::BuildStatusBar() {
  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QLatin1String(names::kStatusBar1));
  statusBar_->setFixedHeight(22);
  statusBar_->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
  const int widths[] = {150, 50, 50, 100};
  for (int i = 0; i < 4; ++i) {
    auto* panel = new QLabel(statusBar_);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFixedWidth(widths[i]);
    if (i == 3) {
      panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      panel->setText(QStringLiteral("     "));
    }
    statusBar_->addWidget(panel);
  }
  misread_ = new tarvelo::MisreadLine(decimalSep_, statusBar_);
  // Beside the messages, not under them: both may stand at once.
  statusBar_->addPermanentWidget(misread_, 1);
  misread_->Watch(*schedule_);
  setStatusBar(statusBar_);
}

void MainWindow::Connect() {
  connect(schedule_, &ScheduleWorksheet::termChanged, this, &MainWindow::onTermChanged);
  connect(schedule_, &ScheduleWorksheet::rateChanged, this, &MainWindow::onRateChanged);
  connect(schedule_, &ScheduleWorksheet::amountChanged, this, &MainWindow::onAmountChanged);
  connect(schedule_, &ScheduleWorksheet::canadianClicked, this, &MainWindow::CalcPayment);
  // The caption marks texts that differ from the file's.
  for (QLineEdit* edit : schedule_->findChildren<QLineEdit*>())
    connect(edit, &QLineEdit::textChanged, this, [this] { document_->InputsChanged(); });
  connect(scheduleModeButton_, &QRadioButton::toggled, this, [this](bool on) {
    if (on)
      onScheduleModeChosen();
  });
  connect(refinanceModeButton_, &QRadioButton::toggled, this, [this](bool on) {
    if (on)
      onRefinanceModeChosen();
  });

  connect(printReportAction_, &QAction::triggered, this, &MainWindow::printReport);
  connect(calculateButton_->defaultAction(), &QAction::triggered, this, &MainWindow::calculate);
  connect(calculateKeys_, &QAction::triggered, calculateButton_, &QToolButton::click);
  connect(staleBar_, &tarvelo::StalePageBar::calculateClicked, calculateButton_,
          &QToolButton::click);
  const std::pair<QAction*, void (MainWindow::*)()> items[] = {
      {newAction_, &MainWindow::newLoan},
      {openAction_, &MainWindow::openLoan},
      {saveAction_, &MainWindow::saveLoan},
      {saveAsAction_, &MainWindow::saveLoanAs},
      {exportCsvAction_, &MainWindow::exportCsv},
      {exportChartAction_, &MainWindow::exportChart},
      {glanceAction_, &MainWindow::showGlance},
      {planAction_, &MainWindow::showPlan},
      {bookAction_, &MainWindow::showBook},
      {printSheetAction_, &MainWindow::printSheet},
      {exitAction_, &MainWindow::quit},
      {calculateAction_, &MainWindow::calculateSchedule},
      {fullViewAction_, &MainWindow::showFullSchedule},
      {summaryViewAction_, &MainWindow::showSummary},
      {termsAction_, &MainWindow::showTerms},
      {questionsAction_, &MainWindow::showQuestions},
      {aboutAction_, &MainWindow::showAbout},
  };
  for (const auto& [action, handler] : items)
    connect(action, &QAction::triggered, this, handler);
  // The banner's frame and its picture open the same link.
  auto openLink = [this](int i) { OpenBannerLink(banners_->Link(i)); };
  connect(banners_, &tarvelo::BannerStrip::bannerClicked, this, openLink);
  connect(banners_, &tarvelo::BannerStrip::pictureClicked, this, openLink);
  ConnectGlance();
  connect(glance_, &tarvelo::GlancePanel::planRequested, this, &MainWindow::showPlan);
}

void MainWindow::ConnectRefinance() {
  connect(refinance_, &RefinanceWorksheet::paymentsMadeChanged, this, &MainWindow::onTermChanged);
  connect(refinance_, &RefinanceWorksheet::originalCanadianClicked, this,
          &MainWindow::CalcOriginalPayment);
  connect(refinance_, &RefinanceWorksheet::newCanadianClicked, this, &MainWindow::CalcNewPayment);
  connect(refinance_, &RefinanceWorksheet::originalAmountChanged, this,
          &MainWindow::onOriginalAmountChanged);
  connect(refinance_, &RefinanceWorksheet::originalRateChanged, this,
          &MainWindow::onOriginalRateChanged);
  connect(refinance_, &RefinanceWorksheet::originalTermChanged, this,
          &MainWindow::onOriginalTermChanged);
  connect(refinance_, &RefinanceWorksheet::newAmountChanged, this, &MainWindow::onNewAmountChanged);
  connect(refinance_, &RefinanceWorksheet::newRateChanged, this, &MainWindow::onNewRateChanged);
  // The one handler whose failure is told: in the message bar, never in a box
  // that would take the keyboard at each keystroke.
  connect(refinance_, &RefinanceWorksheet::newTermChanged, this, [this] {
    try {
      onNewTermChanged();
      ClearToldMessage();
    } catch (const tarvelo::Failure& failure) {
      const QString told = tarvelo::ErrorBoxMessage(QString::fromStdString(failure.what()));
      TellInMessageBar(told);
    } catch (const std::exception& unexpected) {
      tarvelo::LogUnexpected(unexpected.what());
    }
  });
}

// ---------------------------------------------------------------- start-up

void MainWindow::runStartUpSteps() {
  tarvelo::Quietly([this] {
    NewLoan();
    FillRateLists();
    ShowBlankSchedule();
    ShowBanner1();
    ShowBanner2();
    SettleLayout();
    LayoutBanners();
    LayoutLoanPanel();
    minFormWidth_ = width();
    spacerWidth_ = stretchingSpacer_->width();
    worksheet_->SetNarrowestPanels(schedule_->width());
    FitToScreen();
    ApplyMode();
    // The payments-made list is filled with the refinance worksheet.
  });
}

QStringList MainWindow::RateList() const {
  QStringList rates;
  for (int i = 8; i <= 192; ++i)
    rates.append(QString::fromStdString(tarvelo::FormatReal("%0.3f", i / 8.0L, decimalSep_)));
  return rates;
}

// The refinance worksheet's two lists are filled when it is made (Refinance()).
void MainWindow::FillRateLists() {
  schedule_->FillRateList(RateList());
}

void MainWindow::FillPaymentsMade() {
  refinance_->FillPaymentsMade();
}

// ---------------------------------------------------------------- layout

void MainWindow::SettleLayout() {
  // Geometry follows a show or hide only when the layouts run; the panel
  // routines read widths, so let them run now.
  worksheet_->updateGeometry(); // the shown panel's height
  for (QWidget* widget :
       {static_cast<QWidget*>(this), centralWidget(), static_cast<QWidget*>(toolBar_)})
    if (widget && widget->layout())
      widget->layout()->activate();
  worksheet_->Settle();
}

void MainWindow::LayoutLoanPanel() {
  schedule_->Layout();
}
void MainWindow::LayoutRefinancePanel() {
  if (refinance_)
    refinance_->Layout();
}
void MainWindow::LayoutBanners() {
  banners_->Layout();
}

void MainWindow::relayout() {
  if (!resizeSeen_) {
    resizeSeen_ = true;
    spacerLeft_ = stretchingSpacer_->x();
  }
  LayoutBanners();
  LayoutLoanPanel();
  LayoutRefinancePanel();
  stretchingSpacer_->setFixedWidth(
      std::max(0, tarvelo::SpacerWidthFor(width(), spacerWidth_, minFormWidth_)));
  // The toolbar was laid out for the new width with the old spacer; lay it out
  // again, or its overflow button stays for buttons that fit now.
  toolBar_->layout()->invalidate();
  toolBar_->layout()->activate();
}

bool MainWindow::canResizeTo(int newWidth, int /*newHeight*/) const {
  return tarvelo::CanResizeTo(minimumWidth(), newWidth);
}

// The start-up width is the narrowest the window gets, unless the screen has
// less room: then the window fits the screen and the worksheet scrolls.
void MainWindow::FitToScreen() {
  const QScreen* shownOn = screen();
  if (!shownOn)
    return;
  const QRect room = shownOn->availableGeometry();
  const QSize frame =
      frameGeometry().size() - size(); // known once the desktop has framed the window
  const int widest = room.width() - frame.width();
  setMinimumWidth(tarvelo::NarrowestWindow(minFormWidth_, widest));
  if (width() > widest || height() > room.height() - frame.height())
    resize(std::min(width(), widest), std::min(height(), room.height() - frame.height()));
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FitToScreen();
  if (windowHandle())
    connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::FitToScreen,
            Qt::UniqueConnection);
}

// A frame in the highlight colour while the viewer has the keyboard focus.
void MainWindow::ShowFocusOnViewer() {
  // The page shows in one of two views (rich text, or the schedule's table).
  for (auto* view : reportViewer_->findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly)) {
    view->setFocusPolicy(Qt::StrongFocus);
    view->setStyleSheet(QStringLiteral(
        "QAbstractScrollArea { border: 1px solid palette(mid); padding: 1px; }"
        "QAbstractScrollArea:focus { border: 2px solid palette(highlight); padding: 0px; }"));
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  relayout();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (quitAsked_ || (document_->SettleUnsaved() && SettlePlan()))
    QMainWindow::closeEvent(event);
  else
    event->ignore();
}

void MainWindow::TellInMessageBar(const QString& message) {
  toldMessage_ = message;
  statusBar_->showMessage(message);
  platform_->TellInMessageBar(this, QCoreApplication::applicationName(), message);
}

void MainWindow::ClearToldMessage() {
  if (!toldMessage_.isEmpty() && statusBar_->currentMessage() == toldMessage_)
    statusBar_->clearMessage();
  toldMessage_.clear();
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    decimalSep_ = tarvelo::DecimalSeparator(QLocale());
    if (glanceTimer_)
      glanceTimer_->start(); // its money shows the separator
  }
  QMainWindow::changeEvent(event);
}

} // namespace tarvelo
