#include "main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPrinter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "calc/failure.h"
#include "calc/format.h"
#include "calc/parse.h"
#include "calc/payment.h"
#include "doc/loanfile.h"
#include "fields.h"
#include "helppages.h"
#include "icons.h"
#include "layout.h"
#include "platform.h"
#include "print/jobprinter.h"
#include "print/labels.h"
#include "print/sheets.h"
#include "report/csv.h"
#include "report/pages.h"
#include "report/viewer.h"
#include "support.h"

using tarvelo::EditCombo;

namespace {

std::string S(const QString& text) { return text.toStdString(); }

// Runs a handler's steps; any failure ends them quietly, keeping what was done.
template <class Steps>
void Quietly(Steps steps) {
  try {
    steps();
  } catch (...) {
  }
}

// The hourglass for a long command, on the main window and over every control
// in it, set back on every path.
class Hourglass {
public:
  explicit Hourglass(QWidget* window) : window_(window) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window_->setCursor(Qt::WaitCursor);
  }
  ~Hourglass() { Restore(); }
  void Restore() {
    if (on_) {
      window_->unsetCursor();
      QApplication::restoreOverrideCursor();
    }
    on_ = false;
  }

private:
  QWidget* window_;
  bool on_ = true;
};

// The design's pixel boxes were drawn for an 8-point bitmap font; an 11-pixel
// sans serif of the same metrics keeps every caption inside its box.
QFont WorksheetFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(11);
  return font;
}

QGroupBox* Box(QWidget* parent, const char* name, const QString& caption, QRect place) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(QLatin1String(name));
  box->setGeometry(place);
  return box;
}

QLineEdit* Edit(QWidget* parent, const char* name, QRect place, const QString& tip = {}) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setGeometry(place);
  edit->setToolTip(tip);
  return edit;
}

EditCombo* Combo(QWidget* parent, const char* name, QRect place, const QString& tip = {}) {
  auto* combo = new EditCombo(parent);
  combo->setObjectName(QLatin1String(name));
  combo->setGeometry(place);
  combo->setToolTip(tip);
  combo->setMaxVisibleItems(12);
  return combo;
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->adjustSize();
  label->move(at);
  return label;
}

QCheckBox* Check(QWidget* parent, const char* name, QRect place) {
  auto* box = new QCheckBox(QStringLiteral("Canadian"), parent);
  box->setObjectName(QLatin1String(name));
  box->setGeometry(place);
  return box;
}

const QStringList kTermList = {QStringLiteral("30"), QStringLiteral("25"), QStringLiteral("15"),
                               QStringLiteral("10"), QStringLiteral("5")};

void Place(const std::vector<QWidget*>& boxes, const std::vector<int>& lefts) {
  for (std::size_t i = 0; i < boxes.size(); ++i)
    boxes[i]->move(lefts[i], boxes[i]->y());
}

std::vector<int> Widths(const std::vector<QWidget*>& boxes) {
  std::vector<int> widths;
  for (QWidget* box : boxes)
    widths.push_back(box->width());
  return widths;
}

} // namespace

TForm1::TForm1(tarvelo::Platform* platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform ? platform : &tarvelo::TheDesktopPlatform()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Loan Tarvelo"));
  setWindowIcon(tarvelo::WindowIcon());
  setFont(WorksheetFont());
  DecimalSep = tarvelo::DecimalSeparator(QLocale());

  BuildToolBar();
  BuildMenu();

  auto* body = new QWidget(this);
  body->setObjectName(QStringLiteral("body"));
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  setCentralWidget(body);
  BuildLoanPanel();
  BuildRefinancePanel();
  BuildBanners();
  HTMLGrid = new tarvelo::ReportViewer(body);
  HTMLGrid->setObjectName(QStringLiteral("HTMLGrid"));
  column->addWidget(Panel1);
  column->addWidget(refinance_panel);
  column->addWidget(pictureFrame);
  column->addWidget(HTMLGrid, 1);
  HTMLReport = new tarvelo::ReportViewer(this);
  HTMLReport->setObjectName(QStringLiteral("HTMLReport"));
  HTMLReport->hide();
  PrintDialog1 = std::make_unique<QPrinter>(QPrinter::HighResolution);
  Sheets = std::make_unique<tarvelo::SheetPrinter>();
  BuildStatusBar();

  move(0, 0);
  resize(658, 495);
  Connect();
  FormCreate();
}

TForm1::~TForm1() = default;

// ---------------------------------------------------------------- building

