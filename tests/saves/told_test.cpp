// Where each program saves, a disk that fails at any one step is told on the screen and changes no
// file.
#include <gmock/gmock.h>

#include <functional>

#include "fielddata/field_data.h"
#include "fielddata/lib/study_files.h"
#include "flowseries/setup_commands.h"
#include "habitat/job_saving.h"
#include "habitat/runs.h"
#include "hydraulics/editors/level_saving.h"
#include "hydraulics/lib/wsl_file.h"
#include "support/disk_faults.h"
#include "support/example_series.h"
#include "support/habitat_fixtures.h"
#include "support/scripted_user.h"
#include "support/trapezoid.h"
#include "toolkit/data/data_file.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/report_dialog.h"

namespace vardune {
namespace {

// Each row drives one save through a clean run and then through one run for each step of it.
// WriteOld and Save are therefore called many times, each time on a fresh drive, and must build
// all they need and keep nothing between calls.
struct ToldSave {
  const char* Name;
  std::function<void()> WriteOld;
  std::function<bool()> Save;  // Through the program's own screens; false when it failed.
  std::string Saved;           // The keys of a save that goes well.
  std::string Told;            // Those of a failed one, which expect its error text.
  std::string Besides;         // A file that follows the save, and whose steps do not count.

  // Every path ends with the empty string, so without the first test a save that has no Besides
  // would count no file at all. Matching the end alone fits a bare name as well as one with
  // folders before it.
  bool Counts(std::string_view path) const { return Besides.empty() || !path.ends_with(Besides); }
};

// GoogleTest finds this by the type of its argument and prints the name when a test fails, not the
// bytes of the struct.
void PrintTo(const ToldSave& save, std::ostream* out) { *out << save.Name; }

// Shared by several rows and const, so each save works on its own copy and no run sees what an
// earlier one changed.
const CommonDataSet kStudy{TrapezoidStudy(2), "A", "C:\\A.VDK"};
const habitat::FlumeProject kFlume;

habitat::HabitatApp FlumeApp() {
  // Job and SavedJob start out equal, so the app begins with no difference between them.
  return {.Data = kFlume.Data,
          .Library = kFlume.Library,
          .Job = kFlume.Job,
          .SavedJob = kFlume.Job,
          .JobFileName = "C:\\FLUME.XFN"};
}

const std::vector<ToldSave>& ToldSaves() {
  static const std::vector<ToldSave> saves = {
      {"study with a side file",
       [] {
         // ASSERT_TRUE returns from this lambda only: a failed write is recorded, but the test
         // that called it goes on.
         ASSERT_TRUE(SaveFiles({{"A.VDK", "old"}, {"A.KWZ", "old"}}));
       },
       [] {
         CommonDataSet data = kStudy;
         return SaveDataFile({}, data, {{"C:\\A.KWZ", "new"}});
       },
       "", "expect FILE SAVING ERROR! C:\\A.VDK is not saved.\n key Space"},
      {"cross-section with its readings",
       [] {
         ASSERT_TRUE(fielddata::CreateStudyFiles(kStudy.DataFileName, kStudy.Study,
                                                 fielddata::BlankRawSections(kStudy.Study)));
       },
       [] {
         fielddata::FieldData app{.Data = kStudy, .Raw = fielddata::BlankRawSections(kStudy.Study)};
         CrossSectionRecord section = kStudy.Study.Sections[0];
         // The new name makes the new study differ from the one that WriteOld created. Saving
         // equal bytes would hide a write that slipped through.
         section.SectionName = "EDITED";
         return fielddata::SaveSection(app, 1, section, app.Raw[0]);
       },
       "", "expect FILE SAVING ERROR! C:\\A.VDK is not saved.\n key Space"},
      {"levels",
       [] {
         ASSERT_TRUE(SaveFiles({{"A.VDK", "old"}, {"A.YPD", "old"}}));
       },
       [] {
         CommonDataSet data = kStudy;
         hydraulics::WslTable table;
         hydraulics::EditedLevels edited{kStudy.Study, table};
         edited.Table.Backwater[0][0] = 101;
         return hydraulics::SaveEditedLevels({}, data, table, edited);
       },
       "", "expect ERROR saving C:\\A.YPD\n key Enter"},
      {"job",
       [] {
         ASSERT_TRUE(SaveFiles({{"FLUME.XFN", "old"}, {"FLUME.YOM", "old"}}));
       },
       [] {
         habitat::HabitatApp app = FlumeApp();
         return habitat::SaveJobFile(app, app.JobFileName);
       },
       "", "expect Job File NOT saved\n key Enter"},
      {"results of a run",
       [] {
         ASSERT_TRUE(SaveFiles({{"FLUME.YOM", "old"}}));
       },
       [] {
         habitat::HabitatApp app = FlumeApp();
         // A good run needs keys too, as it announces its file and then shows the results screen,
         // which Esc leaves. After an error the same screen follows. Steps on WUA-JOB.TXT are
         // neither counted nor failed, and its contents are not compared.
         return habitat::RunWuaSummary(app);
       },
       "expect has been saved\n key Enter\n expect View WUA Results\n key Esc",
       "expect ZEP file error!\n key Enter\n expect View WUA Results\n key Esc", "WUA-JOB.TXT"},
      {"time-series setup",
       [] {
         ASSERT_TRUE(SaveFiles({{"A.YLK", "old"}}));
       },
       [] {
         flowseries::TimeSeries app{.Setup = flowseries::ExampleSeries(),
                                    .SetupFileName = "C:\\A.YLK"};
         return flowseries::SaveSetupFile(app, flowseries::UseCurrentName::kYes);
       },
       "", "expect FILE SAVING ERROR! C:\\A.YLK is not saved.\n key Space"},
      {"report", [] { ASSERT_TRUE(SaveFile("OUT.TXT", "old")); },
       [] { return SaveReport({}, {}, "C:\\OUT.TXT", {"new"}); }, "",
       "expect Report file error!\n key Enter"},
  };
  return saves;
}

class EveryProgramSave : public testing::TestWithParam<ToldSave> {};

TEST_P(EveryProgramSave, FailingAtAnyStepIsToldAndChangesNoFile) {
  const PathFilter counts = [](std::string_view path) { return GetParam().Counts(path); };
  int step_count = 0;
  {
    const ScratchDrive drive;
    GetParam().WriteOld();
    const ScriptedUser user(GetParam().Saved);
    // The hook is set only inside StepsOf, so the steps of WriteOld are not counted. The lambda
    // returns nothing because ASSERT_TRUE needs a void function.
    step_count = StepsOf([] { ASSERT_TRUE(GetParam().Save()); }, counts);
  }
  // With no steps the loop below would not run and the test would pass without having tried a
  // failure.
  ASSERT_GT(step_count, 0);
  // A save of 3 steps is run three more times, failing at step 0, 1 and 2, each time from the old
  // files.
  for (int failing_step = 0; failing_step < step_count; ++failing_step) {
    const ScratchDrive drive;
    GetParam().WriteOld();
    Files old_files = FilesOn(drive);
    // Set only after the old files are written and read, since any disk step they took would use
    // up the count. The hook fails one step and lets later ones pass, so the files can be read
    // afterwards.
    FailDiskAtStep(failing_step, counts);
    ScriptedUser user(GetParam().Told);
    EXPECT_FALSE(GetParam().Save()) << failing_step;
    EXPECT_TRUE(user.IsDone()) << failing_step;
    Files files = FilesOn(drive);
    std::erase_if(files, [](const auto& file) { return !GetParam().Counts(file.first); });
    std::erase_if(old_files, [](const auto& file) { return !GetParam().Counts(file.first); });
    // Hidden files are in both maps too, so a scratch file that is still there after the listing
    // counts as a change.
    EXPECT_EQ(files, old_files) << failing_step;
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, EveryProgramSave, testing::ValuesIn(ToldSaves()),
                         [](const testing::TestParamInfo<ToldSave>& save) {
                           // GoogleTest takes only letters, digits and underscores here, and the
                           // names must be unique: two rows whose names differ only in spaces
                           // would clash.
                           return TestNameOf(save.param.Name);
                         });

}  // namespace
}  // namespace vardune
