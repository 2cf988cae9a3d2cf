/*
 * Runs a grid with one row for each calibration flow, where starting levels and roughness
 * modifiers are edited directly in the study header. The entry function checks the preconditions,
 * fills unset values, keeps a copy of the header for discarding, and then gives the worksheet its
 * callbacks and commands. Commands change the header or compute trial profiles, whose failures are
 * listed below the grid. All of them share one StartLevelsSheet by reference, so it must stay in
 * place until the worksheet returns.
 */
#include "models/vdkwsp/start_levels_worksheet.h"

#include <algorithm>

#include "hydraulics/lib/levels.h"
#include "models/lib/backwater_reports.h"
#include "models/lib/backwater_run.h"
#include "models/lib/calibration_levels.h"
#include "models/vdkwsp/help.h"
#include "models/vdkwsp/preconditions.h"
#include "models/vdkwsp/profile_plots.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::models::vdkwsp {
namespace {

// The order must match sheet.Columns in LayOut. Columns before kStartLevel are only shown, while
// kStartLevel and kModifier can be edited.
enum Column { kFlow, kCalibrationStage, kRawManning, kModifiedManning, kStartLevel, kModifier };

constexpr Attribute kGivenStageColor = kWhite;
constexpr int kHintRow = 24;
// Rows 4 to 23, which makes 20.
constexpr int kGridRows = kHintRow - 4;  // from row 4

// The header is edited in place.
struct StartLevelsSheet {
  ModelApp& App;
  // Refers to the header inside App's study, so an edit made through it is seen at once by code
  // that reads App.
  HeaderRecord& Header;
  // Trial profiles are computed for these flows and in this order, so the plot can match them by
  // position.
  std::vector<int> GivenStageFlows;  // indices
  Worksheet Sheet{};
  // Of the last trial profiles, and which of them the RMOD fit left out; on the screen until the
  // next key.
  Lines Failures{};

