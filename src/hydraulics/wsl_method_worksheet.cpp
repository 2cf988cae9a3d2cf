/*
 * Lets the user give each cross-section a method for its water-surface levels, working on a copy
 * of the study that replaces the stored one only when it is saved. ChooseWslMethods ties the
 * sheet's callbacks to one MethodSheet, and Open, which fills the copy, must run before the sheet
 * does. SetMethod changes one section and SetAll changes them together, both held to what
 * IsMethodAvailable admits. ResetModels bypasses the copy, saves a working copy of its own and
 * then calls Open again. On leaving, the levels of the stored study are settled once more,
 * whatever became of the copy.
 */
#include "hydraulics/wsl_method_worksheet.h"

#include <algorithm>
#include <ranges>

#include "hydraulics/context_help.h"
#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/method_names.h"
#include "hydraulics/lib/wsl_resets.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/data/report_head.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/report_dialog.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::hydraulics {
namespace {

// The order is that of the columns in LayOut, and GetText tells the section column from the others
// by it.
enum Column { kSection, kMethod, kMethodName };

constexpr int kLabelWidth = 35;
constexpr int kPanelRow = 17;

constexpr char kResetQuestion[] =
    "   You may erase all Regression coefficients and Channel Conveyance/Step-backwater WSLs. If "
    "any cross-section is using these methods in your final WSL worksheet, those WSLs will ALSO be "
    "erased. WSLs for cross-sections using the \"Direct Entry\" Method will NOT be erased. \xFE"
    "   Erasing regression coefficients and WSLs cannot be undone. Are you sure you want to erase "
    "ALL regression coefficients and modelled WSLs, <Y>es or <N>o?";

using Methods = std::vector<WslMethod>;

// The callbacks in ChooseWslMethods hold references to Edited and Sheet, so this object has to
// outlive RunWorksheet.
struct MethodSheet {
  Morlex& App;
  Study Edited;
  Worksheet Sheet;

  bool IsAvailable(int row, WslMethod method) const {
    return IsMethodAvailable(Edited, App.Table, row, method);
  }
};

// Method 7 gives "<7>  " and its name, filled up to 35 characters; kNone gives an empty text
// without filling.
std::string Label(WslMethod method) {
  if (method == WslMethod::kNone) return "";
  return PadRight("<" + IntToText(static_cast<int>(method)) + ">  " + WslMethodName(method),
                  kLabelWidth);
}

// Those that every one of these rows can use.
Methods AvailableMethods(const MethodSheet& methods, int first_row, int end_row) {
  // Starts from the full list and strikes out what some row lacks: if one section admits 1, 3 and
  // 7 and the next 3 and 7, then 3 and 7 are left. An empty range of rows strikes out nothing.
  Methods available(kWslMethods.begin(), kWslMethods.end());
  for (int row = first_row; row < end_row; ++row) {
    std::erase_if(available, [&](WslMethod method) { return !methods.IsAvailable(row, method); });
  }
  return available;
}

Methods GlobalMethods(const MethodSheet& methods) {
  return AvailableMethods(methods, 0, methods.Edited.CrossSectionCount());
}

void Open(MethodSheet& methods) {
  methods.Edited = methods.App.Data.Study;
  for (int row = 0; row < methods.Edited.CrossSectionCount(); ++row) {
    WslMethod& method = methods.Edited.Sections[row].WslMethod;
    if (!methods.IsAvailable(row, method)) method = WslMethod::kDirectEntry;
  }
  // Counts a fallback to direct entry made above as an edit to be saved, though the user typed
  // nothing. Without one the flag is cleared.
  methods.Sheet.Changed = methods.Edited != methods.App.Data.Study;
}

void DrawPanels(const MethodSheet& methods) {
  const ColorRoles& colors = methods.App.Ui.Colors;
  const auto panel = [&](int column, const std::string& title, const Methods& available) {
    int row = kPanelRow;
    FastPrint(title, row, column, colors.StatusLineColor);
    for (const WslMethod method : available)
      FastPrint(Label(method), ++row, column, colors.StatusLineColor);
  };
  const int row = methods.Sheet.Cursor.Row;
  FastPrint("Choose WSL Method Worksheet:", 1, 1, colors.InfoTextColor);
  panel(1,
        "AVAILABLE METHODS FOR XS:" + SpacedNumber(row + 1) +
            methods.Edited.Sections[row].SectionName,
        AvailableMethods(methods, row, row + 1));
  // A label of 35 characters that starts in column 46 ends in column 80, and the labels of the
  // first panel end in column 35.
  panel(46, "GLOBAL AVAILABLE WSL METHODS:", GlobalMethods(methods));
}

bool SetMethod(MethodSheet& methods, int row, float value) {
  const Ui& ui = methods.App.Ui;
  // The cell hands over a float, so 2.6 counts as 3. The range is tested before the number becomes
  // a WslMethod.
  const int number = NearestInt(value);
  if (number < 0 || number > Count(kWslMethods))
    return RefuseEntry(ui, " Uh uh. Range is 1 to 7.", 20);
  const WslMethod method{number};
  // Taking a method away is allowed in every section, so kNone skips the test of availability.
  if (method != WslMethod::kNone && !methods.IsAvailable(row, method)) {
    return RefuseEntry(ui, " Not an available method. ", 12);
  }
  methods.Edited.Sections[row].WslMethod = method;
  return true;
}

void SetAll(MethodSheet& methods) {
  const Ui& ui = methods.App.Ui;
  const Methods available = GlobalMethods(methods);
  Notice menu{"Select Global Method: ", 12, kLabelWidth, {}, NoticeStyle::kInfo};
  for (const WslMethod method : available | std::views::reverse) {
    menu.Text += kLineBreak + TrimRight(Label(method));
  }
  while (true) {
    // The notice returns the key that was hit: '3' gives 3, while 'A' gives 17, which is out of
    // range and leaves the sections as they were. A digit in range that some section cannot use
    // brings the menu back.
    const int number = ShowNotice(ui, menu) - '0';
    if (number < 1 || number > Count(kWslMethods)) return;
    if (std::ranges::count(available, WslMethod{number}) > 0) {
      for (CrossSectionRecord& section : methods.Edited.Sections)
        section.WslMethod = WslMethod{number};
      // The sections were written without going through the sheet's Set, so the flag is raised
      // here.
      methods.Sheet.Changed = true;
      return;
    }
    ShowNotice(ui, {" That Method is not available. Try again. ", 7});
  }
}

void ResetModels(MethodSheet& methods) {
  Morlex& app = methods.App;
  if (AskNotice(app.Ui, {kResetQuestion, 12, 71}) != Answer::kYes) return;
  // Does not start from methods.Edited: once the save succeeds, Open copies the stored study anew,
  // and method choices not yet saved are gone. After a refusal or a failed save they stay.
  EditedLevels edited = app.WorkingCopy();
  ResetModelledWsls(edited.Study, edited.Table);
  if (app.Save(edited)) Open(methods);
}

// Takes the copy being edited, so choices not yet saved are printed too.
Lines PrintedTable(const MethodSheet& methods) {
  Lines lines = UnderTableHead(methods.App.Data.DataFileName, methods.Edited.Header,
                               "WSL Method Table", {" XS  Method   Type"});
  for (const int number : AllSectionNumbers(methods.Edited)) {
    const WslMethod method = methods.Edited.Section(number).WslMethod;
    lines.push_back(FormatPicture("###   ###      ", {number, static_cast<int>(method)}) +
                    Label(method));
  }
  return lines;
}

void LayOut(Worksheet& sheet) {
  sheet.Hints = {
      {"<ALT-S> Set All  <ALT-R> Reset All  <ALT-P>rint table  <F1> Help  <ESC> Quit", 25, 1}};
  sheet.Columns = {{kSectionRowHeading},
                   {" Method", "#", CellKind::kNumber, topic::kWslMethod},
                   {.Heading = Blanks(kLabelWidth), .Indent = 4}};
  sheet.Layout.StatusRow = kPanelRow;
  sheet.Rules.VisibleRows = 13;
  sheet.LeaveOnHomeEnd = true;
  sheet.EnterGoesDown = true;
  sheet.Commands[key::kF10] = {};
}

}  // namespace

