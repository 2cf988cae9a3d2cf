/*
 * Checks how AddToOverlay merges several set-ups into one overlay and how the reports print them.
 * SteadyRiver gives known numbers: a natural flow of 50 and a WUA of ten times the flow. Report
 * lines are joined into one text, so a match covers neighbouring lines and their spacing as well.
 */
#include <gmock/gmock.h>

#include "graphs/lib/overlay_reports.h"
#include "steady_river.h"

namespace vardune::graphs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Overlay, TheUnionHasNoPhantomAndMatchesExactly) {
  Overlay overlay;
  flowseries::SeriesSetup natural_only = SteadyRiver({});
  natural_only.Percentiles = {25, 75};
  AddToOverlay(overlay, "C:\\A.YLK", natural_only);
  AddToOverlay(overlay, "C:\\B.YLK", SteadyRiver({20, 30}));
  // 20.000002F is the next float above 20. It must stay a flow of its own, while the 20 that B and
  // C share appears once; comparing with a tolerance would merge them.
  AddToOverlay(overlay, "C:\\C.YLK", SteadyRiver({10, 20, 20.000002F}));
  // A has no release flows and must add none, not even a 0.
  EXPECT_THAT(overlay.Data.ReleaseFlows, ElementsAre(10, 20, 20.000002F, 30));
  EXPECT_THAT(overlay.Data.Percentiles, ElementsAre(25, 75));
}

TEST(Overlay, ReportsLineUpTheReleaseFlows) {
  Overlay overlay;
  AddToOverlay(overlay, "C:\\A.YLK", SteadyRiver({10, 20}));
  AddToOverlay(overlay, "C:\\DATA\\B.YLK", SteadyRiver({20, 30}));
  const std::string summary = JoinLines(OverlaySummaryReport(overlay));
  EXPECT_THAT(summary, HasSubstr(JoinLines({"Average Flow Matrix:", "",                     //
                                            "                     A.YLK        B.YLK", "",  //
                                            " NATURAL FLOW        50.00        50.00", "",  //
                                            "        10.00        10.00        ---- ", "",  //
                                            "        20.00        20.00        20.00", "",  //
                                            "        30.00        ----         30.00", ""})));
  // The average WUA at a release of 20 is 10 times 20 in both files.
  EXPECT_THAT(summary, HasSubstr("        20.00       200.00       200.00"));

  const std::string files = JoinLines(OverlayFilesReport(overlay));
  // 12 months by 5 years make the 60 flows.
  EXPECT_THAT(files, HasSubstr(JoinLines({"Streamflow Data Orientation: Month by 5 years",
                                          "Data Points (non-missing values): 60",
                                          "Curve Set:", "Brown trout adult"})));
  EXPECT_THAT(files, HasSubstr(JoinLines({"        10.00        ---- ",  //
                                          "        20.00        20.00",  //
                                          "        ----         30.00"})));
}

TEST(Overlay, DescribesASetupWithoutCurveSets) {
  EXPECT_THAT(
      SetupInformation("C:\\A.YLK", flowseries::NewSetup()),
      testing::IsSupersetOf({"Streamflow Data Orientation: Day by Month by  1 years", "none"}));
}

}  // namespace
}  // namespace vardune::graphs
