// What the two graphs of cells share: the place in the job that is looked at, the suitability that
// is shown, and the cells of a cross-section there.
#pragma once

#include <string>

#include "graphs/vdkhbg/project.h"
#include "habitat/lib/cell_rating.h"
#include "habitat/lib/habitat_hydraulics.h"
#include "toolkit/graph/graph_frame.h"

namespace vardune::graphs::vdkhbg {

enum class SuitabilityView { kVelocity, kDepth, kAttribute, kCombined };

// Both tell the user when the answer is no.
bool RequireSomethingToGraph(const Ui& ui, const Project& project);

// Refuses, in a box, to rate habitat with curves in other units than the study.
bool RequireMatchingUnits(const Ui& ui, const Project& project);
bool RequireColorVga(const Ui& ui);

// The project's position, moved on to an active cross-section, a used curve set and one of the
// flows. The project has something to graph.
GraphViewPosition StartPosition(const Project& project);

// F5 and F6 step through the flows, F9 and F10 through the used curve sets. False for other keys.
bool StepFlowOrSet(const Project& project, GraphViewPosition& position, KeyCode code);

// V, D and A, where the curve set rates that variable, and C. False when the key did nothing.
bool ChooseView(const Project& project, int set, SuitabilityView& view, KeyCode code);

// The view that was chosen, or the combined one while the curve set does not rate its variable.
SuitabilityView ShownView(const Project& project, int set, SuitabilityView chosen);

// "VELOCITY", "DEPTH", the name of the set's rated attribute, or "COMBINED", of a shown view.
std::string ViewName(const Project& project, int set, SuitabilityView view);

float FactorOf(const habitat::CellRecord& cell, SuitabilityView view);

struct RatedCells {
  CrossSectionRecord Section;
  habitat::SectionAtFlow State;  // Without water its cells are dry, and the areas 0.
  habitat::SectionAreas Areas;
};

// The usable area is weighted by the factor of `view` and the feeding-station factor; in the
// combined view it is PELDOR's. An area that is not finite is a run-time error.
RatedCells RateCells(const Project& project, GraphViewPosition position, SuitabilityView view);

// "SIMULATED FLOW = 12.50"
std::string FlowTitle(const Project& project, int flow);

// The beginning of the box that tells of a cross-section without water at a flow, and why.
// `section` is that of RatedCells.
std::string NoLevelText(const Project& project, const CrossSectionRecord& section, int flow_index);

}  // namespace vardune::graphs::vdkhbg
