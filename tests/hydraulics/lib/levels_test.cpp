/*
 * Checks how water levels are chosen, stored and carried over when the calibration flows change.
 * Levels live in two places: the WslTable holds them per method, section and flow, while each
 * section keeps the settled ones in DirectWsls. The Levels fixture fills both, in an order that
 * matters: flows, ratings, methods, table, then SettleLevels. The later tests follow the header's
 * calibration flow number through edits of the flow list, by example and at random, and check the
 * default flows.
 */
#include "hydraulics/lib/levels.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "hydraulics/lib/calibration_flows.h"
#include "hydraulics/lib/stage_discharge.h"
#include "hydraulics/lib/wsl_file.h"
#include "hydraulics/lib/wsl_resets.h"
#include "support/scratch_drive.h"
#include "support/trapezoid.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

using testing::ElementsAre;

// Two sections at two flows: the first by its rating, the second typed.
struct Levels : testing::Test {
  Levels() {
    // The zero is dropped and the rest sorted, so index 0 is 100 and index 1 is 400.
    AdoptCalibrationFlows(study, table, std::vector<float>{400, 0, 100});
    // The rating must exist before SettleLevels can take the first section's levels from it.
    RegressAllStageDischarge(study);
    study.Sections[0].WslMethod = WslMethod::kLogLog;
    study.Sections[1].WslMethod = WslMethod::kDirectEntry;
    table.Conveyance[0] = {11, 12};
    table.Backwater[1] = {21, 22};
    table.DirectEntry[0] = {31, 32};
    table.DirectEntry[1] = {41, 42};
    SettleLevels(study, table);
  }

  Study study = TrapezoidStudy(2);
  WslTable table;
};

TEST_F(Levels, EachMethodHasItsSource) {
  study.Sections[0].ConveyanceFitA = 3;
  std::vector<float> levels;
  for (const WslMethod method : kWslMethods) {
    levels.push_back(LevelByMethod(study, table, {0, 1}, method));
  }
  // {0, 1} is the first section at 400. Its rating gives 98 + sqrt(400 / 25) = 102; 12 and 32 are
  // the second values put into Conveyance[0] and DirectEntry[0].
  EXPECT_THAT(levels, ElementsAre(102, 102, 12, 101, 0, 0, 32));
  // The first section is settled by its rating, so its typed 32 appears in neither: the table
  // shows the settled 102, the plot 0.
  EXPECT_EQ(TabulatedLevel(study, table, {0, 1}, WslMethod::kDirectEntry), 102);
  EXPECT_EQ(PlottedLevel(study, table, {0, 1}, WslMethod::kDirectEntry), 0);
  EXPECT_EQ(SettledLevel(study, {1, 1}), 42);
  EXPECT_FALSE(IsMethodAvailable(study, table, 0, WslMethod::kBackwater));
}

TEST_F(Levels, TheFileHoldsThePairsFlowByFlowAndThenTheTypedLevels) {
  const std::string bytes = *EncodeWslFile(study, table);
  // 80 bytes, then 12 floats of 4 bytes: a pair for each of 2 sections at 2 flows, and 4 typed
  // levels.
  ASSERT_EQ(bytes.size(), 128u);
  std::vector<float> stored(12);
  std::memcpy(stored.data(), bytes.data() + 80, 48);
  // At the first flow the pairs are 11,0 and 0,21, conveyance before backwater; the typed levels
  // follow, also flow by flow.
  EXPECT_THAT(stored, ElementsAre(11, 0, 0, 21, 12, 0, 0, 22, 31, 41, 32, 42));
  EXPECT_EQ(DecodeWslFile(bytes, study).Table, table);

  study.Header.StartWsls = {55};
  // 80 + 32 bytes: the form without typed levels. The first section's are then filled from
  // StartWsls, and where that has none, from the settled level, 102.
  const WslReading older = DecodeWslFile(bytes.substr(0, 112), study);
  EXPECT_EQ(older.Result, WslFileResult::kRead);
  EXPECT_EQ(older.Table.DirectEntry[0], (FlowValues{55, 102}));
}

