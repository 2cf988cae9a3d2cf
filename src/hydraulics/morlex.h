// What MORLEX has in hand while it runs, and the checks with which its screens begin.
#pragma once

#include <string>
#include <vector>

#include "hydraulics/editors/level_saving.h"
#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::hydraulics {

struct Morlex {
  vardune::Ui Ui;
  CommonDataSet Data;
  WslTable Table;
  bool OffsetCells = false;  // How the quick plot places its velocities.

  EditedLevels WorkingCopy() const { return {Data.Study, Table}; }
  bool Save(const EditedLevels& edited) { return SaveEditedLevels(Ui, Data, Table, edited); }
};

// Each says so when the study has none. RequireFlows needs cross-sections as well.
bool RequireSections(const Morlex& app);
bool RequireFlows(const Morlex& app);

std::vector<int> AllSectionNumbers(const Study& study);

// Says which of these cross-sections lacks a level for its velocities, or has a calibration flow
// to which its velocities cannot be extrapolated, if one does.
bool RequireLevels(Morlex& app, const std::vector<int>& section_numbers);

// The first column of a worksheet that has a row for each cross-section.
std::string SectionRowLabel(const Study& study, int section_number);
constexpr char kSectionRowHeading[] = " XS              ";

}  // namespace vardune::hydraulics
