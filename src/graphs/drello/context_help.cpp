/*
 * Fills the two help hooks of the Ui: the field hook shows one notice whatever the topic, and the
 * graph hook picks a text by topic and shows it in a graph box.
 */
#include "graphs/drello/context_help.h"

#include "flowseries/graphs/graph_parts.h"
#include "toolkit/graph/graph_boxes.h"
#include "toolkit/ui/notice.h"

namespace vardune::graphs::drello {
namespace {

constexpr char kNoHelp[] = " No help available. ";

constexpr char kHistogramHelp[] =
    "   Weighted Usable Area (within Percentile Range) are shown as a histogram for each Release "
    "Flow. \xFE"
    "   Hit <S> to toggle scale between low WUA to high WUA or from zero to high WUA.\xFE"
    "   Hit <Y> to toggle Y-axis scale between standard stepping or actual WUA values for each "
    "Release Flow.\xFE"
    "   Hit <R> to toggle calculation as entire range of percentiles (1 to 99) or only from Low "
    "Percentile to High Percentile (from Percentiles to Report under Options Menu.)\xFE"
    "   Hit <P> to print graph.";

constexpr char kDurationHelp[] =
    " Duration (Percentiles by Flow) for Release Flows are plotted on an X/Y graph\xFE"
    "   Hit <L> to toggle Labels (Release Flows).\xFE"
    "   Hit <A> to toggle showing All or single Release Flows.\xFE"
    "   Hit <S> to Scale to all data or individual Release Flow.\xFE"
    "   Hit <PgUp/PgDn> to cycle through single Release Flows.\xFE"
    "   Hit <X> to toggle data displayed as Percentile 1 to Percentile 99 or the from the minimum "
    "to maximum percentiles chosen in the Percentiles to Report under Options Menu.\xFE"
    "   Hit <N> to toggle Natural Flow data on and off.\xFE"
    "   Hit <P> to print graph.";

// The two duration graphs share one text and differ in the word put before it. A topic without a
// text of its own gets the no-help line.
KeyCode ShowGraphHelp(int topic) {
  const auto show = [](const std::string& text) { return GraphHelpBox(text, 56, 100); };
  switch (topic) {
    case flowseries::topic::kFlowDurationGraph:
      // One side must be a std::string, as two character arrays cannot be joined with +.
      return show(std::string("   Flow") + kDurationHelp);
    case flowseries::topic::kHabitatDurationGraph:
      return show(std::string("   Habitat") + kDurationHelp);
    case flowseries::topic::kHistogram:
      return show(kHistogramHelp);
    default:
      // The string_view leaves out the closing null: it counts 20 characters, where the array has
      // 21.
      return GraphHelpBox(kNoHelp, Count(std::string_view(kNoHelp)), 120);
  }
}

}  // namespace

void InstallHelp(Ui& ui) {
  // The hook keeps a reference to the Ui in which it is stored, so it must not be used after that
  // object is gone.
  ui.ShowFieldHelp = [&ui](int) { return ShowNotice(ui, {kNoHelp, 7, 0, {}, NoticeStyle::kInfo}); };
  ui.ShowGraphHelp = ShowGraphHelp;
}

}  // namespace vardune::graphs::drello
