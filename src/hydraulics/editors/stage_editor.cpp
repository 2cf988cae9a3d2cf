#include "hydraulics/editors/stage_editor.h"

#include "fielddata/stage_sheet/stage_discharge_worksheet.h"
#include "hydraulics/editors/level_saving.h"
#include "hydraulics/lib/stage_discharge.h"
#include "hydraulics/lib/wsl_resets.h"

namespace vardune::hydraulics {

bool EditStagesAndResetModels(Ui& ui, CommonDataSet& data, WslTable& table) {
  return fielddata::StageDischargeWorksheet(ui, data, [&](const Study& study) {
    EditedLevels edited{study, table};
    RegressAllStageDischarge(edited.Study);
    ResetModelResults(edited.Study, edited.Table);
    return SaveEditedLevels(ui, data, table, edited);
  });
}

}  // namespace vardune::hydraulics
