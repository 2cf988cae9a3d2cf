/*
 * Edits the simulation flows of a job in a list, or refuses when a cross-section has levels at its
 * calibration flows only. The list works on a copy, and app.Job gets the flows only after a check
 * for repeated ones. The refusal can still put the calibration flows back. Both ways call
 * AskSaveJobChanges after changing the job.
 */
#include "habitat/flows_worksheet.h"

#include <algorithm>

#include "habitat/job_saving.h"
#include "habitat/lib/habitat_hydraulics.h"
#include "hydraulics/lib/calibration_flows.h"
#include "toolkit/data/report_head.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/number_list.h"

namespace vardune::habitat {
namespace {

void DrawTitle(const Ui& ui) {
  ClearRect({}, ui.Colors.TitleColor);
  FastPrint("Simulation Flow Entry:", 1, 1, ui.Colors.ListFrameColor);
  FastPrint(PageRule(), 2, 1, ui.Colors.TitleColor);
}

void DrawAroundList(const Ui& ui, int count) {
  DrawTitle(ui);
  FastPrint("   Enter the flows to use. You may enter up to 20 flows.", 3, 1, ui.Colors.TitleColor);
  FastPrint(" Number of QARD Flows = " + IntToText(count) + (count < kMaxFlows ? "  " : " "), 24, 1,
            ui.Colors.LauncherBarColor);
  FastPrint(" <ALT-R> Restore .VDK defaults   <F1> Help   <ESC> when done ", 25, 1,
            ui.Colors.StatusLineColor);
}

void RefuseOtherFlows(HabitatApp& app, const std::vector<float>& calibration_flows) {
  DrawTitle(app.Ui);
  // The vectors are compared exactly, in length, order and value: 10, 20, 30 against 10, 20, 40
  // brings the offer. After Yes the explanation below is skipped; after any other answer, or when
  // the flows agree, it is shown.
  if (app.Job.SimulationFlows != calibration_flows) {
    const Notice offer{
        "   The Simulation Flows of this job are no longer the Calibration Flows of "
        "the data file, but one or more cross-sections has WSLs at those flows only."
        "\xFE   Restore the Calibration Flows, <Y>es or <N>o?",
        8, 68};
    if (AskNotice(app.Ui, offer) == Answer::kYes) {
      app.Job.SimulationFlows = calibration_flows;
      AskSaveJobChanges(app);
      return;
    }
  }
  ShowNotice(
      app.Ui,
      {"   Your data file indicates you are using Channel Conveyance, Step-Backwater or Direct "
       "Entry WSLs for one or more cross-sections. You *cannot* change Simulation Flows with these "
       "methods. You must use the Calibration Flows you set and processed in MORLEX. If you wish "
       "to change Simulation Flows you must either use a Regression WSL method (Channel Conveyance "
       "Regression, Step-Backwater Regression, or Log/Log Regression) or re-process Channel "
       "Conveyance/Step-backwater with new Calibration Flows in MORLEX.\xFE   Hit key to return to "
       "Main Menu...",
       8, 68});
}

}  // namespace

void EditSimulationFlows(HabitatApp& app) {
  const Study& study = app.Data.Study;
  const std::vector<float> calibration_flows = hydraulics::CalibrationFlowList(study.Header);
  // One such cross-section is enough to close the list for the whole study.
  if (std::ranges::any_of(study.Sections, AnswersByFlowNumber, &CrossSectionRecord::WslMethod)) {
    return RefuseOtherFlows(app, calibration_flows);
  }

  NumberList list{.Values = PositiveAscending(app.Job.SimulationFlows),
                  .Limit = kMaxFlows,
                  .Mask = "########.##",
                  .VisibleRows = 15};
  list.Draw = [&] { DrawAroundList(app.Ui, Count(list.Values)); };
  list.Commands[key::kF1] = [&] {
    MessageBox("   You are entering Simulation Flows.", 4, 60, InfoColors(app.Ui));
  };
  // The cursor goes back to the start because the restored list may be shorter than the one on
  // screen. Changed is set by hand, since otherwise the loop below could return without storing
  // the restored flows.
  list.Commands[key::Alt('R')] = [&] {
    list.Values = PositiveAscending(calibration_flows);
    list.Cursor = {};
    list.Changed = true;
  };
  // Two things end the loop: a list without changes, and an AskSaveJobChanges that returns true. A
  // list such as 10, 20, 20 brings a notice and opens again with its values as typed, while the
  // job still has its old flows.
  while (true) {
    EditNumberList(app.Ui, list);
    if (!list.Changed) return;
    // Each flow would be run, and reported, twice.
    if (const auto repeated = hydraulics::FindRepeatedFlow(list.Values)) {
      ShowNotice(app.Ui,
                 {hydraulics::RepeatedFlowText(*repeated, "Simulation Flow") + " Hit key...", 10,
                  60, Tone{200, 2}});
      continue;
    }
    // Assigns from right to left, so the list and the job hold the same flows if the list has to
    // open again.
    app.Job.SimulationFlows = list.Values = PositiveAscending(list.Values);
    if (AskSaveJobChanges(app)) return;
  }
}

}  // namespace vardune::habitat
