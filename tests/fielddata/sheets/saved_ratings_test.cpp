#include <cmath>

#include "fielddata/field_data.h"
#include "fielddata/lib/calculated_flows.h"
#include "fielddata/lib/study_files.h"
#include "hydraulics/lib/stage_discharge.h"
#include "support/program_run.h"
#include "support/sample.h"
#include "support/trapezoid.h"
#include "survey_fixture.h"

namespace vardune::fielddata {
namespace {

// The trapezoid on the log-log method, with the dual rating. Only its middle vertical, whose cell
// is 10 ft wide between two others on the flat bed, has velocities: a velocity v at depth d gives
// a calculated flow of 10 v d.
class SavedRatings : public SheetTest {
 protected:
  SavedRatings() {
    Study& study = data.Study;
    study = TrapezoidStudy(1);
    study.Header.DualSdrMethod = true;
    study.Header.CalibrationFlows = {25, 64, 400};
    study.Header.CalibrationFlowCount = 3;
    CrossSectionRecord& trapezoid = study.Section(1);
    trapezoid.WslMethod = WslMethod::kLogLog;
    trapezoid.Points[1].Velocities = {};
    trapezoid.Points[3].Velocities = {};
    // v = 2 sqrt(d) at depths 1, 2 and 4: the calculated flows lie on 20 d ^ 1.5.
    trapezoid.Points[2].Velocities = {2, 2 * std::sqrt(2.0F), 4};
    RecalcSectionFlows(trapezoid);
    RecountCalibrationSets(study);
    hydraulics::RegressAllStageDischarge(study);
    EXPECT_NEAR(trapezoid.DualLogLogFlowA, 20, 1e-3);
    EXPECT_NEAR(trapezoid.DualLogLogFlowB, 1.5, 1e-4);
    app.Raw = BlankRawSections(study);
  }

