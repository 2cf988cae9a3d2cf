/*
 * Runs the interactive rating graph over the active sections. Each section's curves are made in
 * two steps, test levels first and then the flows at those levels, and are kept in the view so
 * that most keys only redraw. Keys that change the range or the number of levels recompute all
 * sections; a new BETA recomputes just the one shown. The chosen calibration set and BETA are
 * written straight into the caller's study. Esc during the search for levels closes the graph.
 */
#include "models/vdkmsq/rating_graph.h"

#include "models/vdkmsq/help.h"
#include "models/vdkmsq/rating_drawing.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/graph/graph_frame.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"

namespace vardune::models::vdkmsq {
namespace {

constexpr int kCoarseLevels = 10;
constexpr int kFineLevels = 30;
constexpr Tone kShortBeep{100, 1};
constexpr Tone kLongBeep{100, 2};

struct RatedSection {
  int Number = 0;
  RatingCurves Curves;
};

// The state shared by the key handlers and the drawing. Study is a reference to the caller's, so
// changes made through ShownRecord outlast the graph.
struct RatingView {
  const vardune::Ui& Ui;
  vardune::Study& Study;
  std::vector<RatedSection> Sections{};  // the active ones
  int Current = 0;                       // index among those
  int LevelCount = kCoarseLevels;
  RatingSwitches Switches{};

