/*
 * Checks what happens around a model run: which levels calibrate the roughness, what a run stores
 * or clears, and the fits and tables made from the stored levels. A Study holds the sections, the
 * flows and the settled levels, while a WslTable holds each model's levels by section and flow,
 * both counted from 0 although Section() counts from 1. A level of 0 means that there is none.
 * Levels are stored in the table first and settled into the study after that, and several tests
 * change one study and run it again to see that older results go.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/readiness.h"
#include "hydraulics/lib/wsl_table_report.h"
#include "models/lib/backwater_run.h"
#include "models/lib/calibration_levels.h"
#include "models/lib/conveyance_run.h"
#include "models/lib/level_fits.h"
#include "models/lib/reach_manning.h"
#include "models/support/channels.h"

namespace vardune::models {
namespace {

using hydraulics::WslTable;
using testing::ElementsAre;
using testing::Pair;

// Takes indices into the calibration flows, counted from 0, and expects the run to yield a result:
// value() fails the test otherwise. A single profile may still have failed; its status tells.
std::vector<Profile> Profiles(const Study& study, const std::vector<int>& flows) {
  return ComputeProfilesForFlows(study, flows, {}).value();
}

// All three sections have a measured stage for flow 1, so it wins although conveyance levels are
// there for both flows. Once one section lacks its stage, the whole set is out. The call returns
// false when it has to give up the pair held before, and true again on the next call, when the new
// pair stands.
TEST(CalibrationLevels, MeasuredStagesComeBeforeModelledLevels) {
  Study study = UniformReach();
  study.Header.CalibrationFlows[1] = 200;
  study.Header.CalibrationFlowCount = 2;
  WslTable table;
  for (int section = 0; section < 3; ++section) table.Conveyance[section] = {102, 103};
  EXPECT_TRUE(ValidateCalibrationWslSet(study, table));
  EXPECT_EQ(ChosenPair(study.Header), (FlowAndSet{1, ManningWslSet::kCalibrationStage}));

  // A stage no higher than the bed counts as not measured.
  study.Section(3).CalStage[0] = study.Section(3).Thalweg;
  EXPECT_FALSE(ValidateCalibrationWslSet(study, table));
  EXPECT_EQ(ChosenPair(study.Header), (FlowAndSet{2, ManningWslSet::kConveyance}));
  EXPECT_TRUE(ValidateCalibrationWslSet(study, table));
  // With no stage set complete and no modelled levels, the choice falls back to the empty pair.
  EXPECT_FALSE(ValidateCalibrationWslSet(study, {}));
  EXPECT_EQ(ChosenPair(study.Header), FlowAndSet{});
}

TEST(BackwaterRun, RaisesOnlyWholeProfilesToTheSzf) {
  Study study = UniformReach();
  study.Header.CalibrationFlowCount = 2;
  study.Header.CalibrationFlows[1] = 200;  // without a start level
  // With the modifiers cleared, XS 2 must still come out at its uniform level of 102.1.
  study.Header.Rmods = {};
  study.Section(3).Szf = 103;
  study.Section(2).ManningLocked = true;
  WslTable table;
  table.Backwater[2][1] = 55;
  // At the first flow XS 3 computes to about 102.2 and is lifted to its SZF of 103. The second
  // flow has no profile, so its old 55 must become 0; lifting that 0 to 103 as well would make a
  // failed run look like a computed level.
  StoreBackwaterLevels(study, table, Profiles(study, {0, 1}));
  EXPECT_NEAR(table.Backwater[1][0], 102.1, 2e-4);
  EXPECT_EQ(table.Backwater[2][0], 103);
  EXPECT_EQ(table.Backwater[2][1], 0);
  EXPECT_FALSE(study.Section(2).ManningLocked);
}

// Run again on XS 1 and 2 only, the reach no longer gives XS 3 a level: the older one goes, and
// with it the level settled from it, so that no table or tape shows it as the run's.
TEST(BackwaterRun, ClearsTheLevelsOfSectionsOutsideTheRun) {
  Study study = UniformReach();
  // Settling with the backwater methods takes the table's level only for sections that use such a
  // method, so all of them are set to it here.
  for (CrossSectionRecord& section : study.Sections) section.WslMethod = WslMethod::kBackwater;
  WslTable table;
  StoreBackwaterLevels(study, table, Profiles(study, {0}));
  hydraulics::SettleLevels(study, table, hydraulics::kBackwaterMethods);
  ASSERT_NEAR(study.Section(3).DirectWsls[0], 102.2, 2e-3);

  study.Header.EndXs = 2;
  StoreBackwaterLevels(study, table, Profiles(study, {0}));
  hydraulics::SettleLevels(study, table, hydraulics::kBackwaterMethods);
  EXPECT_NEAR(table.Backwater[1][0], 102.1, 2e-4);
  EXPECT_EQ(table.Backwater[2][0], 0);
  EXPECT_EQ(study.Section(3).DirectWsls[0], 0);
  EXPECT_THAT(hydraulics::MissingLevelText(study, std::vector{1, 2, 3}),
              testing::HasSubstr("XS # 3"));
}

// Every range of a uniform reach of six sections, run after the whole reach: each section of the
// range stands 2 ft above its bed, as uniform flow has it, and every other one has no level, in
// the table and settled.
TEST(BackwaterRun, KeepsNoLevelThatTheLastRunDidNotCompute) {
  std::vector<CrossSectionRecord> sections;
  for (int i = 0; i < 6; ++i) {
    sections.push_back(Rectangle(100 + 0.1F * static_cast<float>(i)));
    // XS 1, 3 and 5 settle from the backwater table; XS 2, 4 and 6 do not, and only their table
    // rows are checked.
    sections.back().WslMethod = i % 2 == 0 ? WslMethod::kBackwater : WslMethod::kLogLog;
  }
  sections[0].UpstreamDistance = 0;
  for (int start = 1; start <= 6; ++start) {
    for (int end = start; end <= 6; ++end) {
      // Each of the 21 ranges begins with a fresh study and a run over all six sections, so that
      // every row holds a level that the shorter run could leave behind.
      Study study = StudyOf(sections, {kUniformFlow});
      study.Header.StartWsls[0] = 102;
      WslTable table;
      StoreBackwaterLevels(study, table, Profiles(study, {0}));
      hydraulics::SettleLevels(study, table, hydraulics::kBackwaterMethods);
      study.Header.StartXs = start;
      study.Header.EndXs = end;
      // The start level belongs to the section where the run starts: for a start at XS 4, with its
      // bed at 100.3, it is 102.3.
      study.Header.StartWsls[0] = study.Section(start).Thalweg + 2;
      StoreBackwaterLevels(study, table, Profiles(study, {0}));
      hydraulics::SettleLevels(study, table, hydraulics::kBackwaterMethods);
      for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE(testing::Message() << "XS " << number << " of " << start << ".." << end);
        const CrossSectionRecord& section = study.Section(number);
        const bool run = number >= start && number <= end;
        const float level = table.Backwater[number - 1][0];
        if (run) {
          EXPECT_NEAR(level, section.Thalweg + 2, 2e-3);
        } else {
          EXPECT_EQ(level, 0);
        }
        if (section.WslMethod == WslMethod::kBackwater) {
          EXPECT_EQ(section.DirectWsls[0], level);
        }
      }
    }
  }
}

// Misses of 0.004 and 0.007 ft: only the second is more than 0.005. A row without a level, and
// one outside the run, are not judged.
TEST(ReachManning, NamesTheSectionsWhoseProfileMissesTheirMeasuredLevel) {
  Study study = StudyOf(
      {Rectangle(100), Rectangle(100), Rectangle(100), Rectangle(100), Rectangle(100)}, {100});
  study.Header.EndXs = 4;
  const std::vector<float> measured = {102, 102.1F, 102.2F, 0, 102.4F};
  // XS 4 has no measured level, and XS 5 misses by 0.6 but lies beyond the end of the run at XS 4.
  EXPECT_THAT(SectionsMissingTheirLevels(study, measured, {{102, 102.104F, 102.207F, 102.3F, 103}}),
              ElementsAre(3));
  // A miss counts in either direction: XS 1 is 0.01 too low and XS 3 is 0.007 too low. XS 2 has no
  // computed level and is passed over.
  EXPECT_THAT(SectionsMissingTheirLevels(study, measured, {{101.99F, 0, 102.193F, 0, 0}}),
              ElementsAre(1, 3));
}

// Measured depths 1.1 times the computed ones at a quarter of the calibration flow, so RMOD goes
// with Q^(-3 log 1.1 / log 4). The profile at 50 failed: its measured stages count for nothing, and
// it takes its RMOD from the law, 1.1^1.5.
TEST(BackwaterRun, FitsRoughnessModifiersThroughTheCalibrationFlow) {
  Study study = UniformReach();
  HeaderRecord& header = study.Header;
  header.CalibrationFlows = {25, 50, 100, 400};
  header.CalibrationFlowCount = 4;
  // Counted from 1, so this is the flow of 100, whose modifier stays 1.
  header.ManningCalibrationFlow = 3;
  for (CrossSectionRecord& section : study.Sections) {
    section.GivenFlow = {100, 25, 50};
    section.CalStage[1] = section.Szf + 1.1F;
    section.CalStage[2] = section.Szf + 1.5F;
  }
  // The indices come in the order of the calibration flows, not in that of the sets, which hold
  // 100, 25 and 50. The flow of 400 has no measured stage and is left out.
  ASSERT_THAT(GivenStageFlowIndices(study), ElementsAre(0, 1, 2));
  // The depths at 25 are 1 against 1.1 measured, which gives 1.1^3 = 1.331. At 100, XS 2 and 3
  // stand near 5 ft deep, far from uniform flow, yet the modifier there must remain 1 and the law
  // must still pass through it.
  const std::vector<Profile> computed = {
      {.Flow = 25, .Levels = {101, 101.1F, 101.2F}},
      {.Flow = 50, .Levels = {0, 0, 0}, .Status = BackwaterStatusCode::kStartBelowThalweg},
      {.Flow = 100, .Levels = {102, 105, 105}}};
  ASSERT_TRUE(CalibrateRoughnessModifiers(study, computed));
  EXPECT_NEAR(header.Rmods[0], 1.331, 1e-4);
  EXPECT_NEAR(header.Rmods[1], std::pow(1.1, 1.5), 1e-4);
  EXPECT_EQ(header.Rmods[2], 1);
  EXPECT_NEAR(header.Rmods[3], 1 / 1.331, 1e-4);
}

TEST(LevelFits, LeaveOutFlowsWithoutALevelAndTellOfFailures) {
  Study study =
      StudyOf({Rectangle(100), Rectangle(100), Rectangle(100), Rectangle(100)}, {25, 50, 100, 400});
  study.Header.EndXs = 3;
  study.Section(4).BackwaterFitA = 1;
  WslTable table;
  // Depths of 1, 2 and 4 at flows of 25, 100 and 400 lie on 0.2 Q^0.5; the flow of 50 has no level
  // and must not enter as a depth. XS 2 keeps one usable pair, since a level at the bed has no
  // depth, and XS 3 has the same level at every flow, which is refused with the same text.
  table.Backwater[0] = {101, 0, 102, 104};
  table.Backwater[1] = {100, 100, 0, 104};
  table.Backwater[2] = {102, 102, 102, 102};
  std::map<int, std::string> failures;
  RegressBackwaterWsls(study, table, [&](int section, const std::string& reason) {
    // Gives false if a section were reported twice.
    return failures.emplace(section, reason).second;
  });
  EXPECT_NEAR(study.Section(1).BackwaterFitA, 0.2, 1e-6);
  EXPECT_NEAR(study.Section(1).BackwaterFitB, 0.5, 1e-6);
  // XS 4 is outside the run: its old fit is cleared, but no failure is told for it.
  EXPECT_EQ(study.Section(4).BackwaterFitA, 0);
  EXPECT_THAT(failures, ElementsAre(Pair(2, "Less than two Q/WSL pairs."),
                                    Pair(3, "Less than two Q/WSL pairs.")));

  // Even a range that does not start at a section clears the older fits.
  study.Header.StartXs = 0;
  RegressBackwaterWsls(study, table, [](int, const std::string&) { return true; });
  EXPECT_EQ(study.Section(1).BackwaterFitA, 0);
}

TEST(ConveyanceRun, StoresOnlySolvedLevelsAndNothingWhenCancelled) {
  Study study = StudyOf({VSection(), VSection(), VSection(), VSection()}, {250, 1000, 1e6F, 2e6F});
  study.Section(1).ConveyanceFitA = 7;
  study.Section(2).CalSet = 4;
  // With 5e5 at level 102, the flow of 2e6 needs a depth of 2 * 4^(1 / 2.667) = 3.363, which is
  // above the low bank at 103.
  study.Section(4).GivenFlow[0] = 5e5F;
  study.Section(4).LowBank = 103;
  WslTable table;
  table.Conveyance[2][0] = 55;
  const ActiveSections active = {true, true, false, true};

  const Study before = study;
  // Cancels only at the 101st poll, when work is under way, so that anything stored early would
  // show in the comparison below.
  int polls = 0;
  EXPECT_FALSE(
      ProcessConveyanceWsls(study, table, active, {.Cancelled = [&] { return ++polls > 100; }}));
  // Answering false for the uncalibrated XS 2 ends the run, again with nothing stored.
  EXPECT_FALSE(
      ProcessConveyanceWsls(study, table, active, {.Uncalibrated = [](int) { return false; }}));
  EXPECT_EQ(study, before);
  EXPECT_EQ(table.Conveyance[0][0], 0);

  std::map<int, ConveyanceStatusCode> statuses;
  ASSERT_TRUE(ProcessConveyanceWsls(
      study, table, active,
      {.Finished = [&](int section, ConveyanceStatusCode status) { statuses[section] = status; }}));
  // Neither the uncalibrated XS 2 nor the inactive XS 3 is reported as finished.
  EXPECT_THAT(statuses, ElementsAre(Pair(1, ConveyanceStatusCode::kTableAboveBanks),
                                    Pair(4, ConveyanceStatusCode::kAboveLowBank)));
  EXPECT_NEAR(table.Conveyance[0][0], 102.82, 0.007);
  EXPECT_EQ(table.Conveyance[0][2], 0);
  // The inactive section loses its older level of 55 too.
  EXPECT_EQ(table.Conveyance[2][0], 0);
  // One unsolved flow is enough to leave XS 1 without a fit, although its level at 250 is stored.
  EXPECT_EQ(study.Section(1).ConveyanceFitA, 0);

  // A section without a set to use is passed over without a question.
  study.Section(1).CalSet = 0;
  std::vector<int> asked;
  std::vector<int> skipped;
  ASSERT_TRUE(ProcessConveyanceWsls(study, table, active,
                                    {.Uncalibrated =
                                         [&](int section) {
                                           asked.push_back(section);
                                           return true;
                                         },
                                     .Skipped = [&](int section) { skipped.push_back(section); }}));
  // A set number of 4, without calibration data, raises the question; a set number of 0 only
  // reports the section as skipped.
  EXPECT_THAT(asked, ElementsAre(2));
  EXPECT_THAT(skipped, ElementsAre(1));
  // Being skipped also clears the 102.82 of the run before.
  EXPECT_EQ(table.Conveyance[0][0], 0);
}

TEST(WslTables, ShowTheMethodsThatHaveLevels) {
  using hydraulics::WslColumns;
  const Study study = StudyOf({VSection()}, {100, 250});
  WslTable table;
  // The measured stage exists only at 100 and the conveyance level only at 250, so each column is
  // blank in one row of the section's table.
  table.Conveyance[0][1] = 102.82F;
  const hydraulics::WslTableLayout layout{"--", hydraulics::kSectionTableHeadings, "#######.##"};
  EXPECT_THAT(WslTablesBySection(study, table, layout, WslColumns::kWithLevels),
              ElementsAre("WSL table for XS # 1 VEE    SZF = 100", "--",
                          "      FLOW \xB3  CalStage   ChanConv", "    100.00 \xB3     102.00",
                          "    250.00 \xB3                 102.82", ""));
  // The table for the flow of 250 drops the CalStage column, which is empty at that flow. The
  // wider choice below keeps it, blank, because the flow of 100 has a stage.
  EXPECT_EQ(WslTablesByFlow(study, table, layout, WslColumns::kWithLevels).at(8),
            "  1 VEE          \xB3     102.82");
  EXPECT_EQ(WslTablesByFlow(study, table, layout, WslColumns::kWithLevelsAtAnyFlow).at(8),
            "  1 VEE          \xB3                 102.82");
}

}  // namespace
}  // namespace vardune::models
