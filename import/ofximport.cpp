// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ofximport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <ctime>
#include <mutex>

#include <libofx/libofx.h>

#include "files/safefile.h"

namespace tarvelo {
namespace {

// Passed to both libofx callbacks through their user pointer; since the callbacks return 0
// whatever they find, problems are kept in the flags and judged after libofx returns.
struct Collect {
  const QString* fileId;
  ImportedStatement st;
  bool bad = false, tooMany = false;
};

// The posted time becomes a day in the machine's local time zone, so the same instant may fall on
// different dates on machines in different zones.
std::optional<Date> LocalDay(time_t t) {
  std::tm tm{};
  if (!localtime_r(&t, &tm))
    return std::nullopt;
  const Date d{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
  return d.IsValid() ? std::optional<Date>(d) : std::nullopt;
}

std::optional<int64_t> ToCents(double amount) {
  if (!std::isfinite(amount) || std::fabs(amount) > 1e12)
    return std::nullopt;
  // Rounded rather than truncated because a decimal amount times 100 is often just below the whole
  // number in double, as 0.29 * 100 gives 28.999999999999996.
  return std::llround(amount * 100);
}

// A transaction needs both a valid amount and a valid posted date; otherwise `bad` is set and the
// statement is later refused. Name and memo are joined by a space when both are present.
int OnTransaction(const OfxTransactionData data, void* user) {
  auto* c = static_cast<Collect*>(user);
  const std::optional<int64_t> cents = data.amount_valid ? ToCents(data.amount) : std::nullopt;
  const std::optional<Date> date =
      data.date_posted_valid ? LocalDay(data.date_posted) : std::nullopt;
  if (!cents || !date) {
    c->bad = true;
    return 0;
  }
  // Further rows are dropped but the flag makes Parse refuse the whole statement.
  if (c->st.rows.size() >= static_cast<size_t>(kMaxImportRows)) {
    c->tooMany = true;
    return 0;
  }
  ImportRow row{*date, *cents, {}, {}, *c->fileId};
  if (data.name_valid)
    row.text = QString::fromUtf8(data.name, qstrnlen(data.name, sizeof data.name));
  if (data.memo_valid) {
    const QString memo = QString::fromUtf8(data.memo, qstrnlen(data.memo, sizeof data.memo));
    row.text = row.text.isEmpty() ? memo : row.text + u' ' + memo;
  }
  if (data.fi_id_valid)
    row.reference = QString::fromUtf8(data.fi_id, qstrnlen(data.fi_id, sizeof data.fi_id));
  c->st.rows.push_back(std::move(row));
  return 0;
}

int OnStatement(const OfxStatementData data, void* user) {
  auto* c = static_cast<Collect*>(user);
  if (data.ledger_balance_valid)
    c->st.closing = ToCents(data.ledger_balance);
  return 0;
}

} // namespace

bool OfxImporter::Parse(const QByteArray& bytes, const QString& fileId, ImportedStatement& out,
                        QString* reason) const {
  const auto refuse = [reason](const QString& why) { return RefuseImport(reason, why); };
  if (const auto problem = ImportSizeProblem(bytes))
    return refuse(*problem);
  // The markup parser behind libofx only reads what looks like OFX.
  if (!bytes.contains("OFX") && !bytes.contains("ofx"))
    return refuse(QStringLiteral("The file is not an OFX or QFX statement."));
  QTemporaryDir dir; // private to us (0700), removed with what is in it
  if (!dir.isValid())
    return refuse(QStringLiteral("No private folder could be made to read the statement in."));
  const QString path = dir.filePath(QStringLiteral("statement.ofx"));
  QString why;
  if (!WriteFileAtomically(path, bytes, &why))
    return refuse(QStringLiteral("The statement could not be set aside to read: %1").arg(why));

  // Lives outside the locked scope; only libofx's use is serialized, and each parse gets its own
  // Collect.
  Collect c{&fileId, {}};
  {
    // libofx keeps its message switches in globals; one parse at a time.
    static std::mutex one;
    const std::lock_guard lock(one);
    // Turns off every libofx message kind, so a parse writes nothing to the program's output.
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg =
        ofx_DEBUG4_msg = ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg =
            ofx_ERROR_msg = ofx_show_position = 0;
    // A fresh context each parse, freed before the lock is released, so no callback can reach this
    // Collect afterwards.
    LibofxContextPtr ctx = libofx_get_new_context();
    ofx_set_transaction_cb(ctx, OnTransaction, &c);
    ofx_set_statement_cb(ctx, OnStatement, &c);
    const QByteArray local = QFile::encodeName(path);
    libofx_proc_file(ctx, local.constData(), OFX);
    libofx_free_context(ctx);
  }
  // Too many transactions is reported before a bad one, when both occur.
  if (c.tooMany)
    return refuse(QStringLiteral("The statement has more than 100000 transactions."));
  if (c.bad)
    return refuse(QStringLiteral("A transaction of the statement has no amount or no date."));
  // A statement with only a balance and no transactions is accepted.
  if (c.st.rows.empty() && !c.st.closing)
    return refuse(QStringLiteral("The file holds no OFX statement the program can read."));
  out = std::move(c.st);
  return true;
}

} // namespace tarvelo
