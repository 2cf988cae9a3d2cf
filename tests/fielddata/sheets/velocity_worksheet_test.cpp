/*
 * Plays a user at the velocity worksheet, where a meter's revolutions and seconds become a
 * velocity by the formula in the meter file, and velocities become flows through the wetted cells.
 * The fixture supplies one meter and a bankfull stage of 103 for set 1, which the tests' flows
 * rest on. Results are read back from the study and from the raw readings, since a metered
 * velocity is kept in both.
 */
#include "fielddata/velocity_worksheet.h"

#include "fielddata/lib/meter_file.h"
#include "survey_fixture.h"

namespace vardune::fielddata {
namespace {

class VelocitySheet : public SheetTest {
 protected:
  VelocitySheet() {
    drive.Write("CREW.MTR", "\"CUP\",\"0.1+2.2*R/T\"\r\n");
    data.Study.Header.MeterFileName = "CREW";
    data.Study.Section(1).CalStage[0] = 103;
  }

  void Run(const std::string& script) {
    user.Then(script);
    VelocityWorksheet(app);
  }

  // 2.1 feet a second at the second point.
  void MeterSecondPoint() {
    // 40 revolutions in 44 seconds give 0.1 + 2.2 x 40 / 44 = 2.1. The reading and the study's
    // velocity are set together, because a difference between them would make the worksheet open
    // as changed.
    app.Raw[0][1].Sets[0] = {.MeterNo = 1, .At = {{{40, 44, 0, 2.1F}}}};
    data.Study.Section(1).Points[1].Velocities[0] = 2.1F;
  }

