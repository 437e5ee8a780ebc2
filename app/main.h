#pragma once
#include <QMainWindow>
#include <QString>

#include <memory>

#include "calc/grid.h"
#include "calc/refinance.h"
#include "calc/schedule.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPrinter;
class QRadioButton;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace tarvelo {
class ClickFrame;
class ClickImage;
class EditCombo;
class Platform;
class ReportViewer;
class SheetPrinter;
} // namespace tarvelo

// The main window: the whole worksheet of both modes, the toolbar and menus,
// the banner strip and the report viewer. Controls are public so that tests and
// scripted runs drive the very widgets a user would.
class TForm1 : public QMainWindow {
  Q_OBJECT
public:
  // `platform` answers the dialogs and opens links; null means the real desktop.
  explicit TForm1(tarvelo::Platform* platform = nullptr, QWidget* parent = nullptr);
  ~TForm1() override;

  // Toolbar.
  QToolBar* ToolBar1 = nullptr;
  QToolButton* ToolButton1 = nullptr; // New
  QToolButton* ToolButton2 = nullptr; // Open
  QToolButton* ToolButton5 = nullptr; // Print
  QToolButton* ToolButton3 = nullptr; // Save
  QWidget* ToolButton4 = nullptr;     // separator
  QToolButton* ToolButton8 = nullptr; // Calculate
  QWidget* ToolButton9 = nullptr;     // separator
  QWidget* Panel4 = nullptr;          // mode selector
  QRadioButton* radio_tarvelo = nullptr;
  QRadioButton* radio_refinance = nullptr;
  QWidget* ToolButton13 = nullptr;    // spacer following the window's width
  QWidget* ToolButton6 = nullptr;     // separator

  // Menu.
  QMenuBar* MainMenu1 = nullptr;
  QMenu* File1 = nullptr;
  QMenu* Edit1 = nullptr;
  QMenu* View1 = nullptr;
  QAction* New1 = nullptr;
  QAction* Open1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* ExportCsv1 = nullptr;
  QAction* Print1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* CalculateAmorization1 = nullptr;
  QAction* FullAmorization1 = nullptr;
  QAction* Summary1 = nullptr;
  QAction* TD1 = nullptr;
  QAction* QA1 = nullptr;
  QAction* About1 = nullptr;
  // The Calculate button's keys (F9, Ctrl+Return); in no menu.
  QAction* CalculateKeys = nullptr;

  // Schedule-mode worksheet.
  QFrame* Panel1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  tarvelo::EditCombo* term = nullptr;
  tarvelo::EditCombo* rate = nullptr;
  QLabel* Label2 = nullptr;
  QCheckBox* canadian = nullptr;
  QLineEdit* amount = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* currBalance = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* extraMonthly = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* extraAnnual = nullptr;
  QLineEdit* paymentTxt = nullptr;

  // Refinance-mode worksheet.
  QFrame* refinance_panel = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QGroupBox* GroupBox6 = nullptr;
  QGroupBox* GroupBox7 = nullptr;
  QGroupBox* GroupBox8 = nullptr;
  QGroupBox* GroupBox9 = nullptr;
  QGroupBox* GroupBox10 = nullptr;
  QGroupBox* GroupBox11 = nullptr;
  QGroupBox* GroupBox12 = nullptr;
  QGroupBox* GroupBox13 = nullptr;
  QGroupBox* GroupBox14 = nullptr;
  QGroupBox* GroupBox15 = nullptr;
  QGroupBox* GroupBox16 = nullptr;
  QGroupBox* GroupBox17 = nullptr;
  QGroupBox* GroupBox18 = nullptr;
  QGroupBox* GroupBox19 = nullptr;
  tarvelo::EditCombo* o_term = nullptr;
  tarvelo::EditCombo* o_rate = nullptr;
  QLabel* Label9 = nullptr;
  QCheckBox* o_canadian = nullptr;
  QLineEdit* o_amount = nullptr;
  QLineEdit* o_payment = nullptr;
  QLineEdit* o_pmi = nullptr;
  tarvelo::EditCombo* o_payments_made = nullptr;
  tarvelo::EditCombo* n_term = nullptr;
  tarvelo::EditCombo* n_rate = nullptr;
  QLabel* Label8 = nullptr;
  QCheckBox* n_canadian = nullptr;
  QLineEdit* n_amount = nullptr;
  QLineEdit* n_payment = nullptr;
  QLineEdit* n_pmi = nullptr;
  QLineEdit* n_downpayment = nullptr;
  QLineEdit* n_closing = nullptr;
  tarvelo::EditCombo* n_length = nullptr;

