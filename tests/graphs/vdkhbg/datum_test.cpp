// A study moved to another datum, with its flows stored in another order, has the habitat of the
// study itself, but for the cross-sections and flows that it names as counted dry; and its curves
// are drawn through the flows in ascending order.
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "flowseries/graphs/flow_wua_graph.h"
#include "habitat/lib/missing_levels.h"
#include "support/habitat_fixtures.h"

namespace vardune::habitat {
namespace {

struct Generated {
  FlumeProject Project;
  std::vector<int> Order;  // of the flows as stored, by their place in ascending order
};

// Flumes on a datum near 100 with uneven beds, each by a method that gives levels at the
// calibration flows, most of them above the bed and some below it.
class StudyGenerator {
 public:
  explicit StudyGenerator(unsigned seed) : random_(seed) {}

  double Uniform(double low, double high) {
    return std::uniform_real_distribution(low, high)(random_);
  }
  int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

  Generated Make() {
    Generated made;
    FlumeProject& project = made.Project;
    Study& study = project.Data.Study;
    HeaderRecord& header = study.Header;
    header.UnitsFlag = Pick(0, 1) == 0 ? Units::kUs : Units::kMetric;
    header.CalibrationFlowCount = Pick(1, kSetCount);
    std::vector<float> ascending;
    float flow = 0;
    for (int index = 0; index < header.CalibrationFlowCount; ++index) {
      ascending.push_back(flow += static_cast<float>(Uniform(0.5, 20)));
    }
    made.Order.resize(ascending.size());
    std::iota(made.Order.begin(), made.Order.end(), 0);
    std::ranges::shuffle(made.Order, random_);
    for (int index = 0; index < header.CalibrationFlowCount; ++index) {
      header.CalibrationFlows[index] = ascending[made.Order[index]];
    }

    study.Sections.resize(Pick(1, 5), study.Sections.front());
    for (CrossSectionRecord& section : study.Sections) {
      std::vector<float> bed(Pick(3, 8));
      for (float& elevation : bed) elevation = static_cast<float>(100 + Uniform(0, 3));
      bed.front() = bed.back() = 104;
      section.Points = BedProfile(bed);
      section.Thalweg = std::ranges::min(bed);
      const auto level = [&] { return static_cast<float>(section.Thalweg + Uniform(-0.5, 3.5)); };
      section.WslMethod = std::array{WslMethod::kDirectEntry, WslMethod::kCalibrationStage,
                                     WslMethod::kLogLog}[Pick(0, 2)];
      section.DirectWsls = {};
      section.CalStage = {};
      section.GivenFlow = {};
      section.SetWsl = {};
      if (section.WslMethod == WslMethod::kLogLog) {
        section.LogLogStageA = static_cast<float>(Uniform(0.2, 1));
        section.LogLogStageB = static_cast<float>(Uniform(0.1, 0.4));
        section.Szf = static_cast<float>(section.Thalweg + Uniform(-1, 0.5));
        continue;
      }
      for (int index = 0; index < header.CalibrationFlowCount; ++index) {
        section.DirectWsls[index] = section.CalStage[index] = level();
        section.GivenFlow[index] = header.CalibrationFlows[index];
      }
    }
    project.Library.CurveSets.front().Curves[kDepth] = {{0, 0}, {4, 1}};
    project.ResetJob();
    for (ReachRecord& reach : project.Job.Reaches) {
      reach = {.ReachActive = true, .ReachLength = static_cast<float>(Pick(1, 80))};
    }
    return made;
  }

  // Mostly where the water crosses 0, and all the way from -200 to 5000.
  float Datum() {
    switch (Pick(0, 3)) {
      case 0:
        return static_cast<float>(Uniform(-200, 5000));
      case 1:
        return static_cast<float>(Pick(-101, 0));
      default:
        return static_cast<float>(Uniform(-4, 1));
    }
  }