void TForm1::BuildToolBar() {
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->toggleViewAction()->setVisible(false);
  ToolBar1->setFixedHeight(40);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setContentsMargins(0, 0, 0, 0);
  QFont toolbarFont = WorksheetFont();
  toolbarFont.setPixelSize(11);
  ToolBar1->setFont(toolbarFont);
  addToolBar(Qt::TopToolBarArea, ToolBar1);

  auto button = [this](const char* name, const QString& caption, const QString& tip, int image) {
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setToolTip(tip);
    b->setIcon(tarvelo::ToolbarIcon(image));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setFixedSize(51, 36);
    ToolBar1->addWidget(b);
    return b;
  };
  auto gap = [this](const char* name, int width) {
    auto* w = new QWidget(ToolBar1);
    w->setObjectName(QLatin1String(name));
    w->setFixedSize(width, 36);
    ToolBar1->addWidget(w);
    return w;
  };

  ToolButton1 = button("ToolButton1", QStringLiteral("New"), QStringLiteral("Start a new loan"), 0);
  ToolButton2 = button("ToolButton2", QStringLiteral("Open"), QStringLiteral("Open an existing loan"), 1);
  ToolButton5 = button("ToolButton5", QStringLiteral("Print"), QStringLiteral("Print an amorization report"), 3);
  ToolButton3 = button("ToolButton3", QStringLiteral("Save"), QStringLiteral("Save the loan"), 2);
  ToolButton4 = gap("ToolButton4", 8);
  ToolButton8 = button("ToolButton8", QStringLiteral("Calculate"), QStringLiteral("Calculate the amortization"), 5);
  ToolButton9 = gap("ToolButton9", 14);

  Panel4 = new QWidget(ToolBar1);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setFixedSize(140, 36);
  auto* modes = new QVBoxLayout(Panel4);
  modes->setContentsMargins(0, 0, 0, 0);
  modes->setSpacing(0);
  radio_tarvelo = new QRadioButton(QStringLiteral("Loan Tarvelo"), Panel4);
  radio_tarvelo->setObjectName(QStringLiteral("radio_tarvelo"));
  radio_tarvelo->setChecked(true);
  radio_refinance = new QRadioButton(QStringLiteral("Should I Refinance?"), Panel4);
  radio_refinance->setObjectName(QStringLiteral("radio_refinance"));
  modes->addWidget(radio_tarvelo);
  modes->addWidget(radio_refinance);
  ToolBar1->addWidget(Panel4);

  ToolButton13 = gap("ToolButton13", 29);
  ToolButton6 = gap("ToolButton6", 8);
}

