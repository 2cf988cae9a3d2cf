#include "flowseries/setup_commands.h"

#include "flowseries/dialog_parts.h"
#include "flowseries/field_help.h"
#include "flowseries/lib/setup_file.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/paths.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/prompts.h"

namespace vardune::flowseries {
namespace {

constexpr Tone kWarning{100, 2};

// Empty after Esc.
std::string AskBaseName(const Ui& ui, std::string name) {
  FastPrint("YLK file FILENAME: ", 24, 46, ui.Colors.InfoTextColor);
  while (true) {
    const auto entry = EditField({24, 66, TextPicture(8), ui.Colors.FieldColor, false, true}, name);
    if (entry.Key == key::kEsc) return "";
    if (entry.Key != key::kF1) return UpperCase(StripBlanks(entry.Value));
    name = entry.Value;
    ui.ShowFieldHelp(topic::kSetupName);
  }
}

// None to go back to the path.
std::optional<std::string> AskNameIn(const TimeSeries& app, const std::string& directory) {
  const Ui& ui = app.Ui;
  while (true) {
    const std::string name = AskBaseName(ui, BaseNameOf(app.SetupFileName));
    if (name.empty()) return std::nullopt;
    const std::string path = directory + name + std::string(kSetupExtension);
    if (!IsValidFileName(path)) {
      ShowNotice(ui, {path + " not a valid filename. Please try again or hit <ESC> to cancel.", 16,
                      60, kWarning});
      continue;
    }
    if (!FileExists(path)) return path;
    const Answer answer = AskNotice(
        ui, {path + " already exists, overwrite it? <Y>es; <N>o, go back to name; <ESC>, cancel.",
             16, 60, kWarning});
    if (answer == Answer::kYes) return path;
    if (answer == Answer::kCancel) return std::nullopt;
  }
}

std::optional<std::string> AskSetupFileName(const TimeSeries& app) {
  std::optional<std::string> directory = app.Ui.DataPath;
  while ((directory = EditPath(app.Ui, *directory,
                               "Please enter/edit path and filename or hit <ESC> to not save "
                               "changes"))) {
    if (auto path = AskNameIn(app, *directory)) return path;
  }
  return std::nullopt;
}

// False ends the command that would have dropped the changes.
bool OfferToSave(TimeSeries& app, const Notice& question) {
  if (!app.SetupChangedFlag) return true;
  const Answer answer = AskNotice(app.Ui, question);
  return answer == Answer::kNo || (answer == Answer::kYes && SaveSetupFile(app));
}

bool OfferToSaveBefore(TimeSeries& app, const std::string& what_follows) {
  return OfferToSave(app, {"  Your Time Series configuration has changed. Before " + what_follows +
                               " QUENTAL (.YLK) file, <Y>es or <N>o?",
                           7, 50, kWarning});
}

}  // namespace

bool SaveSetupFile(TimeSeries& app, UseCurrentName use_current) {
  const bool asks = use_current == UseCurrentName::kNo || app.SetupFileName.empty();
  const std::optional<std::string> path = asks ? AskSetupFileName(app) : app.SetupFileName;
  if (!path) return false;
  ShowProgressLine(app.Ui, " Saving " + *path + " ");
  if (!WriteSetupFile(*path, app.Setup)) {
    ShowSavingError(app.Ui, *path);
    return false;
  }
  if (asks) app.Ui.DataPath = DirectoryOf(*path);
  app.SetupFileName = *path;
  app.SetupChangedFlag = false;
  return true;
}

bool LoadSetupFile(TimeSeries& app, const std::string& path) {
  ShowProgressLine(app.Ui, " LOADING " + path + " ");
  Result<SeriesSetup> setup = ReadSetupFile(path);
  if (!setup) {
    SpeakerTone(500, 1);
    FastPrint(" FILE LOADING ERROR! ", 25, 1, app.Ui.Colors.BoxFrameColor);
    ReadKeyCode();
    return false;
  }
  app.Setup = std::move(*setup);
  app.SetupFileName = path;
  app.SetupChangedFlag = false;
  return true;
}

void OpenSetupCommand(TimeSeries& app) {
  if (!OfferToSaveBefore(app, "loading a NEW file, would you like to save your")) return;
  ImportPlace place{ExtensionMask(kSetupExtension)};
  const auto path = ChooseImportFile(
      app.Ui, place, "Enter path to .YLK file:", " Choose .YLK file to Load:", AskMask::kNo);
  if (path && LoadSetupFile(app, *path)) app.Ui.DataPath = place.Path;
}

void NewSetupCommand(TimeSeries& app) {
  if (!OfferToSaveBefore(app, "starting a NEW job, would you like to save a")) return;
  if (!Confirm(app.Ui, "Are you sure you want to RESET all data, <Y>es or <N>o?")) return;
  app.Setup = NewSetup();
  app.SetupFileName.clear();
  app.SetupChangedFlag = false;
}

bool SaveBeforeLeaving(TimeSeries& app) {
  return OfferToSave(app, {"   You have made changes to your setup data. You MUST save a QUENTAL "
                           "(.YLK) data file now or *LOSE* data.\xFE"
                           "   Would you like to save your QUENTAL data, <Y>es or <N>o?",
                           8, 60, kWarning});
}

}  // namespace vardune::flowseries
