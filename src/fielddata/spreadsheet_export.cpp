/*
 * Leads the user through an export of the study to a delimited text file: path, variables,
 * cross-sections, then a last confirmation. The marking steps return lists of indices from 0,
 * which ExportSpreadsheet turns into flags and hands to SpreadsheetLines with the study. The
 * export file is written only after the confirmation, so leaving earlier creates none.
 */
#include "fielddata/spreadsheet_export.h"

#include <algorithm>
#include <numeric>

#include "fielddata/lib/spreadsheet_file.h"
#include "platform/disk/files.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/paths.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/prompts.h"
#include "toolkit/ui/report_dialog.h"
#include "toolkit/ui/viewer.h"

namespace vardune::fielddata {
namespace {

void ShowIntroduction() {
  ClearScreen();
  HideCursor();
  ConsoleLine("Export Data to Spreadsheet (Delimited ASCII) file", kWhite);
  ConsoleLines(
      {"", "", "   Your Delimited ASCII file will be a table of data directly readable by ",
       "many spreadsheet and graphics programs.", "",
       "   The data will be in columns corresponding to your bottom profile(s). ",
       "Thus, the first two columns will be X-offset and Y-elevation for the",
       "cross-section(s) you choose to export.", "",
       "   First, you need to provide a path and filename. Then you will be asked",
       "to select the data you wish to export. Lastly, you will indicate if you wish",
       "to export a single cross-section or a range of cross-sections to the file."},
      7);
}

// Returns a path that passed the checks and is either new or may be overwritten, or nothing if the
// user gave up.
std::optional<std::string> AskExportFile(const Ui& ui, const std::string& default_name) {
  std::optional<std::string> directory = ui.DataPath;
  // The body runs only when a directory was given, so reading *directory is allowed there. Each
  // new round offers the directory typed last, not the data path again.
  while ((directory = EditPath(ui, *directory, ""))) {
    const FieldResult<std::string> name = EditReportName(ui, default_name);
    if (name.Key == key::kEsc || name.Value.empty()) break;
    // A key other than Enter or Esc goes back to the directory with the typed name dropped.
    if (name.Key != key::kEnter) continue;
    const std::string path = *directory + name.Value;
    if (!IsValidFileName(path)) {
      MessageBox(path + " is not a valid filename. ", 16, 56, AlertColors(ui));
      continue;
    }
    if (RefuseStudyFile(ui, path)) continue;
    if (!FileExists(path)) return path;
    // Yes takes the file, cancel gives up the export, and no starts again at the directory.
    const Answer overwrite =
        YesNoBox(path + " already exists. Overwrite, <Y> or <N>?", 19, 56, AlertColors(ui));
    if (overwrite == Answer::kYes) return path;
    if (overwrite == Answer::kCancel) break;
  }
  return std::nullopt;
}

// Turns an empty choice into the full one: with a count of 4 it gives 0, 1, 2, 3. Leaving a list
// without marks therefore means everything and does not cancel; the export can still be declined
// at the final question.
std::vector<int> AllIfNone(std::vector<int> ticked, int count) {
  if (ticked.empty()) {
    ticked.resize(count);
    std::iota(ticked.begin(), ticked.end(), 0);
  }
  return ticked;
}

// Indices in the order of ExportVariables.
std::vector<int> MarkVariables(const Ui& ui) {
  ClearScreen();
  ConsoleLines({"", " Mark the Data Variables you", " wish to include in the file",
                " using <SPACE> or <ENTER>.", " (No \xFB marks means MARK ALL)", "",
                " Hit <ESC> when done..."},
               ui.Colors.FieldColor);
  FastPrint("    DATA VARIABLES   ", 2, 30, ui.Colors.StatusLineColor);
  // The position of an item is its index in the result, and ExportSpreadsheet reads indices 0 to 3
  // by number. Marking the first and last gives {0, 3}, so reordering the items means changing the
  // flags there too.
  const Lines items{"  Stage-of-Zero Flow ", "  Attributes         ", "  Calibration Stages ",
                    "  Velocities         "};
  return AllIfNone(MultiSelectList(ui, items, 3, Count(items), 30), Count(items));
}

std::vector<int> MarkSections(const Ui& ui, const Study& study) {
  // The screen is not cleared, so the list of variables stays in view above this one.
  MoveCursor(9, 1);
  ConsoleLines({" Mark the Cross-sections you wish to include in the file.",
                " (No \xFB marks means MARK ALL.)        Hit <ESC> when done."},
               ui.Colors.FieldColor);
  FastPrint("                          ----  CROSS-SECTIONS  ----                           ", 11,
            1, ui.Colors.StatusLineColor);
  Lines items = SectionListItems(study);
  for (std::string& item : items) item += ' ';
  // The list has four columns, and its height grows with the number of items up to 13. Integer
  // division makes 10 items 2 + 4 = 6 rows; 40 items would give 14 and are held at 13.
  const int rows = std::min(Count(items) / 4 + 4, 13);
  return AllIfNone(MultiSelectList(ui, items, 12, rows, 1, 4), Count(items));
}

}  // namespace

void ExportSpreadsheet(const Ui& ui, const CommonDataSet& data) {
  ShowIntroduction();
  const std::optional<std::string> path = AskExportFile(ui, data.BaseName + ".XY");
  if (!path) return;
  const std::vector<int> variables = MarkVariables(ui);
  const std::vector<int> sections = MarkSections(ui, data.Study);
  const std::string question = "   Exporting" + NumberText(Count(variables)) + " Variables for" +
                               NumberText(Count(sections)) + " Cross-sections to file: " + *path +
                               kLineBreak + "   PROCEED, <Y>es or <N>o?";
  // Cancel counts as no here. This is the last chance to leave before the file is written.
  if (YesNoBox(question, 16, 60, InfoColors(ui)) != Answer::kYes) return;

  // Looks the index up in the list, so the order in which the variables were marked has no effect.
  const auto marked = [&](int index) { return std::ranges::count(variables, index) > 0; };
  // Filled by position, so the flags must keep the order of the fields of ExportVariables.
  const ExportVariables chosen{marked(0), marked(1), marked(2), marked(3)};
  // Viewing is offered only when the write succeeded; after a failure the message is the last
  // step.
  if (!SaveLines(*path, SpreadsheetLines(data, sections, chosen))) {
    MessageBox("ERROR writing " + *path, 19, 64, AlertColors(ui));
  } else if (YesNoBox(" Would you like to View the file, <Y>es or <N>o? ", 19, 49,
                      InfoColors(ui)) == Answer::kYes) {
    ViewTextFile(ui, *path);
  }
}

}  // namespace vardune::fielddata
