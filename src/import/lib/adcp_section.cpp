/*
 * Makes a cross-section of a decoded transect and completes a study after its import. A caller
 * checks the units and builds the section; once the sections are in the study, the finishing pass
 * goes over all of them, older ones included.
 */
#include "import/lib/adcp_section.h"

#include <algorithm>

#include "toolkit/data/derived_values.h"
#include "toolkit/text/texts.h"

namespace vardune::import {
namespace {

constexpr float kDefaultEnergySlope = 0.0025F;

// A section whose points all equal a default PointRecord, or that has no points, does not count.
bool IsSurveyed(const CrossSectionRecord& section) {
  return std::ranges::any_of(section.Points,
                             [](const PointRecord& point) { return point != PointRecord{}; });
}

void SettleAttributeName(std::string& name, std::string_view fallback) {
  const std::string trimmed = TrimText(name);
  name = FitText(trimmed.empty() ? fallback : trimmed, kNameLength);
}

}  // namespace

fielddata::SectionCopy SectionOfTransect(const Transect& transect, std::string_view name) {
  fielddata::SectionCopy section;
  CrossSectionRecord& record = section.Record;
  record.SectionName = FitText(name, kNameLength);
  record.CalStage[0] = record.SetWsl[0] = kImportedStage;
  record.GivenFlow[0] = transect.Flow;
  for (const Ensemble& ensemble : transect.Ensembles) {
    // Depth is turned into elevation: 2.5 under the stage of 1000 gives a bed at 997.5.
    record.Points.push_back({.Station = ensemble.Station,
                             .Elevation = kImportedStage - ensemble.Depth,
                             .Velocities = {ensemble.Velocity}});
    // One raw entry is added for each point, so both lists keep the same length and order.
    section.Raw.emplace_back().Sets[0].Depth = ensemble.Depth;
  }
  return section;
}

bool UnitsFit(const Study& study, const Transect& transect) {
  return transect.UnitsFlag == study.Header.UnitsFlag ||
         std::ranges::none_of(study.Sections, IsSurveyed);
}

void FinishAdcpImport(Study& study) {
  RecountCalibrationSets(study);
  HeaderRecord& header = study.Header;
  header.UseGivenN = true;
  header.StartXs = 1;
  header.EndXs = study.CrossSectionCount();
  SettleAttributeName(header.AttributeName1, "ATTRIBUTE 1");
  SettleAttributeName(header.AttributeName2, "ATTRIBUTE 2");
  for (CrossSectionRecord& section : study.Sections) {
    RecountVelocitySets(section);
    UpdateSectionExtremes(section);
    // Here 0 means not given; other values are kept.
    if (section.Szf == 0) section.Szf = section.Thalweg;
    if (section.EnergySlope == 0) section.EnergySlope = kDefaultEnergySlope;
  }
}

}  // namespace vardune::import
