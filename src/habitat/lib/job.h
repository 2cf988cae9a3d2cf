// A habitat job: one study, one curve library, and every setting of a run.
#pragma once

#include <array>
#include <vector>

#include "habitat/lib/curve_library.h"
#include "habitat/lib/labels.h"
#include "toolkit/data/study.h"

namespace vardune::habitat {

// The values of these enums are the job file's.
enum class CsfMethod { kStandard = 0, kGeometricMean = 1, kLowestLimit = 2, kWeightedAverage = 3 };
enum class CellPositionMethod { kCentered = 0, kOffset = 1 };

// The feeding-station method looks around a cell for water at or above, or at or below, VLIM.
enum class VelocityScanMethod { kNone = 0, kAtOrAbove = 1, kAtOrBelow = 2 };

// What becomes of a cell near which VLIM is not found.
enum class VelocityLimitMethod { kZero = 0, kProcessInitialVelocity = 1 };

// Which of the study's two attributes a curve set's attribute curve rates.
enum class AttributeAssignment { kAmbiguous = -1, kNone = 0, kFirst = 1, kSecond = 2 };

// How the suitabilities of a cell are found and combined.
struct WuaMethods {
  habitat::CsfMethod CsfMethod{};
  habitat::CellPositionMethod CellPositionMethod{};
  habitat::VelocityScanMethod VelocityScanMethod{};
  habitat::VelocityLimitMethod VelocityLimitMethod{};
  float VelWeight = 1;
  float DepthWeight = 1;
  float AttrWeight = 1;
  bool UseZeroAttributes = true;  // false: an attribute of 0 means "not surveyed" and rates 1

  bool UsesFeedingStation() const { return VelocityScanMethod != VelocityScanMethod::kNone; }
  bool operator==(const WuaMethods&) const = default;
};

// What the job does with one curve set of the library.
struct CurveSelection {
  bool CurveSetUsed = false;
  std::array<bool, kVariables.size()> UseVariable{};
  habitat::AttributeAssignment AttributeAssignment{};
  float SearchDistance = 0;  // across the river; 0: no feeding-station scan
  float Vlim = 0;
  float V0 = 0;  // 0: taken from the velocity curve

  bool operator==(const CurveSelection&) const = default;
};

// What the job does with one cross-section of the study.
struct ReachRecord {
  bool ReachActive = false;
  float ReachLength = 0;    // the length of river that it stands for
  float ReachDistance = 0;  // to the next cross-section downstream
  float ReachWeight = 0;    // 0..1
  float ReachPercent = 0;

  bool operator==(const ReachRecord&) const = default;
};

struct Job {
  JobSources Sources;
  std::vector<float> SimulationFlows;  // at most kMaxFlows, each above 0
  WuaMethods Methods;
  ReachCalcType JobReachCalcType = ReachCalcType::kDistances;
  std::array<CurveSelection, kMaxCurveSets> Selections{};  // by curve set
  std::vector<ReachRecord> Reaches;                        // by cross-section

  int SimulationFlowCount() const { return static_cast<int>(SimulationFlows.size()); }
  int JobSectionCount() const { return static_cast<int>(Reaches.size()); }
  bool operator==(const Job&) const = default;
};

// The indices of the library's curve sets that the job uses, and of its active cross-sections.
std::vector<int> UsedCurveSets(const Job& job, const CurveLibrary& library);
std::vector<int> ActiveSections(const Job& job);

// Whether the job's feeding-station method applies to the cells of a curve set: the set also needs
// a distance to search.
bool AppliesFeedingStation(const WuaMethods& methods, const CurveSelection& selection);

// Whether a curve set in use has an attribute switched on.
bool UsesAnyAttribute(const Job& job, const CurveLibrary& library);

// Over the active cross-sections.
float TotalReachLength(const Job& job);

}  // namespace vardune::habitat
