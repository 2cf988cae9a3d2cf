#include "toolkit/shell/handoff.h"

#include "platform/disk/files.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/leaving.h"
#include "toolkit/text/paths.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/data_path.h"
#include "toolkit/ui/screen.h"

namespace vardune {

void ShowCannotFind(const Ui& ui, const CannotFindTexts& texts, const std::string& path) {
  if (texts.Before.empty()) return;
  ShowNotice(ui, {texts.Before + path + texts.Behind, 9, 48, Tone{100, 2}});
}

void ShowDataFileError(const Ui& ui, std::string_view text) {
  if (text.empty()) return;
  // White on the accent colour, where the scheme has one that is not white itself.
  const bool plain = ui.Colors.AccentColor2 == 15;
  SpeakerTone(500, 2);
  FastPrint(text, 23, 1, plain ? ui.Colors.BoxFrameColor : 15 + 16 * ui.Colors.AccentColor2);
  ReadKeyCode();
}

std::optional<SuiteHandoff> ReadHandOff(Ui& ui, CommonDataSet& data, const HandoffTexts& texts) {
  if (!FileExists(kSuiteHandoff)) return std::nullopt;
  const Result<SuiteHandoff> handoff = LoadSuiteHandoff();
  RemoveHandoffs({kSuiteHandoff});
  ClearStatusLines(ui);
  if (!handoff) {
    ShowDataFileError(ui, texts.Error);
    return std::nullopt;
  }
  const std::string& path = handoff->DataFileName;
  if (path.empty()) {
    // From QUENTAL, which holds no study: the next program works on in the same data path. One
    // too long to work in is refused, whether it exists or not.
    const std::string& directory = handoff->DataPath;
    if (!directory.empty() && (!LeavesRoomForAName(directory) || DirectoryExists(directory))) {
      AdoptDataPath(ui, directory);
    }
    return std::nullopt;
  }
  if (!FileExists(path)) {
    ShowCannotFind(ui, texts.CannotFind, path);
    return std::nullopt;
  }
  FastPrint("Loading " + path, 24, 2, ui.Colors.InfoTextColor);
  if (!LoadDataFile(ui, data, path)) return std::nullopt;
  return *handoff;
}

}  // namespace vardune
