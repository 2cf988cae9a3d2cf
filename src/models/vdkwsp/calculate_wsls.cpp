/*
 * Runs one backwater profile per calibration flow and shows each outcome as it is ready, then
 * stores the levels, saves them, fits them and saves again. A run stopped with Esc goes no further
 * than the cancel message, so none of its levels are stored. The report file is chosen before the
 * run but written last, and only when StoreAndFit reports both saves done.
 */
#include "models/vdkwsp/calculate_wsls.h"

#include <functional>

#include "hydraulics/editors/level_saving.h"
#include "hydraulics/lib/levels.h"
#include "models/lib/backwater_reports.h"
#include "models/lib/backwater_run.h"
#include "models/lib/level_fits.h"
#include "models/vdkwsp/report_files.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/data_file_screens.h"

namespace vardune::models::vdkwsp {
namespace {

void ShowProfileOutcome(const ModelApp& app, const Profile& profile) {
  const ColorRoles& colors = app.Ui.Colors;
  ConsoleWrite("Flow: " + TrimLeft(FormatField(profile.Flow, "#######.##")), colors.FieldColor);
  if (profile.Status == BackwaterStatusCode::kOk) {
    ConsoleLine(" OK", colors.FieldColor);
  } else {
    ConsoleLine(RunFailureText(profile), colors.AccentColor3);
  }
  for (const std::string& line : AboveTopLines(app.Data.Study, profile)) {
    ConsoleLine(line, colors.AccentColor3);
  }
  for (const int number : SectionsBelowSzf(app.Data.Study, profile)) {
    const std::string name = TrimText(app.Data.Study.Section(number).SectionName);
    ConsoleLine(
        "XS: " + (name.empty() ? NumberText(number) : name) + " --- WSL < SZF. Setting to SZF",
        colors.FieldColor);
  }
}

std::optional<std::vector<Profile>> ComputeAllProfiles(const ModelApp& app) {
  ClearScreen();
  ConsoleLine("Calculating Step-Backwater WSLs for Calibration Flows");
  ConsoleLine();
  // Drops keys typed ahead, as an Esc still waiting would be picked up by EscapePressed after the
  // first flow and stop the run.
  FlushKeyboard();
  const Study& study = app.Data.Study;
  return ComputeProfilesForFlows(study, AllFlowIndices(study.Header), [&](const Profile& profile) {
    ShowProfileOutcome(app, profile);
    return !EscapePressed();
  });
}

bool StoreAndFit(ModelApp& app, std::span<const Profile> profiles) {
  hydraulics::EditedLevels results{app.Data.Study, app.Levels};
  StoreBackwaterLevels(results.Study, results.Table, profiles);
  hydraulics::SettleLevels(results.Study, results.Table, hydraulics::kBackwaterMethods);
  if (!SaveEditedLevels(app.Ui, app.Data, app.Levels, results)) return false;
  ConsoleLine();
  ConsoleLine("Hit any key to continue...", app.Ui.Colors.FieldColor);
  ReadKeyCode();
  // The fit works on app.Data and app.Levels, not on results, so it has to wait until
  // SaveEditedLevels has taken the new levels over.
  RegressBackwaterWsls(app.Data.Study, app.Levels,
                       std::bind_front(GoOnAfterFitFailure, std::cref(app.Ui)));
  // The fit has just worked on this study and table, so the levels are settled a second time
  // before the last save.
  hydraulics::SettleLevels(app.Data.Study, app.Levels, hydraulics::kBackwaterMethods);
  return SaveDataFile(app.Ui, app.Data);
}

}  // namespace

void CalculateBackwaterWsls(ModelApp& app) {
  const Ui& ui = app.Ui;
  ClearScreen();
  HideCursor();
  ConsoleLine("Step-Backwater WSLs");
  if (app.Data.Study.Header.CalibrationFlowCount == 0) {
    ShowNotice(ui, {" You must run Reach Manning worksheet first. Hit key...", 8});
    return;
  }
  const Answer wants_report = AskNotice(
      ui,
      {"Would you like a Calculation Report File, <Y>es or <N>o?", 8, 0, {}, NoticeStyle::kInfo});
  // Esc here or at the file name gives up the whole run, while N only leaves the report empty.
  if (wants_report == Answer::kCancel) return;
  std::optional<std::string> report;
  if (wants_report == Answer::kYes) {
    report = ChooseBackwaterReport(ui, "SB-RPT.TXT", " Report file: ");
    if (!report) return;
  }

  const std::optional<std::vector<Profile>> profiles = ComputeAllProfiles(app);
  if (!profiles) return ShowRunCancelled();
  // StoreAndFit stands first so that it runs even when no report is wanted; with the operands
  // swapped, an empty report would skip the storing too.
  if (StoreAndFit(app, *profiles) && report) {
    PublishBackwaterReport(ui, *report, CalculationReport(app.Data, *report, *profiles));
  }
}

}  // namespace vardune::models::vdkwsp
