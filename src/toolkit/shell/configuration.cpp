/*
 * Loads, completes and saves the settings that the programs share. ReadConfig falls back to
 * defaults and stores them quietly, while WriteConfig goes through StoreConfig, which shows a
 * notice when the save fails.
 */
#include "toolkit/shell/configuration.h"

#include "toolkit/text/numbers.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/prompts.h"

namespace vardune {
namespace {

// Gives the end of a sentence, full stop included, to follow "could not be saved: ".
std::string WhyNotSaved(ErrorCode error) {
  switch (error) {
    case ErrorCode::kReadOnlyFile:
      return "the file is read-only.";
    case ErrorCode::kAccessDenied:
    case ErrorCode::kSharingViolation:
    case ErrorCode::kLockViolation:
      return "access to it was denied.";
    case ErrorCode::kDiskFull:
    case ErrorCode::kDirectoryFull:
      return "the disk is full.";
    case ErrorCode::kWriteProtected:
      return "the disk is write-protected.";
    default:
      return "error" + NumberText(static_cast<int>(error)) + ".";
  }
}

}  // namespace

SuiteConfig ReadConfig(const Ui& ui) {
  SuiteConfig config = LoadConfig().ValueOr({});
  // A path of "." counts as none. With a real path, the stored scheme and units are returned as
  // read and nothing is written.
  if (!config.DataPath.empty() && config.DataPath != ".") {
    config.DataPath = WithTrailingBackslash(config.DataPath);
    return config;
  }
  const bool has_own_units = ui.Owner != Program::kQuental && ui.Owner != Program::kDrello;
  config.DataPath = CurrentDirPath();
  config.Scheme = ui.HasColorGraphics() ? ColorScheme::kColor : ColorScheme::kPlain;
  // For the two programs excluded above, the units stay as loaded.
  if (has_own_units) config.UnitsFlag = Units::kUs;
  // A working directory that cannot be written must not keep a program from starting.
  static_cast<void>(SaveConfig(config));
  return config;
}

void WriteConfig(const Ui& ui, std::optional<Units> units) {
  // The whole configuration is saved at once, so the stored units must be read first or they would
  // be lost.
  const Units stored = LoadConfig().ValueOr({}).UnitsFlag;
  static_cast<void>(StoreConfig(ui, {ui.DataPath, units.value_or(stored), ui.Scheme}));
}

bool StoreConfig(const Ui& ui, const SuiteConfig& config) {
  const Status saved = SaveConfig(config);
  if (saved) return true;
  ShowNotice(
      ui, {"   " + std::string(kConfigFile) + " could not be saved: " + WhyNotSaved(saved.Error()) +
               kLineBreak + "   The settings hold until you leave the program. Hit key...",
           9, 60, Tone{100, 2}});
  return false;
}

}  // namespace vardune
