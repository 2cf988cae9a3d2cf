/*
 * Builds menu actions and draws the panels that go with them. The menu functions return closures
 * that run later, when an entry is chosen; they hold the Ui and the data set by reference, so both
 * must outlive the menu. The guards wrap another action and test the state at that later moment.
 * The panel functions write straight to fixed rows of the text screen in the colours of the
 * current scheme.
 */
#include "toolkit/shell/common_entries.h"

#include "platform/process.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/launcher.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/help.h"
#include "toolkit/ui/screen.h"

namespace vardune {

MenuAction NeedsFile(const Ui& ui, const CommonDataSet& data, MenuAction action) {
  return [&ui, &data, action = std::move(action)] {
    // Tested at each choice, so one menu serves before and after a file is loaded.
    if (data.FileLoaded()) {
      action();
    } else {
      NoFileOpenMessage(ui);
    }
  };
}

MenuAction AfterSaving(const Ui& ui, CommonDataSet& data, MenuAction action) {
  return [&ui, &data, action = std::move(action)] {
    // When SaveIfChanged answers false, the action is dropped and the program goes on.
    if (SaveIfChanged(ui, data)) action();
  };
}

MenuAction HelpTopic(const Ui& ui, std::string help_file, std::string topic) {
  // The strings move into the closure because the parameters are gone by the time it runs.
  return [&ui, file = std::move(help_file), name = std::move(topic)] {
    ShowHelpTopic(ui, file, name);
  };
}

MenuEntry ColorSchemeEntry(Ui& ui) {
  // Makes one action per scheme. The scheme is copied into the action, as the parameter ends with
  // this call.
  const auto choose = [&ui](ColorScheme scheme) { return [&ui, scheme] { ui.Scheme = scheme; }; };
  return SubMenu("Color scheme", {{"Color", choose(ColorScheme::kColor)},
                                  {"Gray ", choose(ColorScheme::kGray)},
                                  {"Mono ", choose(ColorScheme::kPlain)}});
}

Menu ExitMenu(const Ui& ui, CommonDataSet& data) {
  return {"eXit  ",
          {{"VARDUNE pathway", AfterSaving(ui, data, [&] { LauncherBar(ui, data); })},
           {"Quit to DOS", AfterSaving(ui, data, [&] { LeaveSuite(ui); })}}};
}

bool SetDataPath(Ui& ui, std::string_view title, AllowCreatePath create) {
  const std::optional<std::string> path = EditDataPath(ui, title, create);
  // Without an accepted path, the old one stays in force and nothing else is touched.
  if (!path) return false;
  ui.DataPath = *path;
  ShowFreeSpace(ui, *path);
  return true;
}

void ChangeDataPath(Ui& ui, const CommonDataSet& data, AllowCreatePath create) {
  if (!data.FileLoaded()) {
    SetDataPath(ui, "Set DATA PATH:", create);
    return;
  }
  ShowNotice(
      ui, {std::string("   Data Path cannot be changed while VDK file is loaded. All VARDUNE data "
                       "files must be located in directory with current VDK.") +
               kLineBreak + "   Use Save to New Filename or Clear Data in File Menu." + kLineBreak,
           9, 60});
}

std::string FreeMemoryText() { return "Free memory =" + NumberText(FreeMemory()) + " bytes."; }

void ShowDataPathAndMemory(const Ui& ui, int row) {
  FastPrint("Data file Path:", row, 1, ui.Colors.StatusLineColor);
  // The label fills columns 1 to 15, so column 17 leaves one blank.
  FastPrint(ui.DataPath, row, 17, ui.Colors.ListWindowColor);
  FastPrint(FreeMemoryText(), kScreenRows, 1, ui.Colors.StatusLineColor);
}

std::string_view UnitsName(Units units) { return units == Units::kUs ? "U.S." : "METRIC "; }

void ShowPanelItem(const Ui& ui, int row, int label_column, std::string_view label,
                   int value_column, std::string_view value) {
  FastPrint(label, row, label_column, ui.Colors.FieldColor);
  // Cuts the value at the right edge, since FastPrint would carry it into the next row: from
  // column 57, 24 characters fit. The value column must not exceed 81, or the length turns
  // negative and stops cutting.
  FastPrint(value.substr(0, kScreenColumns + 1 - value_column), row, value_column,
            ui.Colors.AccentColor4);
}

void ShowPanelRule(const Ui& ui, int row) {
  constexpr char kLowerHalfBlock = '\xDC';
  FastPrint(Repeat(kLowerHalfBlock, kScreenColumns), row, 1, ui.Colors.ShadowColor);
}

void DrawStudyPanel(const Ui& ui, const CommonDataSet& data, StudyPanelStyle style) {
  const HeaderRecord& header = data.Study.Header;
  ClearStatusLines(ui);
  ShowPanelItem(ui, 5, 1, "Filename:", 11, data.DataFileName);
  ShowPanelItem(ui, 6, 1, "Measurement Units:", 20, UnitsName(header.UnitsFlag));
  ShowPanelItem(ui, 6, 31, "Number of Cross-Sections:", 57,
                IntToText(data.Study.CrossSectionCount()));
  FastPrint("Title text:", 7, 1, ui.Colors.FieldColor);
  FastPrint(TrimText(header.Title1), 8, 1, ui.Colors.AccentColor4);
  FastPrint(TrimText(header.Title2), 9, 1, ui.Colors.AccentColor4);
  if (style.Rule) ShowPanelRule(ui, 10);
  FastPrint(FreeMemoryText(), 22, 1, kLightGray);
  FastPrint("Data file path:", 24, style.PathColumn, ui.Colors.StatusLineColor);
  // The offset of 16 skips the 15 characters of the label and one blank, so the path moves along
  // with PathColumn.
  FastPrint(ui.DataPath, 24, style.PathColumn + 16, ui.Colors.ListWindowColor);
}

}  // namespace vardune
