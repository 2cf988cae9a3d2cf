/*
 * Holds the help texts of the three graphs and shows the one that is asked for. HelpText picks the
 * text by topic number, and ShowGraphHelp puts it in a box. The texts repeat keys that are handled
 * elsewhere, so a change of keys needs a change here.
 */
#include "graphs/vdkhbg/graph_help.h"

#include <string>

#include "toolkit/graph/graph_boxes.h"

namespace vardune::graphs::vdkhbg {
namespace {

// Shared by the two graphs of cells. It ends in \xFE like the paragraphs around it, since more
// text follows in both. In a literal, \x takes in all hex digits that come after it, so text
// beginning with a digit or a letter from A to F must start a new literal.
constexpr char kFactorKeys[] =
    "   Hit <V>, <D> or <A> for the Velocity, Depth or Attribute suitability alone (if the Curve "
    "Set uses it), <C> for the Combined one.\xFE";

std::string HelpText(int topic) {
  using namespace std::string_literals;
  switch (topic) {
    // The keys are those in the KeyLines of FlowWuaGraph, along with the paging and escape keys.
    case kFlowWuaHelp:
      return "   Q vs. WUA graph.\xFE\xFE"
             "   The Weighted Usable Area of each Curve Set in the Job is shown against the "
             "Simulation Flows, per 1000 feet or meters of stream.\xFE\xFE"
             "   Hit <T> to toggle between WUA and its percent of the total area.\xFE"
             "   Hit <G> to toggle showing the Gross (wetted) area.\xFE"
             "   Hit <A> to toggle between all Curve Sets and a single one, and use <PgUp> and "
             "<PgDn> to select it.\xFE"
             "   Hit <S> to cycle the Y-axis: from the lowest value, from zero, or (for a single "
             "Curve Set) from zero to the highest value of all.\xFE"
             "   Hit <L> to cycle the labels: species and life stage, ID, or none.\xFE"
             "   Hit <P> to print the graph, <Q> or <ESC> to leave it.";
    case kCrossSectionHelp:
      // The s suffix makes a std::string of the joined literals. Without it the + would try to add
      // two character pointers, which does not compile.
      return "   WUA Cross-section graph.\xFE\xFE"
             "   Each bar is a wet cell: as wide as the cell, and as high as its suitability on "
             "the left axis. The USABLE AREA always comes from the Combined suitability, and "
             "stands for the CELL LEN of this cross-section.\xFE\xFE"
             "   Use <F1> to <F4> to select the Cross-section, <F5> to <F8> the Flow, and <F9> to "
             "<F12> the Curve Set.\xFE"s +
             kFactorKeys +
             "   Hit <L> to cycle the details: bottom, water surface and velocities.\xFE"
             "   Hit <S> to toggle the left axis between 1.0 and the highest bar.\xFE"
             "   Hit <Z> if you have a mouse, and drag a box to zoom in. Hit <Z> again, then "
             "<ESC> to reset scale.\xFE"
             "   Hit <P> to print the graph, <ESC> to leave it.";
    case kPlanViewHelp:
      // F5, F6, F9 and F10 are the four keys that StepFlowOrSet takes.
      return "   WUA Plan view graph.\xFE\xFE"
             "   The reach is seen from above, with upstream at the top. Each cell is as long as "
             "the reach its cross-section stands for, and colored by its suitability. The areas "
             "at the right are those of the cross-sections and the suitability shown.\xFE\xFE"
             "   Use <F5> and <F6> to select the Flow, <F9> and <F10> the Curve Set.\xFE"s +
             kFactorKeys +
             "   In a reach of more than 3 cross-sections, use <DEL> and <INS> to show 3, 10 or "
             "all, and <+> and <-> to move along it.\xFE"
             "   Hit <S> to toggle the width between the wet cells and all points.\xFE"
             "   Hit <B> to toggle the cell outlines, <L> for other colors.\xFE"
             "   Hit <SPACE> to draw the map again, <P> to print it, <ESC> to leave it.";
    // Reached by numbers outside HelpTopic, as the topic is a plain int.
    default:
      return "No help for this item.";
  }
}

}  // namespace

// Hands back the key that GraphHelpBox returns, so the caller can act on it.
KeyCode ShowGraphHelp(int topic) { return GraphHelpBox(HelpText(topic)); }

}  // namespace vardune::graphs::vdkhbg
