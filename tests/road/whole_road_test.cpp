// One study along the whole road of the suite, from an empty directory to its flow and habitat
// durations: one script that goes on across the real hand-overs between the programs, once in
// each units system. Each step is a script of its own, and its `expect` lines tell where the road
// broke.
//
// THE STUDY, by hand. The numbers are the same in both units systems.
//
// Two rectangular cross-sections 20 wide with vertical banks 4 high, LOWER with its bed at 100
// and UPPER 100 upstream with its bed at 101. The bed verticals stand at stations 10, 20 and 30;
// each bank is a second point at 10 and at 30, 4 above the bed. The centred cells of the bed
// verticals are 5, 10 and 5 wide.
//
// Stages and flows, at depths d = stage - SZF of 0.5, 1 and 2:
//   LOWER (SZF 100): 100.5 / 20, 101 / 40, 102 / 80     UPPER (SZF 101): 101.5 / 20, 102 / 40,
//   103 / 80. So flow = 40 d ^ 1 exactly: the log-log fit has a = 40, b = 1, no error, and the
//   level at a flow Q is SZF + Q / 40.
// Velocity set 1 is 2.0 at the three wet verticals: 2.0 x (5 + 10 + 5) x 0.5 = 20, its flow.
// At any flow the wet area is 20 d = Q / 2, so the mean velocity is 2.0, and the one-velocity
// calibration keeps 2.0 at every wet vertical.
// Calibration flows 1, 20, 40, 80, 100: log-log levels at LOWER 100.025, 100.5, 101, 102, 102.5.
//
// Channel conveyance, calibrated on set 1: the flow goes with A R^(2/3), A = 20 d and
// R = A / (20 + 2 d). At a flow Q the depth is where A R^(2/3) is Q / 20 times its value at
// d = 0.5: at 1, 40, 80 and 100 it is 0.0815, 0.7655, 1.1778 and 1.3550.
//
// Step-backwater, calibrated at 80 on the stages of set 3: the flow is uniform (both depths 2, the
// bed falling 1 in 100), so the friction slope is S = 0.01 and the reach Manning n at UPPER is
// k A R^(2/3) S^(1/2) / Q with A = 40, Q = 80, k = 1 (metric) or 1.486 (U.S.), and R = 2: each
// 10-wide interval of the bed holds 20 and is wetted along 10, and the vertical banks, whose
// intervals hold no water, add no wetted length there (unlike in the channel conveyance model).
// n = 0.0793700 k.
//
// Habitat: velocity suitability 1 everywhere, depth suitability d / 4 (a straight line through
// (0, 0) and (4, 1)), no attribute, standard (multiplicative) method. So each wet cell gives
// width x d / 4, a cross-section its wet area / 4 = Q / 8, and with both cross-sections standing
// for 50 m (or ft) each of the 100 of the reach, per 1000 of reach
//   WUA(Q) = 1000 x Q / 8 = 125 Q, over a gross area of 1000 x 20 = 20000.
//
// Flows: the 100 monthly values 1, 2, ..., 100 (and 8 months missing). The flow equalled or
// exceeded p percent of the time, between the Hazen positions (i - 0.5) / 100 of the i-th largest
// value, is 100.5 - p; the mean is 50.5. WUA is linear in the flow over the whole table (1 to
// 100), so the habitat durations are 125 times the flow durations: 10 % 11312.5, 50 % 6312.5,
// 90 % 1312.5, mean 6312.5.
// With a diversion that takes between 5 and 20 above a release flow of 10, a flow q becomes q
// (q < 15), 10 (15 <= q <= 30) or q - 20 (q > 30). Descending, that is 80 .. 15 (the 66 largest),
// then 14, 14, 13, 13, 12, 12, 11, 11, then seventeen 10s, then 9 .. 1: 10 % 70.5, 50 % 30.5,
// 90 % 10; the mean (105 + 160 + 3185) / 100 = 34.5; habitat 8812.5, 3812.5, 1250, mean 4312.5.
#include <gmock/gmock.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "flowseries/lib/setup_file.h"
#include "habitat/lib/wua_result_file.h"
#include "hydraulics/lib/wsl_file.h"
#include "support/program_run.h"
#include "toolkit/data/data_file.h"

