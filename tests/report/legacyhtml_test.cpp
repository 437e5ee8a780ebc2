// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/legacyhtml.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QElapsedTimer>
#include <QTextDocument>

#include <algorithm>
#include <string>

#include "report/pages.h"
#include "report_support.h"

namespace tarvelo {
namespace {

QString Norm(const char* page) {
  return NormaliseLegacyHtml(QByteArray(page));
}

struct MarkupCase {
  const char* name;
  const char* page;
  const char* contains; // in the normalised markup
  const char* absent;   // must not appear
};

const MarkupCase kMarkupCases[] = {
    {"nbsp without semicolon becomes a real space", "<table><tr><td>&nbsp</table>",
     "<td align=\"left\" valign=\"middle\">&nbsp;</td>", "&amp;nbsp"},
    {"legacy entity read inside text", "a&ltb&amp;c&gtd", "a&lt;b&amp;c&gt;d", nullptr},
    {"unknown entity stays literal", "x &zz; y", "x &amp;zz; y", nullptr},
    {"bracketless table keeps its width", "<table width=100%</table><b>x</b>",
     "<table width=\"100%\"", "</table\""},
    {"content outside any cell goes before the table", "<table><tr><td>in</td>out</table>",
     "out<table", nullptr},
    {"center becomes a centred block and centres its tables",
     "<center><table width=80%><tr><td>a</table>",
     "<div align=\"center\"><table width=\"80%\" border=\"0\" cellspacing=\"2\" cellpadding=\"1\" "
     "align=\"center\">",
     nullptr},
    {"cells are left-aligned inside a centred block", "<center><table><tr><td>a<th>b</table>",
     "<td align=\"left\" valign=\"middle\">a</td><th align=\"center\"", nullptr},
    {"row colour is given to its cells", "<table><tr bgcolor=#CCCCCC><th>a</table>",
     "bgcolor=\"#CCCCCC\">a</th>", nullptr},
    {"font colour stays within its cell", "<table><tr><td><font color=#990000><b>x<td>y</table>",
     "<font color=\"#990000\"><b>x</b></font></td><td align=\"left\" valign=\"middle\">y</td>",
     nullptr},
    {"stray end tag is dropped", "a</h3>b", "ab", "h3"},
    {"markup in attributes is defused", "<img src='a\"b.bmp' onerror=x>", "src=\"a&quot;b.bmp\"",
     "onerror"},
    {"a cell opens a missing row", "<table><td>a</table>", "<tr><td", nullptr},
    {"line break before a block takes no line", "<b>t</b><br><table><tr><td>a</table>",
     "</b><table", "<br>"},
    {"line break between blocks stays", "<table><tr><td>a</table><br><table><tr><td>b</table>",
     "</table><br><table", nullptr},
    {"unclosed comment swallows the rest", "a<!-- b <table>", "a", "table"},
    {"script is not shown", "a<script>alert(1)</script>b", "ab", "alert"},
    {"style sheets are not read", "<link rel=stylesheet href=/dev/zero><style>b{}</style>x", "x",
     "zero"},
};

TEST(LegacyHtml, ReadsMarkupAsABrowserDoes) {
  for (const MarkupCase& c : kMarkupCases) {
    const QString out = Norm(c.page);
    EXPECT_TRUE(out.contains(QString::fromUtf8(c.contains))) << c.name << "\n" << out.toStdString();
    if (c.absent) {
      EXPECT_FALSE(out.contains(QString::fromUtf8(c.absent))) << c.name << "\n"
                                                              << out.toStdString();
    }
  }
}

// The pages are written one byte per character, as the loan file is.
TEST(LegacyHtml, PagesAreReadOneBytePerCharacter) {
  EXPECT_EQ(DecodePageBytes(QByteArray("caf\xE9")), QString::fromUtf8("caf\xC3\xA9"));
  EXPECT_EQ(DecodePageBytes(QByteArray("caf\xC3\xA9")), QString::fromUtf8("caf\xC3\x83\xC2\xA9"));
  EXPECT_TRUE(Norm("caf\xE9").contains(QString::fromUtf8("caf\xC3\xA9")));
}

// ---- reading a page with a schedule table --------------------------------

// Pages as the writers write them, in a scratch working directory.
class PageReaderTest : public testing::ScratchDir {
protected:
  static QByteArray Bytes(const char* name) {
    return QByteArray::fromStdString(testing::ReadAll(name));
  }
  static QByteArray PageOf(const Grid& g) {
    WriteSchedulePage(g);
    return Bytes(kSchedulePage);
  }
  // A page whose one schedule row holds `text` in its first cell.
  static QByteArray OneCell(const std::string& text) {
    Grid g;
    g.SetRowCount(3);
    g.SetCell(0, 2, text);
    return PageOf(g);
  }
  static QByteArray Months(int months) {
    Grid g;
    g.SetRowCount(2 + months);
    for (int r = 2; r < g.RowCount(); ++r) {
      const char* row[] = {"",         "",        "$ 53.31", "$ 50.00",
                           "$ 103.31", "$ 97.31", "$ 6.00",  "$ 502.69"};
      for (int c = 0; c < 8; ++c)
        g.SetCell(c, r, row[c]);
      g.SetCell(1, r, std::to_string(r - 1));
    }
    return PageOf(g);
  }
  // The schedule table's head as the pages carry it.
  static std::string TableHead() {
    WriteBlankSchedulePage();
    const std::string page = testing::ReadAll(kSchedulePage);
    return page.substr(page.find("<table"));
  }
};

QString CellText(const PageTable& t, int row, int column) {
  const PageTable::Cell* c = t.At(row, column);
  return c ? t.Text(*c).toString() : QStringLiteral("<none>");
}

TEST_F(PageReaderTest, SchedulePageRowsGoToTheTableWithTheirLook) {
  PageReader reader(Months(3));
  ASSERT_TRUE(reader.Read());
  ASSERT_TRUE(reader.HasTable());
  const PageTable& t = reader.Table();
  ASSERT_EQ(t.RowCount(), 2 + 1 + 3);
  EXPECT_EQ(t.ColumnCount(), 8);
  EXPECT_EQ(t.HeaderRows(), 2);
  struct Case {
    int row, column;
    const char* text;
    bool heading;
    PageTable::Align align;
    bool grey;
  };
  const Case cases[] = {
      {0, 0, "\xC2\xA0", true, PageTable::Align::Center, true},
      {0, 2, "\xC2\xA0", false, PageTable::Align::Left,
       true}, // the one data cell of the upper heading row
      {0, 3, "Additional", true, PageTable::Align::Center, true},
      {1, 7, "Balance", true, PageTable::Align::Center, true},
      {2, 0, "\xC2\xA0", false, PageTable::Align::Left, false}, // the spacer row
      {3, 0, "", false, PageTable::Align::Center, false},
      {3, 1, "1", false, PageTable::Align::Center, false},
      {5, 7, "$ 502.69", false, PageTable::Align::Center, false}, // its line end is not part of it
  };
  for (const Case& c : cases) {
    const PageTable::Cell* cell = t.At(c.row, c.column);
    ASSERT_NE(cell, nullptr) << c.row << "," << c.column;
    EXPECT_EQ(t.Text(*cell).toString(), QString::fromUtf8(c.text)) << c.row << "," << c.column;
    EXPECT_EQ(cell->heading, c.heading) << c.row << "," << c.column;
    EXPECT_EQ(cell->align, c.align) << c.row << "," << c.column;
    EXPECT_EQ(t.Background(c.row, c.column) == QColor(0xCC, 0xCC, 0xCC), c.grey)
        << c.row << "," << c.column;
  }
  EXPECT_EQ(t.CellCount(2), 1);
  EXPECT_EQ(t.At(2, 1), nullptr);
  EXPECT_TRUE(reader.Before().trimmed().isEmpty()) << reader.Before().toStdString();
  EXPECT_TRUE(reader.After().trimmed().isEmpty()) << reader.After().toStdString();
}

TEST_F(PageReaderTest, CellTextIsReadAsABrowserShowsIt) {
  struct Case {
    const char* cell; // the grid cell's text
    const char* text; // shown
    bool rich;
  };
  const Case cases[] = {
      {"  $ 1.00 ", "$ 1.00", false},
      {"a  b\tc", "a b c", false},
      {"R&amp;D &lt;x&gt;", "R&D <x>", false},
      {"a<!-- note -->b", "ab", false},
      {"&nbsp", "\xC2\xA0", false},
      {"$ 1<b>00</b>", "$ 100", true},
      {"x<img src=/dev/zero>", "x", true},
  };
  for (const Case& c : cases) {
    PageReader reader(OneCell(c.cell));
    ASSERT_TRUE(reader.Read());
    const PageTable& t = reader.Table();
    ASSERT_EQ(t.RowCount(), 4) << c.cell;
    const PageTable::Cell* cell = t.At(3, 0);
    ASSERT_NE(cell, nullptr) << c.cell;
    EXPECT_EQ(t.Text(*cell).toString(), QString::fromUtf8(c.text)) << c.cell;
    EXPECT_EQ(cell->rich, c.rich) << c.cell;
  }
  PageReader reader(OneCell("x<img src=/dev/zero>"));
  reader.Read();
  EXPECT_TRUE(reader.Table()
                  .Markup(*reader.Table().At(3, 0))
                  .contains(QLatin1String("<img src=\"/dev/zero\">")));
}

// A page is read in slices between rows; the slices make up the whole.
TEST_F(PageReaderTest, SlicesAddUpToTheWholeTable) {
  const QByteArray page = Months(50);
  PageReader whole(page);
  whole.Read();
  PageReader sliced(page);
  int slices = 0;
  int lastRows = 0;
  while (!sliced.Read(QDeadlineTimer(0))) { // expired: one row per slice
    ++slices;
    EXPECT_GT(sliced.Table().RowCount(), lastRows);
    lastRows = sliced.Table().RowCount();
    ASSERT_LT(slices, 1000);
  }
  EXPECT_GE(slices, 40);
  ASSERT_EQ(sliced.Table().RowCount(), whole.Table().RowCount());
  for (int r = 0; r < whole.Table().RowCount(); ++r)
    for (int c = 0; c < 8; ++c)
      EXPECT_EQ(CellText(sliced.Table(), r, c), CellText(whole.Table(), r, c));
}

TEST_F(PageReaderTest, MarkupAroundTheTableIsKeptBeforeAndAfterIt) {
  Grid two;
  two.SetRowCount(3);
  ScheduleInput banner;
  banner.term = "30";
  WriteScheduleReport(two, banner, {});
  struct Case {
    const char* name;
    QByteArray page;
    const char* before; // in Before()
    const char* after;  // in After()
    int rows;
  };
  const Case cases[] = {
      {"printable report: banner before", Bytes(kPrintableReport), "Term of Loan", "", 4},
      {"text between rows goes in front of the table", OneCell("1</tr>stray"), "stray", "",
       5}, // the cells after it open a row
      {"a cell that ends the table leaves the rest after it", OneCell("1</table>later"), "",
       "later", 4},
      {"a second schedule table is an ordinary one",
       OneCell("1</table>" + TableHead() + "<tr><td>second"), "", "second", 4},
  };
  for (const Case& c : cases) {
    PageReader reader(c.page);
    ASSERT_TRUE(reader.Read()) << c.name;
    ASSERT_TRUE(reader.HasTable()) << c.name;
    EXPECT_TRUE(reader.Before().contains(QLatin1String(c.before)))
        << c.name << ": " << reader.Before().toStdString();
    EXPECT_TRUE(reader.After().contains(QLatin1String(c.after)))
        << c.name << ": " << reader.After().toStdString();
    EXPECT_EQ(reader.Table().RowCount(), c.rows) << c.name;
  }
}

// Only a schedule table outside any cell is read as one. The table head typed
// into a field opens a table inside that field's cell, as in a browser, and
// the schedule report's own table then follows inside it too.
TEST_F(PageReaderTest, PagesWithoutAScheduleTableAreReadWhole) {
  RefinanceFields f;
  f.o_term = TableHead();
  WriteRefinanceReport(f, {}, '.');
  const QByteArray refinanceReport = Bytes(kPrintableReport);
  ScheduleInput banner;
  banner.term = TableHead();
  Grid two;
  two.SetRowCount(3);
  WriteScheduleReport(two, banner, {});
  const QByteArray scheduleReport = Bytes(kPrintableReport);
  WriteRefinancePage(f, '.');
  for (const QByteArray& page : {refinanceReport, scheduleReport, Bytes(kRefinancePage)}) {
    PageReader reader(page);
    ASSERT_TRUE(reader.Read(QDeadlineTimer(0)));
    EXPECT_FALSE(reader.HasTable());
    EXPECT_EQ(reader.Before(), NormaliseLegacyHtml(page));
  }
}

TEST(LegacyHtml, HostileInputEndsQuickly) {
  QByteArray deep;
  for (int i = 0; i < 100000; ++i)
    deep += "<b><font><table><td>";
  deep += QByteArray(100000, '<') + QByteArray(1000, '&') + "&#99999999999;&#x;<a b='";
  QElapsedTimer timer;
  timer.start();
  const QString out = NormaliseLegacyHtml(deep);
  EXPECT_LT(timer.elapsed(), 5000) << "a hang guard, not a speed target";
  EXPECT_FALSE(out.isNull());
  EXPECT_GT(out.count(QLatin1String("<table")), 0);
  EXPECT_EQ(out.count(QLatin1String("<table")), out.count(QLatin1String("</table>")));
}

// How deep tables nest in normalised markup.
int TableDepth(const QString& markup) {
  int depth = 0, deepest = 0;
  for (qsizetype at = 0; (at = markup.indexOf(u'<', at)) >= 0; ++at) {
    if (markup.mid(at, 6) == QLatin1String("<table"))
      deepest = std::max(deepest, ++depth);
    if (markup.mid(at, 8) == QLatin1String("</table>"))
      --depth;
  }
  return deepest;
}

// Each nested table doubles the cost of Qt's layout: deep nesting is written
// flat, keeping its text, and a page of it lays out at once.
TEST(LegacyHtml, DeeplyNestedTablesAreFlattened) {
  for (const char* level :
       {"<table><td>", "<table><tr><td>a<td rowspan=2>", "<center><table width=80%><th>b"}) {
    for (int levels : {3, 5, 20, 300}) {
      QByteArray page = "0";
      for (int i = 0; i < levels; ++i)
        page += level;
      page += "deepest";
      const QString out = NormaliseLegacyHtml(page);
      EXPECT_EQ(TableDepth(out), std::min(levels, 4)) << level << " x " << levels;
      EXPECT_TRUE(out.contains(QLatin1String("deepest"))) << level << " x " << levels;
      if (levels > 4) {
        EXPECT_EQ(out.count(QLatin1String("<table")), 4) << level << " x " << levels;
      }

      QElapsedTimer timer;
      timer.start();
      QTextDocument doc;
      doc.setHtml(out);
      doc.setTextWidth(700);
      EXPECT_GT(doc.documentLayout()->documentSize().height(), 0);
      EXPECT_LT(timer.elapsed(), 2000) << "a hang guard, not a speed target";
    }
  }
  // A fifth table inside four is written flat: its cells in order, a row to a line.
  const QString out = NormaliseLegacyHtml("<table><td><table><td><table><td><table><td>"
                                          "<table><tr><td>a<td>b<tr><td>c</table>");
  EXPECT_TRUE(out.contains(QLatin1String("<br>a b<br>c<br>"))) << out.toStdString();
}

TEST_F(PageReaderTest, HostileRowsEndQuickly) {
  std::string deep;
  for (int i = 0; i < 100000; ++i)
    deep += "<b><font><table><td>";
  PageReader reader(OneCell(deep + std::string(100000, '<') + "<a b='"));
  QElapsedTimer timer;
  timer.start();
  EXPECT_TRUE(reader.Read());
  EXPECT_LT(timer.elapsed(), 5000) << "a hang guard, not a speed target";
  EXPECT_TRUE(reader.HasTable());
}

} // namespace
} // namespace tarvelo