void TForm1::BuildMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  auto item = [this](QMenu* menu, const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    menu->addAction(action);
    return action;
  };
  File1 = MainMenu1->addMenu(QStringLiteral("&File"));
  File1->setObjectName(QStringLiteral("File1"));
  New1 = item(File1, "New1", QStringLiteral("&New"));
  Open1 = item(File1, "Open1", QStringLiteral("&Open"));
  Save1 = item(File1, "Save1", QStringLiteral("&Save"));
  SaveAs1 = item(File1, "SaveAs1", QStringLiteral("Save &As"));
  ExportCsv1 = item(File1, "ExportCsv1", QStringLiteral("Export Schedule as CSV\u2026"));
  Print1 = item(File1, "Print1", QStringLiteral("&Print"));
  Exit1 = item(File1, "Exit1", QStringLiteral("&Exit"));
  New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  Print1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  Edit1 = MainMenu1->addMenu(QStringLiteral("&Edit"));
  Edit1->setObjectName(QStringLiteral("Edit1"));
  CalculateAmorization1 = item(Edit1, "CalculateAmorization1", QStringLiteral("&Calculate Amortization"));

  View1 = MainMenu1->addMenu(QStringLiteral("&View"));
  View1->setObjectName(QStringLiteral("View1"));
  FullAmorization1 = item(View1, "FullAmorization1", QStringLiteral("&Full Amortization"));
  FullAmorization1->setCheckable(true);
  FullAmorization1->setChecked(true);
  Summary1 = item(View1, "Summary1", QStringLiteral("Summary "));
  Summary1->setCheckable(true);

  // Commands on the menu bar itself. Their hints are kept but never displayed.
  auto command = [this](const char* name, const QString& caption, const QString& hint) {
    auto* action = MainMenu1->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    return action;
  };
  TD1 = command("TD1", QStringLiteral("&T && D"), QStringLiteral("Terms and Definitions"));
  QA1 = command("QA1", QStringLiteral("&Q && A"), QStringLiteral("Questions and Answers"));
  About1 = command("About1", QStringLiteral("&About Tarvelo"), QStringLiteral("About Loan Tarvelo"));

  CalculateKeys = new QAction(this);
  CalculateKeys->setObjectName(QStringLiteral("CalculateKeys"));
  CalculateKeys->setShortcuts({QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
                               QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  addAction(CalculateKeys);
}

void TForm1::BuildLoanPanel() {
  Panel1 = new QFrame(centralWidget());
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outer, raised inner bevel
  Panel1->setFixedHeight(83);

  GroupBox1 = Box(Panel1, "GroupBox1", QStringLiteral("Term of Loan"), {26, 2, 97, 75});
  term = Combo(GroupBox1, "term", {8, 28, 81, 21}, QStringLiteral("Enter the term of the loan in years"));
  term->AddItems(kTermList);
  term->SetText(QStringLiteral("30"));

  GroupBox2 = Box(Panel1, "GroupBox2", QStringLiteral("Interest Rate"), {140, 2, 93, 75});
  rate = Combo(GroupBox2, "rate", {6, 18, 68, 21});
  rate->SetText(QStringLiteral("8.000"));
  Label2 = Caption(GroupBox2, "Label2", QStringLiteral("%"), {77, 22});
  canadian = Check(GroupBox2, "canadian", {8, 47, 80, 18});

  GroupBox3 = Box(Panel1, "GroupBox3", QStringLiteral("Loan Amount"), {252, 2, 105, 75});
  amount = Edit(GroupBox3, "amount", {7, 18, 91, 19}, QStringLiteral("Enter the mortgage amount"));
  Label1 = Caption(GroupBox3, "Label1", QStringLiteral("Current Balance"), {8, 38});
  currBalance = Edit(GroupBox3, "currBalance", {7, 51, 91, 19}, QStringLiteral("Enter the current balance of the loan"));

  GroupBox4 = Box(Panel1, "GroupBox4", QStringLiteral("Additional Payment"), {376, 2, 125, 75});
  Label4 = Caption(GroupBox4, "Label4", QStringLiteral("Monthly"), {7, 23});
  extraMonthly = Edit(GroupBox4, "extraMonthly", {56, 19, 62, 21}, QStringLiteral("Enter the extra monthly payment"));
  Label5 = Caption(GroupBox4, "Label5", QStringLiteral("Annually"), {7, 50});
  extraAnnual = Edit(GroupBox4, "extraAnnual", {56, 46, 62, 21}, QStringLiteral("Enter the extra annual payment"));

  GroupBox5 = Box(Panel1, "GroupBox5", QStringLiteral("Payment"), {520, 2, 101, 75});
  paymentTxt = Edit(GroupBox5, "paymentTxt", {8, 28, 85, 21}, QStringLiteral("The calculated monthly loan payment"));
}

void TForm1::BuildRefinancePanel() {
  refinance_panel = new QFrame(centralWidget());
  refinance_panel->setObjectName(QStringLiteral("refinance_panel"));
  refinance_panel->setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outer, raised inner bevel
  refinance_panel->setFixedHeight(166);
  refinance_panel->hide();

  QFont heading = WorksheetFont();
  heading.setBold(true);
  Label6 = Caption(refinance_panel, "Label6", QStringLiteral("Original Loan Information"), {254, 2});
  Label6->setFont(heading);
  Label6->adjustSize();
  Label7 = Caption(refinance_panel, "Label7", QStringLiteral("New Loan Information"), {258, 84});
  Label7->setFont(heading);
  Label7->adjustSize();

  const QString termTip = QStringLiteral("Enter the term of the loan in years");
  const QString amountTip = QStringLiteral("Enter the mortgage amount");
  const QString paymentTip = QStringLiteral("The calculated monthly loan payment");
  const QString pmiTip = QStringLiteral("Enter the PMI Payment");

  // Original loan, first row.
  GroupBox6 = Box(refinance_panel, "GroupBox6", QStringLiteral("Term of Loan"), {16, 18, 81, 61});
  o_term = Combo(GroupBox6, "o_term", {6, 24, 69, 21}, termTip);
  o_term->AddItems(kTermList);
  o_term->SetText(QStringLiteral("30"));

  GroupBox9 = Box(refinance_panel, "GroupBox9", QStringLiteral("Interest Rate"), {114, 20, 89, 61});
  o_rate = Combo(GroupBox9, "o_rate", {5, 16, 66, 20});
  o_rate->SetText(QStringLiteral("8.000"));
  Label9 = Caption(GroupBox9, "Label9", QStringLiteral("%"), {74, 19});
  o_canadian = Check(GroupBox9, "o_canadian", {6, 39, 80, 18});

  GroupBox8 = Box(refinance_panel, "GroupBox8", QStringLiteral("Loan Amount"), {223, 20, 90, 61});
  o_amount = Edit(GroupBox8, "o_amount", {6, 24, 78, 21}, amountTip);

  GroupBox10 = Box(refinance_panel, "GroupBox10", QStringLiteral("Payment"), {328, 20, 79, 61});
  o_payment = Edit(GroupBox10, "o_payment", {6, 24, 67, 21}, paymentTip);

  GroupBox15 = Box(refinance_panel, "GroupBox15", QStringLiteral("PMI Payment"), {424, 20, 81, 61});
  o_pmi = Edit(GroupBox15, "o_pmi", {6, 24, 69, 21}, pmiTip);

  GroupBox7 = Box(refinance_panel, "GroupBox7", QStringLiteral("Payments Made"), {521, 20, 89, 61});
  o_payments_made = Combo(GroupBox7, "o_payments_made", {6, 24, 77, 21},
                          QStringLiteral("Enter the number of payments made to date"));
  o_payments_made->SetText(QStringLiteral("0"));

  // New loan, second row.
  GroupBox12 = Box(refinance_panel, "GroupBox12", QStringLiteral("Term of Loan"), {2, 96, 79, 61});
  n_term = Combo(GroupBox12, "n_term", {6, 24, 67, 21}, termTip);
  n_term->AddItems(kTermList);
  n_term->SetText(QStringLiteral("30"));

  GroupBox13 = Box(refinance_panel, "GroupBox13", QStringLiteral("Interest Rate"), {82, 96, 83, 61});
  n_rate = Combo(GroupBox13, "n_rate", {5, 16, 62, 20});
  n_rate->SetText(QStringLiteral("8.000"));
  Label8 = Caption(GroupBox13, "Label8", QStringLiteral("%"), {70, 19});
  n_canadian = Check(GroupBox13, "n_canadian", {6, 39, 75, 18});

  GroupBox11 = Box(refinance_panel, "GroupBox11", QStringLiteral("Loan Amount"), {166, 96, 77, 61});
  n_amount = Edit(GroupBox11, "n_amount", {6, 24, 65, 21}, amountTip);

  GroupBox14 = Box(refinance_panel, "GroupBox14", QStringLiteral("Payment"), {244, 96, 67, 61});
  n_payment = Edit(GroupBox14, "n_payment", {6, 24, 55, 21}, paymentTip);

  GroupBox17 = Box(refinance_panel, "GroupBox17", QStringLiteral("PMI Payment"), {312, 96, 81, 61});
  n_pmi = Edit(GroupBox17, "n_pmi", {6, 24, 69, 21}, pmiTip);

  GroupBox18 = Box(refinance_panel, "GroupBox18", QStringLiteral("Down Payment"), {394, 96, 81, 61});
  n_downpayment = Edit(GroupBox18, "n_downpayment", {6, 24, 69, 21},
                       QStringLiteral("Enter the Amount used as a  Down Payment"));

  GroupBox19 = Box(refinance_panel, "GroupBox19", QStringLiteral("Closing Cost"), {476, 96, 81, 61});
  n_closing = Edit(GroupBox19, "n_closing", {6, 24, 69, 21}, QStringLiteral("Enter the Closing Cost of the Loan"));

  // Never shown: the program keeps n_length equal to n_term for the analysis.
  GroupBox16 = Box(refinance_panel, "GroupBox16", QStringLiteral("Length of Loan"), {558, 96, 85, 61});
  n_length = Combo(GroupBox16, "n_length", {6, 24, 73, 21},
                   QStringLiteral("Select the length you plan on having the mortgage (Years).  "
                                  "Used to calculate how much saved for short term loans."));
  n_length->AddItems(tarvelo::CountingDown(30));
  n_length->SetText(QStringLiteral("30"));
  GroupBox16->hide();
}

void TForm1::BuildBanners() {
  pictureFrame = new QFrame(centralWidget());
  pictureFrame->setObjectName(QStringLiteral("pictureFrame"));
  pictureFrame->hide();

  auto banner = [this](const char* frameName, const char* imageName, tarvelo::ClickFrame*& frame,
                       tarvelo::ClickImage*& image) {
    frame = new tarvelo::ClickFrame(pictureFrame);
    frame->setObjectName(QLatin1String(frameName));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    frame->setCursor(Qt::PointingHandCursor);
    frame->hide();
    image = new tarvelo::ClickImage(frame);
    image->setObjectName(QLatin1String(imageName));
    image->move(1, 1);
  };
  banner("pictureFrame1", "Image1", pictureFrame1, Image1);
  banner("pictureFrame2", "Image2", pictureFrame2, Image2);
}

void TForm1::BuildStatusBar() {
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFixedHeight(22);
  StatusBar1->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
  const int widths[] = {150, 50, 50, 100};
  for (int i = 0; i < 4; ++i) {
    auto* panel = new QLabel(StatusBar1);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFixedWidth(widths[i]);
    if (i == 3) {
      panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      panel->setText(QStringLiteral("     "));
    }
    StatusBar1->addWidget(panel);
  }
  setStatusBar(StatusBar1);
}

void TForm1::Connect() {
  connect(term, &EditCombo::Change, this, &TForm1::termChange);
  connect(o_payments_made, &EditCombo::Change, this, &TForm1::termChange);
  connect(rate, &EditCombo::Change, this, &TForm1::OnRateChange);
  connect(amount, &QLineEdit::textChanged, this, &TForm1::amountChange);
  for (QCheckBox* box : {canadian, o_canadian, n_canadian})
    connect(box, &QCheckBox::clicked, this, [this, box] { canadianClick(box); });
  connect(o_amount, &QLineEdit::textChanged, this, &TForm1::o_amountChange);
  connect(o_rate, &EditCombo::Change, this, &TForm1::o_rateChange);
  connect(o_term, &EditCombo::Change, this, &TForm1::o_termChange);
  connect(n_amount, &QLineEdit::textChanged, this, &TForm1::n_amountChange);
  connect(n_rate, &EditCombo::Change, this, &TForm1::n_rateChange);
  // The one handler whose failure reaches the error box.
  connect(n_term, &EditCombo::Change, this, [this] {
    try {
      n_termChange();
    } catch (const std::exception& failure) {
      ShowFailure(QString::fromStdString(failure.what()));
    } catch (...) {
      // Nothing to tell: a failure without a message ends the handler quietly.
    }
  });
  connect(radio_tarvelo, &QRadioButton::toggled, this, [this](bool on) {
    if (on)
      radio_tarveloClick();
  });
  connect(radio_refinance, &QRadioButton::toggled, this, [this](bool on) {
    if (on)
      radio_refinanceClick();
  });

  connect(ToolButton1, &QToolButton::clicked, this, &TForm1::ToolButton1Click);
  connect(ToolButton2, &QToolButton::clicked, this, &TForm1::ToolButton2Click);
  connect(ToolButton5, &QToolButton::clicked, this, &TForm1::ToolButton5Click);
  connect(ToolButton3, &QToolButton::clicked, this, &TForm1::ToolButton3Click);
  connect(ToolButton8, &QToolButton::clicked, this, &TForm1::ToolButton8Click);
  connect(New1, &QAction::triggered, this, &TForm1::New1Click);
  connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
  connect(Save1, &QAction::triggered, this, &TForm1::Save1Click);
  connect(SaveAs1, &QAction::triggered, this, &TForm1::SaveAs1Click);
  connect(ExportCsv1, &QAction::triggered, this, &TForm1::ExportCsv1Click);
  connect(CalculateKeys, &QAction::triggered, ToolButton8, &QToolButton::click);
  connect(Print1, &QAction::triggered, this, &TForm1::Print1Click);
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  connect(CalculateAmorization1, &QAction::triggered, this, &TForm1::CalculateAmorization1Click);
  connect(FullAmorization1, &QAction::triggered, this, &TForm1::FullAmorization1Click);
  connect(Summary1, &QAction::triggered, this, &TForm1::Summary1Click);
  connect(TD1, &QAction::triggered, this, &TForm1::TD1Click);
  connect(QA1, &QAction::triggered, this, &TForm1::QA1Click);
  connect(About1, &QAction::triggered, this, &TForm1::AboutClick);
  connect(pictureFrame1, &tarvelo::ClickFrame::clicked, this, &TForm1::pictureFrame1Click);
  connect(Image1, &tarvelo::ClickImage::clicked, this, &TForm1::Image1Click);
  connect(pictureFrame2, &tarvelo::ClickFrame::clicked, this, &TForm1::pictureFrame2Click);
  connect(Image2, &tarvelo::ClickImage::clicked, this, &TForm1::Image2Click);
}

// ---------------------------------------------------------------- start-up

void TForm1::FormCreate() {
  Quietly([this] {
    NewLoan();
    FillRateLists();
    ShowBlankSchedule();
    ShowBanner1();
    ShowBanner2();
    SettleLayout();
    LayoutBanners();
    LayoutLoanPanel();
    MinFormWidth = width();
    SpacerWidth = ToolButton13->width();
    setMinimumWidth(MinFormWidth);
    ApplyMode();
    FillPaymentsMade();
  });
}

void TForm1::FillRateLists() {
  QStringList rates;
  for (int i = 8; i <= 192; ++i)
    rates.append(QString::fromStdString(tarvelo::FormatReal("%0.3f", i / 8.0L, DecimalSep)));
  for (EditCombo* list : {rate, o_rate, n_rate})
    list->AddItems(rates);
}

void TForm1::FillPaymentsMade() {
  o_payments_made->ClearAll();
  const int months = tarvelo::MonthsOf(tarvelo::ParseWholeStrict(S(o_term->Text())));
  o_payments_made->AddItems(tarvelo::CountingUp(0, months));
  o_payments_made->SetText(QStringLiteral("0"));
}

// ---------------------------------------------------------------- calculators

void TForm1::CalcPayment() {
  Quietly([this] {
    const double p = tarvelo::LoanPayment(S(rate->Text()), canadian->isChecked(), S(term->Text()),
                                          S(amount->text()));
    paymentTxt->setText(QString::fromStdString(tarvelo::FormatReal("%2.2f", p, DecimalSep)));
    CurrentPayment = p;
  });
}

void TForm1::CalcOriginalPayment() {
  Quietly([this] {
    const double p = tarvelo::LoanPayment(S(o_rate->Text()), o_canadian->isChecked(),
                                          S(o_term->Text()), S(o_amount->text()));
    o_payment->setText(QString::fromStdString(tarvelo::FormatReal("%2.2f", p, DecimalSep)));
  });
}

void TForm1::CalcNewPayment() {
  Quietly([this] {
    const double p = tarvelo::LoanPayment(S(n_rate->Text()), n_canadian->isChecked(),
                                          S(n_term->Text()), S(n_amount->text()));
    n_payment->setText(QString::fromStdString(tarvelo::FormatReal("%2.2f", p, DecimalSep)));
  });
}

tarvelo::ScheduleInput TForm1::ScheduleFields() const {
  tarvelo::ScheduleInput in;
  in.term = S(term->Text());
  in.rate = S(rate->Text());
  in.amount = S(amount->text());
  in.currBalance = S(currBalance->text());
  in.extraMonthly = S(extraMonthly->text());
  in.extraAnnual = S(extraAnnual->text());
  in.paymentTxt = S(paymentTxt->text());
  in.canadian = canadian->isChecked();
  in.fullView = FullAmorization1->isChecked();
  in.plainPayment = CurrentPayment;
  return in;
}

tarvelo::RefinanceFields TForm1::RefinanceFieldsNow() const {
  tarvelo::RefinanceFields f;
  f.o_term = S(o_term->Text());
  f.o_rate = S(o_rate->Text());
  f.o_amount = S(o_amount->text());
  f.o_payment = S(o_payment->text());
  f.o_pmi = S(o_pmi->text());
  f.o_payments_made = S(o_payments_made->Text());
  f.o_canadian = o_canadian->isChecked();
  f.n_term = S(n_term->Text());
  f.n_rate = S(n_rate->Text());
  f.n_amount = S(n_amount->text());
  f.n_payment = S(n_payment->text());
  f.n_pmi = S(n_pmi->text());
  f.n_downpayment = S(n_downpayment->text());
  f.n_closing = S(n_closing->text());
  f.n_length = S(n_length->Text());
  f.n_canadian = n_canadian->isChecked();
  return f;
}

void TForm1::CalcAmortization() {
  Hourglass cursor(this);
  tarvelo::FillSchedule(grid, ScheduleFields(), DecimalSep);
  cursor.Restore();
  WriteSchedulePage();
}

// ---------------------------------------------------------------- pages

void TForm1::WriteSchedulePage() {
  tarvelo::WriteSchedulePage(grid);
  HTMLGrid->LoadFromFile(QString::fromLatin1(tarvelo::kSchedulePage));
}

void TForm1::ShowBlankSchedule() {
  Quietly([this] {
    tarvelo::WriteBlankSchedulePage();
    HTMLGrid->LoadFromFile(QString::fromLatin1(tarvelo::kSchedulePage));
  });
}

void TForm1::ShowBlankRefinance() {
  Quietly([this] {
    tarvelo::WriteBlankRefinancePage(
        [this] { tarvelo::FillRefinanceSheetLabels(grid, S(n_term->Text()), S(n_length->Text())); });
    HTMLGrid->LoadFromFile(QString::fromLatin1(tarvelo::kRefinancePage));
  });
}

void TForm1::ToolButton8Click() {
  Quietly([this] {
    if (radio_tarvelo->isChecked())
      CalcAmortization();
    if (radio_refinance->isChecked()) {
      {
        Hourglass cursor(this);
        tarvelo::WriteRefinancePage(RefinanceFieldsNow(), DecimalSep);
      }
      HTMLGrid->LoadFromFile(QString::fromLatin1(tarvelo::kRefinancePage));
    }
  });
}

// ---------------------------------------------------------------- field changes

void TForm1::termChange() { Quietly([this] { CalcPayment(); }); }

void TForm1::OnRateChange() { CalcPayment(); }

void TForm1::amountChange() {
  CalcPayment();
  Quietly([this] {
    if (currBalance->text().isEmpty() || currBalance->text() == LastAmountText)
      currBalance->setText(amount->text());
    LastAmountText = amount->text();
  });
}

void TForm1::canadianClick(QObject* Sender) {
  if (Sender == canadian)
    CalcPayment();
  else if (Sender == o_canadian)
    CalcOriginalPayment();
  else if (Sender == n_canadian)
    CalcNewPayment();
}

void TForm1::o_amountChange() { CalcOriginalPayment(); }
void TForm1::o_rateChange() { CalcOriginalPayment(); }

void TForm1::o_termChange() {
  CalcOriginalPayment();
  Quietly([this] {
    o_payments_made->ClearAll();
    const int months = tarvelo::MonthsOf(tarvelo::ParseWholeStrict(S(o_term->Text())));
    o_payments_made->AddItems(tarvelo::CountingUp(1, months));
  });
}

void TForm1::n_amountChange() { CalcNewPayment(); }
void TForm1::n_rateChange() { CalcNewPayment(); }

void TForm1::n_termChange() {
  CalcNewPayment();
  n_length->ClearList();
  const int years = tarvelo::ParseWholeStrict(S(n_term->Text()));
  n_length->AddItems(tarvelo::CountingDown(years));
  n_length->SetText(n_term->Text());
}

void TForm1::ShowFailure(const QString& message) {
  platform_->ShowError(this, QCoreApplication::applicationName(), tarvelo::ErrorBoxMessage(message));
}

// ---------------------------------------------------------------- modes

void TForm1::radio_tarveloClick() { ApplyMode(); }
void TForm1::radio_refinanceClick() { ApplyMode(); }

void TForm1::ApplyMode() {
  if (radio_tarvelo->isChecked()) {
    Panel1->show();
    refinance_panel->hide();
    ShowBlankSchedule();
    SettleLayout();
    LayoutLoanPanel();
  } else {
    refinance_panel->show();
    Panel1->hide();
    ShowBlankRefinance();
    SettleLayout();
    LayoutRefinancePanel();
  }
}

// ---------------------------------------------------------------- menus

void TForm1::CalculateAmorization1Click() { Quietly([this] { CalcAmortization(); }); }

void TForm1::FullAmorization1Click() {
  Quietly([this] {
    FullAmorization1->setChecked(true);
    Summary1->setChecked(false);
    CalcAmortization();
  });
}

void TForm1::Summary1Click() {
  Quietly([this] {
    FullAmorization1->setChecked(false);
    Summary1->setChecked(true);
    CalcAmortization();
  });
}

void TForm1::Exit1Click() { Quietly([this] { platform_->Quit(); }); }

void TForm1::AboutClick() {
  if (!helpFrm)
    return;
  helpFrm->show();
  helpFrm->raise();
  helpFrm->activateWindow();
}

// ---------------------------------------------------------------- printing

// The printable report: written whole first, so a report whose writing failed
// is never printed; a cut-short refinance analysis still prints.
void TForm1::ToolButton5Click() {
  Quietly([this] {
    if (!platform_->ChoosePrinter(this, *PrintDialog1))
      return;
    const tarvelo::Logos logos = tarvelo::LogosPresent();
    if (radio_tarvelo->isChecked()) {
      tarvelo::WriteScheduleReport(grid, ScheduleFields(), logos);
      PrintReport();
    }
    if (radio_refinance->isChecked()) {
      {
        Hourglass cursor(this); // the refinance analysis is a long command
        tarvelo::WriteRefinanceReport(RefinanceFieldsNow(), logos, DecimalSep);
      }
      PrintReport();
    }
  });
}

void TForm1::PrintReport() {
  const QString name = QString::fromLatin1(tarvelo::kPrintableReport);
  if (HTMLReport->LoadFromFile(name))
    HTMLReport->PrintPages(*tarvelo::JobPrinter(*PrintDialog1), 1, 100);
}

void TForm1::Print1Click() {
  Quietly([this] {
    if (radio_tarvelo->isChecked())
      PrintSchedule();
    if (radio_refinance->isChecked())
      PrintRefinance();
  });
}

void TForm1::PrintSchedule() {
  Hourglass cursor(this);
  if (!platform_->ChoosePrinter(this, *PrintDialog1))
    return;
  Sheets->PrintSchedule(*tarvelo::JobPrinter(*PrintDialog1), grid, ScheduleFields());
}

void TForm1::PrintRefinance() {
  Hourglass cursor(this);
  if (!platform_->ChoosePrinter(this, *PrintDialog1))
    return;
  Sheets->PrintRefinance(*tarvelo::JobPrinter(*PrintDialog1), grid, RefinanceFieldsNow(),
                         DecimalSep);
}

// ---------------------------------------------------------------- documents

void TForm1::NewLoan() {
  term->SetText(QStringLiteral("30"));
  amount->setText(QString());
  currBalance->setText(QString());
  extraMonthly->setText(QString());
  extraAnnual->setText(QString());
  CalcPayment();
  grid.ClearRows(2, 0, 7);
  DocFileName = QStringLiteral("Untitled");
  UpdateCaption();
}

void TForm1::UpdateCaption() { setWindowTitle(QStringLiteral("Loan Tarvelo - ") + DocFileName); }

void TForm1::ReadLoanFile() {
  tarvelo::LoanTexts texts;
  if (!tarvelo::ReadLoanFile(OpenDialog1FileName, texts))
    return;
  // One by one, in file order: assigning the amount runs amountChange at once.
  term->SetText(texts[0]);
  rate->SetText(texts[1]);
  amount->setText(texts[2]);
  currBalance->setText(texts[3]);
  extraMonthly->setText(texts[4]);
  extraAnnual->setText(texts[5]);
}

void TForm1::WriteLoanFile() {
  const tarvelo::LoanTexts texts = {term->Text(),          rate->Text(),
                                    amount->text(),        currBalance->text(),
                                    extraMonthly->text(),  extraAnnual->text()};
  tarvelo::WriteLoanFile(SaveDialog1FileName, texts);
}

void TForm1::ToolButton1Click() { Quietly([this] { NewLoan(); }); }
void TForm1::New1Click() { Quietly([this] { NewLoan(); }); }

void TForm1::OpenCommand() {
  const std::optional<QString> name = platform_->GetOpenFileName(this, OpenDialog1FileName);
  if (!name)
    return;
  OpenDialog1FileName = *name;
  ReadLoanFile();
  DocFileName = OpenDialog1FileName;
  UpdateCaption();
}

void TForm1::ToolButton2Click() { Quietly([this] { OpenCommand(); }); }
void TForm1::Open1Click() { Quietly([this] { OpenCommand(); }); }

void TForm1::SaveCommand() {
  SaveDialog1FileName = DocFileName;
  if (DocFileName == QLatin1String("Untitled")) {
    const std::optional<QString> name = platform_->GetSaveFileName(this, SaveDialog1FileName);
    if (!name)
      return;
    SaveDialog1FileName = *name;
  }
  DocFileName = SaveDialog1FileName;
  UpdateCaption();
  WriteLoanFile();
}

void TForm1::ToolButton3Click() { Quietly([this] { SaveCommand(); }); }
void TForm1::Save1Click() { Quietly([this] { SaveCommand(); }); }

void TForm1::SaveAs1Click() {
  Quietly([this] {
    const std::optional<QString> name = platform_->GetSaveFileName(this, SaveDialog1FileName);
    if (!name)
      return;
    SaveDialog1FileName = *name;
    DocFileName = SaveDialog1FileName;
    UpdateCaption();
    WriteLoanFile();
  });
}

void TForm1::ExportCsv1Click() {
  Quietly([this] {
    const std::optional<QString> name = platform_->GetCsvFileName(this, CsvDialogFileName);
    if (!name)
      return;
    CsvDialogFileName = *name;
    QString reason;
    // Unlike the loan file, a failed export is told: nothing else shows it.
    if (!tarvelo::WriteScheduleCsv(grid, CsvDialogFileName, DecimalSep, &reason))
      ShowFailure(QStringLiteral("Could not write %1: %2").arg(CsvDialogFileName, reason));
  });
}

// ---------------------------------------------------------------- layout

void TForm1::SettleLayout() {
  // Geometry follows a show or hide only when the layouts run; the panel
  // routines read widths, so let them run now.
  for (QWidget* widget : {static_cast<QWidget*>(this), centralWidget(), static_cast<QWidget*>(ToolBar1)})
    if (widget && widget->layout())
      widget->layout()->activate();
}

void TForm1::LayoutLoanPanel() {
  const std::vector<QWidget*> boxes = {GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox5};
  Place(boxes, tarvelo::SpreadLefts(Panel1->width(), Widths(boxes)));
}

void TForm1::LayoutRefinancePanel() {
  const int width = refinance_panel->width();
  Label6->move(tarvelo::CentredLeft(width, Label6->width()), Label6->y());
  Label7->move(tarvelo::CentredLeft(width, Label7->width()), Label7->y());
  const std::vector<QWidget*> first = {GroupBox6, GroupBox9, GroupBox8, GroupBox10, GroupBox15, GroupBox7};
  Place(first, tarvelo::SpreadLefts(width, Widths(first)));
  const std::vector<QWidget*> second = {GroupBox12, GroupBox13, GroupBox11, GroupBox14,
                                        GroupBox17, GroupBox18, GroupBox19};
  Place(second, tarvelo::FixedLefts(10, 13, Widths(second)));
}

void TForm1::LayoutBanners() {
  const tarvelo::BannerLefts lefts = tarvelo::LayoutBannerLefts(
      pictureFrame->width(), pictureFrame1->width(), pictureFrame1->isVisibleTo(pictureFrame),
      pictureFrame2->width(), pictureFrame2->isVisibleTo(pictureFrame));
  if (lefts.move1)
    pictureFrame1->move(lefts.left1, pictureFrame1->y());
  if (lefts.move2)
    pictureFrame2->move(lefts.left2, pictureFrame2->y());
}

void TForm1::FormResize() {
  if (!ResizeSeen) {
    ResizeSeen = true;
    SpacerLeft = ToolButton13->x();
  }
  LayoutBanners();
  LayoutLoanPanel();
  LayoutRefinancePanel();
  ToolButton13->setFixedWidth(
      std::max(0, tarvelo::SpacerWidthFor(width(), SpacerWidth, MinFormWidth)));
}

bool TForm1::FormCanResize(int newWidth, int /*newHeight*/) const {
  return tarvelo::CanResizeTo(MinFormWidth, newWidth);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange)
    DecimalSep = tarvelo::DecimalSeparator(QLocale());
  QMainWindow::changeEvent(event);
}

