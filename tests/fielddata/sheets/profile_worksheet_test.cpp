/*
 * Drives the bottom profile worksheet through scripted keystrokes and checks what ends up in
 * memory, in the stored study and in the stored raw readings. The first test calls the elevation
 * formulas directly; the others use a fixture whose Run queues a script and then opens the
 * worksheet, so the script has to be complete before the call. Points and raw readings are
 * parallel lists, and a test that resizes one resizes the other. Raw counts cross sections from 0,
 * while Section() counts from 1.
 */
#include "fielddata/profile_worksheet.h"

#include "fielddata/lib/bed_elevations.h"
#include "hydraulics/lib/wsl_file.h"
#include "survey_fixture.h"

namespace vardune::fielddata {
namespace {

using testing::ElementsAre;

TEST(BedElevations, FollowTheFormula) {
  CrossSectionRecord section{.HeightOfInstrument = 110, .SetWsl = {102, 101, 101, 103}};
  RawPointRecord all{.Rod = 9};  // 101; the depths give 100, 99.5 and 99.
  all.Sets[0].Depth = all.Sets[2].Depth = 2;
  all.Sets[1].Depth = 1.5;
  // One entry for each formula, from kAsEntered to kHighestWsl. The fourth is the mean of rod and
  // depths, (101 + 100 + 99.5 + 99) / 4 = 99.875, rounded to 99.88. The last takes the highest
  // level that has a depth, 102 - 2 = 100; the 103 of set 4 has none and does not count.
  const std::optional<float> from_all[] = {std::nullopt, 101, 99.5, 99.88F, 99.5, 100};
  for (int formula = kAsEntered; formula <= kHighestWsl; ++formula) {
    section.ElevationFormula = formula;
    EXPECT_EQ(ElevationFromReadings(section, all), from_all[formula - 1]) << formula;
    // With a rod reading alone, each formula but the first falls back on 110 - 9 = 101. Without
    // any reading there is no elevation at all, rather than one of 0.
    EXPECT_EQ(ElevationFromReadings(section, {.Rod = 9}).value_or(0), formula == 1 ? 0 : 101);
    EXPECT_FALSE(ElevationFromReadings(section, {}));
  }
}

class ProfileSheet : public SheetTest {
 protected:
  void Run(const std::string& script) {
    user.Then(script);
    BottomProfileWorksheet(app);
  }