TEST_F(Levels, AnUnusableFileLeavesOnlyTheTypedLevels) {
  // The study itself still holds the second section's typed levels. The 31 and 32 of the first
  // were only in the table and are lost.
  WslTable typed;
  typed.DirectEntry[1] = {41, 42};
  const std::string good = *EncodeWslFile(study, table);
  std::string other_flow = good;
  // Alters one bit ahead of the levels, so the size still fits.
  other_flow[4] ^= 1;
  const CommonDataSet data{study, "A", "C:\\A.VDK"};
  const std::string other_counts = "its size does not fit the 2 cross-sections and 2 Calibration";
  // Of the right size in either form, with a level that is no number.
  std::string not_a_number = good;
  // Offset 80 is the first level. The explicit length is needed because the bytes begin with
  // zeros, which would end a plain literal.
  not_a_number.replace(80, 4, std::string("\x00\x00\xC0\x7F", 4));
  const std::string no_number = "was not used: it holds a level that is not a number.";
  for (const auto& [bytes, why] : std::vector<std::pair<std::string, std::string>>{
           {other_flow, "was not used: it was written for other Calibration Flows."},
           {not_a_number, no_number},
           {not_a_number.substr(0, 112), no_number},
           {good.substr(0, 124), other_counts},
           {good + "1234", other_counts},
           {"", other_counts}}) {
    const WslReading reading = DecodeWslFile(bytes, study);
    EXPECT_EQ(reading.Result, WslFileResult::kMismatch);
    EXPECT_EQ(reading.Table, typed);
    EXPECT_THAT(UnusedWslFileText(data, reading),
                testing::AllOf(testing::StartsWith("   The WSL file C:\\A.YPD was not used: "),
                               testing::HasSubstr(why)));
  }
  EXPECT_EQ(UnusedWslFileText(data, DecodeWslFile(good, study)), "");
  EXPECT_EQ(UnusedWslFileText(data, {.Result = WslFileResult::kMissing}), "");
  ScratchDrive drive;
  EXPECT_EQ(ReadWslFile({study, "A", "C:\\A.VDK"}).Table, typed);
  // Reading a missing file must not create one.
  EXPECT_TRUE(drive.Names().empty());
}

TEST_F(Levels, ResettingTheModelsKeepsWhatWasTyped) {
  ResetModelledWsls(study, table);
  EXPECT_EQ(table.Conveyance, WslPlane{});
  // A section that relied on its rating is turned to typed levels and starts with none, while the
  // section already typed keeps its 41 and 42.
  EXPECT_EQ(study.Sections[0].WslMethod, WslMethod::kDirectEntry);
  EXPECT_EQ(study.Sections[0].DirectWsls, FlowValues{});
  EXPECT_EQ(study.Sections[1].DirectWsls, (FlowValues{41, 42}));
}

TEST_F(Levels, NewFlowsKeepRatingsInUseWhateverTheOrderOfTheSections) {
  std::swap(study.Sections[0], study.Sections[1]);
  // Copied before the flows change, for the second half of the test.
  Study all_rated = study;
  AdoptCalibrationFlows(study, table, std::vector<float>{225});
  EXPECT_EQ(study.Header.CalibrationFlows, FlowValues{225});
  EXPECT_NE(study.Sections[1].LogLogStageA, 0);
  // While another section is typed and has no level for the new flow, the rated one is not given
  // its level either. With both rated, as below, 225 gives 98 + sqrt(225 / 25) = 101.
  EXPECT_EQ(study.Sections[1].DirectWsls, FlowValues{});
  EXPECT_EQ(table, WslTable{});

  all_rated.Sections[0].WslMethod = WslMethod::kLogLog;
  AdoptCalibrationFlows(all_rated, table, std::vector<float>{225});
  EXPECT_EQ(all_rated.Sections[1].DirectWsls, FlowValues{101});
}

// The step-backwater calibration flow was number 2 of 25, 150 and 400.
TEST(CalibrationFlow, FollowsItsFlowThroughNewFlowsOrIsClearedAndReturned) {
  Study study = TrapezoidStudy();
  WslTable table;
  AdoptCalibrationFlows(study, table, std::vector<float>{25, 150, 400});
  study.Header.ManningCalibrationFlow = 2;
  // 50 typed at the end, and sorted in before 150.
  EXPECT_EQ(AdoptCalibrationFlows(study, table, std::vector<float>{25, 150, 400, 50}),
            std::nullopt);
  // Numbers count from 1: in 25, 50, 150, 400 the flow of 150 is third.
  EXPECT_EQ(study.Header.ManningCalibrationFlow, 3);
  // 150 deleted.
  EXPECT_EQ(AdoptCalibrationFlows(study, table, std::vector<float>{25, 50, 400}), 150);
  EXPECT_EQ(study.Header.ManningCalibrationFlow, 0);
  // A number past the flows named none, and names none of the new ones.
  study.Header.ManningCalibrationFlow = 7;
  EXPECT_EQ(AdoptCalibrationFlows(study, table, std::vector<float>{1, 2, 3, 4, 5, 6, 7}),
            std::nullopt);
  EXPECT_EQ(study.Header.ManningCalibrationFlow, 0);
}