// ---------------------------------------------------------------- banners

void TForm1::FitBannerStrip() {
  int height = 0;
  for (QWidget* banner : {static_cast<QWidget*>(pictureFrame1), static_cast<QWidget*>(pictureFrame2)})
    if (banner->isVisibleTo(pictureFrame))
      height = std::max(height, banner->height());
  pictureFrame->setFixedHeight(height);
}

void TForm1::ShowBanner1() {
  Quietly([this] {
    pictureFrame1->resize(1000, 1000);
    QPixmap picture;
    if (!picture.load(QStringLiteral("kyr3.bmp")))
      return;
    Image1->setPixmap(picture);
    Image1->resize(picture.size());
    pictureFrame->show();
    pictureFrame1->show();
    LoadBanner1Hint();
    pictureFrame1->resize(picture.width() + 2, picture.height() + 2);
    FitBannerStrip();
  });
}

void TForm1::ShowBanner2() {
  Quietly([this] {
    pictureFrame2->resize(1000, 1000);
    QPixmap picture;
    if (!picture.load(QStringLiteral("kyr4.bmp")))
      return;
    Image2->setPixmap(picture);
    Image2->resize(picture.size());
    pictureFrame->show();
    pictureFrame2->show();
    LoadBanner2Hint();
    pictureFrame2->resize(Image2->width() + 2, Image2->height() + 2);
    FitBannerStrip();
  });
}

