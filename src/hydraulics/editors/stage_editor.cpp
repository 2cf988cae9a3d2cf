/*
 * Saves edited stages and flows together with everything that is calculated from them, and tells
 * the user what was lost. All entry points hand the stage-discharge worksheet or its recalculation
 * a callback that ends in SaveEditedStages. Programs with a WSL table pass it in; for the others
 * SaveStagesOfStudy reads the table from file at each save. The notice about erased model results
 * comes after the worksheet or recalculation has ended.
 */
#include "hydraulics/editors/stage_editor.h"

#include <algorithm>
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
  // The notices are joined into one box, with a line break between them but none before the first.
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
  // All steps below change this copy, so a failed save leaves `data` and `table` alone.
  EditedLevels results{edited, table};
  // The ratings must be fitted before the levels are settled, since log-log levels are worked out
  // from them.
  const StudyRegression regression = RegressAllStageDischarge(results.Study);
  SettleLevels(results.Study, results.Table, kMeasuredLevelMethods);
  ResetModelResults(results.Study, results.Table);
  if (!SaveEditedLevels(ui, data, table, results)) return false;
  // Told only after the save: ratings that were not adopted are of no interest to the user.
  TellRatings(ui, regression);
  return true;
}

bool EditStagesAndResetModels(Ui& ui, CommonDataSet& data, WslTable& table) {
  return fielddata::StageDischargeWorksheet(
      ui, data, [&](const Study& study) { return SaveEditedStages(ui, data, table, study); });
}

void TellModelsReset(const Ui& ui) {
  ShowNotice(ui, {" Channel Conveyance and Step-Backwater WSLs have been reset. ",
                  8,
                  61,
                  {},
                  NoticeStyle::kInfo});
}

namespace {

bool HasModelResults(const Study& study, const WslTable& table) {
  // A plane that differs from a freshly made one in a single value counts as a result. The fits
  // and the Manning lock are looked at too, as they can be set while the planes are still empty.
  if (table.Conveyance != WslPlane{} || table.Backwater != WslPlane{}) return true;
  return std::ranges::any_of(study.Sections, [](const CrossSectionRecord& section) {
    return section.ConveyanceFitA != 0 || section.BackwaterFitA != 0 || section.ManningLocked;
  });
}

// The stage save of a program that holds no WSL table: the study's WSL file is read for it.
// `reset` is set where it erased model results.
bool SaveStagesOfStudy(const Ui& ui, CommonDataSet& data, const Study& edited, bool& reset) {
  WslTable table = ReadWslFileAndTell(ui, data).Table;
  // Must be asked before SaveEditedStages, which replaces both `data.Study` and `table` with
  // versions whose model results are gone.
  const bool erased = HasModelResults(data.Study, table);
  if (!SaveEditedStages(ui, data, table, edited)) return false;
  // The worksheet's opening may have saved once already, and erased them then.
  reset |= erased;
  return true;
}

}  // namespace

void EditStagesOfStudy(Ui& ui, CommonDataSet& data) {
  // Outlives the single saves: the callback may run more than once, and one erasing save is enough
  // for the box at the end.
  bool reset = false;
  fielddata::StageDischargeWorksheet(
      ui, data, [&](const Study& study) { return SaveStagesOfStudy(ui, data, study, reset); });
  if (reset) TellModelsReset(ui);
}

void RecalcFlowsOfStudy(const Ui& ui, CommonDataSet& data) {
  bool reset = false;
  fielddata::RecalcAllFlows(
      ui, data, [&](const Study& study) { return SaveStagesOfStudy(ui, data, study, reset); });
  if (reset) TellModelsReset(ui);
}

void RecalcFlowsAndSaveStages(const Ui& ui, CommonDataSet& data, WslTable& table) {
  // Taken before the recalculation for the same reason as in SaveStagesOfStudy. The box needs
  // both: results that existed, and a save that removed them.
  const bool erased = HasModelResults(data.Study, table);
  const bool saved = fielddata::RecalcAllFlows(
      ui, data, [&](const Study& study) { return SaveEditedStages(ui, data, table, study); });
  if (saved && erased) TellModelsReset(ui);
}

}  // namespace vardune::hydraulics
