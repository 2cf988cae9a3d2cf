// Every program, driven by a long run of random keys and clicks, neither crashes nor hangs, and
// leaves every data file on the drive readable. The runs are seeded, so a failure can be repeated;
// VARDUNE_RANDOM_KEYS and VARDUNE_RANDOM_SEEDS set longer and more runs by hand.
#include <gmock/gmock.h>

#include <cstdlib>
#include <random>
#include <string>

#include <filesystem>
#include <fstream>

#include "flowseries/lib/overlay_handoff.h"
#include "flowseries/lib/setup_file.h"
#include "habitat/lib/curve_library.h"
#include "habitat/lib/job_file.h"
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

// Builds a script of one line per step. The same seed and count give the same script as long as
// the standard library stays the same: the standard fixes the generator's sequence, but not how
// the distribution maps it to a range.
std::string RandomScript(unsigned seed, int keys) {
  std::mt19937 random(seed);
  // The limit must be at least 1, for limit - 1 would wrap round at 0.
  const auto below = [&](std::size_t limit) {
    return std::uniform_int_distribution<std::size_t>(0, limit - 1)(random);
  };
  std::string script;
  for (int step = 0; step < keys; ++step) {
    // Of 20 equal chances, 0 is a mouse line, 1 to 3 are typed text and the other 16 a key: 5, 15
    // and 80 percent.
    const std::size_t kind = below(20);
    if (kind == 0) {
      script += "mouse " + std::to_string(below(640)) + " " + std::to_string(below(480)) + " " +
                std::to_string(below(3)) + "\n";
    } else if (kind <= 3) {
      script += "type ";
      // One to five characters; the - 1 below leaves out the string's closing zero.
      for (std::size_t length = below(5) + 1; length > 0; --length)
        script += kTyped[below(sizeof kTyped - 1)];
      script += "\n";
    } else {
      script += std::string("key ") + kKeys[below(std::size(kKeys))] + "\n";
    }
  }
  return script;
}

// The values index the kDrives arrays in PrintTo and CaseName, so a new one needs an entry at the
// same place in both.
enum class Drive { kEmpty, kSample, kLimits };

struct Case {
  const char* Program;
  vardune::Drive Drive = Drive::kEmpty;
  const char* Position = "";
};

// The sample grown to the limits: 50 cross-sections of 100 points each, every one a copy of a
// sample cross-section with points added between its own, and 20 calibration flows; 50 curve sets
// in the library, all of them used by the job; and a set-up of 300 months of flows, which QUENTAL
// is told to open.
void GrowToTheLimits() {
  Study study = *ReadStudy(kSampleDataFile);
  const std::vector<CrossSectionRecord> sample = study.Sections;
  study.Sections.clear();
  for (int number = 0; number < kMaxSections; ++number) {
    CrossSectionRecord section = sample[number % sample.size()];
    std::vector<PointRecord> points;
    for (int point = 0; point < kMaxPoints; ++point) {
      // Spreads the new points evenly over the old indexes, both ends included. With 12 old
      // points, new point 50 lies at 50 * 11 / 99 = 5.56: between old points 5 and 6, with a share
      // of 0.56.
      const double place =
          static_cast<double>(point) * (section.Points.size() - 1) / (kMaxPoints - 1);
      const auto left = static_cast<std::size_t>(place);
      // The last new point falls on the last old one, which has no right neighbour and so serves
      // as its own.
      const std::size_t right = std::min(left + 1, section.Points.size() - 1);
      const auto share = static_cast<float>(place - left);
      // Fields other than station and elevation keep the values of the left point.
      PointRecord added = section.Points[left];
      added.Station += share * (section.Points[right].Station - added.Station);
      added.Elevation += share * (section.Points[right].Elevation - added.Elevation);
      points.push_back(added);
    }
    // Replaced after the loop, which still reads the old points.
    section.Points = points;
    section.SectionName = "LIMIT " + std::to_string(number + 1);
    study.Sections.push_back(section);
  }
  HeaderRecord& header = study.Header;
  const float highest = header.CalibrationFlows[header.CalibrationFlowCount - 1];
  // The added flows go on above the highest in steps of half of it: if 3 flows are given, index 3
  // becomes 2.5 times the highest and index 19 becomes 10.5 times.
  for (int flow = header.CalibrationFlowCount; flow < kMaxFlows; ++flow) {
    header.CalibrationFlows[flow] = highest * static_cast<float>(flow + 2) / 2;
  }
  header.CalibrationFlowCount = kMaxFlows;
  ASSERT_TRUE(static_cast<bool>(WriteStudy(kSampleDataFile, study)));
  std::filesystem::remove("SAMPLE.KWZ");  // The programs write blank readings in its place.
  std::filesystem::remove("SAMPLE.YPD");

  habitat::CurveLibrary library = *habitat::ReadCurveLibrary("C:\\SAMPLE.QMP");
  const std::vector<habitat::CurveSetRecord> sets = library.CurveSets;
  library.CurveSets.clear();
  for (int set = 0; set < habitat::kMaxCurveSets; ++set) {
    library.CurveSets.push_back(sets[set % sets.size()]);
  }
  ASSERT_TRUE(static_cast<bool>(habitat::WriteCurveLibrary("C:\\SAMPLE.QMP", library)));
  habitat::Job job = *habitat::ReadJob("C:\\SAMPLE.XFN");
  // Copies the whole array, so the loop above must have filled its unused places first.
  job.SimulationFlows.assign(header.CalibrationFlows.begin(), header.CalibrationFlows.end());
  job.Reaches.resize(kMaxSections, job.Reaches.front());
  for (habitat::CurveSelection& selection : job.Selections) {
    selection = job.Selections.front();
    selection.CurveSetUsed = true;
  }
  ASSERT_TRUE(static_cast<bool>(habitat::WriteJob("C:\\SAMPLE.XFN", job)));

  flowseries::SeriesSetup setup = flowseries::NewSetup();
  flowseries::DimensionFlowMatrix(setup.Streamflow, flowseries::Orientation::kDaysByMonths,
                                  flowseries::kMostColumns);
  for (std::size_t cell = 0; cell < setup.Streamflow.Cells.size(); ++cell) {
    // Runs from 1 to 997 and then starts again, so no cell is 0.
    setup.Streamflow.Cells[cell] = static_cast<float>(1 + cell % 997);
  }
  setup.StreamflowReadyFlag = true;
  ASSERT_TRUE(static_cast<bool>(flowseries::WriteSetupFile("C:\\LIMITS.YLK", setup)));
  ASSERT_TRUE(static_cast<bool>(
      flowseries::WriteOverlayHandoff({.SetupFileName = "C:\\LIMITS.YLK", .DataPath = "C:\\"})));
}

