/*
 * Edits the two title lines and the units of the study in memory. A change to a loaded study sets
 * its ChangedFlag and is left for a later save; units chosen with no file loaded can go to the
 * configuration instead.
 */
#include "fielddata/header_editors.h"

#include "toolkit/shell/common_entries.h"
#include "toolkit/shell/configuration.h"
#include "toolkit/shell/no_conversion.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/field_editor.h"
#include "toolkit/ui/screen.h"

namespace vardune::fielddata {
namespace {

// False after Esc.
bool EditTitleLine(const Ui& ui, CommonDataSet& data, std::string& title, int row) {
  const Field field{row, 1, TextPicture(kScreenColumns), ui.Colors.AccentColor4};
  // Trimmed, so that the user edits the text without the blanks around it.
  const auto edited = EditField(field, TrimText(title));
  if (edited.Key == key::kEsc) return false;
  // Passing through a line without a change leaves both the title and the flag alone.
  if (edited.Changed) {
    title = edited.Value;
    data.ChangedFlag = true;
  }
  return true;
}

std::string UnitsQuestion(Units current) {
  const std::string blank_line = Repeat(kLineBreak, 2);
  return "CURRENT UNITS = " + TrimText(UnitsName(current)) + blank_line +
         "   Please note that setting a new units type does *NOT* convert data. "
         "You should only use this item if you are starting a new file or the units setting is "
         "wrong." +
         kLineBreak + "   " + std::string(kNoConversion) + blank_line +
         "Choose...  <1> = U.S.,  <2> = METRIC,  or <ESC> for no change";
}

// Only the units: a path or a scheme that the user has not saved stays unsaved.
void OfferToStoreUnits(const Ui& ui, Units units) {
  if (YesNoBox(" Save new Units Type to VARDUNE.CFG, <Y>es or <N>o? ", 8, 52, AlertColors(ui)) !=
      Answer::kYes) {
    return;
  }
  // Starts from the stored configuration and replaces its units. The current path and scheme serve
  // only when none can be loaded.
  SuiteConfig config = LoadConfig().ValueOr({.DataPath = ui.DataPath, .Scheme = ui.Scheme});
  config.UnitsFlag = units;
  // The result is not needed: the units are already set in memory, whether or not they are stored.
  static_cast<void>(StoreConfig(ui, config));
}

}  // namespace

void EditTitleLines(const Ui& ui, CommonDataSet& data) {
  ClearStatusLines(ui);
  HeaderRecord& header = data.Study.Header;
  if (EditTitleLine(ui, data, header.Title1, 8)) EditTitleLine(ui, data, header.Title2, 9);
}

void EditUnits(const Ui& ui, CommonDataSet& data) {
  // A reference into the header, so the assignment below changes the study itself.
  Units& units = data.Study.Header.UnitsFlag;
  const KeyCode pressed = MessageBox(UnitsQuestion(units), 8, 67, InfoColors(ui));
  // Esc and every key other than 1 and 2 leave the units as they are.
  if (pressed != '1' && pressed != '2') return;
  const Units chosen = pressed == '1' ? Units::kUs : Units::kMetric;
  if (chosen == units) return;
  units = chosen;
  if (data.FileLoaded()) {
    data.ChangedFlag = true;
  } else {
    OfferToStoreUnits(ui, units);
  }
}

}  // namespace vardune::fielddata
