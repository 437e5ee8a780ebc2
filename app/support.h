#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

class QLocale;

namespace tarvelo {

// The application's title: the program file's name up to its first full stop,
// first letter upper case, the rest lower case ("/usr/bin/tarvelo" -> "Tarvelo").
QString ApplicationTitle(const QString& programFile);

// The error box's text: the failure's message with a full stop added when it
// does not end in one.
QString ErrorBoxMessage(const QString& failureMessage);

// The regional decimal separator as the formatter wants it: one byte, '.' when
// the locale's separator is not a single Latin-1 character.
char DecimalSeparator(const QLocale& locale);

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

// The lists the program fills. A list never grows beyond this many entries,
// whatever term is typed.
inline constexpr int kMaxListEntries = 12000;
// Payments-made entries: first, first + 1, ... up to `last` (none when last < first).
QStringList CountingUp(int first, int last);
// Length entries: `from` down to 1 (none when from < 1).
QStringList CountingDown(int from);
// Twelve times a term in 32-bit whole-number arithmetic, wrapping like the
// platform's integers.
int MonthsOf(int years);

} // namespace tarvelo
