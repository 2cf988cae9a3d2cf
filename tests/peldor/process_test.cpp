#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "habitat/lib/job_report.h"
#include "habitat/runs.h"
#include "peldor/peldor_fixture.h"
#include "platform/disk/files.h"
#include "support/folders.h"
#include "support/scripted_user.h"

namespace vardune::habitat {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

TEST_F(Peldor, EachMethodThatIsChosenReachesTheResults) {
  WriteProject();
  const std::pair<std::string, float> cases[] = {
      {"2", 18566.4f}, {"3", 10000}, {"4", 1333.33f}, {"1", 4000}};
  for (const auto& [method, wua] : cases) {
    RunWithJob("key Alt-S M " + method + " Enter Esc Y Enter Alt-P C S O Enter");
    const WuaResults results = *ReadWuaResultFile("C:\\FLUME.ZEP");
    EXPECT_FLOAT_EQ(results.GrossAreas[0], 40000);
    EXPECT_NEAR(results.CurveSets[0].Wua[0], wua, 0.05) << method;
  }
}

// Two visits 1 % apart in flow, 1.0 and 1.1 at every vertical: v grows as Q ^ (ln 1.1 / ln 1.01)
// = Q ^ 9.58, which a single cannot carry to 20 times the measured flow.
TEST_F(Peldor, AFlowToWhichTheVelocitiesOverflowIsRefusedByName) {
  HeaderRecord& header = project_.Data.Study.Header;
  header.CalibrationFlowCount = 2;
  header.CalibrationFlows = {1005, 20000};
  CrossSectionRecord& upper = project_.Data.Study.Sections[1];
  upper.VelocityMethod = VelocityMethod::kRegression;
  upper.GivenFlow = {1000, 1010};
  upper.CalStage = {102, 102};
  upper.VelSetCount = 2;
  upper.VelSet = 1;
  for (PointRecord& point : upper.Points) point.Velocities = {1, 1.1f};
  for (CrossSectionRecord& section : project_.Data.Study.Sections) section.DirectWsls = {102, 102};
  project_.ResetJob();
  WriteProject();
  RunWithJob(R"(key Alt-P C S
      expect XS #2 UPPER cannot be given velocities at the simulation
      expect flow 20000: the velocities extrapolated to it overflow
      expect flow ^ 9.58
      key Enter)");
  EXPECT_FALSE(drive_.Has("FLUME.ZEP"));
  EXPECT_FALSE(drive_.Has("WUA-JOB.TXT"));
  // At twice the measured flow v is only about 2 ^ 9.58 = 765 times larger: it is run.
  header.CalibrationFlows[1] = 2000;
  project_.ResetJob();
  WriteProject();
  RunWithJob("key Alt-P C S\n expect C:\\FLUME.ZEP has been saved\n key Enter");
}

TEST_F(Peldor, TheThreeRunsWriteTheSameResultsAndACancelledOneNone) {
  project_.UseThreeFlows();
  project_.UseTwoOfTwelveSets();
  WriteProject();
  const std::string study = drive_.Read("FLUME.VDK");
  const auto results = [&] { return drive_.Read("FLUME.YOM") + drive_.Read("FLUME.ZEP"); };
  RunWithJob("key Alt-P C S\n expect C:\\FLUME.ZEP has been saved\n key Enter 2");
  const std::string first = results();
  EXPECT_EQ(first.size(), 156 + 496);
  EXPECT_EQ(drive_.Read("PRINTER/0001.PRN"), drive_.Read("WUA-JOB.TXT") + '\f');

  for (const auto& [letter, mark] : {std::pair{"C", "Cell Details:"}, {"X", "TOTALS"}}) {
    drive_.Write("FLUME.YOM", "");
    drive_.Write("FLUME.ZEP", "");
    RunWithJob("key Alt-P C " + std::string(letter) + " O Enter");
    EXPECT_EQ(results(), first);
    EXPECT_THAT(drive_.Read("WUA-JOB.TXT"), HasSubstr(mark));
  }

  RunWithJob(
      "key Alt-P C S\n ahead Esc\n key O\n expect CANCELLED\n"
      "expect Cancelled: no habitat result file (.YOM, .ZEP) was written for\n"
      "expect any from an earlier run are left as they were");
  EXPECT_THAT(drive_.Read("WUA-JOB.TXT"), EndsWith(">>> CANCELLED <<<\r\n"));
  EXPECT_EQ(results(), first);
  EXPECT_EQ(drive_.Read("FLUME.VDK"), study);
}

TEST_F(Peldor, OnlyTheCellDetailsRunSaysItSavesTheWuaBinaryFile) {
  WriteProject();
  const std::pair<std::string, bool> cases[] = {{"S", false}, {"C", true}, {"X", false}};
  for (const auto& [keys, says_it] : cases) {
    const ProgramRun run = RunProgram(
        drive_, program_,
        "key Alt-F J Enter Enter Alt-P C " + keys + "\n expect has been saved\n screen s.txt");
    ASSERT_TRUE(run.IsWaiting()) << keys;
    const std::string& screen = run.Screens.at("s.txt");
    EXPECT_EQ(screen.find("Saving WUA binary file: C:\\FLUME.YOM") != std::string::npos, says_it)
        << keys;
    EXPECT_THAT(screen, HasSubstr("Saving ZEP binary file: C:\\FLUME.ZEP")) << keys;
  }
}

TEST_F(Peldor, WarnsThatTheResultFileTakesTenCurveSets) {
  project_.UseTwoOfTwelveSets();
  project_.ResetJob();
  WriteProject();
  RunWithJob("key Alt-P C S\n expect 12 Curve Sets");
  EXPECT_EQ(ReadWuaResultFile("C:\\FLUME.ZEP")->CurveSets.size(), 10);
}

TEST_F(Peldor, RefusesFlowsThatHaveNoLevelsUntilTheyAreRestored) {
  project_.Job.SimulationFlows = {150};
  WriteProject();
  RunWithJob(R"(
      expect FLOW Source: Custom
      key Alt-P C S
      expect no longer the Calibration Flows
      key Enter Alt-S S Y Y Enter
      expect FLOW Source: Calibration Flows
      key Alt-P C S
      expect has been saved)");
}

// The upper flume without a level, as a stage edit leaves it, then both, as a new study has them.
// The run names them before it starts; No leaves every file as it was, and Yes counts them as dry
// and says so in the table.
TEST_F(Peldor, NamesTheCrossSectionsWithoutALevelAndRunsOnlyWhenTold) {
  const std::pair<std::vector<int>, std::string> cases[] = {{{1}, "XS #2 at every flow"},
                                                            {{0, 1}, "XS #1 to #2 at every flow"}};
  for (const auto& [sections, named] : cases) {
    for (int section : sections) project_.Data.Study.Sections[section].DirectWsls[0] = 0;
    WriteProject();
    drive_.Write("FLUME.ZEP", "old");
    drive_.Write("WUA-JOB.TXT", "old");
    RunWithJob("key Alt-P C S\n expect have no WSL at these flows\n expect " + named +
               "\n key N\n expect PELDOR - Weighted Usable Area");
    EXPECT_EQ(drive_.Read("FLUME.ZEP"), "old") << named;
    EXPECT_EQ(drive_.Read("WUA-JOB.TXT"), "old") << named;

    RunWithJob("key Alt-P C S\n expect " + named +
               "\n key Y O\n expect has been saved\n key Enter\n expect View WUA Results");
    EXPECT_FLOAT_EQ(ReadWuaResultFile("C:\\FLUME.ZEP")->GrossAreas[0],
                    sections.size() == 1 ? 20000 : 0);
    EXPECT_THAT(drive_.Read("WUA-JOB.TXT"), HasSubstr("counted as dry:\r\n   " + named + "\r\n"));
  }
}

// Every other one of 32 flumes without a level: the box names 14 and leaves the other 2 to the
// table, which No leaves unwritten.
// The box holds fourteen lines; the last says how many cross-sections the lines left out name,
// sixteen lone ones or a stretch of ten.
TEST_F(Peldor, TheBoxNamesAsManyCrossSectionsWithoutALevelAsItHolds) {
  const std::pair<std::vector<int>, std::string> cases[] = {
      {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31},
       "expect XS #28 at every flow\n expect ... and 2 more cross-sections, which the WUA table "
       "will name\n"},
      {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49},
       "expect XS #28 at every flow\n expect ... and 10 more cross-sections, which the WUA table "
       "will name\n"},
  };
  for (const auto& [without, expected] : cases) {
    FlumeProject project;
    std::vector<CrossSectionRecord>& sections = project.Data.Study.Sections;
    sections.resize(50, sections.front());
    for (int index : without) sections[index].DirectWsls = {};
    project.ResetJob();
    HabitatApp app{.Data = project.Data, .Library = project.Library, .Job = project.Job};
    ScriptedUser user(expected + "expect Continue anyway\n key N");
    EXPECT_FALSE(RunWuaSummary(app));
    EXPECT_TRUE(user.IsDone());
    EXPECT_FALSE(app.WuaResultsCurrent);
    EXPECT_FALSE(drive_.Has("WUA-JOB.TXT"));
  }
}

