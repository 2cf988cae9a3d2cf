/*
 * Runs the whole plotting program on a scratch drive that holds a reach of twelve sections and a
 * suite handoff. Scripts of keys drive it from the opening plot through its menu, and the tests
 * then check whether it has ended or still waits, what it drew and which files it left.
 */
#include <gmock/gmock.h>

#include "hydraulics/lib/wsl_file.h"
#include "support/plotted_reach.h"
#include "support/program_run.h"
#include "toolkit/data/handoff_file.h"

namespace vardune::graphs::vdkplt {
namespace {

using testing::HasSubstr;

class Vdkplt : public testing::Test {
 protected:
  void HandOver(std::vector<int> position) {
    ASSERT_TRUE(hydraulics::WriteStudyAndWsls("C:\\CREEK.VDK", TroughReach(12), {}));
    ASSERT_TRUE(SaveSuiteHandoff({"C:\\", "CREEK", "C:\\CREEK.VDK", std::move(position)}));
  }

  ScratchDrive drive_;
};

TEST_F(Vdkplt, RefusesToRunWithoutItsStudy) {
  EXPECT_TRUE(RunProgram(drive_, "vdkplt", "expect You MUST start VDKPLT\n key x").HasEnded());
  HandOver({4, 1, 0});
  // Has to come after HandOver, which writes the whole study.
  drive_.Write("CREEK.VDK", "cut short");
  const ProgramRun run = RunProgram(drive_, "vdkplt", "key x\n expect DATA FILE ERROR!\n key x");
  EXPECT_TRUE(run.HasEnded());
  EXPECT_THAT(run.LastScreen, HasSubstr("Thank you for using VARDUNE"));
  EXPECT_FALSE(drive_.Has("!VARD!.ACT"));
}

TEST_F(Vdkplt, OpensAtTheGraphThatWasChosenOrElseTheCrossSection) {
  // The second number of the position picks the graph, here 2; an empty position falls back to 4.
  const std::pair<std::vector<int>, std::string> cases[] = {{{4, 2, 0}, "2"}, {{}, "4"}};
  for (const auto& [position, graph] : cases) {
    HandOver(position);
    ASSERT_TRUE(RunProgram(drive_, "vdkplt",
                           "picture first.png\n key q 9\n expect Data File: C:\\CREEK.VDK\n key " +
                               graph + "\n picture chosen.png")
                    .IsWaiting());
    EXPECT_TRUE(drive_.Read("first.png") == drive_.Read("chosen.png")) << graph;
  }
}

TEST_F(Vdkplt, EveryKeyOfEveryGraphWorksOnEveryDisplayAndChangesNoFile) {
  HandOver({4, 1, 0});
  const std::string files = drive_.Read("CREEK.VDK") + drive_.Read("CREEK.YPD");
  const std::string keys = "key + - Home End 0 1 7 c l l a y Left y t v w m * Ins Del PgUp h x p d";
  std::string script;
  for (const char* next : {"2", "3", "4", "5", "x"}) {
    script += keys + " q\n expect MORLEX Graphics Program\n key " + next + "\n";
  }
  // The runs share one drive and one handoff. Position 1 opens the first graph and each round of
  // keys chooses the next, so a run prints five pages, and four runs end at page 20.
  for (const char* adapter : {"4", "5", "6", "7"}) {
    EXPECT_TRUE(RunProgram(drive_, "vdkplt", script, {{"VARDUNE_ADAPTER", adapter}}).IsWaiting());
  }
  EXPECT_TRUE(drive_.Has("PRINTER/0020.PNG"));
  EXPECT_EQ(drive_.Read("CREEK.VDK") + drive_.Read("CREEK.YPD"), files);
}

}  // namespace
}  // namespace vardune::graphs::vdkplt
