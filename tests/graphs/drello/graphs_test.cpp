#include "flowseries/graphs/wua_histogram.h"

#include <gmock/gmock.h>

#include "graphs/lib/overlay.h"
#include "steady_river.h"
#include "support/pictures.h"
#include "support/scripted_user.h"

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

}  // namespace
}  // namespace vardune::graphs
