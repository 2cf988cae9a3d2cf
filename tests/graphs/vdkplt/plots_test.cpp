#include "graphs/vdkplt/plots.h"

#include <gmock/gmock.h>

#include "graphs/vdkplt/y_scale_entry.h"
#include "support/pictures.h"
#include "support/plotted_reach.h"
#include "support/scripted_user.h"

namespace vardune::graphs::vdkplt {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Where text stands within `search`: the pixels that are neither black nor the dark page.
PixelBox InkWithin(const Display& picture, PixelBox search) {
  PixelBox ink{kPictureWidth, search.Bottom + 1, -1, -1};
  for (int y = search.Top; y <= search.Bottom; ++y) {
    for (int x = search.Left; x <= search.Right; ++x) {
      const int color = PixelAt({x, y}, picture);
      if (color == ink::kBlack || color == ink::kDark) continue;
      ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x),
             std::max(ink.Bottom, y)};
    }
  }
  return ink;
}

class Plots : public testing::Test {
 protected:
  // Plays keys that must end the plot. Picture(n) is then what stood there before key n, from 0.
  void Play(decltype(PlotVaf) plot, std::string_view script) {
    user_.emplace(script);
    plot(ui_, study_, wsls_);
    EXPECT_TRUE(user_->IsDone());
  }

  const Display& Picture(int key) const { return user_->Seen().at(key); }
  bool Shows(int key, std::string_view text) const { return PictureHolds(text, Picture(key)); }

  Ui ui_{.GraphicsScreenMode = ScreenMode::kVgaColor, .MousePresent = true};
  Study study_ = TroughReach(3);
  hydraulics::WslReading wsls_;
  std::optional<ScriptedUser> user_;
};

TEST_F(Plots, RatingsReadInElevationsAndSkipSectionsWithoutLevels) {
  study_.Section(2).CalStage = {};
  Play(PlotRatingCurves, "key + 1 2 + Esc");
  EXPECT_TRUE(Shows(0, "101.00") && Shows(0, "101.50"));
  EXPECT_TRUE(Shows(1, "CROSS-SECTION 3: TROUGH-C"));
  EXPECT_TRUE(Shows(4, "CROSS-SECTION 1: TROUGH-A"));
  // The only curve cannot be hidden, nor a missing one shown.
  EXPECT_THAT(user_->Tones(), ElementsAre(FieldsAre(100, 2), FieldsAre(100, 2)));
}

// Flows stored 20, 5, 10 draw the rating of the same flows stored in ascending order.
TEST_F(Plots, ARatingRunsFromTheLowFlowsToTheHigh) {
  const auto picture = [&](FlowValues flows, SetValues stages) {
    study_ = TroughReach(1);
    study_.Header.CalibrationFlowCount = 3;
    study_.Header.CalibrationFlows = flows;
    CrossSectionRecord& section = study_.Section(1);
    section.CalStage = section.SetWsl = stages;
    for (int set = 0; set < 3; ++set) section.GivenFlow[set] = flows[set];
    Play(PlotRatingCurves, "key q");
    return Picture(0).Pixels;
  };
  EXPECT_TRUE(picture({20, 5, 10}, {101.5f, 101, 101.1f}) ==
              picture({5, 10, 20}, {101, 101.1f, 101.5f}));
}

// Troughs lowered by 102 have their calibration stages at -1 and -0.5, -0.5 and 0, 0 and 0.5, all
// above their stages of zero flow. Those below 0 are read as none, and are named before the plot;
// lowered by 103 every stage is, and so no section has a rating at all.
TEST_F(Plots, TheRatingNamesTheLevelsThatADatumAboveTheWaterLeavesOut) {
  const auto lowered = [&](float by) {
    study_ = TroughReach(3);
    for (CrossSectionRecord& section : study_.Sections) {
      for (PointRecord& point : section.Points) point.Elevation -= by;
      for (float* level : {&section.Szf, &section.Thalweg, &section.LowBank, &section.HighPoint}) {
        *level -= by;
      }
      for (int set = 0; set < 2; ++set) section.CalStage[set] = section.SetWsl[set] -= by;
    }
  };
  lowered(102);
  Play(PlotRatingCurves,
       "expect XS #1 at every flow (WSL at or below 0)\n expect XS #2 at 5 (WSL at or below 0)\n"
       "expect Move the datum below the beds\n key y q");
  EXPECT_FALSE(Shows(0, "XS #3"));
  EXPECT_TRUE(Shows(1, "CROSS-SECTION 3: TROUGH-C"));
  lowered(103);
  Play(PlotRatingCurves,
       "expect XS #1 to #3 at every flow (WSL at or below 0)\n key y\n"
       "expect No WSLs found\n key Esc");
  // No leaves the plot undrawn.
  Play(PlotRatingCurves, "key n");
  EXPECT_EQ(user_->Seen().size(), 1U);
}

