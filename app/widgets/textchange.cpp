// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/textchange.h"

#include <QLineEdit>

namespace tarvelo {

TextChange::TextChange(QLineEdit* edit, Source source) : QObject(edit), before_(edit->text()) {
  // textEdited comes before textChanged, so `before_` still holds the text
  // the keystroke started from.
  if (source == Source::User)
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (text == before_)
        return;
      before_ = text;
      emit changed();
    });
  connect(edit, &QLineEdit::textChanged, this, [this, source](const QString& text) {
    if (text == before_)
      return;
    before_ = text;
    if (source == Source::Any)
      emit changed();
  });
}

} // namespace tarvelo
