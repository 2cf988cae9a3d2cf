/*
 * Carries out the menu commands that change flows or stages, or erase the levels. Each one asks or
 * warns first where levels are at stake, then leaves the change to an editor or to a working copy
 * that is saved as a whole. EditFlows works out beforehand what a save will erase, because the
 * message has to be ready before the editor changes the study.
 */
#include "hydraulics/level_commands.h"

#include "hydraulics/editors/flows_editor.h"
#include "hydraulics/editors/stage_editor.h"
#include "hydraulics/lib/calibration_flows.h"
#include "hydraulics/lib/wsl_resets.h"

namespace vardune::hydraulics {
namespace {

// In these texts \xFE begins a new line. It ends its literal each time because a hex escape takes
// in every hex digit that follows it.
constexpr char kFlowsHelp[] =
    "   Enter Calibration Flows your file. These will also become the default Simulation Flows in "
    "PELDOR.\xFE"
    "   If you plan to use the Channel Conveyance or Step-Backwater WSL calculation methods, you "
    "will not be allowed to edit the Calibration/Simulation Flows without re-calibrating the "
    "models.\xFE"
    "   If you plan to use any of the regression WSL calculation methods, you can change "
    "Calibration/Simulation Flows at any time.\xFE"
    "   If you have Calibration Stages and Given Flows these will be the beginning defaults, plus "
    ".4 * minimum Given Flow and 2.5 * maximum Given Flow.";

constexpr char kLevelsAtRisk[] =
    "   WARNING: You have Direct Entry, Channel Conveyance or Step-backwater WSLs. \xFE"
    "   Calibration Flows and WSLs must match in order. If you change Calibration Flows you will "
    "have to discard your WSLs and re-enter or re-calculate them to match your new Calibration "
    "Flows.";

constexpr char kModelsReset[] =
    "   Please note that WSLs and Regression coefficients have been reset for Channel Conveyance "
    "and Step-Backwater Models, if any.\xFE"
    "   You will have to re-calibrate these models to process changes in Calibration Flows. \xFE";

constexpr char kRatingsErased[] =
    "   The Log/Log regression coefficients have been erased as well, since no cross-section took "
    "its WSLs from them. Run the Log-log regression (Calibrate WSLs) to calculate them again.";

constexpr char kEraseAllQuestion[] =
    "   You may erase ALL WSLs, including regression coefficients with this function. \xFE"
    "   If you wish to erase only your modelled WSLs or your Direct Entry WSLs you may do so in "
    "the Select WSL Methods or WSL Worksheet routines. \xFE"
    "   Erasing all regression coefficients and WSLs cannot be undone. Are you sure you want to "
    "erase ALL regression coefficients and modelled WSLs, <Y>es or <N>o?";

}  // namespace

void EditFlows(Morlex& app) {
  // With FallbackFlow set, a study without Given Flows still opens the editor, with the single
  // flow 1.
  FlowsEditorStyle style{
      .Title = "Calibration Flow Entry",
      .Instruction = "   Enter the Calibration Flows to use.",
      .CountLabel = " Number of QARD Flows = ",
      .Mask = "########.##",
      .OnlyEntry = OnlyEntry::kZeroed,
      .LastZero = LastZero::kRemoved,
      .Help = {kFlowsHelp, 8, 68, {}, NoticeStyle::kInfo},
      .NoDefaults = {"   Unable to set any default Calibration Flows. You need calibration Stages "
                     "and Given Flows. Hit key...",
                     11, 60, Tone{200, 2}},
      .FallbackFlow = 1,
      .Saved = {kModelsReset, 8, 60, {}, NoticeStyle::kInfo}};
  // Levels from log-log ratings alone need no warning: AdoptCalibrationFlows settles them again
  // for the new flows. With levels of another kind present it leaves the whole table empty, which
  // the added sentence tells.
  if (ScanSettledLevels(app.Data.Study).Other) {
    ShowNotice(app.Ui, {kLevelsAtRisk, 8, 60, Tone{200, 2}});
    style.Saved.Text += "   Also, the WSL table has been erased.";
  }
  if (NewFlowsEraseRatings(app.Data.Study)) {
    // kModelsReset already ends with a line break, but the sentence about the WSL table does not.
    // The test adds a break only in the second case, so no blank line appears.
    if (!style.Saved.Text.ends_with('\xFE')) style.Saved.Text += '\xFE';
    style.Saved.Text += kRatingsErased;
  }
  EditCalibrationFlows(app.Ui, app.Data, app.Table, style);
}

void EditStages(Morlex& app) {
  // The order matters: the worksheet opens only when RequireSections agrees, and the box follows
  // only when the worksheet's edits were saved.
  if (!RequireSections(app) || !EditStagesAndResetModels(app.Ui, app.Data, app.Table)) return;
  TellModelsReset(app.Ui);
}

void EraseAllWsls(Morlex& app) {
  // Any answer other than yes leaves everything as it is.
  if (AskNotice(app.Ui, {kEraseAllQuestion, 6, 67}) != Answer::kYes) return;
  // ResetAllWsls works on the copy; the program's own study and table are not touched here before
  // app.Save gets the result.
  EditedLevels edited = app.WorkingCopy();
  ResetAllWsls(edited.Study, edited.Table);
  app.Save(edited);
}

}  // namespace vardune::hydraulics
