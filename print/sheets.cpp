// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/sheets.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "calc/failure.h"
#include "calc/format.h"
#include "calc/money.h"
#include "files/safefile.h"
#include "print/labels.h"

namespace tarvelo {

QString ChoosePrinterFont(const QStringList& printerFonts) {
  // The first entry is skipped on purpose: printer drivers put their own
  // device font there.
  for (qsizetype i = 1; i < printerFonts.size(); ++i)
    if (printerFonts[i] == QLatin1String("Arial"))
      return printerFonts[i];
  for (qsizetype i = 1; i < printerFonts.size(); ++i)
    if (printerFonts[i] == QLatin1String("Black Arial"))
      return printerFonts[i];
  return QStringLiteral("System");
}

namespace {

// What the printer service would keep from one sheet to the next.
struct SheetState {
  QString fontName = QStringLiteral("System");
  int fontSize = 10;
  QColor colour = Qt::black;
  int penWidth = 1;
  std::array<int, 101> printColWidths{};
  int64_t gridWidthTotal = 0;
};

// The sheets' geometry is in units of a 600 dpi device.
constexpr int kPrinterDpi = 600;
constexpr int kLeft = 100;
constexpr int kWidthAllowance = 200;
constexpr int kRuleInset = 20;
constexpr int kBottomAllowance = 120;
constexpr int kHeadingGap = 5;
constexpr int kRuleGap = 10;
constexpr int kLogoBandBottom = 500;
constexpr int kRuleWidth = 3;
// Right-aligned cells stop this far short of the next column.
constexpr int kCellGutter = 40;

constexpr int kBodySize = 10;
constexpr int kHeadingSize = 12;
constexpr int kSummarySize = 12;
constexpr int kTitleSize = 16;
constexpr int kInfoSize = 14;
const QColor kHeadingColour(0, 0, 255);

// A grid row count no schedule can reach: refused before a page is started.
constexpr int kMaxPrintRows = 100000;

// Columns a sheet prints: relative widths, two heading rows, body cells.
struct Columns {
  std::vector<int64_t> widths;
  std::array<std::vector<QString>, 2> headings;
  const Grid* body = nullptr;
  int bodyEnd = 0; // rows 2 .. bodyEnd-1
  int Count() const { return static_cast<int>(widths.size()); }
};

int64_t GridTotalWidth(const Grid& grid) {
  int64_t total = 0;
  for (int col = 0; col < grid.ColCount(); ++col)
    total += grid.ColWidth(col);
  return total;
}

// Field texts arrive one byte per character, as the loan file holds them.
QString Text(const std::string& s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QImage LoadLogo(const QString& name) {
  QByteArray bytes;
  if (!ReadRegularFile(name, kMaxPictureBytes, bytes))
    return {};
  return QImage::fromData(bytes);
}

// Thrown when the progress hook asks to stop; the job is then aborted.
struct Cancelled {};

class Job {
public:
  Job(QPrinter& printer, SheetState& state, const SheetProgress& progress)
      : printer_(printer), s_(state), progress_(progress) {}
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  ~Job() {
    if (painter_.isActive())
      Abort();
  }

  void Begin() {
    // The resolution can only change before the job begins; Qt's PDF and CUPS
    // engines accept any value.
    printer_.setResolution(kPrinterDpi);
    if (!painter_.begin(&printer_))
      throw Failure("The printer could not start the print job");
    W_ = printer_.width();
    H_ = printer_.height();
    ApplyFont();
  }

  void End() {
    if (!painter_.end())
      throw Failure("The printer could not finish the print job");
  }

  // Qt's PDF-based engines cannot abort: their job is then ended so that
  // nothing stays open, and a half-written output file is removed.
  void Abort() noexcept {
    if (!painter_.isActive())
      return;
    if (printer_.abort() && printer_.printerState() == QPrinter::Aborted) {
      painter_.end();
      return;
    }
    painter_.end();
    if (!printer_.outputFileName().isEmpty())
      QFile::remove(printer_.outputFileName());
  }

  int W() const { return W_; }
  int H() const { return H_; }
  int y = 0;
  int LineHeight() const { return lh_; }

  void SetFontName(const QString& name) {
    s_.fontName = name;
    ApplyFont();
  }
  void SetSize(int points) {
    s_.fontSize = points;
    ApplyFont();
  }
  void SetSize(int points, const QColor& colour) {
    s_.colour = colour;
    SetSize(points);
  }
  int TextWidth(const QString& text) const {
    return painter_.fontMetrics().horizontalAdvance(text);
  }

  void DrawText(int x, int top, const QString& text) {
    if (text.isEmpty())
      return;
    painter_.setPen(s_.colour);
    painter_.drawText(x, top + painter_.fontMetrics().ascent(), text);
  }
  void DrawCentred(const QString& text) { DrawText(W_ / 2 - TextWidth(text) / 2, y, text); }

  void SetPenWidth(int width) { s_.penWidth = width; }
  void DrawLine(int x1, int y1, int x2, int y2) {
    painter_.setPen(QPen(Qt::black, s_.penWidth));
    painter_.drawLine(x1, y1, x2, y2);
  }
  void Rule() {
    SetPenWidth(kRuleWidth);
    DrawLine(kRuleInset, y, W_ - kRuleInset, y);
    y += kRuleGap;
  }

  void DrawPicture(const QImage& picture, const QRect& target) {
    painter_.drawImage(target, picture);
  }

  // Heading row 0 on a sheet's first page: fixes the printed column widths.
  void FirstHeadings(const Columns& cols) {
    SetSize(kHeadingSize, kHeadingColour);
    s_.gridWidthTotal = 0;
    for (int64_t w : cols.widths)
      s_.gridWidthTotal += w;
    const int64_t usable = W_ - kWidthAllowance;
    for (int c = 0; c < cols.Count(); ++c)
      s_.printColWidths[c] = static_cast<int>(cols.widths[c] * usable / s_.gridWidthTotal);
    DrawRow(cols, cols.headings[0]);
    y += lh_;
    DrawRow(cols, cols.headings[1]);
  }

  void BodyRows(const Columns& cols) {
    const int pageCount = PageCount(cols);
    int page = 1;
    Progress(page, pageCount);
    std::vector<QString> texts(cols.Count());
    for (int r = 2; r < cols.bodyEnd; ++r) {
      SetSize(kBodySize, Qt::black);
      for (int c = 0; c < cols.Count(); ++c)
        texts[c] = Text(cols.body->Cell(c, r));
      DrawRow(cols, texts);
      y += lh_;
      // Tested after the last row too: a sheet may end on a page of headings.
      if (y + kBottomAllowance > H_) {
        Progress(++page, pageCount);
        if (!printer_.newPage())
          throw Failure("The printer could not start a new page");
        y = kBottomAllowance;
        SetSize(kHeadingSize, kHeadingColour);
        DrawRow(cols, cols.headings[0]);
        y += lh_;
        DrawRow(cols, cols.headings[1]);
        y += lh_;
        Rule();
        SetSize(kBodySize, Qt::black);
      }
    }
  }

private:
  void Progress(int page, int pageCount) {
    if (progress_ && !progress_(page, pageCount))
      throw Cancelled{};
  }

  // The pages BodyRows will fill from the current y, by the same steps.
  int PageCount(const Columns& cols) {
    if (cols.bodyEnd <= 2)
      return 1;
    SetSize(kHeadingSize, kHeadingColour);
    const int continuationTop = kBottomAllowance + 2 * lh_ + kRuleGap;
    SetSize(kBodySize, Qt::black);
    int pages = 1;
    for (int r = 2, top = y; r < cols.bodyEnd; ++r) {
      top += lh_;
      if (top + kBottomAllowance > H_) {
        ++pages;
        top = continuationTop;
      }
    }
    return pages;
  }

  void ApplyFont() {
    QFont font =
        s_.fontName == QLatin1String("System") ? QGuiApplication::font() : QFont(s_.fontName);
    font.setPointSize(s_.fontSize);
    painter_.setFont(font);
    lh_ = painter_.fontMetrics().boundingRect(QStringLiteral("100")).height();
  }

  // Column 0 holds words and is left-aligned; the others hold numbers and are
  // right-aligned inside their column so that the decimal points line up.
  void DrawRow(const Columns& cols, const std::vector<QString>& texts) {
    int x = kLeft;
    for (int c = 0; c < cols.Count(); ++c) {
      const int width = s_.printColWidths[c];
      const QString& text = c < static_cast<int>(texts.size()) ? texts[c] : QString();
      int left = x;
      if (c > 0) {
        const int room = width - kCellGutter;
        const int tw = TextWidth(text);
        if (tw <= room)
          left = x + room - tw;
      }
      DrawText(left, y, text);
      x += width;
    }
  }

  QPrinter& printer_;
  SheetState& s_;
  const SheetProgress& progress_;
  QPainter painter_;
  int W_ = 0, H_ = 0, lh_ = 0;
};

void ChooseFont(Job& job) {
  try {
    job.SetFontName(ChoosePrinterFont(QFontDatabase::families()));
  } catch (const Failure&) {
    // The font name stays as the last sheet left it.
  }
}

std::optional<QRect> LeftLogoRect(const QImage& picture, int W) {
  if (picture.isNull() || picture.width() <= 0)
    return std::nullopt;
  const int64_t right = 3 * int64_t{W} / 8;
  const int64_t bottom = picture.height() * right / picture.width() + 100;
  if (bottom > INT32_MAX / 2)
    return std::nullopt;
  return QRect(QPoint(100, 100), QPoint(static_cast<int>(right) - 1, static_cast<int>(bottom) - 1));
}

std::optional<QRect> RightLogoRect(const QImage& picture, int W) {
  if (picture.isNull() || picture.width() <= 0)
    return std::nullopt;
  return QRect(QPoint(W - W / 3, 100), QPoint(W - 100 - 1, kLogoBandBottom - 1));
}

const std::array<std::vector<QString>, 2> kScheduleHeadings = {
    std::vector<QString>{"", "", "", "Additional", "Combined", "", "", "Principal"},
    std::vector<QString>{"Year", "Month", "Payment", "Payment", "Payment", "Principal", "Interest",
                         "Balance"}};

// Year and month are short; the six money columns share the rest.
const std::vector<int64_t> kScheduleWidths = {60, 70, 100, 100, 100, 100, 100, 100};

// A figure of the comparison; one whose computation fails is left out.
template <class F> void PutFigure(Grid& sheet, int col, int row, F figure) {
  try {
    sheet.SetCell(col, row, figure());
  } catch (const Failure&) {
  }
}

// The refinance sheet's own rows: every label, with the comparison's figures
// beside the full-length block and the break-even lines.
Grid RefinanceSheetCells(const RefinanceFields& f, char sep) {
  Grid sheet;
  FillRefinanceSheetLabels(sheet, f.n_term, f.n_length);
  const bool shortTerm = f.n_term != f.n_length;
  const int breakEvenRow = shortTerm ? 35 : 19;
  const int monthlyRow = shortTerm ? 37 : 21;
  sheet.SetRowCount(monthlyRow + 1);

  std::optional<RefinanceAnalysis> a;
  try {
    a.emplace(f, sep);
  } catch (const Failure&) {
    return sheet;
  }
  PutFigure(sheet, 1, 6, [&] { return MoneyCell(a->OriginalTotal(), sep); });
  PutFigure(sheet, 2, 6, [&] { return MoneyCell(a->NewTotal(), sep); });
  PutFigure(sheet, 3, 6, [&] { return SavingCell(a->PaymentSaving(), sep); });
  PutFigure(sheet, 2, 12, [&] { return MoneyCell(a->DownPayment(), sep); });
  PutFigure(sheet, 3, 12, [&] {
    return BracketedMoneyCell(0 - static_cast<long double>(a->DownPayment()), sep);
  });
  PutFigure(sheet, 2, 13, [&] { return MoneyCell(a->ClosingCosts(), sep); });
  PutFigure(sheet, 3, 13, [&] {
    return BracketedMoneyCell(0 - static_cast<long double>(a->ClosingCosts()), sep);
  });
  PutFigure(sheet, 1, 15, [&] { return MoneyCell(a->OriginalTotal(), sep); });
  PutFigure(sheet, 2, 15, [&] { return MoneyCell(a->NewTotalWithDown(), sep); });
  PutFigure(sheet, 3, 15, [&] { return SavingCell(a->NetSaving(), sep); });

  // The comparison page has no break-even section when the new term is not
  // a whole number; the sheet follows it.
  try {
    a->CheckNewTermWhole();
  } catch (const Failure&) {
    return sheet;
  }
  // A saving like the others of its column, bracketed when it is a loss.
  PutFigure(sheet, 3, monthlyRow, [&] { return SavingCell(a->MonthlySaving(), sep); });
  // One phrase, as the comparison page words it; it runs on into the empty
  // column beside it.
  PutFigure(sheet, 1, breakEvenRow, [&] {
    return FormatReal("%2.2f Months", a->BreakEvenMonths(), sep) + " or " +
           FormatReal("%2.2f Years", a->BreakEvenYears(), sep);
  });
  return sheet;
}

template <class Draw>
bool RunJob(QPrinter& printer, SheetState& state, const SheetProgress& progress, Draw draw) {
  Job job(printer, state, progress);
  job.Begin();
  try {
    draw(job);
  } catch (const Cancelled&) {
    job.Abort();
    return false;
  } catch (...) {
    job.Abort();
    throw;
  }
  job.End();
  return true;
}

} // namespace

struct SheetPrinter::State : SheetState {};

SheetPrinter::SheetPrinter() : s_(std::make_unique<State>()) {}
SheetPrinter::~SheetPrinter() = default;

bool SheetPrinter::PrintSchedule(QPrinter& printer, const Grid& grid, const ScheduleInput& fields,
                                 const SheetProgress& progress) {
  if (grid.RowCount() > kMaxPrintRows)
    throw Failure("The schedule is too long to print");
  Columns cols{kScheduleWidths, kScheduleHeadings, &grid, grid.RowCount()};
  const QImage leftLogo = LoadLogo(QStringLiteral("kyr1.bmp"));
  const QImage rightLogo = LoadLogo(QStringLiteral("kyr2.bmp"));

  return RunJob(printer, *s_, progress, [&](Job& job) {
    ChooseFont(job);
    const int W = job.W();
    const auto leftRect = LeftLogoRect(leftLogo, W);
    const auto rightRect = RightLogoRect(rightLogo, W);

    // Below the logo band, or below a left logo taller than it.
    job.y = kLogoBandBottom;
    if (leftRect)
      job.y = std::clamp(leftRect->bottom() + 1, kLogoBandBottom,
                         std::max(kLogoBandBottom, job.H() / 2));

    job.SetSize(kSummarySize, Qt::black);
    const int lh = job.LineHeight();
    job.y += lh;
    auto line = [&](const QString& text) {
      job.DrawCentred(text);
      job.y += lh;
    };
    auto orNone = [](const std::string& s) { return s.empty() ? QStringLiteral("none") : Text(s); };
    line("Loan Amount: " + Text(fields.amount));
    line("Monthly Payment: " + Text(fields.paymentTxt));
    if (fields.currBalance != fields.amount)
      line("Starting Balance: " + Text(fields.currBalance));
    line("Additional Monthly Payment: " + orNone(fields.extraMonthly));
    line("Additional Annual Payment: " + orNone(fields.extraAnnual));
    job.y += lh;

    job.FirstHeadings(cols);
    job.y += job.LineHeight() + kHeadingGap;
    job.Rule();

    if (leftRect)
      job.DrawPicture(leftLogo, *leftRect);
    if (rightRect)
      job.DrawPicture(rightLogo, *rightRect);

    job.BodyRows(cols);
  });
}

bool SheetPrinter::PrintRefinance(QPrinter& printer, const Grid& grid,
                                  const RefinanceFields& fields, char decimalSep,
                                  const SheetProgress& progress) {
  if (GridTotalWidth(grid) <= 0)
    throw Failure("The table's column widths add up to nothing");
  const Grid sheet = RefinanceSheetCells(fields, decimalSep);
  Columns cols;
  for (int c = 0; c < grid.ColCount(); ++c)
    cols.widths.push_back(grid.ColWidth(c));
  for (int row = 0; row < 2; ++row)
    for (int c = 0; c < grid.ColCount(); ++c)
      cols.headings[row].push_back(Text(sheet.Cell(c, row)));
  cols.body = &sheet;
  cols.bodyEnd = sheet.RowCount();

  return RunJob(printer, *s_, progress, [&](Job& job) {
    ChooseFont(job);
    const int W = job.W();
    job.y = kLogoBandBottom;

    // The title block keeps the colour the last sheet left.
    job.SetSize(kTitleSize);
    int lh = job.LineHeight();
    const QString title = QStringLiteral("Should I Refinance?");
    const int tw = job.TextWidth(title);
    const int titleLeft = W / 2 - tw / 2;
    job.DrawText(titleLeft, job.y, title);
    job.SetPenWidth(kRuleWidth);
    job.y += kHeadingGap;
    job.DrawLine(titleLeft, job.y + lh, W / 2 + tw / 2, job.y + lh);
    job.y += 2 * lh;

    job.SetSize(kInfoSize);
    lh = job.LineHeight();
    job.DrawText(titleLeft, job.y, QStringLiteral("Original Loan Information"));
    job.y += lh;
    job.DrawCentred(
        QStringLiteral("Term Interest Rate Loan Amount Payment PMI Payment Payments made to Date"));
    job.y += lh;
    // The PMI payment and the payments made are joined with nothing between.
    job.DrawCentred(Text(fields.o_term) + "Yrs. " + Text(fields.o_rate) + " % " + "  $ " +
                    Text(fields.o_amount) + "  $ " + Text(fields.o_payment) + "  $ " +
                    Text(fields.o_pmi) + Text(fields.o_payments_made));
    job.y += 2 * lh;

    job.FirstHeadings(cols);
    job.y += 2 * job.LineHeight() + kHeadingGap;
    job.Rule();
    job.BodyRows(cols);
  });
}

} // namespace tarvelo