// A run that cannot start says why and where to mend it: curves in U.S. units for a metric study,
// and a reach without length, whose worksheet is under Setup, as the job report says too.
TEST_F(Peldor, ARunThatCannotStartSaysWhyAndWhereToMendIt) {
  const std::pair<void (*)(FlumeProject&), std::string> cases[] = {
      {[](FlumeProject& project) { project.Data.Study.Header.UnitsFlag = Units::kMetric; },
       "expect The Data File is in METRIC units, but the Criteria Curve\n"
       "expect in US units: its curves would rate depths\n"},
      {[](FlumeProject& project) {
         for (ReachRecord& reach : project.Job.Reaches) reach.ReachLength = 0;
       },
       "expect Sum of Reach Lengths equals zero\n"
       "expect XS/Distance/Weight Worksheet under the Setup\n"},
  };
  for (const auto& [change, expected] : cases) {
    FlumeProject project;
    change(project);
    HabitatApp app{.Data = project.Data, .Library = project.Library, .Job = project.Job};
    ScriptedUser user("expect Problem with data\n" + expected + "key Enter");
    EXPECT_FALSE(RunWuaSummary(app));
    EXPECT_TRUE(user.IsDone());
    EXPECT_FALSE(app.WuaResultsCurrent);
    EXPECT_FALSE(drive_.Has("WUA-JOB.TXT"));
    if (project.Job.Reaches[0].ReachLength == 0) {
      EXPECT_THAT(JobReport(app.Inputs(), "C:\\A.XFN"), testing::Contains("in the Setup Menu."));
    }
  }
}