void ChooseWslMethods(Morlex& app) {
  ShowReportTitle(app.Ui, "Choose WSL method");
  if (!RequireFlows(app)) return;
  // Comes before Open copies the study; a copy made earlier would bring the old counts back when
  // it is saved.
  if (RecountCalibrationSets(app.Data.Study)) app.Data.ChangedFlag = true;

  MethodSheet methods{app};
  Study& edited = methods.Edited;
  Worksheet& sheet = methods.Sheet;
  Open(methods);
  LayOut(sheet);
  sheet.DrawUnder = [&] { DrawPanels(methods); };
  sheet.RowCount = [&] { return edited.CrossSectionCount(); };
  sheet.GetText = [&](Cell cell) {
    return cell.Column == kSection ? SectionRowLabel(edited, cell.Row + 1)
                                   : WslMethodName(edited.Sections[cell.Row].WslMethod);
  };
  sheet.Get = [&](Cell cell) { return static_cast<float>(edited.Sections[cell.Row].WslMethod); };
  sheet.Set = [&](Cell cell, float value) { return SetMethod(methods, cell.Row, value); };
  sheet.Commands[key::Alt('S')] = [&] { SetAll(methods); };
  sheet.Commands[key::Alt('R')] = [&] { ResetModels(methods); };
  sheet.Commands[key::Alt('P')] = [&] { (void)PrintSheetTable(app.Ui, PrintedTable(methods)); };
  sheet.Save = [&] {
    // Settled in the copy first, so that the methods and the levels that belong to them go out in
    // one save.
    SettleLevels(edited, app.Table);
    return SaveEditedStudy(app.Ui, app.Data, edited);
  };
  RunWorksheet(app.Ui, sheet);

  // The stored study can differ from the sheet, as when the user leaves without saving, so it is
  // settled in its own right.
  if (SettleLevels(app.Data.Study, app.Table)) app.Data.ChangedFlag = true;
  SaveIfChanged(app.Ui, app.Data);
}

}  // namespace vardune::hydraulics
