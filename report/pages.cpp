// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/pages.h"

#include "calc/failure.h"
#include "calc/format.h"
#include "calc/money.h"
#include "files/safefile.h"

namespace tarvelo {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// A logo is a regular picture file; a directory, pipe or device by that name is none.
bool LogoFile(const char* name) {
  return IsRegularFileWithin(QString::fromLatin1(name), kMaxPictureBytes);
}

void WriteHeadLines(ReportFile& f, std::string_view bodyTag) {
  f.Write("<HTML>\r\n");
  f.Write("<HEAD>\r\n");
  f.Write("</HEAD>\r\n");
  f.Write(bodyTag);
  f.Write(kCrLf);
}

void WriteLogoRow(ReportFile& f, Logos logos) {
  f.Write("<table width=100%");
  if (logos.left)
    f.Write("<tr><td align=left><img src=kyr1.bmp></td>");
  if (logos.right)
    f.Write("<td align=right><img src=kyr2.bmp></td>");
  f.Write("</table>");
}

} // namespace

Logos LogosPresent() {
  return Logos{LogoFile("kyr1.bmp"), LogoFile("kyr2.bmp")};
}

void WritePageHead(ReportFile& f, BodyTag tag) {
  WriteHeadLines(f, tag == BodyTag::Schedule ? "<BODY> " : "<BODY > ");
}

void WriteScheduleTableHead(ReportFile& f) {
  f.Write("<table bgcolor=#FFFFFF border=0 cellspacing=0 cellpadding=0 width=100% height=90%>");
  f.Write("<tr bgcolor=#CCCCCC><th>&nbsp<th>&nbsp<td>&nbsp<th>Additional<th>Combined<th>&nbsp");
  f.Write("<th>&nbsp<th>Principal</tr>");
  f.Write("<tr bgcolor=#CCCCCC><th>Year<th>Month<th>Payment<th>Payment<th>Payment");
  f.Write("<th>Principal<th>Interest<th>Balance</tr>");
  f.Write("<tr height=100%><td>&nbsp");
}

void WriteScheduleRows(ReportFile& f, const Grid& grid) {
  std::string cell;
  for (int r = 2; r < grid.RowCount(); ++r) {
    f.Write("<tr>");
    for (int c = 0; c <= 7; ++c) {
      cell.assign("<td align=center>");
      cell += grid.Cell(c, r);
      f.Write(cell);
    }
    f.Write(kCrLf);
  }
}

void WriteRefinanceAnalysis(ReportFile& f, const RefinanceFields& fields, char sep) {
  try {
    const RefinanceAnalysis a(fields, sep);

    f.Write("<center>");
    f.Write("<b>Full Term Loan Savings</b>");
    f.Write("<table width=80%>");
    f.Write("<tr><th>&nbsp<th>Original Loan<th>New Loan<th>Savings/Loss</tr>");
    f.Write("<tr><th>Total Payments<td align=center>" + MoneyCell(a.OriginalTotal(), sep));
    f.Write("<td align=center>" + MoneyCell(a.NewTotal(), sep));
    f.Write("<td align=center>" + SavingCell(a.PaymentSaving(), sep));
    // Each read just before its row, so a failure cuts the page before the row.
    const double closing = a.ClosingCosts();
    f.Write("<tr><th>Closing Costs");
    f.Write("<td align=center>&nbsp");
    f.Write("<td align=center>" + MoneyCell(closing, sep));
    f.Write("<td align=center>" + BracketedMoneyCell(0 - closing, sep));
    const double down = a.DownPayment();
    f.Write("<tr><th>Amount Put Down");
    f.Write("<td align=center>&nbsp");
    f.Write("<td align=center>" + MoneyCell(down, sep));
    f.Write("<td align=center>" + BracketedMoneyCell(0 - down, sep));
    f.Write("<tr><th>Totals");
    f.Write("<td align=center>" + MoneyCell(a.OriginalTotal(), sep));
    f.Write("<td align=center>" + MoneyCell(a.NewTotalWithDown(), sep));
    const double net = a.NetSaving();
    if (net >= 0)
      f.Write("<td align=center><font color=#009900><b>" + MoneyCell(net, sep));
    else
      f.Write("<td align=center><font color=#990000><b>" + BracketedMoneyCell(net, sep));
    f.Write("</table>");
    f.Write("<table width=80%>");
    if (net > 0) {
      f.Write("<tr><td><font color=#009900><b>Yes!, go ahead and refinance");
    } else {
      f.Write("<tr><td><font color=#990000><b>Do not refinance at this time.");
      f.Write(" If you still want to, try a shorter loan term (20yr or 15yr) ");
      f.Write("or a better interest rate to see if that will save you more money.");
    }
    f.Write("</table>");

    a.CheckNewTermWhole();

    f.Write("<br>");
    f.Write("<center><b>Break Even Calculation</b>");
    f.Write("<br>");
    f.Write("<table width=80%>");
    f.Write("<tr><td><b>Closing Costs: $ ");
    f.Write(FormatReal("%2.2f", a.ClosingCosts(), sep));
    f.Write("<tr><td><b>Monthly Savings: $ ");
    f.Write(FormatReal("%2.2f", a.MonthlySaving(), sep));
    const double months = a.BreakEvenMonths();
    f.Write("<tr><td><b>Break Even Point: ");
    f.Write(FormatReal("%2.2f Months", months, sep));
    f.Write(" or <b>");
    f.Write(FormatReal("%2.2f Years", a.BreakEvenYears(), sep));
    f.Write("<tr><td>&nbsp");
    if (a.HasPmi()) {
      f.Write("<tr><td><font color=#000000><b>HINT: The lending institution should drop PMI once");
      f.Write(" you have 20 % equity in your home.  Use the Loan Tarvelo amoritization ");
      f.Write("to calculate when you have 20 % equity.");
    }
    f.Write("</table>");
  } catch (const FileFailure&) {
    throw; // the page itself cannot be written: the caller tells it
  } catch (const Failure&) {
    // The page stops where the failure struck; the caller closes and shows it.
  }
}

