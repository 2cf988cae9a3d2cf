// The dialogues of the bottom-profile worksheet. Each works on the draft, and marks its sheet when
// it changes something.
#pragma once

#include "fielddata/section_draft.h"

namespace vardune::fielddata {

// Takes one point's elevation from its readings, where the formula says so.
void RecomputePoint(SectionDraft& draft, int point_index);

// The same for all points, after a warning.
void RecalculateAllPoints(SectionDraft& draft);

// Where water levels and calibration stages differ, offers to copy one to the other.
void CheckWslsMatchStages(SectionDraft& draft);

// The name, the height of instrument, the elevation formula and the five water levels. It ends
// with the save question.
void EditSectionInformation(SectionDraft& draft);

void ShiftWholeSection(SectionDraft& draft);

}  // namespace vardune::fielddata
