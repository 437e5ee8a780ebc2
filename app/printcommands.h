#pragma once
#include <memory>

class QPrinter;
class QWidget;

namespace tarvelo {

class Grid;
class Platform;
class ReportViewer;
class SheetPrinter;
struct RefinanceFields;
struct ScheduleInput;

// Printing: the printer the print dialog last chose (kept between prints), the
// printed sheets of File > Print, and the hidden viewer the toolbar's
// printable report goes through.
class PrintCommands {
public:
  PrintCommands(QWidget& window, Platform& platform);
  ~PrintCommands();
  PrintCommands(const PrintCommands&) = delete;
  PrintCommands& operator=(const PrintCommands&) = delete;

  // The print dialog; false when the user cancels.
  bool ChoosePrinter();
  // Prints the printable report written last; nothing when it cannot be read.
  void PrintReport();
  // File > Print: the dialog under the hourglass, then the sheet.
  void PrintSchedule(const Grid& grid, const ScheduleInput& fields);
  void PrintRefinance(const Grid& grid, const RefinanceFields& fields, char decimalSep);

private:
  QWidget& window_;
  Platform& platform_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<SheetPrinter> sheets_;
  ReportViewer* reportPrinter_; // hidden
};

} // namespace tarvelo
