/*
 * Starts new surveys through the program's own menus, as a user with an empty directory would. One
 * test tries impossible names; the other fills in a survey by hand, leaves the program and looks
 * for the values in a second run.
 */
#include <gmock/gmock.h>

#include "support/program_run.h"

namespace vardune {
namespace {

// Such a name fails by itself, not for the disk, and the box says what is wrong with it.
TEST(NewSurvey, ANameNoFileCanHaveIsToldForWhatItIs) {
  for (const char* name : {"RIV~1", "A|B"}) {
    SCOPED_TRACE(name);
    const ScratchDrive drive;
    ASSERT_TRUE(RunProgram(drive, "tanbrik", std::string(R"(
        key Alt-F N Enter
        type )") + name + R"(
        key Enter
        expect No file can have that name
        expect the form RIV~1
        key Enter Esc)")
                    .IsWaiting());
    // A refused name must not leave a study file behind.
    EXPECT_THAT(drive.Names(), testing::Not(testing::Contains(testing::EndsWith(".VDK"))));
  }
}

TEST(NewSurvey, EveryValueTypedIntoAnEmptyDirectoryIsThereAtTheNextStart) {
  const ScratchDrive drive;
  ASSERT_TRUE(RunProgram(drive, "tanbrik", R"(
      key Alt-F N Enter
      type creek
      key Enter Enter Enter Esc
      key Alt-D B
      type RIFFLE
      key Enter Esc Y Ctrl-Enter Enter 4 Enter 1 4 Enter 1 8 Enter
      key Home Down Up Tab 1 0 3 Enter 1 0 0 Enter 1 0 0 Enter 1 0 3 Enter Esc Y
      key Alt-D S 1 0 3 Tab 7 5 Enter Esc Y
      key Alt-D V
      expect VARDUNE.MTR) not found
      key N Tab
      type 0.1+2.2*R/T
      key Enter Esc Space Y Enter
      key Tab Up Up Up Up 1 Enter 4 0 Enter 4 4 Enter Enter Tab 2 Enter Esc Y
      key Alt-D A Down 3 . 5 Enter Esc Y
      key Alt-X Q)")
                  .HasEnded());
  // One record of 214 bytes for each of the four points typed in.
  EXPECT_EQ(drive.Read("CREEK.KWZ").size(), 4U * 214);

  // A new start has nothing but the files to go by. The flow of 73.80 also needs the velocity
  // worked out from the typed formula: 0.1 + 2.2 x 40 / 44 = 2.1.
  EXPECT_TRUE(RunProgram(drive, "tanbrik", R"(
      key Alt-F L Enter Enter
      key Alt-D B
      expect XS Name: RIFFLE
      expect 14.0    100.00
      expect 18.0    103.00
      key Esc Alt-D S
      expect 75.00        73.80      100.00    3.000
      key Esc Alt-D V
      expect 44.00
      expect Flow without Angles = 73.80
      key Esc Alt-D A
      expect 3.50                  2.1
      key Esc Alt-X Q)")
                  .HasEnded());
}

}  // namespace
}  // namespace vardune
