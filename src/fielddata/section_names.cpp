/*
 * Shows the cross-sections as a worksheet in which the names are edited beside figures that have
 * no setter. Edits go to a copy of the study, which the worksheet's callbacks share by reference;
 * the Save callback hands that copy to SaveEditedStudy. Printing reads the same copy, so the
 * printed table shows names not yet saved.
 */
#include "fielddata/section_names.h"

#include <array>

#include "toolkit/data/report_head.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/text_printing.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::fielddata {
namespace {

constexpr int kNamesHelpTopic = 3456;

// Number, points, thalweg, high point and SZF: the columns before the name.
std::array<float, 5> FiguresOf(const Study& study, int index) {
  const CrossSectionRecord& section = study.Sections[index];
  // The order must match the first five entries of NameColumns, because the column number is used
  // directly as the index here. Row 0 is shown as cross-section 1.
  return {static_cast<float>(index + 1), static_cast<float>(section.PointCount()), section.Thalweg,
          section.HighPoint, section.Szf};
}

Lines NamesTable(const std::string& file_name, const Study& study) {
  Lines lines = UnderTableHead(
      file_name, study.Header, "Cross-Section Information:",
      {" XS Name          Pts     Thalweg    High Pt.     S.Z.F.", Repeat(kRuleCharacter, 79)});
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    // Section() takes the number counted from 1, unlike the Sections vector, which FiguresOf
    // indexes from 0.
    const CrossSectionRecord& section = study.Section(number);
    // The picture has six fields, filled in order from the six values; a change to one needs the
    // same change to the other and to the heading above.
    lines.push_back(FormatPicture("### \\          \\ ####   ######.##   ######.##  ######.##",
                                  {number, TrimText(section.SectionName), section.PointCount(),
                                   section.Thalweg, section.HighPoint, section.Szf}));
  }
  lines.emplace_back();
  return lines;
}

void PrintNamesTable(const Ui& ui, const std::string& file_name, const Study& study) {
  if (PrintSheetTable(ui, NamesTable(file_name, study))) return;
  // Which program owns the screen decides the wording and placing of the notice.
  ShowNotice(ui, ui.Owner == Program::kDop2vdk
                     ? Notice{" Printer Error! Hit key... ", 9, 0, Tone{200, 2}}
                     : Notice{" Printer Error! ", 9, 16});
}

// `figure` sets no Kind, so its columns are served by Get; the name column is kText and goes
// through GetText and SetText.
std::vector<SheetColumn> NameColumns(const Ui& ui) {
  const auto figure = [&](const char* heading, const char* mask) {
    return SheetColumn{.Heading = heading, .Mask = mask, .Color = ui.Colors.AccentColor1};
  };
  return {figure("  XS ", "#####"),
          figure("  Pts ", "######"),
          figure("   Thalweg ", "########.##"),
          figure("     Hi Pt ", "########.##"),
          figure("    S.Z.F. ", "########.##"),
          {.Heading = "    XS Name     ",
           .Mask = TextPicture(kNameLength),
           .Kind = CellKind::kText,
           .HelpTopic = kNamesHelpTopic,
           .Indent = 4}};
}

}  // namespace

void EditCrossSectionNames(Ui& ui, CommonDataSet& data) {
  // A full copy, so leaving without a save keeps the data set as it was.
  Study edited = data.Study;
  Worksheet sheet;
  sheet.Title = {"Cross-section Info: Edit Names"};
  sheet.Hints = {{"<ALT-P> Print, <ESC> Quit back to Main Menu", 25, 2}};
  sheet.Columns = NameColumns(ui);
  sheet.Rules.VisibleRows = 21;
  sheet.Rules.Paging = {.Step = 19, .NearTop = 23, .FirstRows = 21, .NearEnd = 19, .LastRows = 21};
  sheet.EnterGoesDown = true;
  sheet.RowCount = [&] { return edited.CrossSectionCount(); };
  // FiguresOf has entries for columns 0 to 4 only. Column 5, the name, must stay a text column, or
  // this would read past the array.
  sheet.Get = [&](Cell cell) { return FiguresOf(edited, cell.Row)[cell.Column]; };
  sheet.GetText = [&](Cell cell) { return TrimText(edited.Sections[cell.Row].SectionName); };
  // Accepts every name as typed; blanks around it are trimmed where it is shown or printed, not
  // here.
  sheet.SetText = [&](Cell cell, const std::string& name) {
    edited.Sections[cell.Row].SectionName = name;
    return true;
  };
  // Puts an empty command in place of any that these keys would have in this sheet.
  for (const KeyCode unused : {key::kLeft, key::kRight, key::kF10}) sheet.Commands[unused] = {};
  sheet.Commands[key::Alt('P')] = [&] { PrintNamesTable(ui, data.DataFileName, edited); };
  sheet.Save = [&] { return SaveEditedStudy(ui, data, edited); };
  // The callbacks refer to the local `edited` and `sheet` settings refer to `data`, so the
  // worksheet has to run before this function returns.
  RunWorksheet(ui, sheet);
}

}  // namespace vardune::fielddata