  // Banner strip.
  QFrame* pictureFrame = nullptr;
  tarvelo::ClickFrame* pictureFrame1 = nullptr;
  tarvelo::ClickImage* Image1 = nullptr;
  tarvelo::ClickFrame* pictureFrame2 = nullptr;
  tarvelo::ClickImage* Image2 = nullptr;

  // The report viewer, and the hidden one the printable report goes through.
  tarvelo::ReportViewer* HTMLGrid = nullptr;
  tarvelo::ReportViewer* HTMLReport = nullptr;
  QStatusBar* StatusBar1 = nullptr;

  // The current printer: the print dialog's choice, kept between prints. The
  // sheet printer keeps the font and column widths a printer would keep.
  std::unique_ptr<QPrinter> PrintDialog1;
  std::unique_ptr<tarvelo::SheetPrinter> Sheets;

  // The About box, created after the window; shown by AboutClick.
  QWidget* helpFrm = nullptr;

  // State kept by the window.
  tarvelo::Grid grid;
  double CurrentPayment = 0;
  QString DocFileName;
  QString LastAmountText;
  QString OpenDialog1FileName; // each dialog keeps the name it last held
  QString SaveDialog1FileName;
  QString CsvDialogFileName;
  char DecimalSep = '.';
  int MinFormWidth = 0;
  int SpacerWidth = 0;
  bool ResizeSeen = false;
  int SpacerLeft = 0;

  // The worksheet's texts as the libraries take them.
  tarvelo::ScheduleInput ScheduleFields() const;
  tarvelo::RefinanceFields RefinanceFieldsNow() const;

  // Resize-request answer: widths below the start-up width are refused.
  bool FormCanResize(int newWidth, int newHeight) const;

public slots:
  // Field changes.
  void termChange();
  void OnRateChange();
  void amountChange();
  void canadianClick(QObject* Sender);
  void o_amountChange();
  void o_rateChange();
  void o_termChange();
  void n_amountChange();
  void n_rateChange();
  void n_termChange(); // lets a conversion failure through to the error box
  void radio_tarveloClick();
  void radio_refinanceClick();

  // Commands.
  void ToolButton1Click();
  void New1Click();
  void ToolButton2Click();
  void Open1Click();
  void ToolButton3Click();
  void Save1Click();
  void SaveAs1Click();
  void ExportCsv1Click();
  void ToolButton5Click();
  void Print1Click();
  void ToolButton8Click();
  void Exit1Click();
  void CalculateAmorization1Click();
  void FullAmorization1Click();
  void Summary1Click();
  void TD1Click();
  void QA1Click();
  void AboutClick();
  void pictureFrame1Click();
  void Image1Click();
  void pictureFrame2Click();
  void Image2Click();
  void FormResize();

public:
  // Named operations.
  void CalcPayment();
  void CalcOriginalPayment();
  void CalcNewPayment();
  void CalcAmortization();
  void WriteSchedulePage();
  void ShowBlankSchedule();
  void ShowBlankRefinance();
  void NewLoan();
  void UpdateCaption();
  void ReadLoanFile();
  void WriteLoanFile();
  void ApplyMode();
  void FillRateLists();
  void LayoutLoanPanel();
  void LayoutRefinancePanel();
  void LayoutBanners();
  void ShowBanner1();
  void ShowBanner2();
  void LoadBanner1Hint();
  void LoadBanner2Hint();
  void PrintReport();
  void PrintSchedule();
  void PrintRefinance();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void BuildToolBar();
  void BuildMenu();
  void BuildLoanPanel();
  void BuildRefinancePanel();
  void BuildBanners();
  void BuildStatusBar();
  void Connect();
  void FormCreate();
  void FillPaymentsMade();
  void OpenCommand();
  void SaveCommand();
  void OpenLink(const QString& link);
  void ShowFailure(const QString& message);
  void SettleLayout();
  void FitBannerStrip();

  tarvelo::Platform* platform_;
};
