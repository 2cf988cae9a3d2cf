/*
 * Finds the help text for a topic number and shows it in a box. Field topics are looked up in a
 * table and graph topics are matched in a switch, with kNoHelp as the answer to an unknown number.
 * The texts describe keys and rules in words, so they have to change together with the code that
 * carries these out.
 */
#include "flowseries/field_help.h"

#include <string>

#include "flowseries/graphs/graph_parts.h"
#include "toolkit/ui/help_boxes.h"

namespace vardune::flowseries {
namespace {

// Each entry starts with its topic number, which the lookup goes by, so a number may stand here
// once only. The numbers behind a text are optional, and entries without them take the defaults of
// HelpBox. The worksheet entry repeats the set-up entry's rule about blanks and zeros and adds the
// key for a dry day, so a change to that rule belongs in both.
constexpr HelpBox kFieldHelp[] = {
    {topic::kStreamflowSetup,
     "   Streamflow data form a matrix. Rows normally are the hours of the day, the days of the "
     "month or the months of the year; columns are then days, months or years.\xFE"
     "   Leave missing and impossible days (February 30) blank. Zeros will *not* be used in the "
     "analysis.",
     9},
    {topic::kStreamflowWorksheet,
     "   You are entering data into the Streamflow Data Matrix. Rows normally are the hours of the "
     "day, the days of the month or the months of the year; columns are then days, months or "
     "years.\xFE"
     "   Leave missing and impossible days (February 30) blank. Zeros will *not* be used in the "
     "analysis. For a day on which the river was measured dry, hit <ALT-0>."},
    {topic::kWuaWorksheet,
     "   Enter each Flow with its Gross Area and with the WUA of every Curve Set (species).\xFE"
     "   Hit <ALT-A> to add a Curve Set and <ALT-D> to delete one.\xFE"
     "   Hit <ALT-E> in a Flow or Gross Area field to edit a title line, or in a WUA field to edit "
     "the species name, life stage and notes.\xFE"
     "   This table is cross-tabulated with the Streamflow Data into the \"Natural\" Flow Duration "
     "and \"Natural\" Habitat Duration tables, which are then interpolated for the Release Flows.",
     4, 69},
    {topic::kCurveSetChoice, "   Choose the Curve Set to Use in the Time Series Analysis."},
    {topic::kInterpolation,
     "   Linear Interpolation sets the points based on linear function while NON-Linear Method "
     "fits the first and last points to a third degree polynomial to four points "
     "(Y = A**X**3 - B*X**2 + C*X - D)"},
    {topic::kExtrapolation,
     "   Linear Interpolation sets the first and last points based on linear function while "
     "NON-Linear Tails fits the first and last points to a second degree polynomial to three "
     "points (Y = A*X**2 - B*X + C)"},
    {topic::kDiversionMinimum,
     "   The Diversion Minimum is the minimum flow used in the diversion."},
    {topic::kDiversionMaximum,
     "   The Diversion Maximum is the maximum flow the diversion will use. ", 8},
    {topic::kReleaseFlows,
     "   Enter Flow Releases to test. For each Release Flow a Flow Duration Table and Habitat "
     "Duration Table will be prepared when processing Time Series results.",
     12},
};

// ShowFieldHelp hands this on whole, while ShowGraphHelp takes just its text and width. The last
// number equals the length of the text with its blanks, 20.
constexpr HelpBox kNoHelp{0, " No help available. ", 7, 20};

// One text serves two kinds of plot: the last paragraph tells how a Time Series graph differs from
// one of columns.
constexpr std::string_view kStreamflowHelp =
    "   Streamflow data is plotted on an X/Y graph\xFE"
    "   Hit <A> to toggle All or single Columns.\xFE"
    "   Hit <X> to toggle individual Columns or combined.\xFE"
    "   Hit <PgUp/PgDn> to cycle through single Columns.\xFE"
    "   Hit <C> to Choose what is plotted from a list.\xFE"
    "   Hit <L> to toggle Labels (Column names).\xFE"
    "   Hit <S> to Scale to all data or the single Column.\xFE"
    "   Hit <E> to toggle data as entered or sorted.\xFE"
    "   Hit <P> to print graph.\xFE"
    "   In a Time Series graph, Release Flows take the place of Columns, and <Z> zooms with the "
    "mouse.";

// Begins with a blank because ShowGraphHelp puts the word Flow or Habitat before it. It is a const
// char*, unlike the string_views around it, so that it can be added to a std::string with +. Apart
// from P, its keys are those that OnKey in graphs/duration_graph.cpp handles.
constexpr const char* kDurationHelp =
    " Duration (Percentiles by Flow) for Release Flows are plotted on an X/Y graph\xFE"
    "   Hit <L> to toggle Labels (Release Flows).\xFE"
    "   Hit <A> to toggle All or single Release Flows.\xFE"
    "   Hit <S> to Scale to all data or a single Flow.\xFE"
    "   Hit <PgUp/PgDn> to cycle through Release Flows.\xFE"
    "   Hit <X> to toggle Percentiles 1 to 99 or the range of the Percentiles to Report.\xFE"
    "   Hit <N> to toggle Natural Flow data on and off.\xFE"
    "   Hit <P> to print graph.";

// Bars are judged against natural flow: a release with a WUA of 80 where natural has 100 gets a
// red bar and a difference of -20.
constexpr std::string_view kHistogramHelp =
    "   The Weighted Usable Area within the Percentile Range is shown for each Release Flow. The "
    "left axis is absolute WUA, the right axis the difference from the WUA at Natural Flow. Red "
    "bars have less WUA than Natural Flow, green bars more.\xFE"
    "   Hit <S> to Scale from low to high or zero to high.\xFE"
    "   Hit <Y> to toggle standard steps or actual values.\xFE"
    "   Hit <R> to toggle the Range 1 to 99 or that of the Percentiles to Report.\xFE"
    "   Hit <P> to print graph.";

// <C> is explained here alone, as the key lines set up in GraphDischargeVsWua do not show it.
constexpr std::string_view kDischargeHelp =
    "   Simulated Discharge is plotted against area for available Curve Sets.\xFE"
    "   Hit <T> to toggle WUA per 1000 distance units or percent of total area.\xFE"
    "   Hit <G> to include Gross usable area.\xFE"
    "   Hit <A> to toggle All or single Curve Sets.\xFE"
    "   Hit <PgUp/PgDn> to cycle through Curve Sets.\xFE"
    "   Hit <C> to Choose a Curve Set from a list.\xFE"
    "   Hit <L> to cycle through Labels.\xFE"
    "   Hit <S> to cycle through Scales.\xFE"
    "   Hit <P> to print graph.";

}  // namespace

// The table is searched by `number`, and kNoHelp goes along for a number that has no entry.
KeyCode ShowFieldHelp(const Ui& ui, int number) {
  return ShowHelpBox(kFieldHelp, number, kNoHelp, InfoColors(ui));
}

// The second argument is the width of the box, as the default case shows. Both duration graphs use
// the same text and width and differ in the word put in front.
KeyCode ShowGraphHelp(int number) {
  switch (number) {
    case topic::kStreamflowGraph:
      return GraphHelpBox(kStreamflowHelp, 61, 100);
    case topic::kFlowDurationGraph:
      return GraphHelpBox(std::string("   Flow") + kDurationHelp, 56, 100);
    case topic::kHabitatDurationGraph:
      return GraphHelpBox(std::string("   Habitat") + kDurationHelp, 56, 100);
    case topic::kHistogram:
      return GraphHelpBox(kHistogramHelp, 56, 100);
    case topic::kDischargeGraph:
      return GraphHelpBox(kDischargeHelp, 60, 120);
    default:
      return GraphHelpBox(kNoHelp.Text, kNoHelp.Width, 120);
  }
}

}  // namespace vardune::flowseries