// Without a job file there are no result files to name after it, and the closing box says so.
TEST_F(Peldor, ARunWithoutAJobFileSaysItWroteNoResultFiles) {
  HabitatApp app{.Data = project_.Data, .Library = project_.Library, .Job = project_.Job};
  ScriptedUser user(
      "expect No Job File: no habitat result file (.YOM, .ZEP) was written for\n"
      "expect View WUA Results file\n key Esc");
  EXPECT_TRUE(RunWuaSummary(app));
  EXPECT_TRUE(user.IsDone());
  EXPECT_TRUE(drive_.Has("WUA-JOB.TXT"));
  EXPECT_FALSE(drive_.Has("FLUME.ZEP"));
}

TEST_F(Peldor, AFailedWriteOfTheResultsIsToldAndKeepsTheOldOnes) {
  drive_.Write("A.YOM", "old");
  HabitatApp app{.Data = project_.Data,
                 .Library = project_.Library,
                 .Job = project_.Job,
                 .JobFileName = "C:\\A.XFN"};
  SetDiskFaultHook([](DiskStep, std::string_view path) {
    return path.ends_with(".ZEP") ? ErrorCode::kDiskFull : ErrorCode::kNone;
  });
  ScriptedUser user("expect ZEP file error!\n key Enter\n expect View WUA Results\n key Esc");
  EXPECT_FALSE(RunWuaSummary(app));
  EXPECT_EQ(drive_.Read("A.YOM"), "old");
}