namespace {
// The first line of a banner's link file; nothing when it cannot be read.
std::optional<QString> ReadLinkText(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  const QByteArray bytes = file.read(tarvelo::kMaxLinkBytes);
  if (file.error() != QFileDevice::NoError)
    return std::nullopt;
  return tarvelo::FirstLine(bytes);
}
} // namespace

void TForm1::LoadBanner1Hint() {
  if (const auto text = ReadLinkText(QStringLiteral("kyr1.txt")))
    pictureFrame1->setToolTip(*text);
}

void TForm1::LoadBanner2Hint() {
  if (const auto text = ReadLinkText(QStringLiteral("kyr2.txt")))
    pictureFrame2->setToolTip(*text);
}

void TForm1::OpenLink(const QString& link) {
  Quietly([&] {
    const QUrl url = tarvelo::LinkUrl(link);
    if (!url.isEmpty())
      platform_->OpenUrl(url);
  });
}

void TForm1::pictureFrame1Click() { OpenLink(pictureFrame1->toolTip()); }
void TForm1::Image1Click() { OpenLink(pictureFrame1->toolTip()); }
void TForm1::pictureFrame2Click() { OpenLink(pictureFrame2->toolTip()); }
void TForm1::Image2Click() { OpenLink(pictureFrame2->toolTip()); }
void TForm1::TD1Click() {
  OpenLink(tarvelo::HelpPageLink(QStringLiteral("terms.html"), QCoreApplication::applicationDirPath()));
}
void TForm1::QA1Click() {
  OpenLink(tarvelo::HelpPageLink(QStringLiteral("help.html"), QCoreApplication::applicationDirPath()));
}
