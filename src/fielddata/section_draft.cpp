/*
 * Moves one cross-section and its readings between the survey and a worksheet's draft. LoadDraft
 * copies them out, and SaveDraft settles the derived figures on the copy before storing it, so
 * that the stored section agrees with its points.
 */
#include "fielddata/section_draft.h"

#include "fielddata/lib/calculated_flows.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/ui/data_file_screens.h"

namespace vardune::fielddata {

void LoadDraft(SectionDraft& draft) {
  draft.Section = LoadSectionPoints(draft.App.Data, draft.Walk.Number);
  draft.Raw = draft.App.Raw.at(draft.Walk.Number - 1);
  if (draft.Section.Points.empty()) {
    // Point and reading are added together, to keep one reading for each point.
    draft.Section.Points.emplace_back();
    draft.Raw.emplace_back();
  }
}

bool SaveDraft(SectionDraft& draft) {
  UpdateSectionExtremes(draft.Section);
  RecalcSectionFlows(draft.Section);
  // A failed save returns before the recount below, which works on the study and not on the draft.
  if (!SaveSection(draft.App, draft.Walk.Number, draft.Section, draft.Raw)) return false;
  // Both worksheets can change a calibration stage.
  if (RecountCalibrationSets(draft.App.Data.Study)) draft.App.Data.ChangedFlag = true;
  return true;
}

}  // namespace vardune::fielddata
