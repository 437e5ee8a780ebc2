#include "report/reportfile.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <string>
#include <vector>

#include "calc/failure.h"
#include "report_support.h"

namespace tarvelo {
namespace {

using testing::Exists;
using testing::ReadAll;
using testing::WriteAll;

class ReportFileTest : public testing::ScratchDir {};

TEST_F(ReportFileTest, PiecesGoOutBackToBackWithNothingAdded) {
  ReportFile f;
  f.Open("r.html");
  f.Write("<a>");
  f.Write("");
  f.Write(std::string_view("b\0c", 3));
  f.Write("\r\n");
  f.Close();
  EXPECT_EQ(ReadAll("r.html"), std::string("<a>b\0c\r\n", 8));
}

TEST_F(ReportFileTest, WritingWhileClosedFails) {
  ReportFile f;
  EXPECT_THROW(f.Write("x"), Failure);
  f.Open("r.html");
  f.Close();
  EXPECT_THROW(f.Write("x"), Failure);
  EXPECT_NO_THROW(f.Close());
}

TEST_F(ReportFileTest, OpenStartsAnEmptyFileAndCanBeReused) {
  WriteAll("r.html", "old contents that are longer");
  ReportFile f;
  f.Open("r.html");
  f.Write("one");
  f.Open("s.html"); // closes the first
  f.Write("two");
  f.Close();
  EXPECT_EQ(ReadAll("r.html"), "one");
  EXPECT_EQ(ReadAll("s.html"), "two");
}

TEST_F(ReportFileTest, DeleteRemovesFilesWhateverTheirModeButNotDirectories) {
  WriteAll("ro.html", "x");
  chmod("ro.html", 0);
  DeleteReportFile("ro.html");
  EXPECT_FALSE(Exists("ro.html"));

  mkdir("dir.html", 0755);
  EXPECT_NO_THROW(DeleteReportFile("dir.html"));
  EXPECT_TRUE(Exists("dir.html"));
  EXPECT_NO_THROW(DeleteReportFile("missing.html"));

  WriteAll("a1.html", "x");
  WriteAll("a2.html", "x");
  WriteAll("b1.html", "x");
  DeleteReportFile("a?.html");
  EXPECT_FALSE(Exists("a1.html"));
  EXPECT_FALSE(Exists("a2.html"));
  EXPECT_TRUE(Exists("b1.html"));
}

// Only '*' and '?' are wildcards; every other character stands for itself, and
// a hidden (dot) entry matches like any other.
struct DeleteCase {
  const char* name;
  const char* pattern;
  std::vector<std::string> gone, kept;
  friend void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }
};

class DeleteMatchTest : public ReportFileTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteMatchTest, DeletesExactlyTheMatchingEntries) {
  const DeleteCase& c = GetParam();
  for (const auto& n : c.gone) WriteAll(n, "x");
  for (const auto& n : c.kept) WriteAll(n, "x");
  DeleteReportFile(c.pattern);
  for (const auto& n : c.gone) EXPECT_FALSE(Exists(n)) << n;
  for (const auto& n : c.kept) EXPECT_TRUE(Exists(n)) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Names, DeleteMatchTest,
    ::testing::Values(
        DeleteCase{"BracketsAreLiteral", "a[1].html", {"a[1].html"}, {"a1.html"}},
        DeleteCase{"BracketRangeIsLiteral", "r[a-z].html", {"r[a-z].html"}, {"rb.html"}},
        DeleteCase{"BackslashIsLiteral", "a\\*.html", {"a\\1.html", "a\\.html"}, {"a1.html"}},
        DeleteCase{"StarTakesHiddenEntries", "*.html", {".hidden.html", "x.html"}, {"x.htm"}},
        DeleteCase{"QuestionMarkIsOneCharacter", "?.html", {"a.html", "..html"}, {"ab.html", ".html"}},
        DeleteCase{"StarInTheMiddle", "t*o.html", {"to.html", "tarvelo.html"}, {"tarvelo.htm", "xto.html"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportFileTest, OpenFailsWhenADirectoryIsInTheWay) {
  mkdir("r.html", 0755);
  WriteAll("r.html/keep", "k");
  ReportFile f;
  EXPECT_THROW(f.Open("r.html"), Failure);
  EXPECT_FALSE(f.IsOpen());
  EXPECT_THROW(f.Write("x"), Failure);
}

TEST_F(ReportFileTest, AFailedFlushIsReportedByCloseAndTheFileIsClosed) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  auto handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit lim = old;
  lim.rlim_cur = 10;
  setrlimit(RLIMIT_FSIZE, &lim);
  ReportFile f;
  f.Open("r.html");
  bool failed = false;
  try {
    f.Write(std::string(100, 'x'));
    f.Close();
  } catch (const Failure&) {
    failed = true;
  }
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, handler);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(ReadAll("r.html"), std::string(10, 'x'));
}

TEST_F(ReportFileTest, DestructorClosesWithoutThrowing) {
  {
    ReportFile f;
    f.Open("r.html");
    f.Write("kept");
  }
  EXPECT_EQ(ReadAll("r.html"), "kept");
}

} // namespace
} // namespace tarvelo