namespace vardune {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;
using testing::UnorderedElementsAreArray;

struct UnitsSystem {
  const char* Name;
  Units Flag;
  const char* Key;         // in TANBRIK's units question
  const char* CurveUnits;  // in the curve file
  double ManningFactor;
  const char* ReachManning;  // as the step-backwater worksheet shows it
};

void PrintTo(const UnitsSystem& units, std::ostream* out) { *out << units.Name; }

const UnitsSystem kUs{"Us", Units::kUs, "1", "US", 1.486, "0.1179"};
const UnitsSystem kMetric{"Metric", Units::kMetric, "2", "Metric", 1, "0.0794"};

// Each value, then Enter.
std::string TypeEach(const std::vector<const char*>& values) {
  std::string script;
  for (const char* value : values) script += std::string("type ") + value + "\nkey Enter\n";
  return script;
}

// The name of a new cross-section, then its stations and elevations. Ctrl-Enter makes Enter go
// down the worksheet's columns; that stays so, so only the first cross-section needs it.
std::string BottomProfile(const char* name, const char* bed, const char* bank, bool first) {
  return std::string("type ") + name + "\nkey Enter Esc Y\n" + (first ? "key Ctrl-Enter\n" : "") +
         TypeEach({"10", "10", "20", "30", "30"}) + "key Home Tab\n" +
         TypeEach({bank, bed, bed, bed, bank});
}

// A stage and its flow in each row, from the stage column.
std::string StageRows(const std::vector<std::pair<const char*, const char*>>& rows) {
  std::string script;
  for (const auto& [stage, flow] : rows) {
    script += std::string("type ") + stage + "\nkey Tab\ntype " + flow + "\nkey Enter Left\n";
  }
  return script;
}

// 2.0 in the 0.6-depth velocity row, at the three wet verticals of the cross-section.
const std::string kVelocitySet =
    "key Tab\ntype 2\nkey Tab\ntype 2\nkey Tab\ntype 2\nkey Tab\n"
    "expect Flow without Angles = 20.00\n";

// TANBRIK: a new study, typed in as it was measured.
std::string TypeTheSurvey(const UnitsSystem& units) {
  return std::string("expect TANBRIK - Field Data Entry Module\n") +
         "key Alt-F N Enter\ntype road\nkey Enter\ntype Road test\nkey Enter Enter " + units.Key +
         "\nexpect Filename: C:\\ROAD.VDK\n"
         // The bottom profiles.
         "key Alt-D B\n" +
         BottomProfile("LOWER", "100", "104", true) + "key Ctrl-PgDn Y Y\n" +
         BottomProfile("UPPER", "101", "105", false) + "key Esc Y\n" +
         // Three stages and flows at each.
         "key Alt-D S\n" + StageRows({{"100.5", "20"}, {"101", "40"}, {"102", "80"}}) +
         "key Down Down\n" + StageRows({{"101.5", "20"}, {"102", "40"}, {"103", "80"}}) +
         "key Esc Y\n"
         // The velocities of set 1, without a meter file.
         "key Alt-D V\nexpect VARDUNE.MTR) not found\nkey N Esc Y Enter\n" +
         kVelocitySet + "key Ctrl-PgDn Y\nexpect XS# 2: UPPER\n" + kVelocitySet +
         "key Esc Y\n"
         // On to MORLEX by the launcher bar.
         "key Alt-X V Right Enter\n";
}

// MORLEX: the calibration flows and the reach, then each model program in turn.
std::string Calibrate(const UnitsSystem& units) {
  return std::string("expect MORLEX - Hydraulic Calibrations and Calculations\n") +
         // The given flows 20, 40 and 80, and 1 and 100 in place of the defaults 8 and 200.
         "key Alt-E C\ntype 1\nkey Enter Enter Enter Enter\ntype 100\nkey Enter Esc Y\n"
         "expect been reset for Channel Conveyance\nkey Enter\n"
         // UPPER 100 upstream, LOWER standing for half of the way.
         "key Alt-E W Down\ntype 100\nkey Enter Up\ntype 0.5\nkey Enter Esc Y\n"
         "expect re-calibrate Step-Backwater\nkey Enter\n"
         // VDKREG: the log-log fits, and their report.
         "key Alt-W C L R\nexpect C:\\IFG-REG.TXT\n"
         "expect FLOW = 40.00000 * (Stage - 100.0000) ** 1.00000\nkey Esc Esc Q\n"
         "expect Log-log regression (IFG4)\n"
         // VDKMSQ: channel conveyance levels, and a look at their table.
         "key Enter Down Enter\nexpect Channel Conveyance Calibration Setup\n"
         "key Alt-P\nexpect Done calculating WSLs\nkey Space Alt-W X\n"
         "expect WSL table for XS # 1 LOWER\nkey Esc Esc Esc\nexpect Calibrate WSLs\n"
         // VDKWSP: Manning's n between the cross-sections at the flow of 80, start levels from
         // the log-log fit, and the levels at every flow.
         "key Enter Down Enter\nexpect VDKWSP - Step-Backwater Calibration Module\n"
         "key Alt-C M Space Alt-E B Enter Enter Enter Space Alt-C\nexpect " +
         units.ReachManning +
         "\nkey Esc Y Alt-C S Alt-F 2 Esc Y Alt-S C N\n"
         "expect Flow: 20.00 OK\nexpect Flow: 100.00 OK\nkey Space Alt-X Enter\n"
         "expect MORLEX - Hydraulic Calibrations\n"
         // The log-log levels for the habitat, and the velocities they give.
         "key Esc Esc Alt-W S Alt-S 2 Esc Y\n"
         "key Alt-V V A N C\nexpect VELOCITY table for XS # 1 LOWER\n"
         "expect 10.0    100.00 │       2.00       2.00       2.00       2.00       2.00\n"
         "key Esc Esc\n";
}

// VDKPLT: the rating curves and a cross-section with its levels.
const std::string kViewThePlots = R"(
    key Alt-P R Q
    expect MORLEX Graphics Program
    key 4 Q Esc
    expect MORLEX - Hydraulic Calibrations
    key Esc Alt-X V Right Enter
)";

