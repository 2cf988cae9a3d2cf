#include <set>

#include "quental_fixture.h"

namespace vardune::flowseries {
namespace {

struct GraphCase {
  std::string Opening;
  std::vector<std::string> Keys;  // Each must give a picture not seen before.
};

const GraphCase kGraphs[] = {
    {"Alt-R F", {"L", "S", "N", "X", "A", "PgDn", "H"}},
    {"Alt-R H", {"PgUp", "A N"}},
    {"Alt-R T", {"S", "Y", "R"}},
    {"Alt-R Down Down Down Down Enter", {"S", "PgUp", "S", "C Space Esc"}},
    {"Alt-R Up Up Enter", {"A"}},
    {"Alt-G G", {"L", "S", "E", "X", "E", "PgDn", "S", "C Space Esc"}},
    {"Alt-W G", {"L", "S", "G", "PgUp", "T", "C Enter"}},
};

TEST_F(Quental, EveryKeyOfEveryGraphChangesThePicture) {
  for (const GraphCase& graph : kGraphs) {
    std::string script = "key " + graph.Opening + "\n picture 0.png\n";
    for (int step = 1; step <= Count(graph.Keys); ++step) {
      script += "key " + graph.Keys[step - 1] + "\n picture " + std::to_string(step) + ".png\n";
    }
    ASSERT_TRUE(RunWith(Processed(ExampleSeries()), script).IsWaiting());
    std::set<std::string> pictures;
    for (int step = 0; step <= Count(graph.Keys); ++step) {
      EXPECT_TRUE(pictures.insert(drive_.Read(std::to_string(step) + ".png")).second)
          << graph.Opening << ", step " << step;
    }
  }
}

TEST_F(Quental, GraphsBearOneValueAndNoPercentiles) {
  SeriesSetup setup = ExampleSeries();
  DimensionFlowMatrix(setup.Streamflow, Orientation::kHoursByDays, 1);
  setup.Streamflow.At(3, 0) = kMeasuredZero;
  setup.Percentiles.clear();
  for (const GraphCase& graph : kGraphs) {
    if (graph.Opening == "Alt-R T") continue;  // It needs a percentile.
    const std::string script = "key " + graph.Opening + " X E S S PgUp PgUp S A G T P D Q\n";
    EXPECT_TRUE(RunWith(Processed(setup), script + "expect Free memory").IsWaiting()) << script;
  }
}

TEST_F(Quental, ZoomNarrowsTheTimeSeriesAndEscWidensItAgain) {
  ASSERT_TRUE(RunWith(ExampleSeries(), R"(
      key Alt-R Up Up Enter
      picture whole.png
      key Z
      mouse 300 300 1
      mouse 200 200 1
      mouse 200 200 0
      picture part.png
      key Z Esc
      picture again.png)")
                  .IsWaiting());
  EXPECT_NE(drive_.Read("part.png"), drive_.Read("whole.png"));
  EXPECT_EQ(drive_.Read("again.png"), drive_.Read("whole.png"));
}

}  // namespace
}  // namespace vardune::flowseries
