/*
 * Sends lines of text to the printer as one job and tells the user where it went. PrintSheetTable
 * runs the whole sequence: WaitForPrinter holds it until the printer is ready or a key decides,
 * PrintLines builds the job, and ShowWherePrinted names the files that came of it.
 */
#include "toolkit/ui/text_printing.h"

#include "platform/keyboard.h"
#include "platform/printer.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/notice.h"

namespace vardune {

bool WaitForPrinter() {
  constexpr int kTicksBetweenTries = 9;
  const ScreenKeeper keeper;
  ShowTextBox(
      "   Trying to print (waiting for DOS timeout.)\xFE"
      "   Ready Printer or hit <CTRL-P> to force printing or <ESC> to cancel.",
      18, 58);
  std::optional<KeyCode> code;
  // On the first pass no key has come yet, so a printer that is ready at once ends the loop with
  // code empty, which counts as consent below. After Esc the printer is not asked again.
  while (code != key::kEsc && code != key::Ctrl('P') && !PrinterReady()) {
    code = WaitForInput(kTicksBetweenTries);
  }
  FlushKeyboard();
  return code != key::kEsc;
}

Result<PrintedFiles> PrintLines(const Lines& lines, FormFeed feed) {
  std::string job = JoinLines(lines);
  if (feed == FormFeed::kYes) job += kFormFeed;
  return PrintJob(job);
}

std::string WherePrinted(const PrintedFiles& files) {
  if (files.empty()) return "";
  std::string where = "Printed to " + files.front();
  for (auto name = files.begin() + 1; name != files.end(); ++name) {
    where += ", and a picture of the page to " + FileNameOf(*name);
  }
  return where + ".";
}

void ShowWherePrinted(const Ui& ui, const PrintedFiles& files) {
  const std::string where = WherePrinted(files);
  if (!where.empty()) ShowNotice(ui, {" " + where + " ", 12, 0, {}, NoticeStyle::kInfo});
}

Status PrintSheetTable(const Ui& ui, const Lines& table) {
  if (!WaitForPrinter()) return {};
  ClearRow(kScreenRows, ui.Colors.StatusLineColor);
  FastPrint("Printing table. Please wait...", kScreenRows, 1, ui.Colors.LauncherBarColor);
  const auto printed = PrintLines(table, FormFeed::kYes);
  if (!printed) return printed.Error();
  // The waiting message goes before the box that names the files comes up.
  ClearRow(kScreenRows, ui.Colors.StatusLineColor);
  ShowWherePrinted(ui, *printed);
  return {};
}

}  // namespace vardune
