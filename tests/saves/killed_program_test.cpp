// A program killed in the middle of a save on the sample study, and started again: at every step of
// the save in turn.
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/disk_faults.h"
#include "support/program_run.h"
#include "support/sample.h"

namespace vardune {
namespace {

using testing::HasSubstr;
using testing::Not;

struct ProgramSave {
  const char* Name;
  const char* Program;
  const char* Script;              // From the start with the sample study handed over.
  std::vector<std::string> Files;  // The files that the save writes together.
  const char* Look;                // Keys after the next start that show what the save changed,
  const char* Before;              // as it was before the save
  const char* After;               // and after it.
};

void PrintTo(const ProgramSave& save, std::ostream* out) { *out << save.Name; }

const std::vector<ProgramSave>& ProgramSaves() {
  static const std::vector<ProgramSave> saves = {
      {"section names",
       "tanbrik",
       "key Alt-E X Down\n type POOL\n key Enter Esc Y",
       {"SAMPLE.VDK"},
       "key Alt-E X",
       "96.00     Run 1",
       "96.00     POOLRun 1"},
      {"order of the sections",
       "vdkfxs",
       "key Down Del Y Esc Y",
       {"SAMPLE.VDK", "SAMPLE.KWZ", "SAMPLE.YPD"},
       "",
       " 8 Riffle 3",
       " 7 Riffle 3"},
  };
  return saves;
}

constexpr int kKilled = 128 + SIGKILL;

// The program as it was built, with the kill switch loaded into it.
Environment KilledAtStep(int step) {
  const char* sanitizer_options = std::getenv("ASAN_OPTIONS");
  return {{"LD_PRELOAD", KILL_SWITCH_LIBRARY},
          {"VARDUNE_KILL_AT_STEP", std::to_string(step)},
          // The switch comes before the sanitizer's run-time, which is harmless here.
          {"ASAN_OPTIONS",
           std::string(sanitizer_options ? sanitizer_options : "") + ":verify_asan_link_order=0"}};
}

std::vector<std::string> Contents(const ScratchDrive& drive,
                                  const std::vector<std::string>& files) {
  std::vector<std::string> contents;
  for (const std::string& file : files) contents.push_back(drive.Read(file));
  return contents;
}

std::vector<std::string> ScratchFiles(const ScratchDrive& drive) {
  std::vector<std::string> names = drive.Names();
  std::erase_if(names, [](const std::string& name) { return !name.starts_with('.'); });
  return names;
}

class KilledProgram : public testing::TestWithParam<ProgramSave> {
 protected:
  // The files of the save before it, and after it has gone well.
  void SetUp() override {
    const ScratchDrive drive;
    CopySample(drive);
    old_ = Contents(drive, GetParam().Files);
    HandOver(drive);
    ASSERT_TRUE(RunProgram(drive, GetParam().Program, GetParam().Script).IsWaiting());
    new_ = Contents(drive, GetParam().Files);
    for (std::size_t file = 0; file < old_.size(); ++file) {
      ASSERT_NE(old_[file], new_[file]) << GetParam().Files[file];
    }
  }

  std::vector<std::string> old_;
  std::vector<std::string> new_;
};

TEST_P(KilledProgram, LeavesTheOldFilesOrTheNewOnesAndTheNextStartReadsThem) {
  constexpr int kMostSteps = 100;
  int step = 0;
  for (; step < kMostSteps; ++step) {
    const ScratchDrive drive;
    CopySample(drive);
    HandOver(drive);
    const ProgramRun killed =
        RunProgram(drive, GetParam().Program, GetParam().Script, KilledAtStep(step));
    if (killed.ExitStatus != kKilled) {
      EXPECT_TRUE(killed.IsWaiting()) << step;  // The save had fewer steps.
      EXPECT_EQ(Contents(drive, GetParam().Files), new_);
      break;
    }

    HandOver(drive);
    const ProgramRun next = RunProgram(drive, GetParam().Program, GetParam().Look);
    ASSERT_TRUE(next.IsWaiting()) << step;
    const std::vector<std::string> left = Contents(drive, GetParam().Files);
    ASSERT_TRUE(left == old_ || left == new_) << step;
    EXPECT_THAT(next.LastScreen, HasSubstr(left == old_ ? GetParam().Before : GetParam().After))
        << step;
    EXPECT_THAT(next.LastScreen, Not(HasSubstr("ERROR"))) << step;
    EXPECT_THAT(ScratchFiles(drive), testing::IsEmpty()) << step;
  }
  EXPECT_GT(step, 2);
  EXPECT_LT(step, kMostSteps);
}

INSTANTIATE_TEST_SUITE_P(Saves, KilledProgram, testing::ValuesIn(ProgramSaves()),
                         [](const testing::TestParamInfo<ProgramSave>& save) {
                           return TestNameOf(save.param.Name);
                         });

}  // namespace
}  // namespace vardune
