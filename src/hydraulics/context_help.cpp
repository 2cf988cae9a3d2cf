/*
 * Finds the help text for a topic number and shows it in a box. ShowFieldHelp looks the topic up
 * in kFieldHelp, a constant table that joins MORLEX's own topics with those of the shared
 * stage-discharge and reach worksheets. ShowGraphHelp does not use the table: it knows one topic
 * and gives the fallback text for the others. Both hand the resulting KeyCode back to their caller
 * and keep no state.
 */
#include "hydraulics/context_help.h"

#include "hydraulics/reach_sheet/reach_entry.h"
#include "toolkit/graph/graph_boxes.h"
#include "toolkit/ui/help_boxes.h"

namespace vardune::hydraulics {
namespace {

// The fallback for both kinds of help. ShowFieldHelp passes the whole entry on, while
// ShowGraphHelp takes only its Text and Width, so a change of wording or width shows in both
// places.
constexpr HelpBox kNoHelp{0, " No help available. ", 7, 20};
// Graph topics are compared in ShowGraphHelp alone. A row with this number in kFieldHelp would not
// reach the graphs.
constexpr int kPlanViewTopic = 2929;

// One text for N Min, N Max and UseMinMax, because none of the three can be understood without the
// others. Three rows of kFieldHelp point to it.
constexpr std::string_view kLimitsHelp =
    "   Calculated Manning N values can be held to a minimum (N Min), a maximum (N Max) or both. "
    "An "
    "N Max of zero sets no upper limit.\xFE"
    "   The limits apply only while UseMinMax is Yes.";

// A row needs a topic and a text; only the last one also sets the two numbers after them. 701 to
// 703 and the names without topic:: belong to shared worksheets, so they must change together with
// those. The two weight formulas divide one distance between neighbours: with 100 between two
// cross-sections and a weight of .6 at the upstream-looking one, its cells reach 100 * .6 = 60
// upstream, and the other's reach 100 - 100 * .6 = 40 downstream.
constexpr HelpBox kFieldHelp[] = {
    {701,
     "   Enter the Stage (the water-surface elevation) that was measured for this Calibration "
     "Set at this cross-section."},
    {702,
     "   Enter the Given Flow (your best estimate of the flow) for this Calibration Set. To "
     "calibrate to the Calculated Flow, enter that instead."},
    {703,
     "   Enter the Stage of Zero Flow (SZF). It can be neither below the thalweg nor above the "
     "lower bank.\xFE"
     "   The Plotting Stage (Stage - SZF) is used for the log/log calibration, and must never "
     "be below zero."},
    {topic::kGivenN,
     "   A Given N overrides the calculated Manning N of this point while \"Use Given N's?\" "
     "is Yes. A wet cell without one gets a calculated value.\xFE"
     "   Hit <ALT-R> to see the effect of your entries."},
    {kDistanceTopic,
     "   Enter the distance to the next cross-section downstream. The first cross-section has "
     "a distance of zero."},
    {kWeightTopic,
     "   Enter the Weighting Factor (0.0 to 1.0). It carries the cells of this cross-section "
     "upstream over\xFE"
     "      Dist to UpXS * Weight\xFE"
     "   and downstream over\xFE"
     "      Dist to DownXS - (Dist to DownXS * DownXS Weight)\xFE"
     "   The weight of the last cross-section is zero."},
    {kPercentTopic,
     "   Enter the percentage of the reach that this cross-section represents (0 to 100)."},
    {kSlopeTopic,
     "   Enter the Energy (water) Slope as a ratio, a fall over a length: .0025 is a fall of 1 in "
     "400, not a percent. A slope of 0 is taken as .0025 in calculations."},
    {topic::kVelocityMethod,
     "   Choose the Velocity Calculation Method.\xFE"
     "   1: The 1-vel method also needs a Vel Set to calibrate to.\xFE"
     "   2: The Regression method uses all the Vel Sets.\xFE"
     "   3: Without measured Vels only the Depth method remains."},
    {topic::kVelocitySet, "   Choose Vel Set to use."},
    {topic::kNmin, kLimitsHelp},
    {topic::kNmax, kLimitsHelp},
    {topic::kUseLimits, kLimitsHelp},
    {topic::kAlgorithm,
     "   Velocities are spread over a cross-section either by Roughness (Manning N) or by "
     "Velocity Distribution Factors (VDFs).\xFE"
     "   With VDFs the Dual SDR, NMIN, NMAX, BMAX, UseMinMax and BETA Control are ignored.\xFE"
     "   They do use the Variable Roughness Coefficient, the Given N's (if switched on) and "
     "a valid Vel Set."},
    {topic::kVrc,
     "   The Variable Roughness Coefficient lets N change with depth; 0 keeps it constant. "
     "The valid range is -1.0 to 1.0."},
    {topic::kBmax,
     "   BMAX is the upper limit for the exponent B of the velocity regression. It is used "
     "only with BETA Control 3 or 5."},
    {topic::kBetaControl,
     "   BETA Control (IOC14):\xFE"
     "   0  No control of B in Vel = CellQ ^ B\xFE"
     "   1  B = avg of cells with 3+ vels for cells with 1+ vel(s).\xFE"
     "   2  B = like 1 for cells with only 1 vel, other cells unchanged.\xFE"
     "   3  Limit B to BMAX\xFE"
     "   4  B = avg for all cells with 1 or 2 measured velocities\xFE"
     "   5  B = Type 2 and Type 3 combined."},
    {topic::kWslMethod,
     "   Choose one of the available WSL methods for each cross-section. If a method is not "
     "offered, run its calibration routine first.\xFE"
     "   Choose the methods again after any change to your calibration set-up, and before you "
     "calibrate velocities.\xFE"
     "   The Channel Conveyance and Step-Backwater models leave their WSLs, with the "
     "Calibration Flows, in a \".YPD\" file."},
    {topic::kWslWorksheet,
     "   You may type WSLs here, or take them from the WSL methods that you choose (<ALT-W>) "
     "after running the models.\xFE"
     "   The table must be filled before you calibrate velocities or run PELDOR.\xFE"
     "   Cross-sections with the Direct Entry method keep their typed WSLs, and typing a WSL "
     "makes Direct Entry the method of its cross-section.\xFE"
     "   PELDOR accepts Simulation Flows other than these Calibration Flows only when every "
     "cross-section uses a regression method.",
     4, 71},
};

}  // namespace

// A topic without a row in kFieldHelp is no error: ShowHelpBox is given kNoHelp for that case. A
// new field therefore needs its row here as well as its number in the topic namespace.
KeyCode ShowFieldHelp(int topic) { return ShowHelpBox(kFieldHelp, topic, kNoHelp); }

// Unlike field help, this passes text and width one by one, so a graph with its own help needs
// another branch here.
KeyCode ShowGraphHelp(int topic) {
  if (topic != kPlanViewTopic) return GraphHelpBox(kNoHelp.Text, kNoHelp.Width);
  return GraphHelpBox(
      "   Your cross-sections are shown in plan view. Reach Distances and Weighting Factors affect "
      "the positions and distances of cross-sections.",
      50, 200);
}

}  // namespace vardune::hydraulics
