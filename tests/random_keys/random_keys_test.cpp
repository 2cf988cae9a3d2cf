// Every program, driven by a long run of random keys and clicks, neither crashes nor hangs, and
// leaves every data file on the drive readable. The runs are seeded, so a failure can be repeated;
// VARDUNE_RANDOM_KEYS and VARDUNE_RANDOM_SEEDS set longer and more runs by hand.
#include <gmock/gmock.h>

#include <cstdlib>
#include <random>
#include <string>

#include <filesystem>
#include <fstream>

#include "platform/hosts/script_host.h"
#include "support/child_process.h"
#include "support/folders.h"
#include "support/program_run.h"
#include "support/sample.h"
#include "toolkit/data/data_file.h"

namespace vardune {
namespace {

// Menus, lists and fields are reached through these far more often than through single letters.
const char* const kKeys[] = {
    "Enter",     "Enter",     "Enter",     "Esc",        "Esc",       "Up",       "Down",
    "Down",      "Left",      "Right",     "Right",      "Tab",       "PgUp",     "PgDn",
    "Home",      "End",       "Ins",       "Del",        "Backspace", "Space",    "F1",
    "F2",        "Y",         "N",         "Ctrl-Enter", "Ctrl-Ins",  "Ctrl-Del", "Ctrl-End",
    "Ctrl-PgUp", "Ctrl-PgDn", "Shift-Tab", "Alt-F",      "Alt-D",     "Alt-E",    "Alt-R",
    "Alt-S",     "Alt-H",     "Alt-X",     "Alt-W",      "Alt-V",     "Alt-G",    "Alt-C",
    "Alt-P",     "Alt-I",     "Alt-T",     "Alt-O",      "Alt-Q",     "Alt-A",    "Alt-M",
    "Alt-L",     "Alt-N",     "Alt-B",     "Alt-U",      "F3",        "F5",       "F9",
    "F10",       "Ctrl-C",    "Ctrl-I",    "+",          "-",         ".",        "*",
};
constexpr char kTyped[] = "0123456789.-ABCDEFGHIJKLMNOPQRSTUVWXYZ";

int KeyCount() {
  const char* count = std::getenv("VARDUNE_RANDOM_KEYS");
  return count != nullptr ? std::atoi(count) : 2000;
}

std::string RandomScript(unsigned seed, int keys) {
  std::mt19937 random(seed);
  const auto below = [&](std::size_t limit) {
    return std::uniform_int_distribution<std::size_t>(0, limit - 1)(random);
  };
  std::string script;
  for (int step = 0; step < keys; ++step) {
    const std::size_t kind = below(20);
    if (kind == 0) {
      script += "mouse " + std::to_string(below(640)) + " " + std::to_string(below(480)) + " " +
                std::to_string(below(3)) + "\n";
    } else if (kind <= 3) {
      script += "type ";
      for (std::size_t length = below(5) + 1; length > 0; --length)
        script += kTyped[below(sizeof kTyped - 1)];
      script += "\n";
    } else {
      script += std::string("key ") + kKeys[below(std::size(kKeys))] + "\n";
    }
  }
  return script;
}

struct Case {
  const char* Program;
  bool Sample;  // on the sample study, or on an empty drive
  const char* Position = "";
};

void PrintTo(const Case& run, std::ostream* out) {
  *out << run.Program << (run.Sample ? " on the sample" : " on an empty drive");
}

class RandomKeys : public testing::TestWithParam<Case> {};

int Seeds() {
  const char* seeds = std::getenv("VARDUNE_RANDOM_SEEDS");
  return seeds != nullptr ? std::atoi(seeds) : 3;
}

struct Outcome {
  int Status;          // 124 when the program still ran after a minute
  std::string Screen;  // where it stopped
};

Outcome RunWithRandomKeys(const ScratchDrive& drive, const std::string& program, unsigned seed) {
  const std::string script_file = drive.Root().string() + ".script";
  std::ofstream(script_file) << RandomScript(seed, KeyCount());
  ChildProcess child({"timeout", "60", (BuildFolder() / "bin" / program).string()},
                     {{"VARDUNE_SCRIPT", script_file}});
  Outcome outcome{child.Wait(), child.Errors()};
  std::filesystem::remove(script_file);
  return outcome;
}

TEST_P(RandomKeys, NeitherCrashNorHangNorDamageAFile) {
  const Case& run = GetParam();
  const unsigned first_seed =
      std::hash<std::string>{}(std::string(run.Program) + run.Position) % 100000;
  for (unsigned seed = first_seed; seed < first_seed + Seeds(); ++seed) {
    ScratchDrive drive;
    if (run.Sample) {
      CopySample(drive);
      HandOver(drive, "SAMPLE", run.Position);
      drive.Write("!HABACT!.ACT", "C:\\SAMPLE.XFN\r\n1\r\n");
    }
    const Outcome outcome = RunWithRandomKeys(drive, run.Program, seed);
    EXPECT_THAT(outcome.Status, testing::AnyOf(0, kScriptRanOut)) << "seed " << seed << "\n"
                                                                  << outcome.Screen;
    for (const std::string& name : drive.Names()) {
      if (!name.ends_with(".VDK")) continue;
      EXPECT_TRUE(static_cast<bool>(ReadStudy("C:\\" + name))) << name << ", seed " << seed;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, RandomKeys,
    testing::Values(Case{"tanbrik", true}, Case{"tanbrik", false}, Case{"morlex", true},
                    Case{"morlex", false}, Case{"peldor", true}, Case{"peldor", false},
                    Case{"quental", true}, Case{"quental", false}, Case{"solvigan", true},
                    Case{"dop2vdk", true}, Case{"dop2vdk", false}, Case{"vdkwsp", true},
                    Case{"vdkmsq", true}, Case{"vdkreg", true}, Case{"vdkplt", true, "2,1,3"},
                    Case{"vdkhbg", true}, Case{"vdkzep", true}, Case{"drello", true},
                    Case{"vdkfxs", true}, Case{"vdk3d", true, "82"}, Case{"vdk3d", true, "84"}),
    [](const testing::TestParamInfo<Case>& param_info) {
      return std::string(param_info.param.Program) + (param_info.param.Sample ? "" : "_empty") +
             (std::string(param_info.param.Position).empty()
                  ? ""
                  : "_" + std::to_string(param_info.index));
    });

}  // namespace
}  // namespace vardune
