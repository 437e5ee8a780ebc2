// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportfile.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/failure.h"
#include "filesizelimit.h"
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
  for (const auto& n : c.gone)
    WriteAll(n, "x");
  for (const auto& n : c.kept)
    WriteAll(n, "x");
  DeleteReportFile(c.pattern);
  for (const auto& n : c.gone)
    EXPECT_FALSE(Exists(n)) << n;
  for (const auto& n : c.kept)
    EXPECT_TRUE(Exists(n)) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Names, DeleteMatchTest,
    ::testing::Values(
        DeleteCase{"BracketsAreLiteral", "a[1].html", {"a[1].html"}, {"a1.html"}},
        DeleteCase{"BracketRangeIsLiteral", "r[a-z].html", {"r[a-z].html"}, {"rb.html"}},
        DeleteCase{"BackslashIsLiteral", "a\\*.html", {"a\\1.html", "a\\.html"}, {"a1.html"}},
        DeleteCase{"StarTakesHiddenEntries", "*.html", {".hidden.html", "x.html"}, {"x.htm"}},
        DeleteCase{
            "QuestionMarkIsOneCharacter", "?.html", {"a.html", "..html"}, {"ab.html", ".html"}},
        DeleteCase{"StarInTheMiddle",
                   "t*o.html",
                   {"to.html", "tarvelo.html"},
                   {"tarvelo.htm", "xto.html"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportFileTest, OpenFailsWhenADirectoryIsInTheWay) {
  mkdir("r.html", 0755);
  WriteAll("r.html/keep", "k");
  ReportFile f;
  try {
    f.Open("r.html");
    ADD_FAILURE() << "opened";
  } catch (const FileFailure& e) {
    EXPECT_STREQ(e.what(), "Cannot write r.html: Is a directory");
  }
  EXPECT_FALSE(f.IsOpen());
  EXPECT_THROW(f.Write("x"), Failure);
}

TEST_F(ReportFileTest, AFailedFlushIsReportedByCloseAndTheFileIsClosed) {
  ReportFile f;
  bool failed = false;
  {
    const testsupport::FileSizeLimit disk(10);
    f.Open("r.html");
    try {
      f.Write(std::string(100, 'x'));
      f.Close();
    } catch (const Failure&) {
      failed = true;
    }
  }
  EXPECT_TRUE(failed);
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(ReadAll("r.html"), std::string(10, 'x'));
}

// A disk full before the first byte of a page (here a file-size limit of
// nothing, which fails the same way) would leave an empty page to be shown as
// a blank report: the file goes, whether the failure comes at a write or at
// the close, and the failure says so. A page that got further is kept.
TEST_F(ReportFileTest, AFullDiskLeavesNoEmptyPage) {
  struct Case {
    size_t limit, size;
    bool kept;
  };
  for (const Case c : {Case{0, 10, false}, Case{0, size_t(1) << 17, false},
                       Case{10, size_t(1) << 17, true}, Case{10, 10, true}}) {
    std::string told;
    {
      const testsupport::FileSizeLimit disk(c.limit);
      ReportFile f;
      try {
        f.Open("tarvelo.html");
        f.Write(std::string(c.size, 'x'));
        f.Close();
      } catch (const FileFailure& e) {
        told = e.what();
      }
    }
    EXPECT_EQ(Exists("tarvelo.html"), c.kept) << c.limit << " " << c.size;
    if (c.limit >= c.size)
      continue;
    EXPECT_NE(told.find("Cannot write tarvelo.html: "), std::string::npos) << told;
    EXPECT_EQ(told.find("(the empty file was removed)") != std::string::npos, !c.kept) << told;
  }
}

TEST_F(ReportFileTest, DestructorClosesWithoutThrowing) {
  {
    ReportFile f;
    f.Open("r.html");
    f.Write("kept");
  }
  EXPECT_EQ(ReadAll("r.html"), "kept");
}

TEST_F(ReportFileTest, NewFileGetsTheUsualModeUnderTheUmask) {
  const mode_t mask = ::umask(022);
  ReportFile f;
  f.Open("r.html");
  f.Close();
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat("r.html", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// An entry left under the report's name is never written through: a link to
// another file, or to a name that does not exist yet (which a plain create
// would make).
TEST_F(ReportFileTest, CreateRefusesALinkLeftInPlace) {
  WriteAll("precious.txt", "precious");
  struct Case {
    const char* target;
    const char* what;
  };
  for (const Case& c :
       {Case{"precious.txt", "link to a file"}, Case{"made.txt", "dangling link"}}) {
    ASSERT_EQ(::symlink(c.target, "r.html"), 0) << c.what;
    ReportFile f;
    EXPECT_THROW(f.Create("r.html"), FileFailure) << c.what;
    EXPECT_FALSE(f.IsOpen()) << c.what;
    ::unlink("r.html");
  }
  EXPECT_EQ(ReadAll("precious.txt"), "precious");
  EXPECT_FALSE(Exists("made.txt"));
}

// Runs `body` in a child process, as an unprivileged user when we are the
// superuser (so that folder permissions bind). Returns the child's exit code;
// 77 means no unprivileged user could be taken.
int InChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(77);
    ::_exit(body());
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

// Exit codes of a child that expects a FileFailure naming `name`.
enum Outcome { kRightFailure, kNoFailure, kOtherFailure, kWrongName, kNoReason };

int ExpectFileFailure(const std::string& name, const std::function<void(ReportFile&)>& steps) {
  ReportFile f;
  try {
    steps(f);
  } catch (const FileFailure& e) {
    if (e.File() != name)
      return kWrongName;
    return e.Reason().empty() ? kNoReason : kRightFailure;
  } catch (...) {
    return kOtherFailure;
  }
  return kNoFailure;
}

// The same, under a file size limit of 10 bytes: writes stop as on a full disk.
int ExpectFileFailureWhenFull(const std::string& name,
                              const std::function<void(ReportFile&)>& steps) {
  const testsupport::FileSizeLimit disk(10);
  if (!disk.Set())
    return 99;
  return ExpectFileFailure(name, steps);
}

// A page that cannot be written is told apart from a failed calculation: each
// way a write can fail throws FileFailure naming the file, with a reason.
struct WriteFailureCase {
  const char* name;
  friend void PrintTo(const WriteFailureCase& c, std::ostream* os) { *os << c.name; }
  std::function<void()> arrange; // in the parent, in the scratch folder
  std::function<int()> act;      // in the child
};

class WriteFailureTest : public ReportFileTest,
                         public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(WriteFailureTest, ThrowsFileFailureNamingTheFile) {
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0); // the unprivileged child must get in
  GetParam().arrange();
  const int outcome = InChild(GetParam().act);
  if (outcome == 77)
    GTEST_SKIP() << "no unprivileged user to run as";
  EXPECT_EQ(outcome, kRightFailure);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WriteFailureTest,
    ::testing::Values(
        WriteFailureCase{"DirectoryInTheWay", [] { ::mkdir("tarvelo.html", 0755); },
                         [] {
                           return ExpectFileFailure("tarvelo.html",
                                                    [](ReportFile& f) { f.Open("tarvelo.html"); });
                         }},
        WriteFailureCase{"ReadOnlyFolder", [] { ::mkdir("ro", 0555); },
                         [] {
                           if (::chdir("ro") != 0)
                             return 99;
                           return ExpectFileFailure("refi.html",
                                                    [](ReportFile& f) { f.Open("refi.html"); });
                         }},
        WriteFailureCase{"FileSizeLimit", [] {},
                         [] {
                           return ExpectFileFailureWhenFull("payrep.html", [](ReportFile& f) {
                             f.Open("payrep.html");
                             f.Write(std::string(100, 'x'));
                             f.Close();
                           });
                         }},
        WriteFailureCase{"LimitReachedOnlyByTheLastFlush", [] {},
                         [] {
                           return ExpectFileFailureWhenFull("r.html", [](ReportFile& f) {
                             f.Open("r.html");
                             f.Write("0123456789abc"); // stays in the buffer
                             f.Close();
                           });
                         }}),
    [](const auto& info) { return std::string(info.param.name); });

// In a shared folder with the sticky bit another user's link cannot be
// deleted by us; the page must then fail, not overwrite the link's target.
TEST_F(ReportFileTest, PlantedLinkInAStickyFolderIsNotWrittenThrough) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "planting another user's link needs the superuser";
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir("shared", 0777), 0);
  ASSERT_EQ(::chmod("shared", 01777), 0);
  WriteAll("precious.txt", "precious");
  ASSERT_EQ(::chmod("precious.txt", 0666), 0); // writable by the victim
  ASSERT_EQ(::symlink("../precious.txt", "shared/tarvelo.html"), 0);
  const int outcome = InChild([] {
    if (::chdir("shared") != 0)
      return 99;
    return ExpectFileFailure("tarvelo.html", [](ReportFile& f) {
      f.Open("tarvelo.html");
      f.Write("<HTML>\r\n");
      f.Close();
    });
  });
  if (outcome == 77)
    GTEST_SKIP() << "no unprivileged user to run as";
  EXPECT_EQ(outcome, kRightFailure);
  EXPECT_EQ(ReadAll("precious.txt"), "precious");
}

} // namespace
} // namespace tarvelo
