// What the user has chosen to see of the reach, and the keys that change it.
#pragma once

#include <optional>
#include <vector>

#include "import/lib/projection.h"
#include "toolkit/graph/graph_frame.h"

namespace vardune::import {

struct ViewState {
  import::Viewpoint Viewpoint;
  import::Spacing Spacing = Spacing::kSurveyed;
  std::vector<PlacedSection> Sections;  // The groups count these, from 1.
  SectionGroup Group;
  SectionLabels Labels = SectionLabels::kNames;
  bool Details = true;  // The verticals, and the water line and its edges.
  bool Banks = true;    // The bed outside the water.

  // The stepped view can show one cross-section alone, head-on, and then go back to its pitch.
  std::optional<SectionGroup> Single;
  int SavedPitch = Viewpoint.Pitch;

  bool IsStepped() const { return Viewpoint.Kind == ViewKind::kStepped; }
};

ViewState OpeningView(const Study& study, ViewKind kind);

SectionGroup ShownGroup(const ViewState& view);

// For Graph::OnKey and Graph::KeyLines.
Reaction OnViewKey(const Study& study, ViewState& view, KeyCode code);
std::vector<KeyLine> ViewKeyLines(const ViewState& view);

}  // namespace vardune::import
