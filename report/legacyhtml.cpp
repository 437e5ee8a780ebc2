// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/legacyhtml.h"

#include <QColor>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace tarvelo {

namespace {

// Deeper nesting than this is dropped: no page needs it, and it bounds the
// recursion when the tree is written out.
constexpr int kMaxDepth = 200;
// Qt lays a table out about twice for each table around it, so the cost of
// nested tables doubles with each level (a few milliseconds at this depth, hours
// at twenty). Tables deeper than this are written flat: their cells' content
// in order, a row to a line.
constexpr int kMaxTableDepth = 4;
constexpr int kMaxColumns = 64;

struct Entity {
  const char* name;
  char16_t ch;
  bool legacy; // read without the ';' too
};
constexpr Entity kEntities[] = {
    {"nbsp", 0xA0, true},     {"amp", '&', true},       {"lt", '<', true},
    {"gt", '>', true},        {"quot", '"', true},      {"copy", 0xA9, true},
    {"reg", 0xAE, true},      {"deg", 0xB0, true},      {"pound", 0xA3, true},
    {"yen", 0xA5, true},      {"cent", 0xA2, true},     {"sect", 0xA7, true},
    {"middot", 0xB7, true},   {"times", 0xD7, true},    {"divide", 0xF7, true},
    {"plusmn", 0xB1, true},   {"apos", '\'', false},    {"euro", 0x20AC, false},
    {"ndash", 0x2013, false}, {"mdash", 0x2014, false}, {"hellip", 0x2026, false},
    {"trade", 0x2122, false},
};

using Attrs = std::vector<std::pair<QString, QString>>;

QString FindAttr(const Attrs& attrs, const char* key) {
  for (const auto& [k, v] : attrs)
    if (k == QLatin1String(key))
      return v;
  return {};
}

struct Node {
  bool isText = false;
  QString name; // lower-case tag name, or the decoded text
  Attrs attrs;
  std::vector<int> kids;
  int parent = -1;

