/*
 * Runs the profile graph on the screen and answers its keys. RunProfileGraph fits the section
 * numbers to the study and builds one ProfileView, which the callbacks given to RunGraph share by
 * reference. OnKey changes that view and its Reaction tells whether to redraw; drawing and key
 * lines then read the new state.
 */
#include "graphs/profile/profile_graph.h"

#include <algorithm>

#include "graphs/profile/profile_view.h"
#include "toolkit/graph/graph_frame.h"

namespace vardune::graphs {
namespace {

std::vector<KeyLine> KeyLines(const ProfileView& view) {
  KeyLine series = view.IsChosen() ? KeyLine{} : view.Graph.SeriesKeys;
  // The second text holds the letters that fall into the gaps of the first, so both must be
  // changed together, column by column.
  if (view.Graph.Chosen != ChosenView::kNotOffered)
    series = KeyLine{"< >hosen/All ", " C"} + series;
  const KeyLine own = view.Graph.OneFlowAtATime
                          ? KeyLine{"<  >Next/Prev FLOW  < >abels  < >caleType  ",
                                    " +-                  L         S"}
                          : KeyLine{"< >cale  < >abels  < >EqualDist  ", " S        L         *"};
  const bool grouping = !GroupKeys(view.Group.SectionCount).Text.empty();
  return {series, own + KeyLine{"< >rint  < >uit  < >elp", " P        Q       H"},
          grouping ? GroupKeys(kMaxSections) : KeyLine{}};
}

Reaction OnFlowKey(ProfileView& view, KeyCode code) {
  const int flow_count = view.Study.Header.CalibrationFlowCount;
  if (code == 'S') return Toggle(view.TicksAtLevels);
  if (code == 'N' || code == '=' || code == '+') {
    view.FlowNumber = NextNumber(view.FlowNumber, flow_count);
  } else if (code == 'J' || code == '-') {
    view.FlowNumber = PreviousNumber(view.FlowNumber, flow_count);
  } else {
    return Reaction::kIgnore;
  }
  return Reaction::kRedraw;
}

Reaction OnKey(ProfileView& view, KeyCode code) {
  for (ProfileSeries& series : view.Graph.Series) {
    // Series keys are tried first and so win over the fixed keys below. A series without any level
    // lets its key pass on to them.
    if (series.Key != code || !IsPresent(view, series)) continue;
    // In the Chosen view a series that has a method can be switched on but not off; otherwise the
    // key toggles it.
    series.Shown = !series.Shown || (view.IsChosen() && series.Method != WslMethod::kNone);
    return Reaction::kRedraw;
  }
  if (MoveGroup(view.Group, code)) return Reaction::kRedraw;
  if (code == 'L') return Cycle(view.Labels, SectionLabels::kNames);
  if (code == 'C' && view.Graph.Chosen != ChosenView::kNotOffered) {
    view.Graph.Chosen = view.IsChosen() ? ChosenView::kOff : ChosenView::kOn;
    return Reaction::kRedraw;
  }
  // S has another meaning with one flow at a time, so this must come before the test for the
  // scale.
  if (view.Graph.OneFlowAtATime) return OnFlowKey(view, code);
  if (code == 'S') return Cycle(view.Scale, ProfileScale::kBedToBanks);
  return code == '*' ? Toggle(view.EqualDistances) : Reaction::kIgnore;
}

}  // namespace

void RunProfileGraph(const Ui& ui, const Study& study, ProfileGraph graph) {
  const int last = std::clamp(graph.LastSection, 0, study.CrossSectionCount());
  // The upper bound of last + 1 lets the group be empty but never negative: sections 9 to 3 become
  // 4 to 3, which is a count of 0.
  graph.FirstSection = std::clamp(graph.FirstSection, 1, last + 1);
  const SectionGroup group = FirstGroup(last - graph.FirstSection + 1);
  ProfileView view{study, std::move(graph), group};
  RunGraph(ui, {.Draw = [&](const GraphPage& page) { return DrawProfile(page, view); },
                .KeyLines = [&] { return KeyLines(view); },
                .OnKey = [&](KeyCode code) { return OnKey(view, code); },
                .HelpTopic = view.Graph.HelpTopic});
}

}  // namespace vardune::graphs