// SOLVIGAN: the curve library from the test's CURVES.CSV, then on to PELDOR.
const std::string kMakeTheCurveLibrary = R"(
    expect SOLVIGAN - Suitability Curve Library
    key C Enter Enter
    expect C:\CURVES.QMP has been saved with 1 Curve Set(s)
    key Enter Right Enter
)";

// PELDOR: the library, a job file, the habitat run, and both graph programs.
const std::string kRunTheHabitat = R"(
    expect PELDOR - Weighted Usable Area Habitat Simulations
    key Alt-F Down Down Enter Enter Enter Y Enter
    expect Active Curve Sets: 1
    key Alt-P C S
    expect C:\ROAD.ZEP has been saved
    key Enter 1
    expect 40.00        20000.00       5000.00       25.00
    key Esc Esc Esc
    # VDKHBG: flow against habitat.
    key Alt-P G F Q
    expect PELDOR Graphics Program
    key Esc
    expect PELDOR - Weighted Usable Area
    # VDKZEP: a list of the one run, its graph and its report.
    key Esc Esc Alt-P W
    expect VDKZEP - Compare Weighted Usable Areas
    key Alt-F B x Alt-A Enter Enter Alt-I
    expect Flows/GrossAreas: 1.0/20000.0  20.0/20000.0  40.0/20000.0  80.0/20000.0
    key x Esc Y Enter
    type ROAD
    key Enter
    expect ListFile name: C:\ROAD.LST
    key Alt-D G Q Alt-D W
    expect road            20000.0     2500.0        12.50
    key Esc Esc Alt-X E
    expect PELDOR - Weighted Usable Area
    key Esc Alt-X V Right Enter
)";

