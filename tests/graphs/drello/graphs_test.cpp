#include "flowseries/graphs/wua_histogram.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "flowseries/graphs/duration_graph.h"
#include "flowseries/graphs/graph_parts.h"
#include "graphs/lib/overlay.h"
#include "steady_river.h"
#include "support/pictures.h"
#include "support/scripted_user.h"
#include "toolkit/text/run_time_error.h"

namespace vardune::graphs {
namespace {

// The separate stretches of one colour along a row of the picture.
int Runs(const Display& picture, int color, int y, int left, int right) {
  int runs = 0;
  bool inside = false;
  for (int x = left; x <= right; ++x) {
    const bool hit = picture.Pixels[y * kPictureWidth + x] == color;
    runs += hit && !inside;
    inside = hit;
  }
  return runs;
}

TEST(OverlayGraphs, InThePlainSchemeNeighbouringBarsAreFilledDifferently) {
  Overlay overlay;
  AddToOverlay(overlay, "C:\\A.YLK", SteadyRiver({20}));
  AddToOverlay(overlay, "C:\\B.YLK", SteadyRiver({20}));
  const struct {
    ColorScheme Scheme;
    int Runs;
  } cases[] = {{ColorScheme::kColor, 1}, {ColorScheme::kPlain, 5}};
  for (const auto& [scheme, runs] : cases) {
    ScriptedUser user("key q");
    const Ui ui{
        .Owner = Program::kDrello, .Scheme = scheme, .GraphicsScreenMode = ScreenMode::kVgaColor};
    flowseries::GraphAllFlowsHistogram(ui, overlay.Data);
    // The natural flow's bars stand from -1/6 to 1/6 and 1/6 to 1/2 of a window from -0.5 to 2
    // over 560 pixels from x 62: file B's from x 211 to 285. Half-way up they are all bar.
    const Display& picture = user.Seen().at(0);
    constexpr int kColorOfB = 2;
    EXPECT_GE(Runs(picture, kColorOfB, 250, 215, 280), runs) << static_cast<int>(scheme);
    EXPECT_LE(Runs(picture, kColorOfB, 250, 215, 280), runs == 1 ? 1 : 30);
  }
}

// A file with a release flow has two habitat curves, at 500 (natural) and at 270 (release of 27):
// whichever label L shows, each curve's label names its series, as a single set-up's graph does.
TEST(OverlayGraphs, TheLabelsTellAFilesNaturalAndReleaseCurvesApart) {
  Overlay overlay;
  AddToOverlay(overlay, "C:\\A.YLK", SteadyRiver({27}));
  ScriptedUser user("key l l l q");
  const Ui ui{.Owner = Program::kDrello, .GraphicsScreenMode = ScreenMode::kVgaColor};
  flowseries::GraphDurationOverlay(ui, overlay.Data, flowseries::SeriesKind::kHabitat);
  for (const int wait : {0, 1, 2}) {  // curve set, file and series; then none
    EXPECT_TRUE(PictureHolds("NATURAL", user.Seen().at(wait))) << wait;
    EXPECT_TRUE(PictureHolds("27", user.Seen().at(wait))) << wait;
  }
  EXPECT_FALSE(PictureHolds("NATURAL", user.Seen().at(3)));
  EXPECT_FALSE(PictureHolds("27", user.Seen().at(3)));
}

// Habitat that stays the same all the time covers the range of percentiles evenly.
TEST(OverlayGraphs, HistogramsTotalTheHabitatOfEachFileOverThePercentiles) {
  Overlay overlay;
  flowseries::SeriesSetup first = SteadyRiver({10, 20});
  first.Percentiles = {};
  AddToOverlay(overlay, "C:\\A.YLK", first);
  AddToOverlay(overlay, "C:\\B.YLK", SteadyRiver({20, 30}));
  const Ui ui{.Owner = Program::kDrello, .GraphicsScreenMode = ScreenMode::kVgaColor};
  {
    ScriptedUser user("key y q");
    flowseries::GraphAllFlowsHistogram(ui, overlay.Data);
    // Without percentiles the range is 1 to 99: 98 times a WUA of 10 q.
    const Display& marked = user.Seen().at(1);
    EXPECT_TRUE(PictureHolds("AREA UNDER PERCENTILE RANGE: 1 to 99", marked));
    for (const char* total : {"49000", "9800", "19600"}) {
      EXPECT_TRUE(PictureHolds(total, marked)) << total;
    }
    EXPECT_FALSE(PictureHolds("29400", marked));
  }
  ScriptedUser user("key PgDn y q");
  flowseries::GraphSingleFlowHistogram(ui, overlay.Data);
  EXPECT_TRUE(PictureHolds("RELEASE FLOW: NATURAL", user.Seen().at(0)));
  EXPECT_TRUE(PictureHolds("RELEASE FLOW: 30", user.Seen().at(1)));
  // The first file has no release of 30, so the one line stands at the second file's bar.
  EXPECT_FALSE(PictureHolds("29400", user.Seen().at(2)));
}

TEST(OverlayGraphs, AGraphThatFailsSaysSoAndEndsAlone) {
  Ui ui{.GraphicsScreenMode = ScreenMode::kVgaColor};
  const std::function<void()> failures[] = {[] { throw RunTimeError{ErrorCode::kOverflow}; },
                                            [] { throw std::out_of_range("no such series"); }};
  for (const auto& failure : failures) {
    ScriptedUser user("expect Error calculating graph. Hit key...\n key x");
    flowseries::RunTrappedGraph(ui, failure);
    EXPECT_TRUE(user.IsDone());
    EXPECT_EQ(TheDisplay().Mode, ScreenMode::kText);
  }
}

}  // namespace
}  // namespace vardune::graphs
