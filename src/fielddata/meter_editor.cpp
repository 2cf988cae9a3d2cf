/*
 * Shows the meter table as a framed list, edits it in place and exchanges it with meter files.
 * ChooseMeters is the prompt from which E leads to EditMeterFormulas and L to LoadOtherMeters. The
 * caller's table is changed directly, and edits reach a file only if the user agrees to save them.
 * The header carries the file name and is the channel through which a picked file is passed to
 * LoadMeterFile.
 */
#include "fielddata/meter_editor.h"

#include <algorithm>
#include <utility>

#include "fielddata/lib/meter_file.h"
#include "fielddata/meter_loading.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/choosers.h"
#include "toolkit/ui/field_editor.h"
#include "toolkit/ui/notice.h"

namespace vardune::fielddata {
namespace {

constexpr int kListColumn = 22;
constexpr int kEditorRow = 12;
constexpr int kListWidth = 37;

// From the list's top left corner.
constexpr int kFirstMeterLine = 2;
// Used both to draw the list and to place the edit fields, so that a field lies exactly over its
// text. With the list at column 22, names start at 27 and formulas at 38.
constexpr int kNameOffset = 5;
constexpr int kFormulaOffset = 16;

// Clears both lines first, so a call without texts just wipes them.
void ShowInstructions(const Ui& ui, std::string_view first = "", std::string_view second = "") {
  ClearRect(FullRows(24, 25), ui.Colors.StatusLineColor);
  FastPrint(first, 24, 2, ui.Colors.StatusLineColor);
  FastPrint(second, 25, 2, ui.Colors.StatusLineColor);
}

void EditMeterFields(const Ui& ui, MeterTable& meters) {
  int index = 0;
  bool in_formula = false;
  while (true) {
    // Redrawn on each pass, so the text accepted in the last field shows before the next one
    // opens.
    MeterPickList(ui, meters, kEditorRow, kListColumn);
    std::string& text = in_formula ? meters[index].Formula : meters[index].Name;
    const auto entry =
        EditField({.Row = kEditorRow + kFirstMeterLine + index,
                   .Column = kListColumn + (in_formula ? kFormulaOffset : kNameOffset),
                   .Picture = TextPicture(in_formula ? kMeterFormulaLength : kMeterNameLength),
                   .UpperCase = in_formula},
                  text);
    // Stored before the key is looked at, so leaving with Esc still keeps the value that EditField
    // returned.
    text = entry.Value;
    if (entry.Key == key::kEsc) return;
    if (entry.Key == key::kF1) ui.ShowFieldHelp(in_formula ? 551 : 550);
    if (entry.Key == key::kEnter || entry.Key == key::kTab) {
      // Enter and Tab go from a name to its formula, and from a formula to the next meter's name.
      // The index therefore moves only when a formula is left.
      if (in_formula) ++index;
      in_formula = !in_formula;
    }
    if (entry.Key == key::kDown || entry.Key == key::kPgDn) ++index;
    if (entry.Key == key::kUp || entry.Key == key::kPgUp) --index;
    // Adding the count first keeps the remainder from going negative. With five meters, Up from 0
    // gives (-1 + 5) % 5 = 4, and Down from 4 gives 10 % 5 = 0.
    index = (index + kMeterCount) % kMeterCount;
  }
}

// Empty when the user gave none.
std::string AskMeterFileName(const Ui& ui, std::string name) {
  ShowInstructions(ui, "Enter name for Meter File.", "Do not use extension (.MTR will be added)");
  FastPrint(" Filename: ", 24, 50, ui.Colors.InfoTextColor);
  while (true) {
    const auto entry = EditField(
        {.Row = 24, .Column = 62, .Picture = TextPicture(kBaseNameLength), .UpperCase = true},
        name);
    if (entry.Key == key::kEsc) return "";
    if (entry.Key != key::kF1) return CleanFileName(entry.Value);
    // Keeps what was typed, so the field reopens with it after the help.
    name = entry.Value;
    ui.ShowFieldHelp(552);
  }
}

void OfferToSave(const Ui& ui, HeaderRecord& header, const MeterTable& meters) {
  if (AskNotice(ui, {" Save the Meter Formulas to a file, <Y>es or <N>o? ", 20, 51}) !=
      Answer::kYes) {
    return;
  }
  const std::string name = AskMeterFileName(ui, TrimText(header.MeterFileName));
  // Covers Esc and also a name of which nothing is left after cleaning.
  if (name.empty()) return;
  // Shows the cleaned name in place of the typed one. The blanks cover leftover characters if it
  // became shorter.
  FastPrint(name + Blanks(6), 24, 62, kKeepColor);
  const std::string path = name + std::string(kMeterFileExtension);
  if (WriteMeterFile(path, meters)) {
    // Set after a successful write, so a failed one leaves the header naming its earlier file.
    header.MeterFileName = name;
  } else {
    ShowNotice(ui, {"Error SAVING Meter Formula File: " + path, 9, 40, Tone{200, 2}});
  }
}

// False when the user picked no file.
bool LoadOtherMeters(const Ui& ui, CommonDataSet& data, MeterTable& meters) {
  const std::optional<std::string> file =
      PickFile(ui, "Choose Meter Formula file to LOAD or <ESC> to cancel", "",
               ExtensionMask(kMeterFileExtension));
  if (!file) return false;
  std::string& name = data.Study.Header.MeterFileName;
  // LoadMeterFile takes its file name from the header, so the picked name has to be there before
  // the call. The old name is kept for the case that loading fails.
  const std::string name_before = std::exchange(name, BaseNameOf(*file));
  const std::optional<MeterTable> loaded = LoadMeterFile(ui, data);
  if (!loaded) {
    name = name_before;
    // True although nothing was loaded: a file was picked, so ChooseMeters asks again, with the
    // old table and name in place.
    return true;
  }
  meters = *loaded;
  ShowNotice(ui, {"   WARNING: Changes in velocity (if any) will be updated in the current XS "
                  "ONLY.\xFE   To update velocity data in other cross-sections, load them into the "
                  "worksheet.",
                  10, 60});
  return true;
}

}  // namespace

void MeterPickList(const Ui& ui, const MeterTable& meters, int row, int column) {
  // For row 12 and column 22 with five meters, the frame covers rows 12 to 19 and columns 22 to
  // 58.
  const Rect frame{row, column, row + kFirstMeterLine + kMeterCount, column + kListWidth - 1};
  const Attribute color = ui.Colors.TitleColor;
  ClearRect(frame, color);
  DrawBox(frame, BoxStyle::kSingle, ui.Colors.ListFrameColor);
  FastPrint(" METER TYPE ", row, column + 12, ui.Colors.ListFrameColor);
  FastPrint(" #  NAME       FORMULA (VEL =...)  ", row + 1, column + 1, ui.Colors.ListFrameColor);
  for (int index = 0; index < kMeterCount; ++index) {
    const int line = row + kFirstMeterLine + index;
    FastPrint(NumberText(index + 1), line, column + 1, color);
    FastPrint(FitText(meters[index].Name, kMeterNameLength), line, column + kNameOffset, color);
    FastPrint(FitText(meters[index].Formula, kMeterFormulaLength), line, column + kFormulaOffset,
              color);
  }
}

void EditMeterFormulas(const Ui& ui, HeaderRecord& header, MeterTable& meters) {
  const ScreenKeeper keeper;
  const MeterTable before = meters;
  ShowInstructions(ui, "Please edit Meter Names and Velocity Calculation Formulas. ",
                   "Hit <F1> for Help. Hit <ESC> when done.");
  EditMeterFields(ui, meters);
  // EditMeterFields returns right after storing the last text, without redrawing, so the list is
  // brought up to date here.
  MeterPickList(ui, meters, kEditorRow, kListColumn);
  // Compares formulas alone, because a new name does not change a velocity. Renaming a meter
  // brings no warning.
  if (!std::ranges::equal(meters, before, {}, &Meter::Formula, &Meter::Formula)) {
    ShowNotice(ui, {"   WARNING: Changes in velocity (if any) will be updated in the current "
                    "cross-section ONLY.\xFE   To update velocity data in other cross-sections, "
                    "load the cross-sections into the worksheet.",
                    10, 60});
  }
  OfferToSave(ui, header, meters);
}

void ChooseMeters(const Ui& ui, CommonDataSet& data, MeterTable& meters) {
  // The keeper lives for one prompt, so it is gone before the editor or the file picker opens.
  // Upper makes small and capital letters equal.
  const auto ask = [&] {
    const ScreenKeeper keeper;
    MeterPickList(ui, meters, kEditorRow + 1, kListColumn);
    return key::Upper(
        ShowNotice(ui, {" Meter Formulas: <ENTER> to use, <E>dit, or <L>oad new file ", 22, 60}));
  };
  ShowInstructions(ui);
  while (true) {
    const KeyCode pressed = ask();
    if (pressed == key::kEnter || pressed == key::kEsc || pressed == key::kDown) return;
    if (pressed == key::kF1) ui.ShowFieldHelp(533);
    // Editing ends the choice. A loaded file instead goes round the loop, so the new table is
    // shown for approval, while cancelling the picker ends it.
    if (pressed == 'E') return EditMeterFormulas(ui, data.Study.Header, meters);
    if (pressed == 'L' && !LoadOtherMeters(ui, data, meters)) return;
  }
}

}  // namespace vardune::fielddata
