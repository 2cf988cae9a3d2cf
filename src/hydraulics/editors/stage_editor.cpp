#include "hydraulics/editors/stage_editor.h"

#include "fielddata/stage_sheet/stage_discharge_worksheet.h"
#include "hydraulics/editors/level_saving.h"
#include "hydraulics/lib/stage_discharge.h"
#include "hydraulics/lib/wsl_resets.h"

namespace vardune::hydraulics {

bool SaveEditedStages(const Ui& ui, CommonDataSet& data, WslTable& table, const Study& edited) {
  EditedLevels results{edited, table};
  RegressAllStageDischarge(results.Study);
  ResetModelResults(results.Study, results.Table);
  return SaveEditedLevels(ui, data, table, results);
}

bool EditStagesAndResetModels(Ui& ui, CommonDataSet& data, WslTable& table) {
  return fielddata::StageDischargeWorksheet(
      ui, data, [&](const Study& study) { return SaveEditedStages(ui, data, table, study); });
}

}  // namespace vardune::hydraulics
