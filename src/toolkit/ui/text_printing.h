// Sending reports to the printer.
#pragma once

#include <string>

#include "platform/printer.h"
#include "toolkit/text/lines.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// Shows its box until the printer is ready or Ctrl-P forces it; false after Esc.
bool WaitForPrinter();

// One job, and behind it a form feed if wanted. It does not wait for the printer. A report file
// is printed by PrintReportFile.
enum class FormFeed { kNo, kYes };
Result<PrintedFiles> PrintLines(const Lines& lines, FormFeed feed);

// Where a job went: "Printed to C:\PRINTER\0001.PRN." and, for a page of graphics, ", and a
// picture of the page to 0001.PNG" before the stop. Empty when nothing was written.
std::string WherePrinted(const PrintedFiles& files);

// Names the files of a printed table in a box that any key closes; nothing when none was written.
void ShowWherePrinted(const Ui& ui, const PrintedFiles& files);

// A worksheet's Alt-P: waits for the printer, says so on row 25, prints the table with a form
// feed, and names the file in a box that any key closes. Giving up the wait is no failure.
Status PrintSheetTable(const Ui& ui, const Lines& table);

}  // namespace vardune
