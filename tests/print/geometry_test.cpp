// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QTextItem>

#include <vector>

#include "print/labels.h"
#include "print/sheets.h"
#include "scratchdir.h"

namespace tarvelo {
namespace {

// A printer whose engines only record what is drawn, in device units, on a
// page of a chosen size.
struct Record {
  struct Text {
    QString text;
    QPointF baseline;
    QFont font;
    QColor colour;
    int page;
  };
  struct Line {
    QLineF line;
    qreal width;
    int page;
  };
  struct Picture {
    QRectF target;
    int page;
  };
  std::vector<Text> texts;
  std::vector<Line> lines;
  std::vector<Picture> pictures;
  int page = 0;

  const Text* Find(const QString& text, int occurrence = 0) const {
    for (const Text& t : texts)
      if (t.text == text && occurrence-- == 0)
        return &t;
    return nullptr;
  }
};

class RecordingPaintEngine : public QPaintEngine {
public:
  explicit RecordingPaintEngine(Record& r) : QPaintEngine(AllFeatures), r_(r) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & DirtyPen)
      pen_ = state.pen();
  }
  void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override {
    r_.pictures.push_back({target, r_.page});
  }
  void drawImage(const QRectF& target, const QImage&, const QRectF&,
                 Qt::ImageConversionFlags) override {
    r_.pictures.push_back({target, r_.page});
  }
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    r_.texts.push_back({item.text(), p, item.font(), pen_.color(), r_.page});
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i)
      r_.lines.push_back({lines[i], pen_.widthF(), r_.page});
  }
  Type type() const override { return User; }

private:
  Record& r_;
  QPen pen_;
};

class RecordingPrintEngine : public QPrintEngine {
public:
  RecordingPrintEngine(Record& r, int width, int height) : r_(r), width_(width), height_(height) {}
  void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
    props_[key] = value;
  }
  QVariant property(PrintEnginePropertyKey key) const override { return props_.value(key); }
  bool newPage() override {
    ++r_.page;
    return true;
  }
  bool abort() override { return false; }
  int metric(QPaintDevice::PaintDeviceMetric m) const override {
    switch (m) {
    case QPaintDevice::PdmWidth:
      return width_;
    case QPaintDevice::PdmHeight:
      return height_;
    case QPaintDevice::PdmWidthMM:
      return width_ * 254 / 6000;
    case QPaintDevice::PdmHeightMM:
      return height_ * 254 / 6000;
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY:
      return 600;
    case QPaintDevice::PdmDepth:
      return 32;
    case QPaintDevice::PdmNumColors:
      return INT_MAX;
    case QPaintDevice::PdmDevicePixelRatio:
      return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
      return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
      return 0;
    }
  }
  QPrinter::PrinterState printerState() const override { return state; }
  QPrinter::PrinterState state = QPrinter::Idle;

private:
  Record& r_;
  int width_, height_;
  QHash<int, QVariant> props_;
};

class RecordingPaintEngineWithState : public RecordingPaintEngine {
public:
  RecordingPaintEngineWithState(Record& r, RecordingPrintEngine& print)
      : RecordingPaintEngine(r), print_(print) {}
  bool begin(QPaintDevice*) override {
    print_.state = QPrinter::Active;
    return true;
  }
  bool end() override {
    print_.state = QPrinter::Idle;
    return true;
  }

private:
  RecordingPrintEngine& print_;
};

class RecordingPrinter : public QPrinter {
public:
  RecordingPrinter(Record& r, int width, int height) : print_(r, width, height), paint_(r, print_) {
    setEngines(&print_, &paint_);
  }

private:
  RecordingPrintEngine print_;
  RecordingPaintEngineWithState paint_;
};

constexpr int W = 4800;
constexpr int H = 6600;
const QColor kBlue(0, 0, 255);

int LineHeight(const QFont& font, QPaintDevice* device) {
  return QFontMetrics(font, device).boundingRect(QStringLiteral("100")).height();
}

class GeometryTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.Entered()); }

  Record Schedule(const Grid& grid, int height = H) {
    Record r;
    RecordingPrinter printer(r, W, height);
    ScheduleInput in;
    in.amount = in.currBalance = "600";
    sheets_.PrintSchedule(printer, grid, in);
    return r;
  }
  Record Refinance() {
    Record r;
    RecordingPrinter printer(r, W, H);
    Grid grid;
    FillRefinanceSheetLabels(grid, "1", "1");
    RefinanceFields f;
    f.o_term = "2", f.o_payment = "60", f.o_payments_made = "12", f.n_term = f.n_length = "1",
    f.n_payment = "50", f.n_closing = "30";
    sheets_.PrintRefinance(printer, grid, f, '.');
    return r;
  }

  testsupport::ScratchWorkingDir dir_;
  SheetPrinter sheets_;
};

TEST_F(GeometryTest, LogosFillTheirBoxesInTheTopBand) {
  QImage wide(200, 100, QImage::Format_RGB32);
  wide.fill(Qt::red);
  ASSERT_TRUE(wide.save("kyr1.bmp", "BMP"));
  ASSERT_TRUE(wide.save("kyr2.bmp", "BMP"));
  const Record r = Schedule(Grid());
  ASSERT_EQ(r.pictures.size(), 2u);
  // Left: 100 to 3W/8 wide, its height in the picture's proportions.
  EXPECT_EQ(r.pictures[0].target, QRectF(100, 100, 3 * W / 8 - 100, 100 * (3 * W / 8) / 200));
  EXPECT_EQ(r.pictures[1].target, QRectF(W - W / 3, 100, W / 3 - 100, 400));
  // The summary starts below the taller of the band and the left logo.
  const auto* first = r.Find("Loan Amount: 600");
  ASSERT_NE(first, nullptr);
  Record probe;
  RecordingPrinter device(probe, W, H);
  device.setResolution(600);
  EXPECT_GT(first->baseline.y() - QFontMetrics(first->font, &device).ascent(),
            r.pictures[0].target.bottom());
}

