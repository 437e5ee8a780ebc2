// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/camtimport.h"

#include <QDate>
#include <QXmlStreamReader>

namespace tarvelo {
namespace {

// An entry or a balance while it is read: the text of the elements it holds
// that matter, by their path below it.
struct Item {
  // One Item serves entries and balances alike; it is cleared when an Ntry or Bal opens directly
  // below Stmt, so fields from the previous entry never carry into the next.
  QString amount, sign, status, booked, entryRef, servicerRef, info, remittance, balanceType;
};

std::optional<Date> IsoDay(const QString& text) {
  return ParseIsoDate(text.left(10).toStdString()); // a DtTm's date part too
}

} // namespace

// Walks the XML as a token stream, keeping the open element names in `path` so each text node is
// judged by where it sits. Booked entries of the first Stmt become rows, and its balances fill the
// opening and closing amounts. Everything is built in a local statement that reaches `out` only at
// the end, so a refusal leaves `out` as it was.
bool CamtImporter::Parse(const QByteArray& bytes, const QString& fileId, ImportedStatement& out,
                         QString* reason) const {
  const auto refuse = [reason](const QString& why) { return RefuseImport(reason, why); };
  if (const auto problem = ImportSizeProblem(bytes))
    return refuse(*problem);
  QXmlStreamReader xml(bytes);
  ImportedStatement st;
  QStringList path; // element names from the root
  Item item;
  int statements = 0;
  bool inEntry = false, inBalance = false, sawRoot = false;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    // Any DTD or entity reference ends the parse at once, before any declared entity could add to
    // the text that is read.
    if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
      return refuse(QStringLiteral("The statement declares its own entities, which a bank "
                                   "statement never does."));
    if (token == QXmlStreamReader::StartElement) {
      const QString name = xml.name().toString();
      // Checked before the push, so `path` never holds more than kMaxImportDepth names.
      if (path.size() >= kMaxImportDepth)
        return refuse(QStringLiteral("The statement nests deeper than a bank statement does."));
      if (path.isEmpty()) {
        if (name != u"Document")
          return refuse(QStringLiteral("The file is not an ISO 20022 statement."));
        sawRoot = true;
      }
      path << name;
      // The second Stmt stops the reading; entries after it are never seen, and the error check
      // below is skipped for such a file.
      if (name == u"Stmt" && ++statements > 1)
        break; // the first statement only
      // Only an Ntry or Bal whose parent is Stmt starts an item; elements of those names elsewhere
      // are ignored.
      if (name == u"Ntry" && path.size() >= 2 && path[path.size() - 2] == u"Stmt") {
        inEntry = true;
        item = {};
      } else if (name == u"Bal" && path.size() >= 2 && path[path.size() - 2] == u"Stmt") {
        inBalance = true;
        item = {};
      }
    } else if (token == QXmlStreamReader::Characters && (inEntry || inBalance) &&
               !xml.isWhitespace()) {
      const QString& leaf = path.back();
      const QString& parent = path.size() >= 2 ? path[path.size() - 2] : leaf;
      const int level = static_cast<int>(path.size());
      const QString text = xml.text().toString().trimmed();
      // Directly below the entry or the balance, or at a known place below.
      const bool top = level >= 2 && path[level - 2] == (inEntry ? u"Ntry" : u"Bal");
      if (top && leaf == u"Amt")
        item.amount = text;
      else if (top && leaf == u"CdtDbtInd")
        item.sign = text;
      else if (top && leaf == u"Sts")
        item.status = text; // before version 8 the status is the code itself
      else if (leaf == u"Cd" && parent == u"Sts")
        item.status = text;
      else if ((parent == u"BookgDt" || parent == u"Dt") && (leaf == u"Dt" || leaf == u"DtTm"))
        item.booked = text;
      else if (top && leaf == u"NtryRef")
        item.entryRef = text;
      else if (top && leaf == u"AcctSvcrRef")
        item.servicerRef = text;
      else if (top && leaf == u"AddtlNtryInf")
        item.info = text;
      else if (leaf == u"Ustrd" && item.remittance.isEmpty())
        item.remittance = text;
      else if (leaf == u"Cd" && parent == u"CdOrPrtry")
        item.balanceType = text;
    } else if (token == QXmlStreamReader::EndElement) {
      const QString name = path.takeLast();
      if ((name == u"Ntry" && inEntry) || (name == u"Bal" && inBalance)) {
        // Amount and indicator are checked before the status is looked at, so even a pending entry
        // with a malformed amount refuses the whole file. Amt 12.30 with DBIT gives −1230.
        const std::optional<int64_t> cents = ParseImportAmount(item.amount);
        if (!cents || *cents < 0 || (item.sign != u"CRDT" && item.sign != u"DBIT"))
          return refuse(QStringLiteral("An entry or balance of the statement has no amount in "
                                       "whole cents with CRDT or DBIT."));
        const int64_t signed_ = item.sign == u"DBIT" ? -*cents : *cents;
        if (name == u"Bal") {
          inBalance = false;
          // A balance of another type is dropped after its amount check; if OPBD and PRCD both
          // appear, the later one wins.
          if (item.balanceType == u"OPBD" || item.balanceType == u"PRCD")
            st.opening = signed_;
          else if (item.balanceType == u"CLBD")
            st.closing = signed_;
          continue;
        }
        inEntry = false;
        if (item.status != u"BOOK")
          continue; // pending or information only
        const std::optional<Date> date = IsoDay(item.booked);
        if (!date)
          return refuse(QStringLiteral("A booked entry of the statement has no booking date."));
        if (st.rows.size() >= static_cast<size_t>(kMaxImportRows))
          return refuse(QStringLiteral("The statement has more than 100000 entries."));
        // The text prefers AddtlNtryInf over the first unstructured remittance line, and the
        // reference prefers the servicer's over the entry's own.
        st.rows.push_back({*date, signed_, item.info.isEmpty() ? item.remittance : item.info,
                           item.servicerRef.isEmpty() ? item.entryRef : item.servicerRef, fileId});
      }
    }
  }
  if (xml.hasError() && statements <= 1)
    return refuse(QStringLiteral("The statement is not well-formed XML (line %1: %2).")
                      .arg(xml.lineNumber())
                      .arg(xml.errorString()));
  // Catches a well-formed file whose root is never Document, such as an empty one, and a Document
  // with no Stmt.
  if (!sawRoot || statements == 0)
    return refuse(QStringLiteral("The file holds no ISO 20022 statement."));
  out = std::move(st);
  return true;
}

} // namespace tarvelo
