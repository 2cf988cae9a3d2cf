/*
 * Builds the text of the help box for each of the five graphs and shows it. Passages that more
 * than one graph needs are kept as shared pieces, and HelpText joins them with the graph's own
 * sentences into one string. Each plot sets its topic number from HelpTopic, and main puts
 * ShowGraphHelp into the Ui, so that number picks the text.
 */
#include "graphs/vdkplt/graph_help.h"

#include <string>

#include "toolkit/graph/graph_boxes.h"

namespace vardune::graphs::vdkplt {
namespace {

// A sentence without its subject: HelpText puts it after "   WSLs " or "   WSLs for a single
// Calibration Flow (Qard) ", so it has to start with the verb.
constexpr char kBenchmark[] =
    "are shown in a Long-Profile plot. If your cross-sections are not set up to a single "
    "benchmark, this graph may not be useful. \xFE";
// Has no \xFE at its end, because kChosenKey opens with two and the cross-section text adds a
// sentence about Vels in between.
constexpr char kMethodsFirst[] =
    "   You should have chosen WSL methods for your cross-sections and run one or more WSL "
    "calculation routines.";
// In this literal and the others, no hex digit may follow \xFE directly: a hex escape takes in as
// many hex digits as follow, so "\xFEA" would be read as one number. A blank, another escape or
// the closing quote ends it.
constexpr char kChosenKey[] =
    "\xFE\xFE   Hit <C> to toggle between your Chosen WSL method(s) and all available.\xFE";
constexpr char kGroupKeys[] =
    "   Use <DEL> and <INS> to toggle number of cross-sections shown, 3, 10 or all. \xFE"
    "   Use <PgUp>, <PgDn>, <CTRL-PgUp> and <CTRL-PgDn> to select cross-sections to view when in "
    "3 or 10 mode. \xFE"
    "   Hit <0> to toggle stage-of-zero-flow. \xFE";
constexpr char kSetKeys[] =
    "   Hit <1> to toggle Given Calibration Stages (if available.) \xFE"
    "   Hit <2> to <7> to toggle individual WSL methods (as available.) \xFE";

// The s suffix on one operand makes + join strings; two plain literals or arrays could not be
// added. The VAF text and the default are single literals and convert on return.
std::string HelpText(int topic) {
  using namespace std::string_literals;
  switch (topic) {
    case kLongProfileHelp:
      return "   WSLs "s + kBenchmark + kMethodsFirst + kChosenKey +
             "   Hit <S> to cycle Y-axis Scaling method, high WSL to low WSL, high WSL to thalweg, "
             "or high bank to thalweg. \xFE"
             "   Use <+> and <-> to adjust X-axis scaling. \xFE" +
             kGroupKeys + kSetKeys;
    case kFlowProfileHelp:
      return "   WSLs for a single Calibration Flow (Qard) "s + kBenchmark + kMethodsFirst +
             kChosenKey + "   Use <+> and <-> to select next/previous Calibration Flow. \xFE" +
             kGroupKeys + kSetKeys;
    case kCrossSectionHelp:
      return "   Cross-sections, WSLs and Vels are shown in an X/Y graph.\xFE"s + kMethodsFirst +
             " Vels are calculated for each WSL; a flow to which they grow past all bounds is "
             "named in a box and drawn without them. " +
             kChosenKey +
             "   Hit <S> to toggle scale of XS bottom (single XS or all XSs.) \xFE"
             "   Use <+> and <-> to select next/previous Cross-section. \xFE"
             "   Hit <L> to toggle showing WSL. \xFE"
             "   Hit <V> to toggle showing Vels (Tip: toggle off to speed up redraw when changing "
             "cross-sections.) \xFE" +
             kSetKeys +
             "   Hit <I> to show hydraulic information in box. \xFE"
             "   Hit <Z> if you have a mouse installed to zoom in on portion of graph. Move mouse "
             "cursor to upper-left of area, hold down left button and drag to bottom-right of "
             "area. Hit <Z> again, then <ESC> to reset scale. ";
    case kVafHelp:
      return "   The relationship between Velocity Ajustment Factors and Flows are shown as "
             "curves. A flow without a WSL, or to which the velocities grow past all bounds (named "
             "in a box), is shown as 0.\xFE"
             "   Hit <T> to toggle between Velocity Adjustment Factors and Calculated Flow as "
             "Y-axis.\xFE"
             "   Hit <A> to toggle showing a single cross-section. \xFE"
             "   Hit <INS> to toggle showing 10 cross-sections. \xFE"
             "   Hit <DEL> to toggle showing 3 cross-sections. \xFE"
             "   Use <PgUp>, <PgDn>, <CTRL-PgUp> and <CTRL-PgDn> to select cross-sections to view "
             "when in single, 3 or 10 mode. \xFE";
    case kRatingHelp:
      return "   The WSLs of one cross-section are shown against the Calibration Flows, one Rating "
             "Curve for each WSL method that has been run. A good method passes close to the "
             "Given Calibration Stages.\xFE\xFE"
             "   Hit <L> to toggle a Log/Log plot of the height above the stage-of-zero-flow, in "
             "which a regression is a straight line.\xFE"
             "   Use <+> and <-> to select next/previous Cross-section, <HOME> and <END> for the "
             "first and last.\xFE"s +
             kSetKeys + "   Hit <P> to print the graph.";
    // An unknown number, such as 0 or 6, still yields a text, so the box has something to show.
    default:
      return "No help text for this item. Tell programmer.";
  }
}

}  // namespace

KeyCode ShowGraphHelp(int topic) { return GraphHelpBox(HelpText(topic)); }

}  // namespace vardune::graphs::vdkplt
