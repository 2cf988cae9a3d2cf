// A cross-section and its readings while a worksheet edits them. The survey is not touched until
// the draft is saved, so taking the edits back is just loading it again.
#pragma once

#include "fielddata/field_data.h"
#include "toolkit/ui/section_sheet.h"

namespace vardune::fielddata {

struct SectionDraft {
  FieldData& App;
  SectionWalk Walk{App.Data.Study};
  CrossSectionRecord Section;
  RawPoints Raw;  // One for each point.
  Worksheet Sheet;

  const ColorRoles& Colors() const { return App.Ui.Colors; }
};

// Copies the cross-section Walk.Number. One without points gets a blank one to type into.
void LoadDraft(SectionDraft& draft);

// On failure the user has been told.
bool SaveDraft(SectionDraft& draft);

}  // namespace vardune::fielddata
