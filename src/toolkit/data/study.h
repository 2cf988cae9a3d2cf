// One study reach in memory: the settings, the cross-sections and all their points.
//
// A *number* (of a cross-section, a set, a flow) counts from 1, as users see it and files store it,
// and 0 means none. An *index* counts from 0. Text fields may carry their blank padding.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vardune {

constexpr int kMaxSections = 50;
constexpr int kMaxPoints = 100;
constexpr int kMaxFlows = 20;
constexpr int kSetCount = 5;
constexpr int kNameLength = 12;  // of a cross-section or an attribute

using SetValues = std::array<float, kSetCount>;
using FlowValues = std::array<float, kMaxFlows>;

// The values of these enums are the file's.
enum class Units { kUs = 0, kMetric = 1 };

enum class VelocityMethod { kNone = 0, kOneVelocity = 1, kRegression = 2, kDepth = 3 };

enum class WslMethod {
  kNone = 0,
  kCalibrationStage = 1,
  kLogLog = 2,
  kConveyance = 3,
  kConveyanceRegression = 4,
  kBackwater = 5,
  kBackwaterRegression = 6,
  kDirectEntry = 7,
};

enum class VelocityAlgorithm { kRoughness = 0, kDistributionFactors = -1 };
enum class ConveyanceEquation { kManning = 0, kChezy = -1 };
enum class BetaAdjustment { kDischarge = 0, kHydraulicRadius = 1, kSubstrateSize = 2 };
enum class ManningMethod { kAtSections = 0, kBetweenSections = -1 };
enum class ReachCalcType { kNone = 0, kDistances = 1, kPercentages = 2 };

enum class ManningWslSet {
  kNone = 0,
  kCalibrationStage = 1,
  kLogLog = 2,
  kConveyance = 3,
  kConveyanceRegression = 4,
  kDirectEntry = 5,
};

struct HeaderRecord {
  std::string Title1;  // 80 characters
  std::string Title2;
  int CalibrationFlowCount = 0;
  FlowValues CalibrationFlows{};  // 0 above the count
  FlowValues StartWsls{};         // step-backwater starting level per flow
  FlowValues Rmods{};             // reach Manning multiplier per flow
  Units UnitsFlag = Units::kUs;
  float VRC = 0;        // variable roughness coefficient
  float BMAX = 0;       // upper limit of B in velocity = cell flow ^ B
  int BetaControl = 0;  // 0..5
  bool DualSdrMethod = false;
  vardune::ConveyanceEquation ConveyanceEquation{};
  BetaAdjustment BetaAdjustmentType{};
  bool ReduceRadiusAtSzf = false;
  bool UseWeightedAreaRadius = false;
  vardune::VelocityAlgorithm VelocityAlgorithm{};
  bool UseGivenN = false;
  int FrictionLossMethod = 0;  // 1..6
  vardune::ManningMethod ManningMethod{};
  int HeaderSpare = 0;  // carried unchanged
  vardune::ReachCalcType ReachCalcType{};
  std::string MeterFileName;   // base name; blank for the suite's own
  std::string AttributeName1;  // 12 characters
  std::string AttributeName2;
  vardune::ManningWslSet ManningWslSet{};
  int ManningCalibrationFlow = 0;  // flow number
  int StartXs = 0;                 // downstream end of the step-backwater run
  int EndXs = 0;

  bool operator==(const HeaderRecord&) const = default;
};

// One vertical of the survey.
struct PointRecord {
  float Station = 0;
  float Elevation = 0;
  float GivenN = 0;        // 0: calculate it
  SetValues Velocities{};  // 0: not measured
  float Attribute1 = 0;
  float Attribute2 = 0;

  bool operator==(const PointRecord&) const = default;
};

struct CrossSectionRecord {
  std::string SectionName;          // 12 characters
  std::vector<PointRecord> Points;  // from bank to bank, at most kMaxPoints
  SetValues CalStage{};
  SetValues GivenFlow{};
  SetValues CalcFlow{};
  float Szf = 0;  // stage of zero flow
  float Thalweg = 0;
  float LowBank = 0;
  float HighPoint = 0;
  int CalSetCount = 0;
  int VelSetCount = 0;
  int CalSet = 0;  // set number
  int VelSet = 0;  // set number; a calibration set under depth calibration
  float EnergySlope = 0;
  float UpstreamDistance = 0;  // from the next cross-section downstream
  float WeightingFactor = 0;
  float PercentOfReach = 0;
  vardune::VelocityMethod VelocityMethod{};
  vardune::WslMethod WslMethod{};
  float LogLogFlowA = 0;  // flow = a (stage - SZF) ^ b, on the given flows
  float LogLogFlowB = 0;
  float LogLogStageA = 0;  // stage = A flow ^ B + SZF
  float LogLogStageB = 0;
  float DualLogLogFlowA = 0;  // the same two fits on the calculated flows
  float DualLogLogFlowB = 0;
  float DualLogLogStageA = 0;
  float DualLogLogStageB = 0;
  float ConveyanceFitA = 0;  // level = A flow ^ B + SZF, through the conveyance levels
  float ConveyanceFitB = 0;
  float BackwaterFitA = 0;  // the same through the step-backwater levels
  float BackwaterFitB = 0;
  FlowValues DirectWsls{};
  float Nmax = 0;  // 0: no limit
  float Nmin = 0;
  bool UseNLimits = false;
  float ConveyanceBeta = 0;  // or the substrate size
  float ExpansionCoefficient = 0;
  float ContractionCoefficient = 0;
  float ElevationChange = 0;
  float ReachManning = 0;
  bool ManningLocked = false;
  float HeightOfInstrument = 0;
  SetValues SetWsl{};
  int ElevationFormula = 0;  // 1..6
  bool UseAnglesFlag = false;

  int PointCount() const { return static_cast<int>(Points.size()); }
  bool operator==(const CrossSectionRecord&) const = default;
};

struct Study {
  HeaderRecord Header;
  std::vector<CrossSectionRecord> Sections;  // from downstream up, at most kMaxSections

  int CrossSectionCount() const { return static_cast<int>(Sections.size()); }
  CrossSectionRecord& Section(int number) { return Sections.at(number - 1); }
  const CrossSectionRecord& Section(int number) const { return Sections.at(number - 1); }
  bool operator==(const Study&) const = default;
};

}  // namespace vardune
