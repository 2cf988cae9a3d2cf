/*
 * Drives vdkwsp, vdkmsq and vdkreg by scripted keys through what they share: starting, missing or
 * damaged data, the way back to MORLEX and a study without cross-sections. Each test puts files on
 * the scratch drive, plays a script, and then checks whether the program ended or still waits and
 * what it left on the drive. Loops reuse one drive, so files from one pass are still there in the
 * next.
 */
#include "hydraulics/lib/levels.h"
#include "models/programs/model_test.h"

namespace vardune::models {
namespace {

using ModelPrograms = ModelTest;

TEST_F(ModelPrograms, RunOnlyOnAStudyThatMorlexHandsOverWhole) {
  for (const char* program : {"vdkwsp", "vdkmsq", "vdkreg"}) {
    // Started directly instead of through Run, so no HandOver comes before it.
    EXPECT_TRUE(RunProgram(drive_, program, "expect MORLEX\n key Space").HasEnded());

    Give(UniformReach());
    const std::string cut_short = drive_.Read("REACH.VDK").substr(0, 15800);
    drive_.Write("REACH.VDK", cut_short);
    EXPECT_TRUE(Run(program, "key Space\n expect DATA FILE ERROR\n key Space").HasEnded());
    // Byte for byte the same: a study that cannot be read whole must not be written back.
    EXPECT_EQ(drive_.Read("REACH.VDK"), cut_short);
    EXPECT_FALSE(drive_.Has("!VARD!.ACT"));
  }
}

// VDKWSP stays, with nothing to work on, so that the user can go back to MORLEX.
TEST_F(ModelPrograms, TellOfADataFileThatIsGone) {
  for (const char* program : {"vdkwsp", "vdkmsq", "vdkreg"}) {
    const bool stays = std::string_view(program) == "vdkwsp";
    // Nothing is given first, so the hand-over names a study whose file does not exist, and the
    // last check shows that no program creates it.
    const ProgramRun run =
        Run(program, std::string("expect Cannot find C:\\REACH.VDK\n key Space\n") +
                         (stays ? "expect Number of Cross-Sections: 0" : ""));
    EXPECT_TRUE(stays ? run.IsWaiting() : run.HasEnded()) << program;
    EXPECT_EQ(drive_.Has("!VARD!.ACT"), stays) << program;
    EXPECT_FALSE(drive_.Has("REACH.VDK"));
  }
}

TEST_F(ModelPrograms, ReturnToMorlexWhereItLeftOffWithTheirResults) {
  CopySample(drive_);
  HandOver(drive_, "SAMPLE", "2,1,1");
  ASSERT_TRUE(RunProgram(drive_, "morlex", R"(
      key Enter Enter Q
      expect Calibrate WSLs
      key Enter Down Enter
      expect Channel Conveyance Calibration Setup
      key Alt-P Space
      expect XS # 3, Stuck after 20 iterations. Left out: 14.00 25.00 35.00
      key Space Esc Enter Down Enter
      expect Step-Backwater Calibration Module
      key Alt-C M Space Alt-E B Enter Enter Enter Space Alt-C Esc Y
      key Alt-C S Esc Y Alt-S C N Space Alt-X Enter
      expect Calibrate WSLs
      key Enter Up Up Enter D Q
      expect Calibrate WSLs)")
                  .IsWaiting());
  const Study study = *ReadStudy(kSampleDataFile);
  const auto levels = hydraulics::DecodeWslFile(drive_.Read("SAMPLE.YPD"), study).Table;
  const CrossSectionRecord& top = study.Sections.back();
  // The saved number counts flows from 1 and the arrays from 0, so a saved 2 reads element 1.
  const int flow = study.Header.ManningCalibrationFlow - 1;
  const float measured = hydraulics::FindCalibrationStage(top, study.Header.CalibrationFlows[flow]);
  EXPECT_NEAR(levels.Backwater[study.Sections.size() - 1][flow], measured, 0.005);
  EXPECT_NEAR(levels.Conveyance[study.Sections.size() - 1][flow], measured, 0.01);
  EXPECT_GT(top.BackwaterFitA, 0);
  EXPECT_TRUE(study.Header.DualSdrMethod);
  EXPECT_GT(top.DualLogLogFlowA, 0);
}

TEST_F(ModelPrograms, BearAStudyWithoutCrossSections) {
  // One flow but no sections. The study is given once, and the three programs then run on it in
  // turn.
  Give(StudyOf({}, {10}));
  EXPECT_TRUE(Run("vdkwsp", R"(
      key Alt-C M
      expect not set up
      key Space Alt-S C N Space Alt-S G Space
      expect Free memory)")
                  .IsWaiting());
  EXPECT_TRUE(Run("vdkmsq", "key Esc\n expect Re-process now").IsWaiting());
  EXPECT_TRUE(Run("vdkreg", "expect Errors at ALL cross-sections").IsWaiting());
}

}  // namespace
}  // namespace vardune::models
