// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "loanfile/loanfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "filesizelimit.h"

namespace tarvelo {
namespace {

using namespace std::string_literals;

LoanTexts Texts(const char* a, const char* b, const char* c, const char* d, const char* e,
                const char* f) {
  return {QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c),
          QString::fromLatin1(d), QString::fromLatin1(e), QString::fromLatin1(f)};
}

void ExpectTexts(const LoanTexts& got, const LoanTexts& want) {
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "line " << i + 1;
}

TEST(LoanFileFormat, StartUpDefaultsWithAnAmount) {
  const std::string bytes = FormatLoanFile(Texts("30", "8.000", "900", "900", "", ""));
  EXPECT_EQ(bytes, "30\r\n8.000\r\n900\r\n900\r\n\r\n\r\n\x1a"s);
  EXPECT_EQ(bytes.size(), 26u);
}

TEST(LoanFileFormat, OneBytePerCharacter) {
  LoanTexts texts = Texts("", "", "", "", "", "");
  texts[0] = QString(QChar(0xe9)) + QChar(0xff) + QChar(0x80);
  texts[1] = QString(QChar(0x20ac)); // beyond Latin-1
  EXPECT_EQ(FormatLoanFile(texts), "\xe9\xff\x80\r\n?\r\n\r\n\r\n\r\n\r\n\x1a"s);
}

struct ReadCase {
  const char* name;
  std::string bytes;
  LoanTexts expected;
};

class LoanFileParseTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LoanFileParseTest, ReadingRules) {
  ExpectTexts(ParseLoanFile(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoanFileParseTest,
    ::testing::Values(
        ReadCase{"Written", "30\r\n8.000\r\n900\r\n900\r\n\r\n\r\n\x1a"s,
                 Texts("30", "8.000", "900", "900", "", "")},
        ReadCase{"Empty", "", Texts("", "", "", "", "", "")},
        ReadCase{"LfOnlyIsOneLine", "30\n8\n900\n900\n\n\n",
                 Texts("30\n8\n900\n900\n\n\n", "", "", "", "", "")},
        ReadCase{"TwoLines", "15\r\n7.5\r\n", Texts("15", "7.5", "", "", "", "")},
        ReadCase{"NoFinalLineEnd", "15\r\n7.5", Texts("15", "7.5", "", "", "", "")},
        ReadCase{"CrOnly", "1\r2\r3\r4\r5\r6\r", Texts("1", "2", "3", "4", "5", "6")},
        ReadCase{"OnlyOneLfSkipped", "1\r\n\n2\r\n", Texts("1", "\n2", "", "", "", "")},
        ReadCase{"CrCrIsAnEmptyLine", "1\r\r3\r\n", Texts("1", "", "3", "", "", "")},
        ReadCase{"EndMarkMidLine",
                 "30\r\n8.0\x1a"
                 "00\r\n900\r\n",
                 Texts("30", "8.0", "", "", "", "")},
        ReadCase{"EndMarkFirst",
                 "\x1a"
                 "30\r\n",
                 Texts("", "", "", "", "", "")},
        ReadCase{"MoreThanSixLines", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n",
                 Texts("1", "2", "3", "4", "5", "6")},
        ReadCase{"BlanksKept", " 30 \r\n\t8\r\n", Texts(" 30 ", "\t8", "", "", "", "")},
        ReadCase{"HighBytes", "\xe9t\xe9\r\n\xff\r\n", Texts("\xe9t\xe9", "\xff", "", "", "", "")},
        ReadCase{"NulIsAChar",
                 "3\0"
                 "0\r\n"s,
                 {QString::fromLatin1("3\0"
                                      "0",
                                      3),
                  "", "", "", "", ""}}),
    [](const auto& info) { return info.param.name; });

TEST(LoanFileParse, LinesOfAnyLength) {
  const std::string longLine(3 * 1024 * 1024, 'x');
  const LoanTexts texts = ParseLoanFile(longLine + "\r\n5\r\n");
  EXPECT_EQ(texts[0].size(), static_cast<qsizetype>(longLine.size()));
  EXPECT_EQ(texts[1], "5");
}

TEST(LoanFileParse, OddTextsRoundTrip) {
  LoanTexts texts = Texts("  30 years", "8,5 %", "", "$ 1,000.00", "a\nb", "\t");
  QString all;
  for (int c = 1; c < 256; ++c)
    if (c != 13 && c != 26)
      all += QChar(c);
  texts[2] = all;
  ExpectTexts(ParseLoanFile(FormatLoanFile(texts)), texts);
}

class LoanFileDiskTest : public ::testing::Test {
protected:
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  static QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
  }
  QTemporaryDir dir;
};

TEST_F(LoanFileDiskTest, WriteThenRead) {
  ASSERT_TRUE(dir.isValid());
  const LoanTexts texts = Texts("30", "8.000", "900", "900", "", "\xe9");
  ASSERT_TRUE(WriteLoanFile(Path("loan.mtg"), texts));
  EXPECT_EQ(Contents(Path("loan.mtg")),
            QByteArray("30\r\n8.000\r\n900\r\n900\r\n\r\n\xe9\r\n\x1a"));
  LoanTexts read;
  ASSERT_TRUE(ReadLoanFile(Path("loan.mtg"), read));
  ExpectTexts(read, texts);
}

TEST_F(LoanFileDiskTest, SaveReplacesALongerFileWhole) {
  const QString path = Path("loan.kyr");
  ASSERT_TRUE(
      WriteLoanFile(path, Texts("1000000", "12.345", "123456789", "123456789", "99", "99")));
  ASSERT_TRUE(WriteLoanFile(path, Texts("1", "", "", "", "", "")));
  EXPECT_EQ(Contents(path), QByteArray("1\r\n\r\n\r\n\r\n\r\n\r\n\x1a"));
}

// A name that does not exist is no error (the caller keeps it as the document
// name); anything else that is not a readable regular file within the cap is
// refused with the system's reason, and returns at once.
TEST_F(LoanFileDiskTest, RefusedFilesLeaveTextsUntouchedAndSayWhy) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.mtg")).constData(), 0600), 0);
  {
    QFile big(Path("big.mtg"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.write("30\r\n"));
    ASSERT_TRUE(big.resize(kMaxLoanFileBytes + 1)); // sparse: no disk used
  }
  ASSERT_EQ(::symlink("nowhere.mtg", QFile::encodeName(Path("dangling.mtg")).constData()), 0);
  struct Case {
    QString path;
    bool missing;
    const char* what;
  };
  const Case cases[] = {
      {Path("nowhere.mtg"), true, "a name that does not exist"},
      {Path("dangling.mtg"), true, "a link to nothing"},
      {Path("folder"), false, "a directory"},
      {Path("fifo.mtg"), false, "a named pipe with no writer"},
      {QStringLiteral("/dev/zero"), false, "an endless device"},
      {Path("big.mtg"), false, "a regular file over the cap"},
      {QStringLiteral("/proc/self/mem"), false, "a file whose read fails"},
  };
  for (const Case& c : cases) {
    LoanTexts texts = Texts("a", "b", "c", "d", "e", "f");
    QString reason = QStringLiteral("unset");
    EXPECT_FALSE(ReadLoanFile(c.path, texts, &reason)) << c.what;
    ExpectTexts(texts, Texts("a", "b", "c", "d", "e", "f"));
    EXPECT_EQ(reason.isEmpty(), c.missing) << c.what << ": " << reason.toStdString();
  }
}

// A pipe is refused even while data is waiting in it: only regular files are
// loan files.
TEST_F(LoanFileDiskTest, RefusesAPipeWithData) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const std::string bytes = "15\r\n7.5\r\n200\r\n150\r\n\r\n10\r\n\x1a";
  ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  LoanTexts texts = Texts("a", "b", "c", "d", "e", "f");
  QString reason;
  const bool read = ReadLoanFile(QStringLiteral("/dev/fd/%1").arg(fds[0]), texts, &reason);
  ::close(fds[0]);
  ::close(fds[1]);
  EXPECT_FALSE(read);
  EXPECT_FALSE(reason.isEmpty());
  ExpectTexts(texts, Texts("a", "b", "c", "d", "e", "f"));
}

