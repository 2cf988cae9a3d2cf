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

// The trapezoid's visits lie on 25 (stage - 98) ^ 2, its bed at 98. Its rating was fitted while
// the SZF stood at `szf`, and its levels settled from it; the backwater levels stood on it too.
// Saved as C:\RIVER.VDK for TANBRIK.
void SaveTrapezoidRatedOn(const ScratchDrive& drive, float szf) {
  Study study = TrapezoidStudy(1);
  study.Header.CalibrationFlows = {25, 64, 400};
  study.Header.CalibrationFlowCount = 3;
  CrossSectionRecord& trapezoid = study.Section(1);
  trapezoid.Szf = szf;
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

// With the SZF at 98 the rating is stage = 0.2 Q ^ 0.5 + 98, and with it the level of each flow on
// the log-log method: 98 + sqrt(64 / 25) = 99.6 at 64 cfs. The step-backwater levels rested on the
// old SZF, and are gone.
void ExpectRatedOnTheBed(const ScratchDrive& drive) {
  const Study saved = *ReadStudy("C:\\RIVER.VDK");
  const CrossSectionRecord& refitted = saved.Section(1);
  EXPECT_EQ(refitted.Szf, 98);
  EXPECT_NEAR(refitted.LogLogStageA, 0.2, 1e-4);
  EXPECT_NEAR(refitted.LogLogStageB, 0.5, 1e-4);
  EXPECT_NEAR(refitted.DirectWsls[1], 99.6, 1e-3);
  EXPECT_EQ(hydraulics::DecodeWslFile(drive.Read("RIVER.YPD"), saved).Table,
            hydraulics::WslTable{});
}

// Fitted on 98.5, the SZF saved as 98.
TEST(StageSave, ANewSzfFitsTheRatingAnewAndSettlesItsLevels) {
  const ScratchDrive drive;
  SaveTrapezoidRatedOn(drive, 98.5F);
  const ProgramRun run = RunProgram(drive, "tanbrik", R"(
      key Alt-D S Tab Tab
      type 98
      key Enter Esc Y
      expect have been reset
      key Enter)");
  ASSERT_TRUE(run.IsWaiting());
  ExpectRatedOnTheBed(drive);
}

// A bed raised by hand left the SZF 1 ft below the thalweg, at 97. The worksheet raises it to 98 as
// it opens, and a report before it writes, and each saves that. In the worksheet, the third visit
// typed anew at 101 and 225 cfs, on the same curve, is a second save, and the box still tells
// that the first erased the backwater levels.
TEST(StageSave, AnSzfRaisedToTheThalwegFitsTheRatingAnew) {
  const char* const scripts[] = {R"(
      key Alt-D S
      expect STAGE-DISCHARGE CALIBRATIONS
      key Down Down
      type 101
      key Enter
      type 225
      key Enter Esc Y
      expect have been reset
      key Enter)",
                                 R"(
      key Alt-R C
      expect have been reset
      key Enter Esc Esc)"};
  for (const char* const script : scripts) {
    const ScratchDrive drive;
    SaveTrapezoidRatedOn(drive, 97);
    ASSERT_TRUE(RunProgram(drive, "tanbrik", script).IsWaiting()) << script;
    ExpectRatedOnTheBed(drive);
  }
}

}  // namespace
}  // namespace vardune
