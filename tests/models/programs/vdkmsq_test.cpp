#include "models/programs/model_test.h"

namespace vardune::models {
namespace {

using Vdkmsq = ModelTest;

Study TwoVees() { return StudyOf({VSection(), VSection()}, {40, 250, 400}); }

TEST_F(Vdkmsq, ProcessesTheActiveSectionsByEitherEquation) {
  Give(TwoVees());
  ASSERT_TRUE(Run("vdkmsq", R"(
      key Alt-P
      expect xs 2 OK.
      key Space Alt-W X
      expect 250.00 │     102.82      102.82)")
                  .IsWaiting());
  EXPECT_NEAR(SavedLevels().Conveyance[1][0], 101.418, 0.007);
  EXPECT_NEAR(SavedLevels().Conveyance[1][2], 103.363, 0.007);
  EXPECT_NEAR(SavedStudy().Section(2).ConveyanceFitB, 1 / 2.667, 0.003);

  ASSERT_TRUE(Run("vdkmsq", R"(
      key Alt-E 2 Esc Down Tab Tab N Esc Y
      expect NOT re-processed
      key Y Space
      expect Return to Channel Conveyance Worksheet)")
                  .IsWaiting());
  EXPECT_NEAR(SavedLevels().Conveyance[0][2], 103.482, 0.007);
  EXPECT_EQ(SavedLevels().Conveyance[1][2], 0);
  EXPECT_EQ(SavedStudy().Section(2).ConveyanceFitA, 0);
}

// The levels settled from an earlier run give way to the new ones in the sections on the model's
// methods; a section on another method keeps its own.
TEST_F(Vdkmsq, SectionsOnChannelConveyanceTakeUpTheNewLevels) {
  Study study = TwoVees();
  study.Section(1).WslMethod = WslMethod::kDirectEntry;
  study.Section(1).DirectWsls = {101, 102, 103};
  study.Section(2).WslMethod = WslMethod::kConveyance;
  study.Section(2).DirectWsls = {102, 102, 102};
  hydraulics::WslTable table;
  table.Conveyance[1] = {102, 102, 102};
  table.DirectEntry[0] = {101, 102, 103};
  Give(study, table);
  ASSERT_TRUE(Run("vdkmsq", "key Alt-P\n expect xs 2 OK.\n key Space Alt-X").IsWaiting());
  const Study saved = SavedStudy();
  EXPECT_NEAR(saved.Section(2).DirectWsls[0], 101.418, 0.007);
  EXPECT_NEAR(saved.Section(2).DirectWsls[2], 103.363, 0.007);
  EXPECT_EQ(saved.Section(1).DirectWsls, (FlowValues{101, 102, 103}));
}

// What the run says of each section stands in the Status column too, beside the SZF warning.
TEST_F(Vdkmsq, TheStatusColumnSaysWhatTheRunSaid) {
  Study study = StudyOf({VSection(), VSection()}, {40, 250, 4000});  // 4000 floods the banks at 104
  study.Section(2).Szf = 101;
  Give(study);
  ASSERT_TRUE(Run("vdkmsq", R"(
      expect   2 VEE             1   0.0000      Y  Warning: S.Z.F. not equal to Thalweg
      key Alt-P
      expect xs 2 One or more WSLs higher than HIGH bank. SZF <> Thalweg.
      key Space N N
      expect   1 VEE             1   0.0000      Y  A WSL above HIGH bank
      expect   2 VEE             1   0.0000      Y  A WSL above HIGH bank; SZF <> Thalweg)")
                  .IsWaiting());
}

// The sample's three pools, whose slopes are too flat for this model, from MORLEX.
TEST(VdkmsqOnTheSample, TheStatusColumnNamesThePoolsThatDoNotConverge) {
  const ScratchDrive drive;
  CopySample(drive);
  ASSERT_TRUE(RunProgram(drive, "morlex", R"(
      key Alt-F L Enter Enter Alt-W C C Alt-P
      expect xs 3 Stuck after 20 iterations. SZF <> Thalweg.
      key Space
      expect XS # 7, Stuck after 20 iterations. Left out: 14.00 25.00 35.00
      key Space
      expect   2 Run 1           3   0.0000      Y  Warning: S.Z.F. not equal to Thalweg
      expect   3 Pool 1          3   0.0000      Y  Stuck after 20 iterations; SZF <> Thalweg
      expect   7 Pool 2          3   0.0000      Y  Stuck after 20 iterations; SZF <> Thalweg)")
                  .IsWaiting());
}

TEST_F(Vdkmsq, ACancelledRunWritesNothing) {
  hydraulics::WslTable table;
  table.Conveyance[0][0] = 101;
  Give(TwoVees(), table);
  const std::string before = BothFiles();
  ASSERT_TRUE(Run("vdkmsq", R"(
      key Alt-P
      ahead Esc
      expect xs 1 Aborted.
      key Space Alt-W X
      expect 40.00 │     101.00)")
                  .IsWaiting());
  EXPECT_EQ(BothFiles(), before);
}

TEST_F(Vdkmsq, NoGoesBackToTheLastSave) {
  Give(TwoVees());
  ASSERT_TRUE(Run("vdkmsq", R"(
      key 3 Enter
      expect no Given Stage or Flow for that set
      key Space Tab 2 Enter
      expect Range is -1.0 to 1.0
      key Space
      type 0.25
      key Alt-E 2 Esc Alt-G Y A C L Y S + B
      type -0.5
      key Enter Esc
      expect -0.5000
      key Alt-E 1 Esc Alt-P N N Space)")
                  .IsWaiting());
  const Study saved = SavedStudy();
  EXPECT_EQ(saved.Header.ConveyanceEquation, ConveyanceEquation::kChezy);
  EXPECT_EQ(saved.Section(1).ConveyanceBeta, 0.25F);
  EXPECT_EQ(saved.Section(2).ConveyanceBeta, 0);
}

// A flat bed under a wide flood plain: the power law through the levels overshoots the last one.
TEST_F(Vdkmsq, OffersToDiscardAFitThatFloodsTheBanks) {
  CrossSectionRecord section = VSection();
  section.Points = {{0, 102.2F}, {1, 102}, {5000, 102}, {5000, 100}, {5010, 100}, {5010, 102.2F}};
  Study study = StudyOf({section}, {0.1F, 1, 10, 100, 4000});
  study.Header.UseWeightedAreaRadius = true;
  study.Section(1).HighPoint = study.Section(1).LowBank = 102.2F;
  Give(study);
  ASSERT_TRUE(Run("vdkmsq", "key Alt-P Space\n expect Recommend discarding\n key Y").IsWaiting());
  EXPECT_GT(SavedLevels().Conveyance[0][4], 102);
  EXPECT_EQ(SavedStudy().Section(1).ConveyanceFitA, 0);
}

// No level is found for a flood far above the banks; the fits through the other three are kept,
// and the box names the flow that they leave out.
TEST_F(Vdkmsq, AFitWithoutTheFlowsWhereTheSearchFailedIsNamed) {
  Give(StudyOf({VSection(), VSection()}, {40, 250, 400, 1E7F}));
  ASSERT_TRUE(Run("vdkmsq", R"(
      key Alt-P Space N N
      expect These Channel Conveyance regressions are fitted through the WSLs that
      expect XS # 1, WSL interpolation table above banks. Left out: 10000000.00
      expect XS # 2, WSL interpolation table above banks. Left out: 10000000.00
      key Space)")
                  .IsWaiting());
  EXPECT_EQ(SavedLevels().Conveyance[0][3], 0);
  EXPECT_NEAR(SavedStudy().Section(2).ConveyanceFitB, 1 / 2.667, 0.003);
}

}  // namespace
}  // namespace vardune::models
