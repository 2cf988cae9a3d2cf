// The state of a profile graph, and its picture.
#pragma once

#include "graphs/profile/profile_graph.h"
#include "toolkit/graph/section_group.h"

namespace vardune::graphs {

enum class ProfileScale { kLevels, kBedToLevels, kBedToBanks };

struct ProfileView {
  const vardune::Study& Study;
  ProfileGraph Graph;
  SectionGroup Group;  // Counts from Graph.FirstSection.
  int FlowNumber = 1;
  SectionLabels Labels = SectionLabels::kNumbers;
  ProfileScale Scale = ProfileScale::kLevels;
  bool EqualDistances = false;
  bool TicksAtLevels = false;

  bool IsChosen() const { return Graph.Chosen == ChosenView::kOn; }
};

// Whether the series has a level at any cross-section, for the flows on show.
bool IsPresent(const ProfileView& view, const ProfileSeries& series);

// False, after a message, when the cross-sections in view all stand at one distance.
bool DrawProfile(const GraphPage& page, const ProfileView& view);

}  // namespace vardune::graphs
