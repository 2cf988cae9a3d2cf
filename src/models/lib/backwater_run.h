// Step-backwater profiles at the calibration flows, each from its start level and with its
// roughness modifier (RMOD), the factor on every reach Manning n at that flow.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "hydraulics/lib/wsl_table.h"
#include "models/lib/backwater.h"
#include "toolkit/data/study.h"

namespace vardune::models {

// Told of each profile as it is finished; false cancels the rest.
using ProfileObserver = std::function<bool(const Profile&)>;

// One profile for each flow index; nothing when cancelled.
std::optional<std::vector<Profile>> ComputeProfilesForFlows(const Study& study,
                                                            std::span<const int> flow_indices,
                                                            const ProfileObserver& observer);

std::vector<int> AllFlowIndices(const HeaderRecord& header);

// The flows for which a stage was measured at the starting cross-section.
std::vector<int> GivenStageFlowIndices(const Study& study);

// The numbers of the sections where a successful profile lies below the stage of zero flow.
std::vector<int> SectionsBelowSzf(const Study& study, const Profile& profile);

// The numbers of the sections where a profile, so far as it went, stands above the highest point
// of the survey: such a level balances only on the walls that the section is taken to have at its
// ends, and a run names it.
std::vector<int> SectionsAboveTop(const Study& study, const Profile& profile);

// Takes the profiles of all flows as the levels of StartXs..EndXs, raising those below the SZF to
// it; the sections outside that range are left without a level. The old fits through the levels
// go, and with them the locks on the Manning values.
void StoreBackwaterLevels(Study& study, hydraulics::WslTable& table,
                          std::span<const Profile> profiles);

// An RMOD of 0 was never set and stands for 1. Tells whether there was one.
bool FillUnsetRoughnessModifiers(HeaderRecord& header);

// Sets every RMOD from the profiles that GivenStageFlowIndices gave with RMODs of 1: at each such
// flow the cube of the mean ratio of measured to computed depth, then for all flows a power law
// through those, shifted to pass through 1 at the calibration flow. A flow whose profile failed
// has no such ratio and is left out of the fit. When no law can be fitted it returns false, and
// the cubes stand (1 for the flows left out).
bool CalibrateRoughnessModifiers(Study& study, std::span<const Profile> profiles);

}  // namespace vardune::models