  const CrossSectionRecord& Start() const { return App.Data.Study.Section(Header.StartXs); }
  bool HasGivenStage(int flow) const { return std::ranges::count(GivenStageFlows, flow) > 0; }
  float CalibrationStage(int flow) const {
    return hydraulics::FindCalibrationStage(Start(), Header.CalibrationFlows[flow]);
  }
};

float ShownValue(const StartLevelsSheet& sheet, Cell cell) {
  switch (cell.Column) {
    case kFlow:
      return sheet.Header.CalibrationFlows[cell.Row];
    case kCalibrationStage:
      return sheet.CalibrationStage(cell.Row);
    case kRawManning:
      return sheet.Start().ReachManning;
    case kModifiedManning:
      // A raw value of 0.035 with a modifier of 1.2 shows as 0.042.
      return sheet.Start().ReachManning * sheet.Header.Rmods[cell.Row];
    case kStartLevel:
      return sheet.Header.StartWsls[cell.Row];
    default:
      return sheet.Header.Rmods[cell.Row];
  }
}

// The value is stored before any warning, and the result is true in either case: the warnings
// advise but do not refuse the entry. Anything but kStartLevel is taken as the modifier, so a
// further editable column needs its own branch.
bool SetCell(StartLevelsSheet& sheet, Cell cell, float value) {
  const auto warn = [&](const std::string& advice) {
    ShowNotice(sheet.App.Ui, {"   WARNING: Normally, you should set your " + advice, 3, 60});
  };
  if (cell.Column == kStartLevel) {
    sheet.Header.StartWsls[cell.Row] = value;
    if (sheet.HasGivenStage(cell.Row) && value != sheet.CalibrationStage(cell.Row)) {
      warn("Starting WSL to your CAL-WSL (Calibration Stage)");
    }
  } else {
    sheet.Header.Rmods[cell.Row] = value;
    // ManningCalibrationFlow counts from 1 and rows from 0: a value of 3 means row 2, and 0
    // matches no row.
    if (cell.Row + 1 == sheet.Header.ManningCalibrationFlow && value != 1) {
      warn("RMOD for your CAL-FLOW to 1.0.");
    }
  }
  return true;
}

void FillStartLevels(StartLevelsSheet& sheet) {
  const KeyCode choice =
      ShowNotice(sheet.App.Ui, {"   Please choose one of the following WSL methods: \xFE"
                                "        <1> Calibration Stages \xFE"
                                "        <2> Log/log Regression WSLs\xFE"
                                "        <3> Channel Conveyance WSLs\xFE"
                                "        <4> Chan Conv regression WSLs\xFE"
                                "        <5> Direct Entry WSLs\xFE"
                                "        <ESC> cancel ",
                                8,
                                40,
                                {},
                                NoticeStyle::kInfo});
  // Any key outside 1 to 5, ESC included, leaves the levels as they are.
  if (choice < '1' || choice > '5') return;
  for (const int flow : AllFlowIndices(sheet.Header)) {
    // The digit becomes the set by its number, '3' giving 3, so the menu has to keep to the values
    // of ManningWslSet. The flow is passed counted from 1. Levels typed in earlier are
    // overwritten.
    sheet.Header.StartWsls[flow] = CalibrationWslOfSet(sheet.App.Data.Study, sheet.App.Levels,
                                                       static_cast<ManningWslSet>(choice - '0'),
                                                       flow + 1, sheet.Header.StartXs);
  }
}

void ResetModifiers(StartLevelsSheet& sheet) { sheet.Header.Rmods.fill(1); }

// The study is a parameter so that the RMOD fit can run on a changed copy while the graph uses the
// study being edited. Nothing is returned when the user cancels.
std::optional<std::vector<Profile>> TrialProfiles(StartLevelsSheet& sheet, const Study& study) {
  const Ui& ui = sheet.App.Ui;
  ClearRect(FullRows(kHintRow, kScreenRows), ui.Colors.StatusLineColor);
  FastPrint(" Calculating WSLs for Calibration Flows. Hit <ESC> to cancel... ", kHintRow, 1,
            ui.Colors.StatusLineColor);
  // Drops keys typed earlier, so that an old ESC does not cancel the new run.
  FlushKeyboard();
  return ComputeProfilesForFlows(study, sheet.GivenStageFlows, [&](const Profile& profile) {
    if (profile.Status != BackwaterStatusCode::kOk) {
      sheet.Failures.push_back("Flow:" + NumberText(profile.Flow) + RunFailureText(profile));
    }
    // Asked after each profile; false ends the run. Failures noted up to then stay in the list.
    return !EscapePressed();
  });
}

void GraphProfiles(StartLevelsSheet& sheet) {
  if (!RequireCalibrationFlow(sheet.App)) return;
  const auto profiles = TrialProfiles(sheet, sheet.App.Data.Study);
  if (!profiles) return;
  PlotWorksheetProfile(sheet.App, sheet.GivenStageFlows, *profiles);
  // The plot leaves the screen in graphics mode, and the worksheet needs text again.
  ResetTextScreen(sheet.App.Ui);
}

// Names the flows whose profiles failed, which the RMOD fit leaves out; "" when there are none.
std::string LeftOutOfFit(const std::vector<Profile>& profiles) {
  std::vector<std::string> flows;
  for (const Profile& profile : profiles) {
    if (profile.Status != BackwaterStatusCode::kOk) {
      flows.push_back(TrimText(NumberText(profile.Flow)));
    }
  }
  if (flows.empty()) return "";
  if (flows.size() == 1) return "RMOD fit without flow " + flows[0] + ": its profile failed.";
  std::string list = flows[0];
  for (std::size_t i = 1; i < flows.size(); ++i) {
    // Flows 10, 25 and 40 are joined as "10", then ", 25", then " and 40".
    list += (i + 1 == flows.size() ? " and " : ", ") + flows[i];
  }
  return "RMOD fit without flows " + list + ": their profiles failed.";
}

void CalculateModifiers(StartLevelsSheet& sheet) {
  const Ui& ui = sheet.App.Ui;
  if (sheet.GivenStageFlows.size() < 2) {
    ShowNotice(ui, {"   Roughness Modifiers cannot be calculated for data sets that contain less "
                    "than two Given Stage/Flow pairs. Hit key...",
                    8, 60});
    return;
  }
  // The fit works on a copy whose modifiers are all 1, so its profiles rest on the raw Manning
  // values and not on an earlier fit. Leaving on a cancel below keeps the user's modifiers.
  Study trial = sheet.App.Data.Study;
  trial.Header.Rmods.fill(1);
  const auto profiles = TrialProfiles(sheet, trial);
  if (!profiles) return;
  const bool fitted = CalibrateRoughnessModifiers(trial, *profiles);
  // Added after the failures that TrialProfiles noted, so it is the last line of the list.
  if (const std::string left_out = LeftOutOfFit(*profiles); !left_out.empty()) {
    sheet.Failures.push_back(left_out);
  }
  if (!fitted) ShowNotice(ui, {"ERROR calculating regression coefficients. Hit key...", 8});
  // Only the modifiers are taken over from the copy.
  sheet.Header.Rmods = trial.Header.Rmods;
}

void DrawPanel(const StartLevelsSheet& sheet) {
  const std::optional<float> flow = ManningCalibrationFlow(sheet.Header);
  ShowPanelItem(sheet.App.Ui, 2, 1, "STARTING XS:", 14,
                FormatPicture("     #### ", {sheet.Header.StartXs}) + sheet.Start().SectionName);
  ShowPanelItem(sheet.App.Ui, 2, 40, "CALIBRATION FLOW:", 58,
                flow ? FormatField(*flow, "######.##") : "none");
}

void DrawFailures(const StartLevelsSheet& sheet) {
  // The list ends right above the hints: three failures take rows 21, 22 and 23.
  int row = kHintRow - Count(sheet.Failures);
  for (const std::string& failure : sheet.Failures) {
    FastPrint(FitText(failure, kScreenColumns), row++, 1, sheet.App.Ui.Colors.AccentColor3);
  }
}

// The failures take the grid's last rows, and the grid scrolls to keep the cursor above them.
void FitGridAboveFailures(StartLevelsSheet& levels) {
  // Three failures leave 20 - 3 = 17 rows, 4 to 20. At least one row stays, however long the list.
  levels.Sheet.Rules.VisibleRows = std::max(1, kGridRows - Count(levels.Failures));
}

void AddCommands(StartLevelsSheet& levels) {
  const auto add = [&levels](char letter, void (*command)(StartLevelsSheet&)) {
    // `command` is captured by value because the stored function outlives this call of `add`.
    levels.Sheet.Commands[key::Alt(letter)] = [&levels, command] {
      const HeaderRecord before = levels.Header;
      command(levels);
      // Comparing whole headers finds a change whichever command made it, and the `|=` keeps the
      // mark of earlier edits when a command changes nothing.
      levels.Sheet.Changed |= levels.Header != before;
      FitGridAboveFailures(levels);
    };
  };
  add('C', CalculateModifiers);
  add('F', FillStartLevels);
  add('G', GraphProfiles);
  add('R', ResetModifiers);
}

void LayOut(StartLevelsSheet& levels) {
  Worksheet& sheet = levels.Sheet;
  sheet.Title = {"Start Levels/Roughness Modifier Worksheet"};
  sheet.Hints = {{"<ALT-F>ill StartWSLs  <ALT-C>alc RMODs", kHintRow},
                 {"<ALT-R>eset RMODs to 1.0   <ALT-G>raph   <F1>Help    <ESC>Quit", 25}};
  sheet.Columns = {{" CalFlow  ", "######.##"},
                   {"   CAL-WSL ", "#######.##"},
                   {" RAW-MANN ", "####.####"},
                   {" RMOD-MANN ", "#####.####"},
                   {"  START-WSL ", "#######.###", CellKind::kNumber, topic::kStartLevel},
                   {"    RMOD ", "###.####", CellKind::kNumber, topic::kRoughnessModifier}};
  sheet.Layout = {.HeadingRow = 3, .FirstRow = 4};
  sheet.Cursor.Column = kStartLevel;
  sheet.DrawUnder = [&] { DrawPanel(levels); };
  sheet.DrawOver = [&] { DrawFailures(levels); };
  sheet.RowCount = [&] { return levels.Header.CalibrationFlowCount; };
  sheet.Get = [&](Cell cell) { return ShownValue(levels, cell); };
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) {
    // A zero in a column that is only shown is left blank; in the two editable columns it stays
    // visible.
    look.BlankZero = cell.Column < kStartLevel;
    if (levels.HasGivenStage(cell.Row)) look.Color = kGivenStageColor;
  };
  sheet.Set = [&](Cell cell, float value) { return SetCell(levels, cell, value); };
  sheet.AfterEdit = [&](Cell, KeyCode pressed) {
    // The next key clears the failures and gives their rows back to the grid; the key itself is
    // passed on unchanged.
    levels.Failures.clear();
    FitGridAboveFailures(levels);
    return pressed;
  };
}

}  // namespace

void EditStartLevelsWorksheet(ModelApp& app) {
  if (!RequireFlowsAndSections(app)) return;
  HeaderRecord& header = app.Data.Study.Header;
  // Saved before `on_entry` is copied, so these modifiers remain even when the user discards the
  // session's edits.
  if (FillUnsetRoughnessModifiers(header)) SaveDataFile(app.Ui, app.Data);
  const HeaderRecord on_entry = header;

  StartLevelsSheet levels{app, header, GivenStageFlowIndices(app.Data.Study)};
  for (const int flow : levels.GivenStageFlows) {
    // A level of 0 counts as unset and gets the measured stage. This comes after the copy, so it
    // marks the sheet as changed and is undone by Discard.
    if (header.StartWsls[flow] == 0) header.StartWsls[flow] = levels.CalibrationStage(flow);
  }
  LayOut(levels);
  AddCommands(levels);
  levels.Sheet.Changed = header != on_entry;
  levels.Sheet.Save = [&] { return SaveDataFile(app.Ui, app.Data); };
  levels.Sheet.Discard = [&] { header = on_entry; };
  RunWorksheet(app.Ui, levels.Sheet);
}

}  // namespace vardune::models::vdkwsp