  QString Attr(const char* key) const { return FindAttr(attrs, key); }
  bool Has(const char* key) const {
    for (const auto& a : attrs)
      if (a.first == QLatin1String(key))
        return true;
    return false;
  }
};

bool IsOneOf(const QString& s, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (s == QLatin1String(n))
      return true;
  return false;
}

bool IsVoid(const QString& t) {
  return IsOneOf(t,
                 {"br", "img", "hr", "wbr", "input", "area", "embed", "source", "param", "track"});
}
bool IsIgnoredWrapper(const QString& t) {
  return IsOneOf(t, {"html", "head", "body", "tbody", "thead", "tfoot", "colgroup", "col",
                     "caption", "meta", "link", "base", "basefont"});
}
bool IsCell(const QString& t) {
  return t == QLatin1String("td") || t == QLatin1String("th");
}
bool IsAsciiAlpha(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool IsAsciiAlnum(QChar c) {
  return IsAsciiAlpha(c) || (c >= u'0' && c <= u'9');
}
bool IsSpace(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Reads a character reference at s[i] == '&'; appends its text to out and
// returns the index after it (a bare '&' stays itself).
qsizetype ReadEntity(QStringView s, qsizetype i, QString& out, bool inAttribute) {
  const qsizetype n = s.size();
  qsizetype j = i + 1;
  if (j < n && s[j] == u'#') {
    ++j;
    const bool hex = j < n && (s[j] == u'x' || s[j] == u'X');
    if (hex)
      ++j;
    const qsizetype start = j;
    char32_t v = 0;
    bool big = false;
    while (j < n && (hex ? isxdigit(s[j].unicode()) && s[j].unicode() < 128
                         : s[j].isDigit() && s[j].unicode() < 128)) {
      const char16_t c = s[j].unicode();
      const int d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
      if (v > 0x10FFFF)
        big = true;
      else
        v = v * (hex ? 16 : 10) + d;
      ++j;
    }
    if (j == start) {
      out += u'&';
      return i + 1;
    }
    if (j < n && s[j] == u';')
      ++j;
    if (big || v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
      v = 0xFFFD;
    out += QString::fromUcs4(&v, 1);
    return j;
  }
  const Entity* best = nullptr;
  qsizetype bestEnd = 0;
  for (const Entity& e : kEntities) {
    const qsizetype len = qsizetype(std::strlen(e.name));
    if (j + len > n || s.mid(j, len) != QLatin1String(e.name))
      continue;
    const bool semi = j + len < n && s[j + len] == u';';
    if (!semi && !e.legacy)
      continue;
    if (!semi && inAttribute && j + len < n && (IsAsciiAlnum(s[j + len]) || s[j + len] == u'='))
      continue;
    const qsizetype end = j + len + (semi ? 1 : 0);
    if (!best || end > bestEnd) {
      best = &e;
      bestEnd = end;
    }
  }
  if (!best) {
    out += u'&';
    return i + 1;
  }
  out += QChar(best->ch);
  return bestEnd;
}

QString DecodeText(QStringView s, bool inAttribute) {
  if (!s.contains(u'&'))
    return s.toString();
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size();) {
    if (s[i] == u'&')
      i = ReadEntity(s, i, out, inAttribute);
    else
      out += s[i++];
  }
  return out;
}

QString Dimension(const QString& v) { // "100%", "80", "100%<tr" -> "100%"
  qsizetype i = 0;
  while (i < v.size() && IsSpace(v[i]))
    ++i;
  const qsizetype start = i;
  while (i < v.size() && v[i].isDigit() && v[i].unicode() < 128)
    ++i;
  if (i == start || i - start > 6)
    return {};
  QString out = v.mid(start, i - start);
  while (i < v.size() && (v[i].isDigit() || v[i] == u'.'))
    ++i;
  if (i < v.size() && v[i] == u'%')
    out += u'%';
  return out;
}
QString Number(const QString& v, int max) {
  const QString d = Dimension(v);
  if (d.isEmpty() || d.endsWith(u'%'))
    return {};
  return QString::number(std::min(d.toInt(), max));
}
QString Colour(const QString& v) {
  QString out;
  for (QChar c : v) {
    if (!(IsAsciiAlnum(c) || c == u'#') || out.size() >= 24)
      break;
    out += c;
  }
  return out;
}
QString Alignment(const QString& v) {
  const QString a = v.trimmed().toLower();
  if (IsOneOf(a, {"left", "right", "center", "justify"}))
    return a;
  if (a == QLatin1String("middle"))
    return QStringLiteral("center");
  return {};
}

void AppendEscaped(QString& out, const QString& text) {
  for (QChar c : text) {
    switch (c.unicode()) {
    case '&':
      out += QLatin1String("&amp;");
      break;
    case '<':
      out += QLatin1String("&lt;");
      break;
    case '>':
      out += QLatin1String("&gt;");
      break;
    case '"':
      out += QLatin1String("&quot;");
      break;
    case 0xA0:
      out += QLatin1String("&nbsp;");
      break;
    default:
      out += c;
    }
  }
}

void AppendAttr(QString& out, const char* key, const QString& value) {
  if (value.isEmpty())
    return;
  out += u' ';
  out += QLatin1String(key);
  out += QLatin1String("=\"");
  AppendEscaped(out, value);
  out += u'"';
}

// A colour attribute as a browser reads it; invalid when it names none.
QColor ColourOf(const QString& attr) {
  const QString name = Colour(attr);
  return name.isEmpty() ? QColor() : QColor::fromString(name);
}

// The opening tag of our schedule table, as the page writers write it; the
// rows of the first such table outside any cell are read into a PageTable.
constexpr QStringView kScheduleTableStart =
    u"<table bgcolor=#FFFFFF border=0 cellspacing=0 cellpadding=0 width=100% height=90%>";
// The row and cell tags of a schedule row, read without tokenising them.
constexpr QStringView kPlainRow = u"<tr>";
constexpr QStringView kCentredCell = u"<td align=center>";

bool IsAllSpace(QStringView s) {
  return std::all_of(s.begin(), s.end(), IsSpace);
}

// A cell's text as shown: runs of white space as one blank, none at the ends.
QString CollapseSpace(QStringView s) {
  QString out;
  out.reserve(s.size());
  bool blank = false;
  for (QChar c : s) {
    if (IsSpace(c)) {
      blank = !out.isEmpty();
      continue;
    }
    if (blank)
      out += u' ';
    blank = false;
    out += c;
  }
  return out;
}

// Trims `s` in place when that alone collapses its white space.
bool TrimsClean(QStringView& s) {
  while (!s.isEmpty() && IsSpace(s.front()))
    s = s.mid(1);
  while (!s.isEmpty() && IsSpace(s.back()))
    s.chop(1);
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c == u'&' || (IsSpace(c) && (c != u' ' || (i + 1 < s.size() && s[i + 1] == u' '))))
      return false;
  }
  return true;
}

QString MarkupOf(const std::vector<Node>& nodes, int node);

class TreeBuilder {
public:
  // With `table`, the rows of the schedule table go there instead of the tree.
  TreeBuilder(QStringView s, PageTable* table) : s_(s), table_(table) {
    nodes_.emplace_back(); // the body
    stack_.push_back(0);
    if (table_) {
      rowNode_ = NewNode();
      nodes_[size_t(rowNode_)].name = QStringLiteral("tr");
      cellNode_ = NewNode();
    }
  }
  const std::vector<Node>& Nodes() const { return nodes_; }
  int DivertedTable() const { return divertedTable_; }

