/*
 * Leads the user through the calculation settings of the job, one question at a time on a single
 * screen. EditWuaMethods runs a loop in which Ask puts the question for the current step and gets
 * back the next one, until a step returns kDone. Accepted answers go straight into the job's
 * methods, which the later steps read, and no step restores earlier answers when the user leaves
 * with Esc. Each page clears the screen from its own row down, so answers given above it stay in
 * view. The whole loop is handed to EditThenAskToSave as one edit.
 */
#include "habitat/methods_screen.h"

#include <array>

#include "habitat/feeding_worksheet.h"
#include "habitat/job_saving.h"
#include "habitat/lib/report_parts.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/report_dialog.h"

namespace vardune::habitat {
namespace {

// Each step asks its question and returns the step that follows.
enum class Step { kCsfMethod, kWeights, kZeroAttributes, kCellPosition, kFeedingStation, kDone };

// These two key groups give the questions a common way to move. A key in neither group leaves the
// choice to the question, which as a rule asks again.
bool GoesBack(KeyCode pressed) { return pressed == key::kUp || pressed == key::kPgUp; }
bool GoesOn(KeyCode pressed) { return pressed == key::kEnter || pressed == key::kDown; }

void ClearFromRow(int row) { ClearRect(FullRows(row, kScreenRows), kLightGray); }

// Shows the answer so far and waits for Y, N, Esc, or a key that goes on or back.
KeyCode AskYesNo(const Ui& ui, int row, int column, int cursor_column, bool& answer) {
  // The answer is shown in the bar color while the question waits and in the field color once it
  // is settled.
  FastPrint(YesOrNo(answer), row, column, ui.Colors.LauncherBarColor);
  MoveCursor(row, cursor_column);
  ShowCursor();
  KeyCode pressed = key::kNone;
  do {
    // Folding to upper case lets y and n count as Y and N.
    pressed = key::Upper(ReadKeyCode());
  } while (pressed != 'Y' && pressed != 'N' && pressed != key::kEsc && !GoesOn(pressed) &&
           !GoesBack(pressed));
  HideCursor();
  // Only Y and N change the answer. Enter accepts the one on show, and Esc or a key that goes back
  // leaves it as it was, so callers must look at the returned key to tell these cases apart.
  if (pressed == 'Y' || pressed == 'N') answer = pressed == 'Y';
  FastPrint(YesOrNo(answer), row, column, ui.Colors.FieldColor);
  return pressed;
}

// As the first question it has nothing to go back to: once the number is valid, any key other than
// Esc and F1 that ends the field leads on.
Step AskCsfMethod(const Ui& ui, WuaMethods& methods) {
  const auto show_name = [&] {
    // Padding to a fixed width wipes the rest of a longer name when a shorter one is printed over
    // it.
    FastPrint(PadRight(CsfMethodName(methods.CsfMethod), kCsfMethodNameWidth), 3, 41,
              ui.Colors.FieldColor);
  };
  ShowReportTitle(ui, "Weighted Usable Area Methods/Parameters:");
  FastPrint("Combined Suitability Factor Method:", 3, 1, ui.Colors.AccentColor1);
  PrintRows({"  1 ... STANDARD (Combined) ... CSF = V * D * A",
             "  2 ... GEOMETRIC MEAN ... CSF = Standard ** (1/VarCount)",
             "  3 ... LOWEST LIMIT ... CSF = Minimum(V, D, A)", "  4 ... WEIGHTED AVERAGE... ",
             "    CSF = ((V * Vw) * (D * Dw) * (A * Aw)) / SumWeights", "",
             "   V, D and A are Suitability values (0 to 1.0) for Velocity, Depth, and",
             "Active Attribute (if any) respectively. Vw, Dw, and Aw are Weighting",
             "Factors (ratios) for Method 4 (if all weights = 1.0 then CSF will equal",
             "the Standard method.) If a variable is not active (turned off in Curve Sets",
             "and Variables Worksheet), it will not be included in the weighting or sum.",
             "   If only two variables are active in the analysis and the Geometric Mean",
             "method is chosen, the Geo Mean BETA will equal 0.5 instead of 0.333333.", "",
             "   Please select a Combined Suitibility Factor Method, <1>, <2>, <3>, <4>,",
             "or hit <ESC> to cancel..."},
            5, 1, ui.Colors.FieldColor);
  show_name();

  const auto entry =
      EditField({3, 37, "#", ui.Colors.AccentColor1}, static_cast<int>(methods.CsfMethod) + 1.0f);
  if (entry.Key == key::kEsc) return Step::kDone;
  // Returning the same step starts the question afresh, which draws the page again.
  if (entry.Key == key::kF1) return Step::kCsfMethod;
  const int number = NearestInt(entry.Value);
  if (number < 1 || number > 4) {
    ShowNotice(ui, {" Uh uh. Enter 1 to 4 or hit <ESC>... ", 8});
    return Step::kCsfMethod;
  }
  methods.CsfMethod = static_cast<CsfMethod>(number - 1);
  show_name();
  // Only the weighted average uses the weights, so other methods skip that page and leave the
  // stored weights alone.
  return methods.CsfMethod == CsfMethod::kWeightedAverage ? Step::kWeights : Step::kZeroAttributes;
}

void ExplainWeights(const Ui& ui) {
  ClearFromRow(4);
  FastPrint("VelWeight:       DepthWeight:        AttrWeight:", 4, 1, ui.Colors.AccentColor1);
  PrintRows(
      {"   WEIGHTED AVERAGE Method:", "", "   CSF = ((V * Vw) * (D * Dw) * (A * Aw)) / SumWeights",
       "", "   V, D and A are Suitability values (0 to 1.0) for Velocity, Depth, and",
       "Active Attribute (if any). Vw, Dw, and Aw are Weighting Factors (ratios.)",
       "   If all weights are 1.0 then the Combined Suitability Factor (CSF) will",
       "equal the Standard method.",
       "   SumWeights is the sum of weights for active variables, thus the CSF will",
       "remain standardized to 0.0 to 1.0 for all combinations of active variables",
       "and weights."},
      6, 1, ui.Colors.FieldColor);
}

Step AskWeights(HabitatApp& app) {
  constexpr std::array kColumns = {12, 31, 50};
  const std::string picture = "##.##";
  const Ui& ui = app.Ui;
  WuaMethods& methods = app.Job.Methods;
  // Pointers into the job's methods let one loop edit three separate fields. Their order must
  // match the column positions above and the headings printed by ExplainWeights.
  const std::array weights = {&methods.VelWeight, &methods.DepthWeight, &methods.AttrWeight};
  ExplainWeights(ui);
  for (int index = 0; index < Count(weights); ++index) {
    FastPrint(FormatField(*weights[index], picture), 4, kColumns[index], ui.Colors.FieldColor);
  }

  // The index moves by the key pressed and not by the loop header, so a field is asked again after
  // a refused value or a key that does not move.
  for (int index = 0; index < Count(weights);) {
    const auto entry =
        EditField({4, kColumns[index], picture, ui.Colors.FieldColor}, *weights[index]);
    // The lower bound also keeps the weights above zero, so the sum of the active weights by which
    // the method divides cannot become zero.
    const bool in_range = entry.Value >= 0.1f && entry.Value <= 10;
    // A valid value is stored before the key is looked at, so it is kept even when the user leaves
    // with Esc or goes back. An invalid one is dropped: 0.05 with Enter brings the notice and the
    // old weight again, while 2.5 with Enter is stored and leads to the next field.
    if (in_range) *weights[index] = entry.Value;
    if (entry.Key == key::kEsc) return Step::kDone;
    if (!in_range) {
      ShowNotice(ui, {" Uh uh. Range is 0.1 to 10.0 ", 6});
    } else if (GoesOn(entry.Key)) {
      ++index;
    } else if (GoesBack(entry.Key) && --index < 0) {
      return Step::kCsfMethod;
    }
  }
  // The question about zero attribute values has no bearing when no curve set in use rates an
  // attribute, so it is passed over.
  return UsesAnyAttribute(app.Job, app.Library) ? Step::kZeroAttributes : Step::kCellPosition;
}

Step AskZeroAttributes(const Ui& ui, WuaMethods& methods) {
  ClearFromRow(5);
  FastPrint("Use ZERO Attribute values: ", 5, 1, ui.Colors.AccentColor1);
  PrintRows({"  <Y>es, use zero Attribute values.", "  <N>o, ignore zero Attribute values.", "",
             "   For <Y>ES, if an Attribute Value is zero, it will produce whatever",
             "Suitability matches your curve set. In most cases, this is the proper",
             "procedure. You can enter a suitability index for zero attribute values",
             "in your curve set and it will become the default suitability for all",
             "zero attribute cells in your data set. YES is the VARDUNE default.",
             "   For <N>O, if an Attribute Value is zero, the model will change it",
             "to 1.0, no matter what suitability index is in your curve set. PHABSIM's",
             "default in HABTAV.EXE is NO (IOC(7)=0).",
             "   If all of your Attribute values/suitabilities are zero it is recommended",
             "that you turn off the variable in the CurveSet/Variable worksheet.",
             "   Please choose <Y>es, <N>o or <ESC>..."},
            7, 1, ui.Colors.FieldColor);
  // The setting itself is passed, so Y or N takes effect at once. Going back leads to the method
  // question, even if the weights page came in between.
  const KeyCode pressed = AskYesNo(ui, 5, 28, 47, methods.UseZeroAttributes);
  if (pressed == key::kEsc) return Step::kDone;
  return GoesBack(pressed) ? Step::kCsfMethod : Step::kCellPosition;
}

void ExplainCellPositions(const Ui& ui) {
  // Leaves rows 5 and 6 alone, where the answer about zero attribute values may still stand.
  ClearFromRow(7);
  FastPrint("Cell Position Method:", 7, 1, ui.Colors.AccentColor1);
  PrintRows(
      {"  1 ... Cells Offset at verticals", "  2 ... Cells Centered over verticals", "",
       "   You may choose to have your cells centered over verticals (x-coordinates)",
       "or offset to right (cell boundaries at verticals.) ",
       "   If you choose CENTERED, all velocities will remain as calculated for",
       "each cell. You will also have the option of using the Feeding Station algorithm",
       "(PHABSIM's HABTAV program.)",
       "   If you choose the OFFSET method, the velocities will be averaged with the",
       "velocity at the next cell to the right. Furthermore, in order to remain",
       "consistant with PHABSIM, cell suitabilities for your Attribute variable will",
       "use the Attribute value for the next vertical to the right (not the vertical ",
       "at the point!)", "   With either method, cross-section hydraulic parameters (Wetted Area,",
       "Conveyance, Hydraulic Raduis, etc.) are calculated using OFFSET cells (in",
       "order to remain consistent with PHABSIM methodology.)",
       "   Please select a Cell Position method, <1> or <2>, or hit <ESC> to cancel..."},
      8, 1, ui.Colors.FieldColor);
}

Step AskCellPosition(const Ui& ui, WuaMethods& methods) {
  // Reads the setting on each call, so the same lambda serves for the starting value, for the name
  // shown after the change and for the choice of the next step.
  const auto offset = [&] { return methods.CellPositionMethod == CellPositionMethod::kOffset; };
  const auto show_name = [&] {
    FastPrint(offset() ? "Cells OFFSET   " : "Cells CENTERED ", 7, 28, ui.Colors.FieldColor);
  };
  ExplainCellPositions(ui);
  show_name();

  const auto entry = EditField({7, 23, "#", ui.Colors.AccentColor1}, offset() ? 1.0f : 2.0f);
  if (entry.Key == key::kEsc) return Step::kDone;
  if (entry.Key == key::kF1) return Step::kCellPosition;
  // Tested before the value, so a number typed before going back is ignored, even an invalid one.
  if (GoesBack(entry.Key)) return Step::kZeroAttributes;
  // The value is compared without rounding, so 1.5 would be refused rather than taken as 1 or 2.
  if (entry.Value != 1 && entry.Value != 2) {
    ShowNotice(ui, {" Uh uh. Enter 1 or 2 or hit <ESC>... ", 9});
    return Step::kCellPosition;
  }
  methods.CellPositionMethod =
      entry.Value == 1 ? CellPositionMethod::kOffset : CellPositionMethod::kCentered;
  show_name();
  // Only centered cells lead on to the feeding station question. An offset choice ends the
  // questions and also drops a scan method set earlier.
  if (!offset()) return Step::kFeedingStation;
  // The scan goes from vertical to vertical, so it needs the cells centered over them.
  methods.VelocityScanMethod = VelocityScanMethod::kNone;
  return Step::kDone;
}

Step AskFeedingStation(HabitatApp& app) {
  WuaMethods& methods = app.Job.Methods;
  ClearFromRow(8);
  FastPrint("Use Feeding Station Method, <Y>es, <N>o or <ESC>? ", 9, 1, app.Ui.Colors.AccentColor1);
  PrintRows({"   If you select the Feeding Station (HABTAV) method, you will proceed to a",
             "worksheet where you can enter Search Distances, Maximum Velocities and ",
             "Initial Velocities for each active Curve Set (equals Scan Dist, VLIMs and V0s",
             "in PHABSIM's HABTAV program.)"},
            10, 1, kLightGray);
  // A local copy, because the setting is a scan method and not a yes or no. The answer must be
  // turned into one, or left to the worksheet.
  bool wanted = methods.UsesFeedingStation();
  const KeyCode pressed = AskYesNo(app.Ui, 9, 51, 51, wanted);
  if (GoesBack(pressed)) return Step::kCellPosition;
  // No, whether typed or accepted with Enter, turns the scan off. Yes changes nothing here and
  // opens the worksheet, where the details are entered. Esc with Yes on show leaves the stored
  // method as it is and skips the worksheet.
  if (!wanted) {
    methods.VelocityScanMethod = VelocityScanMethod::kNone;
  } else if (pressed != key::kEsc) {
    EditFeedingStation(app);
  }
  return Step::kDone;
}

Step Ask(HabitatApp& app, Step step) {
  switch (step) {
    case Step::kCsfMethod:
      return AskCsfMethod(app.Ui, app.Job.Methods);
    case Step::kWeights:
      return AskWeights(app);
    case Step::kZeroAttributes:
      return AskZeroAttributes(app.Ui, app.Job.Methods);
    case Step::kCellPosition:
      return AskCellPosition(app.Ui, app.Job.Methods);
    // Stands for kFeedingStation. The loop in EditWuaMethods stops at kDone before calling, so
    // that value does not arrive here.
    default:
      return AskFeedingStation(app);
  }
}

}  // namespace

void EditWuaMethods(HabitatApp& app) {
  // The settings have nothing to work on without cross-sections and curve sets, so the questions
  // are not started and no save is offered.
  if (app.Data.Study.Sections.empty() || app.Library.CurveSets.empty()) {
    ShowNotice(app.Ui, {"   You don't have any active cross-sections or Curve Sets. Run Curve Sets "
                        "and Variables and/or XS/Distance/Weight in Setup Menu... ",
                        8, 60});
    return;
  }
  EditThenAskToSave(app, [&] {
    // With method 4, an attribute in use and centered cells, the path is kCsfMethod, kWeights,
    // kZeroAttributes, kCellPosition, kFeedingStation, kDone. With method 1 and offset cells it is
    // kCsfMethod, kZeroAttributes, kCellPosition, kDone.
    for (Step step = Step::kCsfMethod; step != Step::kDone;) step = Ask(app, step);
  });
}

}  // namespace vardune::habitat
