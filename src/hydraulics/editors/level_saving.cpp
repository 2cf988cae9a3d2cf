/*
 * Keeps a study and its WSL table in step on disk and in memory. SaveEditedLevels writes both from
 * a working copy, and ReadWslFileAndTell loads the table that goes with a study.
 */
#include "hydraulics/editors/level_saving.h"

#include "hydraulics/lib/wsl_file.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/screen.h"

namespace vardune::hydraulics {

bool SaveEditedLevels(const Ui& ui, CommonDataSet& data, WslTable& table,
                      const EditedLevels& edited) {
  const ScreenKeeper progress_line(FullRows(kScreenRows, kScreenRows));
  ShowProgressLine(ui, " Saving " + data.DataFileName + " ");
  if (!WriteStudyAndWsls(data.DataFileName, edited.Study, edited.Table)) {
    ShowWslSavingError(ui, data);
    return false;
  }
  // Reached only after a successful write. Adopting the copy earlier would leave the program with
  // levels that its files do not hold.
  data.Study = edited.Study;
  data.ChangedFlag = false;
  table = edited.Table;
  return true;
}

void ShowWslSavingError(const Ui& ui, const CommonDataSet& data) {
  ShowNotice(ui, {" ERROR saving " + data.SideFileName(kWslFileExtension) + " ", 8});
}

WslReading ReadWslFileAndTell(const Ui& ui, const CommonDataSet& data) {
  WslReading reading = ReadWslFile(data);
  // An empty text means there is nothing to tell. The reading is returned either way, so callers
  // go on with its Table even after the notice.
  const std::string text = UnusedWslFileText(data, reading);
  if (!text.empty()) {
    ClearStatusLines(ui);  // the loading's lines, which the next screen would cover
    ShowNotice(ui, {text, 8, 60, Tone{200, 2}});
  }
  return reading;
}

}  // namespace vardune::hydraulics