  // Reads on; inside the diverted table it stops before a row once
  // `deadline` has passed. True when everything is read.
  bool Parse(const QDeadlineTimer& deadline) {
    const QStringView s = s_;
    const qsizetype n = s.size();
    bool rowRead = false; // each call reads at least one row
    while (i_ < n) {
      qsizetype lt = s.indexOf(u'<', i_);
      if (lt < 0 || lt + 1 >= n) {
        i_ = n;
        break;
      }
      i_ = lt;
      if (tableOpen_ && (Top() == rowNode_ || Top() == cellNode_)) {
        const QStringView rest = s.mid(i_);
        if (rest.startsWith(kPlainRow)) {
          FlushText(i_);
          if (rowRead && deadline.hasExpired()) {
            FinishCell();
            return false;
          }
          rowRead = true;
          PopTo(tableDepth_ + 1);
          StartRow(QColor());
          Skip(kPlainRow.size());
          continue;
        }
        if (rest.startsWith(kCentredCell)) {
          FlushText(i_);
          if (Top() == cellNode_)
            stack_.pop_back();
          StartCell(false, PageTable::Align::Center, QColor());
          Skip(kCentredCell.size());
          continue;
        }
      }
      const QChar c = s[i_ + 1];
      if (c == u'!' || c == u'?') { // comment, doctype, processing instruction
        FlushText(i_);
        qsizetype end;
        if (s.mid(i_, 4) == QLatin1String("<!--")) {
          end = s.indexOf(QLatin1String("-->"), i_ + 4);
          end = end < 0 ? n : end + 3;
        } else {
          end = s.indexOf(u'>', i_ + 2);
          end = end < 0 ? n : end + 1;
        }
        i_ = textStart_ = end;
        continue;
      }
      const bool close = c == u'/';
      if (!IsAsciiAlpha(close ? (i_ + 2 < n ? s[i_ + 2] : QChar()) : c)) {
        ++i_;
        continue;
      }
      FlushText(i_);
      const qsizetype tagStart = i_;
      qsizetype j = i_ + (close ? 2 : 1);
      const qsizetype nameStart = j;
      while (j < n && !IsSpace(s[j]) && s[j] != u'/' && s[j] != u'>')
        ++j;
      QString name = s.mid(nameStart, j - nameStart).toString().toLower();
      Attrs attrs;
      // Attributes as a browser tokenises them: an unquoted value runs to the
      // next blank or '>', so "<table width=100%</table>" is one start tag.
      while (j < n && s[j] != u'>') {
        if (IsSpace(s[j]) || s[j] == u'/') {
          ++j;
          continue;
        }
        const qsizetype a = j;
        ++j; // a name may start with '='
        while (j < n && !IsSpace(s[j]) && s[j] != u'/' && s[j] != u'>' && s[j] != u'=')
          ++j;
        QString key = s.mid(a, j - a).toString().toLower();
        QString value;
        while (j < n && IsSpace(s[j]))
          ++j;
        if (j < n && s[j] == u'=') {
          ++j;
          while (j < n && IsSpace(s[j]))
            ++j;
          if (j < n && (s[j] == u'"' || s[j] == u'\'')) {
            const QChar q = s[j++];
            const qsizetype v = j;
            while (j < n && s[j] != q)
              ++j;
            value = DecodeText(s.mid(v, j - v), true);
            if (j < n)
              ++j;
          } else {
            const qsizetype v = j;
            while (j < n && !IsSpace(s[j]) && s[j] != u'>')
              ++j;
            value = DecodeText(s.mid(v, j - v), true);
          }
        }
        if (attrs.size() < 32 &&
            std::none_of(attrs.begin(), attrs.end(), [&](const auto& p) { return p.first == key; }))
          attrs.emplace_back(std::move(key), std::move(value));
      }
      i_ = textStart_ = j < n ? j + 1 : n;
      if (close) {
        EndTag(name);
      } else if (IsOneOf(name, {"script", "style", "title", "textarea", "xmp"})) {
        // Raw text: skipped up to its end tag.
        const QString endTag = QLatin1String("</") + name;
        const qsizetype end = s.indexOf(endTag, i_, Qt::CaseInsensitive);
        i_ = textStart_ = end < 0 ? n : end;
      } else {
        StartTag(std::move(name), std::move(attrs), tagStart);
      }
      if (tableOpen_ && stack_.size() <= tableDepth_) { // the table has ended
        FinishCell();
        tableOpen_ = false;
      }
    }
    FlushText(n);
    FinishCell();
    return true;
  }

private:
  const QString& Name(int idx) const { return nodes_[size_t(idx)].name; }
  int Top() const { return stack_.back(); }
  void Skip(qsizetype length) { i_ = textStart_ = i_ + length; }

