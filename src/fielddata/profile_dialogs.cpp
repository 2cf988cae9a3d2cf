/*
 * Runs the dialogues that edit a cross-section draft: its general information, the match of water
 * levels and stages, a shift of the whole section and the recalculation of elevations. They write
 * straight into the draft and set Changed on its sheet, which the save question relies on later.
 * Point elevations can depend on the height of instrument, the formula and the water levels, so
 * the dialogues that alter these go on to RecalculateAllPoints, which asks before it acts.
 */
#include "fielddata/profile_dialogs.h"

#include <array>
#include <tuple>
#include <vector>

#include "fielddata/lib/bed_elevations.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/field_editor.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/screen.h"

namespace vardune::fielddata {
namespace {

// The steps of the information editor; the water levels take one each.
enum Step { kName, kInstrument, kFormula, kFirstLevel };

// One past the last step, which is also how the editor is told to end: the levels of the five sets
// are steps 3 to 7, and 8 stops the loop.
constexpr int kStepCount = kFirstLevel + kSetCount;
// The columns one level takes in the line of DrawInformationEditor: 7 for "WSL#1: ", 8 for the
// mask and 1 blank. A change to that text or mask must be matched here, or the input fields miss
// the printed values.
constexpr int kLevelFieldPitch = 16;
constexpr char kLevelMask[] = "#####.##";

BoxColors EditorColors(const SectionDraft& draft) {
  return {draft.Colors().TitleColor, draft.Colors().ListFrameColor};
}

void DrawInformationEditor(SectionDraft& draft) {
  DrawWorksheet(draft.App.Ui, draft.Sheet);
  ClearRect(FullRows(24, 25), draft.Colors().StatusLineColor);
  std::string levels;
  for (int set = 0; set < kSetCount; ++set) {
    levels += "WSL#" + IntToText(set + 1) + ": " +
              FormatField(draft.Section.SetWsl[set], kLevelMask) + " ";
  }
  FastPrint(levels, 4, 1, draft.Colors().TitleColor);
  ShowTextBox("Please enter/edit information for the Cross-section. Hit <ESC> when done.", 9, 40,
              EditorColors(draft));
}

template <typename Value>
KeyCode EditInPlace(SectionDraft& draft, const Field& field, Value& value) {
  const auto entry = EditField(field, value);
  // The value is taken whichever key ended the entry, Esc included. Changed is only ever added to,
  // so an untouched field does not wipe out an earlier change.
  value = entry.Value;
  draft.Sheet.Changed |= entry.Changed;
  return entry.Key;
}

// A formula that was chosen comes back as Enter.
KeyCode ChooseFormula(SectionDraft& draft) {
  int& formula = draft.Section.ElevationFormula;
  std::string text =
      "ELEVATION CORRECTION FORMULA (Current is " + IntToText(formula) + ") \xFE\xFE";
  for (int option = kAsEntered; option <= kHighestWsl; ++option) {
    text += "   <" + IntToText(option) + ">..." + std::string(ElevationFormulaText(option)) +
            kLineBreak;
  }
  text += kLineBreak + std::string("Choose...(1 to 6, or <ENTER> for no change)");
  const KeyCode pressed = MessageBox(text, 4, 70, EditorColors(draft));
  const int chosen = pressed - '0';
  // A key that is no listed digit goes back as it came, so Esc and the arrows still steer the
  // editor from this step.
  if (chosen < kAsEntered || chosen > kHighestWsl) return pressed;
  // Choosing the current formula again is no change, but still moves on.
  draft.Sheet.Changed |= chosen != formula;
  formula = chosen;
  return key::kEnter;
}

KeyCode RunStep(SectionDraft& draft, int step) {
  CrossSectionRecord& section = draft.Section;
  if (step == kName)
    return EditInPlace(draft, {1, 51, TextPicture(kNameLength)}, section.SectionName);
  if (step == kInstrument) {
    return EditInPlace(draft, {2, 30, kLevelMask}, section.HeightOfInstrument);
  }
  if (step == kFormula) return ChooseFormula(draft);
  const int set = step - kFirstLevel;
  // The figure follows the 7 columns of its label, so set 1 is edited at column 8 and set 3 at
  // column 40.
  return EditInPlace(draft, {4, kLevelFieldPitch * set + 8, kLevelMask}, section.SetWsl[set]);
}

// Returning the same step opens the same field again. Enter, Down or PgDn on the last level gives
// kStepCount and so ends the editor, as Esc does from any step. The formula stops Down, PgDn and
// PgUp, but Enter and Up pass it.
int NextStep(const Ui& ui, int step, KeyCode pressed) {
  switch (pressed) {
    case key::kEsc:
      return kStepCount;
    case key::kEnter:
      return step + 1;
    case key::kDown:
      return step == kFormula ? step : step + 1;
    case key::kPgDn:
      return step >= kFirstLevel ? step + 1 : step;
    case key::kUp:
      return step == kName ? step : step - 1;
    case key::kPgUp:
      return step == kName || step == kFormula ? step : step - 1;
    case key::kF1:
      if (step != kName) ui.ShowFieldHelp(step == kInstrument ? 421 : step == kFormula ? 424 : 423);
      return step;
    default:
      return step;
  }
}

std::string MismatchText(const SectionDraft& draft) {
  const CrossSectionRecord& section = draft.Section;
  std::string text =
      "   Your WSL's (for calculating Y-elevations in Bottom Profile) do not equal your "
      "Calibration Stages at XS #" +
      NumberText(draft.Walk.Number) + " (" + TrimText(section.SectionName) +
      ") \xFE\xFE SET      WSL       CALSTAGE\xFE";
  for (int set = 0; set < kSetCount; ++set) {
    // A set with neither level is not in use and would only lengthen the list.
    if (section.SetWsl[set] == 0 && section.CalStage[set] == 0) continue;
    text += FormatPicture("####", {set + 1}) + FormatField(section.SetWsl[set], "#######.###") +
            FormatField(section.CalStage[set], "########.###") + kLineBreak;
  }
  return text +
         "\xFEYou may...\xFE    <1>...Change WSLs to equal CalStages\xFE    <2>...Change CalStages "
         "to equal WSLs\xFE  <ESC or ENTER>...no change";
}

// The changes across and up; both 0 after Esc.
std::array<float, 2> AskShift(const Ui& ui) {
  const ScreenKeeper keeper;
  ShowTextBox(
      " You may shift the entire cross-section left/right and/or up/down by entering an X-change "
      "or Y-change, respectively. Enter a negative number in X-change to shift left and a negative "
      "number in Y-change to shift down. Please note that a Y-change value *only* changes the "
      "Elevation column. If you are *calculating* the Y-elevation, your Y-change may not occur at "
      "all points. (To change these you will have to agree to change WSLs, H.I. and Stages.)",
      12, 64);
  ClearStatusLines(ui);
  FastPrint("Enter X-Change:", 24, 2, ui.Colors.InfoFrameColor);
  FastPrint("Enter Y-Change:", 24, 42, ui.Colors.InfoFrameColor);
  std::array<float, 2> shift{};
  // Index 0 is the X-change at column 18 and index 1 the Y-change at column 58. Enter or Down
  // moves on and, after the second, ends the loop; Up or PgUp goes back to the first; other keys
  // open the same field again.
  for (int index = 0; index < Count(shift);) {
    const auto entry = EditField({24, 18 + 40 * index, "######.##"}, shift[index]);
    shift[index] = entry.Value;
    // Drops an X-change already typed as well, and the caller takes two zeros as nothing to do.
    if (entry.Key == key::kEsc) return {};
    if (entry.Key == key::kEnter || entry.Key == key::kDown) ++index;
    if (entry.Key == key::kUp || entry.Key == key::kPgUp) index = 0;
  }
  return shift;
}

}  // namespace

void RecomputePoint(SectionDraft& draft, int point_index) {
  float& elevation = draft.Section.Points[point_index].Elevation;
  // Where the formula or the readings yield no elevation, the present one stays, and the
  // comparison below then marks no change.
  const float derived =
      ElevationFromReadings(draft.Section, draft.Raw[point_index]).value_or(elevation);
  draft.Sheet.Changed |= derived != elevation;
  elevation = derived;
}

void RecalculateAllPoints(SectionDraft& draft) {
  const Ui& ui = draft.App.Ui;
  // Nothing is derived when elevations are kept as entered, so the user is told why they stay as
  // they are.
  if (draft.Section.ElevationFormula <= kAsEntered) {
    MessageBox(
        "  Your Elevation Formula says to leave ELEV (y) as entered.  If you have changed H.I. or "
        "WSLs only your Rod/Depth Elevations will be changed.",
        8, 50, InfoColors(ui));
    return;
  }
  const Notice question{
      " ALL Bottom Profile ELEVATIONS will be re-calculated. Are you sure you want to proceed, "
      "<Y>es or <N>o? ",
      8, 60, Tone{100, 2}};
  if (AskNotice(ui, question) != Answer::kYes) return;
  for (int point = 0; point < draft.Section.PointCount(); ++point) RecomputePoint(draft, point);
}

void CheckWslsMatchStages(SectionDraft& draft) {
  CrossSectionRecord& section = draft.Section;
  // A key other than those offered changes nothing and brings the question back.
  while (section.SetWsl != section.CalStage) {
    const KeyCode pressed = MessageBox(MismatchText(draft), 5, 66, InfoColors(draft.App.Ui));
    if (pressed == key::kEnter || pressed == key::kEsc) return;
    if (pressed == '1') section.SetWsl = section.CalStage;
    if (pressed == '2') section.CalStage = section.SetWsl;
    // The two are equal only after one was copied to the other, so a stray key does not mark the
    // sheet as changed.
    draft.Sheet.Changed |= section.SetWsl == section.CalStage;
  }
}

void EditSectionInformation(SectionDraft& draft) {
  const Ui& ui = draft.App.Ui;
  const auto elevation_inputs = [&section = draft.Section] {
    // std::tuple copies the values. With std::tie the earlier snapshot would refer to the draft
    // itself, follow each edit and never differ.
    return std::tuple(section.HeightOfInstrument, section.ElevationFormula, section.SetWsl);
  };
  const auto inputs_before = elevation_inputs();
  for (int step = kName; step < kStepCount;) {
    DrawInformationEditor(draft);
    step = NextStep(ui, step, RunStep(draft, step));
  }
  // Compares the values and not the Changed flag, so a new name, or a level typed and then put
  // back, does not lead to a recalculation.
  const bool recalculation_needed = elevation_inputs() != inputs_before;
  DrawWorksheet(ui, draft.Sheet);
  CheckWslsMatchStages(draft);
  DrawWorksheet(ui, draft.Sheet);
  if (recalculation_needed) RecalculateAllPoints(draft);
  DrawWorksheet(ui, draft.Sheet);
  SettleChanges(ui, draft.Sheet);
}

namespace {

// A level at or below 0 is read as no water, so a shift that takes one there says so.
void TellOfLevelsWithoutWater(const Ui& ui, const CrossSectionRecord& before,
                              const CrossSectionRecord& after) {
  std::vector<int> sets;
  for (int set = 0; set < kSetCount; ++set) {
    const auto dried = [&](const SetValues CrossSectionRecord::*levels) {
      // Only a level that was above 0 before counts: one going from 2.50 to -0.50 is reported, one
      // that was already 0 is not. The pointer to member lets the same test serve water levels and
      // stages.
      return (before.*levels)[set] > 0 && (after.*levels)[set] <= 0;
    };
    if (dried(&CrossSectionRecord::SetWsl) || dried(&CrossSectionRecord::CalStage)) {
      sets.push_back(set + 1);
    }
  }
  if (sets.empty()) return;
  MessageBox("   The shift puts the WSL or Calibration Stage of set" + NumberListText(sets) +
                 " at or below 0, which every program reads as no water. Shift back by the same "
                 "amount and choose a datum below the bed.",
             8, 56, InfoColors(ui));
}

}  // namespace

void ShiftWholeSection(SectionDraft& draft) {
  const Ui& ui = draft.App.Ui;
  const auto [across, up] = AskShift(ui);
  if (across == 0 && up == 0) return;
  const Answer with_levels =
      up == 0 ? Answer::kNo
              : YesNoBox(
                    "   Change *ALL* elevation information, <Y>es or <N>o? \xFE   If you answer "
                    "yes you will change H.I.'s, WSLs, Stages and SZF. If you answer no you will "
                    "only change direct elevations and SZF.",
                    8, 56, InfoColors(ui));
  // Still before the first change to the draft, so cancelling has nothing to undo.
  if (with_levels == Answer::kCancel) return;
  // Kept so that the levels can be compared once the shift has overwritten them.
  const CrossSectionRecord before = draft.Section;
  ShiftSection(draft.Section, across, up, with_levels == Answer::kYes);
  draft.Sheet.Changed = true;
  DrawWorksheet(ui, draft.Sheet);
  TellOfLevelsWithoutWater(ui, before, draft.Section);
  // Points whose elevation is derived from readings may lose the Y-change here if the user agrees,
  // as the text of AskShift warns.
  RecalculateAllPoints(draft);
}

}  // namespace vardune::fielddata
