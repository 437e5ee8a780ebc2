// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The objectNames of the window's controls, listed once: the window sets
// them, scripted runs and tests find controls by them, and saved layouts and
// accessibility tools see them, so their values never change.

namespace tarvelo::names {

// The main window, its toolbar, menus and status bar.
inline constexpr char kAbout1[] = "About1";
inline constexpr char kCalculate[] = "Calculate";
inline constexpr char kCalculateAmorization1[] = "CalculateAmorization1";
inline constexpr char kCalculateKeys[] = "CalculateKeys";
inline constexpr char kEdit1[] = "Edit1";
inline constexpr char kExit1[] = "Exit1";
inline constexpr char kExportChart1[] = "ExportChart1";
inline constexpr char kExportCsv1[] = "ExportCsv1";
inline constexpr char kFile1[] = "File1";
inline constexpr char kForm1[] = "Form1";
inline constexpr char kFullAmorization1[] = "FullAmorization1";
inline constexpr char kGlance1[] = "Glance1";
inline constexpr char kHelpBack[] = "HelpBack";
inline constexpr char kHelpForward[] = "HelpForward";
inline constexpr char kMainMenu1[] = "MainMenu1";
inline constexpr char kNew1[] = "New1";
inline constexpr char kOpen1[] = "Open1";
inline constexpr char kPanel4[] = "Panel4";
inline constexpr char kPrint1[] = "Print1";
inline constexpr char kPrintProgress[] = "PrintProgress";
inline constexpr char kPrintReport[] = "PrintReport";
inline constexpr char kQA1[] = "QA1";
inline constexpr char kReplaceQuestion[] = "ReplaceQuestion";
inline constexpr char kSave1[] = "Save1";
inline constexpr char kSaveAs1[] = "SaveAs1";
inline constexpr char kStatusBar1[] = "StatusBar1";
inline constexpr char kSummary1[] = "Summary1";
inline constexpr char kTD1[] = "TD1";
inline constexpr char kToolBar1[] = "ToolBar1";
inline constexpr char kToolButton1[] = "ToolButton1";
inline constexpr char kToolButton13[] = "ToolButton13";
inline constexpr char kToolButton2[] = "ToolButton2";
inline constexpr char kToolButton3[] = "ToolButton3";
inline constexpr char kToolButton4[] = "ToolButton4";
inline constexpr char kToolButton5[] = "ToolButton5";
inline constexpr char kToolButton6[] = "ToolButton6";
inline constexpr char kToolButton8[] = "ToolButton8";
inline constexpr char kToolButton9[] = "ToolButton9";
inline constexpr char kView1[] = "View1";
inline constexpr char kRadioRefinance[] = "radio_refinance";
inline constexpr char kRadioTarvelo[] = "radio_tarvelo";

// The worksheets' fields, boxes and captions (their row tables hold the same names).
inline constexpr char kGroupBox1[] = "GroupBox1";
inline constexpr char kGroupBox10[] = "GroupBox10";
inline constexpr char kGroupBox11[] = "GroupBox11";
inline constexpr char kGroupBox12[] = "GroupBox12";
inline constexpr char kGroupBox13[] = "GroupBox13";
inline constexpr char kGroupBox14[] = "GroupBox14";
inline constexpr char kGroupBox15[] = "GroupBox15";
inline constexpr char kGroupBox16[] = "GroupBox16";
inline constexpr char kGroupBox17[] = "GroupBox17";
inline constexpr char kGroupBox18[] = "GroupBox18";
inline constexpr char kGroupBox19[] = "GroupBox19";
inline constexpr char kGroupBox2[] = "GroupBox2";
inline constexpr char kGroupBox3[] = "GroupBox3";
inline constexpr char kGroupBox4[] = "GroupBox4";
inline constexpr char kGroupBox5[] = "GroupBox5";
inline constexpr char kGroupBox6[] = "GroupBox6";
inline constexpr char kGroupBox7[] = "GroupBox7";
inline constexpr char kGroupBox8[] = "GroupBox8";
inline constexpr char kGroupBox9[] = "GroupBox9";
inline constexpr char kLabel1[] = "Label1";
inline constexpr char kLabel2[] = "Label2";
inline constexpr char kLabel4[] = "Label4";
inline constexpr char kLabel5[] = "Label5";
inline constexpr char kLabel6[] = "Label6";
inline constexpr char kLabel7[] = "Label7";
inline constexpr char kLabel8[] = "Label8";
inline constexpr char kLabel9[] = "Label9";
inline constexpr char kAmount[] = "amount";
inline constexpr char kCanadian[] = "canadian";
inline constexpr char kCurrBalance[] = "currBalance";
inline constexpr char kExtraAnnual[] = "extraAnnual";
inline constexpr char kExtraMonthly[] = "extraMonthly";
inline constexpr char kNAmount[] = "n_amount";
inline constexpr char kNCanadian[] = "n_canadian";
inline constexpr char kNClosing[] = "n_closing";
inline constexpr char kNDownpayment[] = "n_downpayment";
inline constexpr char kNLength[] = "n_length";
inline constexpr char kNPayment[] = "n_payment";
inline constexpr char kNPmi[] = "n_pmi";
inline constexpr char kNRate[] = "n_rate";
inline constexpr char kNTerm[] = "n_term";
inline constexpr char kOAmount[] = "o_amount";
inline constexpr char kOCanadian[] = "o_canadian";
inline constexpr char kOPayment[] = "o_payment";
inline constexpr char kOPaymentsMade[] = "o_payments_made";
inline constexpr char kOPmi[] = "o_pmi";
inline constexpr char kORate[] = "o_rate";
inline constexpr char kOTerm[] = "o_term";
inline constexpr char kPaymentTxt[] = "paymentTxt";
inline constexpr char kRate[] = "rate";
inline constexpr char kTerm[] = "term";

// Read-back cues: a field's name followed by "_readback".
inline constexpr char kAmountReadback[] = "amount_readback";
inline constexpr char kRateReadback[] = "rate_readback";
inline constexpr char kTermReadback[] = "term_readback";

// The at-a-glance panel (a figure's label is "glance" followed by its name).
inline constexpr char kGlancePanel[] = "GlancePanel";
inline constexpr char kGlance[] = "glance";
inline constexpr char kGlanceContent[] = "glanceContent";
inline constexpr char kGlanceNothing[] = "glanceNothing";
inline constexpr char kGlanceNothingText[] = "glanceNothingText";
inline constexpr char kGlancePaymentValue[] = "glancePaymentValue";
inline constexpr char kGlancePlan[] = "GlancePlan";
inline constexpr char kGlanceRefinance[] = "glanceRefinance";
inline constexpr char kGlanceSchedule[] = "glanceSchedule";
inline constexpr char kGlanceScroll[] = "glanceScroll";
inline constexpr char kGlanceTimeSavedValue[] = "glanceTimeSavedValue";
inline constexpr char kGlanceTitle[] = "glanceTitle";
inline constexpr char kGlanceVerdict[] = "glanceVerdict";

// Everything else the window holds: worksheet panels, the report, banners, help.
inline constexpr char kBevel1[] = "Bevel1";
inline constexpr char kButton1[] = "Button1";
inline constexpr char kComments[] = "Comments";
inline constexpr char kCopyright[] = "Copyright";
inline constexpr char kHTMLGrid[] = "HTMLGrid";
inline constexpr char kHTMLReport[] = "HTMLReport";
inline constexpr char kHelpBrowser[] = "HelpBrowser";
inline constexpr char kHelpWindow[] = "HelpWindow";
inline constexpr char kImage1[] = "Image1";
inline constexpr char kImage2[] = "Image2";
inline constexpr char kPanel1[] = "Panel1";
inline constexpr char kProductName[] = "ProductName";
inline constexpr char kProgramIcon[] = "ProgramIcon";
inline constexpr char kStalePageBar[] = "StalePageBar";
inline constexpr char kStalePageCalculate[] = "StalePageCalculate";
inline constexpr char kStalePageIcon[] = "StalePageIcon";
inline constexpr char kStalePageText[] = "StalePageText";
inline constexpr char kVersion[] = "Version";
inline constexpr char kBody[] = "body";
inline constexpr char kHelpFrm[] = "helpFrm";
inline constexpr char kPictureFrame[] = "pictureFrame";
inline constexpr char kPictureFrame1[] = "pictureFrame1";
inline constexpr char kPictureFrame2[] = "pictureFrame2";
inline constexpr char kRefinancePanel[] = "refinance_panel";
inline constexpr char kReportArea[] = "reportArea";
inline constexpr char kReportSplitter[] = "reportSplitter";
inline constexpr char kReportTabs[] = "reportTabs";
inline constexpr char kWorksheetPanels[] = "worksheetPanels";
inline constexpr char kWorksheetScroller[] = "worksheetScroller";

// Everyday-use additions: the panel's advice and the message bar's lines.
inline constexpr char kGlanceNote[] = "glanceNote";
inline constexpr char kGlanceUseBalance[] = "glanceUseBalance";
inline constexpr char kMisreadLine[] = "misreadLine";
inline constexpr char kMisreadText[] = "misreadText";
inline constexpr char kMisreadFix[] = "misreadFix";

} // namespace tarvelo::names
