#include <cmath>

#include "hydraulics/lib/stage_discharge.h"
#include "models/programs/model_test.h"
#include "models/vdkreg/regression_drawing.h"
#include "platform/mouse.h"
#include "toolkit/text/masks.h"

namespace vardune::models {
namespace {

using testing::HasSubstr;

class Vdkreg : public ModelTest {
 protected:
  // Depths 1, 2 and 4 at flows 10, 50 and 100, over a thalweg half a foot below the SZF.
  Vdkreg() {
    CrossSectionRecord section = Rectangle(99.5F);
    section.Szf = 100;
    section.CalStage = {101, 102, 104};
    section.GivenFlow = {10, 50, 100};
    section.ConveyanceFitA = 0.3F;
    study_ = StudyOf({section}, {50});
    hydraulics::WslTable table;
    table.Backwater[0][0] = 102;
    Give(study_, table);
  }

  // Script lines that take hold of the middle point, pressing `off` pixels away from it, and drag
  // it to a flow and a depth.
  std::string Drag(int buttons, WorldPoint to, Pixel off = {}) const {
    Study fitted = study_;
    hydraulics::RegressAllStageDischarge(fitted);
    const Plot plot{ProfileArea({}), vdkreg::RegressionWindow(fitted, {.Group = {1}})};
    const auto mouse = [&plot](WorldPoint point, int held, Pixel by) {
      const Pixel at = ToPixel(plot, LogPoint(point));
      return FormatPicture("mouse ### ### #\n", {at.X + by.X, at.Y + by.Y, held});
    };
    return "key M\n" + mouse({50, 2}, buttons, off) + mouse(to, buttons, {}) + mouse(to, 0, {});
  }

