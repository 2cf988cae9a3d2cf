/*
 * Edits the list of ZEP files of a Comparison in a worksheet with one row per loaded file. Adding
 * and deleting both copy the names out of the list, change the copy and hand it to SetZepFiles;
 * the rows are then read afresh from app.List.Files. BuildZepList owns the sheet, and its
 * callbacks refer back to that sheet and to the app while RunWorksheet is active. An empty list
 * still shows one blank row, so code that uses the cursor's row has to test for it. Leaving goes
 * through Finish, which offers to save.
 */
#include "graphs/vdkzep/list_worksheet.h"

#include "graphs/lib/zep_list.h"
#include "graphs/vdkzep/context_help.h"
#include "habitat/lib/wua_result_file.h"
#include "platform/disk/files.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/prompts.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::graphs::vdkzep {
namespace {

// The values are the positions of the entries in Columns(), so both must keep the same order.
enum Column { kName, kFlows, kCurveSets, kDataFile, kLibrary };

constexpr int kNameWidth = 43;

std::vector<SheetColumn> Columns() {
  return {{PadRight(" ZEP File Name", kNameWidth + 2), "", CellKind::kSwitch, kListHelp},
          {.Heading = "Flows  ", .Mask = "#####", .Margin = 2},
          {.Heading = "Curves  ", .Mask = "######", .Margin = 2},
          {.Heading = "VDK File   "},
          {.Heading = "QMP File "}};
}

// Every column but the last two gets the file name here; the two counts come from the sheet's Get
// instead.
std::string CellText(const ZepFile& file, int column) {
  const habitat::JobSources& sources = file.Results.Sources;
  if (column == kDataFile) return sources.JobBaseName;
  if (column == kLibrary) return ZepBaseName(sources.JobCurveFileName);
  // Of a long path, the end tells the files apart.
  if (Count(file.Name) <= kNameWidth) return file.Name;
  // Three dots and the last 40 characters fill the width exactly: a name of 50 characters is cut
  // at 50 + 3 - 43 = 10. The test above keeps the offset from falling below zero.
  return "..." + file.Name.substr(file.Name.size() + 3 - kNameWidth);
}

void DrawAroundList(const Comparison& app, const Worksheet& sheet) {
  const Ui& ui = app.Ui;
  ShowPanelItem(ui, 2, 1, "Current List File:", 20, app.ShownListFileName());
  // With no file there is nothing to highlight or count, so this has to return before the cursor's
  // row is used.
  if (app.List.Files.empty()) {
    ShowTextBox("Your file list is empty. Use <ALT-A> to add your first file.", 8, 60,
                InfoColors(ui));
    return;
  }
  // The cursor's row counts from the top of the list, the bar's from the top of the screen. With
  // FirstRow 4, row 6 under the cursor and row 2 at the top of the window, the bar lies on 4 + 6 -
  // 2 = 8.
  const int row = sheet.Layout.FirstRow + sheet.Cursor.Row - sheet.Cursor.Top;
  SetRectAttribute(FullRows(row, row), ui.Colors.LauncherBarColor);
  FastPrint(
      " ZEP File" + NumberText(sheet.Cursor.Row + 1) + " of" + SpacedNumber(Count(app.List.Files)),
      23, 1, ui.Colors.StatusLineColor);
}

void ShowZepFileInfo(const Ui& ui, const ZepFile& file) {
  const habitat::WuaResults& results = file.Results;
  // One decimal, without the padding of the mask, so that a pair reads like 12.5/340.0.
  const auto area = [](float value) { return TrimLeft(FormatField(value, "########.#")); };
  std::string text = "ZEP FILE: " + file.Name + kLineBreak;
  text += "Notes: " + results.Sources.JobNotes + kLineBreak;
  text += "VDK data file: " + results.Sources.DataFileName() + kLineBreak;
  text += "Curve data file: " + results.Sources.CurveLibraryName() + kLineBreak;
  text += "# of Flows:" + NumberText(Count(results.Flows));
  text += "   # of Curve Sets:" + NumberText(Count(results.CurveSets));
  text += Repeat(kLineBreak, 2) + "Flows/GrossAreas: ";
  // GrossAreas is read with the index of the flow, so it needs an entry for every flow.
  for (int row = 0; row < Count(results.Flows); ++row) {
    text += area(results.Flows[row]) + "/" + area(results.GrossAreas[row]) + "  ";
  }
  text += Repeat(kLineBreak, 2) + "Curve Sets:";
  for (const habitat::CurveSetResult& set : results.CurveSets) text += "  " + set.Label.CurveSetId;
  MessageBox(text, 3, 73, InfoColors(ui));
}

void AddFile(Comparison& app) {
  const Ui& ui = app.Ui;
  // Tested before the prompts, so that nobody picks a file that cannot be added.
  if (Count(app.List.Files) == kMaxZepFiles) {
    ShowNotice(
        ui, {"   You already have the maximum allowable number of ZEP files loaded. Hit Key...", 8,
             60});
    return;
  }
  const auto path = EditPath(ui, app.ZepPath, "Enter path to ZEP file:");
  if (!path) return;
  // Kept even if no file is picked afterwards; the next path prompt is given this path.
  app.ZepPath = *path;
  const auto name = PickFile(ui, " Choose .ZEP file to add to ZEP file list:", *path,
                             ExtensionMask(habitat::kWuaResultExtension));
  if (!name) return;
  BindAliases(*path + *name);  // The list holds the name from now on.
  Lines names = app.List.FileNames();
  names.push_back(*path + *name);
  SetZepFiles(app, names);
}

void DeleteFile(Comparison& app, int row) {
  Lines names = app.List.FileNames();
  // The blank row of an empty list can hold the cursor, and names[row] would then read past the
  // end.
  if (names.empty()) {
    ShowNotice(app.Ui, {"   You must first position cursor on file to delete from list. Hit key...",
                        8, 60});
    return;
  }
  const Notice question{"   DELETE " + names[row] + " from ZEP File List, <Y>es or <N>o?", 8, 60};
  if (AskNotice(app.Ui, question) != Answer::kYes) return;
  names.erase(names.begin() + row);
  SetZepFiles(app, names);
}

// False when the user backs out. A failed save is a run-time error; the list stays in memory.
bool SaveList(Comparison& app) {
  const Ui& ui = app.Ui;
  const auto path = EditPath(ui, app.ZepPath, " SAVE ZEP file list: ");
  if (!path) return false;
  const auto base_name = EditNewBaseName(ui, "");
  if (!base_name) return false;
  const std::string name = *path + *base_name + std::string(kZepListExtension);
  if (!IsValidFileName(name)) {
    ShowNotice(ui, {"   " + name + " not a valid filename. Hit key...", 8, 48});
    return false;
  }
  // Must come before the two assignments: if writing fails, the old path and list file name stay
  // in force.
  OrRaise(WriteZepListFile(name, app.List));
  app.ZepPath = *path;
  app.ZepListFileName = name;
  return true;
}

bool Finish(Comparison& app) {
  SetZepFiles(app, app.List.FileNames());
  if (app.List.Files.empty()) {
    // An empty list belongs to no file, and there is nothing to offer for saving.
    app.ZepListFileName.clear();
    return true;
  }
  const Notice question{"   Would you like to save this ZEP file list, <Y>es or <N>o? ", 8, 50};
  // Any answer but yes gives true without saving. Yes gives SaveList's result, which is false when
  // a prompt is cancelled or the file name is not valid.
  return AskNotice(app.Ui, question) != Answer::kYes || SaveList(app);
}

}  // namespace

