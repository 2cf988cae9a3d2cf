/*
 * Shows the study's cross-sections in a grid and inserts, deletes or copies one of them at a key.
 * EditXsOrder draws the screen and checks the drive, then RunList passes keys to OnKey, which
 * calls a handler. The handler's Next value steers both loops: kKey keeps the list and its cursor,
 * kRebuild draws everything anew from the study, and kLeave ends the editor. The Editor struct
 * carries the caller's data and the copied section through all of this.
 */
#include "import/vdkfxs/order_editor.h"

#include <optional>

#include "fielddata/lib/study_files.h"
#include "import/vdkfxs/order_help.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/files.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/choosers.h"
#include "toolkit/ui/notice.h"

namespace vardune::import {
namespace {

using fielddata::SectionCopy;

// The list takes rows 11 to 23, so its column heads stand on row 10 and row 25 stays free for the
// buffer and the waiting messages.
constexpr int kListTop = 11;
constexpr int kListRows = 13;
constexpr int kListColumns = 4;
constexpr int kBufferRow = 25;

struct Editor {
  const vardune::Ui& Ui;
  CommonDataSet& Data;
  fielddata::RawSections& Raw;
  std::optional<SectionCopy> Buffer;

  int SectionCount() const { return Data.Study.CrossSectionCount(); }
  std::string MenuName() const {
    return Ui.Owner == Program::kVdkfxs ? "TANBRIK main menu" : "main menu";
  }
};

// What follows a key. The list is built anew, and starts at its top, after a change.
enum class Next { kKey, kRebuild, kLeave };

std::string NameAndPoints(const CrossSectionRecord& section) {
  // A blank, twelve places for the name and three for the points make 16 characters. With the two
  // digits that ListItems puts in front, an item is 18 wide, one less than its column head.
  return FormatPicture(" \\          \\###", {TrimText(section.SectionName), section.PointCount()});
}

Lines ListItems(const Study& study) {
  Lines items;
  for (const CrossSectionRecord& section : study.Sections) {
    items.push_back(FormatPicture("##", {items.size() + 1}) + NameAndPoints(section));
  }
  return items;
}

void DrawHeading(const Editor& editor) {
  const ColorRoles& colors = editor.Ui.Colors;
  ClearScreen();
  HideCursor();
  ConsoleWrite("Insert/Delete/Copy Cross-sections: ", colors.FieldColor);
  ConsoleLine(editor.Data.DataFileName, kWhite);
  FastPrint(Repeat(kRuleCharacter, kScreenColumns), 2, 1, colors.ShadowColor);
}

// A save writes the new files beside the old ones, all four of them before any takes the place of
// its old one.
bool HasRoomForCopies(const Editor& editor) {
  constexpr int kSpareBytes = 4096;
  const CommonDataSet& data = editor.Data;
  const ScreenKeeper keeper(FullRows(3, 3));
  FastPrint("Checking room on drive. Close drive door...", 3, 1, editor.Ui.Colors.BoxTextColor);
  // A file whose size cannot be read counts as 0, and so does free space that cannot be read,
  // which makes the answer no. Files of 10000 and 2000 bytes need more than 10000 + 2000 + 4096 =
  // 16096 bytes free.
  std::int64_t needed = GetFileSize(data.DataFileName).ValueOr(0) + kSpareBytes;
  for (const std::string_view extension : kSideFileExtensions) {
    needed += GetFileSize(data.SideFileName(extension)).ValueOr(0);
  }
  return needed < DiskFreeSpace(DriveOf(data.DataFileName)).ValueOr(0);
}

void DrawHintsAndColumnHeads(const Editor& editor) {
  const ColorRoles& colors = editor.Ui.Colors;
  const Lines hints = {" Hit <DEL> to DELETE the cross-section.",
                       " Hit <INS> to INSERT a blank cross-section *BEFORE* cursor line.",
                       " Hit <CTRL-C> to COPY cross-section to BUFFER.",
                       " Hit <CTRL-I> to INSERT BUFFER cross-section.",
                       " Hit <ESC> to Exit back to " + editor.MenuName() + ".",
                       " Hit <F1> for Help (please read first.)"};
  MoveCursor(3, 1);
  for (const std::string& hint : hints) ConsoleLine(hint, colors.FieldColor);
  MoveCursor(kListTop - 1, 1);
  for (int column = 0; column <= editor.SectionCount() / kListRows; ++column) {
    ConsoleWrite("XS  NAME       PTS ", colors.AccentColor3);
  }
}

void ShowBottomLine(const Editor& editor, std::string_view text) {
  ClearRow(kBufferRow, editor.Ui.Colors.FieldColor);
  FastPrint(text, kBufferRow, 1, editor.Ui.Colors.InfoFrameColor);
}

void ShowBuffer(const Editor& editor) {
  ShowBottomLine(editor, editor.Buffer ? " Buffer XS: " : " Buffer XS: None ");
  if (!editor.Buffer) return;
  FastPrint(NameAndPoints(editor.Buffer->Record), kBufferRow, 13,
            editor.Ui.Colors.LauncherBarColor);
}

Next Fail(const Editor& editor) {
  const std::string text = " We have encountered a problem. Hit any key... ";
  ShowNotice(editor.Ui,
             {text + kLineBreak + " Your files have not been changed.", 16, Count(text)});
  return Next::kLeave;
}

// In a study without cross-sections, `number` is that of the first one to come.
bool Confirm(const Editor& editor, const std::string& action, int number, int row, int width) {
  // A name is looked up only where the number exists. An empty study passes 1 with a count of 0
  // and gets empty brackets.
  const std::string name = number <= editor.SectionCount()
                               ? TrimText(editor.Data.Study.Section(number).SectionName)
                               : "";
  const std::string question = "Are you sure you wish to " + action + " #" + NumberText(number) +
                               " (" + name + "), <Y>es or <N>o?";
  return AskNotice(editor.Ui, {question, row, width}) == Answer::kYes;
}

// `section` comes by value, so the exchange of points below leaves the editor's buffer as it was.
Next Insert(Editor& editor, int number, SectionCopy section) {
  if (editor.SectionCount() >= kMaxSections) {
    ShowNotice(
        editor.Ui,
        {"   Sorry, your file already has the maximum number of cross-sections. Hit a key...", 16,
         60, Tone{300, 2}});
    return Next::kRebuild;
  }
  // A section copied without points takes the blank's points and raw data together, so that the
  // two still belong to each other, and keeps its own name and other fields.
  if (section.Record.Points.empty()) {
    const SectionCopy blank = fielddata::BlankSection();
    section.Record.Points = blank.Record.Points;
    section.Raw = blank.Raw;
  }
  ShowBottomLine(editor, "Please wait, processing...");
  return InsertSection(editor.Data, editor.Raw, number, section) ? Next::kRebuild : Fail(editor);
}

Next InsertBlank(Editor& editor, int number) {
  if (!Confirm(editor, "INSERT a BLANK cross-section BEFORE XS", number, 16, 48)) return Next::kKey;
  return Insert(editor, number, fielddata::BlankSection());
}

Next InsertBuffer(Editor& editor, int number) {
  if (!editor.Buffer) {
    ShowNotice(editor.Ui, {" No XS in buffer. Hit key... ", 6});
    return Next::kKey;
  }
  if (!Confirm(editor, "INSERT the BUFFER cross-section BEFORE XS", number, 16, 60))
    return Next::kKey;
  return Insert(editor, number, *editor.Buffer);
}

Next Delete(Editor& editor, int number) {
  const int count = editor.SectionCount();
  if (count > 0 && !Confirm(editor, "*DELETE* cross-section", number, 18, 34)) return Next::kKey;
  // The last section stays: RemoveSection is not reached with a count of 0 or 1.
  if (count <= 1) {
    ShowNotice(editor.Ui, {"   You only have one cross-section. You cannot delete your only "
                           "cross-section. Hit key...",
                           6, 60});
    return Next::kKey;
  }
  ShowBottomLine(editor, "  Please wait, processing ... ");
  return fielddata::RemoveSection(editor.Data, editor.Raw, number) ? Next::kRebuild : Fail(editor);
}

Next CopyToBuffer(Editor& editor, int number) {
  // In an empty list the number is 1 and the count 0, so there is nothing to copy and the buffer
  // keeps what it had.
  if (number > editor.SectionCount()) return Next::kKey;
  Result<SectionCopy> copy = fielddata::CopySection(editor.Data, editor.Raw, number);
  if (!copy) return Fail(editor);
  editor.Buffer = *std::move(copy);
  return Next::kKey;
}

Next AskToLeave(const Editor& editor) {
  const Notice question{" Exit to " + editor.MenuName() + ", <Y>es or <N>o? ", 6, 0, Tone{100, 1}};
  return AskNotice(editor.Ui, question) == Answer::kYes ? Next::kLeave : Next::kKey;
}

Next OnKey(Editor& editor, KeyCode code, int number) {
  switch (code) {
    case key::kEsc:
      return AskToLeave(editor);
    case key::Ctrl('C'):
      return CopyToBuffer(editor, number);
    case key::kIns:
      return InsertBlank(editor, number);
    case key::Ctrl('I'):
      return InsertBuffer(editor, number);
    case key::kDel:
      return Delete(editor, number);
    case key::kF1:
      ShowXsOrderHelp(editor.Ui);
      return Next::kKey;
    default:
      return Next::kKey;
  }
}

// The items are built once, which holds good because a handler that has changed the study returns
// kRebuild and so ends this loop. After kKey the position is kept; after a rebuild it starts at
// the first item.
Next RunList(Editor& editor) {
  const Lines items = ListItems(editor.Data.Study);
  const PickListLayout layout = ListAt(editor.Ui, kListTop, 1, kListRows, kListColumns, 1);
  PickListPosition position;
  Next next = Next::kKey;
  while (next == Next::kKey) {
    ShowBuffer(editor);
    // An empty list gives the grid nothing to pick from, so the key is read directly. The position
    // then stays at 0, and an insertion goes before number 1.
    const KeyCode code = items.empty() ? ReadKeyCode() : PickListGrid(items, layout, position);
    next = OnKey(editor, code, position.Current + 1);
  }
  return next;
}

}  // namespace

void EditXsOrder(const Ui& ui, CommonDataSet& data, fielddata::RawSections& raw) {
  // Made outside the loop, so that the buffer outlives a rebuild: section 3 can be copied once and
  // inserted twice.
  Editor editor{ui, data, raw};
  do {
    DrawHeading(editor);
    // Tested again on each round, because an insertion or deletion can have changed the sizes of
    // the files that the next save must duplicate.
    if (!HasRoomForCopies(editor)) {
      ShowNotice(ui, {" You don't have enough disk space to make temporary copies of your data "
                      "files. Hit any key... ",
                      6, 60});
      return;
    }
    DrawHintsAndColumnHeads(editor);
  } while (RunList(editor) == Next::kRebuild);
}

}  // namespace vardune::import
