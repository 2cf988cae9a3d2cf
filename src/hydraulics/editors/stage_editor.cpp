#include "hydraulics/editors/stage_editor.h"

#include <string>
#include <vector>

#include "fielddata/stage_sheet/stage_discharge_worksheet.h"
#include "hydraulics/editors/level_saving.h"
#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/stage_discharge.h"
#include "hydraulics/lib/wsl_resets.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"

namespace vardune::hydraulics {

void TellRatings(const Ui& ui, const StudyRegression& regression) {
  const std::vector<std::string> notices = RegressionNotices(regression);
  if (notices.empty()) return;
  std::string text;
  for (const std::string& notice : notices) {
    if (!text.empty()) text += kLineBreak;
    text += notice;
  }
  ShowNotice(ui, {text, 8, 60, Tone{200, 2}});
}

bool SaveEditedStages(const Ui& ui, CommonDataSet& data, WslTable& table, const Study& edited) {
  EditedLevels results{edited, table};
  const StudyRegression regression = RegressAllStageDischarge(results.Study);
  SettleLevels(results.Study, results.Table, kMeasuredLevelMethods);
  ResetModelResults(results.Study, results.Table);
  if (!SaveEditedLevels(ui, data, table, results)) return false;
  TellRatings(ui, regression);
  return true;
}

bool EditStagesAndResetModels(Ui& ui, CommonDataSet& data, WslTable& table) {
  return fielddata::StageDischargeWorksheet(
      ui, data, [&](const Study& study) { return SaveEditedStages(ui, data, table, study); });
}

}  // namespace vardune::hydraulics
