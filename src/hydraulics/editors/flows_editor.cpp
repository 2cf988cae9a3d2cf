/*
 * Lets the user edit the calibration flows as a list of numbers and saves them with the study.
 * EditCalibrationFlows fills a NumberList from the study's header, hangs drawing, remarks,
 * commands and saving on it as lambdas, and then runs the list editor. The study and the WSL table
 * stay untouched until the list's Save succeeds, which works on a copy and goes through
 * AdoptCalibrationFlows and SaveEditedLevels. The wording and some of the behaviour come from the
 * caller's FlowsEditorStyle.
 */
#include "hydraulics/editors/flows_editor.h"

#include "hydraulics/editors/level_saving.h"
#include "hydraulics/lib/calibration_flows.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

// The fixed text takes rows 1 to 5, 24 and 25, which leaves the 18 rows from 6 to 23 for the list.
// A larger VisibleRows in the style has to be checked against that.
void DrawBackground(const Ui& ui, const FlowsEditorStyle& style, int count) {
  const ColorRoles& colors = ui.Colors;
  ClearRect({}, colors.TitleColor);
  FastPrint(style.Title, 1, 1, colors.ListFrameColor);
  FastPrint(Repeat(kRuleCharacter, kScreenColumns), 2, 1, colors.TitleColor);
  FastPrint(style.Instruction, 3, 1, colors.TitleColor);
  FastPrint("   The default flows are your Given Flows, plus .4 * the minimum flow and", 4, 1,
            colors.TitleColor);
  FastPrint("2.5 * maximum flow. You may enter up to 20 flows.", 5, 1, colors.TitleColor);
  FastPrint(style.CountLabel + PadRight(IntToText(count), 3), 24, 1, colors.LauncherBarColor);
  ClearRow(25, colors.StatusLineColor);
  FastPrint(" <ALT-D> Reset Default flows   <F1> Help   <ESC> when done ", 25, 1,
            colors.StatusLineColor);
}

// False when there is nothing to offer.
bool OfferDefaults(const Ui& ui, const Study& study, const FlowsEditorStyle& style,
                   NumberList& list) {
  // The same path serves an empty study and <ALT-D>. Without Given Flows the style's FallbackFlow
  // becomes the whole list; without that too, the list stays as it was.
  std::vector<float> flows = DefaultCalibrationFlows(study);
  if (flows.empty()) {
    ShowNotice(ui, style.NoDefaults);
    if (!style.FallbackFlow) return false;
    flows = {*style.FallbackFlow};
  }
  // The old entries are replaced, not merged, so the cursor goes back to its start: its former row
  // may no longer exist.
  list.Values = flows;
  list.Cursor = {};
  list.Changed = true;
  return true;
}

// The mask is 11 characters wide; the padding in front of a short number would leave a gap in the
// middle of a sentence.
std::string FlowText(float flow) { return TrimLeft(FormatField(flow, "########.##")); }

// Nothing is saved: every table would show the flow twice.
void RefuseRepeatedFlow(const Ui& ui, const RepeatedFlow& repeated) {
  ShowNotice(ui, {RepeatedFlowText(repeated, "Calibration Flow") + " Nothing has been saved.", 10,
                  60, Tone{200, 2}});
}

// The step-backwater calibration flow, when it is no longer one of the flows, goes: say so.
Notice WithClearedCalibrationFlow(Notice saved, std::optional<float> cleared) {
  if (!cleared) return saved;
  saved.Text += std::string(1, kLineBreak) + "   The Step-Backwater Calibration Flow to Use, " +
                FlowText(*cleared) +
                ", is no longer a Calibration Flow, so it has been cleared. Choose another in the "
                "Manning calibration set-up of the Step-Backwater program.";
  return saved;
}

}  // namespace

void EditCalibrationFlows(Ui& ui, CommonDataSet& data, WslTable& table,
                          const FlowsEditorStyle& style) {
  // The lambdas below hold references to this very list and to the arguments. They stay valid
  // because EditNumberList runs before this function returns; a copy of the list would still draw
  // and save the original.
  NumberList list{.Values = PositiveAscending(CalibrationFlowList(data.Study.Header)),
                  .Limit = kMaxFlows,
                  .Mask = style.Mask,
                  .VisibleRows = style.VisibleRows,
                  .OnlyEntry = style.OnlyEntry,
                  .LastZero = style.LastZero};
  list.Draw = [&] { DrawBackground(ui, style, Count(list.Values)); };
  list.Remark = [&](float flow) { return IsGivenFlow(data.Study, flow) ? "Given Flow" : ""; };
  list.Commands[key::kF1] = [&] { ShowNotice(ui, style.Help); };
  list.Commands[key::Alt('D')] = [&] {
    const Notice question{
        " Are you sure you want to reset Flows to GivenFlow Defaults, <Y>es or <N>o? ", 10, 0,
        Tone{100, 2}};
    if (AskNotice(ui, question) == Answer::kYes) OfferDefaults(ui, data.Study, style, list);
  };
  list.Save = [&] {
    // Checked before the working copy is made. Returning false tells the list editor that nothing
    // was saved.
    if (const auto repeated = FindRepeatedFlow(list.Values)) {
      RefuseRepeatedFlow(ui, *repeated);
      return false;
    }
    EditedLevels edited{data.Study, table};
    const std::optional<float> cleared =
        AdoptCalibrationFlows(edited.Study, edited.Table, list.Values);
    if (!SaveEditedLevels(ui, data, table, edited)) return false;
    ShowNotice(ui, WithClearedCalibrationFlow(style.Saved, cleared));
    return true;
  };

  // The background is drawn before the defaults are offered, so that a NoDefaults notice appears
  // over this editor's screen.
  list.Draw();
  if (list.Values.empty() && !OfferDefaults(ui, data.Study, style, list)) return;
  EditNumberList(ui, list);
}

}  // namespace vardune::hydraulics
