/*
 * Runs a grid with one row per curve set, whose numbers are typed straight into the job's
 * selections. EditFeedingStation makes sure a scan method is set, fills a Worksheet with callbacks
 * and hands it to RunWorksheet. The callbacks hold references to app and to the sheet itself, so
 * both must last until RunWorksheet returns. Alt-E leads to two questions whose answers hold for
 * all curve sets. There is no working copy: what is typed or chosen is in app.Job at once.
 */
#include "habitat/feeding_worksheet.h"

#include <cmath>

#include "habitat/context_help.h"
#include "habitat/lib/report_parts.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::habitat {
namespace {

// The values are positions in sheet.Columns, so this order and the order in LayOut must change
// together.
enum Column { kName, kSearchDistance, kVelocityLimit, kInitialVelocity };

constexpr int kNameWidth = 44;

// Returns a reference so that Get and Set share one choice of field. Any column but the two tested
// gives V0, even kName, so ask only for number cells.
float& ValueAt(Job& job, Cell cell) {
  CurveSelection& selection = job.Selections[cell.Row];
  if (cell.Column == kSearchDistance) return selection.SearchDistance;
  return cell.Column == kVelocityLimit ? selection.Vlim : selection.V0;
}

std::string ScanMethodText(VelocityScanMethod method) {
  return method == VelocityScanMethod::kAtOrAbove
             ? "Scan SearchDist for Vel = or greater than VelLimit"
             : "Scan SearchDist for Vel = or less than VelLimit";
}

// Clears the whole row first, so that a short text leaves nothing of a longer one behind. A label
// of 16 characters fills columns 1 to 16, and its text starts at 18 after one blank.
void ShowSetting(const Ui& ui, int row, const std::string& label, const std::string& text,
                 Attribute color) {
  ClearRow(row, ui.Colors.StatusLineColor);
  FastPrint(label, row, 1, ui.Colors.PickerTitleColor);
  FastPrint(text, row, Count(label) + 2, color);
}

void DrawAroundGrid(const HabitatApp& app, const Worksheet& sheet) {
  const Ui& ui = app.Ui;
  const WuaMethods& methods = app.Job.Methods;
  ClearRow(1, ui.Colors.StatusLineColor);
  FastPrint("FEEDING STATION: Search Distances, Vel Limits and Initial Vels for Curve Sets", 1, 1,
            ui.Colors.ListWindowColor);
  ShowSetting(ui, 2, " VelScan Method:", ScanMethodText(methods.VelocityScanMethod),
              ui.Colors.ProgressLineColor);
  ShowSetting(ui, 3, "VelLimit Method:", VelocityLimitMethodText(methods.VelocityLimitMethod),
              ui.Colors.ProgressLineColor);
  // The cursor row counts from 0, so the first of 12 curve sets reads "CV # 1 of 12".
  FastPrint(" CV # " + IntToText(sheet.Cursor.Row + 1) + " of " +
                IntToText(app.Library.CurveSetCount()) + " ",
            24, 2, ui.Colors.LauncherBarColor);
}

struct MethodQuestion {
  int Row = 0;
  std::string Label;
  std::string Current;
  Lines Explanation;
  std::string Choices;
  int ChoicesWidth = 0;
  int HelpTopic = 0;
};

// Returns 1, 2, Enter, Esc, or Up for either key that goes back.
KeyCode AskMethod(const Ui& ui, const MethodQuestion& question) {
  const ScreenKeeper keeper;
  ClearRect(FullRows(19, kScreenRows), ui.Colors.InfoTextColor);
  PrintRows(question.Explanation, 19, 1, ui.Colors.InfoTextColor);
  FastPrint("This is a global parameter and affects all Curve Sets.", 25, 1, ui.Colors.SpareColor);
  ShowSetting(ui, question.Row, question.Label, question.Current, ui.Colors.AccentColor3);
  HideCursor();
  ShowTextBox(question.Choices, question.Row + 1, question.ChoicesWidth, InfoColors(ui));
  // F1 shows help and the wait goes on, as it does after a key that has no meaning here. PgUp
  // comes back as Up, so callers test one key for going back.
  while (true) {
    const KeyCode pressed = ReadKeyCode();
    if (pressed == key::kF1) ui.ShowFieldHelp(question.HelpTopic);
    if (pressed == key::kUp || pressed == key::kPgUp) return key::kUp;
    if (pressed == '1' || pressed == '2' || pressed == key::kEnter || pressed == key::kEsc) {
      return pressed;
    }
  }
}

KeyCode AskScanMethod(const Ui& ui, VelocityScanMethod& method) {
  const std::string label = "Velocity Scan Method:";
  const KeyCode choice =
      AskMethod(ui, {2,
                     label,
                     ScanMethodText(method),
                     {"Choose a Velocity Scanning Method:",
                      "Method 1 scans the Search Distance for Vel = or greater than Vel Limit",
                      "Method 2 scans the Search Distance for Vel = or less than Vel Limit"},
                     "<1> ... Scan SearchDist for Vel = or greater than VelLimit \xFE"
                     "<2> ... Scan SearchDist for Vel = or less than VelLimit",
                     59,
                     kScanMethodTopic});
  if (choice == '1') method = VelocityScanMethod::kAtOrAbove;
  if (choice == '2') method = VelocityScanMethod::kAtOrBelow;
  // Repaints row 2 with the answer, which then stays in view while the limit question uses row 3
  // and the rows below it.
  ShowSetting(ui, 2, label, ScanMethodText(method), ui.Colors.ProgressLineColor);
  return choice;
}

KeyCode AskLimitMethod(const Ui& ui, VelocityLimitMethod& method) {
  const KeyCode choice = AskMethod(
      ui,
      {3,
       "Velocity Limit Method:",
       method == VelocityLimitMethod::kZero ? "If Velocity Limit not found then WUA for cell = 0.0 "
                                            : "If Velocity Limit not found process Initial Vel. ",
       {"Choose a Velocity Limit Method:", "Method 1: If VelLimit not found then WUA for cell = 0",
        "Method 2: If VelLimit not found process Initial Vel. If InitVel = 0 then calc a",
        "          VelLimit by looking for nearest non-zero Vel Suitability Factor and",
        "          interpolate a multiplier for WUA based on found Vel value."},
       "<1> ... If VelLimit not found then WUA for cell = 0.0 \xFE"
       "<2> ... If VelLimit not found then process Initial Vel",
       55,
       kLimitMethodTopic});
  if (choice == '1') method = VelocityLimitMethod::kZero;
  if (choice == '2') method = VelocityLimitMethod::kProcessInitialVelocity;
  return choice;
}

// Starting with Up only gets the loop going. Up at the limit question returns to the scan
// question, and Up at the scan question asks it again. Enter keeps a method and moves on; Esc ends
// the loop but does not undo an answer already given. For example 2, Up, Enter, 1 leaves
// kAtOrBelow and kZero.
void EditMethods(const Ui& ui, WuaMethods& methods) {
  for (KeyCode choice = key::kUp; choice == key::kUp;) {
    choice = AskScanMethod(ui, methods.VelocityScanMethod);
    if (choice != key::kEsc && choice != key::kUp) {
      choice = AskLimitMethod(ui, methods.VelocityLimitMethod);
    }
  }
}

void LayOut(const Ui& ui, Worksheet& sheet) {
  sheet.Hints = {{"<ALT-E>dit methods   <F1> Help   <ESC> Quit", 25, 2}};
  sheet.Columns = {{PadRight("     CURVE SET", kNameWidth + 2)},
                   {"  SearchDist  ", "########.###", CellKind::kNumber, kSearchDistanceTopic, 2},
                   {"VelLimit  ", "####.###", CellKind::kNumber, kVelocityLimitTopic, 2},
                   {" InitVel  ", "####.###", CellKind::kNumber, kInitialVelocityTopic, 2}};
  sheet.Layout = {.HeadingRow = 4, .HeadingColor = ui.Colors.TitleColor, .FirstRow = 5, .Left = 1};
  // With the first row on 5, 19 visible rows end on 23, which leaves 24 for the counter and 25 for
  // the hints.
  sheet.Rules = {.VisibleRows = 19,
                 .Paging = {.Step = 18,
                            .NearTop = 22,
                            .FirstRows = 20,
                            .NearEnd = 36,
                            .LastRows = kMaxCurveSets,
                            .EndKeyRows = 18}};
  sheet.LeaveOnHomeEnd = true;
}

}  // namespace

