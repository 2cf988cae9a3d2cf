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

// A rating that could not be fitted anew stays as it was, and the user learns why.
void TellKeptRatings(const Ui& ui, const std::vector<int>& numbers) {
  if (numbers.empty()) return;
  std::string sections;
  for (const int number : numbers) {
    if (!sections.empty()) sections += ',';
    sections += NumberText(number);
  }
  ShowNotice(ui, {"   The Log/Log regression coefficients of XS #" + sections +
                      " were not recalculated: fewer than two Calibration Stages stand above the "
                      "SZF. The coefficients calculated before are kept.",
                  8, 60, Tone{200, 2}});
}

}  // namespace

bool SaveEditedStages(const Ui& ui, CommonDataSet& data, WslTable& table, const Study& edited) {
  EditedLevels results{edited, table};
  const RegressionOutcome outcome = RegressAllStageDischarge(results.Study);
  ResetModelResults(results.Study, results.Table);
  if (!SaveEditedLevels(ui, data, table, results)) return false;
  TellKeptRatings(ui, outcome.KeptSections);
  return true;
}

bool EditStagesAndResetModels(Ui& ui, CommonDataSet& data, WslTable& table) {
  return fielddata::StageDischargeWorksheet(
      ui, data, [&](const Study& study) { return SaveEditedStages(ui, data, table, study); });
}

}  // namespace vardune::hydraulics