TEST_F(GeometryTest, ScheduleRulesSpanThePageAndHeadingsRepeatAtTheTop) {
  Grid grid;
  for (int r = 2; r < 300; ++r)
    grid.SetCell(1, r, std::to_string(r));
  grid.SetRowCount(300);
  const Record rec = Schedule(grid);
  ASSERT_GE(rec.page, 2);
  for (const auto& line : rec.lines) {
    EXPECT_EQ(line.width, 3);
    EXPECT_EQ(line.line.x1(), 20);
    EXPECT_EQ(line.line.x2(), W - 20);
    EXPECT_EQ(line.line.y1(), line.line.y2());
  }
  EXPECT_EQ(rec.lines.size(), static_cast<size_t>(rec.page + 1)) << "one rule per page";

  const auto* year2 = rec.Find("Year", 1); // the first continuation page's heading
  ASSERT_NE(year2, nullptr);
  EXPECT_EQ(year2->page, 1);
  const QFont heading = year2->font;
  EXPECT_EQ(heading.pointSize(), 12);
  EXPECT_EQ(year2->colour, kBlue);
  Record probe;
  RecordingPrinter device(probe, W, H);
  device.setResolution(600);
  const int lh = LineHeight(heading, &device);
  const auto* additional2 = rec.Find("Additional", 1);
  ASSERT_NE(additional2, nullptr);
  EXPECT_EQ(additional2->baseline.y(), 120 + QFontMetrics(heading, &device).ascent());
  EXPECT_EQ(year2->baseline.y(), 120 + lh + QFontMetrics(heading, &device).ascent());
  EXPECT_EQ(rec.lines[1].line.y1(), 120 + 2 * lh);

  // Body rows are black 10 pt and stay above the bottom allowance.
  for (const auto& t : rec.texts) {
    if (t.text.toInt() == 0)
      continue;
    EXPECT_EQ(t.font.pointSize(), 10);
    EXPECT_EQ(t.colour, QColor(Qt::black));
    EXPECT_LT(t.baseline.y(), H - 120 + QFontMetrics(t.font, &device).ascent())
        << t.text.toStdString();
  }
}

TEST_F(GeometryTest, RefinanceTitleBlockIsPlacedByTheTitlesWidth) {
  const Record r = Refinance();
  const auto* title = r.Find("Should I Refinance?");
  const auto* info = r.Find("Original Loan Information");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(info, nullptr);
  Record probe;
  RecordingPrinter device(probe, W, H);
  device.setResolution(600);
  const QFontMetrics fm(title->font, &device);
  EXPECT_EQ(title->font.pointSize(), 16);
  EXPECT_EQ(info->font.pointSize(), 14);
  const int tw = fm.horizontalAdvance("Should I Refinance?");
  const int lh = LineHeight(title->font, &device);
  EXPECT_EQ(title->baseline, QPointF(W / 2 - tw / 2, 500 + fm.ascent()));
  EXPECT_EQ(info->baseline.x(), W / 2 - tw / 2);
  ASSERT_FALSE(r.lines.empty());
  EXPECT_EQ(r.lines[0].line, QLineF(W / 2 - tw / 2, 505 + lh, W / 2 + tw / 2, 505 + lh));
  EXPECT_EQ(r.lines[0].width, 3);
  EXPECT_EQ(title->colour, QColor(Qt::black));
}

// The title block keeps the colour the previous sheet left: a schedule with
// no body rows ends on its blue headings.
TEST_F(GeometryTest, RefinanceTitleTakesTheColourThePreviousSheetLeft) {
  Grid noRows;
  noRows.SetRowCount(2);
  Schedule(noRows);
  const Record r = Refinance();
  const auto* title = r.Find("Should I Refinance?");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->colour, kBlue);
  const auto* totals = r.Find("Totals");
  ASSERT_NE(totals, nullptr);
  EXPECT_EQ(totals->colour, QColor(Qt::black));
  EXPECT_EQ(totals->font.pointSize(), 10);
  EXPECT_EQ(totals->baseline.x(), 100);
}

TEST_F(GeometryTest, MoneyIsRightAlignedWithinItsColumn) {
  Grid grid;
  grid.SetCell(4, 2, "$ 1.00");
  grid.SetCell(4, 3, "$ 123456.78");
  grid.SetRowCount(4);
  const Record r = Schedule(grid);
  const auto* small = r.Find("$ 1.00");
  const auto* large = r.Find("$ 123456.78");
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  Record probe;
  RecordingPrinter device(probe, W, H);
  device.setResolution(600);
  const QFontMetrics fm(small->font, &device);
  EXPECT_EQ(small->baseline.x() + fm.horizontalAdvance("$ 1.00"),
            large->baseline.x() + fm.horizontalAdvance("$ 123456.78"));
  EXPECT_LT(large->baseline.x(), small->baseline.x());
}

} // namespace
} // namespace tarvelo
