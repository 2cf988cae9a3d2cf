// The water does not care how the survey was written down: moving every elevation of a study by
// the same amount, or recording a section in another datum together with the matching change of
// its elevation change and that of the section above, moves every level by exactly that amount
// and changes no status. Checked on generated riffle-pool, compound, steep and overtopped reaches
// in U.S. and metric units, moved up to 9,000 ft and 2,000 m.

#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "models/lib/backwater.h"
#include "models/lib/backwater_reports.h"
#include "models/lib/backwater_run.h"
#include "models/lib/conveyance_search.h"
#include "models/support/channels.h"
#include "toolkit/data/derived_values.h"

namespace vardune::models {
namespace {

using enum BackwaterStatusCode;

// Every elevation lies on a grid of 1/1024, which a float holds exactly up to 16,384: a survey
// moved by a whole number of feet is then the same river, to the last bit.
float OnGrid(double value) { return static_cast<float>(std::round(value * 1024) / 1024); }

struct Reach {
  std::string Name;
  vardune::Study Study;
  std::vector<float> Flows;
  float StartDepth = 0;  // above the thalweg of the starting section
};

CrossSectionRecord Surveyed(const std::vector<PointRecord>& points, double length, double manning) {
  CrossSectionRecord section;
  section.SectionName = "GEN";
  for (const PointRecord& point : points)
    section.Points.push_back({point.Station, OnGrid(point.Elevation)});
  UpdateSectionExtremes(section);
  section.Szf = section.Thalweg;
  section.UpstreamDistance = static_cast<float>(length);
  section.ReachManning = static_cast<float>(manning);
  return section;
}

struct Generator {
  std::mt19937 Random;
  double Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(Random);
  }
};

// Riffles of uneven gravel and pools of deep water, 40 to 900 ft apart, a few with their datum
// moved a little and the coefficients of eddy loss set.
Reach RifflePool(unsigned seed, double slope, int friction) {
  Generator gen{std::mt19937(seed)};
  std::vector<CrossSectionRecord> sections;
  double line = 100;
  for (int index = 0; index < 7; ++index) {
    const bool riffle = index % 2 == 1;
    const double length = index == 0 ? 0 : gen.Between(40, 900);
    line += slope * length;
    const double bed = riffle ? line + gen.Between(0, 0.8) : line - gen.Between(0.5, 3);
    const double width = riffle ? gen.Between(20, 60) : gen.Between(25, 50);
    std::vector<PointRecord> points = {{0, static_cast<float>(bed + 6)}};
    for (int point = 1; point <= 8; ++point) {
      const double across = point / 9.0;
      const double dip = riffle ? gen.Between(0, 0.3) : 2 * (1 - std::abs(2 * across - 1));
      points.push_back({static_cast<float>(width * across), static_cast<float>(bed + 0.3 - dip)});
    }
    points.push_back({static_cast<float>(width), static_cast<float>(bed + 6)});
    CrossSectionRecord section =
        Surveyed(points, length, riffle ? gen.Between(0.05, 0.08) : gen.Between(0.03, 0.045));
    section.ExpansionCoefficient = gen.Random() % 2 == 0 ? 0 : 0.3F;
    section.ContractionCoefficient = gen.Random() % 2 == 0 ? 0 : 0.1F;
    if (gen.Random() % 3 == 0) section.ElevationChange = OnGrid(gen.Between(-0.2, 0.2));
    sections.push_back(section);
  }
  Study study = StudyOf(sections, {});
  study.Header.FrictionLossMethod = friction;
  return {"riffle-pool " + std::to_string(seed), study, {0.5F, 1, 2, 4, 8, 14, 35, 120}, 1.2F};
}

// A main channel 30 wide and 4 deep between flood plains 80 wide, the plains rising a foot to the
// valley walls.
Reach Compound(unsigned seed, Units units) {
  Generator gen{std::mt19937(seed)};
  const double scale = units == Units::kMetric ? 0.3048 : 1;
  std::vector<CrossSectionRecord> sections;
  double bed = 100;
  for (int index = 0; index < 6; ++index) {
    const double length = index == 0 ? 0 : gen.Between(200, 600);
    bed += 0.002 * length;
    const double plain = bed + 4 + gen.Between(-0.3, 0.3);
    const double main = 30 + gen.Between(-5, 5);
    const std::vector<PointRecord> points = {
        {0, static_cast<float>(plain + 3)},
        {5, static_cast<float>(plain + 1)},
        {85, static_cast<float>(plain)},
        {90, static_cast<float>(bed)},
        {static_cast<float>(90 + main), static_cast<float>(bed + 0.4)},
        {static_cast<float>(95 + main), static_cast<float>(plain)},
        {static_cast<float>(175 + main), static_cast<float>(plain + 1)},
        {static_cast<float>(180 + main), static_cast<float>(plain + 3)}};
    std::vector<PointRecord> scaled;
    for (const PointRecord& point : points) {
      scaled.push_back({static_cast<float>(point.Station * scale),
                        static_cast<float>(100 + (point.Elevation - 100) * scale)});
    }
    CrossSectionRecord section = Surveyed(scaled, length * scale, gen.Between(0.03, 0.05));
    section.ExpansionCoefficient = 0.3F;
    section.ContractionCoefficient = 0.1F;
    sections.push_back(section);
  }
  Study study = StudyOf(sections, {});
  study.Header.UnitsFlag = units;
  study.Header.FrictionLossMethod = static_cast<int>(seed % 6) + 1;
  const double flow_scale = units == Units::kMetric ? 0.0283168 : 1;
  std::vector<float> flows;
  for (const double flow : {5.0, 40.0, 300.0, 1200.0, 4000.0}) {
    flows.push_back(static_cast<float>(flow * flow_scale));
  }
  return {
      std::string(units == Units::kMetric ? "metric " : "") + "compound " + std::to_string(seed),
      study, flows, static_cast<float>(2.5 * scale)};
}

// Channels of four points on a slope: a bank, a bed `width` wide that rises a little across, and a
// lower bank, their reaches `lengths` long and their beds wobbling about the slope.
struct Ditch {
  std::pair<double, double> Lengths;
  double Slope = 0;
  double Wobble = 0;
  std::pair<double, double> Widths;
  std::pair<double, double> Banks;
  std::pair<double, double> Mannings;
};

std::vector<CrossSectionRecord> Ditches(unsigned seed, const Ditch& ditch) {
  Generator gen{std::mt19937(seed)};
  std::vector<CrossSectionRecord> sections;
  double bed = 100;
  for (int index = 0; index < 6; ++index) {
    const double length = index == 0 ? 0 : gen.Between(ditch.Lengths.first, ditch.Lengths.second);
    bed += ditch.Slope * length + gen.Between(-ditch.Wobble, ditch.Wobble);
    const double width = gen.Between(ditch.Widths.first, ditch.Widths.second);
    const double bank = gen.Between(ditch.Banks.first, ditch.Banks.second);
    sections.push_back(
        Surveyed({{0, static_cast<float>(bed + bank)},
                  {2, static_cast<float>(bed)},
                  {static_cast<float>(2 + width), static_cast<float>(bed + 0.2)},
                  {static_cast<float>(4 + width), static_cast<float>(bed + 0.8 * bank)}},
                 length, gen.Between(ditch.Mannings.first, ditch.Mannings.second)));
  }
  return sections;
}

// Steep trapezoids on a slope of 0.02, where the flow runs near its critical depth.
Reach Steep(unsigned seed) {
  Study study = StudyOf(Ditches(seed, {{30, 120}, 0.02, 0, {10, 25}, {5, 6}, {0.04, 0.07}}), {});
  study.Header.ManningMethod = ManningMethod::kBetweenSections;
  return {"steep " + std::to_string(seed), study, {2, 20, 150, 600}, 1.0F};
}

// Small ditches whose banks stand a foot or two above the bed: the larger flows stand above them.
Reach Overtopped(unsigned seed) {
  return {"overtopped " + std::to_string(seed),
          StudyOf(Ditches(seed, {{50, 300}, 0.003, 0.3, {4, 4}, {1, 2}, {0.04, 0.04}}), {}),
          {1, 10, 60, 200},
          0.8F};
}

// A pool 50 ft wide with an n of 0.04 below a riffle 30 ft wide whose bed lies 2 ft higher, 900 ft
// upstream, with an n of 0.075: at low flows the riffle's level balances where the head changes
// by tens of feet for each foot of level.
Reach RiffleAbovePool() {
  Study study = StudyOf({Rectangle(100, 50), Rectangle(102, 30)}, {});
  study.Section(1).ReachManning = 0.04F;
  study.Section(2).ReachManning = 0.075F;
  study.Section(2).UpstreamDistance = 900;
  return {"riffle above a pool", study, {0.5F, 1, 2, 4, 6, 10, 14}, 2.25F};
}

std::vector<Reach> Reaches() {
  std::vector<Reach> reaches = {RiffleAbovePool()};
  for (unsigned seed = 1; seed <= 6; ++seed) {
    reaches.push_back(RifflePool(seed, seed % 2 == 0 ? 0.004 : 0.0008, static_cast<int>(seed)));
    reaches.push_back(Compound(seed, Units::kUs));
    reaches.push_back(Compound(seed, Units::kMetric));
    reaches.push_back(Steep(seed));
    reaches.push_back(Overtopped(seed));
  }
  return reaches;
}

// The study with section k's datum `offsets[k - 1]` above the given one: its points and its level
// go up by that, and its elevation change and that of the section above make up for it.
Study Recorded(const Study& given, const std::vector<double>& offsets) {
  Study study = given;
  for (int index = 0; index < study.CrossSectionCount(); ++index) {
    CrossSectionRecord& section = study.Sections[index];
    const double offset = offsets[index];
    for (PointRecord& point : section.Points)
      point.Elevation = static_cast<float>(point.Elevation + offset);
    UpdateSectionExtremes(section);
    section.Szf = section.Thalweg;
    if (index > 0) {
      section.ElevationChange =
          static_cast<float>(section.ElevationChange - offset + offsets[index - 1]);
    }
  }
  return study;
}

// Half the spacing of floats at each of the two levels, which their storing may cost.
double StoredRounding(float first, float second) {
  const auto spacing = [](float level) {
    return std::nextafter(std::abs(level), INFINITY) - std::abs(level);
  };
  return 0.5 * (spacing(first) + spacing(second)) + 1e-6;
}

struct Tally {
  int Levels = 0;
  int Refused = 0;
  int AboveTop = 0;
};

void CheckMoved(const Reach& reach, const std::vector<double>& offsets, Tally& tally) {
  const Study moved = Recorded(reach.Study, offsets);
  for (const float flow : reach.Flows) {
    SCOPED_TRACE(testing::Message() << reach.Name << ", " << flow << " at datum offsets "
                                    << testing::PrintToString(offsets));
    const float start = OnGrid(reach.Study.Section(1).Thalweg + reach.StartDepth);
    const Profile given = StepBackwater(reach.Study, flow, start);
    const Profile profile = StepBackwater(moved, flow, static_cast<float>(start + offsets[0]));
    ASSERT_EQ(RunFailureText(profile), RunFailureText(given))
        << "status " << static_cast<int>(given.Status);
    EXPECT_EQ(SectionsAboveTop(moved, profile), SectionsAboveTop(reach.Study, given));
    for (int index = 0; index < moved.CrossSectionCount(); ++index) {
      if (given.Levels[index] == 0) {
        EXPECT_EQ(profile.Levels[index], 0) << "XS " << index + 1;
        continue;
      }
      EXPECT_NEAR(profile.Levels[index] - offsets[index], given.Levels[index],
                  StoredRounding(profile.Levels[index], given.Levels[index]))
          << "XS " << index + 1;
      ++tally.Levels;
    }
    if (given.Status != kOk) ++tally.Refused;
    tally.AboveTop += static_cast<int>(SectionsAboveTop(reach.Study, given).size());
  }
}

TEST(Datum, MovingTheSurveyMovesEveryLevelByThatAndChangesNoStatus) {
  Tally tally;
  for (const Reach& reach : Reaches()) {
    const int count = reach.Study.CrossSectionCount();
    const bool metric = reach.Study.Header.UnitsFlag == Units::kMetric;
    const std::vector<double> shifts =
        metric ? std::vector<double>{274, 1341, 2000, 2743} : std::vector<double>{900, 4400, 9000};
    for (const double shift : shifts) CheckMoved(reach, std::vector<double>(count, shift), tally);
    // Each section in a datum of its own.
    std::vector<double> own(count);
    for (int index = 0; index < count; ++index) own[index] = shifts[index % shifts.size()];
    CheckMoved(reach, own, tally);
  }
  // The reaches reach every outcome.
  EXPECT_GT(tally.Levels, 2000);
  EXPECT_GT(tally.Refused, 10);
  EXPECT_GT(tally.AboveTop, 10);
}

// The channel-conveyance model, calibrated 1 ft above each section's thalweg, finds the same level
// for every flow, from a trickle up, at any datum.
TEST(Datum, TheConveyanceModelFindsTheSameLevelsAtAnyDatum) {
  int levels = 0;
  for (const Reach& reach : Reaches()) {
    const bool metric = reach.Study.Header.UnitsFlag == Units::kMetric;
    for (const CrossSectionRecord& given : reach.Study.Sections) {
      CrossSectionRecord section = given;
      section.CalStage[0] = OnGrid(section.Thalweg + 1);
      section.GivenFlow[0] = metric ? 1 : 40;
      const std::vector<float> flows = {0.01F, 0.03F, 0.1F, 0.5F, 3, 30, 300};
      const std::vector<LevelSearch> found =
          ComputeConveyanceWsls(CalibrateConveyanceXs(reach.Study.Header, section, 1), flows);
      for (const double shift : {900.0, 4400.0, 9000.0}) {
        CrossSectionRecord moved = section;
        for (PointRecord& point : moved.Points) {
          point.Elevation = static_cast<float>(point.Elevation + shift);
        }
        UpdateSectionExtremes(moved);
        moved.Szf = moved.Thalweg;
        moved.CalStage[0] = static_cast<float>(section.CalStage[0] + shift);
        const std::vector<LevelSearch> moved_found =
            ComputeConveyanceWsls(CalibrateConveyanceXs(reach.Study.Header, moved, 1), flows);
        ASSERT_EQ(moved_found.size(), found.size()) << reach.Name;
        for (std::size_t index = 0; index < found.size(); ++index) {
          SCOPED_TRACE(testing::Message()
                       << reach.Name << ", " << flows[index] << " moved by " << shift);
          EXPECT_EQ(moved_found[index].Status, found[index].Status);
          EXPECT_NEAR(moved_found[index].Level - shift, found[index].Level,
                      StoredRounding(moved_found[index].Level, found[index].Level));
          ++levels;
        }
      }
    }
  }
  EXPECT_GT(levels, 2000);
}

}  // namespace
}  // namespace vardune::models