void BuildZepList(Comparison& app) {
  SetZepFiles(app, app.List.FileNames());
  // A reference, so that the callbacks see the list as it stands after each addition or deletion.
  const std::vector<ZepFile>& files = app.List.Files;
  Worksheet sheet{
      .Title = {"Build ZEP File List:"},
      .Hints = {{"<ALT-A>Add a ZEP file   <ALT-D>Delete ZEP file   <ALT-I>info on ZEP file", 25}},
      .Columns = Columns(),
      .Layout = {.HeadingRow = 3, .FirstRow = 4, .Left = 1},
      // An empty list needs one blank row, on which the commands are given.
      .Rules = {.VisibleRows = 17, .MaxRows = 1},
      .EnterGoesDown = true};
  // Set after the sheet exists, since the callbacks refer to this very object and read its cursor
  // when they run.
  sheet.DrawOver = [&] { DrawAroundList(app, sheet); };
  sheet.RowCount = [&] { return Count(files); };
  sheet.GetText = [&](Cell cell) { return CellText(files[cell.Row], cell.Column); };
  sheet.Get = [&](Cell cell) {
    const habitat::WuaResults& results = files[cell.Row].Results;
    return static_cast<float>(cell.Column == kFlows ? Count(results.Flows)
                                                    : Count(results.CurveSets));
  };
  sheet.Commands[key::Alt('A')] = [&] { AddFile(app); };
  sheet.Commands[key::Alt('D')] = [&] { DeleteFile(app, sheet.Cursor.Row); };
  sheet.Commands[key::Alt('I')] = [&] {
    // Without this test, the blank row of an empty list would index a file that is not there.
    if (!files.empty()) ShowZepFileInfo(app.Ui, files[sheet.Cursor.Row]);
  };
  sheet.Leave = [&] { return Finish(app); };
  RunWorksheet(app.Ui, sheet);
}

}  // namespace vardune::graphs::vdkzep
