#include "habitat/lib/missing_levels.h"

#include <gmock/gmock.h>

#include <random>

#include "habitat/lib/wua_tables.h"
#include "support/habitat_fixtures.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

// Five flumes at three flows: the second to fourth have no level at the last two flows, the fifth
// none at all, and the first only a level below its bed.
TEST(MissingLevels, AreNamedByCrossSectionAndFlow) {
  FlumeProject project;
  project.Data.Study.Sections.resize(5, project.Data.Study.Sections.front());
  project.UseThreeFlows();
  std::vector<CrossSectionRecord>& sections = project.Data.Study.Sections;
  sections[0].DirectWsls = {99, 99, 99};
  for (int index : {1, 2, 3}) sections[index].DirectWsls = {101, 0, 0};
  sections[4].DirectWsls = {};
  const RunInputs inputs = project.Inputs();
  EXPECT_THAT(FindSectionsWithoutLevels(inputs),
              ElementsAre(SectionWithoutLevel{1, {1, 2}}, SectionWithoutLevel{2, {1, 2}},
                          SectionWithoutLevel{3, {1, 2}}, SectionWithoutLevel{4, {0, 1, 2}}));
  EXPECT_THAT(SectionsWithoutLevelsLines(inputs.Job, FindSectionsWithoutLevels(inputs)),
              ElementsAre("XS #2 to #4 at 160, 320", "XS #5 at every flow"));

  project.Job.Reaches[2].ReachActive = false;
  EXPECT_THAT(SectionsWithoutLevelsLines(inputs.Job, FindSectionsWithoutLevels(inputs)),
              ElementsAre("XS #2 at 160, 320", "XS #4 at 160, 320", "XS #5 at every flow"));
  const Lines table = SummaryTable(inputs, *ComputeWua(inputs));
  EXPECT_THAT(table, IsSupersetOf({"WARNING: No WSL at these cross-sections and flows, which were "
                                   "counted as dry:",
                                   "   XS #2 at 160, 320", "   XS #5 at every flow"}));

  for (CrossSectionRecord& section : sections) section.DirectWsls = {101, 102, 103};
  EXPECT_THAT(FindSectionsWithoutLevels(inputs), IsEmpty());
  EXPECT_THAT(CountedAsDryLines(inputs), IsEmpty());
}

// The flumes lowered by 103.5: their beds at -3.5 and their levels at -2.5, -1.5 and 0, every one
// above its bed, which the files read as none. The run counts every flume dry at every flow, so the
// box and the table name them all and say why; a flume with its level below its bed is dry at any
// datum and goes unnamed.
TEST(MissingLevels, AtOrBelowZeroOnTheStudysDatumAreNamedWithTheReason) {
  FlumeProject project;
  project.UseThreeFlows();
  project.Data.Study.Sections.resize(3, project.Data.Study.Sections.front());
  project.Data.Study.Sections[2].DirectWsls = {99, 99.5f, 99.9f};
  MoveDatum(project.Data.Study, -103.5f);
  const RunInputs inputs = project.Inputs();
  ASSERT_FLOAT_EQ(inputs.Study.Sections[0].DirectWsls[2], 0);

  const std::vector<SectionWithoutLevel> sections = FindSectionsWithoutLevels(inputs);
  EXPECT_THAT(sections, ElementsAre(SectionWithoutLevel{0, {0, 1, 2}, LevelLack::kAtOrBelowZero},
                                    SectionWithoutLevel{1, {0, 1, 2}, LevelLack::kAtOrBelowZero}));
  const std::string reason =
      "At or below 0: the study's datum; levels at or below 0 are read as none. Move the datum "
      "below the beds.";
  const std::string question = WithoutLevelsQuestion(
      inputs.Job, sections, "   The run would count them as dry.", "", 72, 14);
  EXPECT_THAT(question, HasSubstr("      XS #1 to #2 at every flow (WSL at or below 0)\xFE"));
  EXPECT_THAT(question, HasSubstr("   " + reason + "\xFE"));
  const WuaRun run = *ComputeWua(inputs);
  EXPECT_THAT(run.Table.GrossAreaTable, ElementsAre(0, 0, 0));
  EXPECT_THAT(
      SummaryTable(inputs, run),
      IsSupersetOf(Lines{"   XS #1 to #2 at every flow (WSL at or below 0)", "   " + reason}));

  // Lowered by 101.5 the first flume is at or below 0 at the first flow only; the second, by a
  // rating that was never worked out, has no WSL at all.
  MoveDatum(project.Data.Study, -101.5f + 103.5f);
  project.Data.Study.Sections[0].DirectWsls[2] = 103.5f - 101.5f;
  project.Data.Study.Sections[1].WslMethod = WslMethod::kLogLog;
  EXPECT_THAT(SectionsWithoutLevelsLines(inputs.Job, FindSectionsWithoutLevels(inputs)),
              ElementsAre("XS #2 at every flow", "XS #1 at 80 (WSL at or below 0)"));
}