  void FlushText(qsizetype end) {
    if (end <= textStart_)
      return;
    const QStringView raw = s_.mid(textStart_, end - textStart_);
    textStart_ = end;
    const int top = Top();
    if (top == cellNode_) {
      if (!cellHasText_) {
        cellRaw_ = raw;
        cellHasText_ = true;
      } else {
        if (!cellPieces_)
          cellText_ = DecodeText(cellRaw_, false);
        cellPieces_ = true;
        cellText_ += DecodeText(raw, false);
      }
      return;
    }
    if ((Name(top) == QLatin1String("table") || Name(top) == QLatin1String("tr")) &&
        IsAllSpace(raw))
      return;
    AddText(DecodeText(raw, false));
  }

  // Where new content goes: into the current node, or in front of the open
  // table when the current node is a table or row (content outside any cell).
  void Insert(int idx, bool tablePart = false) {
    const int top = Top();
    if (!tablePart && (Name(top) == QLatin1String("table") || Name(top) == QLatin1String("tr"))) {
      int table = -1;
      for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (Name(*it) == QLatin1String("table")) {
          table = *it;
          break;
        }
      const int parent = nodes_[size_t(table)].parent;
      auto& kids = nodes_[size_t(parent)].kids;
      auto pos = std::find(kids.rbegin(), kids.rend(), table).base() - 1;
      nodes_[size_t(idx)].parent = parent;
      if (nodes_[size_t(idx)].isText && pos != kids.begin() && nodes_[size_t(*(pos - 1))].isText) {
        nodes_[size_t(*(pos - 1))].name += nodes_[size_t(idx)].name;
        nodes_.pop_back();
        return;
      }
      kids.insert(pos, idx);
      return;
    }
    nodes_[size_t(idx)].parent = top;
    nodes_[size_t(top)].kids.push_back(idx);
  }

  int NewNode() {
    nodes_.emplace_back();
    return int(nodes_.size() - 1);
  }

  void AddText(QString text) {
    const int top = Top();
    const bool inTable = Name(top) == QLatin1String("table") || Name(top) == QLatin1String("tr");
    if (inTable && IsAllSpace(text))
      return;
    auto& kids = nodes_[size_t(top)].kids;
    if (!inTable && !kids.empty() && nodes_[size_t(kids.back())].isText) {
      nodes_[size_t(kids.back())].name += text;
      return;
    }
    const int idx = NewNode();
    nodes_[size_t(idx)].isText = true;
    nodes_[size_t(idx)].name = std::move(text);
    Insert(idx);
  }

  void Open(QString name, Attrs attrs, bool push) {
    if (push && stack_.size() >= size_t(kMaxDepth))
      return;
    if (Top() == cellNode_)
      MakeCellRich();
    const bool tablePart = name == QLatin1String("tr") || IsCell(name);
    const int idx = NewNode();
    nodes_[size_t(idx)].name = std::move(name);
    nodes_[size_t(idx)].attrs = std::move(attrs);
    Insert(idx, tablePart);
    if (push)
      stack_.push_back(idx);
  }

