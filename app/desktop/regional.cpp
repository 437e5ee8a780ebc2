#include "app/desktop/regional.h"

#include <QLocale>

#include "calc/parse.h"

namespace tarvelo {

char DecimalSeparator(const QLocale& locale) {
  return DecimalSeparatorOf(locale.decimalPoint().toStdString());
}

} // namespace tarvelo