  float StoredVelocity(int point_index) const {
    return Stored().Section(1).Points.at(point_index).Velocities[0];
  }
};

TEST_F(VelocitySheet, TurnsReadingsIntoFlows) {
  // Point 2 is metered at 2.1 ft/s with an angle of 60 degrees, and point 3 is typed as 2 ft/s.
  // Through cells of 18 square feet that is 37.8 + 36 = 73.80 without angles; the cosine of 0.5
  // halves the first part, giving 18.9 + 36 = 54.90. The study stores the velocity with its angle
  // taken in, 1.05.
  Run("key Tab Up Up Up Up\n expect METER TYPE \xE2\x94\x80\n"
      "key 1 Down 4 0 Down 4 4 Down 6 0 Down Tab Ctrl-Enter\n"
      "key 2 Enter Enter Enter Enter 3 Enter Enter Enter Enter 1 Enter\n"
      "expect Flow without Angles = 73.80\n expect Flow with Angles = 54.90\n"
      "key Alt-A 2 Esc Y P");
  EXPECT_FLOAT_EQ(StoredVelocity(1), 1.05F);
  EXPECT_EQ(StoredVelocity(2), 2);
  EXPECT_EQ(StoredReadings()[0][1].Sets[0].At[kSixTenths].Angle, 60);
  EXPECT_EQ(Stored().Section(1).SetWsl[0], 103);
  EXPECT_NE(Stored().Section(1).VelocityMethod, VelocityMethod::kDepth);
}

TEST_F(VelocitySheet, ADirectVelocityTakesInItsAngleAndYieldsToAMeter) {
  MeterSecondPoint();
  // The 2 typed at point 1 is cut to 1 by its angle of 60 degrees. At point 2 the typed 5 is
  // declined with N, so the metered 2.1 stays. The 1.234 at point 3 is stored to two decimals.
  Run("key 2 Up 6 0 Down\n expect has been\n key Space Tab 5 Tab N\n"
      "type 1.234\n key Tab Esc Y\n expect PHABSIM\n key P");
  EXPECT_EQ(StoredVelocity(0), 1);
  EXPECT_EQ(StoredVelocity(1), 2.1F);
  EXPECT_EQ(StoredVelocity(2), 1.23F);
  Run("key Tab Tab Alt-G Esc Esc");
}

// From the velocity of the second point up to its time, revolutions or meter, each typed as 0.
TEST_F(VelocitySheet, AVelocityFollowsItsReadingWhenThatIsCleared) {
  for (const std::string cell : {"Up Up", "Up Up Up", "Up Up Up Up"}) {
    // Each pass clears the reading that the one before it needed, so the point is metered anew
    // every time.
    MeterSecondPoint();
    Run("key Tab " + cell + " 0 Enter\n expect Flow without Angles = 0.00\n key Esc Y");
    EXPECT_EQ(StoredVelocity(1), 0) << cell;
    EXPECT_EQ(StoredReadings()[0][1].Sets[0].At[kSixTenths].Vel, 0) << cell;
    EXPECT_EQ(Stored().Section(1).CalcFlow[0], 0) << cell;
  }
}

TEST_F(VelocitySheet, RefusesWhatTheFileCannotHold) {
  Run("key Up Up Up\n type 40000\n key Up\n expect Entry out of range.\n key Space Up 6 Down\n"
      "expect Setting to zero\n key Space End Left Down Down Esc Y");
  EXPECT_EQ(StoredReadings()[0][0], RawPointRecord{});
}

TEST_F(VelocitySheet, OtherMetersAreAChangeThatNoTakesBack) {
  MeterSecondPoint();
  drive.Write("BORROWED.MTR", "\"ROD\",\"3\"\r\n");
  // BORROWED rates every reading at 3, so the flow is 18 x 3 = 54.00. The answers of N bring back
  // CREW and its 18 x 2.1 = 37.80.
  Run("key Alt-M L Enter Space Enter\n expect BORROWED.MTR\n expect Angles = 54.00\n"
      "key Alt-G N N Esc\n expect CREW.MTR\n expect Angles = 37.80\n key Esc");
  // The unfinished formula 1/ brings up the check box and is given up. The second formula is
  // stored in capitals and rates the same reading at 40 / 44 x 11 = 10.
  Run("key Alt-M E Tab Ctrl-Del\n type 1/\n key Enter Esc Space N\n expect Check Meter Formula\n"
      "key Space Alt-M E Tab Ctrl-Del\n type r/t*11\n key Enter Esc Space Y Enter Esc Y");
  EXPECT_EQ(ReadMeterFile("CREW.MTR")->front().Formula, "R/T*11");
  EXPECT_FLOAT_EQ(StoredVelocity(1), 10);
}

TEST_F(VelocitySheet, OpensAsChangedForANewRatingButNotForWantOfOne) {
  MeterSecondPoint();
  // An empty formula and a division by zero both give no rating, so the stored 2.1 stands and Esc
  // leaves without a question. The formula 3 further down does give one, and the worksheet then
  // asks to save though nothing was typed.
  for (const std::string formula : {"", "R/0"}) {
    drive.Write("CREW.MTR", "CUP," + formula + "\r\n");
    Run(formula.empty() ? "key Esc" : "expect Check Meter Formula\n key Space Esc");
    EXPECT_EQ(data.Study.Section(1).Points[1].Velocities[0], 2.1F);
  }
  drive.Write("CREW.MTR", "CUP,3\r\n");
  Run("key Esc Y");
  EXPECT_EQ(StoredVelocity(1), 3);
}

TEST_F(VelocitySheet, ASaveBeforeTheFirstVelocityDoesNotChooseDepthCalibration) {
  Run("key Alt-A 2 Esc Y");
  // The first run saved with no velocity in the study at all. This one enters the first, and the
  // method must still be kNone after it.
  Run("key Tab 2 Tab Esc Y");
  EXPECT_EQ(Stored().Section(1).VelocityMethod, VelocityMethod::kNone);
  EXPECT_EQ(Stored().Section(1).VelSet, 1);
}

TEST_F(VelocitySheet, FindsWaterWithoutAVelocityAndEditsTheLevel) {
  MeterSecondPoint();
  // Point 2 has its velocity, so Alt-F stops at point 3, the other wet vertical, and finds nothing
  // more once the 3 is entered. The level of 101 is typed while set 2 is shown, so it goes to
  // CalStage[1].
  Run("key Alt-F 3 Enter Alt-F\n expect No problem cells\n key Space PgDn\n expect VelSet #2\n"
      "key Space Alt-W 1 0 1 Enter\n expect WSL (101.00) does not\n key 2 Y Esc");
  EXPECT_EQ(StoredVelocity(2), 3);
  EXPECT_EQ(Stored().Section(1).CalStage[1], 101);
}

// At the stage of 103 the two bed verticals stand in cells of 3 + 15 = 18 square feet each; the
// bank verticals are dry.
TEST_F(VelocitySheet, SavedVelocitiesBringTheirCalculatedFlowUpToDate) {
  Run("key Tab 2 Tab 2 Tab Esc Y");
  EXPECT_FLOAT_EQ(Stored().Section(1).CalcFlow[0], 2 * 18 + 2 * 18);
}

TEST_F(VelocitySheet, KeepsAnEntryInACrossSectionWithoutPoints) {
  // Points and readings are emptied together to stay parallel. The velocity typed into the empty
  // section has to create its first point.
  data.Study.Section(1).Points.clear();
  app.Raw[0].clear();
  Run("key 2 Enter Esc Y");
  EXPECT_EQ(StoredVelocity(0), 2);
}

}  // namespace
}  // namespace vardune::fielddata
