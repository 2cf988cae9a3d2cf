/*
 * Holds the help texts and picks one by topic number. Field topics are entries of a table that
 * goes whole to ShowModelHelp, while graph topics are told apart by comparison in ShowGraphHelp.
 * StartUp hangs both functions on the Ui, so screens ask for help through it with no more than a
 * topic number. The longer help file is separate text on disk, shown by the viewer.
 */
#include "models/vdkwsp/help.h"

#include <string>

#include "hydraulics/reach_sheet/reach_entry.h"
#include "models/common/model_dialogs.h"
#include "platform/disk/files.h"
#include "toolkit/graph/graph_boxes.h"
#include "toolkit/ui/viewer.h"

namespace vardune::models::vdkwsp {
namespace {

// Field and graph topics go through separate functions, so a number has to be unique only within
// its own kind. This one must differ from topic::kProfilePlot, which is 1.
constexpr int kPlanViewTopic = 2929;

// The byte \xFE parts the paragraphs of a box. The literal is closed straight after it because a
// hex escape takes in as many hex digits as follow: a next word beginning with a letter from A to
// F would be read as part of the number. Adjacent literals are joined without a gap, so each piece
// carries its own trailing space. Several texts repeat rules that the worksheet code keeps, such
// as the ALT keys set in AddCommands, the rows that TellMissedLevels names and the Esc that takes
// the whole reach in ChooseRange; a change there has to be followed here.
constexpr HelpBox kFieldHelp[] = {
    {hydraulics::kDistanceTopic,
     "   Enter the Distance along the channel to the next cross-section DOWNSTREAM. The first "
     "cross-section has a distance of zero.\xFE"
     "   The step-backwater model loses its friction head over this length."},
    {hydraulics::kWeightTopic,
     "   Enter the upstream Weighting Factor, 0.0 to 1.0: the share of the way to the next "
     "cross-section upstream that this one stands for. It does not affect WSLs."},
    {hydraulics::kPercentTopic,
     "   Enter the Percent of the reach, 0.0 to 100.0, that this cross-section stands for. It does "
     "not affect WSLs."},
    {hydraulics::kSlopeTopic,
     "   Enter the energy Slope as a fall over a length: .0025 is a fall of 1 in 400 (the "
     "column says %, but the number is used as it stands). A zero value is changed to .0025 in "
     "calculations.\xFE"
     "   It serves the velocity calibration; a backwater profile works out its own slopes."},
    {topic::kSectionRange,
     "   Enter the range of cross-sections to model. The WSLs at the Starting XS are given, and "
     "the profile is worked upstream from there.\xFE"
     "   The Ending XS must be the Starting XS or lie upstream of it. Hit <ESC> to take the whole "
     "reach.",
     9},
    {topic::kManningMethod,
     "   AT cross-sections: every cross-section has its own Reach Manning, and a reach averages "
     "the "
     "friction at its two ends. You must enter the value at the Starting XS.\xFE"
     "   BETWEEN cross-sections: one value serves the whole reach down to the next cross-section, "
     "so there is one less, and the Starting XS has none."},
    {topic::kReachManning,
     "   Enter the Reach Manning N, or hit <ALT-C> to calculate the values at which the WSP-WSLs "
     "meet the CAL-WSLs. A larger N raises the water upstream.\xFE"
     "   <ALT-L> locks a value against <ALT-C>, <ALT-F> fills the whole column, and <F10> copies "
     "the value above. A locked value that does not fit its reach puts the WSP-WSL off the CAL-WSL "
     "there and in the rows above it, which <ALT-C> names."},
    {topic::kElevationChange,
     "   Enter a Relative Elevation Change if this cross-section's datum is off against the one "
     "downstream. A positive value raises the cross-section, a negative one lowers it. Normally it "
     "is zero.\xFE"
     "   A level here plus this change is the level in the datum downstream: a profile never "
     "falls going upstream in that datum, and a still pool stands level in it."},
    {topic::kExpansion,
     "   Enter an Expansion Coefficient to calibrate for eddy loss. EddyLoss =  VelocityLoss * "
     "ExpansionLoss."},
    {topic::kContraction,
     "   Enter a Contraction Coefficient to calibrate for eddy loss. EddyLoss =  VelocityLoss * "
     "ContractionLoss."},
    {topic::kManningWorksheet,
     "   CAL-WSL is the level to calibrate to. WSP-WSL is the level that the step-backwater model "
     "gives at the same flow; it is worked out again after every change. Adjust the Reach Manning "
     "values until the two agree.\xFE"
     "   <ALT-E>  Edit the method, the flow and WSL set, and the range\xFE"
     "   <ALT-C>  Calculate the Manning values that are not locked\xFE"
     "   <ALT-L>  Lock or unlock the value in this row\xFE"
     "   <ALT-F>  Fill all cross-sections with one value\xFE"
     "   <ALT-I>  Write a report of the heads and losses\xFE"
     "   <ALT-P>  Print this table\xFE"
     "   <F2>     Explain the codes in the last column",
     5},
    {topic::kStartLevel,
     "   Enter the WSL at the Starting XS for this Calibration Flow. Where a stage was measured at "
     "the flow, that is normally the one to use.\xFE"
     "   <ALT-F> fills the whole column from WSLs that you have already processed, such as those "
     "of the Log/log Regression."},
    {topic::kRoughnessModifier,
     "   Enter the Roughness Modifier (RMOD), which multiplies every Reach Manning at this flow. A "
     "stony bed is rougher at low flows (above 1.0) and smoother at high ones (below 1.0).\xFE"
     "   <ALT-G> graphs the profiles against the measured stages. <ALT-C> calculates a best fit, "
     "with the flow of the Manning calibration at 1.0; a flow whose profile fails is left out of "
     "it."},
    {topic::kFlowAndSet,
     "   Choose the flow and the WSLs to which the Reach Manning values are calibrated. The list "
     "holds the pairs that give every cross-section in the range a WSL above its thalweg.\xFE"
     "   Measured Cal Stages at a high flow are normally best. Hit <ENTER> to choose, or <ESC> to "
     "keep the present pair."},
};

// One text serves two graphs, the long profile from the menu and the one opened from the Start
// Levels worksheet, which is why it gives two meanings for <1>, <2> and <3>. No key is handled
// here, so new or changed graph keys need their wording altered by hand.
constexpr std::string_view kProfilePlotHelp =
    "   The WSLs of each Calibration Flow are drawn along the reach, upstream to the right, at "
    "the Distances of Dist/Weight/Slope.\xFE"
    "   Hit <0> to <7> to show or hide the SZF and the WSLs of each method; on the graph of the "
    "Start Levels worksheet <1>, <2> and <3> show or hide WSP, CAL and SZF. A method without "
    "WSLs stays off.\xFE"
    "   Hit <S> to scale from the lowest WSL, from the thalweg, or from the thalweg to the low "
    "bank.\xFE"
    "   Hit <L> to label the cross-sections by number, by name, or not at all.\xFE"
    "   Hit <*> to space the cross-sections evenly.\xFE"
    "   Hit <INS> to show ten cross-sections at a time (with more than ten) and <DEL> to show "
    "three. <PgUp> and <PgDn> move the group one cross-section upstream or downstream, "
    "<CTRL-PgUp> and <CTRL-PgDn> to the last or the first group.\xFE"
    "   Hit <P> to print the graph, <Q> or <ESC> to leave it.";

}  // namespace

// A new field topic needs only an entry in kFieldHelp, as the whole array is passed on. The key
// code that comes back may be ignored: ChooseManningMethod and ChooseFlowWslSet drop it and put
// their own question again.
KeyCode ShowFieldHelp(const Ui& ui, int topic) { return ShowModelHelp(ui, kFieldHelp, topic); }

// The plan view is what remains after the two tests: topic 1 gives the profile plot help, 2929 the
// plan view text, and a number such as 5 falls to kNoGraphHelp. A further graph topic therefore
// needs its test ahead of the second one.
KeyCode ShowGraphHelp(int topic) {
  if (topic == topic::kProfilePlot) return GraphHelpBox(kProfilePlotHelp, 76);
  if (topic != kPlanViewTopic) return GraphHelpBox(kNoGraphHelp);
  return GraphHelpBox(
      "   Your cross-sections are shown in plan view. The relative location and length of "
      "cross-sections depends upon your Distances and Weighting Factors.");
}

void ShowHelpFile(const Ui& ui, std::string_view name) {
  // Looking for the file first turns a missing one into a notice that names it, and the viewer is
  // not called at all.
  if (FileExists(name)) return ViewTextFile(ui, name);
  // The name is made a string because a string_view cannot be joined to a literal with +.
  ShowNotice(ui, {"   Help file: " + std::string(name) + " not found. ", 6, 60});
}

}  // namespace vardune::models::vdkwsp
