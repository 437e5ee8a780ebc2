// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/replacement.h"
#include "files/safefile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace tarvelo {
namespace {

class SafeFile : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  void Write(const char* name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
};

TEST_F(SafeFile, ReadsARegularFileWithinTheCap) {
  Write("a.txt", "hello\r\n");
  QByteArray got;
  ASSERT_TRUE(ReadRegularFile(Path("a.txt"), 7, got));
  EXPECT_EQ(got, QByteArray("hello\r\n"));
  EXPECT_TRUE(IsRegularFileWithin(Path("a.txt"), 7));
}

TEST_F(SafeFile, RefusesWhatIsNotARegularFileOfBoundedSizeWithoutBlocking) {
  Write("big.txt", QByteArray(100, 'x'));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
  struct Case {
    QString path;
    const char* what;
  };
  const Case cases[] = {
      {Path("missing"), "a name that does not exist"},
      {Path("folder"), "a directory"},
      {Path("fifo"), "a named pipe with no writer (would block a plain open)"},
      {QStringLiteral("/dev/zero"), "an endless device"},
      {Path("big.txt"), "a regular file over the cap"},
  };
  for (const Case& c : cases) {
    QByteArray got("untouched");
    QString reason;
    EXPECT_FALSE(ReadRegularFile(c.path, 99, got, &reason)) << c.what;
    EXPECT_EQ(got, QByteArray("untouched")) << c.what;
    EXPECT_FALSE(reason.isEmpty()) << c.what;
    EXPECT_FALSE(IsRegularFileWithin(c.path, 99)) << c.what;
  }
}

TEST_F(SafeFile, AnEmptyFileIsReadAsNothing) {
  Write("empty", QByteArray());
  QByteArray got("x");
  ASSERT_TRUE(ReadRegularFile(Path("empty"), 0, got));
  EXPECT_TRUE(got.isEmpty());
}

TEST_F(SafeFile, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  ASSERT_TRUE(WriteFileAtomically(Path("new.csv"), "a,b\r\n"));
  Write("old.csv", "old");
  ASSERT_EQ(::chmod(QFile::encodeName(Path("old.csv")).constData(), 0640), 0);
  QString reason;
  ASSERT_TRUE(WriteFileAtomically(Path("old.csv"), "new\r\n", &reason)) << reason.toStdString();
  QByteArray got;
  ASSERT_TRUE(ReadRegularFile(Path("new.csv"), 100, got));
  EXPECT_EQ(got, QByteArray("a,b\r\n"));
  ASSERT_TRUE(ReadRegularFile(Path("old.csv"), 100, got));
  EXPECT_EQ(got, QByteArray("new\r\n"));
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(Path("old.csv")).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // No temporary file is left beside them.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({QStringLiteral("new.csv"), QStringLiteral("old.csv")}));
}

// What a settings file may be before a library that blocks on pipes and
// writes through links is let near it.
TEST_F(SafeFile, TellsWhetherANameIsFreeOrAPlainFileOfBoundedSize) {
  Write("small.conf", "[view]\n");
  Write("big.conf", QByteArray(200, 'x'));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(Path("small.conf"), Path("link.conf")));
  struct Case {
    const char* name;
    bool usable;
  };
  const Case cases[] = {
      {"missing.conf", true}, {"small.conf", true}, {"big.conf", false},
      {"folder", false},      {"fifo", false},      {"link.conf", false},
  };
  for (const Case& c : cases) {
    QString reason;
    EXPECT_EQ(IsAbsentOrPlainFileWithin(Path(c.name), 100, &reason), c.usable) << c.name;
    EXPECT_EQ(reason.isEmpty(), c.usable) << c.name;
  }
}

// A link planted under the name in a shared folder, to a file of the victim's
// or to nowhere yet, is never written through; the victim's file is unchanged
// and the refusal says why.
TEST_F(SafeFile, RefusesToWriteThroughALinkOrOverAFolderOrPipe) {
  Write("victim", "precious");
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(Path("victim"), Path("out.csv")));
  ASSERT_TRUE(QFile::link(Path("victim"), Path("x.mtg")));
  ASSERT_TRUE(QFile::link(Path("nowhere"), Path("c.png")));
  struct Case {
    const char* name;
    const char* reasonHas;
  };
  const Case cases[] = {
      {"out.csv", "link"}, {"x.mtg", "link"},
      {"c.png", "link"},   {"folder", "Is a directory"},
      {"fifo", "regular"}, {"missing/x.svg", "No such file or directory"},
  };
  for (const Case& c : cases) {
    QString reason;
    EXPECT_FALSE(WriteFileAtomically(Path(c.name), "attack", &reason)) << c.name;
    EXPECT_TRUE(reason.contains(QLatin1String(c.reasonHas)))
        << c.name << ": " << reason.toStdString();
  }
  QByteArray got;
  ASSERT_TRUE(ReadRegularFile(Path("victim"), 100, got));
  EXPECT_EQ(got, QByteArray("precious"));
  EXPECT_FALSE(QFile::exists(Path("nowhere")));
  EXPECT_EQ(QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)
                .size(),
            6); // victim, folder, fifo and the three links: no temporary file left
}

