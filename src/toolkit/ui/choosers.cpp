/*
 * Lets the user choose from files or cross-sections by driving PickListGrid in a loop.
 * PagedPickList handles the paging keys and hands other keys back; ChooseIndex builds single
 * choice on it, and MultiSelectList builds ticking. The highlight lives in a PickListPosition
 * passed by reference, so it survives from one pass to the next.
 */
#include "toolkit/ui/choosers.h"

#include "platform/speaker.h"
#include "toolkit/lowlevel/files.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/prompt_help.h"

namespace vardune {
namespace {

constexpr int kNameWidth = 12;
constexpr char kCheckMark = '\xFB';
constexpr Tone kNothingToChoose{100, 2};

void DrawWindow(const Ui& ui, Rect frame, Attribute inside, Attribute frame_color) {
  // The shadow is set before the window, which then covers all of it but the bottom row and right
  // column.
  SetRectAttribute({frame.Top, frame.Left, frame.Bottom + 1, frame.Right + 1},
                   ui.Colors.ShadowColor);
  ClearRect(frame, inside);
  DrawBox(frame, BoxStyle::kSingle, frame_color);
}

// Runs a grid, with the paging keys, until Enter or Esc. Other keys go to `other_key`, which may
// move the highlight.
std::optional<int> ChooseIndex(const Lines& items, const PickListLayout& layout, int start,
                               auto other_key) {
  PickListPosition position{start};
  while (true) {
    const KeyCode code = PagedPickList(items, layout, position);
    if (code == key::kEnter) return position.Current;
    if (code == key::kEsc) return std::nullopt;
    // The highlight goes by reference, so a change made by the handler shows when the list is run
    // again.
    other_key(code, position.Current);
  }
}

int NextStartingWith(const Lines& names, int current, KeyCode letter) {
  // The search begins behind the current name and wraps round, so pressing one letter repeatedly
  // visits each name that starts with it. If no other name does, the highlight stays.
  for (int step = 1; step < Count(names); ++step) {
    const int index = (current + step) % Count(names);
    // front() needs a name that is not empty, which the padding in PaddedFileNames guarantees.
    if (names[index].front() == letter) return index;
  }
  return current;
}

}  // namespace

PickListLayout ListAt(const Ui& ui, int top, int left, int rows, int columns, int gap) {
  return {top, left, rows, columns, gap, ui.Colors.ListRowColor, ui.Colors.BoxTextColor};
}

Lines PaddedFileNames(const std::string& mask) {
  // A listing that fails counts as empty, so PickFile then reports that no files match.
  Lines names = ListFiles(mask).ValueOr({});
  // Equal widths keep the grid's columns aligned; a longer name is not cut.
  for (std::string& name : names) name = PadRight(name, kNameWidth);
  return names;
}

KeyCode PagedPickList(const Lines& items, const PickListLayout& layout, PickListPosition& position,
                      int page_step) {
  while (true) {
    switch (const KeyCode code = PickListGrid(items, layout, position)) {
      case key::kHome:
        position.Current = 0;
        break;
      case key::kEnd:
        position.Current = Count(items) - 1;
        break;
      case key::kPgUp:
        // The page steps are not clamped in this loop, so PickListGrid is handed positions outside
        // the list: PgUp on item 3 with a step of 32 gives -29.
        position.Current -= page_step;
        break;
      case key::kPgDn:
        position.Current += page_step;
        break;
      default:
        return code;
    }
  }
}

std::optional<std::string> PickFile(const Ui& ui, std::string_view title, std::string_view path,
                                    std::string_view mask) {
  HideCursor();
  const std::string full_mask = std::string(path) + std::string(mask);
  const Lines names = PaddedFileNames(full_mask);
  if (names.empty()) {
    SpeakerTone(kNothingToChoose);
    MessageBox(" NO FILES matching " + full_mask + " found! Check your Data Path. ", 7, 68,
               AlertColors(ui));
    return std::nullopt;
  }

  // Made only once there is a list to show, it covers the window on both ways out, Esc and Enter.
  const ScreenKeeper keeper;
  DrawWindow(ui, {8, 11, 18, 66}, ui.Colors.TitleColor, ui.Colors.ListFrameColor);
  FastPrint(title, 9, 13, ui.Colors.TitleColor);
  // The grid of 8 rows by 4 columns holds 32 names, which is the default page step.
  const std::optional<int> index =
      ChooseIndex(names, ListAt(ui, 10, 12, 8, 4, 2), 0, [&](KeyCode code, int& current) {
        if (code == key::kF1) ShowPromptHelp(ui, PromptTopic::kFileList);
        if (code > key::kSpace) current = NextStartingWith(names, current, key::Upper(code));
      });
  if (!index) return std::nullopt;
  // Takes off the blanks that PaddedFileNames added, so the name can be joined to its path.
  return TrimRight(names[*index]);
}

Lines SectionListItems(const Study& study) {
  Lines items;
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    // The picture's leading blank is the check column, where MultiSelectList puts its mark.
    items.push_back(
        FormatPicture("  ### \\          \\", {number, study.Section(number).SectionName}));
  }
  return items;
}

std::optional<int> SelectCrossSection(const Ui& ui, const Study& study, int section_number) {
  HideCursor();
  if (study.Sections.empty()) {
    SpeakerTone(kNothingToChoose);
    MessageBox(" NO Cross-sections in Data File ", 7, 19, AlertColors(ui));
    return std::nullopt;
  }

  const ScreenKeeper keeper;
  DrawWindow(ui, {4, 2, 19, 78}, ui.Colors.ListWindowColor, ui.Colors.ListWindowColor);
  FastPrint("Select cross-section:", 5, 4, ui.Colors.PickerTitleColor);
  // Numbers count from 1 and list indices from 0, so section 3 opens on index 2. A number past the
  // last section opens on the first.
  const int start = section_number <= study.CrossSectionCount() ? section_number - 1 : 0;
  const std::optional<int> index =
      ChooseIndex(SectionListItems(study), ListAt(ui, 6, 3, 13, 4, 1), start, [](KeyCode, int) {});
  if (!index) return std::nullopt;
  return *index + 1;
}

// The items are taken by value, as the ticks are written into them; the caller's list stays as it
// was. There must be at least one item, and none may be empty, because the first character is read
// without a check.
std::vector<int> MultiSelectList(const Ui& ui, Lines items, int top, int rows, int left,
                                 int columns) {
  const PickListLayout layout = ListAt(ui, top, left, rows, columns, columns > 1 ? 1 : 0);
  PickListPosition position;
  // PgUp and PgDn move by one full grid here. Keys other than Enter, Space and Esc just run the
  // list again.
  for (KeyCode code;
       (code = PagedPickList(items, layout, position, rows * columns)) != key::kEsc;) {
    char& mark = items[position.Current].front();
    if (code == key::kEnter || code == key::kSpace) mark = mark == kCheckMark ? ' ' : kCheckMark;
  }
  std::vector<int> ticked;
  // The indices come out in list order, not in the order of ticking. An item that arrived with the
  // mark counts as ticked.
  for (int index = 0; index < Count(items); ++index) {
    if (items[index].starts_with(kCheckMark)) ticked.push_back(index);
  }
  return ticked;
}

}  // namespace vardune
