/*
 * Works the Setup menu by script and checks what the stored job, the printouts and the result
 * files hold afterwards. A test shapes project_, writes it, edits through RunWithJob and reads the
 * job back from the disk, so an edit shows only once the script has left the worksheet and
 * accepted the save. Several tests run the program more than once on one drive, where a later run
 * starts from the job that the earlier one stored.
 */
#include "peldor/peldor_fixture.h"

#include <array>

namespace vardune::habitat {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(Peldor, FlowsCanBeChosenOnlyUnderRatingsAndAreStoredSorted) {
  WriteProject();
  RunWithJob("key Alt-S S\n expect *cannot*");

  for (auto& section : project_.Data.Study.Sections) section.WslMethod = WslMethod::kLogLog;
  WriteProject();
  // Row 1 holds the 160 that the job starts with. 50 and 10 are typed below it, the row from
  // Ctrl-Ins adds no flow, and the list is stored as 10, 50, 160.
  RunWithJob("key Alt-S S Down 5 0 Enter 1 0 Enter Up Ctrl-Ins Esc Y Enter");
  EXPECT_THAT(StoredJob().SimulationFlows, ElementsAre(10, 50, 160));
  RunWithJob("key Alt-S S Alt-R Esc Y Enter");
  EXPECT_THAT(StoredJob().SimulationFlows, ElementsAre(160));
}

TEST_F(Peldor, AFlowTypedTwiceIsRefusedAndEachSetupEntryHasItsLetter) {
  for (auto& section : project_.Data.Study.Sections) section.WslMethod = WslMethod::kLogLog;
  WriteProject();
  RunWithJob(R"(
      key Alt-S S Down 5 0 Enter 5 0 Enter Esc
      expect The flow 50.00 in row 3 is the one in row 2 again.
      key Space Up 8 0 Enter Esc Y Enter
      expect STATUS:)");
  // 80 typed over one of the two 50s lets the list through, in rising order again.
  EXPECT_THAT(StoredJob().SimulationFlows, ElementsAre(50, 80, 160));

  RunWithJob("key Alt-S G\n expect Assign Data File Attributes to Curve Set Attributes:");
}

TEST_F(Peldor, TheReachIsStoredOnlyWhenItIsAccepted) {
  // A backwater section makes the program ask before it takes a changed distance. The script first
  // answers N, which drops the 300, so the sum is back at 100 when the worksheet is opened again.
  project_.Data.Study.Sections[0].WslMethod = WslMethod::kBackwater;
  WriteProject();
  RunWithJob(R"(
      key Alt-S X Enter 2 Enter
      expect Range is 0 to 1.0
      key Enter . 2 Enter 3 0 0 Enter
      expect Distance sum =    300.0
      key Esc
      expect may invalidate
      key N Alt-S X Enter
      expect Distance sum =    100.0
      key Alt-M Y 1 8 Enter 8 0 Enter Esc
      expect MUST add up
      key Enter Up 2 0 Enter Alt-P
      expect Printed to C:\PRINTER\0001.PRN.
      key Space Alt-G Esc Esc Y Enter
      expect Weight/Dist: Custom)");
  const Job job = StoredJob();
  EXPECT_EQ(job.JobReachCalcType, ReachCalcType::kPercentages);
  // 18 and 80 were refused, as they make 98. With 20 and 80 percent of a reach of 1000 the lengths
  // are 200 and 800, and the first section's weight is its share of the distance between the two,
  // 200 / 1000 = 0.2.
  EXPECT_THAT(job.Reaches, ElementsAre(ReachRecord{true, 200, 0, 0.2f, 20},
                                       ReachRecord{true, 800, 1000, 0, 80}));
  EXPECT_THAT(drive_.Read("PRINTER/0001.PRN"),
              HasSubstr("  2 UPPER          1000.00      0.00    80.000    800.00    1000.00"));
}

// Three sections 100 and 60 apart: the middle one switched off leaves the reach 160 long, and
// switched on again gives its distance back.
TEST_F(Peldor, ASwitchedOffSectionKeepsItsDistance) {
  std::vector<CrossSectionRecord>& sections = project_.Data.Study.Sections;
  sections.push_back(sections.back());
  sections.back().UpstreamDistance = 60;
  sections.back().WeightingFactor = 0;
  // The job needs a reach for the added section too, or loading it would end in the unequal
  // cross-section count.
  project_.ResetJob();
  WriteProject();
  // Saved once without an edit, so that the reaches compared below are as the worksheet itself
  // stores them.
  RunWithJob("key Alt-S X Esc Y Enter\n expect STATUS:");
  const std::vector<ReachRecord> reaches = StoredJob().Reaches;
  // Four switches in all, so the section ends up on. The sum is 160 with it on or off, which is
  // why the stored reaches have to show that its own distance came back.
  RunWithJob(R"(
      key Alt-S X Down Alt-X
      expect Distance sum =    160.0
      key Alt-X Alt-X Alt-X
      expect Distance sum =    160.0
      key Esc
      expect STATUS:)");
  EXPECT_EQ(StoredJob().Reaches, reaches);

  // Where the levels come from the step-backwater model, a switch is a change of distance.
  sections.front().WslMethod = WslMethod::kBackwater;
  // Only the study is written: WriteProject would also replace the stored job with the one in
  // project_.
  ASSERT_TRUE(WriteStudy("C:\\FLUME.VDK", project_.Data.Study));
  RunWithJob("key Alt-S X Enter Down Alt-X Esc\n expect may invalidate\n key N\n expect STATUS:");
  EXPECT_EQ(StoredJob().Reaches, reaches);
  RunWithJob("key Alt-S X Enter Down Alt-X Esc Y Y Enter\n expect STATUS:");
  // The first weight of 0.5 splits the 160 between the two active sections into 80 and 80, or 50
  // percent each. The section that is off keeps its distance of 100 and its weight in the record,
  // but has no length or percent.
  EXPECT_THAT(StoredJob().Reaches,
              ElementsAre(ReachRecord{true, 80, 0, 0.5f, 50}, ReachRecord{false, 0, 100, 0.5f, 0},
                          ReachRecord{true, 80, 60, 0, 50}));
}

// By percents of 20, 30 and 50: the middle one switched off leaves 70 % on the reach, and switched
// on again gives its 30 % back, with lengths of 200, 300 and 500 on a reach of 1000.
TEST_F(Peldor, ASwitchedOffSectionKeepsItsPercent) {
  std::vector<CrossSectionRecord>& sections = project_.Data.Study.Sections;
  sections.push_back(sections.back());
  project_.ResetJob();
  project_.Job.JobReachCalcType = ReachCalcType::kPercentages;
  for (int index = 0; index < 3; ++index) {
    project_.Job.Reaches[index].ReachPercent = std::array{20.0F, 30.0F, 50.0F}[index];
  }
  WriteProject();
  RunWithJob(R"(
      key Alt-S X Down Alt-X
      expect Percentage sum =     70.0
      key Alt-X
      expect Percentage sum =    100.0
      key Alt-X Esc
      expect MUST add up
      key Enter Alt-X Esc Y Enter
      expect STATUS:)");
  // The distances follow from the lengths and weights. A weight of 1 gives the first section all
  // 200 up to the second; of the 800 from there to the third, the second takes 300, and 300 / 800
  // = 0.375, which leaves 500 for the third.
  EXPECT_THAT(StoredJob().Reaches,
              ElementsAre(ReachRecord{true, 200, 0, 1, 20}, ReachRecord{true, 300, 200, 0.375f, 30},
                          ReachRecord{true, 500, 800, 0, 50}));
}

TEST_F(Peldor, OneActiveSectionKeepsItsLength) {
  WriteProject();
  RunWithJob("key Alt-S X Alt-X\n expect Less than two\n key Enter Esc Y Enter Alt-P C S");
  EXPECT_FALSE(StoredJob().Reaches[0].ReachActive);
  // The same area as with both sections active: the one that is left stands for the whole reach.
  EXPECT_FLOAT_EQ(ReadWuaResultFile("FLUME.ZEP")->GrossAreas[0], 40000);
}

TEST_F(Peldor, CurveSetsAreChosenByKeyAndById) {
  project_.UseTwoOfTwelveSets();
  WriteProject();
  RunWithJob(
      "key Alt-S C y Right Right Ctrl-N Alt-P Space Esc Y Enter\n expect Active Curve Sets: 3");
  EXPECT_THAT(StoredJob().Selections[0].UseVariable, ElementsAre(true, false, true, false));
  EXPECT_THAT(drive_.Read("PRINTER/0001.PRN"), HasSubstr("ACTIVE VARIABLES: VELOCITY  Substrate"));

  RunWithJob(R"(
      key Alt-S C Alt-S Enter Enter X Enter
      expect Range is 0 to 99
      key Enter 0 3 Enter Enter Enter Enter Enter Enter
      expect 1 Curve Sets found
      key O Esc Y Enter)");
  // The search replaces the earlier choice instead of adding to it: the three sets in use after
  // the first run are down to one.
  EXPECT_THAT(UsedCurveSets(StoredJob(), project_.Library), ElementsAre(11));
}

TEST_F(Peldor, AnAttributeThatIsAssignedByHandIsTheOneRated) {
  CurveSetRecord& set = project_.Library.CurveSets[0];
  // This curve rates 0 as 0 and 1 as 1, while the points get their 1 as Attribute1. The two meet
  // only if the first attribute of the data is assigned to the second of the curve set.
  set.Curves[kAttribute2] = {{0, 0}, {1, 1}};
  set.SetAttributeName2 = "GRAVEL";
  for (CrossSectionRecord& section : project_.Data.Study.Sections) {
    for (PointRecord& point : section.Points) point.Attribute1 = 1;
  }
  project_.Job.Selections[0].AttributeAssignment = AttributeAssignment::kSecond;
  WriteProject();
  RunWithJob("key Alt-S C Enter\n expect xxx\n key Left Y\n expect Yes?\n key Esc Y Enter");
  // The job began with kSecond, which the edit has dropped, so the next run must assign the
  // attribute by hand before it can compute.
  EXPECT_EQ(StoredJob().Selections[0].AttributeAssignment, AttributeAssignment::kNone);

  RunWithJob(R"(
      key Alt-S Down Down Down Down Down Enter
      expect Problem(s) encountered
      key Enter
      expect Curve Set Attribute #2 Name: GRAVEL
      key 1 Enter Y Enter Alt-P C S)");
  EXPECT_NEAR(ReadWuaResultFile("FLUME.ZEP")->CurveSets[0].Wua[0], 16000, 0.01);
}

TEST_F(Peldor, SavedAttributesDropTheResults) {
  WriteProject();
  drive_.Write("FLUME.YOM", "results");
  RunWithJob("key Alt-S A Esc");
  EXPECT_TRUE(drive_.Has("FLUME.YOM"));
  RunWithJob("key Alt-S A 4 Enter Esc Y\n expect STATUS:");
  EXPECT_FALSE(drive_.Has("FLUME.YOM"));
  // Attributes are kept in the study and not in the job, so this is the file to read.
  EXPECT_EQ(ReadStudy("FLUME.VDK")->Sections[0].Points[0].Attribute1, 4);
}

TEST_F(Peldor, TheMethodsLeadToTheFeedingStationUnlessCellsAreOffset) {
  WriteProject();
  RunWithJob(R"(
      key Alt-S M 5 Enter
      expect Enter 1 to 4
      key Enter 4 Enter 1 1 Enter
      expect Range is 0.1 to 10.0
      key Enter . 1 Enter 1 0 Enter Enter N Enter Y
      key - 5 Enter 2 Enter Alt-E 1 Up 2 2 Esc Y Enter)");
  const Job job = StoredJob();
  // 0.1 and 10 are the two ends of the range that the box gives, and both are accepted, where 11
  // was refused.
  EXPECT_EQ(job.Methods,
            (WuaMethods{CsfMethod::kWeightedAverage, CellPositionMethod::kCentered,
                        VelocityScanMethod::kAtOrBelow,
                        VelocityLimitMethod::kProcessInitialVelocity, 0.1f, 10, 1, false}));
  // The script types a minus before the 5, yet the stored distance is positive.
  EXPECT_EQ(job.Selections[0].SearchDistance, 5);
  EXPECT_EQ(job.Selections[0].Vlim, 2);

  // Starts from the job stored above and answers the methods anew, which has to end with the
  // feeding station off.
  RunWithJob("key Alt-S M 1 Enter Enter 1 Enter Y Enter\n expect Feeding Station method: NO");
}

}  // namespace
}  // namespace vardune::habitat
