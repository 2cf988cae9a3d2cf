// The state of a program that edits a field survey, and the ways in which a survey gets into it and
// onto the disk.
#pragma once

#include <optional>

#include "fielddata/lib/raw_file.h"
#include "fielddata/plots/cross_section_plot.h"
#include "toolkit/data/data_set.h"
#include "toolkit/shell/handoff.h"
#include "toolkit/shell/shell.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

// Data and Raw always have the cross-sections and the point counts that the files have. A worksheet
// that adds or deletes points therefore edits copies, and hands them to SaveSection.
struct FieldData {
  vardune::Ui Ui;
  CommonDataSet Data;
  RawSections Raw;
  SectionPlotPosition PlotPosition;
};

// How TANBRIK and DOP2VDK word their failures.
ProgramTexts FieldDataTexts(Program program, const std::string& name);

// Saves one cross-section with its readings, and every other change to the study with it. The count
// plus 1 as `number` appends a cross-section. Its calculated flows are worked out anew from the
// velocities and the bed being saved. On failure the user has been told, and neither the
// files nor the cross-section in `app` have changed.
bool SaveSection(FieldData& app, int number, const CrossSectionRecord& section,
                 const RawPoints& raw);

// Saves one more cross-section, of one blank point.
bool AppendBlankSection(FieldData& app);

// The File menu. A study whose readings cannot be opened is not loaded.
void LoadSurvey(FieldData& app, std::string_view path_title);
bool NewSurvey(FieldData& app, Units units);
void ClearSurvey(FieldData& app);

// At start-up: the hand-off, when its study is now loaded.
std::optional<SuiteHandoff> TakeOverSurvey(FieldData& app, const HandoffTexts& texts);

}  // namespace vardune::fielddata
