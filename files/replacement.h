// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvelo {

// A file that is to take another's place: written under a hidden name of its
// own beside the target (one file system, so the rename is atomic), created
// new and never through a link, and renamed over the target only once it is
// synced and still the file we made. Until then the target is untouched; a
// replacement that is never put in place is removed. A target that is a link
// (whoever made it), a pipe or anything but a regular file is refused: the
// rename would put our file where the link or pipe was, which a writer that
// must not write through a link does not do either. Hidden files of the same
// pattern that a run killed mid-write left behind (regular files of ours,
// untouched for a day) are removed when the next one is made beside them.
class Replacement {
public:
  // `hiddenName` names the temporary file: "%1" becomes a random part. By
  // default ".<target's name>.tmp-<pid>-%1".
  explicit Replacement(const QString& target, const QString& hiddenName = {});
  ~Replacement();
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  // Creates the temporary file; false with `reason` when it cannot be made
  // or the target is refused.
  bool Create(QString* reason = nullptr);
  int Descriptor() const { return fd_; }
  const QString& TemporaryPath() const { return temp_; }

  // Syncs the temporary file, gives it the permissions of the file it
  // replaces (new files keep the usual ones) and renames it over the target.
  // False with `reason` when any step fails; the target is then as it was.
  bool PutInPlace(QString* reason = nullptr);

private:
  void Discard();
  void RemoveStale() const;

  QString target_;
  QString hiddenName_;
  QString stalePattern_; // a regular expression for the hidden names of any run
  QString temp_;
  int fd_ = -1;
};

} // namespace tarvelo