// QUENTAL: the flows of FLOWS.TXT, the habitat of the run, a diversion, the durations; DRELLO
// overlays them; and the suite is left.
const std::string kDurations = R"(
    expect QUENTAL - Flow/Habitat Duration Analysis
    key Alt-G I S Enter Ctrl-Del
    type FLOWS.TXT
    key Enter Enter H 2 9 Enter Y
    type 1990
    key Enter Y Space
    expect COUNT = 100  MEAN = 50.50  MIN: 1  MAX: 100
    key Space Alt-W I Enter Enter Enter
    expect Active Curve Set: Trout Adult Summer
    key Alt-O O 5 Enter 2 0 Enter 1 0 Enter Esc Y Enter
    type ROAD
    key Enter
    expect READY FOR FLOW/HABITAT DURATION RUN: YES
    key Alt-R P Enter Enter Y 2 Enter Enter Space
    expect NATURAL FLOW SUMMARY TABLE
    key Esc Esc Esc P Esc
    expect FLOW/HABITAT DURATION RUN COMPLETED
    # DRELLO: the overlay of the one study.
    key Alt-R O
    expect Graph Overlay Flow/Habitat Duration
    key Alt-F M Enter Enter Esc Y
    expect Time Series filename: ROAD.YLK
    key Alt-G F Q Alt-R S Esc Esc Alt-X E
    expect Time Series (.YLK) filename: C:\ROAD.YLK
    key Alt-X Q
)";

std::string CurveFile(const UnitsSystem& units) {
  return std::string("Title,Road test curves\nUnits,") + units.CurveUnits +
         "\nSet,01010100,Trout,Adult,Summer\nVelocity,0,1\nVelocity,10,1\nDepth,0,0\nDepth,4,1\n";
}

std::string FlowFile() {
  std::string flows;
  for (int month = 1; month <= 108; ++month)
    flows += std::to_string(month <= 100 ? month : 0) + "\n";
  return flows;
}

// The depth at which the rectangle, wetted along its bed and both banks, has `ratio` times the
// A R^(2/3) that it has at a depth of 0.5.
double ConveyanceDepth(double ratio) {
  const auto conveyance = [](double depth) {
    return 20 * depth * std::pow(20 * depth / (20 + 2 * depth), 2.0 / 3);
  };
  double low = 0.01, high = 4;
  for (int step = 0; step < 60; ++step) {
    const double middle = (low + high) / 2;
    (conveyance(middle) < ratio * conveyance(0.5) ? low : high) = middle;
  }
  return low;
}

class WholeRoad : public testing::TestWithParam<UnitsSystem> {};

