// Every kind of file the programs save, failed or killed at each step of its save in turn.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include "fielddata/lib/deck_file.h"
#include "fielddata/lib/meter_file.h"
#include "fielddata/lib/study_files.h"
#include "flowseries/lib/overlay_handoff.h"
#include "flowseries/lib/setup_file.h"
#include "graphs/lib/zep_list.h"
#include "habitat/lib/curve_library.h"
#include "habitat/lib/flow_wua_file.h"
#include "habitat/lib/habitat_handoff.h"
#include "habitat/lib/job_file.h"
#include "habitat/lib/wua_result_file.h"
#include "habitat/lib/wua_run.h"
#include "hydraulics/lib/wsl_file.h"
#include "platform/printer.h"
#include "support/disk_faults.h"
#include "support/example_series.h"
#include "support/habitat_fixtures.h"
#include "support/program_run.h"
#include "support/sample.h"
#include "support/scratch_drive.h"
#include "support/trapezoid.h"
#include "toolkit/data/config_file.h"
#include "toolkit/data/data_file.h"
#include "toolkit/data/handoff_file.h"
#include "toolkit/lowlevel/files.h"
#include "toolkit/text/lines.h"

namespace vardune {
namespace {

using habitat::FlumeProject;

// One row of the table that the tests below run through. The functions take no drive: they work on
// whichever ScratchDrive is alive, so a test makes one first and calls WriteOld before Save. Reads
// has to hold both for the old files and for the new ones, since a killed save may leave either.
struct SaveKind {
  const char* Name;
  std::function<void()> WriteOld;  // The files as a program found them.
  std::function<Status()> Save;
  std::function<bool()> Reads;  // The next start accepts what is on the drive.
};

// Three sections with raw readings, levels and an imported deck; a blank fourth goes in first.
const CommonDataSet kStudy{TrapezoidStudy(3), "A", "C:\\A.VDK"};

// Returns void because the ASSERT macros need it; a failed one leaves this function only, not its
// caller. The deck gets three empty records, one for each section of kStudy.
void WriteStudyWithSideFiles() {
  ASSERT_TRUE(fielddata::CreateStudyFiles(kStudy.DataFileName, kStudy.Study,
                                          fielddata::BlankRawSections(kStudy.Study)));
  ASSERT_TRUE(hydraulics::WriteWslFile(kStudy, {}));
  ASSERT_TRUE(SaveFile("A.KLT", fielddata::EncodeDeckFile({.Records = {{}, {}, {}}})));
}

// The side files are checked against the study just read from the drive, not against kStudy,
// because the first kind of save turns three sections into four and the raw readings, levels and
// deck must follow.
bool StudyWithSideFilesReads() {
  const Result<Study> study = ReadStudy(kStudy.DataFileName);
  if (!study) return false;
  const CommonDataSet data{*study, "A", kStudy.DataFileName};
  return fielddata::ReadRawFile(data) &&
         hydraulics::ReadWslFile(data).Result == hydraulics::WslFileResult::kRead &&
         fielddata::DecodeDeckFile(ReadFile("A.KLT").ValueOr(""), study->CrossSectionCount());
}

// Shared by the job, curve and result kinds. A save that changes something edits its own copy, so
// the next kind or step finds this as it was.
const FlumeProject kFlume;

// A run that cannot be computed returns its own error before WriteResultFiles is called.
Status SaveResults() {
  const auto run = habitat::ComputeWua(kFlume.Inputs());
  if (!run) return run.Error();
  return habitat::WriteResultFiles("C:\\FLUME.XFN", kFlume.Inputs(), run->Table);
}

// The kind that saves results begins with a FLUME.YOM holding only "old", so it asks for this only
// once FLUME.ZEP is there.
bool ResultsRead() {
  return habitat::LoadFlowWuaFile("C:\\FLUME.YOM", 1, 1) &&
         habitat::ReadWuaResultFile("C:\\FLUME.ZEP");
}

// Built once, on the first call. The study with all its side files must stay first, because
// AKilledSave takes it with front().
const std::vector<SaveKind>& SaveKinds() {
  static const std::vector<SaveKind> kinds = {
      {"study with its raw readings, levels and deck", WriteStudyWithSideFiles,
       [] {
         // Fresh copies on each call, so that every repeat of the save inserts into the same three
         // sections and ends with four.
         CommonDataSet data = kStudy;
         fielddata::RawSections raw = fielddata::BlankRawSections(data.Study);
         return fielddata::InsertSection(data, raw, 1, fielddata::BlankSection());
       },
       StudyWithSideFilesReads},
      {"study with its levels", WriteStudyWithSideFiles,
       [] {
         // Both the title and one level differ from what WriteStudyWithSideFiles stored, so a new
         // study beside old levels would match neither the old files nor the new ones.
         Study study = kStudy.Study;
         study.Header.Title1 = "Levels set";
         hydraulics::WslTable levels;
         levels.Backwater[0][0] = 101;
         return hydraulics::WriteStudyAndWsls(kStudy.DataFileName, study, levels);
       },
       StudyWithSideFilesReads},
      {"study under a new name, with copies of its side files", WriteStudyWithSideFiles,
       [] {
         auto files = fielddata::CopiesOfSideFiles(kStudy, "C:\\B.VDK");
         if (!files) return Status(files.Error());
         // The study joins the list of its copied side files, so that one SaveFiles call covers
         // them all.
         files->push_back({"C:\\B.VDK", *EncodeStudy(kStudy.Study)});
         return SaveFiles(*files);
       },
       [] { return StudyWithSideFilesReads() && (!FileExists("B.VDK") || ReadStudy("B.VDK")); }},
      {"meter file",
       [] {
         ASSERT_TRUE(fielddata::WriteMeterFile("C:\\METERS.MTR", {{{"Cup", "2*R/T"}}}));
       },
       [] {
         return fielddata::WriteMeterFile("C:\\METERS.MTR", {{{"Pygmy", "R/T"}}});
       },
       [] { return static_cast<bool>(fielddata::ReadMeterFile("C:\\METERS.MTR")); }},
      {"job, which drops its old results",
       [] {
         // The job goes first: writing a job drops its results, so in the other order there would
         // be none left for the save to drop.
         ASSERT_TRUE(habitat::WriteJob("C:\\FLUME.XFN", kFlume.Job));
         ASSERT_TRUE(SaveResults());
       },
       [] {
         habitat::Job job = kFlume.Job;
         job.Sources.JobNotes = "edited";
         return habitat::WriteJob("C:\\FLUME.XFN", job);
       },
       [] {
         // Results may be missing, as they are once the new job is in place, but a FLUME.YOM that
         // is there must load.
         return habitat::ReadJob("C:\\FLUME.XFN") &&
                (!FileExists("FLUME.YOM") || habitat::LoadFlowWuaFile("C:\\FLUME.YOM", 1, 1));
       }},
      {"curve library",
       [] { ASSERT_TRUE(habitat::WriteCurveLibrary("C:\\FISH.QMP", kFlume.Library)); },
       [] {
         habitat::CurveLibrary library = kFlume.Library;
         library.CurveSets.push_back(library.CurveSets.front());
         return habitat::WriteCurveLibrary("C:\\FISH.QMP", library);
       },
       [] { return static_cast<bool>(habitat::ReadCurveLibrary("C:\\FISH.QMP")); }},
      {"results of a run", [] { ASSERT_TRUE(SaveFile("FLUME.YOM", "old")); }, SaveResults,
       [] { return !FileExists("FLUME.ZEP") || ResultsRead(); }},
      {"time-series setup",
       [] { ASSERT_TRUE(flowseries::WriteSetupFile("C:\\A.YLK", flowseries::ExampleSeries())); },
       [] {
         return flowseries::WriteSetupFile("C:\\A.YLK",
                                           flowseries::Processed(flowseries::ExampleSeries()));
       },
       [] { return static_cast<bool>(flowseries::ReadSetupFile("C:\\A.YLK")); }},
      {"list of result files", [] { ASSERT_TRUE(SaveLines("C:\\MINE.LST", {"C:\\A.ZEP"})); },
       [] {
         return graphs::WriteZepListFile("C:\\MINE.LST",
                                         {.Files = {{.Name = "C:\\A.ZEP"}, {.Name = "C:\\B.ZEP"}}});
       },
       [] { return !graphs::ReadZepListFile("C:\\MINE.LST").Failed; }},
      {"configuration", [] { ASSERT_TRUE(SaveConfig({.DataPath = "C:\\"})); },
       [] { return SaveConfig({.DataPath = "C:\\DATA", .UnitsFlag = Units::kMetric}); },
       [] { return static_cast<bool>(LoadConfig()); }},
      {"hand-off between programs",
       [] { ASSERT_TRUE(SaveSuiteHandoff({.DataPath = "C:\\", .BaseName = "A"})); },
       [] {
         return SaveSuiteHandoff(
             {.DataPath = "C:\\", .BaseName = "B", .DataFileName = "C:\\B.VDK"});
       },
       [] { return static_cast<bool>(LoadSuiteHandoff()); }},
      {"hand-off to the habitat graphs",
       [] { ASSERT_TRUE(habitat::WriteHabitatHandoff({.JobFileName = "C:\\A.XFN"})); },
       [] { return habitat::WriteHabitatHandoff({.JobFileName = "C:\\B.XFN"}); },
       [] { return static_cast<bool>(habitat::ReadHabitatHandoff()); }},
      {"hand-off to the overlays",
       [] {
         ASSERT_TRUE(flowseries::WriteOverlayHandoff({"C:\\A.YLK", "C:\\"}));
       },
       [] {
         return flowseries::WriteOverlayHandoff({"C:\\B.YLK", "C:\\"});
       },
       [] { return static_cast<bool>(flowseries::ReadOverlayHandoff()); }},
      {"report or export", [] { ASSERT_TRUE(SaveLines("C:\\REPORT.TXT", {"old"})); },
       [] {
         return SaveLines("C:\\REPORT.TXT", {"new", "report"});
       },
       [] { return static_cast<bool>(ReadLines("C:\\REPORT.TXT")); }},
      {"printed page", [] { ASSERT_TRUE(PrintJob("first page\f")); },
       []() -> Status {
         // The value that PrintJob gives on success is dropped to fit Save's Status. The second
         // page must leave 0001.PRN alone, which Reads checks.
         const auto printed = PrintJob("second page\f");
         return printed ? Status{} : printed.Error();
       },
       [] { return ReadFile("PRINTER\\0001.PRN").ValueOr("") == "first page\f"; }},
      {"copy", [] { ASSERT_TRUE(SaveFile("A.TXT", "copied")); },
       [] { return CopyFile("A.TXT", "B.TXT"); },
       [] { return ReadFile("B.TXT").ValueOr("copied") == "copied"; }},
  };
  return kinds;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in SaveKind's namespace;
// without it a failure would print the bytes of the struct.
void PrintTo(const SaveKind& kind, std::ostream* out) { *out << kind.Name; }

// SetUp runs the save once without a fault to learn the old files, the new files and the number of
// disk steps. Each test then repeats the save on a fresh drive for each step, and compares with
// these.
class EveryKindOfSave : public testing::TestWithParam<SaveKind> {
 protected:
  // The files before the save, and after one that went well.
  void SetUp() override {
    {
      const ScratchDrive drive;
      GetParam().WriteOld();
      old_files_ = FilesOn(drive);
      // Only the save is counted, as WriteOld has already run. A failed ASSERT leaves just the
      // lambda, but GoogleTest still skips the test body after a fatal failure in SetUp.
      step_count_ = StepsOf([] { ASSERT_TRUE(GetParam().Save()); });
      new_files_ = FilesOn(drive);
    }
    // With no steps, the failing test would loop zero times and pass without checking anything.
    ASSERT_GT(step_count_, 0);
    ASSERT_NE(Visible(new_files_), Visible(old_files_));
  }

  Files old_files_;
  Files new_files_;
  // Steps are numbered from 0, so this number is one past the last.
  int step_count_ = 0;
};

TEST_P(EveryKindOfSave, FailingAtAnyStepLeavesEveryFileAsItWas) {
  for (int failing_step = 0; failing_step < step_count_; ++failing_step) {
    const ScratchDrive drive;
    GetParam().WriteOld();
    // Set after WriteOld, so that the old files are written whole and step 0 is the first step of
    // the save.
    FailDiskAtStep(failing_step);
    EXPECT_EQ(GetParam().Save().Error(), ErrorCode::kDiskFull) << failing_step;
    // Compared without Visible, so a leftover scratch file fails the test too: a save that fails,
    // unlike one that is killed, must clean up after itself.
    EXPECT_EQ(FilesOn(drive), old_files_) << failing_step;
  }
}

TEST_P(EveryKindOfSave, KilledAtAnyStepLeavesTheOldFilesOrTheNewOnesForTheNextStart) {
  // One round more than there are steps: with 5, rounds 0 to 4 die inside the save and round 5
  // dies just after it has finished.
  for (int dying_step = 0; dying_step <= step_count_; ++dying_step) {
    const ScratchDrive drive;
    GetParam().WriteOld();
    const auto die = [dying_step] {
      DieAtStep(dying_step);
      (void)GetParam().Save();
      // Ends with the same status as a kill, so one EXPECT_EXIT serves every round, and runs no
      // exit handlers or static destructors, as a kill would not.
      std::_Exit(kKilledStatus);  // After the last step.
    };
    EXPECT_EXIT(die(), testing::ExitedWithCode(kKilledStatus), "");
    const Files left = Visible(FilesOn(drive));
    EXPECT_TRUE(left == Visible(old_files_) || left == Visible(new_files_)) << dying_step;
    EXPECT_TRUE(GetParam().Reads()) << dying_step;
    // The next save into the same place clears what the killed one left.
    ASSERT_TRUE(GetParam().Save()) << dying_step;
    // Equal counts mean that Visible had nothing to filter out.
    EXPECT_EQ(Visible(FilesOn(drive)).size(), FilesOn(drive).size()) << dying_step;
  }
}

// Killed after its first rename, when the data file is new and its side files still old.
TEST(AKilledSave, IsFinishedByTheNextProgram) {
  const SaveKind& study = SaveKinds().front();
  Files new_files;
  int second_rename = 0;
  {
    const ScratchDrive drive;
    study.WriteOld();
    std::vector<DiskStep> steps;
    // Records the steps and lets each succeed. It is set after WriteOld, so an index in the list
    // is also the number that DieAtStep takes.
    SetDiskFaultHook([&](DiskStep step, std::string_view) {
      steps.push_back(step);
      return ErrorCode::kNone;
    });
    ASSERT_TRUE(study.Save());
    // If the first rename is step 6, this is 7, and the next line makes sure that step 7 is a
    // rename as well. Dying there leaves exactly one rename done.
    second_rename =
        static_cast<int>(std::ranges::find(steps, DiskStep::kRename) - steps.begin()) + 1;
    ASSERT_EQ(steps.at(second_rename), DiskStep::kRename);
    new_files = Visible(FilesOn(drive));
  }
  const ScratchDrive drive;
  study.WriteOld();
  const auto die = [&] {
    // There is no _Exit after the save here, so if the step were never reached, EXPECT_EXIT would
    // fail because nothing died.
    DieAtStep(second_rename);
    (void)study.Save();
  };
  EXPECT_EXIT(die(), testing::ExitedWithCode(kKilledStatus), "");
  HandOver(drive, "A");
  // Three old sections and the inserted one: the program has read the new study.
  EXPECT_TRUE(RunProgram(drive, "tanbrik", "expect Number of Cross-Sections: 4").IsWaiting());
  Files left = Visible(FilesOn(drive));
  // The hand-off and the program's own files are not part of the save, so only the study's files
  // are compared.
  std::erase_if(left, [](const auto& file) { return !file.first.starts_with("A."); });
  EXPECT_EQ(left, new_files);
}

INSTANTIATE_TEST_SUITE_P(Saves, EveryKindOfSave, testing::ValuesIn(SaveKinds()),
                         [](const testing::TestParamInfo<SaveKind>& kind) {
                           // Test names allow no spaces or commas, which the kinds' names contain,
                           // and must be unique within the suite.
                           return TestNameOf(kind.param.Name);
                         });

}  // namespace
}  // namespace vardune