void WriteReportBanner(ReportFile& f, const ScheduleInput& in, Logos logos) {
  WriteLogoRow(f, logos);
  f.Write("<center><h2>TARVELO</h2>");
  f.Write("<table width=100% border=1>");
  f.Write("<tr>");
  f.Write("<th>Term of Loan<th>Interest Rate");
  f.Write("<th>Loan Amount");
  f.Write("<th>Current Balance");
  f.Write("<th>Payment");
  f.Write("<th>Additional Monthly Payment");
  f.Write("<th>Additional Annual Payment");
  f.Write("</tr>");
  f.Write("<tr><td align=center>" + in.term);
  f.Write("<td align=center>" + in.rate + " %");
  f.Write("<td align=center>$" + in.amount);
  f.Write("<td align=center>$" + in.currBalance);
  f.Write("<td align=center>$" + in.paymentTxt);
  f.Write("<td align=center>$" + in.extraMonthly);
  f.Write("<td align=center>$" + in.extraAnnual);
  f.Write("</table>");
  f.Write("<br>");
  f.Write("</h3>");
  f.Write("<br><br>");
}

void WriteRefinanceInputs(ReportFile& f, const RefinanceFields& x, Logos logos) {
  WritePageHead(f, BodyTag::Refinance);
  WriteLogoRow(f, logos);
  f.Write("<br>");
  f.Write("<center><h3>Should I Refinance?</h3></center>");
  f.Write("<br>");
  f.Write("<br>");
  f.Write("<center>");
  f.Write("<table width=100% cellspacing=0 border=1 noshade=1 >");
  f.Write("<tr><th colspan=6 align=center bgcolor=#CCCCCC><h3>Original Loan "
          "Information</h3></th></tr>");
  f.Write(
      "<tr bgcolor=#CCCCCC><th>Loan Term<th>Interest Rate<th>Loan Amount<th>Payment<th>PMI Payment"
      "<th>Payments Made</tr>");
  f.Write("<tr><td align=center>" + x.o_term + "<td align=center>" + x.o_rate +
          " %<td align=center>" + x.o_amount);
  f.Write("<td align=center>" + x.o_payment + "<td align=center>" + x.o_pmi + "<td align=center>" +
          x.o_payments_made);
  f.Write("</tr></table>");
  f.Write("<br>");
  f.Write("<br>");
  f.Write("<center>");
  f.Write("<table width=100% cellspacing=0 border=1 noshade=1 >");
  f.Write("<tr><th colspan=8 align=center bgcolor=#CCCCCC><h3>New Loan Information</h3></th></tr>");
  f.Write("<tr bgcolor=#CCCCCC><th>Loan Term<th>Interest Rate<th>Loan Amount<th>Payment<th>PMI "
          "Payment");
  f.Write("<th>Down Payment<th>Closing Costs</tr>");
  f.Write("<tr><td align=center>" + x.n_term + "<td align=center>" + x.n_rate +
          " %<td align=center>" + x.n_amount);
  f.Write("<td align=center>" + x.n_payment + "<td align=center>" + x.n_pmi);
  f.Write("<td align=center>" + x.n_downpayment + "<td align=center>" + x.n_closing);
  f.Write("</tr></table>");
  f.Write("</center>");
  f.Write("<br>");
  f.Write("<br>");
}

void WriteBlankSchedulePage() {
  ReportFile f;
  f.Open(kSchedulePage);
  WritePageHead(f, BodyTag::Schedule);
  WriteScheduleTableHead(f);
  f.Close();
}

void WriteSchedulePage(const Grid& grid) {
  ReportFile f;
  f.Open(kSchedulePage);
  WritePageHead(f, BodyTag::Schedule);
  WriteScheduleTableHead(f);
  WriteScheduleRows(f, grid);
  f.Close();
}

void WriteBlankRefinancePage(const std::function<void()>& between) {
  ReportFile f;
  f.Open(kRefinancePage);
  WritePageHead(f, BodyTag::Refinance);
  if (between)
    between();
  f.Close();
}

void WriteRefinancePage(const RefinanceFields& fields, char decimalSep) {
  ReportFile f;
  f.Open(kRefinancePage);
  WritePageHead(f, BodyTag::Refinance);
  WriteRefinanceAnalysis(f, fields, decimalSep);
  f.Close();
}

void WriteScheduleReport(const Grid& grid, const ScheduleInput& fields, Logos logos) {
  ReportFile f;
  f.Open(kPrintableReport);
  WritePageHead(f, BodyTag::Refinance); // the printable report uses the spaced body tag
  WriteReportBanner(f, fields, logos);
  WriteScheduleTableHead(f);
  WriteScheduleRows(f, grid);
  f.Close();
}

void WriteRefinanceReport(const RefinanceFields& fields, Logos logos, char decimalSep) {
  ReportFile f;
  f.Open(kPrintableReport);
  WriteRefinanceInputs(f, fields, logos);
  WriteRefinanceAnalysis(f, fields, decimalSep);
  f.Close();
}

} // namespace tarvelo
