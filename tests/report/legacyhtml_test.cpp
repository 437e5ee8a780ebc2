#include "report/legacyhtml.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace tarvelo {
namespace {

QString Norm(const char* page, int split = 0) {
  LegacyHtmlOptions o;
  o.splitRows = split;
  return NormaliseLegacyHtml(QByteArray(page), o);
}

struct MarkupCase {
  const char* name;
  const char* page;
  const char* contains; // in the normalised markup
  const char* absent;   // must not appear
};

const MarkupCase kMarkupCases[] = {
    {"nbsp without semicolon becomes a real space", "<table><tr><td>&nbsp</table>", "<td align=\"left\" valign=\"middle\">&nbsp;</td>", "&amp;nbsp"},
    {"legacy entity read inside text", "a&ltb&amp;c&gtd", "a&lt;b&amp;c&gt;d", nullptr},
    {"unknown entity stays literal", "x &zz; y", "x &amp;zz; y", nullptr},
    {"bracketless table keeps its width", "<table width=100%</table><b>x</b>", "<table width=\"100%\"", "</table\""},
    {"content outside any cell goes before the table", "<table><tr><td>in</td>out</table>", "out<table", nullptr},
    {"center becomes a centred block and centres its tables", "<center><table width=80%><tr><td>a</table>",
     "<div align=\"center\"><table width=\"80%\" border=\"0\" cellspacing=\"2\" cellpadding=\"1\" align=\"center\">", nullptr},
    {"cells are left-aligned inside a centred block", "<center><table><tr><td>a<th>b</table>",
     "<td align=\"left\" valign=\"middle\">a</td><th align=\"center\"", nullptr},
    {"row colour is given to its cells", "<table><tr bgcolor=#CCCCCC><th>a</table>", "bgcolor=\"#CCCCCC\">a</th>", nullptr},
    {"font colour stays within its cell", "<table><tr><td><font color=#990000><b>x<td>y</table>",
     "<font color=\"#990000\"><b>x</b></font></td><td align=\"left\" valign=\"middle\">y</td>", nullptr},
    {"stray end tag is dropped", "a</h3>b", "ab", "h3"},
    {"markup in attributes is defused", "<img src='a\"b.bmp' onerror=x>", "src=\"a&quot;b.bmp\"", "onerror"},
    {"a cell opens a missing row", "<table><td>a</table>", "<tr><td", nullptr},
    {"line break before a block takes no line", "<b>t</b><br><table><tr><td>a</table>", "</b><table", "<br>"},
    {"line break between blocks stays", "<table><tr><td>a</table><br><table><tr><td>b</table>", "</table><br><table", nullptr},
    {"unclosed comment swallows the rest", "a<!-- b <table>", "a", "table"},
    {"script is not shown", "a<script>alert(1)</script>b", "ab", "alert"},
};

TEST(LegacyHtml, ReadsMarkupAsABrowserDoes) {
  for (const MarkupCase& c : kMarkupCases) {
    const QString out = Norm(c.page);
    EXPECT_TRUE(out.contains(QString::fromUtf8(c.contains))) << c.name << "\n" << out.toStdString();
    if (c.absent) EXPECT_FALSE(out.contains(QString::fromUtf8(c.absent))) << c.name << "\n" << out.toStdString();
  }
}

TEST(LegacyHtml, BytesThatAreNotUtf8AreLatin1) {
  EXPECT_EQ(DecodePageBytes(QByteArray("caf\xC3\xA9")), QString::fromUtf8("caf\xC3\xA9"));
  EXPECT_EQ(DecodePageBytes(QByteArray("caf\xE9")), QString::fromUtf8("caf\xC3\xA9"));
}

QByteArray ScheduleLike(int rows) {
  QByteArray page = "<BODY> <table cellspacing=0 cellpadding=0 width=100%><tr><th>Year<th>Month<tr><td>&nbsp";
  for (int r = 0; r < rows; ++r) page += "<tr><td align=center>" + QByteArray::number(r) + "<td align=center>x\r\n";
  return page;
}

TEST(LegacyHtml, SplitTablesShareColumnWidthsAndKeepEveryRow) {
  LegacyHtmlOptions o;
  o.splitRows = 12;
  const QString out = NormaliseLegacyHtml(ScheduleLike(100), o);
  EXPECT_EQ(out.count(QLatin1String("<table")), 9); // 102 rows in parts of 12
  EXPECT_EQ(out.count(QLatin1String("<tr")), 102);
  // Each part states the same widths on its first full row.
  const QRegularExpression width(QStringLiteral("width=\"([0-9.]+%)\""));
  QStringList widths;
  for (auto it = width.globalMatch(out); it.hasNext();) widths << it.next().captured(1);
  widths.removeAll(QStringLiteral("100%"));
  ASSERT_EQ(widths.size(), 9 * 2);
  for (int i = 2; i < widths.size(); ++i) EXPECT_EQ(widths[i], widths[i % 2]);
  EXPECT_TRUE(out.contains(QLatin1String(">99</td>")));
}

TEST(LegacyHtml, PartsAreWellFormedAndAddUpToTheWhole) {
  LegacyHtmlOptions o;
  o.splitRows = 12;
  o.firstPartRows = 24;
  o.partRows = 36;
  const QByteArray page = "<center>" + ScheduleLike(200);
  const QStringList parts = NormaliseLegacyHtmlParts(page, o);
  ASSERT_GT(parts.size(), 3);
  int rows = 0;
  for (const QString& p : parts) {
    EXPECT_EQ(p.count(QLatin1String("<div")), p.count(QLatin1String("</div>")));
    EXPECT_EQ(p.count(QLatin1String("<table")), p.count(QLatin1String("</table>")));
    rows += int(p.count(QLatin1String("<tr")));
  }
  EXPECT_EQ(rows, 202);
}

TEST(LegacyHtml, HostileInputEndsQuickly) {
  QByteArray deep;
  for (int i = 0; i < 100000; ++i) deep += "<b><font><table><td>";
  deep += QByteArray(100000, '<') + QByteArray(1000, '&') + "&#99999999999;&#x;<a b='";
  LegacyHtmlOptions o;
  o.splitRows = 12;
  const QString out = NormaliseLegacyHtml(deep, o);
  EXPECT_FALSE(out.isNull());
}

} // namespace
} // namespace tarvelo