TEST_F(LoanFileDiskTest, ReadsAFileAtTheCap) {
  QFile f(Path("full.mtg"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_TRUE(f.write("15\r\n7.5\r\n"));
  ASSERT_TRUE(f.resize(kMaxLoanFileBytes)); // the rest NUL bytes, read as part of the third line
  f.close();
  LoanTexts texts;
  ASSERT_TRUE(ReadLoanFile(f.fileName(), texts));
  EXPECT_EQ(texts[1], "7.5");
  EXPECT_EQ(texts[2].size(), kMaxLoanFileBytes - 9);
}

TEST_F(LoanFileDiskTest, ReadStopsAtTheEndMark) {
  const QString path = Path("big.mtg");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("7\r\n\x1a");
  f.write(QByteArray(1024 * 1024, 'z'));
  f.close();
  LoanTexts texts;
  ASSERT_TRUE(ReadLoanFile(path, texts));
  ExpectTexts(texts, Texts("7", "", "", "", "", ""));
}

// A device that never ends (picked in the dialog or named on the command line)
// must not be read until memory runs out; the address-space limit turns a
// regression into a failed allocation instead of exhausting the machine.
TEST_F(LoanFileDiskTest, EndlessDeviceIsNotReadForever) {
  long pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &pages) != 1)
      pages = 0;
    std::fclose(statm);
  }
  ASSERT_GT(pages, 0);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &old), 0);
  rlimit bounded = old;
  bounded.rlim_cur = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (rlim_t(1) << 30);
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &bounded), 0);
  LoanTexts texts = Texts("a", "b", "c", "d", "e", "f");
  bool read = true;
  EXPECT_NO_THROW(read = ReadLoanFile(QStringLiteral("/dev/zero"), texts));
  ::setrlimit(RLIMIT_AS, &old);
  EXPECT_FALSE(read);
  ExpectTexts(texts, Texts("a", "b", "c", "d", "e", "f"));
}

