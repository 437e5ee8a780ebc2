// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

class QLocale;

namespace tarvelo {

// What the shell is asked to open for a link text: an address with a scheme as
// it stands (a relative "file:" address resolved against the working directory),
// anything else as a file in the working directory; an empty text opens nothing
// (an empty URL).
QUrl LinkUrl(const QString& link);

// Whether a banner's link may go to the desktop: an http or https address
// with a host, or a mailto address. A banner's text file comes from outside,
// and the desktop opens local files and launchers with whatever program they
// are associated with, so nothing else is handed over.
bool IsWebOrMailAddress(const QUrl& url);

// The first line of a text file's bytes, without its line end (CR, LF or CR LF).
QString FirstLine(const QByteArray& bytes);
// A banner's link file larger than this counts as missing.
inline constexpr qint64 kMaxLinkBytes = 64 * 1024;

} // namespace tarvelo