// A copy of PELDOR beside two programs that end at once, and so leave the hand-off to be looked at.
class PeldorWithStandIns : public Peldor {
 protected:
  PeldorWithStandIns() {
    namespace fs = std::filesystem;
    fs::create_directory("bin");
    program_ = (drive_.Root() / "bin/peldor").string();
    fs::copy_file(BuildFolder() / "bin/peldor", program_);
    for (const std::string name : {"bin/vdkhbg", "bin/vdkzep"}) {
      drive_.Write(name, "#!/bin/sh\n");
      fs::permissions(name, fs::perms::owner_all);
    }
    WriteProject();
  }
};

TEST_F(PeldorWithStandIns, TheGraphsGetCurrentResultsAndComeBackToTheirEntry) {
  ASSERT_TRUE(RunProgram(drive_, program_, R"(
      key Alt-F J Enter Enter Alt-P G X
      expect Need to re-calculate
      key Y Enter Esc)")
                  .HasEnded());
  EXPECT_EQ(drive_.Read("!HABACT!.ACT"), "C:\\FLUME.XFN\r\n 2\r\nC:\\FLUME.YOM\r\n");
  EXPECT_THAT(drive_.Read("!VARD!.ACT"), HasSubstr("C:\\FLUME.VDK"));

  // Back again the results are current, until a run is cancelled.
  ASSERT_TRUE(RunProgram(drive_, program_, "key Enter P").HasEnded());
  EXPECT_THAT(drive_.Read("!HABACT!.ACT"), HasSubstr(" 3\r\n"));
  Run(R"(
      key C S
      ahead Esc
      key O Esc Alt-P G F
      expect You have an existing Flow vs. WUA file
      key Esc)");
  EXPECT_FALSE(drive_.Has("!HABACT!.ACT"));
}

TEST_F(PeldorWithStandIns, AsksWhetherOldResultsWillDoAndDatesThemToTheMinute) {
  namespace fs = std::filesystem;
  setenv("TZ", "UTC0", 1);
  drive_.Write("FLUME.YOM", drive_.Read("FLUME.XFN").substr(0, 8));
  // 5 January 2026, 9:05 in the morning and 12:30 at noon.
  const auto at = [](std::chrono::seconds since_1970) {
    return fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(since_1970));
  };
  fs::last_write_time("FLUME.YOM", at(std::chrono::seconds(1767603900)));
  fs::last_write_time("FLUME.XFN", at(std::chrono::seconds(1767616200)));
  const ProgramRun run = RunProgram(drive_, program_, R"(
      key Alt-F J Enter Enter Alt-P G F
      expect Job File: C:\FLUME.XFN  Date: JAN  5, 2026 - 12:30 p.m.
      expect YOM File: C:\FLUME.YOM  Date: JAN  5, 2026 -  9:05 a.m.
      screen box.txt
      key Esc)");
  ASSERT_TRUE(run.IsWaiting());
  EXPECT_FALSE(drive_.Has("!HABACT!.ACT"));
  // The first line fills the box to its edge; the job file follows it at once.
  const std::string& box = run.Screens.at("box.txt");
  int first = 1;
  while (first < 24 && RowOf(box, first).find("for this Job File:") == std::string::npos) ++first;
  EXPECT_THAT(RowOf(box, first + 1), HasSubstr("Job File: C:\\FLUME.XFN"));
}

TEST_F(PeldorWithStandIns, TheComparisonTakesUnsavedChangesIntoAccount) {
  ASSERT_TRUE(RunProgram(drive_, program_, R"(
      key Alt-F J Enter Enter Alt-S E X Enter Esc Esc Alt-P W
      expect Save changes to Job File
      key Y Enter)")
                  .HasEnded());
  EXPECT_EQ(drive_.Read("!HABACT!.ACT"), "C:\\FLUME.XFN\r\n 9999\r\n");
  EXPECT_EQ(StoredJob().Sources.JobNotes, "X");
  EXPECT_TRUE(RunProgram(drive_, program_, "expect FLUME.XFN\n key Enter").HasEnded());
}

}  // namespace
}  // namespace vardune::habitat
