#pragma once
#include <QStringList>

#include "calc/grid.h"
#include "calc/refinance.h"
#include "calc/schedule.h"

class QPrinter;

namespace tarvelo {

// First "Arial" from index 1 on, else "Black Arial", else "System".
QString ChoosePrinterFont(const QStringList& printerFonts);

// Draws the printed sheets on a printer the print dialog already set up. Keeps,
// between sheets, what the printer service would keep: font name, size and
// colour, pen width, the printed column widths. Throws Failure on a printer
// error (the job is aborted, never left open).
class SheetPrinter {
public:
  SheetPrinter();
  ~SheetPrinter();
  void PrintSchedule(QPrinter& printer, const Grid& grid, const ScheduleInput& fields);
  void PrintRefinance(QPrinter& printer, const Grid& grid, const RefinanceFields& fields,
                      char decimalSep);

private:
  struct State;
  State* s_;
};

} // namespace tarvelo
