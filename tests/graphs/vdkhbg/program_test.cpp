/*
 * Tests the habitat graphing program on a scratch drive, at two levels. The loading tests read a
 * small canal job straight into a Project, after changing one of its files, and look at what is
 * left to graph. The others run the whole program from a handoff file and a script of keys, and
 * check its screens, pictures and files.
 */
#include <gmock/gmock.h>

#include "canal.h"
#include "graphs/vdkhbg/job_loading.h"
#include "habitat/lib/job_file.h"
#include "platform/disk/files.h"
#include "support/program_run.h"
#include "support/sample.h"
#include "support/scripted_user.h"
#include "toolkit/data/data_file.h"

namespace vardune::graphs::vdkhbg {
namespace {

using testing::HasSubstr;

class Vdkhbg : public testing::Test {
 protected:
  void SetUp() override { Save(Canal()); }

  void Save(const Project& project) {
    ASSERT_TRUE(SaveFile(project.Data.DataFileName, *EncodeStudy(project.Data.Study)));
    ASSERT_TRUE(habitat::WriteCurveLibrary("C:\\FISH.QMP", project.Library));
    ASSERT_TRUE(habitat::WriteJob("C:\\CANAL.XFN", project.Job));
  }

  // Keys left over in the script fail the test, so a warning that no longer appears is noticed
  // too.
  Project Load(std::string_view script = "") {
    ScriptedUser user(script);
    Ui ui;
    Project project = LoadJobForGraphs(ui, {"C:\\CANAL.XFN", {}, "C:\\CANAL.YOM"});
    EXPECT_TRUE(user.IsDone());
    return project;
  }

  ScratchDrive drive_;
};

TEST_F(Vdkhbg, RefusesToRunWithoutItsHandoff) {
  drive_.Write("!VARD!.ACT", "C:\\\r\n");
  const ProgramRun run = RunProgram(drive_, "vdkhbg", "expect You MUST start VDKHBG\n key x");
  EXPECT_TRUE(run.HasEnded());
  EXPECT_THAT(run.LastScreen, HasSubstr("Thank you for using VARDUNE"));
  EXPECT_FALSE(drive_.Has("!VARD!.ACT"));
}

TEST_F(Vdkhbg, TakesOnlyATableThatFitsTheJob) {
  // The canal has two flows and one curve set, so two gross areas and two rows of one value fit.
  // The values are far from the computed areas of 20000 and 16000, so an equal table must have
  // come from the file.
  const habitat::FlowWuaTable table{{10, 20}, {{1}, {2}}};
  drive_.Write("CANAL.YOM", *habitat::EncodeFlowWua(table));
  EXPECT_EQ(Load().FlowWuaTable, table);
  drive_.Write("CANAL.YOM", drive_.Read("CANAL.YOM") + "more");
  EXPECT_TRUE(Load().HasSomethingToGraph());
  EXPECT_FALSE(Load().FlowWuaTable);
}

TEST_F(Vdkhbg, AJobThatCannotBeUsedLeavesNothingToGraph) {
  const std::string problems = "expect Job File has problems\n key x";
  // A study cut short takes two keys, one for its own error and one for the job's; a library cut
  // short takes one. The study of two sections can be read, but the job was made for three.
  const struct {
    std::string File;
    std::optional<std::string> Bytes;
    std::string Script;
  } cases[] = {{"CANAL.XFN", std::nullopt, ""},
               {"CANAL.XFN", "cut short", problems},
               {"CANAL.VDK", std::nullopt, problems},
               {"CANAL.VDK", "cut short", "expect ERROR Loading\n key x\n" + problems},
               {"CANAL.VDK", *EncodeStudy(Canal(2).Data.Study), problems},
               {"FISH.QMP", std::nullopt, problems},
               {"FISH.QMP", "cut short", "expect DATA FILE ERROR! Hit a key\n key x"}};
  for (const auto& [file, bytes, script] : cases) {
    // Puts back what the row before has damaged; otherwise the broken job of the first rows would
    // decide the later ones too.
    Save(Canal());
    ASSERT_TRUE(SaveFiles({{file, bytes}}));
    EXPECT_FALSE(Load(script).HasSomethingToGraph()) << file;
  }
}

TEST_F(Vdkhbg, WarnsOfALibraryInOtherUnits) {
  Project project = Canal();
  project.Library.CurveLibraryUnits = Units::kMetric;
  Save(project);
  // Loading only warns, with two boxes to answer; it is the graphs that later refuse to draw with
  // such a library.
  EXPECT_TRUE(Load("expect Units (US)\n key x\n expect (METRIC.)\n key x").HasSomethingToGraph());
}

TEST_F(Vdkhbg, OpensAtTheGraphThatWasChosenOrElseTheFlowGraph) {
  // The second line of the handoff picks the graph; 9999 or no line at all falls back to 1.
  const std::pair<std::string, std::string> cases[] = {
      {" 2\r\n", "2"}, {" 3\r\n", "3"}, {" 9999\r\n", "1"}, {"", "1"}};
  for (const auto& [line, graph] : cases) {
    drive_.Write("!HABACT!.ACT", "C:\\CANAL.XFN\r\n" + line);
    ASSERT_TRUE(
        RunProgram(drive_, "vdkhbg",
                   "picture first.png\n key Esc 9\n expect Data File: C:\\CANAL.VDK\n key " +
                       graph + "\n picture chosen.png")
            .IsWaiting());
    EXPECT_TRUE(drive_.Read("first.png") == drive_.Read("chosen.png")) << line;
  }
}

TEST_F(Vdkhbg, EveryGraphHelpsAndPrintsAndNoFileIsWritten) {
  drive_.Write("!HABACT!.ACT", "C:\\CANAL.XFN\r\n");
  std::string script;
  // The program opens at graph 1 and each round ends by choosing the next, so the keys run on
  // three graphs and the last page printed is number 3.
  for (const char* next : {"2", "3", "x"}) {
    script += "key a b s l l Ins + h x p d Esc\n expect PELDOR Graphics Program\n key ";
    script += std::string(next) + "\n";
  }
  EXPECT_TRUE(RunProgram(drive_, "vdkhbg", script).IsWaiting());
  EXPECT_TRUE(drive_.Has("PRINTER/0003.PNG"));
  EXPECT_FALSE(drive_.Has("CANAL.YOM"));
  EXPECT_TRUE(drive_.Has("!HABACT!.ACT"));
}

TEST_F(Vdkhbg, DrawsPeldorsNumbersWithOrWithoutItsFileAndReturnsToItsMenu) {
  CopySample(drive_);
  drive_.Write("!HABACT!.ACT", "C:\\SAMPLE.XFN\r\n");
  ASSERT_TRUE(RunProgram(drive_, "vdkhbg", "picture computed.png").IsWaiting());

  const ProgramRun run = RunProgram(drive_, "peldor", R"(
      key Alt-P G F
      expect Need to re-calculate
      key y x Esc
      picture handed.png
      key Esc
      expect Quit back to PELDOR
      key Esc
      expect Compare WUA runs
      key Enter X Esc
      expect PELDOR Graphics Program)");
  ASSERT_TRUE(run.IsWaiting());
  // Without the table's name in the handoff, both pictures could come from numbers computed here,
  // and their being equal would prove nothing.
  EXPECT_THAT(drive_.Read("!HABACT!.ACT"), HasSubstr("SAMPLE.YOM"));
  EXPECT_TRUE(drive_.Read("computed.png") == drive_.Read("handed.png"));
}

}  // namespace
}  // namespace vardune::graphs::vdkhbg