// A disk that fills part-way (here a file-size limit, which fails the write
// the same way): the old file stays whole and the system's reason is told.
TEST_F(SafeFile, AShortWriteLeavesTheOldFileWholeAndSaysWhy) {
  Write("c.svg", QByteArray(3000, 'o'));
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    QString reason;
    const bool ok = WriteFileAtomically(Path("c.svg"), QByteArray(160000, 'n'), &reason);
    const QByteArray told = reason.toUtf8();
    [[maybe_unused]] ssize_t put = ::write(pipeEnds[1], told.constData(), told.size());
    ::_exit(ok ? 1 : 0);
  }
  ::close(pipeEnds[1]);
  char told[256] = {};
  [[maybe_unused]] ssize_t got = ::read(pipeEnds[0], told, sizeof told - 1);
  ::close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut write was reported as done";
  EXPECT_STREQ(told, std::strerror(EFBIG));
  QByteArray old;
  ASSERT_TRUE(ReadRegularFile(Path("c.svg"), 200000, old));
  EXPECT_EQ(old, QByteArray(3000, 'o'));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList(QStringLiteral("c.svg")));
}

// The printer's hidden file takes the target's place the same way, so a link,
// pipe or folder planted under the name is refused, before the printing and
// after it (planted while the printer wrote), and nothing is left behind.
TEST_F(SafeFile, AReplacementRefusesWhatIsNotARegularFile) {
  Write("victim", "precious");
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(Path("victim"), Path("link.pdf")));
  ASSERT_TRUE(QFile::link(Path("nowhere"), Path("dangling.pdf")));
  const QString print = QStringLiteral(".tarvelo-print-%1.pdf");
  for (const char* name : {"link.pdf", "dangling.pdf", "fifo", "folder"}) {
    Replacement r(Path(name), print);
    QString reason;
    EXPECT_FALSE(r.Create(&reason)) << name;
    EXPECT_FALSE(reason.isEmpty()) << name;
  }
  {
    Replacement r(Path("late.pdf"), print);
    ASSERT_TRUE(r.Create());
    ASSERT_EQ(::write(r.Descriptor(), "new", 3), 3);
    ASSERT_TRUE(QFile::link(Path("victim"), Path("late.pdf")));
    QString reason;
    EXPECT_FALSE(r.PutInPlace(&reason));
    EXPECT_TRUE(reason.contains(QLatin1String("link"))) << reason.toStdString();
  }
  QByteArray got;
  ASSERT_TRUE(ReadRegularFile(Path("victim"), 100, got));
  EXPECT_EQ(got, QByteArray("precious"));
  EXPECT_TRUE(QFileInfo(Path("link.pdf")).isSymLink());
  EXPECT_TRUE(QFileInfo(Path("late.pdf")).isSymLink());
  EXPECT_EQ(QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)
                .size(),
            6); // victim, folder, fifo and the three links
}

// A run killed mid-write leaves its hidden file; the next write beside it
// removes those of its own pattern that are a day old, and nothing else: not a
// fresh one (a run still writing), not a link, not another file's.
TEST_F(SafeFile, StaleHiddenFilesOfOurPatternAreRemoved) {
  struct Case {
    const char* name;
    bool old;
    bool gone; // after writing out.csv and printing out.pdf
  };
  const Case cases[] = {
      {".out.csv.tmp-4242-abc12", true, true},  {".out.csv.tmp-4242-fresh", false, false},
      {".out.csv.tmp-x-abc", true, false},      // not our pattern
      {".other.csv.tmp-4242-abc", true, false}, // another file's
      {".out.csv.tmp-4242-ABC", true, false},   // not our random part
      {".tarvelo-print-0k3x.pdf", true, true},  {".tarvelo-print-0k3x.pdf.bak", true, false},
      {"out.csv.tmp-4242-abc", true, false}, // not hidden
  };
  const time_t dayAndAHourAgo = ::time(nullptr) - 25 * 60 * 60;
  for (const Case& c : cases) {
    Write(c.name, "left");
    if (c.old) {
      const utimbuf when{dayAndAHourAgo, dayAndAHourAgo};
      ASSERT_EQ(::utime(QFile::encodeName(Path(c.name)).constData(), &when), 0);
    }
  }
  ASSERT_TRUE(QFile::link(Path("out.csv"), Path(".out.csv.tmp-4242-link")));
  ASSERT_TRUE(WriteFileAtomically(Path("out.csv"), "new"));
  Replacement print(Path("out.pdf"), QStringLiteral(".tarvelo-print-%1.pdf"));
  ASSERT_TRUE(print.Create());
  for (const Case& c : cases)
    EXPECT_EQ(QFileInfo::exists(Path(c.name)), !c.gone) << c.name;
  EXPECT_TRUE(QFileInfo(Path(".out.csv.tmp-4242-link")).isSymLink());
}

} // namespace
} // namespace tarvelo
