// The ratings of a cross-section whose bed or velocities are saved.
#pragma once

#include "hydraulics/lib/stage_discharge.h"
#include "toolkit/data/study.h"

namespace vardune::fielddata {

// Brings the ratings of the cross-section at `index` of `edited` into line with what its save
// changed against `stored`, the cross-section as it was. A bed raised above the SZF takes the SZF
// along to the new thalweg, as the stage worksheet does on opening. Where that, a stage, a given
// flow or a calculated flow changed, both ratings are fitted anew and judged as a stage save
// judges them, and the section's levels by the calibration-stage and log-log methods are settled
// afresh. Levels of the other methods are not touched. Tells what became of the ratings.
hydraulics::StudyRegression RefitSavedSection(const CrossSectionRecord& stored, Study& edited,
                                              int index);

}  // namespace vardune::fielddata
