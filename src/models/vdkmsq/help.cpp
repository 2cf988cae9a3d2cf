/*
 * Holds the help texts for the worksheet's fields and for the rating graph, and hands them to the
 * shared help displays by topic number. Field help is looked up in a table, while the graph has a
 * single text. The texts repeat keys, ranges and counts that the rating graph's code sets, so a
 * change there needs the same change here.
 */
#include "models/vdkmsq/help.h"

#include "models/common/model_dialogs.h"
#include "toolkit/graph/graph_boxes.h"

namespace vardune::models::vdkmsq {
namespace {

// Paragraphs end in \xFE, which stands last in its literal: a hex escape takes in every hex digit
// after it, so text such as "Be" following directly would become part of the number.
constexpr HelpBox kFieldHelp[] = {
    {topic::kCalibrationSet,
     "   If you have more than one Calibration Set of Given Stages and Flows you must select the "
     "Cal Set to use. Normally you will want the Cal Set to use to be the same Given Flow for all "
     "cross-sections.\xFE"
     "   You can use <ALT-E> to set all Cal Sets to be the highest or lowest Given Flow.\xFE"
     "   You can also choose Cal Sets in the graph view <ALT-G>."},
    {topic::kBeta,
     "   Enter the BETA coefficient for this cross-section. The BETA is used to adjust the "
     "conveyance factor and hence the rating curve slope.\xFE"
     "   The effect depends upon the the BETA Adjustment Type (use <ALT-E> to edit.) If your BETA "
     "Adjustment Type is Substrate Size then the BETA must be the median size, otherwise it can be "
     "from -1.0 to 1.0.\xFE"
     "   The BETA coefficient can be also be adjusted in the graph <ALT-G>."},
    {topic::kActive,
     "   Enter Y to include cross-section in graph and when processing Channel Conveyance WSLs. "
     "Enter N to not include cross-section."},
};

// The keys here are those that OnKey handles, 10 and 30 are kCoarseLevels and kFineLevels, and the
// flow ranges are those that RecomputeAll prints.
constexpr std::string_view kRatingGraphHelp =
    "   Your Channel Conveyance Rating Curve is shown in an X/Y graph. A set of 10 or 30 "
    "(depending "
    "on Scale Precision) discharge values are calculated for a range of WSLs. The range of WSLs "
    "runs from the WSL at 0.4 times the lowest given flow to the WSL at 2.5 times the highest, or "
    "from 0.2 times to 5.0 times, depending on Y-scale option.\xFE"
    "   Hit <+> or <-> to cycle through active cross-sections.\xFE"
    "   Hit <Y> to toggle Y-scale (range of flows: 0.4/2.5 or 0.2/5.0 times the given flows.)\xFE"
    "   Hit <R> to toggle showing Log/Log regression Rating Curve (if available.)\xFE"
    "   Hit <C> to toggle showing Critical Flow Curve.\xFE"
    "   Hit <L> to toggle graph type, actual data or Log/Log.\xFE"
    "   Hit <B> to enter a BETA coefficient for the cross-section.\xFE"
    "   Hit <1> to <5> to set Calibration Stage/Flow pair to use.\xFE"
    "   Hit <A> to toggle All or single Cal sets.\xFE"
    "   Hit <S> to toggle between 10 and 30 WSLs to calculate (10 is faster, but curve may not be "
    "smooth.)";

}  // namespace

KeyCode ShowFieldHelp(const Ui& ui, int topic) { return ShowModelHelp(ui, kFieldHelp, topic); }

// Needs no Ui, so it can be installed as the graph help handler without a wrapper; topics other
// than the rating graph get the general kNoGraphHelp.
KeyCode ShowGraphHelp(int topic) {
  return GraphHelpBox(topic == topic::kRatingGraph ? kRatingGraphHelp : kNoGraphHelp);
}

}  // namespace vardune::models::vdkmsq
