/*
 * Ties each menu entry to the command it runs and keeps the level table in step with the study
 * when a file is loaded, renamed or cleared. BuildMenus assembles the bar from one function per
 * menu; the entries hold references to the program's state and read it when they are chosen, not
 * when the bar is built. Commands that work on a study are wrapped in NeedsFile, which hands them
 * the same Morlex object. After an action, the bar's AfterAction hook calls SaveIfChanged.
 */
#include "hydraulics/menus.h"

#include "fielddata/files/file_operations.h"
#include "hydraulics/editors/level_saving.h"
#include "hydraulics/level_commands.h"
#include "hydraulics/lib/wsl_file.h"
#include "hydraulics/model_programs.h"
#include "hydraulics/reach_sheet/reach_worksheet.h"
#include "hydraulics/reports.h"
#include "hydraulics/roughness_worksheet.h"
#include "hydraulics/tape_export.h"
#include "hydraulics/velocity_setup_table.h"
#include "hydraulics/wsl_method_worksheet.h"
#include "hydraulics/wsl_worksheet.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/shell/configuration.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/viewer.h"

namespace vardune::hydraulics {
namespace {

// The table is replaced only after the data file has loaded. When no path is given or the load
// fails, the table in hand stays with the study it belongs to.
void LoadStudy(Morlex& app) {
  const std::optional<std::string> path = AskDataFile(app.Ui, " Loading .VDK data file: ");
  if (path && LoadDataFile(app.Ui, app.Data, *path)) {
    app.Table = ReadWslFileAndTell(app.Ui, app.Data).Table;
  }
}

// The WSL file is written from the table in memory, and only once the data file has been saved
// under its new name. If this second step fails, the user is told, and the new data file remains.
void RenameStudy(Morlex& app) {
  if (!fielddata::SaveToNewDataFile(app.Ui, app.Data)) return;
  if (!WriteWslFile(app.Data, app.Table)) ShowWslSavingError(app.Ui, app.Data);
}

void ClearStudy(Morlex& app) {
  // The levels go only if the study went; a table left behind would be taken for the levels of the
  // next study.
  if (ClearFileFromMemory(app.Ui, app.Data)) app.Table = {};
}

// Adds the check for cross-sections to the one for a file, and gives the editor the one-argument
// form that NeedsFile takes.
void EditReach(Morlex& app) {
  if (RequireSections(app)) EditReachInformation(app.Ui, app.Data);
}

Menu FileMenu(Morlex& app) {
  return {"File  ",
          {
              {"Load VDK data file", AfterSaving(app.Ui, app.Data, [&] { LoadStudy(app); })},
              {"Save to new VDK file", NeedsFile(app, RenameStudy)},
              kSeparator,
              {"Clear VDK file", [&] { ClearStudy(app); }},
              kSeparator,
              {"View ASCII text file", [&] { ViewTextFileDialog(app.Ui); }},
          }};
}

Menu EditMenu(Morlex& app) {
  return {"Edit  ",
          {
              {"Calibration Flows", NeedsFile(app, EditFlows)},
              kSeparator,
              {"Stage/Discharge/SZF", NeedsFile(app, EditStages)},
              {"Weight/Distance/Slope", NeedsFile(app, EditReach)},
          }};
}

// The place of the first three calibration entries is also written down as numbers in
// model_programs.cpp, as kRegressionEntry, kConveyanceEntry and kBackwaterEntry. Moving an entry
// here without changing those would reopen the menu at the wrong place. Direct Entry and WSL
// Worksheet open the same worksheet.
Menu WslMenu(Morlex& app) {
  return {"WSLs  ",
          {
              SubMenu("Calibrate WSLs",
                      {
                          {"Log-log regression (IFG4)", NeedsFile(app, StartRegression)},
                          {"Channel Conveyance (MANSQ)", NeedsFile(app, StartConveyance)},
                          {"Step-backwater (WSP)", NeedsFile(app, StartBackwater)},
                          {"Direct Entry", NeedsFile(app, EditWslWorksheet)},
                      }),
              kSeparator,
              {"Select WSL Methods", NeedsFile(app, ChooseWslMethods)},
              {"WSL Worksheet", NeedsFile(app, EditWslWorksheet)},
              {"View WSLs", NeedsFile(app, WriteWslTable)},
              {"Reset all WSLs", NeedsFile(app, EraseAllWsls)},
          }};
}

Menu VelocityMenu(Morlex& app) {
  return {"VELs  ",
          {
              SubMenu("Calibrate Vels",
                      {
                          {"Parameters", NeedsFile(app, EditVelocitySetupTable)},
                          {"Roughness worksheet", NeedsFile(app, EditRoughnessWorksheet)},
                      }),
              {"View Vels", NeedsFile(app, WriteVelocityTable)},
              {"Display VAF table", NeedsFile(app, WriteVafTable)},
          }};
}

Menu PlotMenu(Morlex& app) {
  // The number must equal the entry's position in this menu, counted from 1, because StartPlot
  // also hands it over as the position to come back to. The inner lambda copies it, since the
  // parameter is gone by the time the entry is chosen.
  const auto plot = [&](int item) {
    return NeedsFile(app, [item](Morlex& morlex) { StartPlot(morlex, item); });
  };
  return {"Plot  ",
          {
              {"Rating Curve (WSLs vs. Flow)", plot(1)},
              {"Long Profile WSLs", plot(2)},
              {"1 Calibration Flow WSL", plot(3)},
              {"Cross-section WSLs and Vels", plot(4)},
              {"VAFs vs. Flows", plot(5)},
          }};
}

Menu ReportMenu(Morlex& app) {
  // The kind is captured by value for the same reason as the item number in PlotMenu: the entry
  // outlives this call.
  const auto report = [&](HydraulicReport kind) {
    return NeedsFile(app, [kind](Morlex& morlex) { WriteHydraulicReports(morlex, kind); });
  };
  return {"Report",
          {
              {"Calibration hydraulics", report(HydraulicReport::kCalibrationSets)},
              {"WSL/Flow hydraulics", report(HydraulicReport::kCalibrationFlows)},
              {"Summary", report(HydraulicReport::kSummary)},
              kSeparator,
              {"Export Tape3/Tape4 files", NeedsFile(app, ExportTape3Tape4)},
          }};
}

// The units saved to the configuration are those in the header of the study in memory at the
// moment the entry is chosen, so they follow whichever study was loaded last.
Menu SetupMenu(Morlex& app) {
  return {
      "Setup ",
      {
          {"Data path", [&] { ChangeDataPath(app.Ui, app.Data, AllowCreatePath::kNo); }},
          kSeparator,
          ColorSchemeEntry(app.Ui),
          kSeparator,
          {"Save to VARDUNE.CFG", [&] { WriteConfig(app.Ui, app.Data.Study.Header.UnitsFlag); }},
      }};
}

Menu HelpMenu(const Ui& ui) {
  // This runs while the menu is being built, so the reference it captures is not kept by the
  // lambda itself.
  const auto topic = [&](const char* name) { return HelpTopic(ui, "MORLEX.HLP", name); };
  return {"Help  ",
          {
              {"General", topic("General")},
              SubMenu("Menus", {{"File", topic("FileMenu")},
                                {"Edit", topic("EditMenu")},
                                {"WSLs", topic("WSLMenu")},
                                {"VELs", topic("VELMenu")},
                                {"Plot", topic("PlotMenu")},
                                {"Report", topic("ReportMenu")}}),
              {"Process", topic("ProcessOutline")},
          }};
}

}  // namespace

// The order of Menus is fixed by the position numbers in model_programs.cpp, which count from 0:
// WSLs must stay at 2 and Plot at 4. A menu inserted before them shifts both numbers.
MenuBar BuildMenus(Morlex& app) {
  return {.Title = "MORLEX - Hydraulic Calibrations and Calculations",
          .Menus = {FileMenu(app), EditMenu(app), WslMenu(app), VelocityMenu(app), PlotMenu(app),
                    ReportMenu(app), SetupMenu(app), HelpMenu(app.Ui), ExitMenu(app.Ui, app.Data)},
          .FirstColumn = 2,
          .Keys = {.Hint = {" Hit <ESC> or <ALT-menuletter> to access Menu. Hit key... ", 9, 40,
                            Tone{100, 2}, NoticeStyle::kInfo}},
          .DrawPanel = [&] { DrawStudyPanel(app.Ui, app.Data, {.PathColumn = 2}); },
          .AfterAction = [&] { SaveIfChanged(app.Ui, app.Data); }};
}

}  // namespace vardune::hydraulics
