/*
 * Builds the help text for whichever of the two views is open. Most of the text is shared, and a
 * ViewHelp supplies the three passages that differ. Show3dHelp puts the pieces together in a fixed
 * order and shows them in one box.
 */
#include "import/vdk3d/view_help.h"

#include <string>

#include "toolkit/graph/graph_boxes.h"

namespace vardune::import {
namespace {

// What differs between the two texts.
struct ViewHelp {
  // The views point at string literals, which last as long as the program, so nothing here owns
  // text. Water follows straight on from kSetHelp and therefore starts without an indent.
  std::string_view Opening;
  std::string_view Water;
  std::string_view Arrows;
};

// Each literal ends right after its \xFE. A hex escape takes in all hex digits that follow it, so
// a letter from A to F placed directly behind it would change the byte.
constexpr ViewHelp kRotatableHelp{
    "   Your cross-sections are shown in a 3-D graph.\xFE"
    "   Hit <L> to cycle choices of Cross-section names (number, name, none.)\xFE",
    "The WSL for the CALset is shown. If you do not have a point on you cross-section that exactly "
    "matches a left or right bank then the WSL line may not extend all the way to the bank. "
    "Vertical lines are X-offsets (cell boundaries.)\xFE",
    "   Hit <Up>/<Down> arrows to tilt the graph up and down.\xFE"
    "   Hit <Left>/<Right> Arrows to rotate the graph.\xFE"};

constexpr ViewHelp kSteppedHelp{
    "   Your cross-sections are shown in a stepped 3-D graph. Velocities are shown as vertical "
    "bars "
    "centered over the X-offset (cell boundaries.)\xFE"
    "   Hit <L> to cycle choices of Cross-section labels (number, name, none.)\xFE",
    "The WSL and velocities for the CALset are shown. Zero velocities are shown as red line on the "
    "WSL line. Negative vels are show extending below the WSL.\xFE",
    "   Hit <Up>/<Down> arrows to tilt the graph up and down (the graph cannot be rotated.)\xFE"};

// Ends in a space rather than \xFE, because the Water text continues the same paragraph.
constexpr std::string_view kSetHelp = "   Hit <1 to 5> to choose active CALset. ";

// Shared by both views, so a change here has to hold for the rotatable and the stepped one alike.
constexpr std::string_view kBanksAndSpacingHelp =
    "   Hit <B> to toggle showing the banks. Lines will only extend to the first point left or "
    "right of the bank/WSL meeting point.\xFE"
    "   Hit <*> to toggle showing Upstream distances as actual input values or as an equal amount "
    "(using Upstream Distance for XS2) If XS2 or other cross-section Distances are zero, then 25 "
    "is "
    "used to help separate the cross-sections.\xFE";

constexpr std::string_view kDetailsAndRatiosHelp =
    "   Hit <D> to toggle showing Details of the graph. If you have a large number of "
    "cross-sections you may want to turn Details off while you arrange (rotate, tilt) the graph to "
    "speed up the display redraw time. \xFE"
    "   Hit <+> or <-> to increase/decrease viewing ratio of distances between cross-sections to "
    "heights of cross-sections. The Dist.(z) Ratio value indicates the ratio. \xFE"
    "   Hit <X> or <Y> to increase X or Y ratio within cross-sections\xFE"
    "The X/Y Ratio value indicates the ratio. When 1.0 and Dist.(z) Ratio is also 1.0 then the "
    "reach and cross-sections are shown in (nearly) true ratio.\xFE"
    "   Hit <P> to print the graph on a HP Laser Jet or Epson dot-matrix compatible printer.\xFE";

}  // namespace

KeyCode Show3dHelp(int topic) {
  // Turning away every other topic first lets the choice below be a plain either-or.
  if (topic != kRotatableHelpTopic && topic != kSteppedHelpTopic) {
    return GraphHelpBox("No help text for this item. Tell programmer.");
  }
  const ViewHelp& help = topic == kRotatableHelpTopic ? kRotatableHelp : kSteppedHelp;
  std::string text;
  // The order matters: kSetHelp must stand directly before Water. The other pieces end in \xFE and
  // so can follow one another without a separator.
  for (const std::string_view piece : {help.Opening, kSetHelp, help.Water, kBanksAndSpacingHelp,
                                       help.Arrows, kDetailsAndRatiosHelp}) {
    text += piece;
  }
  return GraphHelpBox(text, 76);
}

}  // namespace vardune::import