  // Requires at least one section and a valid Current; PlotConveyanceRatingCurve and GoTo see to
  // that.
  RatedSection& Shown() { return Sections[Current]; }
  CrossSectionRecord& ShownRecord() { return Study.Section(Shown().Number); }
};

// False on Esc.
bool FindLevels(const RatingView& view, RatedSection& section) {
  const auto levels =
      RatingTestLevels(view.Study.Header, view.Study.Section(section.Number),
                       view.Switches.WideRange ? kWideRatingRange : hydraulics::kUsualRatingRange,
                       view.LevelCount, EscapePressed);
  // After Esc the section keeps the levels it had.
  if (levels) section.Curves.Levels = *levels;
  return levels.has_value();
}

// The levels go in as input and the whole of Curves is then replaced, so the result must bring the
// levels along: DrawRating reads them together with the flows.
void FindFlows(const Study& study, RatedSection& section) {
  section.Curves =
      ComputeRatingFlows(study.Header, study.Section(section.Number), section.Curves.Levels);
}

// Finds the levels of all sections before any flows, as the flows are computed from them. Only the
// first pass can be left with Esc; kLeave then tells the caller to close the graph.
Reaction RecomputeAll(RatingView& view) {
  const ColorRoles& colors = view.Ui.Colors;
  // Progress is written to the console, so the graph's screen mode is left first.
  SetScreenMode(ScreenMode::kText);
  ShowGraphHeading(view.Ui, "Channel Conveyance Calibration Graph. Please wait...");
  SetConsoleColor(colors.FieldColor);
  ConsoleLine("Calculating ManSQ flows from calibration WSLs: ");
  ConsoleLine("Number of WSL steps:" + NumberText(view.LevelCount));
  if (view.Switches.WideRange) {
    ConsoleLine("Range of WSLs:  0.2 * LowGivenFlow  ->  5.0 * HiGivenFlow", colors.AccentColor5);
  } else {
    ConsoleLine("Range of WSLs:  0.4 * LowGivenFlow  ->  2.5 * HiGivenFlow");
  }
  ConsoleWrite("Calculating WSL's from Q range for XS:", colors.FieldColor);
  for (RatedSection& section : view.Sections) {
    ConsoleWrite(NumberText(section.Number));
    if (!FindLevels(view, section)) return Reaction::kLeave;
  }
  ConsoleLine();
  ConsoleWrite("Calculating Q's from test WSL array for XS:", colors.FieldColor);
  for (RatedSection& section : view.Sections) {
    ConsoleWrite(NumberText(section.Number));
    FindFlows(view.Study, section);
  }
  return Reaction::kRedraw;
}

Reaction GoTo(RatingView& view, int index) {
  const int count = Count(view.Sections);
  // The beep marks a wrap past either end. With 4 sections, index 4 becomes (4 + 4) % 4 = 0 and
  // index -1 becomes 3.
  if (index < 0 || index >= count) SpeakerTone(kShortBeep);
  // The graph opens only with an active section (PlotConveyanceRatingCurve), so count is not 0.
  view.Current = (index + count) % count;  // NOLINT(clang-analyzer-core.DivideZero)
  return Reaction::kRedraw;
}

Reaction ChooseSet(RatingView& view, int set) {
  // A set that the section lacks is refused with a beep, and CalSet stays as it was.
  if (!HasCalibrationSet(view.ShownRecord(), set)) {
    SpeakerTone(kShortBeep);
    return Reaction::kIgnore;
  }
  view.ShownRecord().CalSet = set;  // Every set's curve is there already.
  return Reaction::kRedraw;
}

Reaction EnterBeta(RatingView& view) {
  const std::string prompt = "Enter MSQ Beta for XS" + NumberText(view.Shown().Number) + ": ";
  const std::optional<std::string> typed = EditGraphNumber({prompt, {96, 96}}, "");
  // Leaving the prompt without a number keeps the old BETA; the redraw clears the prompt from the
  // picture.
  if (!typed || typed->empty()) return Reaction::kRedraw;
  auto beta = static_cast<float>(LeadingNumber(*typed));
  if (!IsValidBeta(view.Study.Header.BetaAdjustmentType, beta)) {
    SpeakerTone(kLongBeep);
    // An invalid entry does not bring back the old BETA: 0 is stored and the curves are computed
    // with it.
    beta = 0;
  }
  view.ShownRecord().ConveyanceBeta = beta;
  // BETA belongs to a single section, so the other curves remain valid. The levels must be found
  // anew before the flows, since both are computed from the section's record.
  if (!FindLevels(view, view.Shown())) return Reaction::kLeave;
  FindFlows(view.Study, view.Shown());
  return Reaction::kRedraw;
}

Reaction OnKey(RatingView& view, KeyCode code) {
  // Digits are turned into set numbers by their distance from '0', so '3' gives 3.
  if (code >= '1' && code <= '5') return ChooseSet(view, code - '0');
  switch (code) {
    case '+':
      return GoTo(view, view.Current + 1);
    case '-':
      return GoTo(view, view.Current - 1);
    case key::kHome:
      return GoTo(view, 0);
    case key::kEnd:
      return GoTo(view, Count(view.Sections) - 1);
    case 'Y':
      // The switch is flipped before recomputing because FindLevels reads it to pick the range.
      Toggle(view.Switches.WideRange);
      return RecomputeAll(view);
    case 'S':
      view.LevelCount = view.LevelCount == kCoarseLevels ? kFineLevels : kCoarseLevels;
      return RecomputeAll(view);
    case 'L':
      // This and the next three switches choose among curves already computed, so nothing is
      // calculated again.
      return Toggle(view.Switches.Logarithmic);
    case 'C':
      return Toggle(view.Switches.CriticalCurve);
    case 'A':
      return Toggle(view.Switches.AllSets);
    case 'R':
      return Toggle(view.Switches.RegressionCurve);
    case 'B':
      return EnterBeta(view);
    default:
      return Reaction::kIgnore;
  }
}

// Each entry pairs a text with the key letters that fall into its gaps. The two are matched by
// column, so a change in the wording means moving the letters below it too.
std::vector<KeyLine> KeyLines() {
  return {{"<  >Next/Prev XS   <    /   >1st/last XS    < >scale",
           " +-                 HOME END                 Y"},
          {"< >AllCals   <     > CalToUse   < >rint   < >elp   < >uit",
           " A            12345              P         H        Q"},
          {"show< >egress   show< >rit   < >og   < >ETA   < >calePrecision(10 or 30)",
           "     R               C        L       B        S"}};
}

std::optional<GraphWarning> WarningOf(RatingStatus status) {
  if (status == RatingStatus::kOk) return std::nullopt;
  // The reason for any status other than kOk that is not named in the two tests below.
  std::string reason = "HyRad at WSL minus HyRad at SZF less than zero.";
  if (status == RatingStatus::kBetaDiverged) reason = "Flow > 1E+10.";
  if (status == RatingStatus::kBetaUnsettled) reason = "No flow after 50 loops in MSQ WSLtoQ.";
  return GraphWarning{"   There was a problem with this cross-section. " + reason + " Hit a key...",
                      {50, 116, 120},
                      kLongBeep};
}

}  // namespace

void PlotConveyanceRatingCurve(const Ui& ui, Study& study, const ActiveSections& active) {
  RatingView view{ui, study};
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    // Flags are indexed from 0 and sections numbered from 1, so active needs an entry for each
    // section of the study.
    if (active[number - 1]) view.Sections.push_back({number});
  }
  if (view.Sections.empty()) {
    ShowNotice(ui, {" No cross-section is active. Enter Y in the ACTIVE column. ", 16});
    return;
  }
  ClearScreen();
  // Graphics are checked first, so that no time goes into curves that could not be shown. The
  // curves must be complete before RunGraph, whose callbacks read them from the view at each call.
  if (!RequireGraphics(ui, " Hit any key...") || RecomputeAll(view) == Reaction::kLeave) return;
  RunGraph(ui, {.Draw =
                    [&](const GraphPage& page) {
                      DrawRating(page, study, view.Shown().Number, view.Shown().Curves,
                                 view.Switches);
                      return true;
                    },
                .KeyLines = KeyLines,
                .OnKey = [&](KeyCode code) { return OnKey(view, code); },
                .HelpTopic = topic::kRatingGraph,
                .Warning = [&] { return WarningOf(view.Shown().Curves.Status); }});
}

}  // namespace vardune::models::vdkmsq
