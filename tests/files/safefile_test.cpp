// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/safefile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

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

} // namespace
} // namespace tarvelo
