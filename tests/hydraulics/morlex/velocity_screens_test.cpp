/*
 * Keys go straight to the velocity setup table and the roughness worksheet, without the menu, to
 * check which entries they take, which they refuse and what reaches the saved study. Both edit the
 * same section records, so a rule such as the lower limit of Nmin has to hold in each of them.
 * Where only the result matters, a test passes its script to Drive and compares Saved(); the last
 * two tests set up a ScriptedUser themselves because they examine the screens it has seen.
 */
#include "hydraulics/lib/beta_control.h"
#include "hydraulics/morlex/fixture.h"
#include "hydraulics/roughness_worksheet.h"
#include "hydraulics/velocity_setup_table.h"
#include "support/pictures.h"

namespace vardune::hydraulics {
namespace {

TEST_F(MorlexTest, SetupEntriesAreCheckedAgainstTheData) {
  Drive(EditVelocitySetupTable, R"(
      expect AVAILABLE: 1 3
      key 4 Enter
      expect Range is 1 to 3
      key Enter 2 Enter
      expect Less than 2 active
      key Enter 1 Enter
      expect You have no Vels for that set
      key Enter Enter
      type 0.02
      key Enter
      type 0.01
      key Enter
      expect greater than Nmin
      key Enter Y Esc Y)");
  // Some messages only warn and others refuse. Method 2 and an Nmax of 0.01 below the Nmin of 0.02
  // are saved although each drew a message, while method 4 and velocity set 1 are not.
  const CrossSectionRecord section = Saved().Sections[0];
  EXPECT_EQ(section.VelocityMethod, VelocityMethod::kRegression);
  EXPECT_EQ(section.VelSet, 2);
  EXPECT_EQ(section.Nmax, 0.01f);
  EXPECT_TRUE(section.UseNLimits);
}

// A roughness below 0 would reverse every velocity that it governs.
TEST_F(MorlexTest, NoRoughnessBelowZeroIsTaken) {
  Drive(EditVelocitySetupTable, R"(
      key Tab Tab
      type -0.05
      key Enter
      expect Range is 0 to 1.0
      key Enter
      type 0.02
      key Enter
      type -0.05
      key Enter
      expect Range is 0 to 1.0
      key Enter
      type 0.5
      key Enter Left Alt-F
      type -0.01
      key Enter
      expect Range is 0 to 1.0
      key Enter Esc Esc Y)");
  const CrossSectionRecord section = Saved().Sections[0];
  EXPECT_EQ(section.Nmin, 0.02f);
  EXPECT_EQ(section.Nmax, 0.5f);
  Drive(EditRoughnessWorksheet, R"(
      key Down Down
      type -0.05
      key Enter
      expect Entry out of range
      key Enter Esc)");
  EXPECT_EQ(Saved().Sections[0].Points[2].GivenN, 0);
  // Had the -0.05 been taken, Enter would have moved on and the 0.01 would have landed in the next
  // field, so finding 0.01 in Nmin proves the refusal.
  Drive(EditRoughnessWorksheet, R"(
      key Alt-E Enter Enter Enter
      type -0.05
      key Enter
      type 0.01
      key Enter Esc Esc Y)");
  EXPECT_EQ(Saved().Sections[0].Nmin, 0.01f);
}

TEST_F(MorlexTest, FillingAColumnGivesEachSectionWhatItCanUse) {
  // Index 2 is velocity set 3. With it the second section has the two sets that regression needs,
  // while the first has one and falls back to kOneVelocity although the whole column was filled
  // with 2.
  study.Sections[1].Points[2].Velocities[2] = 4;
  Drive(EditVelocitySetupTable, "key Alt-F 2 Enter Tab Alt-F Alt-H Esc Y");
  const Study saved = Saved();
  EXPECT_EQ(saved.Sections[0].VelocityMethod, VelocityMethod::kOneVelocity);
  EXPECT_EQ(saved.Sections[1].VelocityMethod, VelocityMethod::kRegression);
  EXPECT_EQ(saved.Sections[0].VelSet, 2);
  EXPECT_EQ(saved.Sections[1].VelSet, 3);
}

TEST_F(MorlexTest, GlobalParametersAskAgainForAZeroBmaxAndGoWithNo) {
  const std::string edits = R"(
      key Alt-E Enter
      type -0.5
      key Enter Enter 3
      expect *ZERO*
      key Enter
      type 1.5
      key Enter Enter Esc)";
  // The discarding run has to come first: it must leave the study as it was, and the same keys
  // then start from the same values before Y saves them.
  Drive(EditVelocitySetupTable, edits + " N N");
  EXPECT_EQ(study.Header.VRC, 0);
  Drive(EditVelocitySetupTable, edits + " Y");
  EXPECT_EQ(Saved().Header.VRC, -0.5f);
  EXPECT_EQ(Saved().Header.BMAX, 1.5f);
  EXPECT_EQ(Saved().Header.BetaControl, kLimitToBmax);
}

TEST_F(MorlexTest, WithoutVelocitiesOrStagesTheSetupTableDoesNotOpen) {
  CrossSectionRecord& bare = study.Sections[1];
  bare.CalStage = bare.GivenFlow = {};
  for (PointRecord& point : bare.Points) point.Velocities = {};
  Drive(EditVelocitySetupTable,
        "expect Calibration Stage/Discharge pairs not available\nkey Enter");
  EXPECT_EQ(Saved().Sections[1].VelocityMethod, VelocityMethod::kDepth);
}

TEST_F(MorlexTest, ASmallBmaxIsZeroForTheWholeStudyButNotForOneSection) {
  study.Header.BetaControl = kLimitToBmax;
  study.Header.BMAX = 0.005f;
  study.Sections[0].VelocityMethod = VelocityMethod::kRegression;
  // Ten steps, the last two BMAX and BETA Control, and no box after them.
  Drive(EditRoughnessWorksheet,
        "key Alt-E Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Esc");
  Drive(EditVelocitySetupTable, "key Alt-E Enter Enter Enter Enter\nexpect *ZERO*\nkey Esc Esc");
}

TEST_F(MorlexTest, EscLeavesTheZeroBmaxBox) {
  // BMAX stays at 0 here, unlike the 0.005 in the test above, so the worksheet does show its box,
  // even when the parameters are left with Esc at the first step.
  study.Header.BetaControl = kLimitToBmax;
  Drive(EditRoughnessWorksheet, "key Alt-E Esc\nexpect *ZERO*\nkey Esc Esc");
}

// The VAF is the given flow over the calculated one. The cells first add up to 90, so 100 / 90
// shows as 1.1111; with the middle cell at 20 instead of 40 the sum is 70 and the VAF 1.428.
// Typing the n and recalculating with Alt-R changes nothing until the parameters switch given
// values on.
TEST_F(MorlexTest, AGivenNChangesTheCalculationOnceItIsSwitchedOn) {
  // Twice the n halves the middle cell's 40: 100 / 70.
  Drive(EditRoughnessWorksheet, R"(
      expect 1.1111
      key Down Down
      type 0.1185
      key Alt-R
      expect 1.1111
      key Alt-E Enter Enter Enter Enter Enter Enter Y Enter
      expect 1.428
      key Ctrl-PgDn Y
      expect XS # 2 of 2
      type 0.5
      key Enter Esc N N)");
  // The Y at Ctrl-PgDn saved the first section before the second was shown, so the final N N
  // discards only the 0.5 typed there.
  EXPECT_EQ(Saved().Sections[0].Points[2].GivenN, 0.1185f);
  EXPECT_EQ(study.Sections[1].Points[0].GivenN, 0);
}

TEST_F(MorlexTest, ASectionWithoutAnythingCanBePassed) {
  study.Sections[0] = {};
  Drive(EditRoughnessWorksheet, R"(
      expect Cannot find Stage/Discharge pair
      key Enter
      expect VAF:     0.0000
      key Alt-G Enter Ctrl-PgDn
      expect 1.1111
      key Esc)");
}

TEST_F(MorlexTest, ADualRatingGivesNoFlowBelowTheSzf) {
  // The set's flow is no calibration flow, so the worksheet stands at the set's stage of 100.
  study.Header.DualSdrMethod = true;
  study.Header.CalibrationFlows[2] = 150;
  CrossSectionRecord& section = study.Sections[0];
  section.DualLogLogFlowA = 25;
  section.DualLogLogFlowB = 1.5f;
  // The stage of 100 is now 1 below the Szf. A log-log rating would raise that -1 to the power
  // 1.5, which has no real value, so the flow has to be shown as 0.000.
  section.Szf = 101;
  Save();

  // Each figure stands in its mask at its own column; the calculated ones are matched in shape.
  ScriptedUser user("key Esc");
  SetColorScheme(app.Ui);
  EditRoughnessWorksheet(app);
  const Display& shown = user.Seen().front();
  const struct {
    int Row;
    int Column;
    int Width;
    const char* Pattern;
  } cases[] = {{23, 12, 11, "    100\\.000"},       {23, 33, 11, "    100\\.000"},
               {23, 50, 9, " +[0-9]\\.[0-9]{4}"},   {24, 13, 11, "     100\\.00"},
               {24, 34, 12, " +[0-9]+\\.[0-9]{3}"}, {24, 57, 12, "       0\\.000"}};
  for (const auto& [row, column, width, pattern] : cases) {
    // Screen columns count from 1 and substr from 0. MatchesRegex has to match the whole cut, so
    // the leading blanks in a pattern also fix the alignment.
    EXPECT_THAT(ScreenRow(row, shown).substr(column - 1, width), testing::MatchesRegex(pattern))
        << row << ", " << column;
  }
}

TEST_F(MorlexTest, TheQuickPlotSwitchesItsLayers) {
  app.Ui.GraphicsScreenMode = ScreenMode{12};
  Save();
  ScriptedUser user("key Alt-G N M V Esc Esc");
  EditRoughnessWorksheet(app);
  const std::vector<Display>& seen = user.Seen();
  // Screen 0 is the worksheet before the first key, so screen 1 follows Alt-G, and 2, 3 and 4
  // follow N, M and V.
  EXPECT_TRUE(PictureHolds("Cells centered over verticals", seen.at(1)));
  EXPECT_EQ(CountPixels(11, kWholePicture, seen.at(1)), 0);
  EXPECT_GT(CountPixels(11, kWholePicture, seen.at(2)), 500);
  EXPECT_TRUE(PictureHolds("Cell offset", seen.at(3)));
  // Other parts of the picture may share colour 13, so V is only required to reduce it, not to
  // clear it.
  EXPECT_LT(CountPixels(13, kWholePicture, seen.at(4)), CountPixels(13, kWholePicture, seen.at(3)));
  EXPECT_TRUE(app.OffsetCells);
}

}  // namespace
}  // namespace vardune::hydraulics
