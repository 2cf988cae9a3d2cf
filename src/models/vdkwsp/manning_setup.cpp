/*
 * Draws the settings above the Manning worksheet and asks for them in turn: method, then flow and
 * level set, then range. Answers go straight into the study header, and the caller's redraw shows
 * them between the questions. Esc at the method skips the other questions, Esc at the list keeps
 * the present pair, and Esc at either end of the range takes the whole reach. In each case the
 * starting section is prepared before control goes back to the worksheet.
 */
#include "models/vdkwsp/manning_setup.h"

#include <algorithm>
#include <optional>

#include "models/lib/calibration_levels.h"
#include "models/lib/reach_manning.h"
#include "models/vdkwsp/help.h"
#include "toolkit/lowlevel/pick_lists.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/field_editor.h"

namespace vardune::models::vdkwsp {
namespace {

// Shared by the drawing and the entry of the range, so that the entry field opens exactly over the
// number shown.
constexpr int kStartRow = 5;
constexpr int kEndRow = 6;
constexpr int kRangeColumn = 14;

constexpr SetNames kPanelNames = {"Cal Stage", "Log/log Regression", "Channel Conveyance",
                                  "Chan Conv Regress", "Direct Entry"};
// Same order as kPanelNames, as both are looked up by the same set. The names are padded to 19
// characters to keep the list items equally wide.
constexpr SetNames kListNames = {"Cal Stages         ", "Log/Log Regression ",
                                 "Channel Conveyance ", "Chan Conv. Regress ",
                                 "Direct Entry       "};

// False on Esc.
bool ChooseManningMethod(ModelApp& app) {
  const Notice question{
      "<A>t cross-sections      \xFE<B>etween cross-sections ", 3, 26, {}, NoticeStyle::kInfo};
  KeyCode choice = key::kNone;
  while ((choice = key::Upper(ShowNotice(app.Ui, question))) == key::kF1) {
    app.Ui.ShowFieldHelp(topic::kManningMethod);
  }
  HeaderRecord& header = app.Data.Study.Header;
  // A key other than A, B or Esc leaves the method as it was and still goes on to the next
  // question.
  if (choice == 'A') header.ManningMethod = ManningMethod::kAtSections;
  if (choice == 'B') header.ManningMethod = ManningMethod::kBetweenSections;
  return choice != key::kEsc;
}

void ExplainNoUsablePair(const Ui& ui) {
  ShowNotice(
      ui,
      {"   No matching Flow/WSL sets are available for all cross-sections. To calculate Reach "
       "Manning values you must have a Calibration Flow and WSL (from Log/Log Regression, Channel "
       "Conveyance or Direct Entry) for *all* cross-sections. \xFE"
       "   You may still enter Reach Manning values directly (it is advisable to lock them as "
       "well), but do not use Re-Calc <ALT-C>. After you enter Reach Mannings simply leave the "
       "worksheet.\xFE"
       "   If you still wish to calculate Reach Mannings, you will first have to return to MORLEX "
       "and calibrate your Calibration Flows to the Log/log Regression or Channel Conveyance "
       "models, or enter Given Stage/Discharge pairs.",
       3, 68});
}

void ChooseFlowWslSet(ModelApp& app) {
  const Ui& ui = app.Ui;
  HeaderRecord& header = app.Data.Study.Header;
  const std::vector<FlowAndSet> pairs = UsablePairs(app.Data.Study, app.Levels);
  if (pairs.empty()) {
    // Clears the stored pair, so that a choice which is no longer usable does not stay in the
    // header.
    ChoosePair(header, {});
    return ExplainNoUsablePair(ui);
  }
  Lines items;
  int current = 0;
  for (const FlowAndSet pair : pairs) {
    // Taken before the item is added, so the count is the index the item is about to get: with two
    // items in the list, a match on the third pair gives 2. Without a match the list opens on its
    // first row.
    if (pair == ChosenPair(header)) current = Count(items);
    // Flow numbers count from 1 and the array from 0, so flow 3 is read from index 2.
    items.push_back(
        " FLOW:" + FormatField(header.CalibrationFlows[pair.FlowNumber - 1], "#######.##") +
        "   WSL set: " + std::string(NameOfSet(kListNames, pair.Set)));
  }

  const PickListLayout list{.Top = 6,
                            .Left = 20,
                            .Rows = std::min(Count(items), 10),
                            .Color = ui.Colors.TitleColor,
                            .HighlightColor = ui.Colors.LauncherBarColor};
  // The frame lies one cell outside the items. Four pairs fill rows 6 to 9 and the frame takes
  // rows 5 and 10, with the title written over its top edge. The width is measured on the first
  // item alone, which holds only while the items are equally wide.
  DrawBox({list.Top - 1, list.Left - 1, list.Top + list.Rows, list.Left + Count(items[0])},
          BoxStyle::kDouble, ui.Colors.ListFrameColor);
  FastPrint(" Choose a Flow/WSL set to use ", 5, 29, ui.Colors.ListFrameColor);
  KeyCode pressed = key::kNone;
  while ((pressed = PickListColumn(items, list, current)) == key::kF1) {
    ui.ShowFieldHelp(topic::kFlowAndSet);
  }
  // Items and pairs were filled in step, so the row in the list is also the index of the pair.
  if (pressed == key::kEnter) ChoosePair(header, pairs[current]);
}

// A section number from `lowest` up; nothing on Esc.
std::optional<int> AskSectionNumber(const ModelApp& app, int row, int number, int lowest,
                                    const std::string& refusal) {
  const int count = app.Data.Study.CrossSectionCount();
  // The panel prints the number six wide but the field is only three wide. Without the blanks, a
  // 12 printed as four spaces and two digits would leave its digits standing to the right of the
  // field.
  FastPrint(Blanks(6), row, kRangeColumn, app.Ui.Colors.FieldColor);
  while (true) {
    const auto entry =
        EditField({row, kRangeColumn, "###", app.Ui.Colors.FieldColor}, static_cast<float>(number));
    const int typed = NearestInt(entry.Value);
    if (entry.Key == key::kEsc) return std::nullopt;
    if (entry.Key == key::kF1) {
      app.Ui.ShowFieldHelp(topic::kSectionRange);
    } else if (typed >= lowest && typed <= count) {
      // The range check comes after the tests for Esc and F1, so the number in the field does not
      // matter when either key is hit.
      return typed;
    } else {
      // The typed number is not kept: the field opens again with the number it had at first. With
      // 12 cross-sections and a start of 4, the ending field refuses 3 and 13.
      ShowNotice(app.Ui,
                 {"Out of Range: Acceptable values are" + refusal + NumberText(count), row + 1});
    }
  }
}

void ChooseRange(ModelApp& app, const std::function<void()>& redraw) {
  Study& study = app.Data.Study;
  HeaderRecord& header = study.Header;
  const std::optional<int> start = AskSectionNumber(app, kStartRow, header.StartXs, 1, " 1 to:");
  if (!start) return UseWholeReach(study);
  header.StartXs = *start;
  // Raises an end that now lies below the start, so the redraw does not show a reversed range and
  // the next field opens on an acceptable number. A start of 7 with an old end of 5 gives 7 to 7.
  header.EndXs = std::max(header.EndXs, *start);
  redraw();
  const std::optional<int> end =
      AskSectionNumber(app, kEndRow, header.EndXs, *start, NumberText(*start) + " to:");
  // Esc here gives up the start just entered as well.
  if (!end) return UseWholeReach(study);
  header.EndXs = *end;
}

}  // namespace

void DrawManningSetup(const ModelApp& app) {
  const Ui& ui = app.Ui;
  const HeaderRecord& header = app.Data.Study.Header;
  const std::optional<float> flow = ManningCalibrationFlow(header);
  ShowPanelItem(ui, 2, 1, "Manning calculation METHOD: ", 29,
                header.ManningMethod == ManningMethod::kAtSections
                    ? "AT cross-sections (MUST enter Manning at Start XS) "
                    : "BETWEEN cross-sections (Manning at Start XS = zero)");
  ShowPanelItem(ui, 3, 1, "WSL set to Use:", 17, NameOfSet(kPanelNames, header.ManningWslSet));
  ShowPanelItem(ui, 4, 1, "Calibration Flow to Use:", 26,
                flow ? FormatField(*flow, "######.##") : "*none*");
  ShowPanelItem(ui, kStartRow, 1, "Starting XS:", kRangeColumn,
                FormatPicture("######", {header.StartXs}));
  ShowPanelItem(ui, kEndRow, 1, "  Ending XS:", kRangeColumn,
                FormatPicture("######", {header.EndXs}));
}

void EditManningSetup(ModelApp& app, const std::function<void()>& redraw) {
  if (ChooseManningMethod(app)) {
    redraw();
    ChooseFlowWslSet(app);
    redraw();
    ChooseRange(app, redraw);
  }
  // Runs after Esc too. The method and the Starting XS, either of which may just have changed,
  // decide whether that cross-section has a Manning value of its own.
  PrepareStartingSection(app.Data.Study);
}

}  // namespace vardune::models::vdkwsp