TEST_P(WholeRoad, FromAnEmptyDirectoryToTheDurations) {
  const UnitsSystem& units = GetParam();
  const ScratchDrive drive;
  drive.Write("CURVES.CSV", CurveFile(units));
  drive.Write("FLOWS.TXT", FlowFile());
  const ProgramRun run = RunProgram(drive, "tanbrik",
                                    TypeTheSurvey(units) + Calibrate(units) + kViewThePlots +
                                        kMakeTheCurveLibrary + kRunTheHabitat + kDurations);
  ASSERT_TRUE(run.HasEnded());

  // Nothing is left of the hand-overs, and no scratch file.
  EXPECT_THAT(drive.Names(),
              UnorderedElementsAreArray<std::string>(
                  {"!WUA-RPT.TXT", "CURVES.CSV",   "CURVES.QMP",  "FLOWS.TXT",   "IFG-REG.TXT",
                   "PRINTER",      "ROAD.KWZ",     "ROAD.LST",    "ROAD.VDK",    "ROAD.XFN",
                   "ROAD.YLK",     "ROAD.YOM",     "ROAD.YPD",    "ROAD.ZEP",    "TS-SUMRY.TXT",
                   "TSMATRIX.TXT", "TSRESULT.TXT", "VARDUNE.CFG", "VARDUNE.MTR", "VEL.TXT",
                   "WSL.TXT",      "WUA-JOB.TXT"}));

  // The study and its fits.
  const Study study = *ReadStudy("C:\\ROAD.VDK");
  EXPECT_EQ(study.Header.UnitsFlag, units.Flag);
  EXPECT_EQ(study.Header.CalibrationFlowCount, 5);
  EXPECT_THAT(study.Header.CalibrationFlows,
              Pointwise(FloatNear(0.001f), FlowValues{1, 20, 40, 80, 100}));
  ASSERT_EQ(study.Sections.size(), 2U);
  for (int index : {0, 1}) {
    const CrossSectionRecord& section = study.Sections[index];
    const float bed = 100.0f + index;
    const std::vector<PointRecord> typed{
        {10, bed + 4}, {10, bed, 0, {2}}, {20, bed, 0, {2}}, {30, bed, 0, {2}}, {30, bed + 4}};
    EXPECT_EQ(section.Points, typed);
    EXPECT_EQ(section.CalStage, (SetValues{bed + 0.5f, bed + 1, bed + 2}));
    EXPECT_EQ(section.GivenFlow, (SetValues{20, 40, 80}));
    EXPECT_FLOAT_EQ(section.Szf, bed);
    EXPECT_NEAR(section.LogLogFlowA, 40, 1e-3);
    EXPECT_NEAR(section.LogLogFlowB, 1, 1e-5);
    EXPECT_EQ(section.WslMethod, WslMethod::kLogLog);
    EXPECT_NEAR(section.PercentOfReach, 50, 1e-3);
  }
  const double manning = 0.05 * std::pow(2.0, 2.0 / 3) * units.ManningFactor;
  EXPECT_NEAR(study.Sections[1].ReachManning, manning, 5e-5);

  // The levels of the two models that keep a table: the channel conveyance ones at every flow,
  // and the step-backwater one at 80, where that model was calibrated.
  const hydraulics::WslTable levels =
      hydraulics::DecodeWslFile(drive.Read("ROAD.YPD"), study).Table;
  const float flows[] = {1, 20, 40, 80, 100};
  for (int index : {0, 1}) {
    for (int flow = 0; flow < 5; ++flow) {
      EXPECT_NEAR(levels.Conveyance[index][flow], 100 + index + ConveyanceDepth(flows[flow] / 20),
                  0.005)
          << index << " " << flows[flow];
    }
  }
  EXPECT_NEAR(levels.Backwater[1][3], 103, 0.005);

  // The habitat: 125 Q over 20000.
  const habitat::WuaResults results = *habitat::ReadWuaResultFile("C:\\ROAD.ZEP");
  EXPECT_THAT(results.Flows, ElementsAre(1, 20, 40, 80, 100));
  EXPECT_THAT(results.GrossAreas, testing::Each(FloatNear(20000, 0.5)));
  ASSERT_EQ(results.CurveSets.size(), 1U);
  EXPECT_THAT(results.CurveSets[0].Wua,
              Pointwise(FloatNear(0.05f), std::vector<float>{125, 2500, 5000, 10000, 12500}));

  // The durations, natural and with the diversion.
  const flowseries::SeriesSetup setup = *flowseries::ReadSetupFile("C:\\ROAD.YLK");
  ASSERT_TRUE(setup.ProcessedFlag);
  const flowseries::DurationTable& durations = setup.Durations;
  const struct {
    int Percentile;
    float Natural;
    float Diverted;
  } durations_at[] = {{10, 90.5f, 70.5f}, {50, 50.5f, 30.5f}, {90, 10.5f, 10}};
  for (const auto& [percentile, natural, diverted] : durations_at) {
    EXPECT_NEAR(durations.Flow[0].At(percentile), natural, 1e-3) << percentile;
    EXPECT_NEAR(durations.Flow[1].At(percentile), diverted, 1e-3) << percentile;
    EXPECT_NEAR(durations.Habitat[0].At(percentile), 125 * natural, 0.1) << percentile;
    EXPECT_NEAR(durations.Habitat[1].At(percentile), 125 * diverted, 0.1) << percentile;
  }
  EXPECT_NEAR(durations.Flow[0].Mean, 50.5, 1e-3);
  EXPECT_NEAR(durations.Flow[1].Mean, 34.5, 1e-3);
  EXPECT_NEAR(durations.Habitat[0].Mean, 6312.5, 0.1);
  EXPECT_NEAR(durations.Habitat[1].Mean, 4312.5, 0.1);

  // A line or two of the reports.
  EXPECT_THAT(drive.Read("WUA-JOB.TXT"),
              HasSubstr("     80.00        20000.00      10000.00       50.00"));
  EXPECT_THAT(drive.Read("TSRESULT.TXT"), HasSubstr("    50      6312.50    3812.50\r\n"));
  EXPECT_THAT(drive.Read("TS-SUMRY.TXT"), HasSubstr(" NATURAL FLOW      6312.50"));
}

INSTANTIATE_TEST_SUITE_P(BothUnits, WholeRoad, testing::Values(kUs, kMetric),
                         [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace vardune
