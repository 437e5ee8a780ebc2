// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/comparesheet.h"

#include <QFile>
#include <QPrinter>

#include <gtest/gtest.h>

#include "calc/failure.h"
#include "calc/format.h"
#include "pdftext.h"
#include "scratchdir.h"

namespace tarvelo {
namespace {

// Four 30-year offers with 20 events each: the inputs alone fill a page.
std::vector<Scenario> FourOffers() {
  std::vector<Scenario> offers;
  for (int k = 0; k < 4; ++k) {
    Plan p;
    p.loan.amount = 300000;
    p.loan.annualRatePercent = 6.5 - 0.25 * k;
    p.loan.termMonths = 360;
    p.firstPayment = {2027, 1, 1};
    for (int i = 0; i < 20; ++i) {
      PlanEvent e;
      e.kind = PlanEvent::Kind::LumpSum;
      e.date = {2028 + i, 6, 1};
      e.amount = 1000 + 100 * k;
      p.events.push_back(e);
    }
    Scenario s{"offer-" + std::to_string(k + 1), p, {}};
    s.costs.upfront.pointsPercent = k;
    offers.push_back(s);
  }
  return offers;
}

class FailingPrinter : public QPrinter {
public:
  using QPrinter::QPrinter;
  bool newPage() override { return false; }
};

class CompareSheetTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.Entered()); }
  static void ToPdf(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
  }
  testsupport::ScratchWorkingDir dir_;
};

TEST_F(CompareSheetTest, EveryPageHeadedAndTheTableComplete) {
  const std::vector<Scenario> offers = FourOffers();
  const Comparison c = Compare(offers);
  QPrinter printer(QPrinter::HighResolution);
  ToPdf(printer, dir_.FilePath("c.pdf"));
  PrintCompareSheet(printer, offers, c);
  const QList<QStringList> pages = testsupport::PdfPages(dir_.FilePath("c.pdf"));
  ASSERT_GT(pages.size(), 1);
  for (const QStringList& page : pages)
    EXPECT_EQ(page.value(0), "Comparing offers: offer-1, offer-2, offer-3, offer-4");
  const QString all = [&] {
    QStringList lines;
    for (const QStringList& page : pages)
      lines << page;
    return lines.join('\n');
  }();
  // Each offer's inputs: its loan and its last event.
  for (const Scenario& s : offers)
    EXPECT_TRUE(all.contains(
        QString("2047-06-01: lump sum %1.00, payment kept").arg(s.plan.events.back().amount)))
        << s.name;
  EXPECT_TRUE(all.contains("Loan amount 300000.00, balance 300000.00, rate 5.75% (US)"));
  EXPECT_TRUE(all.contains("Points 3.000%, prepaid 0.00"));
  // The table's lines, figures as the comparison has them, the cheapest marked.
  QStringList apr = {"APR"}, cost5 = {"Cost if kept 5 year(s)"};
  for (size_t k = 0; k < c.scenarios.size(); ++k) {
    apr << QString::fromStdString(FormatReal("%0.3f", c.scenarios[k].disclosure.apr)) + " %";
    cost5 << QString::fromStdString(PlanMoney(c.scenarios[k].costIfKept[0])) +
                 (size_t(c.cheapest[0]) == k ? " *" : "");
  }
  EXPECT_TRUE(all.contains(apr.join(' '))) << qPrintable(apr.join(' ')) << "\n" << qPrintable(all);
  EXPECT_TRUE(all.contains(cost5.join(' '))) << qPrintable(cost5.join(' '));
  EXPECT_TRUE(all.contains("Balance owed"));
}

// In a region, every figure is written its way: the inputs, the table and
// the chart's axis; a closing date's interest and days have their lines.
TEST_F(CompareSheetTest, FiguresInTheRegionAndInterestDueAtClosing) {
  std::vector<Scenario> offers = FourOffers();
  offers.resize(2);
  offers[1].costs.closing = Date{2026, 11, 21}; // 10 days before the first period
  const Comparison c = Compare(offers);
  const QLocale german(QLocale::German, QLocale::Germany);
  const FigureText text(
      [](double v) { return "EUR " + QLocale(QLocale::German).toString(v, 'f', 2); }, german);
  QPrinter printer(QPrinter::HighResolution);
  ToPdf(printer, dir_.FilePath("de.pdf"));
  PrintCompareSheet(printer, offers, c, text);
  QStringList lines;
  for (const QStringList& page : testsupport::PdfPages(dir_.FilePath("de.pdf")))
    lines << page;
  const QString all = lines.join('\n');
  EXPECT_TRUE(all.contains("Loan amount EUR 300.000,00, balance EUR 300.000,00, rate 6,5% (US)"))
      << qPrintable(all);
  EXPECT_TRUE(all.contains("Points 0,000%")) << qPrintable(all);
  EXPECT_TRUE(all.contains("APR " + text.Number(c.scenarios[0].disclosure.apr, 3) + " %"));
  EXPECT_TRUE(all.contains("Interest due at closing no closing date " +
                           text.Money(c.scenarios[1].prepaidInterest.amount)))
      << qPrintable(all);
  EXPECT_TRUE(all.contains("Days of interest due at closing no closing date 10 day(s)"))
      << qPrintable(all);
  EXPECT_FALSE(all.contains("300000.00"));
}

// A file that fails part-way is not left half-written: the print job that
// replaces a file only once it is whole sees to that (its own tests).
TEST_F(CompareSheetTest, FailuresThrow) {
  const std::vector<Scenario> offers = FourOffers();
  const Comparison c = Compare(offers);
  {
    QPrinter printer(QPrinter::HighResolution);
    ToPdf(printer, dir_.FilePath("no/such/folder/c.pdf"));
    EXPECT_THROW(PrintCompareSheet(printer, offers, c), Failure);
  }
  {
    FailingPrinter printer(QPrinter::HighResolution);
    ToPdf(printer, dir_.FilePath("half.pdf"));
    EXPECT_THROW(PrintCompareSheet(printer, offers, c), Failure);
  }
  {
    // Figures of other scenarios than those given are refused before printing.
    QPrinter printer(QPrinter::HighResolution);
    ToPdf(printer, dir_.FilePath("mismatch.pdf"));
    const std::vector<Scenario> two(offers.begin(), offers.begin() + 2);
    EXPECT_THROW(PrintCompareSheet(printer, two, c), Failure);
    // Refused before the printer starts: no file at all.
    EXPECT_FALSE(QFile::exists(dir_.FilePath("mismatch.pdf")));
  }
}

} // namespace
} // namespace tarvelo