  // Index into stack_ of the nearest open table, -1 when none.
  int NearestTable() const {
    for (int k = int(stack_.size()) - 1; k > 0; --k)
      if (Name(stack_[size_t(k)]) == QLatin1String("table"))
        return k;
    return -1;
  }
  bool InCell() const {
    return std::any_of(stack_.begin(), stack_.end(), [this](int k) { return IsCell(Name(k)); });
  }
  void PopTo(int depth) { stack_.resize(size_t(std::max(1, depth))); } // keeps stack_[0..depth)

  void StartTag(QString name, Attrs attrs, qsizetype tagStart) {
    if (IsIgnoredWrapper(name))
      return;
    if (name == QLatin1String("table")) {
      // A table start outside any cell of the open table ends that table first.
      for (int k = int(stack_.size()) - 1; k > 0; --k) {
        const QString& t = Name(stack_[size_t(k)]);
        if (IsCell(t))
          break;
        if (t == QLatin1String("table")) {
          PopTo(k);
          break;
        }
      }
      if (tableOpen_ && stack_.size() <= tableDepth_) {
        FinishCell();
        tableOpen_ = false;
      }
      const bool divert = table_ && divertedTable_ < 0 && !InCell() &&
                          s_.mid(tagStart).startsWith(kScheduleTableStart);
      const size_t depth = stack_.size();
      Open(std::move(name), std::move(attrs), true);
      if (divert && stack_.size() > depth) {
        divertedTable_ = Top();
        tableDepth_ = stack_.size() - 1;
        tableOpen_ = true;
      }
    } else if (name == QLatin1String("tr")) {
      const int t = NearestTable();
      if (t < 0)
        return;
      PopTo(t + 1);
      if (Top() == divertedTable_)
        StartRow(ColourOf(FindAttr(attrs, "bgcolor")));
      else
        Open(std::move(name), std::move(attrs), true);
    } else if (IsCell(name)) {
      const int t = NearestTable();
      if (t < 0)
        return;
      int k = int(stack_.size()) - 1;
      while (k > t && Name(stack_[size_t(k)]) != QLatin1String("tr"))
        --k;
      PopTo(k + 1);
      if (stack_[size_t(t)] == divertedTable_ && tableOpen_) {
        if (k == t)
          StartRow(QColor());
        const bool heading = name == QLatin1String("th");
        const QString align = Alignment(FindAttr(attrs, "align"));
        StartCell(heading,
                  align == QLatin1String("center")  ? PageTable::Align::Center
                  : align == QLatin1String("right") ? PageTable::Align::Right
                  : align.isEmpty() && heading      ? PageTable::Align::Center
                                                    : PageTable::Align::Left,
                  ColourOf(FindAttr(attrs, "bgcolor")));
        return;
      }
      if (k == t)
        Open(QStringLiteral("tr"), {}, true);
      Open(std::move(name), std::move(attrs), true);
    } else {
      const bool isVoid = IsVoid(name);
      Open(std::move(name), std::move(attrs), !isVoid);
    }
  }

  void EndTag(const QString& name) {
    if (IsIgnoredWrapper(name))
      return;
    if (name == QLatin1String("br")) {
      Open(QStringLiteral("br"), {}, false);
      return;
    }
    const bool tableish =
        name == QLatin1String("table") || name == QLatin1String("tr") || IsCell(name);
    for (int k = int(stack_.size()) - 1; k > 0; --k) {
      const QString& t = Name(stack_[size_t(k)]);
      if (t == name) {
        PopTo(k);
        return;
      }
      if (t == QLatin1String("table") || (!tableish && IsCell(t)))
        return;
      if (name == QLatin1String("td") && t == QLatin1String("th"))
        return;
      if (name == QLatin1String("th") && t == QLatin1String("td"))
        return;
    }
  }

  // ---- rows of the diverted table ----
  void StartRow(const QColor& background) {
    FinishCell();
    table_->AddRow(background);
    stack_.push_back(rowNode_);
  }

  void StartCell(bool heading, PageTable::Align align, const QColor& background) {
    FinishCell();
    cell_ = PageTable::Cell{};
    cell_.heading = heading;
    cell_.align = align;
    if (background.isValid())
      cell_.background = table_->AddColour(background);
    cellOpen_ = true;
    nodes_[size_t(cellNode_)].name = heading ? QStringLiteral("th") : QStringLiteral("td");
    stack_.push_back(cellNode_);
  }

