// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

namespace tarvelo {

// Files that come from outside (loan files, banners, logos, pictures a page
// names) are read only when they are regular files no larger than `maxBytes`,
// opened without blocking so that a named pipe or a device cannot hang us.
// On failure `out` is untouched and `reason` (when given) says why, in the
// system's words where the system gave one.
// Pictures (logos, banners, a page's images) are never larger than this.
constexpr qint64 kMaxPictureBytes = qint64(16) << 20;

bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& out,
                     QString* reason = nullptr);

// True when `path` names a regular file (links followed) of at most `maxBytes`.
bool IsRegularFileWithin(const QString& path, qint64 maxBytes);

// Creates `name` new for writing and reading back, never opening what is
// already there (a link, a file): O_CREAT|O_EXCL|O_NOFOLLOW|O_CLOEXEC, mode
// 0666 less the umask. The descriptor, or -1 with errno set.
int CreateNewFile(const char* name);

// True when nothing is at `path`, or a regular file (not a link) of at most
// `maxBytes`: a file that others (a settings library, say) may then open and
// replace without blocking on a pipe or writing through a link. Otherwise
// `reason` (when given) says what is there.
bool IsAbsentOrPlainFileWithin(const QString& path, qint64 maxBytes, QString* reason = nullptr);

// Replaces `path` with `bytes` atomically (a temporary file beside it,
// renamed over it once every byte is out): on failure (false) the old file is
// left intact, the temporary file removed, and `reason` (when given) says why
// in the system's words ("No space left on device", "Is a directory", ...).
// The temporary file is created new (O_EXCL|O_NOFOLLOW) and synced before the
// rename. A link at `path` (whoever made it) or anything but a regular file is
// refused: nothing is ever written through a link.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

} // namespace tarvelo
