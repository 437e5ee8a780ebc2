// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bookfile/bookfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvelo {
namespace {

// Dereferences the parsed date without a check, so every date text passed in must be a valid ISO
// date.
Date D(const char* iso) {
  return *ParseIsoDate(iso);
}

// Every field a book file holds, set to something other than its default.
Book BusyBook() {
  // Five entries are added, and they take the ids 1 to 5 in order. Their `corrects` fields point
  // back at those ids, and the damage cases below rewrite them by text.
  Book b;
  Contract& c = b.contract;
  c.noteDate = D("2025-12-15");
  c.plan.loan.amount = 250000;
  c.plan.loan.annualRatePercent = 5.875;
  c.plan.loan.termMonths = 300;
  c.plan.firstPayment = D("2026-02-01");
  c.plan.events = {{PlanEvent::Kind::LumpSum, D("2027-01-01"), 5000, true, std::nullopt}};
  c.accrual = Accrual::ActualActual;
  c.graceDays = 10;
  c.order = {Part::Escrow, Part::Fees, Part::Interest, Part::Principal};
  c.escrowDue = 31234;
  c.lateFee = 4999;
  Entry pay;
  pay.date = D("2026-02-03");
  pay.amount = 190000;
  // The last stated figure is -1, a signed value that has to come back exactly.
  pay.stated = StatedSplit{35000, 120000, 31234, -1};
  // Quotes and a non-ASCII letter in the source id make the JSON writer escape text and keep it as
  // UTF-8.
  pay.fileId = "FITID \"20260203\" ü";
  b.Add(pay);
  Entry fix = pay;
  fix.corrects = 1;
  fix.amount = 179000;
  // The correction drops the stated split and the source id, so the round trip also covers entries
  // where these fields are absent.
  fix.stated.reset();
  fix.fileId.clear();
  b.Add(fix);
  Entry recast;
  recast.kind = Entry::Kind::Recast;
  recast.date = D("2026-05-20");
  recast.amount = 2000000;
  recast.fee = 25000;
  b.Add(recast);
  Entry notice;
  notice.kind = Entry::Kind::RateNotice;
  notice.date = D("2027-02-01");
  // The rate is in millionths of a percent, and it is written as the exact text "6.123456", as
  // checked after the round trip.
  notice.rate = 6123456;
  notice.amount = 170000;
  b.Add(notice);
  Entry gone;
  // This entry removes entry 3, the recast. The journal still holds all five entries; only the
  // replay drops the recast.
  gone.corrects = 3;
  gone.removes = true;
  gone.date = D("2026-05-20");
  b.Add(gone);
  Statement s;
  s.date = D("2026-02-20");
  s.balance = 24964999;
  s.interest = 120001;
  s.escrow = 31234;
  s.interestYear = 120001;
  s.unapplied = 7;
  s.nextDue = D("2026-03-01");
  s.nextAmount = 179000;
  // This statement sets only a date and a balance, so every optional statement field is written
  // and read back as absent.
  Statement plain;
  plain.date = D("2026-03-20");
  plain.balance = 24900000;
  b.statements = {s, plain};
  return b;
}

// Each test gets its own temporary folder. Contents returns a marker instead of empty bytes when
// the file cannot be read, so a byte comparison with it fails.
class BookFile : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QByteArray Contents(const char* name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }
};

