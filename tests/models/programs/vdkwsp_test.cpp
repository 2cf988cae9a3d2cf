#include "models/programs/model_test.h"

#include <cmath>
#include <sstream>

namespace vardune::models {
namespace {

using testing::HasSubstr;
using Vdkwsp = ModelTest;

// Measured at kUniformFlow, and ready to run at half of it with twice the roughness, and at 400.
Study ThreeFlows() {
  Study study = UniformReach();
  HeaderRecord& header = study.Header;
  header.CalibrationFlowCount = 3;
  header.CalibrationFlows = {49.73F, kUniformFlow, 400};
  header.StartWsls = {102, 102, 102};
  header.Rmods[0] = 2;
  header.ManningCalibrationFlow = 2;
  header.ManningWslSet = ManningWslSet::kCalibrationStage;
  return study;
}

TEST_F(Vdkwsp, CalibratesReportsAndPrintsTheManningValues) {
  Study study = UniformReach();
  study.Section(2).ReachManning = study.Section(3).ReachManning = 0;
  Give(study);
  ASSERT_TRUE(Run("vdkwsp", R"(
      key Alt-C M
      expect Reach Manning = 0 at XS 2
      key Space Alt-C
      expect 102.200    102.200  0.0300 no
      key F2
      expect 1 = The calibration flow is zero.
      expect 77 = No positive friction slope fits.
      key Space Down Alt-L Alt-P
      expect Printed to C:\PRINTER\0001.PRN.
      key Space Alt-I
      expect 102.100     320.87  0.1000
      key Esc Esc Esc Y
      expect Free memory)")
                  .IsWaiting());
  EXPECT_NEAR(SavedStudy().Section(3).ReachManning, 0.03, 2e-5);
  EXPECT_TRUE(SavedStudy().Section(2).ManningLocked);
  EXPECT_TRUE(drive_.Has("SBCALRPT.TXT"));
  // The printed table explains the same codes, in lines that a page holds.
  const std::string printed = drive_.Read("PRINTER/0001.PRN");
  EXPECT_THAT(printed, HasSubstr("    1 = The calibration flow is zero.\r\n"));
  EXPECT_THAT(printed, HasSubstr("   77 = No positive friction slope fits."));
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80U) << line;
}

// XS 2's n is locked at 0.04 where the reach needs 0.03: the profile arrives at XS 2 above its
// measured level, and XS 3, calculated from the measured level of XS 2, misses its own too. With
// the lock undone both meet again.
TEST_F(Vdkwsp, ManningWorksheetNamesTheRowsThatALockKeepsFromTheirLevels) {
  Study study = UniformReach();
  study.Section(2).ReachManning = 0.04F;
  study.Section(2).ManningLocked = true;
  Give(study);
  const ProgramRun run = Run("vdkwsp", R"(
      key Alt-C M Alt-C
      expect misses the CAL-WSL by more than 0.005 at XS #
      expect 2, 3. A locked N
      key Space Down Alt-L Alt-C
      screen met.txt
      key Esc Y)");
  ASSERT_TRUE(run.IsWaiting());
  EXPECT_THAT(run.Screens.at("met.txt"), testing::Not(HasSubstr("misses")));
  EXPECT_NEAR(SavedStudy().Section(2).ReachManning, 0.03, 2e-5);
  EXPECT_NEAR(SavedStudy().Section(3).ReachManning, 0.03, 2e-5);
}

// As above, but XS 3 was measured at 102.05, below XS 2: its n cannot be calculated, which is told
// first. The lock still keeps XS 2 off its level (102.137 for 102.1), and that is named after.
TEST_F(Vdkwsp, ARowThatFailsDoesNotHideTheRowsThatALockKeepsFromTheirLevels) {
  Study study = UniformReach();
  study.Section(2).ReachManning = 0.04F;
  study.Section(2).ManningLocked = true;
  study.Section(3).CalStage[0] = 102.05F;
  Give(study);
  const ProgramRun run = Run("vdkwsp", R"(
      key Alt-C M Alt-C
      expect Reach Manning = 0 at XS 3
      key Space
      expect Could not calculate WSP Manning at XS # 3.
      key Space
      expect misses the CAL-WSL by more than 0.005 at XS #
      expect 2. A locked N
      key Space Esc N)");
  ASSERT_TRUE(run.IsWaiting());
}

TEST_F(Vdkwsp, ManningWorksheetChecksEntriesAndForgetsThemOnNo) {
  Study study = ThreeFlows();
  study.Section(1).ManningLocked = true;
  Give(study);
  const std::string before = BothFiles();
  ASSERT_TRUE(Run("vdkwsp", R"(
      key Alt-C M Down Tab Tab 2 Enter
      expect Out of range. Expansion/contraction
      key Space Alt-E B Enter 9 Enter
      expect Acceptable values are 1 to: 3
      key Space 2 Enter Enter Shift-Tab Shift-Tab 1 Enter
      expect Manning for Starting XS is
      key Space Alt-F
      type 0.05
      key Enter
      expect 0.0500
      key Esc N N
      expect Free memory)")
                  .IsWaiting());
  EXPECT_EQ(BothFiles(), before);
}

TEST_F(Vdkwsp, CalculatesAndTabulatesEveryFlow) {
  hydraulics::WslTable table;
  table.Conveyance[1][1] = 102.5F;
  Give(ThreeFlows(), table);
  ASSERT_TRUE(Run("vdkwsp", R"(
      key Alt-S C Y
      expect Flow: 49.73 OK
      expect Flow: 400.00 Exceeds Critical Flow for WSL at XS 1 Froud = 1.246
      key Space
      expect Regression Error at XS # 1. Less than two Q/WSL pairs.
      key N
      expect CALCULATIONS FOR FLOW = 49.73
      key Esc Esc Alt-S T F S
      expect Step-Back    S-B Regress)")
                  .IsWaiting());
  for (const int flow : {0, 1}) {
    EXPECT_NEAR(SavedLevels().Backwater[1][flow], 102.1, 5e-4);
    EXPECT_NEAR(SavedLevels().Backwater[2][flow], 102.2, 5e-4);
  }
  EXPECT_EQ(SavedLevels().Backwater[2][2], 0);
  EXPECT_EQ(SavedLevels().Conveyance[1][1], 102.5F);
  EXPECT_THAT(drive_.Read("SB-WSL.TXT"), HasSubstr("  3 FLUME        \xB3      102.20"));
}

// Section 2 runs 2 ft deep over its bed at 100.1 at both lower flows; at 400 the profile fails,
// and its settled level goes with it.
TEST_F(Vdkwsp, SectionsOnStepBackwaterTakeUpTheNewLevels) {
  Study study = ThreeFlows();
  study.Section(2).WslMethod = WslMethod::kBackwater;
  study.Section(2).DirectWsls = {101, 101, 101};
  hydraulics::WslTable table;
  table.Backwater[1] = {101, 101, 101};
  Give(study, table);
  ASSERT_TRUE(Run("vdkwsp", R"(
      key Alt-S C N
      expect Flow: 400.00 Exceeds Critical Flow
      key Space
      expect Regression Error at XS # 1
      key N)")
                  .IsWaiting());
  const Study saved = SavedStudy();
  const FlowValues& settled = saved.Section(2).DirectWsls;
  EXPECT_NEAR(settled[0], 102.1, 5e-4);
  EXPECT_NEAR(settled[1], 102.1, 5e-4);
  EXPECT_EQ(settled[2], 0);
}

// A riffle 20 ft wide whose bed lies at the water of the pool below, 0.5 ft deep, with the harmonic
// mean of the friction losses: at 5 cfs no level of the riffle balances, at 200 cfs over a pool
// 3 ft deep one does.
TEST_F(Vdkwsp, AFlowThatNoLevelBalancesIsNamedAndGetsNoLevel) {
  Study study = StudyOf({Rectangle(100, 40), Rectangle(100.5F, 20)}, {5, 200});
  study.Header.FrictionLossMethod = 3;
  study.Header.StartWsls = {100.5F, 103};
  study.Section(2).ReachManning = 0.04F;
  Give(study);
  ASSERT_TRUE(Run("vdkwsp", R"(
      key Alt-S C N
      expect Flow: 5.00 No convergence in BALCOM at XS 2
      expect Flow: 200.00 OK
      key Space)")
                  .IsWaiting());
  const hydraulics::WslTable saved = SavedLevels();
  EXPECT_EQ(saved.Backwater[0][0], 100.5F);
  EXPECT_EQ(saved.Backwater[1][0], 0);
  EXPECT_GT(saved.Backwater[1][1], 102);
}

// Walls 10 ft high hold 1,704 cfs only 11 ft deep: the run names each section it overtops.
TEST_F(Vdkwsp, ALevelAboveTheTopOfItsSectionIsNamed) {
  Study study = UniformReach();
  study.Header.CalibrationFlows[0] = 1704;
  study.Header.StartWsls[0] = 111;
  Give(study);
  ASSERT_TRUE(Run("vdkwsp", R"(
      key Alt-S C N
      expect Flow: 1704.00 OK
      expect XS 1 FLUME --- WSL 111.00 above highest point 110.00
      expect XS 3 FLUME --- WSL 111.20 above highest point 110.20
      key Space)")
                  .IsWaiting());
}

TEST_F(Vdkwsp, TrialsAndACancelledRunLeaveFitsAndLocksAlone) {
  Study study = ThreeFlows();
  study.Section(2).ManningLocked = true;
  study.Section(2).BackwaterFitA = 0.2F;
  Give(study);
  const std::string before = BothFiles();
  ASSERT_TRUE(Run("vdkwsp", R"(
      key Alt-C S Alt-G Esc Alt-C
      expect less than two Given Stage/Flow
      key Space Esc Alt-S C Y
      ahead Esc
      expect CANCELLED
      key Space)")
                  .IsWaiting());
  EXPECT_EQ(BothFiles(), before);
  EXPECT_FALSE(drive_.Has("SB-RPT.TXT"));
}

TEST_F(Vdkwsp, StartLevelsComeFromTheMeasuredStagesOrARating) {
  Study study = ThreeFlows();
  study.Header.StartWsls = {};
  study.Section(1).LogLogStageA = 0.2F;
  study.Section(1).LogLogStageB = 0.5F;
  Give(study);
  ASSERT_TRUE(Run("vdkwsp", R"(
      key Alt-C S
      expect 99.46     102.00    0.0300     0.0300     102.000
      key Down 1 Enter
      expect WARNING: Normally, you should set your Starting WSL
      key Space Alt-G Esc
      expect Flow: 99.459 StartLevel = 0 or < Thalweg
      key Alt-F 2 Alt-R Esc Y)")
                  .IsWaiting());
  EXPECT_NEAR(SavedStudy().Header.StartWsls[2], 104, 1e-4);
  EXPECT_EQ(SavedStudy().Header.Rmods[0], 1);
}

// At 31.33 the reach runs 1 ft deep and 1.1 ft was measured above the start, so its RMOD is 1.1^3;
// the calibration flow keeps 1. The start levels at 20 and 25 were typed below the thalweg: taken
// as RMODs of 1, they would bend the law through the other two.
TEST_F(Vdkwsp, AFailedProfileIsLeftOutOfTheRoughnessFitAndNamed) {
  Study study = UniformReach();
  HeaderRecord& header = study.Header;
  header.CalibrationFlowCount = 4;
  header.CalibrationFlows = {20, 25, 31.33F, kUniformFlow};
  header.StartWsls = {99, 99, 101, 102};
  header.ManningCalibrationFlow = 4;
  for (CrossSectionRecord& section : study.Sections) {
    section.GivenFlow = {kUniformFlow, 31.33F, 20, 25};
    section.CalStage[1] = section.Szf + 1.1F;
    section.CalStage[2] = section.Szf + 0.8F;
    section.CalStage[3] = section.Szf + 0.9F;
  }
  study.Section(1).CalStage[1] = 101;
  Give(study);
  ASSERT_TRUE(Run("vdkwsp", R"(
      key Alt-C S Alt-C
      expect Flow: 25 StartLevel = 0 or < Thalweg
      expect RMOD fit without flows 20 and 25: their profiles failed.
      key Esc Y)")
                  .IsWaiting());
  const FlowValues rmods = SavedStudy().Header.Rmods;
  EXPECT_NEAR(rmods[2], 1.331, 2e-3);
  EXPECT_NEAR(rmods[3], 1, 1e-5);
  // The law through (31.33, 1.331) and (99.459, 1), at 20.
  EXPECT_NEAR(rmods[0],
              std::pow(1.331, std::log(kUniformFlow / 20) / std::log(kUniformFlow / 31.33)), 2e-3);
}

// Twenty flows fill the grid to the row above the hints; the reasons of three failed profiles and
// of the fit must not hide the flows that the cursor stands on.
TEST_F(Vdkwsp, TheReasonsOfFailedProfilesHideNoRowOfAFullWorksheet) {
  Study study = UniformReach();
  HeaderRecord& header = study.Header;
  header.CalibrationFlowCount = 20;
  for (int i = 0; i < 19; ++i) header.CalibrationFlows[i] = 5 + 5.0F * i;
  header.CalibrationFlows[19] = kUniformFlow;
  header.StartWsls.fill(101);
  header.StartWsls[1] = header.StartWsls[2] = header.StartWsls[3] = 99;  // below the thalweg
  header.ManningCalibrationFlow = 20;
  for (CrossSectionRecord& section : study.Sections) {
    section.GivenFlow = {kUniformFlow, 10, 15, 20, 25};
    section.CalStage = {section.Szf + 2, section.Szf + 0.6F, section.Szf + 0.7F, section.Szf + 0.8F,
                        section.Szf + 0.9F};
  }
  Give(study);
  const ProgramRun run = Run("vdkwsp", R"(
      key Alt-C S Ctrl-End Alt-C
      expect RMOD fit without flows 10, 15 and 20: their profiles failed.
      screen fit.txt)");
  ASSERT_TRUE(run.IsWaiting());
  const std::string& screen = run.Screens.at("fit.txt");
  const std::size_t last_flow = screen.find("\n     99.46 ");
  ASSERT_NE(last_flow, std::string::npos) << screen;
  EXPECT_LT(last_flow, screen.find("Flow: 10 StartLevel")) << screen;
  EXPECT_THAT(screen, HasSubstr("     95.00 "));
}

TEST_F(Vdkwsp, AWslFileOfOtherFlowsIsReplacedButTypedLevelsStay) {
  Give(ThreeFlows());
  Study study = UniformReach();
  study.Section(2).WslMethod = WslMethod::kDirectEntry;
  study.Section(2).DirectWsls[0] = 103;
  ASSERT_TRUE(WriteStudy("C:\\REACH.VDK", study));
  ASSERT_TRUE(
      Run("vdkwsp", "expect REACH.YPD was not used: it was written\n key Space Alt-S C N Space N")
          .IsWaiting());
  EXPECT_NEAR(SavedLevels().Backwater[1][0], 102.1, 5e-4);
  EXPECT_EQ(SavedLevels().DirectEntry[1][0], 103);
}

TEST_F(Vdkwsp, NewFlowsLoseTheOldLevels) {
  Study study = ThreeFlows();
  study.Section(1).DirectWsls[0] = 101;
  hydraulics::WslTable table;
  table.Backwater[0][0] = 101;
  Give(study, table);
  ASSERT_TRUE(Run("vdkwsp", R"(
      key Alt-C E 7 Enter Esc Y
      expect have been reset
      key Space F1 Enter
      expect STEP-BACKWATER WATER-SURFACE PROFILES)")
                  .IsWaiting());
  EXPECT_EQ(SavedStudy().Header.CalibrationFlows[0], 7);
  EXPECT_EQ(SavedStudy().Section(1).DirectWsls[0], 0);
  EXPECT_EQ(SavedLevels(), hydraulics::WslTable{});
}

// The calibration flow is number 2, 99.459, of the three.
TEST_F(Vdkwsp, NewFlowsKeepTheCalibrationFlowOnItsFlowOrSayThatItWent) {
  Give(ThreeFlows());
  ASSERT_TRUE(Run("vdkwsp", R"(
      key Alt-C E PgDn Down
      type 10
      key Enter Esc Y
      expect have been reset
      key Space)")
                  .IsWaiting());
  EXPECT_EQ(SavedStudy().Header.CalibrationFlows[0], 10);
  EXPECT_EQ(SavedStudy().Header.ManningCalibrationFlow, 3);

  ASSERT_TRUE(Run("vdkwsp", R"(
      key Alt-C E Down Down Ctrl-Del Esc Y
      expect Calibration Flow to Use, 99.46, is no
      expect so it has been cleared
      key Space)")
                  .IsWaiting());
  EXPECT_EQ(SavedStudy().Header.CalibrationFlows[2], 400);
  EXPECT_EQ(SavedStudy().Header.ManningCalibrationFlow, 0);
}

}  // namespace
}  // namespace vardune::models