void PrintTo(const Case& run, std::ostream* out) {
  constexpr const char* kDrives[] = {" on an empty drive", " on the sample", " at the limits"};
  *out << run.Program << kDrives[static_cast<int>(run.Drive)];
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
  // Beside the drive's folder and not in it, so that the script is not among the drive's own
  // files.
  const std::string script_file = drive.Root().string() + ".script";
  // The temporary stream closes at the end of the statement, so the script is complete before the
  // child starts.
  std::ofstream(script_file) << RandomScript(seed, KeyCount());
  ChildProcess child({"timeout", "60", (BuildFolder() / "bin" / program).string()},
                     {{"VARDUNE_SCRIPT", script_file}});
  // Braces evaluate from left to right, so the child has ended before its error output is taken.
  Outcome outcome{child.Wait(), child.Errors()};
  std::filesystem::remove(script_file);
  return outcome;
}

TEST_P(RandomKeys, NeitherCrashNorHangNorDamageAFile) {
  const Case& run = GetParam();
  // Program and position make the seed, but the drive does not, so a program gets the same scripts
  // on the sample and at the limits, while the two vdk3d entries are hashed apart.
  const unsigned first_seed =
      std::hash<std::string>{}(std::string(run.Program) + run.Position) % 100000;
  for (unsigned seed = first_seed; seed < first_seed + Seeds(); ++seed) {
    ScratchDrive drive;
    if (run.Drive != Drive::kEmpty) {
      CopySample(drive);
      // Growing reads and rewrites the copied sample, so it comes after the copy and before the
      // program starts.
      if (run.Drive == Drive::kLimits) GrowToTheLimits();
      HandOver(drive, "SAMPLE", run.Position);
      drive.Write("!HABACT!.ACT", "C:\\SAMPLE.XFN\r\n1\r\n");
    }
    const Outcome outcome = RunWithRandomKeys(drive, run.Program, seed);
    // Random keys may quit the program, which gives 0, or run out while it still waits for more; a
    // crash or the 124 of timeout fails.
    EXPECT_THAT(outcome.Status, testing::AnyOf(0, kScriptRanOut)) << "seed " << seed << "\n"
                                                                  << outcome.Screen;
    for (const std::string& name : drive.Names()) {
      if (!name.ends_with(".VDK")) continue;
      EXPECT_TRUE(static_cast<bool>(ReadStudy("C:\\" + name))) << name << ", seed " << seed;
    }
  }
}

// The side programs refuse to start on an empty drive, which a test of their own shows.
std::vector<Case> Cases() {
  const Case programs[] = {{"tanbrik"},
                           {"morlex"},
                           {"peldor"},
                           {"quental"},
                           {"solvigan"},
                           {"dop2vdk"},
                           {"vdkwsp"},
                           {"vdkmsq"},
                           {"vdkreg"},
                           {"vdkplt", Drive::kEmpty, "2,1,3"},
                           {"vdkhbg"},
                           {"vdkzep"},
                           {"drello"},
                           {"vdkfxs"},
                           {"vdk3d", Drive::kEmpty, "82"},
                           {"vdk3d", Drive::kEmpty, "84"}};
  std::vector<Case> cases;
  // A copy, since its Drive is overwritten: kEmpty in the table only fills the place before
  // Position. The 16 entries on two drives and the 5 main programs on an empty one make 37 cases.
  for (Case run : programs) {
    for (const Drive drive : {Drive::kSample, Drive::kLimits}) {
      run.Drive = drive;
      cases.push_back(run);
    }
  }
  for (const char* main_program : {"tanbrik", "morlex", "peldor", "quental", "dop2vdk"}) {
    cases.push_back({main_program, Drive::kEmpty});
  }
  return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& param_info) {
  constexpr const char* kDrives[] = {"empty", "sample", "limits"};
  const Case& run = param_info.param;
  std::string name = std::string(run.Program) + "_" + kDrives[static_cast<int>(run.Drive)];
  // Test names must be unique, and vdk3d stands twice in the table; the index tells its cases
  // apart, as in vdk3d_sample_28 and vdk3d_sample_30. The position itself would not do, since
  // 2,1,3 holds commas, which a test name may not.
  if (*run.Position != 0) name += "_" + std::to_string(param_info.index);
  return name;
}

INSTANTIATE_TEST_SUITE_P(Programs, RandomKeys, testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace vardune
