// A program that is handed a file that is not a whole study refuses it with the load's message, and
// writes to no file of the study.
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/sample.h"

namespace vardune {
namespace {

// Every program that takes its study from the suite hand-off file.
constexpr const char* kPrograms[] = {"tanbrik", "morlex", "peldor", "dop2vdk", "vdk3d",
                                     "vdkfxs",  "vdkreg", "vdkmsq", "vdkwsp",  "vdkplt"};

using Files = std::map<std::string, std::string>;

// The files of the drive but the hand-off and the configuration, which every program may change.
Files StudyFiles(const ScratchDrive& drive) {
  Files files;
  for (const std::string& name : drive.Names()) {
    if (name != "!VARD!.ACT" && name != "VARDUNE.CFG") files[name] = drive.Read(name);
  }
  return files;
}

// The names of the files that were made, changed or removed.
std::vector<std::string> Changes(const Files& before, const Files& after) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : before) {
    if (!after.contains(name) || after.at(name) != bytes) names.push_back(name);
  }
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name)) names.push_back(name);
  }
  return names;
}

TEST(RefusedStudy, NoProgramTakesOrWritesAFileOfAnotherLengthThanItsCountsGive) {
  // The raw file is 37,022 bytes, and its first bytes read as a header of one cross-section, which
  // would need 15,778.
  const std::pair<const char*, std::size_t> cases[] = {{"SAMPLE.KWZ", 0}, {"SAMPLE.VDK", 100}};
  for (const auto& [name, added] : cases) {
    for (const char* program : kPrograms) {
      ScratchDrive drive;
      CopySample(drive);
      drive.Write("SAMPLE.VDK", drive.Read("SAMPLE.VDK") + std::string(added, '\0'));
      drive.Write("!VARD!.ACT", "C:\\\r\nSAMPLE\r\nC:\\" + std::string(name) + "\r\n");
      const auto before = StudyFiles(drive);
      const ProgramRun run = RunProgram(
          drive, program, "expect ERROR Loading C:\\" + std::string(name) + "\n key Space");
      EXPECT_TRUE(run.HasEnded() || run.IsWaiting()) << program << " " << name << run.Errors;
      EXPECT_THAT(Changes(before, StudyFiles(drive)), testing::IsEmpty()) << program << " " << name;
    }
  }
}

}  // namespace
}  // namespace vardune