TEST_F(Plots, TheLegendsAndTheFlowTitleStandAtTheLeft) {
  Play(PlotRatingCurves, "key q");
  // The legend's row starts 44 pixels above the bottom, "FLOW" 18 pixels under the view. The "<"
  // that begins the legend has two blank columns in front.
  EXPECT_NEAR(InkWithin(Picture(0), {0, 479 - 45, 639, 479 - 35}).Left, 30 + 2, 1);
  EXPECT_NEAR(InkWithin(Picture(0), {0, 400 + 17, 639, 400 + 32}).Left, 230, 1);
  // Under views that end at row 394: the labels from row 395 + 36, or 395 + 35 for one flow.
  for (const auto& [plot, top] :
       {std::pair{&PlotLongProfile, 395 + 36}, std::pair{&PlotCalibrationFlowProfile, 395 + 35}}) {
    Play(plot, "key q");
    const PixelBox legend = InkWithin(Picture(0), {0, 395 + 34, 639, 395 + 46});
    EXPECT_NEAR(legend.Left, 3, 1);
    EXPECT_NEAR(legend.Top, top, 1);
  }
}

TEST_F(Plots, TellWhyTheyCannotDraw) {
  study_.Sections.resize(1);
  study_.Section(1).Szf = 102;
  Play(PlotRatingCurves, "expect No WSLs found\n key x");
  Play(PlotLongProfile, "key x");
  EXPECT_TRUE(Shows(0, "X data has no dimensions"));
  wsls_.Result = hydraulics::WslFileResult::kMismatch;
  Play(PlotCalibrationFlowProfile, "expect You can't view WSLs\n key x");
  ui_.GraphicsScreenMode = ScreenMode::kText;
  Play(PlotCrossSection, "expect You must have a color EGA\n key x");
  ui_.GraphicsScreenMode = ScreenMode::kVgaColor;
  study_.Header.CalibrationFlowCount = 0;
  Play(PlotVaf, "expect You have no flows\n key x");
  Play(PlotRatingCurves, "expect Less than two\n key x");
  Play(PlotCrossSection, "");
}

TEST_F(Plots, TheLongProfileFollowsItsGroupAndScale) {
  study_ = TroughReach(12);
  Play(PlotLongProfile, "key Ctrl-PgUp Del s s q");
  EXPECT_TRUE(Shows(0, "900.0") && !Shows(0, "1000.0"));
  EXPECT_TRUE(Shows(1, "1100.0"));
  // Sections 3 to 5: levels 102 to 103.5, thalwegs from 101, banks up to 104.
  EXPECT_TRUE(Shows(2, "102.00") && Shows(2, "103.50") && !Shows(2, "101.00"));
  EXPECT_TRUE(Shows(3, "101.00") && Shows(3, "103.50"));
  EXPECT_TRUE(Shows(4, "101.00") && Shows(4, "104.00"));
}

TEST_F(Plots, AReachWithoutMethodsOpensInAllModeWhereSeriesCanBeSwitched) {
  constexpr int kSzfColor = 14;
  const PixelBox frame{52, 60, 587, 394};
  study_.Section(2).WslMethod = WslMethod::kNone;
  Play(PlotLongProfile, "expect WARNING: One or more\n key n");
  Play(PlotLongProfile, "key y 0 3 q");
  EXPECT_GT(CountPixels(kSzfColor, frame, Picture(1)), 100);
  EXPECT_EQ(CountPixels(kSzfColor, frame, Picture(2)), 0);
  EXPECT_TRUE(Picture(3) == Picture(2));
}

