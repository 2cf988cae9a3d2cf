#include "hydraulics/editors/stage_editor.h"

#include <string>
#include <vector>

#include "fielddata/stage_sheet/stage_discharge_worksheet.h"
#include "hydraulics/editors/level_saving.h"
#include "hydraulics/lib/stage_discharge.h"
#include "hydraulics/lib/wsl_resets.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/notice.h"

namespace vardune::hydraulics {
namespace {

std::string SectionList(const std::vector<int>& numbers) {
  std::string sections;
  for (const int number : numbers) {
    if (!sections.empty()) sections += ',';
    sections += NumberText(number);
  }
  return sections;
}

bool HasRating(const CrossSectionRecord& section) {
  return section.LogLogFlowA != 0 || section.LogLogStageA != 0;
}

// A rating that could not be fitted anew stays as it was, and the user learns why; a section that
// had none is not told that it keeps one.
void TellKeptRatings(const Ui& ui, const Study& study, const std::vector<int>& numbers) {
  std::vector<int> kept;
  std::vector<int> none;
  for (const int number : numbers) {
    (HasRating(study.Section(number)) ? kept : none).push_back(number);
  }
  constexpr char kReason[] = "fewer than two Calibration Stages stand above the SZF.";
  std::string text;
  if (!kept.empty()) {
    text = "   The Log/Log regression coefficients of XS #" + SectionList(kept) +
           " were not recalculated: " + kReason + " The coefficients calculated before are kept.";
  }
  if (!none.empty()) {
    if (!text.empty()) text += '\xFE';
    text += "   The Log/Log regression coefficients of XS #" + SectionList(none) +
            " could not be calculated: " + kReason;
  }
  if (!text.empty()) ShowNotice(ui, {text, 8, 60, Tone{200, 2}});
}

}  // namespace

bool SaveEditedStages(const Ui& ui, CommonDataSet& data, WslTable& table, const Study& edited) {
  EditedLevels results{edited, table};
  RegressionOutcome outcome = RegressAllStageDischarge(results.Study);
  ClearKeptRatingsOfMovedSzfs(results.Study, data.Study, outcome);
  ResetModelResults(results.Study, results.Table);
  if (!SaveEditedLevels(ui, data, table, results)) return false;
  TellKeptRatings(ui, results.Study, outcome.KeptSections);
  return true;
}

bool EditStagesAndResetModels(Ui& ui, CommonDataSet& data, WslTable& table) {
  return fielddata::StageDischargeWorksheet(
      ui, data, [&](const Study& study) { return SaveEditedStages(ui, data, table, study); });
}

}  // namespace vardune::hydraulics
