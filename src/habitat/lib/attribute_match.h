// Which variables of a curve set a job rates, and which of the study's two attributes (substrate,
// cover and the like) goes with its attribute curve.
#pragma once

#include <optional>

#include "habitat/lib/curve_library.h"
#include "habitat/lib/job.h"
#include "toolkit/data/study.h"

namespace vardune::habitat {

// Switched on, and there is a curve for it. Only one attribute is ever rated: the first.
bool IsRated(Variable variable, const CurveSelection& selection, const CurveSetRecord& set);

// kAttribute1 or kAttribute2, if one of them is rated.
std::optional<Variable> RatedAttribute(const CurveSelection& selection, const CurveSetRecord& set);

// Whether either attribute of the study has the name of this attribute curve. Case and padding
// do not count, here or below.
bool StudyHasAttribute(const HeaderRecord& header, const CurveSetRecord& set, Variable attribute);

// The study's attribute that has the name of the rated attribute curve. kAmbiguous when the
// study's two names, or the set's, are the same.
AttributeAssignment MatchAttribute(const HeaderRecord& header, const CurveSelection& selection,
                                   const CurveSetRecord& set);

// The attribute of a point that the set's attribute curve rates: the one of the same name, else
// the one assigned by hand, else the one in the same position.
float PointRecord::*AttributeToRate(const HeaderRecord& header, const CurveSelection& selection,
                                    const CurveSetRecord& set);

}  // namespace vardune::habitat
