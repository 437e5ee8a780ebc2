#pragma once
#include <QPrinter>

#include <memory>

namespace tarvelo {

// A printer for one job, set up as the user's chosen printer. Qt's PDF engine
// carries a scaled painter's state into the printer's next job and draws no
// text there, so no job runs on the chosen printer itself.
std::unique_ptr<QPrinter> JobPrinter(const QPrinter& chosen);

} // namespace tarvelo
