// The habitat job that is being graphed, with all that it stands on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "habitat/lib/wua_run.h"
#include "toolkit/data/data_set.h"
#include "toolkit/text/texts.h"

namespace vardune::graphs::vdkhbg {

// As much of a set's title as a picture's title line shows.
constexpr int kLongestSetTitle = 78;

// Indices into the study's cross-sections, the library's curve sets and the job's flows.
struct GraphViewPosition {
  int Section = 0;
  int CurveSet = 0;
  int Flow = 0;

  bool operator==(const GraphViewPosition&) const = default;
};

struct Project {
  CommonDataSet Data;
  habitat::Job Job;  // Empty when there is none, or it has problems.
  habitat::CurveLibrary Library;
  std::optional<habitat::FlowWuaTable> FlowWuaTable;  // Once it has been read or computed.
  GraphViewPosition Position;  // Passes between the cross-section plot and the plan view.

  habitat::RunInputs Inputs() const { return {Data.Study, Job, Library}; }
  std::vector<int> ActiveSections() const { return habitat::ActiveSections(Job); }
  std::vector<int> UsedSets() const { return habitat::UsedCurveSets(Job, Library); }

  bool HasSomethingToGraph() const {
    return !ActiveSections().empty() && !UsedSets().empty() && !Job.SimulationFlows.empty();
  }

  // "Trout Adult Summer"
  std::string SetTitle(int set) const {
    const habitat::CurveSetLabel& label = Library.CurveSets[set].Label;
    return TrimText(label.Species + " " + label.LifeStage + " " + label.Conditions);
  }
};

}  // namespace vardune::graphs::vdkhbg
