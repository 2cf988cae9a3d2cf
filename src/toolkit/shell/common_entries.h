// Menu entries and panels that several programs have.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "toolkit/data/data_set.h"
#include "toolkit/shell/menu.h"
#include "toolkit/ui/prompts.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// Without a loaded file, the entry only says so.
MenuAction NeedsFile(const Ui& ui, const CommonDataSet& data, MenuAction action);

// The same for a screen of a program whose state holds its Ui and its Data.
template <typename App>
MenuAction NeedsFile(App& app, std::function<void(std::type_identity_t<App>&)> screen) {
  return NeedsFile(app.Ui, app.Data, [&app, screen = std::move(screen)] { screen(app); });
}

// For an action that ends the program or drops the study: it runs only when nothing is unsaved.
MenuAction AfterSaving(const Ui& ui, CommonDataSet& data, MenuAction action);

MenuAction HelpTopic(const Ui& ui, std::string help_file, std::string topic);

// "Color scheme" with its three sub-entries.
MenuEntry ColorSchemeEntry(Ui& ui);

// "VARDUNE pathway" and "Quit to DOS" of a main program that saves its study as it goes.
Menu ExitMenu(const Ui& ui, CommonDataSet& data);

// Asks for the data path and shows the free space there. Tells whether a path was accepted.
bool SetDataPath(Ui& ui, std::string_view title, AllowCreatePath create = AllowCreatePath::kNo);

// The same for a program that holds a study: while one is loaded, it tells why the path stays.
void ChangeDataPath(Ui& ui, const CommonDataSet& data, AllowCreatePath create);

// "Free memory = 123456 bytes."
std::string FreeMemoryText();

// "Data file Path:" with the data path on `row`, and the free memory on the last row.
void ShowDataPathAndMemory(const Ui& ui, int row);

// "U.S." or "METRIC ".
std::string_view UnitsName(Units units);

// A label in the field colour and its value in the accent colour, on one row.
void ShowPanelItem(const Ui& ui, int row, int label_column, std::string_view label,
                   int value_column, std::string_view value);
void ShowPanelRule(const Ui& ui, int row);

struct StudyPanelStyle {
  bool Rule = true;  // Below the titles.
  int PathColumn = 1;
};

// The file's name, units, count and titles, the free memory and the data path.
void DrawStudyPanel(const Ui& ui, const CommonDataSet& data, StudyPanelStyle style = {});

}  // namespace vardune
