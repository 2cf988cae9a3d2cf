/*
 * Works out conveyance levels section by section in a local plane and copies it to the table only
 * after the last section, so that a cancelled run leaves the old results whole. Each section is
 * calibrated with its own CalSet, searched at all calibration flows and summed up in one status
 * for the observer. The fits are reset and the velocity sets recounted only after the new levels
 * are in place.
 */
#include "models/lib/conveyance_run.h"

#include "hydraulics/lib/calibration_flows.h"
#include "hydraulics/lib/wsl_resets.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/texts.h"

namespace vardune::models {
namespace {

using enum ConveyanceStatusCode;

// The last failure; without one, the first level that calls for a warning.
ConveyanceStatusCode StatusOf(const CrossSectionRecord& section,
                              const std::vector<LevelSearch>& searches) {
  ConveyanceStatusCode status = kOk;
  for (const LevelSearch& search : searches) {
    if (search.Status != kOk) status = search.Status;
  }
  if (status != kOk) return status;
  for (const LevelSearch& search : searches) {
    // The first flow that meets a test decides: with LowBank 100 and HighPoint 102, levels of 101
    // and then 103 give kAboveLowBank.
    if (search.Level > section.HighPoint) return kAboveHighBank;
    if (search.Level > section.LowBank) return kAboveLowBank;
    if (search.Level == 0) return kZeroLevel;
  }
  return kOk;
}

ConveyanceStatusCode ComputeSection(const Study& study, const CrossSectionRecord& section,
                                    const CancelCheck& cancelled, FlowValues& levels) {
  const std::vector<LevelSearch> searches =
      ComputeConveyanceWsls(CalibrateConveyanceXs(study.Header, section, section.CalSet),
                            hydraulics::CalibrationFlowList(study.Header), cancelled);
  // The search list may be shorter than the flow list after a failure; the flows beyond its end
  // keep the 0 that the plane started with.
  for (int flow = 0; flow < Count(searches); ++flow) {
    if (searches[flow].Status == kOk) levels[flow] = searches[flow].Level;
  }
  return StatusOf(section, searches);
}

}  // namespace

bool ProcessConveyanceWsls(Study& study, hydraulics::WslTable& table, const ActiveSections& active,
                           const ConveyanceObserver& observer) {
  hydraulics::WslPlane levels{};
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    if (!active[number - 1]) continue;
    const CrossSectionRecord& section = study.Section(number);
    if (section.CalSet <= 0) {
      if (observer.Skipped) observer.Skipped(number);
      continue;
    }
    if (!HasCalibrationSet(section, section.CalSet)) {
      // Without this callback the section is passed over and the run goes on.
      if (observer.Uncalibrated && !observer.Uncalibrated(number)) return false;
      continue;
    }
    const auto status = ComputeSection(study, section, observer.Cancelled, levels[number - 1]);
    if (observer.Finished) observer.Finished(number, status);
    // The observer has already been told of kCancelled for this section.
    if (status == kCancelled) return false;
  }

  table.Conveyance = levels;
  hydraulics::ResetConveyanceRegression(study);
  for (int index = 0; index < study.CrossSectionCount(); ++index) {
    CrossSectionRecord& section = study.Sections[index];
    if (active[index] && section.VelSet == 0) RecountVelocitySets(section);
  }
  return true;
}

int CalibrationSetAt(const CrossSectionRecord& section, FlowExtreme extreme) {
  const int set = SetWithGivenFlow(section, CalibrationSetNumbers(section), extreme);
  return set != 0 ? set : 1;
}

}  // namespace vardune::models
