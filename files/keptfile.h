// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvelo {

// A file kept as it was while a new one is written under its name: a second,
// hidden name ".<name>.kept-<random>" is linked to it, so that it can be put
// back unless the new file is accepted. Nothing is copied, and a link planted
// under the name is kept as the link it is.
class KeptFile {
public:
  explicit KeptFile(const QString& name);
  ~KeptFile() { PutBack(); }
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;

  // Why the earlier file could not be put back, and where it still is.
  struct Stranded {
    QString reason;
    QString keptAs;
  };
  // The earlier file back in its place (none, if there was none).
  std::optional<Stranded> PutBack();
  // The new file stays; the earlier one goes.
  void Accept();

  // Removes the hidden copies of `name` in the working folder that an ended
  // run left behind: ours by name, regular files (never a link), linked
  // before this run started.
  static void RemoveStale(const QByteArray& name);

private:
  enum class State { Unknown, None, Kept };
  QByteArray name_;
  QByteArray kept_;
  State state_ = State::Unknown;
};

} // namespace tarvelo