TEST_F(LoanFileDiskTest, TargetIsADirectory) {
  const QString path = Path("sub");
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  ASSERT_TRUE(WriteLoanFile(Path("sub/inside.mtg"), Texts("1", "", "", "", "", "")));
  QString reason;
  EXPECT_FALSE(WriteLoanFile(path, Texts("2", "", "", "", "", ""), &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_TRUE(QFileInfo(path).isDir());
  EXPECT_EQ(Contents(Path("sub/inside.mtg")), QByteArray("1\r\n\r\n\r\n\r\n\r\n\r\n\x1a"));
}

TEST_F(LoanFileDiskTest, NoSuchDirectory) {
  QString reason;
  EXPECT_FALSE(WriteLoanFile(Path("missing/loan.mtg"), Texts("1", "", "", "", "", ""), &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Path("missing")));
}

TEST_F(LoanFileDiskTest, FailedSaveLeavesTheOldFileIntact) {
  const QString sub = Path("locked");
  ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
  const QString path = sub + "/loan.mtg";
  ASSERT_TRUE(WriteLoanFile(path, Texts("30", "8", "900", "900", "", "")));
  const QByteArray before = Contents(path);
  ASSERT_TRUE(QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  if (::geteuid() == 0) {
    QFile::setPermissions(sub,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    GTEST_SKIP() << "permissions do not bind the superuser";
  }
  QString reason;
  EXPECT_FALSE(WriteLoanFile(path, Texts("15", "", "", "", "", ""), &reason));
  EXPECT_FALSE(reason.isEmpty());
  QFile::setPermissions(sub,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(Contents(path), before);
  EXPECT_EQ(QDir(sub).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
}

// Writing stops short, as on a full disk: a file size limit binds every user.
TEST_F(LoanFileDiskTest, SaveCutShortLeavesTheOldFileIntact) {
  const QString path = Path("loan.mtg");
  ASSERT_TRUE(WriteLoanFile(path, Texts("30", "8", "900", "900", "", "")));
  const QByteArray before = Contents(path);
  QString reason;
  bool saved = false;
  {
    const testsupport::FileSizeLimit disk(16);
    ASSERT_TRUE(disk.Set());
    saved = WriteLoanFile(path, Texts("15", "12.5", std::string(100, '9').c_str(), "1", "", ""),
                          &reason);
  }
  EXPECT_FALSE(saved);
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(Contents(path), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
}

} // namespace
} // namespace tarvelo
