#include "models/programs/model_test.h"

namespace vardune::models {
namespace {

using ModelPrograms = ModelTest;

TEST_F(ModelPrograms, RunOnlyOnAStudyThatMorlexHandsOverWhole) {
  for (const char* program : {"vdkwsp", "vdkmsq", "vdkreg"}) {
    EXPECT_TRUE(RunProgram(drive_, program, "expect MORLEX\n key Space").HasEnded());

    Give(UniformReach());
    const std::string cut_short = drive_.Read("REACH.VDK").substr(0, 15800);
    drive_.Write("REACH.VDK", cut_short);
    EXPECT_TRUE(Run(program, "key Space\n expect DATA FILE ERROR\n key Space").HasEnded());
    EXPECT_EQ(drive_.Read("REACH.VDK"), cut_short);
    EXPECT_FALSE(drive_.Has("!VARD!.ACT"));
  }
}

TEST_F(ModelPrograms, BearAStudyWithoutCrossSections) {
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
