#include <gmock/gmock.h>

#include "fielddata/lib/study_files.h"
#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/stage_discharge.h"
#include "hydraulics/lib/wsl_file.h"
#include "support/program_run.h"
#include "support/sample.h"
#include "support/trapezoid.h"
#include "toolkit/data/data_file.h"
#include "toolkit/data/derived_values.h"

namespace vardune {
namespace {

// The trapezoid's visits lie on 25 (stage - 98) ^ 2. Its rating was fitted while the SZF stood at
// 98.5; saved at 98, the SZF gives the rating stage = 0.2 Q ^ 0.5 + 98 back, and with it the
// level of each flow on the log-log method: 98 + sqrt(64 / 25) = 99.6 at 64 cfs.
TEST(StageSave, ANewSzfFitsTheRatingAnewAndSettlesItsLevels) {
  const ScratchDrive drive;
  Study study = TrapezoidStudy(1);
  study.Header.CalibrationFlows = {25, 64, 400};
  study.Header.CalibrationFlowCount = 3;
  CrossSectionRecord& trapezoid = study.Section(1);
  trapezoid.Szf = 98.5F;
  trapezoid.WslMethod = WslMethod::kLogLog;
  RecountCalibrationSets(study);
  hydraulics::RegressAllStageDischarge(study);
  ASSERT_GT(std::abs(trapezoid.LogLogStageB - 0.5F), 0.01F);
  hydraulics::WslTable table;
  table.Backwater[0] = {99, 99.5F, 101};
  hydraulics::SettleLevels(study, table);
  ASSERT_TRUE(fielddata::CreateStudyFiles("RIVER.VDK", study, fielddata::BlankRawSections(study)));
  ASSERT_TRUE(hydraulics::WriteStudyAndWsls("C:\\RIVER.VDK", study, table));

  HandOver(drive, "RIVER");
  const ProgramRun run = RunProgram(drive, "tanbrik", R"(
      key Alt-D S Tab Tab
      type 98
      key Enter Esc Y
      expect have been reset
      key Enter)");
  ASSERT_TRUE(run.IsWaiting());
  const Study saved = *ReadStudy("C:\\RIVER.VDK");
  const CrossSectionRecord& refitted = saved.Section(1);
  EXPECT_EQ(refitted.Szf, 98);
  EXPECT_NEAR(refitted.LogLogStageA, 0.2, 1e-4);
  EXPECT_NEAR(refitted.LogLogStageB, 0.5, 1e-4);
  EXPECT_NEAR(refitted.DirectWsls[1], 99.6, 1e-3);
  // The step-backwater levels rested on the old SZF, and go.
  EXPECT_EQ(hydraulics::DecodeWslFile(drive.Read("RIVER.YPD"), saved).Table,
            hydraulics::WslTable{});
}

// A bed raised by hand left the SZF 1 ft below the thalweg, at 97, where the rating was fitted,
// and the backwater levels stood on it. Saved as C:\RIVER.VDK for TANBRIK.
void SaveStudyRatedBelowItsBed(const ScratchDrive& drive) {
  Study study = TrapezoidStudy(1);
  study.Header.CalibrationFlows = {25, 64, 400};
  study.Header.CalibrationFlowCount = 3;
  CrossSectionRecord& trapezoid = study.Section(1);
  trapezoid.Szf = 97;
  trapezoid.WslMethod = WslMethod::kLogLog;
  RecountCalibrationSets(study);
  hydraulics::RegressAllStageDischarge(study);
  ASSERT_GT(std::abs(trapezoid.LogLogStageB - 0.5F), 0.01F);
  hydraulics::WslTable table;
  table.Backwater[0] = {99, 99.5F, 101};
  hydraulics::SettleLevels(study, table);
  ASSERT_GT(std::abs(trapezoid.DirectWsls[1] - 99.6F), 0.01F);
  ASSERT_TRUE(fielddata::CreateStudyFiles("RIVER.VDK", study, fielddata::BlankRawSections(study)));
  ASSERT_TRUE(hydraulics::WriteStudyAndWsls("C:\\RIVER.VDK", study, table));
  HandOver(drive, "RIVER");
}

// The SZF raised to the thalweg at 98 is saved; the rating on which the levels stand must follow
// it: stage = 0.2 Q ^ 0.5 + 98, and 99.6 at 64 cfs.
void ExpectRatedOnTheBed() {
  const CrossSectionRecord refitted = ReadStudy("C:\\RIVER.VDK")->Section(1);
  EXPECT_EQ(refitted.Szf, 98);
  EXPECT_NEAR(refitted.LogLogStageA, 0.2, 1e-4);
  EXPECT_NEAR(refitted.LogLogStageB, 0.5, 1e-4);
  EXPECT_NEAR(refitted.DirectWsls[1], 99.6, 1e-3);
}

// The worksheet raises the SZF as it opens. The third visit typed anew at 101 and 225 cfs, on the
// same curve, is a second save, and the box still tells that the first erased the backwater
// levels.
TEST(StageSave, AnSzfRaisedToTheThalwegAsTheWorksheetOpensFitsTheRatingAnew) {
  const ScratchDrive drive;
  SaveStudyRatedBelowItsBed(drive);
  const ProgramRun run = RunProgram(drive, "tanbrik", R"(
      key Alt-D S
      expect STAGE-DISCHARGE CALIBRATIONS
      key Down Down
      type 101
      key Enter
      type 225
      key Enter Esc Y
      expect have been reset
      key Enter)");
  ASSERT_TRUE(run.IsWaiting());
  ExpectRatedOnTheBed();
}

// A report raises it too before it writes.
TEST(StageSave, AnSzfRaisedToTheThalwegByAReportFitsTheRatingAnew) {
  const ScratchDrive drive;
  SaveStudyRatedBelowItsBed(drive);
  const ProgramRun run = RunProgram(drive, "tanbrik", R"(
      key Alt-R C
      expect have been reset
      key Enter Esc Esc)");
  ASSERT_TRUE(run.IsWaiting());
  ExpectRatedOnTheBed();
}

}  // namespace
}  // namespace vardune