  CrossSectionRecord Edited() const { return data.Study.Section(1); }
  bool Save(const CrossSectionRecord& section) { return SaveSection(app, 1, section, app.Raw[0]); }
};

// New velocities v = c d ^ (b - 1) put the calculated flows on 10 c d ^ b, so that the stage is
// d = (Q / 10 c) ^ (1 / b), whatever the dual rating was before. The given flows, and with them the
// rating and its levels, stay as they were.
TEST_F(SavedRatings, NewVelocitiesFitTheDualRatingAnew) {
  for (const double c : {0.5, 3.0, 7.2}) {
    for (const double b : {1.2, 2.0, 2.8}) {
      CrossSectionRecord edited = Edited();
      for (int set = 0; set < 3; ++set) {
        const double depth = edited.CalStage[set] - 98;
        edited.Points[2].Velocities[set] = static_cast<float>(c * std::pow(depth, b - 1));
      }
      ASSERT_TRUE(Save(edited));
      for (const CrossSectionRecord& saved : {data.Study.Section(1), Stored().Section(1)}) {
        SCOPED_TRACE(testing::Message() << "c " << c << ", b " << b);
        EXPECT_NEAR(saved.DualLogLogFlowA, 10 * c, 1e-4 * 10 * c);
        EXPECT_NEAR(saved.DualLogLogFlowB, b, 1e-4);
        EXPECT_NEAR(saved.DualLogLogStageA, std::pow(10 * c, -1 / b), 1e-5);
        EXPECT_NEAR(saved.DualLogLogStageB, 1 / b, 1e-4);
        EXPECT_NEAR(saved.LogLogFlowA, 25, 1e-3);
        EXPECT_NEAR(saved.LogLogFlowB, 2, 1e-4);
        EXPECT_NEAR(saved.DirectWsls[1], 98 + std::sqrt(64 / 25.0), 1e-4);
      }
    }
  }
}

// Velocities left in the first set only: the dual rating cannot be fitted anew, and 20 d ^ 1.5
// gives the 30 cfs now calculated at (30 / 20) ^ (2 / 3) = 1.31 ft, not at the 1 ft measured. It
// is cleared, and the box says so.
TEST_F(SavedRatings, ADualRatingThatNoLongerFitsIsClearedByName) {
  CrossSectionRecord edited = Edited();
  edited.Points[2].Velocities = {3};
  user.Then(
      "expect Dual-SDR regression coefficients of XS # 1 were\n expect no longer give back\n"
      "key Enter");
  ASSERT_TRUE(Save(edited));
  EXPECT_EQ(Stored().Section(1).DualLogLogFlowA, 0);
  EXPECT_EQ(Stored().Section(1).DualLogLogStageA, 0);
}

// The bed raised by half a foot to 98.5, above the SZF of 98, with visits on 25 (stage - 98.5) ^ 2:
// the SZF follows the bed, the rating is stage = 0.2 Q ^ 0.5 + 98.5, and its levels at 25, 64 and
// 400 cfs are 99.5, 100.1 and 102.5.
TEST_F(SavedRatings, ABedRaisedAboveTheSzfFitsTheRatingOnTheNewBed) {
  data.Study.Header.DualSdrMethod = false;
  CrossSectionRecord& trapezoid = data.Study.Section(1);
  trapezoid.GivenFlow = {6.25F, 56.25F, 306.25F};
  hydraulics::RegressAllStageDischarge(data.Study);
  ASSERT_GT(std::abs(trapezoid.LogLogStageB - 0.5F), 0.01F);
  CrossSectionRecord edited = Edited();
  for (const int point : {1, 2, 3}) edited.Points[point].Elevation = 98.5F;
  UpdateSectionExtremes(edited);
  ASSERT_TRUE(Save(edited));
  const CrossSectionRecord saved = Stored().Section(1);
  EXPECT_EQ(saved.Szf, 98.5F);
  EXPECT_NEAR(saved.LogLogStageA, 0.2, 1e-4);
  EXPECT_NEAR(saved.LogLogStageB, 0.5, 1e-4);
  const float levels[] = {99.5F, 100.1F, 102.5F};
  for (int flow = 0; flow < 3; ++flow) EXPECT_NEAR(saved.DirectWsls[flow], levels[flow], 1e-3);
}

// The same through TANBRIK's velocity worksheet: 3 ft/s typed at the first bed vertical in set 1,
// whose cell holds (1.25 + 10) / 2 = 5.625 ft2 of water at 1 ft deep, brings that set's calculated
// flow from 20 to 36.875 cfs; sets 2 and 3 keep 20 sqrt(8) and 160. At heights 1, 2 and 4, evenly
// spaced on log paper, the least-squares slope is that of the two outer sets, and the line passes
// through the mean of the logarithms: b = log(160 / 36.875) / log 4, a = (Q1 Q2 Q3) ^ (1/3) / 2 ^
// b.
TEST_F(SavedRatings, TheVelocityWorksheetFitsTheDualRatingThroughTheFlowsItSaves) {
  drive.Write("CREW.MTR", "\"CUP\",\"0.1+2.2*R/T\"\r\n");
  data.Study.Header.MeterFileName = "CREW";
  ASSERT_TRUE(CreateStudyFiles("RIVER.VDK", data.Study, app.Raw));
  HandOver(drive, "RIVER");
  const ProgramRun run = RunProgram(drive, "tanbrik", R"(
      key Alt-D V Tab
      type 3
      key Enter
      expect Flow without Angles = 36.88
      key Esc Y
      expect old PHABSIM format
      key S)");
  ASSERT_TRUE(run.IsWaiting());
  const double flows[] = {20 + 3 * 5.625, 20 * std::sqrt(8.0), 160};
  const double b = std::log(flows[2] / flows[0]) / std::log(4.0);
  const double a = std::cbrt(flows[0] * flows[1] * flows[2]) / std::pow(2.0, b);
  const CrossSectionRecord saved = Stored().Section(1);
  EXPECT_NEAR(saved.DualLogLogFlowA, a, 1e-4 * a);
  EXPECT_NEAR(saved.DualLogLogFlowB, b, 1e-4);
  EXPECT_NEAR(saved.LogLogFlowA, 25, 1e-3);
}

}  // namespace
}  // namespace vardune::fielddata
