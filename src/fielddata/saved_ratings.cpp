/*
 * Compares an edited cross-section with its stored copy and refits its ratings only where an input
 * of the fit differs. The result has a slot for each section of the study, but at most the one at
 * `index` is filled; the SZF and the new levels are written straight into `edited`.
 */
#include "fielddata/saved_ratings.h"

#include <algorithm>

#include "hydraulics/lib/levels.h"

namespace vardune::fielddata {
namespace {

bool RatingInputsChanged(const CrossSectionRecord& stored, const CrossSectionRecord& section) {
  return stored.Szf != section.Szf || stored.CalStage != section.CalStage ||
         stored.GivenFlow != section.GivenFlow || stored.CalcFlow != section.CalcFlow;
}

}  // namespace

hydraulics::StudyRegression RefitSavedSection(const CrossSectionRecord& stored, Study& edited,
                                              int index) {
  hydraulics::StudyRegression regression;
  regression.Sections.resize(edited.Sections.size());
  CrossSectionRecord& section = edited.Sections[index];
  // An SZF of 0 or below is left alone. With a thalweg of 92.5, an SZF of 91 becomes 92.5. This
  // precedes the comparison so that the shift itself counts as a changed input.
  if (section.Szf > 0 && section.Szf < section.Thalweg) section.Szf = section.Thalweg;
  if (!RatingInputsChanged(stored, section)) return regression;

  regression.Sections[index] =
      hydraulics::RegressCrossSection(section, edited.Header.DualSdrMethod);
  regression.Changed = regression.Sections[index].Changed;
  const bool measured = std::ranges::find(hydraulics::kMeasuredLevelMethods, section.WslMethod) !=
                        hydraulics::kMeasuredLevelMethods.end();
  if (!measured) return regression;
  // Neither method reads the WSL table: their levels follow the section alone.
  for (int flow = 0; flow < edited.Header.CalibrationFlowCount; ++flow) {
    section.DirectWsls[flow] = hydraulics::GetWsl(edited, hydraulics::WslTable{}, {index, flow});
  }
  return regression;
}

}  // namespace vardune::fielddata
