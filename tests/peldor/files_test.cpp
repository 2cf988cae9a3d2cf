/*
 * Drives the program with scripts of keys and expected screen text, then looks at the scratch
 * drive to see which files were written, replaced or left alone. WriteProject stores the study,
 * the curve library and the job, so a test changes project_ before that call to shape them, and
 * damages or removes files after it. The save tests call the job-saving functions directly on a
 * HabitatApp, with a scripted user to answer the boxes and, for some, a hook that makes the disk
 * fail.
 */
#include "platform/disk/files.h"
#include "habitat/job_saving.h"
#include "peldor/peldor_fixture.h"
#include "support/sample.h"
#include "support/scripted_user.h"

namespace vardune::habitat {
namespace {

using ::testing::HasSubstr;

TEST_F(Peldor, BuildsAJobFromAStudyAndALibrary) {
  WriteProject();
  ASSERT_TRUE(RemoveFile("FLUME.XFN"));
  HandOver(drive_, "FLUME");
  Run(R"(
      expect Not ready for processing
      key Alt-S M
      expect You must open a Job File
      key Enter Alt-F C Enter Enter Y F1
      expect JobName.XFN
      key Esc Enter
      expect Job File: C:\FLUME.XFN)");
  // The job that the program builds is to differ from the fixture's in this field alone, so it is
  // set before the two are compared whole.
  project_.Job.Selections[0].AttributeAssignment = AttributeAssignment::kFirst;
  EXPECT_EQ(StoredJob(), project_.Job);
}

TEST_F(Peldor, AFailedLoadKeepsTheJobAndItsFile) {
  WriteProject();
  // The script types no names: its bare Enter presses have to land on these two, which sort ahead
  // of FLUME.VDK and FISH.QMP.
  drive_.Write("A.VDK", "damaged");
  drive_.Write("A.QMP", "damaged");
  drive_.Write("FLUME.YOM", "results");
  RunWithJob(R"(
      key Alt-F D Enter Enter
      expect ERROR Loading
      key Enter Alt-F C Enter Enter
      expect DATA FILE ERROR!
      key Enter
      expect Hydraulic data file: C:\FLUME.VDK
      expect Criteria Curve data file: C:\FISH.QMP
      expect Job File: C:\FLUME.XFN)");
  EXPECT_EQ(drive_.Read("FLUME.YOM"), "results");
}

TEST_F(Peldor, AnotherLibraryMayGoIntoANewJobAndLeaveTheOldOneAlone) {
  WriteProject();
  project_.UseTwoOfTwelveSets();
  // Changed after WriteProject, so FISH.QMP stays as it was and only A.QMP becomes metric. That
  // difference from the study brings up the box about units.
  project_.Library.CurveLibraryUnits = Units::kMetric;
  ASSERT_TRUE(WriteCurveLibrary("A.QMP", project_.Library));
  const Job before = StoredJob();
  // End 2 lengthens the name that is offered, which makes the new job FLUME2.XFN and keeps
  // FLUME.XFN out of it.
  RunWithJob(R"(
      key Alt-F C Enter Enter
      expect Data File Units (US)
      key Enter N End 2 Enter
      expect Active Curve Sets: 12)");
  EXPECT_EQ(StoredJob(), before);
  EXPECT_EQ(ReadJob("FLUME2.XFN")->Sources.JobCurveFileName, "A.QMP");
}

TEST_F(Peldor, FindsAMovedStudyButLeavesTheJobFileAsItWas) {
  project_.Job.Sources.JobDataFileName = "GONE.VDK";
  WriteProject();
  RunWithJob(R"(
      expect Can't find VDK file: C:\GONE.VDK
      key Y Enter Enter
      expect Hydraulic data file: C:\FLUME.VDK
      expect Job File: C:\FLUME.XFN)");
  // The stored job still names GONE.VDK: the study that was found serves the session and is not
  // saved into the job.
  EXPECT_EQ(StoredJob(), project_.Job);
}

TEST_F(Peldor, AFaultyJobEndsInOneBoxAndLeavesNothingLoaded) {
  // One reach more than the study has sections, which gives the unequal count in the first case.
  project_.Job.Reaches.emplace_back();
  WriteProject();
  drive_.Write("FISH.QMP", "damaged");
  const std::string job = drive_.Read("FLUME.XFN");
  // The first case is the whole job with its extra reach, the second is cut off after 1000 bytes,
  // and the third has the length of the first but a byte of value 51 at offset 208.
  const std::pair<std::string, std::string> cases[] = {
      {job, "key Enter\n expect XS count NOT EQUAL\n expect QMP file: C:\\FISH.QMP"},
      {job.substr(0, 1000), "expect >>>File Read Error<<<"},
      {std::string(job).replace(208, 1, 1, 51), "expect Bad Job File (may be old version.)"}};
  for (const auto& [bytes, problem] : cases) {
    drive_.Write("FLUME.XFN", bytes);
    // Otherwise the report of the case before could pass for the one this case has to write.
    ASSERT_TRUE(RemoveFile("JOB-RPT.TXT"));
    RunWithJob(problem + "\n key Y Esc Esc\n expect data file: none\n expect Job File: none");
    EXPECT_THAT(drive_.Read("JOB-RPT.TXT"), HasSubstr("Data File: C:\\FLUME.VDK"));
    EXPECT_EQ(drive_.Read("FLUME.XFN"), bytes);
  }
}

TEST_F(Peldor, NoReportIsWrittenOverTheJobOrTheCurveLibrary) {
  WriteProject();
  drive_.Write("JOB-RPT.TXT", "old");
  const std::string job = drive_.Read("FLUME.XFN");
  const std::string library = drive_.Read("FISH.QMP");
  // The names are typed without a folder, one of them in lower case, and must still be recognised
  // as the loaded files.
  RunWithJob(R"(key Alt-R J N Enter Ctrl-Del
      type flume.xfn
      key Enter
      expect C:\FLUME.XFN is the loaded file C:\FLUME.XFN.
      key Enter Enter Ctrl-Del
      type FISH.QMP
      key Enter
      expect is the loaded file C:\FISH.QMP.
      key Enter Esc)");
  EXPECT_EQ(drive_.Read("FLUME.XFN"), job);
  EXPECT_EQ(drive_.Read("FISH.QMP"), library);
  EXPECT_EQ(drive_.Read("JOB-RPT.TXT"), "old");
}

TEST_F(Peldor, AFailedSaveKeepsTheFileAndTheEditsAndStopsTheExit) {
  WriteProject();
  HabitatApp app{.Data = project_.Data,
                 .Job = project_.Job,
                 .SavedJob = project_.Job,
                 .JobFileName = "C:\\FLUME.XFN"};
  // Job now differs from SavedJob, so there is an edit to ask about.
  app.Job.Sources.JobNotes = "edited";
  SetDiskFaultHook([](DiskStep, std::string_view) { return ErrorCode::kDiskFull; });
  ScriptedUser user("key Y\n expect Job File NOT saved\n key Enter");
  EXPECT_FALSE(AskSaveJobChanges(app));
  // This time another file name is given; as the write fails, JobFileName must stay with the old
  // one.
  user.Then("key Y End 2 Enter\n expect NOT saved\n key Enter");
  EXPECT_FALSE(OfferJobSaveBeforeClear(app));
  EXPECT_EQ(app.JobFileName, "C:\\FLUME.XFN");
  EXPECT_EQ(app.Job.Sources.JobNotes, "edited");
  EXPECT_EQ(StoredJob(), project_.Job);

  // The disk still fails here, but giving up the edits needs no write: Job goes back to SavedJob
  // and the exit may go on.
  user.Then("key N N");
  EXPECT_TRUE(AskSaveJobChanges(app));
  EXPECT_EQ(app.Job, project_.Job);
}

// A job file named after a load but never written is not named as the job's file; the box gives
// the reason.
TEST_F(Peldor, AJobFileThatWasNeverWrittenIsNotNamed) {
  WriteProject();
  HabitatApp app{.Data = project_.Data, .Job = project_.Job, .JobFileName = "C:\\NEW.XFN"};
  SetDiskFaultHook([](DiskStep, std::string_view) { return ErrorCode::kDiskFull; });
  ScriptedUser user("expect ERROR saving C:\\NEW.XFN (error 61). Job File NOT saved.\n key Enter");
  EXPECT_FALSE(SaveJobFile(app, app.JobFileName));
  EXPECT_TRUE(user.IsDone());
  EXPECT_EQ(app.JobFileName, "");
}

// A library in another folder whose path is too long for the job's field cannot be kept blank, as
// a blank path is the job's own folder: the box says so.
TEST_F(Peldor, AJobThatCannotKeepItsLibrarysPathSaysWhy) {
  WriteProject();
  HabitatApp app{.Data = project_.Data, .Job = project_.Job};
  // 3 + 47 + 1 = 51 characters, over the limit of 48 that the box names.
  app.Job.Sources.JobCurvePath = "C:\\" + std::string(47, 'C') + "\\";
  ScriptedUser user(
      "expect of more than 48 characters can be kept only where it is the\n key Enter");
  EXPECT_FALSE(SaveJobFile(app, "C:\\NEW.XFN"));
  EXPECT_TRUE(user.IsDone());
  EXPECT_FALSE(drive_.Has("NEW.XFN"));
}

TEST_F(Peldor, ShowsItsReportsAndHelpAndClearsUp) {
  WriteProject();
  RunWithJob(R"(
      key Alt-R C Enter
      expect Number of Substrate data pairs: 2
      key Esc 3 Esc Alt-R S
      expect Species Name: Trout
      key Esc Esc Alt-H G
      expect FROM A STUDY TO A RESULT
      key Esc Alt-H F
      expect THE FILES OF PELDOR
      key Esc Alt-H M F
      expect THE FILE MENU
      key Esc Alt-H M S
      expect THE SETUP MENU
      key Esc Alt-H M P
      expect THE PROCESS MENU
      key Esc Alt-H M R
      expect THE REPORTS MENU
      key Esc Alt-F M Y
      expect Criteria Curve data file: none)");
  // Looked at once the reports are closed and the data is cleared.
  EXPECT_FALSE(drive_.Has("QMP-TEMP.TXT"));
}

}  // namespace
}  // namespace vardune::habitat
