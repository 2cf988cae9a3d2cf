// The user's guide (docs/guide.md) and the README's tour, played key by key by the scripts kept
// beside them, so that a program that no longer takes the keys the guide gives fails here. A
// failure names the script and its line; the comment above that line names the guide's section.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/program_run.h"
#include "support/sample.h"

namespace vardune {
namespace {

using testing::HasSubstr;

std::string ReadDocument(const std::string& name) {
  std::ifstream file(std::filesystem::path(DOCS_FOLDER) / name, std::ios::binary);
  if (!file) ADD_FAILURE() << "no docs/" << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// No program is left waiting for another, and no hand-off file is left behind.
testing::AssertionResult EndsCleanly(const ScratchDrive& drive, const std::string& program,
                                     const std::string& script) {
  const ProgramRun run = RunProgram(drive, program, ReadDocument(script));
  const testing::AssertionResult ended = run.HasEnded();
  if (!ended) return testing::AssertionFailure() << script << ": " << ended.message();
  for (const std::string& name : drive.Names()) {
    if (name.ends_with(".ACT")) return testing::AssertionFailure() << script << " left " << name;
  }
  return testing::AssertionSuccess();
}

struct Walk {
  const char* Name;
  const char* Program;
  const char* Script;
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.Script; }

class OnTheSample : public testing::TestWithParam<Walk> {};

TEST_P(OnTheSample, RunsFromStartToEnd) {
  const ScratchDrive drive;
  CopySample(drive);
  EXPECT_TRUE(EndsCleanly(drive, GetParam().Program, GetParam().Script));
}

INSTANTIATE_TEST_SUITE_P(Walks, OnTheSample,
                         testing::Values(Walk{"Tour", "tanbrik", "tour.txt"},
                                         Walk{"Guide", "tanbrik", "guide/sample.txt"},
                                         Walk{"GuideDop2vdk", "dop2vdk", "guide/dop2vdk.txt"}),
                         [](const auto& walk) { return std::string(walk.param.Name); });

// Section 7 builds a study in a folder that holds only the curve text the guide prints, and
// then comes back to PELDOR on another day.
TEST(ANewStudy, RunsFromItsCurveTextAloneToTheHabitatGraph) {
  const std::string curves = ReadDocument("guide/CURVES.CSV");
  ASSERT_THAT(ReadDocument("guide.md"), HasSubstr("```\n" + curves + "```\n"));
  const ScratchDrive drive;
  drive.Write("CURVES.CSV", curves);
  ASSERT_TRUE(EndsCleanly(drive, "tanbrik", "guide/new-study.txt"));
  EXPECT_TRUE(EndsCleanly(drive, "peldor", "guide/next-day.txt"));
}

}  // namespace
}  // namespace vardune
