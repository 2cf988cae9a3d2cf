/*
 * Holds the position, view and rating logic for graphs of cells. StartPosition gives a valid place
 * in the job, and StepFlowOrSet and ChooseView change place and view from key presses. ShownView
 * then settles which view the curve set can support, and RateCells simulates the flow at one
 * cross-section and rates its cells for that view. When there is no water, NoLevelText puts the
 * reason into words.
 */
#include "graphs/vdkhbg/cell_view.h"

#include <algorithm>
#include <cmath>

#include "habitat/lib/attribute_match.h"
#include "habitat/lib/missing_levels.h"
#include "habitat/lib/report_parts.h"
#include "toolkit/graph/stepping.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"

namespace vardune::graphs::vdkhbg {
namespace {

// The first choice not below the wanted one, or the last if all are below. From {0, 2, 5}, 2 gives
// 2, 3 gives 5 and 9 gives 5. The choices must be ascending and not empty; the min keeps
// lower_bound from running off the end.
int ChoiceFrom(std::span<const int> choices, int wanted) {
  return *std::ranges::lower_bound(choices, std::min(wanted, choices.back()));
}

// The combined view is open to each curve set; the others need a curve for their variable.
bool Rates(const Project& project, int set, SuitabilityView view) {
  const habitat::CurveSelection& selection = project.Job.Selections[set];
  const habitat::CurveSetRecord& curves = project.Library.CurveSets[set];
  if (view == SuitabilityView::kVelocity) return IsRated(habitat::kVelocity, selection, curves);
  if (view == SuitabilityView::kDepth) return IsRated(habitat::kDepth, selection, curves);
  return view == SuitabilityView::kCombined || RatedAttribute(selection, curves).has_value();
}

// As if the one variable of the view were all that the fish cared for.
float UsableArea(const habitat::HabitatRating& rating, const RatedCells& rated,
                 SuitabilityView view, float length) {
  // A copy, so that the caller's cells keep their combined factor while Csf is overwritten here.
  std::vector<habitat::CellRecord> cells = rated.State.Cells;
  for (habitat::CellRecord& cell : cells) cell.Csf = cell.IsWet() ? FactorOf(cell, view) : 0;
  // After the loop above, which would otherwise overwrite the feeding-station factor.
  if (rating.Feeding) ApplyFeedingStation(*rating.Feeding, rated.Section.Points, cells);
  float area = 0;
  // A cell with factor 0.5 and width 4 adds 200 over a length of 100.
  for (const habitat::CellRecord& cell : cells) area += cell.Csf * cell.Width * length;
  return area;
}

}  // namespace

// Units are compared only once there is a job to compare, so the user gets one message at a time.
bool RequireSomethingToGraph(const Ui& ui, const Project& project) {
  if (project.HasSomethingToGraph()) return RequireMatchingUnits(ui, project);
  ShowNotice(ui,
             {"   XScount = 0 or CurveSet count = 0 or Flow count = 0. Cannot graph. Hit key...", 8,
              68, Tone{100, 3}});
  return false;
}

bool RequireMatchingUnits(const Ui& ui, const Project& project) {
  if (!habitat::HasMixedUnits(project.Inputs())) return true;
  ShowNotice(ui, {"   " + habitat::MixedUnitsRefusal(project.Data.Study.Header.UnitsFlag) +
                      "Cannot graph. Hit key...",
                  8, 68, Tone{100, 3}});
  return false;
}

bool RequireColorVga(const Ui& ui) {
  if (ui.GraphicsScreenMode == ScreenMode::kVgaColor) return true;
  ConsoleLine(" You must have a VGA graphics card/monitor to view this graph.");
  ReadKeyCode();
  return false;
}

// Section and curve set move to a neighbouring choice, but a flow index past the end goes back to
// the first flow. The last position may stem from another choice of sections, sets or flows.
GraphViewPosition StartPosition(const Project& project) {
  const GraphViewPosition& last = project.Position;
  return {ChoiceFrom(project.ActiveSections(), last.Section),
          ChoiceFrom(project.UsedSets(), last.CurveSet),
          last.Flow < project.Job.SimulationFlowCount() ? last.Flow : 0};
}

// The step is worked out before the key is known to be one of the four; for other keys it goes
// unused. True means that the key was taken, even if a single flow or set leaves the position as
// it was.
bool StepFlowOrSet(const Project& project, GraphViewPosition& position, KeyCode code) {
  const int step = code == key::F(6) || code == key::F(10) ? 1 : -1;
  if (code == key::F(5) || code == key::F(6)) {
    position.Flow = Wrapped(position.Flow, step, 0, project.Job.SimulationFlowCount() - 1);
  } else if (code == key::F(9) || code == key::F(10)) {
    // Used sets need not be consecutive, so the step goes from one used set to the next rather
    // than by 1.
    position.CurveSet = StepAmong(project.UsedSets(), position.CurveSet, step);
  } else {
    return false;
  }
  return true;
}

// A key for a variable that the set does not rate leaves the view alone and counts as not handled.
bool ChooseView(const Project& project, int set, SuitabilityView& view, KeyCode code) {
  constexpr std::pair<KeyCode, SuitabilityView> kViewKeys[] = {{'V', SuitabilityView::kVelocity},
                                                               {'D', SuitabilityView::kDepth},
                                                               {'A', SuitabilityView::kAttribute},
                                                               {'C', SuitabilityView::kCombined}};
  for (const auto& [letter, wanted] : kViewKeys) {
    if (code != letter || !Rates(project, set, wanted)) continue;
    view = wanted;
    return true;
  }
  return false;
}

// Leaves the chosen view itself unchanged. A caller that keeps it gets it back on stepping to a
// curve set that rates the variable.
SuitabilityView ShownView(const Project& project, int set, SuitabilityView chosen) {
  return Rates(project, set, chosen) ? chosen : SuitabilityView::kCombined;
}

std::string ViewName(const Project& project, int set, SuitabilityView view) {
  if (view == SuitabilityView::kVelocity) return "VELOCITY";
  if (view == SuitabilityView::kDepth) return "DEPTH";
  if (view == SuitabilityView::kCombined) return "COMBINED";
  const habitat::CurveSetRecord& curves = project.Library.CurveSets[set];
  // Needs a rated attribute, or value() throws. A view from ShownView meets this, since it falls
  // back to the combined one.
  return curves.AttributeName(RatedAttribute(project.Job.Selections[set], curves).value());
}

float FactorOf(const habitat::CellRecord& cell, SuitabilityView view) {
  if (view == SuitabilityView::kVelocity) return cell.Vsf;
  if (view == SuitabilityView::kDepth) return cell.Dsf;
  return view == SuitabilityView::kAttribute ? cell.Asf : cell.Csf;
}

// Works in a fixed order: calibrate the section, simulate the flow, rate the cells, then replace
// the usable area if one variable is shown. UsableArea reads the factors that the rating has left
// in the cells, so it cannot come earlier.
RatedCells RateCells(const Project& project, GraphViewPosition position, SuitabilityView view) {
  const Study& study = project.Data.Study;
  const hydraulics::VelocityModel model = habitat::CalibrateForHabitat(study, position.Section);
  RatedCells rated{model.Section,
                   habitat::SimulateFlow(study.Header, model, project.Job, position.Flow)};
  if (!rated.State.HasWater()) return rated;

  const habitat::HabitatRating rating =
      PrepareRating(study.Header, project.Job, project.Library, position.CurveSet);
  // A negative reach length counts as 0, which keeps the areas from turning negative.
  const float length = std::max(project.Job.Reaches[position.Section].ReachLength, 0.0f);
  rated.Areas = CellSuitabilityAndWua(rating, rated.Section.Points, length, rated.State.Cells);
  if (view != SuitabilityView::kCombined) {
    // The gross area does not depend on the view and stays as it is.
    rated.Areas.Usable = UsableArea(rating, rated, view, length);
  }
  // One test serves both areas, as an infinity or NaN in either makes the sum not finite.
  if (!std::isfinite(rated.Areas.Gross + rated.Areas.Usable)) {
    throw RunTimeError{ErrorCode::kOverflow};
  }
  return rated;
}

std::string FlowTitle(const Project& project, int flow) {
  return "SIMULATED FLOW = " + GraphNumber(project.Job.SimulationFlows[flow], "#######.##");
}

// Tells three cases apart: the method gives no level, the level is at or below 0, or it lies below
// the bed's lowest point. The last is what remains when FindLevelLack reports neither of the
// others. Each text ends in a blank, so the caller can add its own closing words.
std::string NoLevelText(const Project& project, const CrossSectionRecord& section, int flow_index) {
  const HeaderRecord& header = project.Data.Study.Header;
  const float flow = project.Job.SimulationFlows[flow_index];
  const std::string start = "   Calculated WSL for XS: " + TrimText(section.SectionName);
  const float level = habitat::MethodWsl(header, section, flow_index, flow);
  const std::optional<habitat::LevelLack> lack =
      habitat::FindLevelLack(header, section, flow_index, flow);
  if (lack == habitat::LevelLack::kNoWsl) {
    return start + " equals zero: its WSL method gives no level for this flow. Choose a WSL " +
           "method in MORLEX. ";
  }
  if (lack == habitat::LevelLack::kAtOrBelowZero) {
    return start + " is " + TrimLeft(FormatField(level, "######.##")) +
           ", at or below 0, on the study's datum: levels at or below 0 are read as none. Move " +
           "the datum below the beds. ";
  }
  return start + " equals zero: the WSL of " + TrimLeft(FormatField(level, "######.##")) +
         " lies below the Thalweg, so the cross-section is dry at this flow. ";
}

}  // namespace vardune::graphs::vdkhbg
