/*
 * Takes over a directory as the data path if it leaves room for a name, or else falls back to
 * CurrentDirPath and tells the user.
 */
#include "toolkit/ui/data_path.h"

#include <string>

#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/prompts.h"

namespace vardune {

bool AdoptDataPath(Ui& ui, std::string_view directory) {
  if (LeavesRoomForAName(directory)) {
    ui.DataPath = directory;
    return true;
  }
  // Set before the message is built, because the text quotes the new data path.
  ui.DataPath = CurrentDirPath();
  const std::string text =
      "   This data path is too long to leave room for a file name:" + std::string(1, kLineBreak) +
      std::string(directory) + kLineBreak + "   The data path is now " + ui.DataPath +
      ". Hit any key...";
  ShowNotice(ui, {text, 9, 68, Tone{400, 2}});
  return false;
}

}  // namespace vardune