  // Markup inside a diverted cell: from here on the cell is a subtree of its own.
  void MakeCellRich() {
    const int idx = NewNode();
    nodes_[size_t(idx)].name = Name(cellNode_);
    stack_.back() = idx;
    richCell_ = idx;
    QString text = cellPieces_ ? cellText_ : DecodeText(cellRaw_, false);
    ClearCellText();
    if (!text.isEmpty())
      AddText(std::move(text));
  }

  void FinishCell() {
    if (!cellOpen_)
      return;
    cellOpen_ = false;
    if (richCell_ >= 0) {
      const Node& cell = nodes_[size_t(richCell_)];
      QString plain;
      AppendPlain(cell, plain);
      cell_.rich = true;
      cell_.start = table_->AddMarkup(MarkupOf(nodes_, richCell_), CollapseSpace(plain));
      richCell_ = -1;
    } else {
      QStringView raw = cellRaw_;
      if (!cellPieces_ && TrimsClean(raw)) {
        cell_.start = std::uint32_t(raw.data() - s_.data());
        cell_.length = std::uint32_t(raw.size());
      } else {
        cell_.ownText = true;
        cell_.start = table_->AddOwnText(
            CollapseSpace(cellPieces_ ? cellText_ : DecodeText(cellRaw_, false)));
      }
    }
    ClearCellText();
    table_->AddCell(cell_);
  }

  void ClearCellText() {
    cellRaw_ = {};
    cellText_.clear();
    cellHasText_ = cellPieces_ = false;
  }

  void AppendPlain(const Node& n, QString& out) const {
    if (n.isText) {
      out += n.name;
      return;
    }
    if (n.name == QLatin1String("br"))
      out += u' ';
    for (int k : n.kids)
      AppendPlain(nodes_[size_t(k)], out);
  }

  QStringView s_;
  PageTable* table_;
  std::vector<Node> nodes_;
  std::vector<int> stack_;
  qsizetype i_ = 0, textStart_ = 0;
  // The diverted table and the cell being read in it.
  int rowNode_ = -1, cellNode_ = -1; // stand-ins kept out of the tree
  int divertedTable_ = -1;
  size_t tableDepth_ = 0;
  bool tableOpen_ = false;
  bool cellOpen_ = false;
  PageTable::Cell cell_;
  QStringView cellRaw_; // the cell's first piece of text, undecoded
  QString cellText_;    // all its pieces decoded, once there is more than one
  bool cellHasText_ = false, cellPieces_ = false;
  int richCell_ = -1;
};

// ---- writing the tree as markup QTextDocument reads -------------------------

class Writer {
public:
  // The markup is cut in two at node `cut` (left out), each part well-formed
  // on its own: the wrappers open there are closed, and opened again after it.
  explicit Writer(const std::vector<Node>& nodes, int cut = -1) : nodes_(nodes), cut_(cut) {}

  QStringList Run() {
    Kids(0, false, 0);
    parts_.push_back(std::move(out_));
    return std::move(parts_);
  }
  // The content of a cell of the schedule table: one table deep already.
  QString Content(int node) {
    tables_ = 1;
    Kids(node, false, 0);
    return std::move(out_);
  }

private:
  const Node& N(int idx) const { return nodes_[size_t(idx)]; }

  static bool IsBlock(const Node& n) {
    return !n.isText && IsOneOf(n.name, {"table", "div", "center", "p", "h1", "h2", "h3", "h4",
                                         "h5", "h6", "ul", "ol", "pre", "blockquote", "hr", "dl"});
  }

  void Kids(int idx, bool centred, int depth) {
    const auto& kids = N(idx).kids;
    for (size_t i = 0; i < kids.size(); ++i) {
      // A line break that ends a line of text just before a block takes no
      // room in a browser; QTextDocument would show an empty line for it.
      if (N(kids[i]).name == QLatin1String("br") && !N(kids[i]).isText && i > 0 &&
          !IsBlock(N(kids[i - 1])) && i + 1 < kids.size() && IsBlock(N(kids[i + 1])))
        continue;
      Emit(kids[i], centred, depth + 1);
    }
  }