// Lists of different flows, at least 0.01 apart, edited at random: moved about, thinned, added to,
// with zeros among them. The calibration flow must name its own flow afterwards or be cleared and
// returned; a copy of one flow, to two decimals, put anywhere is the repeat found.
TEST(CalibrationFlow, EveryEditOfTheFlowsKeepsItOnItsFlowOrClearsIt) {
  // The fixed seed makes a failing trial repeatable.
  std::mt19937 random(6);
  // From 0 to count - 1, so count must be at least 1.
  const auto below = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
  for (int trial = 0; trial < 500; ++trial) {
    std::vector<float> flows;
    float flow = 0;
    for (int i = 0, count = 1 + below(10); i < count; ++i) {
      // Strictly rising, so adoption keeps the order and a number drawn below names the flow at
      // that place.
      flow += 0.01f + static_cast<float>(below(5000)) / 10;
      flows.push_back(flow);
    }
    Study study = TrapezoidStudy();
    WslTable table;
    AdoptCalibrationFlows(study, table, flows);
    const int number = below(Count(flows) + 1);  // 0 is none
    study.Header.ManningCalibrationFlow = number;

    std::ranges::shuffle(flows, random);
    // Up to two flows go, but one always stays.
    for (int i = 0, drops = below(3); i < drops && flows.size() > 1; ++i) {
      flows.erase(flows.begin() + below(Count(flows)));
    }
    // A zero is an empty entry: it must neither count as a repeat nor be adopted.
    flows.insert(flows.begin() + below(Count(flows) + 1), 0);
    ASSERT_EQ(FindRepeatedFlow(flows), std::nullopt);

    std::vector<float> repeated = flows;
    const int copied = below(Count(flows));
    // The entry drawn may be the zero, which has no repeat to find.
    if (flows[copied] > 0) {
      const int at = below(Count(flows) + 1);
      // The flows have two decimals, so 0.004 more still rounds to the same flow.
      repeated.insert(repeated.begin() + at, flows[copied] + 0.004f);
      const auto found = FindRepeatedFlow(repeated);
      ASSERT_TRUE(found) << trial;
      EXPECT_NEAR(repeated[found->First], repeated[found->Again], 0.005) << trial;
    }

    // Read before the new flows overwrite the header.
    const float named = number == 0 ? 0 : study.Header.CalibrationFlows[number - 1];
    // Exact comparison works, as the edits move the values without changing them.
    const bool kept = number != 0 && std::ranges::count(flows, named) == 1;
    const std::optional<float> cleared = AdoptCalibrationFlows(study, table, flows);
    const HeaderRecord& header = study.Header;
    if (kept) {
      ASSERT_GE(header.ManningCalibrationFlow, 1) << trial;
      EXPECT_EQ(header.CalibrationFlows[header.ManningCalibrationFlow - 1], named) << trial;
      EXPECT_EQ(cleared, std::nullopt);
    } else {
      EXPECT_EQ(header.ManningCalibrationFlow, 0) << trial;
      EXPECT_EQ(cleared, number == 0 ? std::nullopt : std::optional(named)) << trial;
    }
  }
}

TEST(DefaultFlows, ExtendTheGivenOnesWhileThereIsRoom) {
  // The given 25, 100 and 400 gain 0.4 times the lowest and 2.5 times the highest.
  EXPECT_THAT(DefaultCalibrationFlows(TrapezoidStudy(2)), ElementsAre(10, 25, 100, 400, 1000));
  Study study = TrapezoidStudy(4);
  // Five flows to a section: 0, 10, up to 190. The 0 is ignored, so the lowest is 10 and the first
  // default 4; the list is full before 475 could be added.
  for (int i = 0; i < 20; ++i) study.Sections[i / 5].GivenFlow[i % 5] = 10.0f * i;
  const std::vector<float> flows = DefaultCalibrationFlows(study);
  EXPECT_EQ(flows.front(), 4);
  EXPECT_EQ(flows.back(), 190);
  // A single given flow is not extended.
  EXPECT_THAT(DefaultCalibrationFlows({.Sections = {{.GivenFlow = {7}}}}), ElementsAre(7));
}

}  // namespace
}  // namespace vardune::hydraulics