  Study study_;
};

TEST_F(Vdkreg, FitsReportsAndSavesWithOrWithoutGraphics) {
  for (const bool graphics : {true, false}) {
    ASSERT_TRUE(RemoveFile("C:\\IFG-REG.TXT"));
    Give(study_);
    ASSERT_TRUE((graphics ? Run("vdkreg", "key PgUp L S R Esc Esc Q")
                          : Run("vdkreg", "key Space Esc Esc", {{"VARDUNE_ADAPTER", "1"}}))
                    .IsWaiting());
    const std::string report = drive_.Read("IFG-REG.TXT");
    EXPECT_THAT(report, testing::ContainsRegex(
                            "FLUME +3 +11.6(499|50.) +1.6610 +19.77[23]. .* 5.6(69|70)"));
    EXPECT_THAT(report, HasSubstr(" * Flow ** 0.60206 + 100.0000"));
    EXPECT_NEAR(SavedStudy().Section(1).LogLogFlowB, 1.66096, 1e-5);
    EXPECT_EQ(SavedStudy().Section(1).ConveyanceFitA, 0.3F);
  }
}

// b = 0.30102 / 0.18124 from the logs of the pairs, a = 10^(1.56632 - 0.30103 b); the errors
// of the predicted flows 11.650, 36.840 and 116.50 are 16.50, 26.32 and 16.50 %.
TEST_F(Vdkreg, AgreesWithMorlexOnTheFitAndItsErrors) {
  ASSERT_TRUE(Run("vdkreg", "key Q").IsWaiting());
  Study morlex = study_;
  hydraulics::RegressAllStageDischarge(morlex);
  const CrossSectionRecord saved = SavedStudy().Section(1);
  EXPECT_NEAR(saved.LogLogFlowA, 11.650, 5e-4);
  EXPECT_NEAR(saved.LogLogFlowB, 1.66096, 1e-5);
  EXPECT_EQ(saved.LogLogFlowA, morlex.Section(1).LogLogFlowA);
  EXPECT_EQ(saved.LogLogFlowB, morlex.Section(1).LogLogFlowB);
  EXPECT_EQ(saved.LogLogStageA, morlex.Section(1).LogLogStageA);
  const hydraulics::FitStatistics errors =
      hydraulics::RatingStatistics(saved, hydraulics::FlowSource::kGiven);
  EXPECT_NEAR(errors.MeanError, 19.773, 1e-3);
  EXPECT_NEAR(errors.StandardDeviation, 5.670, 1e-3);
}

// Visits on 20 h ^ 1.5 above the SZF of 100 give stage = (Q / 20) ^ (2/3) + 100: at 40 cfs,
// 100 + 2 ^ (2/3). The section on the log-log method takes that level up; the one on step-backwater
// keeps its own.
TEST_F(Vdkreg, TheLogLogSectionsTakeUpTheLevelsOfTheirNewRatings) {
  CrossSectionRecord section = Rectangle(99.5F);
  section.Szf = 100;
  section.CalStage = {101, 102, 104};
  section.GivenFlow = {20, 56.5685F, 160};
  section.WslMethod = WslMethod::kLogLog;
  section.DirectWsls = {99, 99, 99};
  Study study = StudyOf({section, section}, {20, 40, 160});
  study.Section(2).WslMethod = WslMethod::kBackwater;
  hydraulics::WslTable table;
  table.Backwater[1] = {99, 99, 99};
  Give(study, table);
  ASSERT_TRUE(Run("vdkreg", "key Q").IsWaiting());
  const Study saved = SavedStudy();
  EXPECT_NEAR(saved.Section(1).DirectWsls[0], 101, 1e-3);
  EXPECT_NEAR(saved.Section(1).DirectWsls[1], 100 + std::cbrt(4.0), 1e-3);
  EXPECT_NEAR(saved.Section(1).DirectWsls[2], 104, 1e-3);
  EXPECT_EQ(saved.Section(2).DirectWsls, (FlowValues{99, 99, 99}));
}

TEST_F(Vdkreg, DraggingChangesOneValueAndResetsTheOtherModels) {
  struct Case {
    int Buttons;
    WorldPoint To;
    float Flow;
    float Stage;
    float Szf;
  };
  for (const Case& c : {Case{1, {30, 3}, 30, 102, 100}, Case{2, {30, 3}, 50, 103, 100},
                        Case{3, {30, 1.5}, 50, 102, 100.5F}, Case{3, {30, 4}, 50, 102, 99.5F},
                        Case{3, {30, 0.9}, 50, 102, 100.99F}}) {
    Give(study_);
    ASSERT_TRUE(Run("vdkreg", Drag(c.Buttons, c.To) + "key Enter Y").IsWaiting());
    const CrossSectionRecord saved = SavedStudy().Section(1);
    EXPECT_NEAR(saved.GivenFlow[1], c.Flow, c.Buttons == 1 ? 0.15 : 0);
    EXPECT_NEAR(saved.CalStage[1], c.Stage, c.Buttons == 2 ? 0.015 : 0);
    EXPECT_NEAR(saved.Szf, c.Szf, 0.008);
    EXPECT_EQ(saved.ConveyanceFitA, 0);
  }
}

// A terminal's pointer stands at the centre of a cell of 8 x 20 pixels, so it picks a point as far
// as half a cell away; a window's picks within 3 pixels.
TEST_F(Vdkreg, APointIsPickedWithinTheReachOfThePointer) {
  struct Case {
    const char* Pointer;
    Pixel Off;
    bool Picked;
  };
  for (const Case& c :
       {Case{"", {3, -3}, true}, Case{"", {4, 0}, false}, Case{"", {0, 10}, false},
        Case{"pointer 8 20\n", {-4, 10}, true}, Case{"pointer 8 20\n", {4, -10}, true},
        Case{"pointer 8 20\n", {5, 0}, false}, Case{"pointer 8 20\n", {0, -11}, false}}) {
    Give(study_);
    ASSERT_TRUE(
        Run("vdkreg", c.Pointer + Drag(kRightButton, {30, 3}, c.Off) + "key Enter Y").IsWaiting());
    EXPECT_NEAR(SavedStudy().Section(1).CalStage[1], c.Picked ? 103 : 102, 0.015)
        << c.Pointer << c.Off.X << "," << c.Off.Y;
  }
}

TEST_F(Vdkreg, OnlySavedEditsResetTheOtherModels) {
  ASSERT_TRUE(Run("vdkreg", Drag(2, {50, 3}) + "key Enter N N Q").IsWaiting());
  EXPECT_EQ(SavedStudy().Section(1).CalStage[1], 102);
  EXPECT_EQ(SavedLevels().Backwater[0][0], 102);

  ASSERT_TRUE(
      Run("vdkreg", "key C\n type 100.5\n key Enter Esc Y\n expect have been reset").IsWaiting());
  EXPECT_EQ(SavedStudy().Section(1).CalStage[0], 100.5F);
  EXPECT_EQ(SavedLevels().Backwater[0][0], 0);
}

TEST_F(Vdkreg, SectionsWithoutAFitAreNamedAndLeftOut) {
  study_.Sections = {study_.Sections[0], VSection(), study_.Sections[0]};
  study_.Section(3).Szf = 102;  // only the visit at 104 stands above it
  study_.Section(3).LogLogFlowA = 5;
  Give(study_);
  ASSERT_TRUE(Run("vdkreg", R"(
      expect VEE. Less than two
      key Space
      expect FLUME. Less than two
      key Space G Down Enter Esc Space Space
      expect has no dimensions
      key Space PgUp PgDn D Space Q)")
                  .IsWaiting());
  EXPECT_EQ(SavedStudy().Section(3).LogLogFlowA, 0);
  EXPECT_TRUE(SavedStudy().Header.DualSdrMethod);
}

// Esc at the box of VEE ends the fitting, so XS 3, with one visit above its new SZF, is not named
// in the graph. The fit on leaving, which cannot give it a rating, names it.
TEST_F(Vdkreg, ASectionPassedOverByEscIsNamedOnLeaving) {
  study_.Sections = {study_.Sections[0], VSection(), study_.Sections[0]};
  hydraulics::RegressAllStageDischarge(study_);
  study_.Section(3).Szf = 102;  // only the visit at 104 stands above it
  Give(study_);
  ASSERT_TRUE(Run("vdkreg", R"(
      expect VEE. Less than two
      key Esc Q
      expect XS # 3 could not
      key Space)")
                  .IsWaiting());
  EXPECT_EQ(SavedStudy().Section(3).LogLogFlowA, 0);
}

// Esc at the box of VEE, the first cross-section, ends the fitting before the second, which would
// fit, is tried: the graph has nothing to show and is left, but not with the claim that every
// cross-section failed. The second is fitted on leaving.
TEST_F(Vdkreg, EscAtTheFirstCrossSectionIsNotToldAsErrorsAtAll) {
  study_.Sections = {VSection(), study_.Sections[0]};
  Give(study_);
  const ProgramRun run = Run("vdkreg", R"(
      expect VEE. Less than two
      key Esc
      screen left.txt)");
  ASSERT_TRUE(run.IsWaiting());
  EXPECT_THAT(run.Screens.at("left.txt"), testing::Not(HasSubstr("Errors at ALL")));
  EXPECT_NE(SavedStudy().Section(2).LogLogFlowA, 0);
}

// The visit at 99.8 stands below the SZF of 100: the rating passes through the other two, at
// flow = 10 * depth ** 2.32193 (log 5 / log 2), without an error.
TEST_F(Vdkreg, TheReportCountsTheVisitsOfTheFitAndNamesThoseLeftOut) {
  study_.Section(1).CalStage[2] = 99.8F;
  study_.Sections.push_back(VSection());
  study_.Sections.back().SectionName = "";
  Give(study_);
  ASSERT_TRUE(Run("vdkreg", R"(
      expect 2. Less than two Stage/Discharge pairs.
      key Space L S R Esc Esc Q)")
                  .IsWaiting());
  const std::string report = drive_.Read("IFG-REG.TXT");
  EXPECT_THAT(report, testing::ContainsRegex("FLUME +2 +10.0000 +2.3219 +0.0000"));
  EXPECT_THAT(report, HasSubstr("     10.000       10.000     1.0000   \r\n"
                                "     50.000       50.000     1.0000   \r\n"
                                "  Left out: set 3, flow 100, at or below the SZF\r\n"));
}

TEST_F(Vdkreg, VisitsAtOneStageAreNamedAsSuch) {
  study_.Section(1).CalStage = {102, 102, 102};
  Give(study_);
  ASSERT_TRUE(Run("vdkreg", R"(
      expect REGRESSION ERROR at Cross-section FLUME. Every
      expect Calibration Stage stands at the same level
      key Space)")
                  .IsWaiting());
  EXPECT_EQ(SavedStudy().Section(1).LogLogFlowA, 0);
}

// Without graphics nothing refits afresh: a rating fitted on the SZF of 100 would put 100 cfs at
// 4 + 102.5 where 104 was measured, so it goes, and the box says so.
TEST_F(Vdkreg, WithoutGraphicsARatingThatNoLongerHoldsIsClearedAndNamed) {
  hydraulics::RegressAllStageDischarge(study_);
  ASSERT_GT(study_.Section(1).LogLogFlowA, 0);
  study_.Section(1).Szf = 102.5F;
  Give(study_);
  ASSERT_TRUE(Run("vdkreg", R"(
      key Space
      expect XS # 1 were
      expect cleared:
      key Space Esc Esc)",
                  {{"VARDUNE_ADAPTER", "1"}})
                  .IsWaiting());
  EXPECT_EQ(SavedStudy().Section(1).LogLogFlowA, 0);
}

}  // namespace
}  // namespace vardune::models
