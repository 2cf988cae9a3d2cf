/*
 * Reads set-up files, naming the one at hand on the last screen row, and either gathers them in an
 * overlay or shows the settings of one. Both ways go through LoadSetup, which reports a failure
 * and waits for a key before it hands the failed result back.
 */
#include "graphs/drello/loading.h"

#include "flowseries/lib/setup_file.h"
#include "graphs/lib/overlay_reports.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/pick_lists.h"
#include "toolkit/ui/notice.h"

namespace vardune::graphs::drello {
namespace {

void ShowOnLastRow(const std::string& text, Attribute color) {
  FastPrint(FitText(text, kScreenColumns), kScreenRows, 1, color);
}

Result<flowseries::SeriesSetup> LoadSetup(const Ui& ui, const std::string& path) {
  ShowOnLastRow(" LOADING " + path + " ", ui.Colors.ProgressLineColor);
  Result<flowseries::SeriesSetup> setup = flowseries::ReadSetupFile(path);
  if (!setup) {
    SpeakerTone(500, 1);
    ShowOnLastRow(" FILE LOADING ERROR! " + path, ui.Colors.BoxFrameColor);
    ReadKeyCode();
  }
  return setup;
}

Notice NotProcessedWarning(const std::string& path) {
  return {
      "   WARNING: " + path +
          " has not been processed for Flow/Habitat Duration or has been changed since last "
          "processing. Recommend returning to QUENTAL main menu and use Process in the Run Menu.",
      7, 64};
}

}  // namespace

Overlay LoadOverlaySet(const Ui& ui, const Lines& paths) {
  Overlay overlay;
  for (const std::string& path : paths) {
    const auto setup = LoadSetup(ui, path);
    // A failed file is passed over before it reaches the overlay, so the first one that loads
    // brings the percentiles.
    if (!setup) continue;
    if (!setup->ProcessedFlag) ShowNotice(ui, NotProcessedWarning(path));
    AddToOverlay(overlay, path, *setup);
  }
  return overlay;
}

void ShowOverlayFileInfo(const Ui& ui, const std::string& path) {
  // Must be made before the screen is cleared. It works at the end of its scope, so the early
  // return after an error puts the screen back too.
  const ScreenKeeper keeper;
  ClearScreen();
  const auto setup = LoadSetup(ui, path);
  if (!setup) {
    ShowNotice(ui, {"   ERROR loading " + path + " for viewing. Not an YLK ASCII file. Hit key...",
                    21, 66, Tone{100, 2}});
    return;
  }
  ShowTextWindow(SetupInformation(path, *setup), 0, 0, {}, ui.Colors.FieldColor);
  SetRectAttribute(FullRows(1, 1), ui.Colors.AccentColor4);
  // Without this wait the keeper would take the text away at once.
  ReadKeyCode();
}

}  // namespace vardune::graphs::drello