  std::vector<float> StoredStations(int number) const {
    const Study study = Stored();
    std::vector<float> stations;
    for (const PointRecord& point : study.Section(number).Points) stations.push_back(point.Station);
    return stations;
  }
};

TEST_F(ProfileSheet, ReadingsStayWithTheirPointsThroughInsertsAndDeletes) {
  app.Raw[1][2].Rod = 7;
  app.Raw[2][0].Rod = 8;
  data.Study.Section(2).Points[3].Elevation = 103.456F;
  // Stations 0, 4, 14, 18 become 0, 2, 4, 14, 18, 20 and then lose the 0. The insert moves station
  // 14 down one place and the delete moves it back, so its rod of 7 is again at index 2. The
  // elevation 103.456 has to come through with its third decimal.
  Run("key Ctrl-PgDn Down Ctrl-Ins 2 Down Down Down Down Ctrl-Del 2 0 Enter Home Ctrl-Del Esc Y");
  EXPECT_THAT(StoredStations(2), ElementsAre(2, 4, 14, 18, 20));
  EXPECT_EQ(Stored().Section(2).Points[3].Elevation, 103.456F);
  EXPECT_EQ(StoredReadings()[1][2].Rod, 7);
  EXPECT_EQ(StoredReadings()[2][0].Rod, 8);
}

TEST_F(ProfileSheet, NoGoesBackToTheLastSave) {
  // The first Y saves one deletion, and the two answers of N drop the second. Points and raw
  // readings must both fall back to the three that were saved.
  Run("key Ctrl-Del Ctrl-PgUp Y Ctrl-Del Esc N N");
  EXPECT_THAT(StoredStations(1), ElementsAre(4, 14, 18));
  EXPECT_EQ(data.Study.Section(1).PointCount(), 3);
  EXPECT_EQ(app.Raw[0].size(), 3U);
}

TEST_F(ProfileSheet, HoldsAtMostAHundredPoints) {
  data.Study.Section(1).Points.resize(kMaxPoints, {18, 103});
  app.Raw[0].resize(kMaxPoints);
  // With the list full, neither Ctrl-Ins nor moving past the end adds a point. The first Ctrl-Del
  // removes point 100; the cursor is then below the last of 99 points, where the second deletes
  // nothing.
  Run("key Ctrl-Ins End Down PgDn\n expect Pt. # 100 of 100\n key Ctrl-Del Ctrl-Del Esc Y");
  EXPECT_EQ(Stored().Section(1).PointCount(), 99);
}

TEST_F(ProfileSheet, CtrlDelBelowTheLastPointDeletesNothing) {
  Run("key End Down Ctrl-Del\n expect Pt. # 5 of 4\n key Esc");
  EXPECT_EQ(data.Study.Section(1).PointCount(), 4);
  EXPECT_EQ(app.Raw[0].size(), 4U);
}

TEST_F(ProfileSheet, AZeroStationCountsOnlyBehindANegativeOneAndWhenConfirmed) {
  data.Study.Section(1).Points = {{-5, 103}};
  app.Raw[0].resize(1);
  // Passing over the empty row below the last point leaves the count at 1. Only the 0 typed there
  // makes it 2.
  Run("key Down Up\n expect of 1\n key Down 0 Enter 9 Down Left Enter\n expect Pt. # 3 of 2\n"
      "key Esc Y");
  EXPECT_THAT(StoredStations(1), ElementsAre(-5, 0));
}

TEST_F(ProfileSheet, WarnsOfStationsOutOfOrder) {
  // Station 1 at point 3 is less than the 4 before it. The warning comes on leaving the row and
  // again on saving, and then the worksheet goes back to point 3.
  Run("key Down Down 1 Up\n expect MUST be equal\n key Space Esc Y\n expect (at point 3)\n"
      "key Space\n expect Pt. # 3\n key Esc Esc");
}

TEST_F(ProfileSheet, DerivesElevationsAndShiftsEverything) {
  Run("key Alt-E Enter 1 1 0 Enter 3 1 0 2 Enter Esc\n expect not equal your\n key 2 Y Y\n"
      "key Tab Tab 6 Down Tab 1 . 5 Tab\n expect 100.50\n"
      "key Alt-S 1 0 Enter - 1 Enter Y Y Alt-G Esc Esc Y");
  // Stations move by 10 and elevations by -1. Point 1 is 110 - 6 = 104 by its rod, then 103; point
  // 2 is 102 - 1.5 = 100.5 by its depth, then 99.5. The stage, the height of instrument, the SZF
  // and the thalweg must take the same -1, or they would no longer fit the bed.
  const CrossSectionRecord section = Stored().Section(1);
  EXPECT_EQ(section.Points[0], (PointRecord{10, 103}));
  EXPECT_EQ(section.Points[1], (PointRecord{14, 99.5}));
  EXPECT_EQ(section.CalStage, (SetValues{101}));
  EXPECT_EQ(section.HeightOfInstrument, 109);
  EXPECT_EQ(section.Szf, 99);
  EXPECT_EQ(section.Thalweg, 99);
}

// Shifted 102 down, the stage of set 1 at 101 goes to -1, which reads as no water: a box says so,
// and the shift back restores it.
TEST_F(ProfileSheet, AShiftBelowTheDatumSaysThatALevelIsLeftWithoutWater) {
  data.Study.Section(1).CalStage = data.Study.Section(1).SetWsl = {101};
  Run("key Alt-S Enter - 1 0 2 Enter Y\n expect Calibration Stage of set 1\n expect at or below 0, "
      "which every program reads as no water.\n"
      "key Space Space Alt-S Enter 1 0 2 Enter Y Space Esc Y");
  EXPECT_EQ(Stored().Section(1).CalStage, (SetValues{101}));
}

TEST_F(ProfileSheet, AddsAndDiscardsACrossSectionWithTheLevelsInStep) {
  data.Study.Header.CalibrationFlowCount = 1;
  data.Study.Header.CalibrationFlows = {10};
  // The level file has to exist first, so that adding and discarding a cross section has something
  // to keep in step. Each later kRead shows that the file still reads against the changed study.
  ASSERT_TRUE(hydraulics::WriteWslFile(data, {}));
  Run("key Ctrl-End Ctrl-PgDn Y\n expect XS # 4 of 4\n key Esc Ctrl-PgDn\n expect cannot ADD\n"
      "key Space Esc");
  EXPECT_EQ(Stored().Section(4).HeightOfInstrument, 0);
  EXPECT_EQ(hydraulics::ReadWslFile(data).Result, hydraulics::WslFileResult::kRead);
  Run("key Ctrl-End Esc Ctrl-PgUp Y\n expect XS # 3 of 3\n key Esc");
  EXPECT_EQ(Stored().CrossSectionCount(), 3);
  EXPECT_EQ(hydraulics::ReadWslFile(data).Result, hydraulics::WslFileResult::kRead);
}

}  // namespace
}  // namespace vardune::fielddata
