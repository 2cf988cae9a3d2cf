#include <algorithm>
#include <set>

#include "flowseries/graphs/duration_graph.h"
#include "flowseries/graphs/wua_histogram.h"
#include "platform/printed_page.h"
#include "quental_fixture.h"
#include "support/pictures.h"
#include "support/scripted_user.h"
#include "toolkit/graph/palette.h"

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

// A graph that cannot be drawn names what it lacks and where to set it, and asks to process
// nothing that cannot be processed.
TEST_F(Quental, AGraphThatLacksAPieceNamesIt) {
  ASSERT_TRUE(RunEmpty(R"(
      key Alt-R H
      expect You haven't set up your Streamflow data table.
      expect Use the Gage Menu.
      key Space)")
                  .IsWaiting());
  SeriesSetup setup = ExampleSeries();
  setup.ReleaseFlows.clear();
  ASSERT_TRUE(RunWith(setup, R"(
      key Alt-R T
      expect The histogram needs release flows, and none are set.
      expect Set them in the Options Menu, Operational options.
      key Space)")
                  .IsWaiting());
  setup.WuaReadyFlag = false;
  ASSERT_TRUE(RunWith(setup, R"(
      key Alt-R T
      expect Load or enter it in the WUA Menu.
      key Space)")
                  .IsWaiting());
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

const Ui kPlain{.Owner = Program::kQuental,
                .Scheme = ColorScheme::kPlain,
                .GraphicsScreenMode = ScreenMode{12}};

TEST(PlainGraphs, TheKeyBandIsWhiteInItsOwnColourWithTheNamesInBlack) {
  const SeriesSetup setup = Processed(ExampleSeries());
  const struct {
    std::function<void()> Graph;
    int Band;
  } cases[] = {{[&] { GraphDurations(kPlain, setup, SeriesKind::kFlow, ""); }, 1},
               {[&] { GraphWuaHistogram(kPlain, setup); }, 7}};
  for (const auto& [graph, band] : cases) {
    const ScriptedUser user("key q");
    graph();
    const Display& shown = user.Seen().at(0);
    const PixelBox keys{0, 460, 639, 479};  // Two key lines.
    EXPECT_EQ(PixelAt({639, 460}, shown), band);
    EXPECT_GT(CountPixels(band, keys, shown), 640 * 20 / 2);
    EXPECT_GT(CountPixels(ink::kBlack, keys, shown), 100);
    EXPECT_EQ(CountPixels(band, keys, shown) + CountPixels(ink::kBlack, keys, shown), 640 * 20);
  }
}

// Habitat that grows with the flow is lost by a release; habitat that shrinks is gained.
TEST(PlainGraphs, AHistogramBarThatLosesHabitatIsBlackInsideItsFrame) {
  SeriesSetup shrinking = ExampleSeries();
  shrinking.Wua.CurveSets[0].Wua = {1000, 500, 100};
  const std::pair<SeriesSetup, int> cases[] = {{ExampleSeries(), 4}, {shrinking, 2}};
  for (const auto& [setup, release_color] : cases) {
    const ScriptedUser user("key q");
    GraphWuaHistogram(kPlain, Processed(setup));
    // Bars 0 and 1 stand at x 216 and 422 of a window from -0.75 to 1.75 over x 62 to 577; just
    // above the foot of the plot both are filled.
    const Display& shown = user.Seen().at(0);
    EXPECT_EQ(PixelAt({216, 390}, shown), 1);
    EXPECT_EQ(PixelAt({422, 390}, shown), release_color);
  }
}

// The flow is 50 throughout, of which the river keeps 30 under the release rule: two level lines.
TEST_F(Quental, ThePrintedTimeSeriesDrawsEverySeriesSolid) {
  SeriesSetup setup = ExampleSeries();
  std::fill_n(setup.Streamflow.Cells.begin(), 100, 50.0F);
  ASSERT_TRUE(RunWith(setup, "key Alt-R Up Up Enter P L P Q").IsWaiting());
  const std::optional<Image> page = DecodePrintedPage(drive_.Read("PRINTER/0001.PRN"));
  ASSERT_TRUE(page);
  // The dots of each row inside the frame, which runs from x 62 to 597 and y 60 to 394, and of
  // the days 1 to 100, which run from within 30 pixels of either side.
  std::vector<int> dots;
  for (int y = 62; y <= 392; ++y) {
    const auto row = page->Pixels.begin() + y * page->Width;
    dots.push_back(static_cast<int>(std::count(row + 100, row + 560, 1)));
  }
  std::ranges::sort(dots, std::greater{});
  EXPECT_EQ(dots[1], 560 - 100);
}

}  // namespace
}  // namespace vardune::flowseries
