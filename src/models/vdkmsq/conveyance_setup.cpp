/*
 * Shows the conveyance settings of the header and changes them through a series of questions. Each
 * question carries the keys it accepts and an action that writes the answer straight into the
 * study, and Ask puts one of them to the user. Enter passes over a question, while Esc ends the
 * series but keeps the answers already given. Nothing is saved here, so the caller has to find out
 * whether the study changed.
 */
#include "models/vdkmsq/conveyance_setup.h"

#include <string>

#include "models/lib/conveyance_run.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/ui/notice.h"

namespace vardune::models::vdkmsq {
namespace {

// Discharge is the name for whatever is neither of the other two.
std::string_view AdjustmentName(BetaAdjustment adjustment) {
  if (adjustment == BetaAdjustment::kHydraulicRadius) return "Hydraulic Radius";
  return adjustment == BetaAdjustment::kSubstrateSize ? "Substrate Size" : "Discharge";
}

// Asks until the answer is Enter, Esc or one of `choices`; for those, `take` gets its index.
// False on Esc.
bool Ask(const Ui& ui, const std::string& question, int width, std::string_view choices,
         const std::function<void(int)>& take) {
  while (true) {
    // Keys are compared in upper case, so letters in `choices` must be capitals.
    const KeyCode pressed =
        key::Upper(ShowNotice(ui, {question, 9, width, {}, NoticeStyle::kInfo}));
    // Enter returns true without calling `take`: the setting stays and the next question follows.
    if (pressed == key::kEnter || pressed == key::kEsc) return pressed == key::kEnter;
    for (int index = 0; index < static_cast<int>(choices.size()); ++index) {
      if (choices[index] != pressed) continue;
      take(index);
      return true;
    }
  }
}

}  // namespace

void DrawConveyanceSetup(const Ui& ui, const HeaderRecord& header) {
  // The value starts right after its label: "Equation: " has 10 characters, so its value goes to
  // column 11.
  const auto show = [&ui](int row, std::string_view label, std::string_view value) {
    ShowPanelItem(ui, row, 1, label, 1 + static_cast<int>(label.size()), value);
  };
  show(2, "Equation: ",
       header.ConveyanceEquation == ConveyanceEquation::kManning ? "Manning" : "Chezy");
  show(3, "BETA Adjustment type: ", AdjustmentName(header.BetaAdjustmentType));
  show(4, "Subtract HyRad from HyRad at SZF? ", header.ReduceRadiusAtSzf ? "YES" : "NO");
  show(5, "Use Weighted Area? ", header.UseWeightedAreaRadius ? "YES" : "NO");
}

void EditConveyanceSetup(const Ui& ui, Study& study, const std::function<void()>& redraw) {
  struct Question {
    std::string Text;
    int Width;
    std::string_view Choices;
    std::function<void(int)> Take;
  };
  HeaderRecord& header = study.Header;
  // The index of the key in Choices is what Take receives, so the order of the keys matters: in
  // "YN" a Y gives 0, which is read as yes. For the beta adjustment the index is cast to the enum,
  // so "123" has to follow the order of its values.
  const Question questions[] = {
      {"Choose an Conveyance Equation Method:\xFE<1> ... Manning (0.6666667)\xFE<2> ... Chezy "
       "(0.5)",
       40, "12",
       [&](int choice) {
         header.ConveyanceEquation =
             choice == 0 ? ConveyanceEquation::kManning : ConveyanceEquation::kChezy;
       }},
      {"Choose a BETA Adjustment Type:\xFE<1> ... Discharge\xFE<2> ... Hydraulic Radius\xFE"
       "<3> ... Substrate size",
       40, "123",
       [&](int choice) { header.BetaAdjustmentType = static_cast<BetaAdjustment>(choice); }},
      {" Subtract HyRad from HyRad at SZF, <Y>es or <N>o? ", 0, "YN",
       [&](int choice) { header.ReduceRadiusAtSzf = choice == 0; }},
      {" Use Weighted Area method, <Y>es or <N>o? ", 0, "YN",
       [&](int choice) { header.UseWeightedAreaRadius = choice == 0; }},
      {"  You may wish to set all Cal Sets to Use to the highest or lowest available Given "
       "Flows.\xFE"
       "  Choose...\xFE"
       "   <H> ... Use HIGHEST available CalSet flow\xFE"
       "   <L> ... Use LOWEST available CalSet flow\xFE"
       "   <ENTER> or <ESC> ... Do not change any CalSets",
       56, "HL", [&](int choice) {
         // Unlike the other answers, this one goes to the sections and replaces the calibration
         // set chosen for each of them.
         for (CrossSectionRecord& section : study.Sections) {
           section.CalSet = CalibrationSetAt(
               section, choice == 0 ? FlowExtreme::kHighest : FlowExtreme::kLowest);
         }
       }}};
  for (const Question& question : questions) {
    if (!Ask(ui, question.Text, question.Width, question.Choices, question.Take)) return;
    // Shows the new value before the next question is put.
    redraw();
  }
}

}  // namespace vardune::models::vdkmsq