// Many reaches of flat-bedded flumes, each by a method that gives a level above the bed, one below
// it or none at each flow. The flumes without a level are named at exactly those flows, and each
// flow's gross area is that of the wet flumes alone: width x reach length, per 1000 of reach.
TEST(MissingLevels, AreNamedAndCountedAsDryInManyReaches) {
  enum Kind { kWet, kBelowBed, kNone };
  std::mt19937 random(3);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
  };
  for (int test = 0; test < 300; ++test) {
    FlumeProject project;
    HeaderRecord& header = project.Data.Study.Header;
    header.CalibrationFlowCount = pick(1, kSetCount);
    for (int flow = 0; flow < header.CalibrationFlowCount; ++flow) {
      header.CalibrationFlows[flow] = 10.0f * static_cast<float>(flow + 1);
    }
    std::vector<CrossSectionRecord>& sections = project.Data.Study.Sections;
    sections.resize(pick(1, 8), sections.front());
    std::vector<std::vector<Kind>> kinds(sections.size());
    for (CrossSectionRecord& section : sections) {
      std::vector<Kind>& at = kinds[&section - sections.data()];
      section.Points = BedProfile(std::vector<float>(pick(2, 9), 100));
      section.WslMethod = std::array{WslMethod::kDirectEntry, WslMethod::kCalibrationStage,
                                     WslMethod::kLogLog}[pick(0, 2)];
      if (section.WslMethod == WslMethod::kLogLog) {
        // A rating gives every flow a level, or none at all.
        section.LogLogStageA = pick(0, 1) == 0 ? 0 : 0.5f;
        section.LogLogStageB = 0.25;
        section.Szf = 100;
        at.assign(header.CalibrationFlowCount, section.LogLogStageA == 0 ? kNone : kWet);
        continue;
      }
      for (int flow = 0; flow < header.CalibrationFlowCount; ++flow) {
        const Kind kind = at.emplace_back(static_cast<Kind>(pick(0, 2)));
        const float level = kind == kWet ? 100.5f : kind == kBelowBed ? 99.5f : 0;
        section.DirectWsls[flow] = level;
        section.CalStage[flow] = level;
        section.GivenFlow[flow] = kind == kNone ? 0 : header.CalibrationFlows[flow];
      }
    }
    project.ResetJob();
    std::vector<SectionWithoutLevel> expected;
    std::vector<float> gross(header.CalibrationFlowCount);
    float total_length = 0;
    for (int index = 0; index < Count(sections); ++index) {
      ReachRecord& reach = project.Job.Reaches[index];
      reach = {.ReachActive = pick(0, 3) != 0, .ReachLength = static_cast<float>(pick(1, 50))};
      if (!reach.ReachActive) continue;
      total_length += reach.ReachLength;
      SectionWithoutLevel without{index};
      const float width = sections[index].Points.back().Station;
      for (int flow = 0; flow < header.CalibrationFlowCount; ++flow) {
        if (kinds[index][flow] == kNone) without.FlowIndices.push_back(flow);
        if (kinds[index][flow] == kWet) gross[flow] += width * reach.ReachLength;
      }
      if (!without.FlowIndices.empty()) expected.push_back(without);
    }
    if (total_length == 0) continue;

    const RunInputs inputs = project.Inputs();
    EXPECT_EQ(FindSectionsWithoutLevels(inputs), expected) << test;
    const WuaRun run = *ComputeWua(inputs);
    for (int flow = 0; flow < header.CalibrationFlowCount; ++flow) {
      EXPECT_NEAR(run.Table.GrossAreaTable[flow], gross[flow] * 1000 / total_length, 0.05)
          << test << " " << flow;
    }
  }
}

}  // namespace
}  // namespace vardune::habitat