  void Emit(int idx, bool centred, int depth) {
    const Node& n = N(idx);
    if (n.isText) {
      AppendEscaped(out_, n.name);
      return;
    }
    if (idx == cut_) {
      Cut();
      return;
    }
    if (depth > kMaxDepth + 8)
      return;
    const QString& t = n.name;
    if (t == QLatin1String("center")) {
      OpenWrapper(QStringLiteral("<div align=\"center\">"), QStringLiteral("</div>"));
      Kids(idx, true, depth);
      CloseWrapper();
    } else if (t == QLatin1String("table")) {
      Table(idx, centred, depth);
    } else if (t == QLatin1String("tr") || IsCell(t)) {
      Kids(idx, false, depth); // cannot happen outside a table; keep the text
    } else if (t == QLatin1String("font")) {
      out_ += QLatin1String("<font");
      AppendAttr(out_, "color", Colour(n.Attr("color")));
      QString size = n.Attr("size").trimmed();
      if (!size.isEmpty() && (size[0] == u'+' || size[0] == u'-') && size.size() == 2 &&
          size[1].isDigit())
        AppendAttr(out_, "size", size);
      else
        AppendAttr(out_, "size", Number(size, 7));
      AppendAttr(out_, "face", n.Attr("face").left(64).remove(u'"'));
      out_ += u'>';
      open_.emplace_back(QString(), QStringLiteral("</font>"));
      open_.back().first = out_.mid(out_.lastIndexOf(QLatin1String("<font")));
      Kids(idx, centred, depth);
      CloseWrapper();
    } else if (t == QLatin1String("img")) {
      out_ += QLatin1String("<img");
      AppendAttr(out_, "src", n.Attr("src"));
      AppendAttr(out_, "width", Number(n.Attr("width"), 10000));
      AppendAttr(out_, "height", Number(n.Attr("height"), 10000));
      AppendAttr(out_, "alt", n.Attr("alt"));
      out_ += u'>';
    } else if (t == QLatin1String("br") || t == QLatin1String("hr")) {
      out_ += u'<' + t + u'>';
    } else if (IsOneOf(t, {"b",    "i",     "u",   "em",  "strong",     "s",    "strike", "tt",
                           "code", "small", "big", "sub", "sup",        "pre",  "ul",     "ol",
                           "li",   "dl",    "dt",  "dd",  "blockquote", "span", "a"})) {
      QString open = u'<' + t;
      if (t == QLatin1String("a"))
        AppendAttr(open, "href", n.Attr("href"));
      open += u'>';
      OpenWrapper(std::move(open), QLatin1String("</") + t + u'>');
      Kids(idx, centred, depth);
      CloseWrapper();
    } else if (IsOneOf(t, {"p", "div", "h1", "h2", "h3", "h4", "h5", "h6"})) {
      const QString align = Alignment(n.Attr("align"));
      if (!align.isEmpty())
        centred = align == QLatin1String("center");
      QString open = u'<' + t;
      AppendAttr(open, "align", align.isEmpty() && centred ? QStringLiteral("center") : align);
      open += u'>';
      OpenWrapper(std::move(open), QLatin1String("</") + t + u'>');
      Kids(idx, centred, depth);
      CloseWrapper();
    } else {
      Kids(idx, centred, depth); // unknown element: its content only
    }
  }

  static int Span(const Node& cell) {
    const QString s = Number(cell.Attr("colspan"), kMaxColumns);
    return s.isEmpty() ? 1 : std::clamp(s.toInt(), 1, kMaxColumns);
  }

  void TableOpen(const Node& n, bool centred) {
    out_ += QLatin1String("<table");
    AppendAttr(out_, "width", Dimension(n.Attr("width")));
    const QString border = Number(n.Attr("border"), 20);
    AppendAttr(out_, "border",
               border.isEmpty() ? (n.Has("border") ? QStringLiteral("1") : QStringLiteral("0"))
                                : border);
    const QString spacing = Number(n.Attr("cellspacing"), 50);
    AppendAttr(out_, "cellspacing", spacing.isEmpty() ? QStringLiteral("2") : spacing);
    const QString padding = Number(n.Attr("cellpadding"), 50);
    AppendAttr(out_, "cellpadding", padding.isEmpty() ? QStringLiteral("1") : padding);
    AppendAttr(out_, "bgcolor", Colour(n.Attr("bgcolor")));
    QString align = Alignment(n.Attr("align"));
    if (align.isEmpty() && centred)
      align = QStringLiteral("center");
    AppendAttr(out_, "align", align);
    out_ += u'>';
  }

