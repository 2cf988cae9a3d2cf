/*
 * Runs the plots against a scripted user and looks at the pictures that stood when each key was
 * read. A test queues its keys, calls one or more plots that use them up in turn, and then asks by
 * key number what a picture held. Numbers therefore run on from one plot to the next within a
 * test. The last test needs no screen: it checks how a long reach is cut into strips.
 */
#include <gmock/gmock.h>

#include "fielddata/plots/bottom_profile_plot.h"
#include "fielddata/plots/cross_section_plot.h"
#include "fielddata/plots/long_profile_plot.h"
#include "fielddata/plots/velocity_plot.h"
#include "graphs/reach_plan/strip_layout.h"
#include "support/pictures.h"
#include "support/plotted_reach.h"
#include "support/scripted_user.h"

namespace vardune::fielddata {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class FieldPlots : public testing::Test {
 protected:
  // Whether the text stood on the picture before this key, counted from 0.
  bool Shows(int key, std::string_view text) const {
    // A script that ended before this key makes at() throw, so a wrong key number does not pass
    // unnoticed.
    return PictureHolds(text, user_.Seen().at(key));
  }

  ScriptedUser user_;
  Ui ui_{.GraphicsScreenMode = ScreenMode::kVgaColor, .MousePresent = true};
  Study study_ = TroughReach(3);
  SectionPlotPosition position_;
};

TEST_F(FieldPlots, TheCrossSectionPlotWrapsRoundAndRemembersItsPlace) {
  // The three moves each pass an end of the reach, 1 to 3, 3 to 1 and 1 to 3 again, and three
  // tones are expected. The section and set left at q must be in position_ afterwards.
  user_.Then("key - s + - 2 q");
  CrossSectionPlot(ui_, study_, position_);
  EXPECT_TRUE(Shows(1, "CROSS-SECTION 3 TROUGH-C") && !Shows(1, "100.0"));
  // All three sections lie from 100 to 103, widened by a fortieth to 99.925 and 103.075: the
  // second label, 100.7125, belongs to neither section's own scale.
  EXPECT_TRUE(Shows(2, "100.7") && Shows(3, "100.7"));
  EXPECT_TRUE(Shows(4, "1 WSL") && Shows(5, "2 WSL") && !Shows(5, "1 WSL"));
  EXPECT_EQ(user_.Tones().size(), 3);
  EXPECT_THAT(position_, FieldsAre(3, 2));
}

TEST_F(FieldPlots, TheInformationPanelNeedsASetWithAStage) {
  // The first plot takes the keys up to the first q, numbers 0 to 3, and the reduced one takes 4
  // to 6. Picture 6 comes after its i and must still have no panel.
  user_.Then("key 1 i 3 q 1 i q");
  CrossSectionPlot(ui_, study_, position_);
  EXPECT_TRUE(Shows(2, "STAGE: 101.00   WIDTH: 10.0   WET AREA: 5.00"));
  EXPECT_TRUE(Shows(2, "CALC FLOW: 3.13   WET CELLS: 1   AVG VEL: 1.250"));  // A cell of 2.5.
  EXPECT_TRUE(Shows(3, "Cannot calculate without Stage"));
  CrossSectionPlot(ui_, study_, position_, SectionPlotForm::kReduced);
  EXPECT_FALSE(Shows(6, "STAGE:"));
}

TEST_F(FieldPlots, ASectionWithoutWidthIsRefusedByEveryPlot) {
  CrossSectionRecord& section = study_.Section(2);
  // A single point spans no width. Each plot shows its refusal and uses up one x.
  section.Points.resize(1);
  position_.SectionNumber = 2;
  user_.Then("key x x x");
  CrossSectionPlot(ui_, study_, position_);
  BottomProfilePlot(ui_, study_.Header, section, 2, {});
  VelocityPlot(ui_, study_.Header, section, 1);
  for (int key = 0; key < 3; ++key) EXPECT_TRUE(Shows(key, "has no dimensions")) << key;
  EXPECT_EQ(position_.SectionNumber, 1);
}

TEST_F(FieldPlots, TheBottomProfileLeavesOutPointsWithoutARodReading) {
  study_.Section(1).ElevationFormula = 2;
  user_.Then("key w q");
  BottomProfilePlot(ui_, study_.Header, study_.Section(1), 1, std::vector<float>{102, 0, 104});
  // From 100 to 104, widened by a fortieth; the reading of 0 would have taken it down to 0.
  EXPECT_TRUE(Shows(0, "99.90") && Shows(0, "104.10") && Shows(0, "ROD"));
  EXPECT_TRUE(Shows(0, "Formula: Elevation from Rod only"));
  EXPECT_TRUE(Shows(0, "1 WSL") && !Shows(1, "1 WSL"));
}

TEST_F(FieldPlots, TheVelocityPlotFallsBackOnTheStageAndAveragesOnce) {
  CrossSectionRecord& section = study_.Section(1);
  // At 103 the water covers 6 + 30 + 6 = 42, with a bank triangle of 6 at either side. With SetWsl
  // cleared, that level can come only from CalStage.
  section.Points = {{0, 103}, {4, 100, 0, {1}}, {14, 100, 0, {2}}, {18, 103}};
  section.SetWsl = {};
  section.CalStage = {103};
  user_.Then("key q p Esc");
  VelocityPlot(ui_, study_.Header, section, 1);
  EXPECT_TRUE(Shows(2, "WET WIDTH: 18.0    WET AREA: 42.00"));
  EXPECT_TRUE(Shows(2, "CALC. FLOW: 54.00"));  // Two cells of 18 at 1 and 2.
  // The average is taken over the two wet cells, 54 / 36 = 1.5; over the whole wet area it would
  // be 54 / 42 = 1.286.
  EXPECT_TRUE(Shows(2, "WET CELLS: 2    AVG. VELOCITY: 1.500"));
}

TEST_F(FieldPlots, TheLongProfileShowsWhatItsWorksheetsChanged) {
  // Changes the study that the plot is showing, as a worksheet would. The key f runs this one and
  // w the next, and the picture after each must be drawn from the changed values.
  const auto raise_stage = [this] { study_.Section(2).CalStage[0] = 101.77f; };
  const auto clear_distances = [this] {
    for (CrossSectionRecord& section : study_.Sections) section.UpstreamDistance = 0;
  };
  user_.Then("key f w x");
  LongProfilePlot(ui_, study_, {raise_stage, clear_distances});
  EXPECT_TRUE(!Shows(0, "101.77") && Shows(1, "101.77"));
  EXPECT_TRUE(Shows(2, "Are your Reach Distances set?"));
}

TEST_F(FieldPlots, TheLongProfileLosesNoStageOrNameAtTheTopOfTheScale) {
  user_.Then("key 2 l s q");
  LongProfilePlot(ui_, study_, {});
  EXPECT_TRUE(Shows(3, "102.50") && Shows(3, "TROUGH-C"));
}

TEST_F(FieldPlots, TheLongProfileKeepsAStageOffTheLineOfTheNextSet) {
  // 0.2 is 20 pixels here: the label's usual place.
  for (CrossSectionRecord& section : study_.Sections)
    section.CalStage[1] = section.CalStage[0] + 0.2f;
  user_.Then("key d q");
  LongProfilePlot(ui_, study_, {});
  EXPECT_TRUE(Shows(0, "101.50"));
  // Picture 0 stands before the key d and picture 1 after it. Equal counts of colour 2 show that
  // the label covers none of the line's pixels.
  EXPECT_EQ(CountPixels(2, kWholePicture, user_.Seen()[0]),
            CountPixels(2, kWholePicture, user_.Seen()[1]));
}

TEST_F(FieldPlots, TheAxesAreLabelledAtTheEndsOfTheirWidenedRanges) {
  // Section 1 runs from 0 to 20 across, widened by a fortieth at either end.
  user_.Then("key q q");
  CrossSectionPlot(ui_, study_, position_);
  EXPECT_TRUE(Shows(0, "-0.5") && Shows(0, "20.5") && !Shows(0, "20.0"));
  // Thalwegs from 100 to high points up to 104, widened by a twentieth: 99.8 to 104.2.
  study_.Section(3).HighPoint = 104;
  LongProfilePlot(ui_, study_, {});
  EXPECT_TRUE(Shows(1, "99.8") && Shows(1, "104.2") && !Shows(1, "104.0"));
}

TEST(ReachPlan, CutsAReachIntoStripsOfWholePieces) {
  std::vector<graphs::ReachPiece> pieces;
  for (int number = 1; number <= 12; ++number) pieces.push_back({number, 0, 100.0f * number});
  // Twelve pieces of 100 fall into three strips of four, each starting at the distance where the
  // one before ends.
  EXPECT_THAT(LayOutStrips({}, pieces),
              ElementsAre(FieldsAre(0, 3, FieldsAre(0, 400), 90, 140),
                          FieldsAre(4, 7, FieldsAre(400, 800), 164, 214),
                          FieldsAre(8, 11, FieldsAre(800, 1200), 238, 288)));
  // Pieces that grow longer and longer. The last, index 49, must still be placed, and the strips
  // must stay above the given bottom.
  for (int number = 13; number <= 50; ++number)
    pieces.push_back({number, 0, 70.0f * number * number});
  const std::vector<graphs::Strip> strips = LayOutStrips({.Bottom = 349}, pieces);
  EXPECT_EQ(strips.back().LastIndex, 49);
  EXPECT_LT(strips.back().Bottom, 340);
  // Pieces that all end at 0 have no length to draw, so there are no strips.
  EXPECT_THAT(LayOutStrips({}, std::vector<graphs::ReachPiece>(3)), ElementsAre());
}

}  // namespace
}  // namespace vardune::fielddata