TEST_F(Plots, TheFlowProfileWrapsRoundAndSurvivesAFlowWithoutLevels) {
  study_.Header.CalibrationFlows[1] = 40;
  Play(PlotCalibrationFlowProfile, "key - + s q");
  EXPECT_TRUE(Shows(1, "CALIBRATION FLOW: 40"));
  EXPECT_TRUE(Shows(2, "CALIBRATION FLOW: 5"));
  EXPECT_TRUE(Shows(3, "101.00") && Shows(3, "101.50") && Shows(3, "102.00"));
}

TEST_F(Plots, TheCrossSectionShowsTheFiguresOfEachLevel) {
  Play(PlotCrossSection, "key v i Down Esc q");
  // The window runs from -0.5 to 20.5 over 535 pixels, and level 101 lies half-way up.
  const PixelBox water{0, 239, 639, 240};
  EXPECT_NEAR(CountPixels(1, water, Picture(1)), 535.0 * 10 / 21, 2);
  EXPECT_TRUE(Shows(2, "CalStage/Flow") && Shows(2, "5.00") && Shows(2, "10.20"));
  EXPECT_TRUE(Shows(3, "101.50") && Shows(3, "11.25"));
}

TEST_F(Plots, TheCrossSectionWarnsOfAMissingMethodAndHasNoFiguresThen) {
  study_.Section(1).WslMethod = WslMethod::kNone;
  Play(PlotCrossSection, "key x i x q");
  EXPECT_TRUE(Shows(0, "XS: 1 (TROUGH-A) does not have"));
  EXPECT_FALSE(Shows(1, "does not have"));
  EXPECT_FALSE(Shows(2, "STAGE:"));
}

// Two visits 1 % apart in flow, 1.0 and 1.1 at the middle vertical: v grows as Q ^ (ln 1.1 /
// ln 1.01) = Q ^ 9.58, and 20000 ^ 9.58 is beyond what a single holds.
TEST_F(Plots, TheCrossSectionNamesAFlowToWhichTheVelocitiesOverflow) {
  study_.Header.CalibrationFlows = {1000, 20000};
  CrossSectionRecord& section = study_.Section(1);
  section.GivenFlow = {1000, 1010, 20000};
  section.CalStage = {101, 101, 101.5f};
  section.Points[1].Velocities = {1, 1.1f, 0};
  section.VelocityMethod = VelocityMethod::kRegression;
  section.VelSetCount = 3;
  section.VelSet = 1;
  // The box takes a key. Without velocities on the graph nothing is missing from it.
  Play(PlotCrossSection, "key Enter v v q q");
  EXPECT_TRUE(Shows(0, "XS #1 TROUGH-A cannot be given") && Shows(0, "flow ^ 9.58"));
  EXPECT_FALSE(Shows(1, "cannot be given") || Shows(2, "cannot be given"));
  EXPECT_TRUE(Shows(3, "XS #1 TROUGH-A cannot be given"));
  // The VAF plot, whose curve gives such a flow as 0, names it too.
  Play(PlotVaf, "key Enter q");
  EXPECT_TRUE(Shows(0, "XS #1 TROUGH-A cannot be given") && !Shows(1, "cannot be given"));
}

TEST_F(Plots, ZoomAndEscGoBackToTheWholeCrossSection) {
  Play(PlotCrossSection, "key z\n mouse 200 200 1\n mouse 400 300 0\n key z Esc q");
  EXPECT_FALSE(Shows(3, "20.0"));
  EXPECT_TRUE(Picture(5) == Picture(0));
}