TEST_F(BookFile, RoundTripKeepsEveryFigureExactly) {
  const Book b = BusyBook();
  QString why;
  ASSERT_TRUE(WriteBookFile(Path("a.loanbook"), b, &why)) << why.toStdString();
  Book back;
  ASSERT_TRUE(ReadBookFile(Path("a.loanbook"), back, &why)) << why.toStdString();
  EXPECT_EQ(back.journal, b.journal);
  EXPECT_EQ(back.statements, b.statements);
  EXPECT_EQ(back.contract.noteDate, b.contract.noteDate);
  EXPECT_EQ(back.contract.accrual, b.contract.accrual);
  EXPECT_EQ(back.contract.graceDays, b.contract.graceDays);
  EXPECT_EQ(back.contract.order, b.contract.order);
  EXPECT_EQ(back.contract.escrowDue, b.contract.escrowDue);
  EXPECT_EQ(back.contract.lateFee, b.contract.lateFee);
  // Formatting the book read back gives the same bytes as the file written. This covers the plan
  // fields that are not compared one by one, and it requires the output to be deterministic.
  EXPECT_EQ(FormatBookFile(back), Contents("a.loanbook")); // the plan too, byte for byte
  EXPECT_TRUE(Contents("a.loanbook").contains("\"rate\": \"6.123456\""));
}

// The escrow cushion, the offset account and the import profile: kept when
// set, their defaults when a file (as every earlier one) has none.
TEST_F(BookFile, CushionOffsetsAndImportProfileRoundTrip) {
  Book b = BusyBook();
  Book back;
  ASSERT_TRUE(ParseBookFile(FormatBookFile(b), back));
  // A file without these fields loads with their defaults: the largest cushion, no offsets and an
  // empty profile.
  EXPECT_EQ(back.contract.cushionMonths, kMaxCushionMonths);
  EXPECT_TRUE(back.contract.offsets.empty());
  EXPECT_EQ(back.importProfile, "");
  b.contract.cushionMonths = 1;
  b.contract.offsets = {{D("2026-01-01"), 1500000}, {D("2026-07-01"), 0}};
  b.importProfile = "date=1,amount=3,decimal=,,separator=;";
  ASSERT_TRUE(ParseBookFile(FormatBookFile(b), back));
  EXPECT_EQ(back.contract.cushionMonths, 1);
  ASSERT_EQ(back.contract.offsets.size(), 2u);
  EXPECT_EQ(back.contract.offsets[0].date, D("2026-01-01"));
  EXPECT_EQ(back.contract.offsets[0].cents, 1500000);
  EXPECT_EQ(back.contract.offsets[1].cents, 0);
  EXPECT_EQ(back.importProfile, b.importProfile);

  // Offsets out of order, a cushion over two months and a profile past its
  // bound are refused.
  QByteArray bytes = FormatBookFile(b);
  QString why;
  // The copy keeps `bytes` intact, because QByteArray::replace edits in place. Moving the second
  // offset before the first puts the offsets out of order.
  EXPECT_FALSE(ParseBookFile(QByteArray(bytes).replace("2026-07-01", "2025-12-31"), back, &why));
  EXPECT_TRUE(why.contains("offset")) << why.toStdString();
  EXPECT_FALSE(ParseBookFile(
      QByteArray(bytes).replace("\"cushionMonths\": 1", "\"cushionMonths\": 3"), back, &why));
  // The profile is one character over its bound.
  b.importProfile = std::string(kMaxImportProfileLength + 1, 'x');
  EXPECT_FALSE(ParseBookFile(FormatBookFile(b), back, &why));
}

