// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvelo {

// The link a help command opens for `page` ("terms.html", "help.html"): the
// page in the working directory ("file:terms.html"), as always; when it is not
// there, the copy installed with the program (`programDir`/../share/tarvelo/),
// so that a program started from the desktop menu still finds its help; when
// neither is there, the copy carried in the program ("qrc:/help/terms.html").
QString HelpPageLink(const QString& page, const QString& programDir);

} // namespace tarvelo
