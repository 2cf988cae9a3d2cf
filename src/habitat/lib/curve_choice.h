// Switching the curve sets of a job, and their variables, on and off. A set is in use exactly when
// one of its variables is on, and a variable without a curve is never on.
#pragma once

#include <array>
#include <string_view>

#include "habitat/lib/curve_library.h"
#include "habitat/lib/job.h"

namespace vardune::habitat {

// Switching one attribute on switches the other off.
void SwitchVariable(CurveSelection& selection, const CurveSetRecord& set, Variable variable,
                    bool on);

// Every variable; of two attributes the first.
void SwitchCurveSet(CurveSelection& selection, const CurveSetRecord& set, bool on);

struct CodeRange {
  int Low = 0;
  int High = 99;
};

// For family, species, life stage and conditions: the four two-digit codes of a curve set's ID.
using IdRanges = std::array<CodeRange, 4>;

bool IsInRanges(std::string_view curve_set_id, const IdRanges& ranges);

enum class IdChoice { kAdd, kOnly };

// Takes the sets with an ID in the ranges into use, with all their curves; those that are in use
// already stay as they are. kOnly also drops all other sets.
void ChooseCurveSetsById(Job& job, const CurveLibrary& library, const IdRanges& ranges,
                         IdChoice choice);

}  // namespace vardune::habitat