 private:
  std::mt19937 random_;
};

// The section's area of one step at a flow, for the one curve set.
const RatedSection& StepAt(const WuaRun& run, int section, int flow) {
  return *std::ranges::find_if(run.Steps, [&](const RatedSection& step) {
    return step.SectionIndex == section && step.FlowIndex == flow;
  });
}

TEST(MovedDatum, CountsDryOnlyWhatItNamesAndDrawsTheFlowsInOrder) {
  StudyGenerator generator(28);
  int named_runs = 0;
  int whole_runs = 0;
  for (int test = 0; test < 400; ++test) {
    Generated made = generator.Make();
    const FlumeProject moved_project = made.Project;
    FlumeProject& base_project = made.Project;
    // The study itself, on its own datum with its flows in ascending order.
    HeaderRecord& header = base_project.Data.Study.Header;
    const int flows = header.CalibrationFlowCount;
    std::vector<float> ascending(flows);
    for (int index = 0; index < flows; ++index) {
      ascending[made.Order[index]] = header.CalibrationFlows[index];
    }
    for (CrossSectionRecord& section : base_project.Data.Study.Sections) {
      const FlowValues stored = section.DirectWsls;
      for (int index = 0; index < flows; ++index)
        section.DirectWsls[made.Order[index]] = stored[index];
    }
    std::ranges::copy(ascending, header.CalibrationFlows.begin());
    const std::vector<ReachRecord> reaches = base_project.Job.Reaches;
    base_project.ResetJob();
    base_project.Job.Reaches = reaches;

    FlumeProject moved = moved_project;
    const float datum = generator.Datum();
    MoveDatum(moved.Data.Study, datum - 100);
    const RunInputs base_inputs = base_project.Inputs();
    const RunInputs inputs = moved.Inputs();
    const WuaRun base = *ComputeWua(base_inputs);
    const WuaRun run = *ComputeWua(inputs);
    ASSERT_TRUE(FindSectionsWithoutLevels(base_inputs).empty()) << test;

    std::set<std::pair<int, int>> named;
    for (const SectionWithoutLevel& section : FindSectionsWithoutLevels(inputs)) {
      for (int flow : section.FlowIndices) named.insert({section.SectionIndex, flow});
    }
    (named.empty() ? whole_runs : named_runs) += 1;
    const float factor = PerThousandFactor(base_project.Job);
    const std::string where = "test " + std::to_string(test) + " datum " + std::to_string(datum);
    for (int flow = 0; flow < flows; ++flow) {
      const int own = made.Order[flow];
      SectionAreas expected;
      for (int section = 0; section < Count(base_project.Data.Study.Sections); ++section) {
        const RatedSection& before = StepAt(base, section, own);
        const RatedSection& after = StepAt(run, section, flow);
        if (named.contains({section, flow})) continue;
        // What is not named keeps its water and its habitat.
        EXPECT_EQ(before.Wsl > 0, after.Wsl > 0) << where << " section " << section;
        expected.Gross += before.Areas.Gross;
        expected.Usable += before.Areas.Usable;
      }
      const float tolerance = 0.002f * base.Table.GrossAreaTable[own] + 0.01f;
      EXPECT_NEAR(run.Table.GrossAreaTable[flow], expected.Gross * factor, tolerance) << where;
      EXPECT_NEAR(run.Table.WuaTable[flow][0], expected.Usable * factor, tolerance) << where;
    }

    // The curves of the moved study, as drawn, go through the flows in ascending order.
    flowseries::FlowWuaPlot plot{.Tables = {{moved.Job.SimulationFlows, run.Table.GrossAreaTable}}};
    plot.Curves.push_back({.Wua = {}});
    for (const std::vector<float>& at_flow : run.Table.WuaTable) {
      plot.Curves.back().Wua.push_back(at_flow[0]);
    }
    const flowseries::FlowWuaPlot drawn = flowseries::InFlowOrder(plot);
    EXPECT_EQ(drawn.Tables.front().Flows, ascending) << where;
    for (int flow = 0; flow < flows; ++flow) {
      EXPECT_EQ(drawn.Curves.front().Wua[made.Order[flow]], run.Table.WuaTable[flow][0]) << where;
      EXPECT_EQ(drawn.Tables.front().GrossAreas[made.Order[flow]], run.Table.GrossAreaTable[flow])
          << where;
    }
  }
  // Both kinds of datum were tried often enough.
  EXPECT_GT(named_runs, 100);
  EXPECT_GT(whole_runs, 100);
}

}  // namespace
}  // namespace vardune::habitat