// Both of its quantities, and the labels at the curves' ends, follow the flows as the rating does.
TEST_F(Plots, TheVafPlotRunsFromTheLowFlowsToTheHigh) {
  const auto pictures = [&](FlowValues flows, FlowValues depths) {
    study_ = TroughReach(2);
    study_.Header.CalibrationFlowCount = 3;
    study_.Header.CalibrationFlows = flows;
    for (CrossSectionRecord& section : study_.Sections) {
      section.WslMethod = WslMethod::kDirectEntry;
      for (int flow = 0; flow < 3; ++flow) {
        section.DirectWsls[flow] = section.Thalweg + depths[flow];
      }
    }
    Play(PlotVaf, "key t q");
    return std::pair{Picture(0).Pixels, Picture(1).Pixels};
  };
  EXPECT_TRUE(pictures({20, 5, 10}, {1.5f, 1, 1.2f}) == pictures({5, 10, 20}, {1, 1.2f, 1.5f}));
}

TEST_F(Plots, TheVafPlotOfASingleFlowMarksItsPoint) {
  study_ = TroughReach(1);
  study_.Header.CalibrationFlowCount = 1;
  // Labels off, so that the curve's colour is the curve alone; then the other quantity.
  Play(PlotVaf, "key l l t q");
  EXPECT_GT(CountPixels(CyclePen(0).Color, kWholePicture, Picture(2)), 0);
  EXPECT_GT(CountPixels(CyclePen(0).Color, kWholePicture, Picture(3)), 0);
}

// Troughs lowered by 101.2 stand at -0.2 and 0.3, and at 0.3 and 0.8: only the first level lies
// below 0, with water above its bed of -1.2.
TEST_F(Plots, TheVafPlotNamesTheLevelsThatADatumAboveTheWaterLeavesOut) {
  study_ = TroughReach(2);
  for (CrossSectionRecord& section : study_.Sections) {
    for (PointRecord& point : section.Points) point.Elevation -= 101.2f;
    for (float* level : {&section.Szf, &section.Thalweg, &section.LowBank, &section.HighPoint}) {
      *level -= 101.2f;
    }
    for (int set = 0; set < 2; ++set) section.CalStage[set] = section.SetWsl[set] -= 101.2f;
  }
  Play(PlotVaf,
       "expect XS #1 at 5 (WSL at or below 0)\n expect Move the datum below the beds\n"
       "expect The VAF plot would count them as dry\n key y q");
  EXPECT_FALSE(Shows(0, "XS #2"));
  Play(PlotVaf, "key n");
  EXPECT_EQ(user_->Seen().size(), 1U);
}

TEST_F(Plots, TheVafPlotKeepsTheSectionsDoneBeforeEsc) {
  Play(PlotVaf, "key l q");
  EXPECT_TRUE(Shows(1, "TROUGH-A") && Shows(1, "TROUGH-B"));
  Play(PlotVaf, "ahead Esc\n key l q");
  EXPECT_TRUE(Shows(1, "TROUGH-A") && !Shows(1, "TROUGH-B"));
}

TEST_F(Plots, ATypedScaleHoldsUntilTheQuantityChanges) {
  study_.Section(1).CalStage = {};
  study_.Sections.resize(1);  // All results 0: the entries start as -1.000, 1.000 and 10.
  Play(PlotVaf, "key s Enter Left Left Left Left Left 7 Enter Left Left 4 Enter t q");
  EXPECT_TRUE(Shows(13, "7.000") && Shows(13, "3.000"));
  EXPECT_TRUE(Shows(14, "CALCULATED FLOW by FLOW") && !Shows(14, "7.0"));
}

TEST(YScaleEntry, RefusesAnImpossibleRangeAndClampsTheIntervals) {
  ScriptedUser user(R"(
      key Enter x Left Left Left Left Left 2 Enter
      key Enter x Left Left Left Left Left Left 4 Enter
      type 999999999)");
  const GraphPage page = BeginGraphPage({});
  EXPECT_THAT(EnterYScale(page, {{-3, -2}}, 5).value(), FieldsAre(FieldsAre(-2, 4), 20));
  EXPECT_EQ(user.Tones().size(), 2);
  user.Then("key Enter Enter Left Enter Enter Esc");
  EXPECT_EQ(EnterYScale(page, {{0, 1}, 15}, 5)->Intervals, 10);
  EXPECT_FALSE(EnterYScale(page, {{0, 1}}, 5));
}

}  // namespace
}  // namespace vardune::graphs::vdkplt