  void Row(int row, int depth) {
    const Node& r = N(row);
    const QString rowBg = Colour(r.Attr("bgcolor"));
    out_ += QLatin1String("<tr");
    AppendAttr(out_, "bgcolor", rowBg);
    out_ += u'>';
    int c = 0;
    for (int cell : r.kids) {
      const Node& cn = N(cell);
      if (!IsCell(cn.name))
        continue;
      const int span = Span(cn);
      out_ += u'<' + cn.name;
      // Quirks-mode tables start their cells left-aligned whatever surrounds them.
      QString align = Alignment(cn.Attr("align"));
      if (align.isEmpty())
        align = cn.name == QLatin1String("th") ? QStringLiteral("center") : QStringLiteral("left");
      AppendAttr(out_, "align", align);
      QString valign = cn.Attr("valign").trimmed().toLower();
      if (!IsOneOf(valign, {"top", "bottom", "middle"}))
        valign = QStringLiteral("middle");
      AppendAttr(out_, "valign", valign);
      const QString bg = Colour(cn.Attr("bgcolor"));
      AppendAttr(out_, "bgcolor", bg.isEmpty() ? rowBg : bg);
      if (span > 1)
        AppendAttr(out_, "colspan", QString::number(span));
      AppendAttr(out_, "rowspan", Number(cn.Attr("rowspan"), 1000));
      AppendAttr(out_, "width", Dimension(cn.Attr("width")));
      if (cn.Has("nowrap"))
        out_ += QLatin1String(" nowrap");
      out_ += u'>';
      Kids(cell, false, depth + 1);
      out_ += QLatin1String("</") + cn.name + u'>';
      c += span;
    }
    out_ += QLatin1String("</tr>");
  }

  void Table(int idx, bool centred, int depth) {
    const Node& n = N(idx);
    if (tables_ >= kMaxTableDepth) {
      Flat(idx, centred, depth);
      return;
    }
    ++tables_;
    TableOpen(n, centred);
    for (int r : n.kids)
      Row(r, depth);
    out_ += QLatin1String("</table>");
    --tables_;
  }

  void Flat(int table, bool centred, int depth) {
    out_ += QLatin1String("<br>");
    for (int row : N(table).kids) {
      bool first = true;
      for (int cell : N(row).kids) {
        if (!IsCell(N(cell).name))
          continue;
        if (!first)
          out_ += u' ';
        first = false;
        Kids(cell, centred, depth + 1);
      }
      out_ += QLatin1String("<br>");
    }
  }

  void Cut() {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
      out_ += it->second;
    parts_.push_back(std::move(out_));
    out_.clear();
    for (const auto& w : open_)
      out_ += w.first;
  }
  void OpenWrapper(QString open, QString close) {
    out_ += open;
    open_.emplace_back(std::move(open), std::move(close));
  }
  void CloseWrapper() {
    out_ += open_.back().second;
    open_.pop_back();
  }

  const std::vector<Node>& nodes_;
  const int cut_;
  int tables_ = 0; // tables open around what is being written
  QString out_;
  QStringList parts_;
  std::vector<std::pair<QString, QString>> open_;
};

QString MarkupOf(const std::vector<Node>& nodes, int node) {
  return Writer(nodes).Content(node);
}

} // namespace

QString DecodePageBytes(const QByteArray& page) {
  return QString::fromLatin1(page);
}

QString NormaliseLegacyHtml(const QByteArray& page) {
  const QString text = DecodePageBytes(page);
  TreeBuilder builder(text, nullptr);
  builder.Parse(QDeadlineTimer(QDeadlineTimer::Forever));
  return Writer(builder.Nodes()).Run().join(QString());
}

struct PageReader::Impl {
  explicit Impl(const QByteArray& page)
      : text(DecodePageBytes(page)), table(text), builder(text, &table) {}
  const QString text;
  PageTable table;
  TreeBuilder builder;
  bool done = false;

  QStringList Parts() const { return Writer(builder.Nodes(), builder.DivertedTable()).Run(); }
};

PageReader::PageReader(const QByteArray& page) : d_(std::make_unique<Impl>(page)) {}
PageReader::~PageReader() = default;

bool PageReader::Read(const QDeadlineTimer& deadline) {
  if (!d_->done)
    d_->done = d_->builder.Parse(deadline);
  return d_->done;
}
bool PageReader::Done() const {
  return d_->done;
}
bool PageReader::HasTable() const {
  return d_->builder.DivertedTable() >= 0;
}
const PageTable& PageReader::Table() const {
  return d_->table;
}
QString PageReader::Before() const {
  return d_->Parts().value(0);
}
QString PageReader::After() const {
  return d_->Parts().value(1);
}

} // namespace tarvelo
