#pragma once

class QLocale;

namespace tarvelo {

// The regional decimal separator as the formatter wants it: one byte, '.' when
// the locale's separator is not a single Latin-1 character.
char DecimalSeparator(const QLocale& locale);

} // namespace tarvelo
