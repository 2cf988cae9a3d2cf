// The water-surface level of a cross-section by each WSL method. A level of 0 means none.
#pragma once

#include <array>
#include <span>

#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/study.h"

namespace vardune::hydraulics {

constexpr std::array<WslMethod, 7> kWslMethods = {
    WslMethod::kCalibrationStage,     WslMethod::kLogLog,    WslMethod::kConveyance,
    WslMethod::kConveyanceRegression, WslMethod::kBackwater, WslMethod::kBackwaterRegression,
    WslMethod::kDirectEntry};

// The stage of the first calibration set whose given flow is exactly `flow`.
float FindCalibrationStage(const CrossSectionRecord& section, float flow);

// The three regression methods give a level at any flow: A flow ^ B + SZF. A section has such a
// rating while its A is not 0; RatingLevel is 0 without one, and for every other method.
bool IsRegressionMethod(WslMethod method);
bool HasRating(const CrossSectionRecord& section, WslMethod method);
float RatingLevel(const CrossSectionRecord& section, WslMethod method, float flow);

// One cross-section at one calibration flow.
struct LevelIndex {
  int Section = 0;
  int Flow = 0;
};

// The next three differ only in what they take for direct entry.

// The levels last typed for the section, which the table keeps whatever its method is now.
float LevelByMethod(const Study& study, const WslTable& table, LevelIndex at, WslMethod method);

// For WSL tables: the record's DirectWsls, whichever method put them there.
float TabulatedLevel(const Study& study, const WslTable& table, LevelIndex at, WslMethod method);

// For graphs: the record's DirectWsls, but only while its method is direct entry.
float PlottedLevel(const Study& study, const WslTable& table, LevelIndex at, WslMethod method);

// LevelByMethod with the section's own method.
float GetWsl(const Study& study, const WslTable& table, LevelIndex at);

// The level at which velocities are tabulated and exported: by the section's rating under a
// regression method, else the one settled in its DirectWsls.
float SettledLevel(const Study& study, LevelIndex at);

// Whether a method gives a level at every calibration flow. Direct entry always counts as one.
bool IsMethodAvailable(const Study& study, const WslTable& table, int section_index,
                       WslMethod method);

// The methods whose levels each model program makes.
constexpr std::array<WslMethod, 1> kLogLogMethods = {WslMethod::kLogLog};
// Those whose levels follow the measured stages, flows and SZFs: a stage save settles them.
constexpr std::array<WslMethod, 2> kMeasuredLevelMethods = {WslMethod::kCalibrationStage,
                                                            WslMethod::kLogLog};
constexpr std::array<WslMethod, 2> kConveyanceMethods = {WslMethod::kConveyance,
                                                         WslMethod::kConveyanceRegression};
constexpr std::array<WslMethod, 2> kBackwaterMethods = {WslMethod::kBackwater,
                                                        WslMethod::kBackwaterRegression};

// Stores GetWsl in every section's DirectWsls, where the habitat program, the velocity tables and
// the tapes find it. Tells whether a level changed.
bool SettleLevels(Study& study, const WslTable& table);

// The same for the sections on one of `methods` only. A model program that saves new levels
// settles the sections on its own methods, so that no reader keeps a level it has replaced.
bool SettleLevels(Study& study, const WslTable& table, std::span<const WslMethod> methods);

}  // namespace vardune::hydraulics