void EditFeedingStation(HabitatApp& app) {
  Job& job = app.Job;
  // A scan method already in use is kept. This runs before the grid opens, so the method is on
  // even if nothing is edited.
  if (!job.Methods.UsesFeedingStation()) {
    job.Methods.VelocityScanMethod = VelocityScanMethod::kAtOrAbove;
  }
  Worksheet sheet;
  LayOut(app.Ui, sheet);
  sheet.DrawUnder = [&] { DrawAroundGrid(app, sheet); };
  sheet.RowCount = [&] { return app.Library.CurveSetCount(); };
  sheet.GetText = [&](Cell cell) {
    return FitText(OneLineName(app.Library.CurveSets[cell.Row].Label), kNameWidth);
  };
  sheet.Get = [&](Cell cell) { return ValueAt(job, cell); };
  // The sign is dropped, not refused: -2.5 is stored as 2.5.
  sheet.Set = [&](Cell cell, float value) {
    ValueAt(job, cell) = std::abs(value);
    return true;
  };
  // Dims the curve sets that are not in use. Only the color changes; their values are still shown.
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) {
    if (!job.Selections[cell.Row].CurveSetUsed) look.Color = app.Ui.Colors.ShadowColor;
  };
  sheet.Commands[key::Alt('E')] = [&] { EditMethods(app.Ui, job.Methods); };
  RunWorksheet(app.Ui, sheet);
}

}  // namespace vardune::habitat