TEST_F(BookFile, DamageIsRefusedWithASentence) {
  const QByteArray good = FormatBookFile(BusyBook());
  // The check that `from` occurs makes each case fail loudly if the format stops writing that
  // text. Otherwise the case would test an unchanged good file.
  const auto replaced = [&](const char* from, const char* to) {
    QByteArray bytes = good;
    EXPECT_TRUE(bytes.contains(from)) << from;
    return bytes.replace(from, to);
  };
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* reason;
  } cases[] = {
      {"not JSON", "{\"format\": ", "Damaged loan book file: "},
      {"a list", "[]", "Damaged loan book file: not a JSON object"},
      {"a plan file", replaced("tarvelo-loanbook", "tarvelo-plan"),
       "Damaged loan book file: it is not a Loan Tarvelo loan book"},
      {"newer", replaced("    \"version\": 1\n}", "    \"version\": 2\n}"),
       "The loan book file was made by a newer version"},
      {"three decimals", replaced("\"1900.00\"", "\"1900.001\""),
       "Damaged loan book file: \"amount\" is not an amount"},
      {"money as a number", replaced("\"1900.00\"", "1900"),
       "Damaged loan book file: \"amount\" is not text"},
      {"accrual", replaced("actual/actual", "daily"), "Damaged loan book file: \"accrual\""},
      {"order", replaced("escrow,fees,interest,principal", "escrow,fees,interest"),
       "Damaged loan book file: \"order\""},
      {"kind", replaced("\"recast\"", "\"refund\""),
       "Damaged loan book file: a journal entry's \"kind\""},
      {"corrects a later entry", replaced("\"corrects\": 1", "\"corrects\": 4"),
       "Damaged loan book file: Journal entry 2 corrects entry 4"},
      {"grace", replaced("\"graceDays\": 10", "\"graceDays\": 91"),
       "Damaged loan book file: \"graceDays\" is not a whole number from 0 to 90"},
      {"a bad plan", replaced("\"termMonths\": 300", "\"termMonths\": 0"),
       "Damaged loan book file: its plan: Damaged plan file: The term must be at least 1"},
      {"statements out of order", replaced("2026-03-20", "2026-02-19"),
       "Damaged loan book file: The statement of 2026-02-19 is not after"},
  };
  for (const Case& c : cases) {
    Book out;
    // 77 is a sentinel. A refused parse must leave the output book exactly as it was, never partly
    // filled.
    out.contract.graceDays = 77;
    QString why;
    EXPECT_FALSE(ParseBookFile(c.bytes, out, &why)) << c.name;
    // Only the start of the sentence is fixed, because the message may go on with details such as
    // the offending value.
    EXPECT_TRUE(why.startsWith(QString::fromUtf8(c.reason))) << c.name << ": " << why.toStdString();
    EXPECT_EQ(out.contract.graceDays, 77) << c.name << ": the book was touched";
  }
}

TEST_F(BookFile, OnlyRegularFilesAreReadAndNothingIsWrittenThroughALink) {
  {
    QFile big(Path("big.loanbook"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The file is one byte over the size limit, so it has to be refused on its size alone.
    ASSERT_TRUE(big.resize(kMaxBookFileBytes + 1));
  }
  // Opening a FIFO for reading blocks until a writer appears, so a FIFO has to be refused by its
  // file type before it is read.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.loanbook")).constData(), 0600), 0);
  // A link to the FIFO is refused both for reading and as a target to write through.
  ASSERT_EQ(::symlink(QFile::encodeName(Path("fifo.loanbook")).constData(),
                      QFile::encodeName(Path("link.loanbook")).constData()),
            0);
  // A missing file is refused too, and each refusal comes with a non-empty reason.
  for (const char* name : {"big.loanbook", "fifo.loanbook", "link.loanbook", "none.loanbook"}) {
    Book out;
    QString why;
    EXPECT_FALSE(ReadBookFile(Path(name), out, &why)) << name;
    EXPECT_FALSE(why.isEmpty()) << name;
  }
  QString why;
  EXPECT_FALSE(WriteBookFile(Path("link.loanbook"), BusyBook(), &why));
  EXPECT_FALSE(WriteBookFile(Path("fifo.loanbook"), BusyBook(), &why));
  // A book that cannot replay is not saved: it would not load.
  Book bad = BusyBook();
  // Entry 9 does not exist, so the book fails its own check before anything is written, and no
  // file is left behind.
  bad.journal[1].corrects = 9;
  EXPECT_FALSE(WriteBookFile(Path("bad.loanbook"), bad, &why));
  EXPECT_TRUE(why.contains(QLatin1String("corrects entry 9"))) << why.toStdString();
  EXPECT_FALSE(QFile::exists(Path("bad.loanbook")));
}

} // namespace
} // namespace tarvelo
