/*
 * Makes test channels from hand-picked points: a section gets its extremes, bed level, spacing and
 * roughness in one place, and StudyOf then puts a header over the sections whose run covers them
 * from the first to the last.
 */
#include "models/support/channels.h"

#include <algorithm>

#include "toolkit/data/derived_values.h"

namespace vardune::models {
namespace {

CrossSectionRecord Surveyed(const char* name, const std::vector<PointRecord>& points) {
  CrossSectionRecord section;
  section.SectionName = name;
  section.Points = points;
  // Has to come after the points are in and before Szf is set, which is copied from the Thalweg.
  UpdateSectionExtremes(section);
  section.Szf = section.Thalweg;
  section.UpstreamDistance = 100;
  section.ReachManning = 0.03F;
  return section;
}

}  // namespace

CrossSectionRecord Rectangle(float bed, float width) {
  return Surveyed("FLUME", {{0, bed + 10}, {0, bed}, {width, bed}, {width, bed + 10}});
}

Study UniformReach() {
  std::vector<CrossSectionRecord> sections = {Rectangle(100), Rectangle(100.1F), Rectangle(100.2F)};
  sections[0].UpstreamDistance = 0;
  for (CrossSectionRecord& section : sections) {
    // Thalwegs of 100, 100.1 and 100.2 give stages of 102, 102.1 and 102.2, so the surface falls
    // 0.1 in 100, parallel to the bed.
    section.CalStage[0] = section.Thalweg + 2;
    section.GivenFlow[0] = kUniformFlow;
  }
  Study study = StudyOf(sections, {kUniformFlow});
  study.Header.StartWsls[0] = 102;
  return study;
}

CrossSectionRecord VSection() {
  CrossSectionRecord section = Surveyed("VEE", {{0, 104}, {20, 100}, {40, 104}});
  section.CalStage[0] = 102;
  section.GivenFlow[0] = 100;
  return section;
}

Study StudyOf(const std::vector<CrossSectionRecord>& sections, const std::vector<float>& flows) {
  Study study{.Sections = sections};
  HeaderRecord& header = study.Header;
  header.Title1 = "Test reach";
  header.CalibrationFlowCount = static_cast<int>(flows.size());
  // The copy does not check for room: flows must not outnumber the places in CalibrationFlows.
  std::ranges::copy(flows, header.CalibrationFlows.begin());
  header.Rmods.fill(1);
  header.FrictionLossMethod = 1;
  header.StartXs = 1;
  header.EndXs = study.CrossSectionCount();
  RecountCalibrationSets(study);
  return study;
}

}  // namespace vardune::models
